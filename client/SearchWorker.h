#pragma once
// SearchWorker: one search over the local hand on a thread of its own. The UI thread starts it
// from a snapshot of what the search reads, on a rules engine of its own set up from that
// snapshot, so the worker shares nothing with the dialog. The search hands its results over in
// parts, in order: each part is stored in the worker, published through an atomic count, and
// then the worker posts only its generation to the dialog's window. The UI thread takes the
// parts when the generation it receives is still the current one.
//
// Every member is for the UI thread, the worker's one owner: it starts, cancels and joins the
// thread. The search body runs on the worker and sees only the engine, the snapshot and the
// publisher it is given.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/system/Types.h"
#include "platform/windowing/EventLoop.h"
#include "rules/CardList.h"
#include "rules/CardType.h"
#include "rules/MorveltCardAnalyse.h"

// What a search reads, copied on the UI thread before the worker starts.
struct SearchSnapshot {
    CCardList hand;  // the local hand in any order; the search sorts it
    CCardList turn;  // the play on the table, sorted by logic value
    CardType turnType = CardType_Invalid;
    BYTE level = 2;  // the engine's level face (1 for the ace)
};

// Where the worker posts its generation: a window of an event loop (no loop: no posts).
struct SearchPostTarget {
    platform::EventLoop* loop = nullptr;
    platform::WindowSerial window = 0;
    UINT message = 0;
};

// One part of a result as the UI thread takes it: its place in the order of the parts.
struct SearchPart {
    std::size_t index = 0;
    CCardListArray plays;
};

class SearchWorker {
public:
    // Stores the next part of the result and posts the generation.
    using Publish = std::function<void(CCardListArray plays)>;
    // The search body: stops early (publishing nothing more) once engine.IsSearchAborted().
    using Search = std::function<
        void(CMorveltCardAnalyse& engine, const SearchSnapshot& snapshot, const Publish& publish)>;
    // Test hook: runs on the worker before the search, e.g. to hold the worker running until
    // released or stopped (the engine's abort flag).
    using Gate = std::function<void(const CMorveltCardAnalyse& engine)>;

    // parts: how many parts a search that is not stopped publishes.
    SearchWorker(std::size_t parts, Search search);
    // Stops and joins a running search.
    ~SearchWorker();
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // Stops and joins the running search, then starts a new one under the next generation.
    // False (nothing runs) when the thread cannot be started.
    [[nodiscard]] bool Start(SearchSnapshot snapshot, const SearchPostTarget& target);
    // Asks the running search to stop and drops its result: its posts are stale from now on.
    void Cancel();
    // Waits for the worker's thread to end (at once when none runs).
    void Join();

    // The generation of the latest start or cancel.
    DWORD Generation() const { return m_generation; }
    bool IsCurrent(WPARAM generation) const {
        return m_active && generation == static_cast<WPARAM>(m_generation);
    }
    // The current search's result is not all taken yet (a part published but not taken counts).
    bool IsPending() const { return m_active && m_taken < m_parts.size(); }
    // The worker's thread has returned from its search.
    bool IsFinished() const { return m_finished.load(std::memory_order_acquire); }
    // The next published part of the current search not taken yet.
    std::optional<SearchPart> TakeNextPart();

    void SetGate(Gate gate) { m_gate = std::move(gate); }

private:
    void Run(DWORD generation, SearchPostTarget target);

    const Search m_search;
    Gate m_gate;
    std::thread m_thread;
    // Written by the UI thread only while no worker runs.
    std::unique_ptr<CMorveltCardAnalyse> m_engine;
    SearchSnapshot m_snapshot;
    // Sized once; the worker writes part i before it publishes i + 1, and never again.
    std::vector<CCardListArray> m_parts;
    std::atomic<std::size_t> m_published{0};
    std::atomic<bool> m_finished{true};
    // UI thread only.
    DWORD m_generation = 0;
    bool m_active = false;
    std::size_t m_taken = 0;
};
