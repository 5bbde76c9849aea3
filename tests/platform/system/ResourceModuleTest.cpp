/*
 * Looks entries up in a small in-memory module by type plus id and by type plus name. Each hit is
 * compared by data address, so it must be a view of the very array passed in, not an equal copy.
 */
#include "platform/system/ResourceModule.h"

#include <gtest/gtest.h>

namespace {

const unsigned char kFirst[] = {1, 2, 3};
const unsigned char kSecond[] = {4, 5};

TEST(ResourceModuleTest, EntriesAreFoundByTypeAndIdOrName) {
    // The second entry has an empty name, so the "empty name" lookup shows that an empty query
    // must miss even where an entry's name is empty too.
    const platform::ResourceModule module({{"PNG", 101, "IDB_FIRST", kFirst},
                                           {"PNG", 102, "", kSecond},
                                           {"WAVE", 103, "IDB_FIRST", kSecond}});
    const struct {
        const char* what;
        std::optional<std::span<const unsigned char>> found;
        const unsigned char* expected;  // nullptr: not found
    } cases[] = {
        {"by id", module.Find("PNG", 101), kFirst},
        {"type in another case", module.Find("png", 102), kSecond},
        {"by name", module.Find("PNG", "idb_first"), kFirst},
        {"same name, other type", module.Find("WAVE", "IDB_FIRST"), kSecond},
        {"id of another type", module.Find("PNG", 103), nullptr},
        {"id 0", module.Find("PNG", 0u), nullptr},
        {"empty name", module.Find("PNG", ""), nullptr},
        {"unknown name", module.Find("PNG", "IDB_NONE"), nullptr},
    };
    for (const auto& c : cases) {
        if (c.expected == nullptr) {
            EXPECT_FALSE(c.found.has_value()) << c.what;
        } else {
            // A failed assert ends the test here, because the next line dereferences the optional.
            ASSERT_TRUE(c.found.has_value()) << c.what;
            EXPECT_EQ(c.found->data(), c.expected) << c.what;
        }
    }
}

}  // namespace
