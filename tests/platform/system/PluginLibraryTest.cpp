/*
 * Loads two small test plug-ins, one with the create function and one without, and follows the
 * library handle through load, symbol lookup, unload and move. Failures show as a false or null
 * result together with a text in LastError().
 */
#include "platform/system/PluginLibrary.h"

#include <gtest/gtest.h>

#include "platform/plugins/TestComponent.h"

namespace {

using platform::PluginLibrary;

TEST(PluginLibraryTest, LibraryWithTheExportGivesAComponent) {
    PluginLibrary lib;
    ASSERT_TRUE(lib.Load(MORVELT_TEST_PLUGIN)) << lib.LastError();
    auto create = lib.Function<CreateTestComponentFn>("CreateGameRankManager");
    ASSERT_NE(create, nullptr);
    ITestComponent* component = create(nullptr, 0x01010100);
    ASSERT_NE(component, nullptr);
    EXPECT_STREQ(component->Name(), "test component");
    EXPECT_EQ(component->Version(), 0x01010100u);
    // Must come before Unload: the component's code lives in the library, and a call to it after
    // unloading would jump into unmapped memory.
    component->Release();
    lib.Unload();
    EXPECT_FALSE(lib.IsLoaded());
}

TEST(PluginLibraryTest, LibraryWithoutTheExportStaysLoadedAndGivesNone) {
    PluginLibrary lib;
    ASSERT_TRUE(lib.Load(MORVELT_TEST_PLUGIN_BARE)) << lib.LastError();
    EXPECT_EQ(lib.Symbol("CreateGameRankManager"), nullptr);
    EXPECT_FALSE(lib.LastError().empty());
    // A failed lookup does not drop the library; other symbols can still be found.
    EXPECT_TRUE(lib.IsLoaded());
    EXPECT_NE(lib.Symbol("SomethingElse"), nullptr);
}

TEST(PluginLibraryTest, MissingLibraryGivesNone) {
    PluginLibrary lib;
    EXPECT_FALSE(lib.Load("/nonexistent/gameLevel.so"));
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_FALSE(lib.LastError().empty());
    EXPECT_EQ(lib.Symbol("CreateGameRankManager"), nullptr);
    EXPECT_FALSE(lib.Load(""));
}

TEST(PluginLibraryTest, MovingKeepsOneOwner) {
    PluginLibrary a;
    ASSERT_TRUE(a.Load(MORVELT_TEST_PLUGIN_BARE));
    PluginLibrary b = std::move(a);
    // The move hands the library over and leaves the source empty.
    EXPECT_FALSE(a.IsLoaded());
    EXPECT_TRUE(b.IsLoaded());
    EXPECT_NE(b.Symbol("SomethingElse"), nullptr);
}

}  // namespace
