#pragma once
// Timing helpers of the summary modes: the median of repeated runs, and one row of the
// performance table printed beside its baseline.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace benchtiming {

// The median wall time of reps runs of fn, in milliseconds.
template <typename Fn>
double MedianMs(int reps, Fn&& fn) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(reps));
    for (int i = 0; i < reps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The medians of reps runs of fn and of baseline, run in turns, so that a busy machine slows
// both alike. Each baseline run is timed after an untimed one, so it runs warm (the smaller,
// stricter baseline), as it would in a loop of its own.
template <typename Fn, typename Baseline>
std::pair<double, double> MedianMsBeside(int reps, Fn&& fn, Baseline&& baseline) {
    std::vector<double> now, base;
    for (int i = 0; i < reps; ++i) {
        now.push_back(MedianMs(1, fn));
        baseline();
        base.push_back(MedianMs(1, baseline));
    }
    std::sort(now.begin(), now.end());
    std::sort(base.begin(), base.end());
    return {now[now.size() / 2], base[base.size() / 2]};
}

inline void PrintHeader() {
    std::printf("%-36s %10s %12s %8s %10s\n", "measure", "now", "baseline", "ratio", "aim");
}

// A figure beside the baseline measured in the same run, the ratio now / baseline, and the aim
// (a ratio, or a text such as "+25 MB").
inline void PrintRow(const char* measure, double now, double baseline, const char* aim) {
    std::printf("%-36s %10.3f %12.3f %7.2fx %10s\n", measure, now, baseline,
                baseline > 0 ? now / baseline : 0.0, aim);
}

}  // namespace benchtiming
