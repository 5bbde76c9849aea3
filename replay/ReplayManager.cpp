#include "replay/ReplayManager.h"

#include <set>

CReplayManager* CReplayManager::GetInstance() {
    static CReplayManager* instance = new CReplayManager;  // lives until the process ends
    return instance;
}

CReplayDocument* CReplayManager::NewReplay(DWORD playerId,
                                           const std::string& name,
                                           const std::string& player,
                                           const std::string& title) {
    m_Documents.push_back(std::make_unique<CReplayDocument>());
    m_Documents.back()->Init(playerId, name, player, title);
    return m_Documents.back().get();
}

bool CReplayManager::SaveAll(const std::string& folder, const std::string& prefix) const {
    bool all = true;
    // Names are given in list order, so a later save of the same list rewrites the same files.
    std::set<std::string> taken;
    for (const auto& document : m_Documents) {
        unsigned copy = 1;
        while (!taken.insert(document->SaveAsPath(folder, prefix, copy)).second)
            ++copy;
        all = document->SaveAs(folder, prefix, copy) && all;
    }
    return all;
}
