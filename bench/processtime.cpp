// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process cost of short commands, measured side by side: each round starts
// every command RUNS times (standard output to /dev/null), and the processor
// time (user + system, from wait4's resource use, in microseconds) and the wall time of
// each start are kept; the commands take turns start by start. Prints, per command, the median of
// the rounds' medians and the lowest and highest round median, so that a busy machine shows as
// spread rather than as a wrong figure.
//
//   quillmar_bench_processtime ROUNDS RUNS -- COMMAND... [-- COMMAND...]
//
// Output: one line per command: "cpu_us MEDIAN MIN MAX wall_us MEDIAN MIN MAX peak_kb PEAK
// rounds_cpu_us R1,R2,..." (PEAK the highest maximum resident set of its starts, then
// each round's median processor time, for the spread of a ratio round by round).
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    long cpuMicroseconds = 0;
    long wallMicroseconds = 0;
    long peakKilobytes = 0;
};

long Microseconds(const timeval &value) {
    return value.tv_sec * 1000000L + value.tv_usec;
}

// Starts the command once, its standard output on /dev/null; false when it failed.
bool RunOnce(const std::vector<char *> &command, Sample &sample) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0)
            ::dup2(null, STDOUT_FILENO);
        ::execvp(command[0], command.data());
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return false;
    }
    const auto end = std::chrono::steady_clock::now();
    sample.cpuMicroseconds = Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime);
    sample.wallMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(end - start).count();
    sample.peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long Median(std::vector<long> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Summary {
    std::vector<long> cpuRoundMedians;
    std::vector<long> wallRoundMedians;
    long peakKilobytes = 0;
};

void Print(const Summary &summary) {
    const auto &cpu = summary.cpuRoundMedians;
    const auto &wall = summary.wallRoundMedians;
    std::printf("cpu_us %ld %ld %ld wall_us %ld %ld %ld peak_kb %ld rounds_cpu_us ", Median(cpu),
                *std::min_element(cpu.begin(), cpu.end()),
                *std::max_element(cpu.begin(), cpu.end()), Median(wall),
                *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()), summary.peakKilobytes);
    for (std::size_t i = 0; i < cpu.size(); ++i)
        std::printf(i == 0 ? "%ld" : ",%ld", cpu[i]);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fputs("usage: quillmar_bench_processtime ROUNDS RUNS -- COMMAND... [-- COMMAND...]\n",
                   stderr);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int runs = std::atoi(argv[2]);
    std::vector<std::vector<char *>> commands(1);
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            commands.emplace_back();
        else
            commands.back().push_back(argv[i]);
    }
    for (auto &command : commands)
        command.push_back(nullptr);
    std::vector<Summary> summaries(commands.size());
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::vector<long>> cpu(commands.size()), wall(commands.size());
        for (int run = 0; run < runs; ++run) {
            for (std::size_t c = 0; c < commands.size(); ++c) {
                Sample sample;
                if (!RunOnce(commands[c], sample)) {
                    std::fprintf(stderr, "quillmar_bench_processtime: %s failed\n", commands[c][0]);
                    return 1;
                }
                cpu[c].push_back(sample.cpuMicroseconds);
                summaries[c].peakKilobytes =
                    std::max(summaries[c].peakKilobytes, sample.peakKilobytes);
                wall[c].push_back(sample.wallMicroseconds);
            }
        }
        for (std::size_t c = 0; c < commands.size(); ++c) {
            summaries[c].cpuRoundMedians.push_back(Median(cpu[c]));
            summaries[c].wallRoundMedians.push_back(Median(wall[c]));
        }
    }
    for (const auto &summary : summaries)
        Print(summary);
    return 0;
}
