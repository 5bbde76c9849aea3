#include "replay/ReplayManager.h"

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
    for (const auto& document : m_Documents)
        all = document->SaveAs(folder, prefix) && all;
    return all;
}
