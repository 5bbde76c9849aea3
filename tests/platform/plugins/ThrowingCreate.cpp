// A plug-in whose create function throws instead of returning a component.
#include <stdexcept>

#include "TestComponent.h"

extern "C" __attribute__((visibility("default"))) ITestComponent* CreateGameRankManager(
    const void* /*interfaceId*/,
    unsigned /*version*/) {
    throw std::runtime_error("no component today");
}
