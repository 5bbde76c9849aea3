// The room attribute of the command line: the seat picture, the logo, the Pelmo skin and the
// card backs it chooses.

#include <gtest/gtest.h>

#include "ViewHarness.h"

namespace {

// Keeps the last folder and the file name: "a/b/image/logo.png" gives "image/logo.png". The inner
// search finds the last slash and the outer one the slash before it; a name with fewer than two
// slashes is returned whole.
std::string FileOf(const CSkinImage& image) {
    const std::string& name = image.GetSurface().Name();
    const std::size_t slash = name.find_last_of('/', name.find_last_of('/') - 1);
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

TEST(ViewCommandLineTest, TheRoomAttributeChoosesItsPictures) {
    struct Case {
        const char* line;
        WORD attribute;
        const char* show;  // "" for none
        const char* logo;
        bool pelmo;
    };
    // The last two rows expect the same pictures, one for a number without pictures of its own and
    // one for a line without an attribute, which reads as 0.
    const Case cases[] = {
        {"/Attribute:512", 512, "MatchLogo/MatchShow128.png", "MatchLogo/Matchlogo128.png", false},
        {"/Attribute:256", 256, "MatchLogo/MatchShow256.png", "image/logo.png", false},
        {"/Attribute:600", 600, "MatchLogo/MatchShow531.png", "MatchLogo/MatchLogo531.png", false},
        {"/Attribute:631", 631, "MatchLogo/MatchShow631.png", "MatchLogo/MatchLogo631.png", true},
        {"/Attribute:4", 4, "", "PelmoImg/logo.png", true},
        {"/Attribute:522", 522, "MatchLogo/MatchShow522.png", "MatchLogo/Matchlogo516.png", false},
        {"/Attribute:633", 633, "MatchLogo/MatchNormal.png", "image/logo.png", false},
        {"morvelt", 0, "MatchLogo/MatchNormal.png", "image/logo.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new view for each row, so pictures chosen by one line cannot pass for those of the
        // next.
        ViewHarness h(MORVELT_RESOURCE_DIR);
        CGameClientView& v = *h.view;
        EXPECT_EQ(v.ApplyCommandLine(c.line), 0);
        EXPECT_EQ(v.GetMatchAttribute(), c.attribute);
        // An empty expected name means that the seat picture must not be loaded at all.
        EXPECT_EQ(v.m_ImageMatchShow.IsNull(), *c.show == '\0');
        if (*c.show) {
            EXPECT_EQ(FileOf(v.m_ImageMatchShow), c.show);
        }
        EXPECT_EQ(FileOf(v.m_ImageMatchLogo), c.logo);
        EXPECT_EQ(FileOf(v.m_ImageBlock), c.pelmo ? "PelmoImg/block.png" : "image/block.png");
    }
}

}  // namespace
