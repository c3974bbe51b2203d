// Start-up against the bare window: runs the two programs in alternating pairs and compares the medians
// of the time from the start of each process to its first complete paint. The extra milliseconds are
// printed beside the ratio: under load the bare window slows more than the game's own work does, so the
// ratio alone would shrink. Both run on the cores this program was given (taskset narrows them), or on the
// first few of them, and the figures name those cores.
//   bench_startup <pairs> <budget: the game's time over the bare window's> <bare program> <game program>
//                 [<cores: how many of the first cores given to run on>]
#include "measures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kPaintTimeoutMs = 20000;

// Over the last 1, 5 and 15 minutes.
std::string loadAverage()
{
    char one[16] = "?", five[16] = "?", fifteen[16] = "?";
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        const int read = std::fscanf(file, "%15s %15s %15s", one, five, fifteen);
        std::fclose(file);
        if (read != 3)
            return "?";
    }
    return std::string(one) + ' ' + five + ' ' + fifteen;
}

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds from before the fork to the paint the program reports; nothing when it reports none.
std::optional<double> startUp(const char* program)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    const long long start = nowNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        // What the libraries report on the way (no sound card, no runtime folder) is not the bench's.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("VAVUR_VEXO_STARTUP_PROBE", "1", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    std::optional<double> ms;
    pollfd fd{out[0], POLLIN, 0};
    while (!ms && poll(&fd, 1, kPaintTimeoutMs) > 0) {
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
        long long painted = 0;
        if (const size_t at = text.find("painted ");
            at != std::string::npos && text.find('\n', at) != std::string::npos)
            if (std::sscanf(text.c_str() + at, "painted %lld", &painted) == 1)
                ms = (painted - start) / 1e6;
    }
    close(out[0]);
    if (!ms)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    // Each figure as soon as it is measured, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if ((argc != 5 && argc != 6) || std::atoi(argv[1]) < 1 || std::atof(argv[2]) <= 1 ||
        (argc == 6 && std::atoi(argv[5]) < 1)) {
        std::fprintf(
            stderr,
            "usage: bench_startup <pairs> <budget: the game's time over the bare window's> <bare program> "
            "<game program> [<cores: how many of the first cores given to run on>]\n");
        return 2;
    }
    if (argc == 6 && !bench::keepFirstCores(std::atoi(argv[5]))) {
        std::fprintf(stderr, "start-up: this program was given fewer than %s cores (%s)\n", argv[5],
                     bench::coresNamed().c_str());
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const double budget = std::atof(argv[2]);
    const char* bare = argv[3];
    const char* game = argv[4];
    const std::string load = loadAverage();

    // One run of each first, so that neither pays alone for a cold disk cache.
    if (!startUp(bare) || !startUp(game)) {
        std::fprintf(stderr, "start-up: a program did not report its first paint\n");
        return 1;
    }
    std::vector<double> bareMs, gameMs, ratios, extras;
    for (int i = 0; i < pairs; ++i) {
        // The order swaps from pair to pair, so that neither always runs on the other's heels.
        const bool bareFirst = i % 2 == 0;
        std::optional<double> a = startUp(bareFirst ? bare : game);
        std::optional<double> b = startUp(bareFirst ? game : bare);
        if (!a || !b) {
            std::fprintf(stderr, "start-up: a program did not report its first paint\n");
            return 1;
        }
        bareMs.push_back(bareFirst ? *a : *b);
        gameMs.push_back(bareFirst ? *b : *a);
        ratios.push_back(gameMs.back() / bareMs.back());
        extras.push_back(gameMs.back() - bareMs.back());
    }
    const double bareMedian = bench::median(bareMs);
    const double gameMedian = bench::median(gameMs);
    const double ratio = gameMedian / bareMedian;
    const bool ok = ratio <= budget;
    std::printf(
        "start-up to the first complete paint on %s, medians of %d alternating pairs (load average %s at "
        "their start)\n",
        bench::coresNamed().c_str(), pairs, load.c_str());
    std::printf("  %-34s %8.1f ms   (%.1f .. %.1f)\n", "bare Qt window 820 x 602", bareMedian,
                *std::min_element(bareMs.begin(), bareMs.end()),
                *std::max_element(bareMs.begin(), bareMs.end()));
    std::printf("  %-34s %8.1f ms   (%.1f .. %.1f)\n", "vavur_vexo", gameMedian,
                *std::min_element(gameMs.begin(), gameMs.end()),
                *std::max_element(gameMs.begin(), gameMs.end()));
    std::printf("  %-34s %8.2f x    budget %.2f x   %s   (median of the pair ratios %.2f x)\n",
                "vavur_vexo / bare window", ratio, budget, ok ? "ok" : "OVER", bench::median(ratios));
    std::printf("  %-34s %8.1f ms   budget %.1f ms (%.2f x the bare window's)   (median of the pair "
                "differences %.1f ms)\n",
                "vavur_vexo - bare window", gameMedian - bareMedian, (budget - 1) * bareMedian, budget - 1,
                bench::median(extras));
    return ok ? 0 : 1;
}
