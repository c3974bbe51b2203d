#pragma once

// What the bench's programs measure by: medians, the cores they may use, and their own CPU time.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <sched.h>
#include <sys/resource.h>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The cores this process, and the programs it starts, may run on.
inline int cores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// The CPU time of every thread of this process so far.
inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Lets the program run for the milliseconds given: its event loop, for the programs with a window.
using RunFor = std::function<void(int ms)>;

// The process's CPU in percent of one core while it runs for the milliseconds given.
inline double cpuPercentOver(int ms, const RunFor& run)
{
    const double cpu0 = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    run(ms);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return 100.0 * (cpuSeconds() - cpu0) / wall.count();
}

// The middle one of three windows of 3 s: work that recurs within a window shows in all three, a passing
// load on the machine in one.
inline double cpuPercent(const RunFor& run)
{
    std::vector<double> percents;
    for (int window = 0; window < 3; ++window)
        percents.push_back(cpuPercentOver(3000, run));
    return median(percents);
}

} // namespace bench
