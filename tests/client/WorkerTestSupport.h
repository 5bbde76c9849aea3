#pragma once
// Helpers of the search-worker tests: a gate that holds a worker running until the test lets
// it go (or the worker is stopped), and the wait for both workers' results.

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "client/SearchWorker.h"
#include "tests/client/DialogHarness.h"

// Holds every search of a worker at its start while closed.
class WorkerGate {
public:
    explicit WorkerGate(SearchWorker& worker) {
        std::shared_ptr<std::atomic<bool>> open = m_open;
        std::shared_ptr<std::atomic<int>> waiting = m_waiting;
        worker.SetGate([open, waiting](const CMorveltCardAnalyse& engine) {
            ++*waiting;
            while (!open->load() && !engine.IsSearchAborted())
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            --*waiting;
        });
    }
    void Open() { m_open->store(true); }
    // Waits until a search stands at the gate.
    void WaitForSearch() const {
        while (m_waiting->load() == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

private:
    std::shared_ptr<std::atomic<bool>> m_open = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> m_waiting = std::make_shared<std::atomic<int>>(0);
};

// Waits for both workers to end, then handles their posts.
inline void SettleWorkers(DialogHarness& t) {
    GameClientDlgTestAccess::HintWorker(*t.dialog).Join();
    GameClientDlgTestAccess::TypeWorker(*t.dialog).Join();
    t.host.DrainPosted();
}
