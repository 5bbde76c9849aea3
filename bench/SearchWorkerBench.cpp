// The search workers' cost to the UI thread on the hardest hands (27 cards, both wild hearts):
// the join of a restart and of the destructor while a search runs, and the longest UI-thread
// stall of a headless table whose hint and quick-type searches run and restart on the workers
// while the UI thread keeps handling its messages.

#include "bench/SearchWorkerBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include "bench/BenchTiming.h"
#include "client/GameClientDlg.h"
#include "client/HandSearches.h"
#include "client/ProtocolRecords.h"
#include "client/SearchWorker.h"
#include "platform/testing/FakeGameFrame.h"
#include "platform/windowing/HeadlessHost.h"
#include "rules/RulesDeals.h"
#include "tests/client/RecordBuilder.h"
#include "tests/client/SceneRecordBuilder.h"
#include "view/GameMessages.h"

namespace {

using Clock = std::chrono::steady_clock;
using rulesdeals::kHardFinderDeals;
using rulesdeals::kHardHintDeals;
using rulesdeals::kTablePlays;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The snapshot of a hard hint deal against table play p (none when the play is not of its
// type at the deal's level).
std::optional<SearchSnapshot> HintSnapshot(const rulesdeals::HardDeal& deal,
                                           const rulesdeals::TablePlay& play) {
    CMorveltCardAnalyse engine;
    engine.Init();
    SearchSnapshot snapshot;
    snapshot.hand = rulesdeals::HardHand(engine, deal);
    snapshot.turn = rulesdeals::TableCards(engine, play);
    snapshot.turnType = play.type;
    snapshot.level = deal.level;
    if (snapshot.turn.empty())
        return std::nullopt;
    return snapshot;
}

SearchSnapshot TypeSnapshot(const rulesdeals::HardDeal& deal) {
    CMorveltCardAnalyse engine;
    engine.Init();
    SearchSnapshot snapshot;
    snapshot.hand = rulesdeals::HardHand(engine, deal);
    snapshot.level = deal.level;
    return snapshot;
}

// Every hint snapshot of the hard deals, and the quick-type snapshots.
std::vector<SearchSnapshot> HintSnapshots() {
    std::vector<SearchSnapshot> all;
    for (const auto& deal : kHardHintDeals)
        for (const auto& play : kTablePlays)
            if (auto snapshot = HintSnapshot(deal, play))
                all.push_back(*snapshot);
    return all;
}

// How long a search runs before it is stopped: from at once to past the end of most searches.
constexpr int kStopAfterMicros[] = {0, 500, 2000, 5000, 12000};

struct JoinTimes {
    double worstMs = 0;
    double medianMs = 0;
};

JoinTimes Summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times.back(), times[times.size() / 2]};
}

// The UI thread's time for a restart (stop, join, new start) of a running search.
JoinTimes RestartJoin(std::size_t parts,
                      const SearchWorker::Search& search,
                      const std::vector<SearchSnapshot>& snapshots) {
    std::vector<double> times;
    for (const SearchSnapshot& snapshot : snapshots) {
        for (const int micros : kStopAfterMicros) {
            SearchWorker worker(parts, search);
            if (!worker.Start(snapshot, {}))
                continue;
            std::this_thread::sleep_for(std::chrono::microseconds(micros));
            const Clock::time_point start = Clock::now();
            if (!worker.Start(snapshot, {}))
                continue;
            times.push_back(MsSince(start));
        }
    }
    return Summarise(std::move(times));
}

// The UI thread's time for destroying both workers of a dialog while they search.
JoinTimes DestroyJoin(const std::vector<SearchSnapshot>& snapshots, const SearchSnapshot& types) {
    std::vector<double> times;
    for (const SearchSnapshot& snapshot : snapshots) {
        for (const int micros : kStopAfterMicros) {
            auto hint = std::make_unique<SearchWorker>(1, SearchHintCards);
            auto type = std::make_unique<SearchWorker>(kQuickTypes.size(), SearchTypeCandidates);
            if (!hint->Start(snapshot, {}) || !type->Start(types, {}))
                continue;
            std::this_thread::sleep_for(std::chrono::microseconds(micros));
            const Clock::time_point start = Clock::now();
            hint.reset();
            type.reset();
            times.push_back(MsSince(start));
        }
    }
    return Summarise(std::move(times));
}

