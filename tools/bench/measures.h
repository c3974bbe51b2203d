#pragma once

// What the bench's programs measure by: medians, the cores they may use, their own CPU time and the X
// server's.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <time.h>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The cores this process, and the programs it starts, may run on.
inline cpu_set_t affinity()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        CPU_ZERO(&set);
    return set;
}

// How many cores and which, numbered as taskset numbers them: "8 cores (0-7)", "2 cores (6,7)".
inline std::string coresNamed()
{
    const cpu_set_t set = affinity();
    std::string names;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &set))
            continue;
        int last = core;
        while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set))
            ++last;
        names += (names.empty() ? "" : ",") + std::to_string(core);
        if (last > core + 1)
            names += '-' + std::to_string(last);
        else if (last == core + 1)
            names += ',' + std::to_string(last);
        core = last;
    }
    return std::to_string(CPU_COUNT(&set)) + " cores (" + names + ")";
}

// Narrows this process, and the programs it starts from then on, to the first n of the cores it was given.
inline bool keepFirstCores(int n)
{
    const cpu_set_t given = affinity();
    if (CPU_COUNT(&given) < n)
        return false;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int core = 0, count = 0; core < CPU_SETSIZE && count < n; ++core)
        if (CPU_ISSET(core, &given)) {
            CPU_SET(core, &kept);
            ++count;
        }
    return sched_setaffinity(0, sizeof kept, &kept) == 0;
}

// The CPU time of every thread of a process so far; of this process for 0. Negative when it cannot be read.
inline double cpuSeconds(pid_t pid = 0)
{
    clockid_t clock = CLOCK_PROCESS_CPUTIME_ID;
    timespec time{};
    if ((pid != 0 && clock_getcpuclockid(pid, &clock) != 0) || clock_gettime(clock, &time) != 0)
        return -1;
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// How many times the threads of this process have given up the CPU to wait, for the event loop's next event,
// a sleep or a lock.
inline long voluntarySwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// The X server the programs draw on, when tools/bench.sh names it (BENCH_XSERVER_PID); otherwise 0.
inline pid_t xServer()
{
    const char* pid = std::getenv("BENCH_XSERVER_PID");
    return pid ? pid_t(std::atol(pid)) : 0;
}

// The windows of the figure for a win left on screen, the game's and the bare window's alike. Each takes a
// few percent of a core: over windows of 3 s their ratio moved by more than a tenth from one quiet run to
// the next; over 10 s, with the bare window's taken minutes after the game's, by a quarter, as a shared
// machine's speed moved between the two. They are taken in pairs, one right after the other.
constexpr int kWinWindowMs = 10000;

// Lets the program run for the milliseconds given: its event loop, for the programs with a window.
using RunFor = std::function<void(int ms)>;

// In percent of one core over the same seconds: this process's CPU and the X server's, which draws what
// it asks for. The X server's is negative when it is not known.
struct CpuShare {
    double own = 0;
    double server = -1;
    double wakeups = 0; // of this process, per second: the times its threads went to sleep and woke again

    double sum() const { return own + std::max(server, 0.0); }
};

inline CpuShare cpuShareOver(int ms, const RunFor& run)
{
    const pid_t server = xServer();
    const double own0 = cpuSeconds();
    const long sleeps0 = voluntarySwitches();
    const double server0 = server ? cpuSeconds(server) : -1;
    const auto start = std::chrono::steady_clock::now();
    run(ms);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double server1 = server ? cpuSeconds(server) : -1;
    CpuShare share;
    share.own = 100.0 * (cpuSeconds() - own0) / wall.count();
    share.wakeups = double(voluntarySwitches() - sleeps0) / wall.count();
    if (server0 >= 0 && server1 >= 0)
        share.server = 100.0 * (server1 - server0) / wall.count();
    return share;
}

// The middle one, by this process's CPU, of three windows of 3 s: work that recurs within a window shows in
// all three, a passing load on the machine in one.
inline CpuShare cpuShare(const RunFor& run)
{
    std::vector<CpuShare> windows;
    for (int window = 0; window < 3; ++window)
        windows.push_back(cpuShareOver(3000, run));
    std::sort(windows.begin(), windows.end(),
              [](const CpuShare& a, const CpuShare& b) { return a.own < b.own; });
    return windows[1];
}

} // namespace bench
