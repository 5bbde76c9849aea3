// The program's resource section holds each picture its manifest lists, byte for byte as the
// resource folder has it, and the loaders decode it.

#include "app/ProgramResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/SkinImage.h"

namespace {

// Walks the manifest and checks each entry three ways: lookup by id and by name, bytes against the
// file on disk, and decoded size through both loaders. The count after the loop covers the other
// direction, an entry that is built in but not listed.
TEST(ProgramResourcesTest, EveryListedPictureIsBuiltInAsTheFolderHasIt) {
    ASSERT_NE(ProgramInstance(), nullptr);
    std::ifstream manifest(MORVELT_SOURCE_DIR "/app/resources.txt");
    std::string line;
    int entries = 0;
    while (std::getline(manifest, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string type, name, file;
        UINT id = 0;
        fields >> type >> id >> name >> file;
        ++entries;
        const auto byId = ProgramInstance()->Find(type, id);
        const auto byName = ProgramInstance()->Find(type, name);
        ASSERT_TRUE(byId.has_value()) << line;
        ASSERT_TRUE(byName.has_value()) << line;
        // Comparing the pointers, not the bytes, asks that id and name lead to the same stored
        // block, not to two equal copies.
        EXPECT_EQ(byId->data(), byName->data()) << line;

        std::ifstream in(std::string(MORVELT_RESOURCE_DIR) + "/" + file, std::ios::binary);
        const std::vector<unsigned char> onDisk{std::istreambuf_iterator<char>(in),
                                                std::istreambuf_iterator<char>()};
        // With both ends given, std::equal also compares the lengths, so a cut or padded picture
        // fails.
        EXPECT_TRUE(std::equal(byId->begin(), byId->end(), onDisk.begin(), onDisk.end())) << line;

        CSkinImage fromResource, fromFile;
        ASSERT_TRUE(fromResource.LoadFromResource(ProgramInstance(), id, type.c_str())) << line;
        ASSERT_TRUE(fromFile.LoadFromFile(std::string(MORVELT_RESOURCE_DIR) + "/" + file));
        EXPECT_EQ(fromResource.GetWidth(), fromFile.GetWidth()) << line;
        EXPECT_EQ(fromResource.GetHeight(), fromFile.GetHeight()) << line;
    }
    EXPECT_EQ(entries, static_cast<int>(ProgramInstance()->Entries().size()));
    // A manifest that cannot be opened yields no lines, and 0 would match an empty section; this
    // check fails then.
    EXPECT_GT(entries, 0);
}

}  // namespace
