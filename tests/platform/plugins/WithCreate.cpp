// A plug-in that exports the create function.
#include "TestComponent.h"

namespace {
class Component final : public ITestComponent {
public:
    explicit Component(unsigned version) : m_version(version) {}
    const char* Name() const override { return "test component"; }
    unsigned Version() const override { return m_version; }
    // Deletes the object from inside the plug-in, so the memory goes back through the module that
    // allocated it with new; the pointer is dead after this call.
    void Release() override { delete this; }

private:
    unsigned m_version;
};
}  // namespace

extern "C" __attribute__((visibility("default"))) ITestComponent* CreateGameRankManager(
    const void* /*interfaceId*/,
    unsigned version) {
    return new Component(version);
}
