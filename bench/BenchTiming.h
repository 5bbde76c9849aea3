#pragma once
// Timing helpers of the summary modes: the median of repeated runs, and one row of the
// performance table printed beside its baseline.

#include <algorithm>
#include <chrono>
#include <cstdio>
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
