#include "view/GameLevelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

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

// A component laid out as the platform's library lays it out: the object's first word points
// at a table of its four operations (after the table's offset and type words). The interface
// must reach Release through the second slot and LoadRankConfig through the fourth.
struct SlotComponent {
    const void* const* table;
    std::vector<std::string> calls;
};
void SlotTrap(SlotComponent* self) {
    self->calls.push_back("reserved");
}
void SlotRelease(SlotComponent* self) {
    self->calls.push_back("release");
}
bool SlotLoad(SlotComponent* self, const char* path) {
    self->calls.push_back(std::string("load ") + path);
    return true;
}
const void* const kSlotTable[] = {nullptr,  // offset to the top of the object
                                  &typeid(IGameLevelManager),
                                  reinterpret_cast<const void*>(&SlotTrap),
                                  reinterpret_cast<const void*>(&SlotRelease),
                                  reinterpret_cast<const void*>(&SlotTrap),
                                  reinterpret_cast<const void*>(&SlotLoad)};

// The object is no C++ object of the interface's type, as a foreign library's is not: the type
// check of the sanitizer build is off for these calls.
__attribute__((no_sanitize("vptr"))) void UseComponent(IGameLevelManager* rank) {
    EXPECT_TRUE(rank->LoadRankConfig("GameRank.xml"));
    rank->Release();
}

TEST(GameLevelManagerTest, TheInterfaceCallsTheComponentsSecondAndFourthSlots) {
    SlotComponent component{kSlotTable + 2, {}};
    UseComponent(reinterpret_cast<IGameLevelManager*>(&component));
    EXPECT_EQ(component.calls, (std::vector<std::string>{"load GameRank.xml", "release"}));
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

TEST(GameLevelManagerTest, ACreateFunctionThatThrowsGivesNoComponent) {
    CTempldateHelper<ITestComponent> helper(nullptr, 1, MORVELT_TEST_PLUGIN_THROWING,
                                            "CreateGameRankManager");
    EXPECT_FALSE(helper.CreateInstance());
    EXPECT_EQ(helper.GetInterface(), nullptr);
    helper.Release();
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
