/*
 * Abstract interface through which a plug-in's create function hands out its component.
 */
#pragma once
// The component the test plug-in creates.

class ITestComponent {
public:
    virtual const char* Name() const = 0;
    virtual unsigned Version() const = 0;
    virtual void Release() = 0;

protected:
    // Protected, so outside code cannot delete through this interface; Release is the call left.
    virtual ~ITestComponent() = default;
};

using CreateTestComponentFn = ITestComponent* (*)(const void* interfaceId, unsigned version);