double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The worker's own processor time from the stop to the end of its search: what a restart
// waits for on an idle machine, without the scheduling delays of a busy one.
JoinTimes StopCpu(const SearchWorker::Search& search,
                  const std::vector<SearchSnapshot>& snapshots) {
    std::vector<double> times;
    for (const SearchSnapshot& snapshot : snapshots) {
        for (const int micros : kStopAfterMicros) {
            CMorveltCardAnalyse engine;
            engine.Init();
            engine.m_bLevelValue = snapshot.level;
            double endMs = 0;
            std::atomic<bool> ended{false};
            std::thread worker([&] {
                search(engine, snapshot, [](CCardListArray) {});
                endMs = CpuMs(CLOCK_THREAD_CPUTIME_ID);
                ended = true;
            });
            clockid_t clock{};
            const bool clocked = pthread_getcpuclockid(worker.native_handle(), &clock) == 0;
            std::this_thread::sleep_for(std::chrono::microseconds(micros));
            const double stopMs = clocked ? CpuMs(clock) : 0;
            // A search that ended before the stop is no stop.
            const bool running = !ended;
            engine.SetAbortSearch(1);
            worker.join();
            if (clocked && running)
                times.push_back(std::max(0.0, endMs - stopMs));
        }
    }
    return Summarise(std::move(times));
}

