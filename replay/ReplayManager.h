#pragma once
// Every replay document recorded since the program started. The game asks it for a new document
// at each game start and saves all of them at once at the end of a match or bean-stake series.
// Documents are never taken out; they live until the process ends.

#include <memory>
#include <string>
#include <vector>

#include "replay/ReplayDocument.h"

class CReplayManager {
public:
    // The process-wide instance, created empty on the first call and never destroyed.
    static CReplayManager* GetInstance();

    // Tests make instances of their own; the game uses GetInstance.
    CReplayManager() = default;
    CReplayManager(const CReplayManager&) = delete;
    CReplayManager& operator=(const CReplayManager&) = delete;

    // A new document, started with Init and kept in the list. The caller does not own it.
    CReplayDocument* NewReplay(DWORD playerId,
                               const std::string& name,
                               const std::string& player,
                               const std::string& title);

    // SaveAs(folder, prefix) on every document, in list order. Documents that started in the
    // same second would share a name: each later one gets the next copy number ("_2", "_3")
    // instead of replacing the earlier file. True when every document was written.
    [[nodiscard]] bool SaveAll(const std::string& folder, const std::string& prefix) const;

    const std::vector<std::unique_ptr<CReplayDocument>>& GetDocuments() const {
        return m_Documents;
    }

private:
    std::vector<std::unique_ptr<CReplayDocument>> m_Documents;
};
