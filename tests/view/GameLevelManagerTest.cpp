#include "view/GameLevelManager.h"

#include <gtest/gtest.h>

#include "platform/plugins/TestComponent.h"  // the frame's test plug-ins' component
#include "platform/system/Paths.h"

namespace {

TEST(GameLevelManagerTest, PlatformNamesMapToSharedLibrariesBesideTheProgram) {
    EXPECT_EQ(MapSharedLibraryName("gameLevel.dll"),
              platform::JoinPath(platform::ExecutableFolder(), "libgameLevel.so"));
    EXPECT_EQ(MapSharedLibraryName("/opt/x/libfoo.so"), "/opt/x/libfoo.so");
}

TEST(GameLevelManagerTest, MissingLibraryGivesNoComponent) {
    CGameLevelManagerHelper helper;
    EXPECT_FALSE(helper.CreateInstance());
    EXPECT_EQ(helper.GetInterface(), nullptr);
    EXPECT_FALSE(helper.IsModuleLoaded());
    EXPECT_TRUE(helper.Release());
}

#ifdef MORVELT_TEST_PLUGIN
TEST(GameLevelManagerTest, CreatesTheComponentAndReleasesIt) {
    static const view::InterfaceId iid = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    CTempldateHelper<ITestComponent> helper(&iid, 0x01010100, MORVELT_TEST_PLUGIN,
                                            "CreateGameRankManager");
    ASSERT_TRUE(helper.CreateInstance());
    ASSERT_NE(helper.GetInterface(), nullptr);
    EXPECT_EQ(helper.GetInterface()->Version(), 0x01010100u);
    EXPECT_TRUE(helper.CreateInstance());  // a second creation replaces the first
    helper.Release();
    EXPECT_EQ(helper.GetInterface(), nullptr);
    EXPECT_FALSE(helper.IsModuleLoaded());
}

TEST(GameLevelManagerTest, LibraryWithoutTheCreateFunctionStaysLoadedWithoutAComponent) {
    CTempldateHelper<ITestComponent> helper(nullptr, 1, MORVELT_TEST_PLUGIN_BARE,
                                            "CreateGameRankManager");
    EXPECT_FALSE(helper.CreateInstance());
    EXPECT_EQ(helper.GetInterface(), nullptr);
    EXPECT_TRUE(helper.IsModuleLoaded());
    helper.Release();
    EXPECT_FALSE(helper.IsModuleLoaded());
}
#endif

}  // namespace
