#pragma once
// The loader of the platform's ranking component: a library with one exported create
// function. The table view creates the component when it is constructed and hands it the path
// of GameRank.xml; nothing uses a result of it, so the view works the same without it.

#include <string>

#include "platform/system/PluginLibrary.h"
#include "platform/system/Types.h"

// The component's interface, as far as the table uses it. Its operations stand in the
// component's own slot order: the first and third are the platform's and never called here.
// The component destroys itself through Release, so the interface has no virtual destructor
// (one would take slots of its own).
class IGameLevelManager {
public:
    virtual void ReservedSlot1() = 0;
    // Destroys the component.
    virtual void Release() = 0;
    virtual void ReservedSlot3() = 0;
    virtual bool LoadRankConfig(const char* pszPath) = 0;

protected:
    ~IGameLevelManager() = default;
};

namespace view {

struct InterfaceId {
    DWORD data1;
    WORD data2, data3;
    BYTE data4[8];
};

}  // namespace view

// Loads a component library and creates its interface through the named create function,
// called with the interface id and version. T needs a Release that destroys the component.
template <typename T>
class CTempldateHelper {
public:
    using CreateFn = T* (*)(const void* pInterfaceID, DWORD dwVersion);

    CTempldateHelper(const view::InterfaceId* pInterfaceID,
                     DWORD dwVersion,
                     const char* pszModule,
                     const char* pszCreateFunction)
        : m_pszCreateFunction(pszCreateFunction),
          m_pszModuleName(pszModule),
          m_pInterfaceID(pInterfaceID),
          m_dwVersion(dwVersion) {}
    virtual ~CTempldateHelper() { Release(); }
    CTempldateHelper(const CTempldateHelper&) = delete;
    CTempldateHelper& operator=(const CTempldateHelper&) = delete;

    // A second creation replaces the first. False, with no component, on any failure (a create
    // function that throws included: nothing escapes); a library without the create function
    // stays loaded until Release.
    bool CreateInstance() {
        Release();
        if (!m_pszModuleName || !*m_pszModuleName)
            return false;
        if (!m_Module.Load(SharedLibraryName(m_pszModuleName)))
            return false;
        const auto create = m_Module.template Function<CreateFn>(m_pszCreateFunction);
        if (!create)
            return false;
        try {
            m_pInterface = create(m_pInterfaceID, m_dwVersion);
        } catch (...) {
            m_pInterface = nullptr;
        }
        return m_pInterface != nullptr;
    }
    T* GetInterface() const { return m_pInterface; }
    bool IsModuleLoaded() const { return m_Module.IsLoaded(); }
    bool Release() {
        if (m_pInterface) {
            m_pInterface->Release();
            m_pInterface = nullptr;
        }
        m_Module.Unload();
        return true;
    }

    // A platform library name ("gameLevel.dll") as a shared library beside the program
    // ("<program folder>/libgameLevel.so"); a name with a '/' is taken as a path.
    static std::string SharedLibraryName(const std::string& module);

private:
    const char* m_pszCreateFunction;
    const char* m_pszModuleName;
    platform::PluginLibrary m_Module;
    const view::InterfaceId* m_pInterfaceID;
    DWORD m_dwVersion;
    T* m_pInterface = nullptr;
};

std::string MapSharedLibraryName(const std::string& module);

template <typename T>
std::string CTempldateHelper<T>::SharedLibraryName(const std::string& module) {
    return MapSharedLibraryName(module);
}

class CGameLevelManagerHelper : public CTempldateHelper<IGameLevelManager> {
public:
    static const view::InterfaceId kInterfaceID;
    static constexpr DWORD kVersion = 0x01010100;

    CGameLevelManagerHelper()
        : CTempldateHelper(&kInterfaceID, kVersion, "gameLevel.dll", "CreateGameRankManager") {}
};
