#include "client/SearchWorker.h"

#include <system_error>
#include <utility>

#include "platform/system/Log.h"

SearchWorker::SearchWorker(std::size_t parts, Search search)
    : m_search(std::move(search)), m_parts(parts) {}

SearchWorker::~SearchWorker() {
    Cancel();
    Join();
}

bool SearchWorker::Start(SearchSnapshot snapshot, const SearchPostTarget& target) {
    Cancel();
    Join();
    // No thread runs now: the engine, the snapshot and the parts are the UI thread's.
    m_engine = std::make_unique<CMorveltCardAnalyse>();
    m_engine->Init();
    m_engine->m_bLevelValue = snapshot.level;
    m_snapshot = std::move(snapshot);
    for (CCardListArray& part : m_parts)
        part.clear();
    m_published.store(0, std::memory_order_relaxed);
    m_finished.store(false, std::memory_order_relaxed);
    m_taken = 0;
    ++m_generation;
    try {
        m_thread = std::thread(&SearchWorker::Run, this, m_generation, target);
    } catch (const std::system_error& e) {
        m_finished.store(true, std::memory_order_relaxed);
        platform::Log(std::string("SearchWorker::Start\tno thread: ") + e.what());
        return false;
    }
    m_active = true;
    return true;
}

void SearchWorker::Cancel() {
    if (m_engine)
        m_engine->SetAbortSearch(1);
    if (m_active)
        ++m_generation;
    m_active = false;
}

void SearchWorker::Join() {
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<SearchPart> SearchWorker::TakeNextPart() {
    if (!m_active || m_taken >= m_published.load(std::memory_order_acquire))
        return std::nullopt;
    SearchPart part{m_taken, std::move(m_parts[m_taken])};
    ++m_taken;
    return part;
}

void SearchWorker::Run(DWORD generation, SearchPostTarget target) {
    // The worker's only shared state: its own engine and snapshot (left alone by the UI thread
    // while it runs), the parts above the published count, and the atomics.
    if (m_gate)
        m_gate(*m_engine);
    std::size_t next = 0;
    const Publish publish = [&](CCardListArray plays) {
        if (next >= m_parts.size())
            return;
        m_parts[next] = std::move(plays);
        m_published.store(++next, std::memory_order_release);
        // A post to a window that is gone is dropped by the loop; it carries no data.
        if (target.loop != nullptr)
            static_cast<void>(target.loop->Post(target.window, target.message,
                                                static_cast<WPARAM>(generation), 0));
    };
    if (!m_engine->IsSearchAborted())
        m_search(*m_engine, m_snapshot, publish);
    m_finished.store(true, std::memory_order_release);
}
