// Time and memory, taken the same way in the benchmark and in the programs that it starts.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace benchmark {

// The clock is the machine's, so two processes can compare their readings.
inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// "VmRSS:" for the resident memory now, "VmHWM:" for its peak.
inline double memoryMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kib = 0;
    status >> kib;
    return kib / 1024;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class Work>
double medianMs(int runs, Work work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = nowMs();
        work();
        times.push_back(nowMs() - start);
    }
    return median(times);
}

// What a started program tells the benchmark, on a line of its own.
inline void reportLaunch(double firstFrameAt, double frameMs) {
    std::printf("launched %f %f %f\n", firstFrameAt, memoryMiB("VmHWM:"), frameMs);
}

}  // namespace benchmark