// The floor of any restart: starting a thread that does nothing and joining it.
double EmptyThreadMs() {
    std::vector<double> times;
    for (int i = 0; i < 101; ++i) {
        const Clock::time_point start = Clock::now();
        std::thread([] {}).join();
        times.push_back(MsSince(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A headless table: the local chair 1 on its turn against table play p with hand, at level.
class WorkerTable {
public:
    WorkerTable(const CCardList& hand, BYTE level, const CCardList& turn, CardType turnType) {
        m_folder = std::filesystem::temp_directory_path() /
                   ("morvelt-worker-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        for (const char* name : {"viewConfig.xml", "viewConfig_varlo.xml", "viewConfig_Pelmo.xml",
                                 "cartConfig.xml", "gameConfig.xml"}) {
            std::filesystem::copy_file(std::filesystem::path(MORVELT_RESOURCE_DIR) / name,
                                       m_folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        ::setenv("MORVELT_RESOURCES", MORVELT_RESOURCE_DIR, 1);
        m_dialog = std::make_unique<CGameClientDlg>();
        m_dialog->GetView().SetConfigFolder(m_folder.string());
        m_frame.SeatFourPlayers(1);
        m_opened = m_frame.Open(*m_dialog);

        CMD_S_StatusPlay scene = scenetest::MakePlayScene();
        scene.TableInfo.LevelInfo.dwTeamLevel = {level, level};
        for (int i = 0; i < 27; ++i)
            scene.dwHandCardData[1][static_cast<std::size_t>(i)] =
                i < hand.size() ? static_cast<DWORD>(hand[i]) : 0;
        scene.cbHandCardCount[1] = static_cast<BYTE>(hand.size());
        scene.wTurnWinner = 0;
        for (int i = 0; i < turn.size(); ++i)
            scene.dwTurnCardData[static_cast<std::size_t>(i)] = static_cast<DWORD>(turn[i]);
        scene.cbTurnCardCount = static_cast<BYTE>(turn.size());
        scene.dwTurnCardType = static_cast<DWORD>(turnType);
        scene.wCurrentUser = 1;
        m_opened = m_opened && m_frame.DeliverScene(GS_PLAY, scenetest::Bytes(scene));
    }
    ~WorkerTable() {
        m_dialog.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    bool Opened() const { return m_opened; }

    // Runs the UI loop for ms: every turn handles the posted messages; every millisecond the
    // hint button is pressed, every 5 ms the server restarts the hint search (the turn begins
    // again) and every 7 ms the quick-type search (a resume). Returns the longest turn.
    double LongestTurnMs(int ms) {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
        Clock::time_point lastPress = Clock::now();
        int presses = 0;
        double longest = 0;
        while (Clock::now() < end) {
            const Clock::time_point start = Clock::now();
            m_host.DrainPosted();
            if (start - lastPress >= std::chrono::milliseconds(1)) {
                lastPress = start;
                ++presses;
                m_dialog->WindowProc(WM_AUTO_OUT, 0, 0);
                if (presses % 5 == 0)
                    static_cast<void>(
                        m_frame.DeliverGameMessage(SUB_S_BEGIN_OUT, records::Word(1)));
                if (presses % 7 == 0)
                    static_cast<void>(m_frame.DeliverGameMessage(
                        SUB_S_RESUME_GAME, records::ResumeGame(GT_OUT_CARD, 9000, 1)));
            }
            longest = std::max(longest, MsSince(start));
            std::this_thread::yield();
        }
        return longest;
    }

private:
    platform::HeadlessHost m_host;
    platform::FakeGameFrame m_frame;
    std::filesystem::path m_folder;
    std::unique_ptr<CGameClientDlg> m_dialog;
    bool m_opened = false;
};

// The hardest hint deal against the table play its search takes longest on.
std::unique_ptr<WorkerTable> HardTable() {
    CMorveltCardAnalyse engine;
    engine.Init();
    const CCardList hand = rulesdeals::HardHand(engine, kHardHintDeals[0]);
    const CCardList turn = rulesdeals::TableCards(engine, kTablePlays[3]);
    return std::make_unique<WorkerTable>(hand, kHardHintDeals[0].level, turn, kTablePlays[3].type);
}

// The same loop with a hand of three cards, whose searches end at once.
std::unique_ptr<WorkerTable> EasyTable() {
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = 2;
    CCardList hand = testcards::Cards("S3 D4 C9");
    engine.SortByLogicValue(hand);
    return std::make_unique<WorkerTable>(hand, 2, testcards::Cards("S5"), CardType_Single);
}

void BM_HintRestartJoin(benchmark::State& state) {
    const std::vector<SearchSnapshot> snapshots = HintSnapshots();
    JoinTimes times;
    for (auto _ : state)
        times = RestartJoin(1, SearchHintCards, snapshots);
    state.counters["worst_ms"] = times.worstMs;
    state.counters["median_ms"] = times.medianMs;
}
BENCHMARK(BM_HintRestartJoin)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DestroyJoin(benchmark::State& state) {
    const std::vector<SearchSnapshot> snapshots = HintSnapshots();
    JoinTimes times;
    for (auto _ : state)
        times = DestroyJoin(snapshots, TypeSnapshot(kHardFinderDeals[0]));
    state.counters["worst_ms"] = times.worstMs;
    state.counters["median_ms"] = times.medianMs;
}
BENCHMARK(BM_DestroyJoin)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UiLongestTurnDuringSearches(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        const std::unique_ptr<WorkerTable> table = HardTable();
        if (!table->Opened()) {
            state.SkipWithError("no table");
            return;
        }
        longest = table->LongestTurnMs(500);
    }
    state.counters["longest_turn_ms"] = longest;
}
BENCHMARK(BM_UiLongestTurnDuringSearches)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int PrintSearchWorkerSummary() {
    const std::vector<SearchSnapshot> hints = HintSnapshots();
    std::vector<SearchSnapshot> types;
    for (const auto& deal : kHardFinderDeals)
        types.push_back(TypeSnapshot(deal));
    const double floorMs = EmptyThreadMs();

    const JoinTimes hintStop = StopCpu(SearchHintCards, hints);
    benchtiming::PrintRow("worker.hint.stop_cpu.worst_ms", hintStop.worstMs, floorMs, "< 1 ms");
    const JoinTimes typeStop = StopCpu(SearchTypeCandidates, types);
    benchtiming::PrintRow("worker.type.stop_cpu.worst_ms", typeStop.worstMs, floorMs, "< 1 ms");
    const JoinTimes hint = RestartJoin(1, SearchHintCards, hints);
    benchtiming::PrintRow("worker.hint.restart_join.worst_ms", hint.worstMs, floorMs, "< 1 ms");
    benchtiming::PrintRow("worker.hint.restart_join.median_ms", hint.medianMs, floorMs, "< 1 ms");
    const JoinTimes type = RestartJoin(kQuickTypes.size(), SearchTypeCandidates, types);
    benchtiming::PrintRow("worker.type.restart_join.worst_ms", type.worstMs, floorMs, "< 1 ms");
    const JoinTimes destroy = DestroyJoin(hints, types.front());
    benchtiming::PrintRow("worker.destructor_join.worst_ms", destroy.worstMs, floorMs, "< 1 ms");
    benchtiming::PrintRow("worker.destructor_join.median_ms", destroy.medianMs, floorMs, "< 1 ms");

    const std::unique_ptr<WorkerTable> easy = EasyTable();
    const std::unique_ptr<WorkerTable> hard = HardTable();
    if (!easy->Opened() || !hard->Opened()) {
        std::fprintf(stderr, "search worker bench: the table did not open\n");
        return 1;
    }
    const double easyMs = easy->LongestTurnMs(500);
    const double hardMs = hard->LongestTurnMs(500);
    benchtiming::PrintRow("worker.ui.longest_turn_ms", hardMs, easyMs, "< 16 ms");
    return 0;
}
