// Start-up time and peak memory of the game against the bare window
// (bare_window.cpp), its floor. Each program is started many times, the two
// taking turns so that a busy machine slows both alike; a run lasts from just
// before the process is spawned to the moment its "first paint; peak memory
// <N> kB" line arrives, and the peak memory is read from that line. Medians
// are reported, and the game's over the bare window's.
//
// Run: build/benchmarks/startup_bench [--runs N] [--platform offscreen|xcb]
//                                     [--game PATH] [--bare PATH]
// The platform is QT_QPA_PLATFORM's, else xcb when DISPLAY is set, else
// offscreen. Both programs run with a private, empty XDG_CONFIG_HOME, so the
// game never reads or writes the player's own profile.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGoal = 1.1;
// A start-up slower than this is taken as hung.
constexpr int kTimeoutMs = 30'000;
constexpr char kLinePrefix[] = "first paint; peak memory ";

struct Sample {
    double ms = 0;     // wall time from spawn to the report line
    double cpuMs = 0;  // processor time the program used, user and system
    long peakKb = 0;
};

struct Program {
    std::string name;
    std::string path;
    std::vector<Sample> samples;
};

// The last part of a file, for an error message.
std::string Tail(const fs::path& file, std::size_t chars = 1500) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    return s.size() > chars ? "..." + s.substr(s.size() - chars) : s;
}

// The environment of a run: ours, with the entries of `overrides` in place.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::string>& overrides) {
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('='));
            if (!overrides.count(name))
                m_entries.push_back(entry);
        }
        for (const auto& [name, value] : overrides)
            m_entries.push_back(name + "=" + value);
        for (std::string& entry : m_entries)
            m_pointers.push_back(entry.data());
        m_pointers.push_back(nullptr);
    }
    char** Get() { return m_pointers.data(); }

private:
    std::vector<std::string> m_entries;
    std::vector<char*> m_pointers;
};

// Starts `program` once and waits for its first-paint line.
Sample RunOnce(const Program& program, Environment& env, const fs::path& errFile) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    char* argv[] = {const_cast<char*>(program.path.c_str()), nullptr};

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv, env.Get());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + program.path + ": " + std::strerror(spawned));
    }

    std::string text;
    std::optional<Clock::time_point> arrived;
    bool timedOut = false;
    while (!arrived) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        if (waited >= kTimeoutMs) {
            timedOut = true;  // even if the program keeps talking
            break;
        }
        pollfd fd{out[0], POLLIN, 0};
        const int ready = poll(&fd, 1, static_cast<int>(kTimeoutMs - waited));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;  // the program ended without the line
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > 65536)
            text.erase(0, text.size() - 4096);  // keep what a report line could be in
        const std::size_t at = text.find(kLinePrefix);
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            arrived = Clock::now();
    }
    if (!arrived)
        kill(pid, SIGKILL);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    if (!arrived) {
        std::ostringstream why;
        why << program.name << " (" << program.path << ") ";
        if (timedOut)
            why << "did not report its first paint within " << kTimeoutMs / 1000 << " s";
        else if (WIFEXITED(status))
            why << "ended with exit code " << WEXITSTATUS(status)
                << " without reporting its first paint";
        else
            why << "was ended by signal " << WTERMSIG(status)
                << " without reporting its first paint";
        const std::string said =
            text.size() > 1500 ? "..." + text.substr(text.size() - 1500) : text;
        why << ".\nIts output: " << said << "\nIts error output: " << Tail(errFile);
        throw std::runtime_error(why.str());
    }

    Sample sample;
    sample.ms = std::chrono::duration<double, std::milli>(*arrived - start).count();
    sample.cpuMs = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec)) /
                   1e3;
    const std::string rest = text.substr(text.find(kLinePrefix) + std::strlen(kLinePrefix));
    char* end = nullptr;
    sample.peakKb = std::strtol(rest.c_str(), &end, 10);
    if (end == rest.c_str() || std::strncmp(end, " kB", 3) != 0)
        throw std::runtime_error(program.name + " reported no peak memory: " + text);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double medianMs, minMs, maxMs, medianCpuMs, medianKb, minKb, maxKb;
};

Summary Summarise(const std::vector<Sample>& samples) {
    std::vector<double> ms, cpu, kb;
    for (const Sample& s : samples) {
        ms.push_back(s.ms);
        cpu.push_back(s.cpuMs);
        kb.push_back(static_cast<double>(s.peakKb));
    }
    return {Median(ms),
            *std::min_element(ms.begin(), ms.end()),
            *std::max_element(ms.begin(), ms.end()),
            Median(cpu),
            Median(kb),
            *std::min_element(kb.begin(), kb.end()),
            *std::max_element(kb.begin(), kb.end())};
}

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "startup_bench: %s\n"
                 "usage: startup_bench [--runs N] [--platform offscreen|xcb] [--game PATH] "
                 "[--bare PATH]\n",
                 why);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    Program game{"game", TAVOLK_GAME_PATH, {}};
    Program bare{"bare window", TAVOLK_BARE_WINDOW_PATH, {}};
    int runs = 20;
    std::string platform;
    if (const char* p = std::getenv("QT_QPA_PLATFORM"); p && *p)
        platform = p;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            Usage("start-up time and peak memory, the game against a bare window");
        if (i + 1 >= argc)
            Usage(("missing value after " + arg).c_str());
        const std::string value = argv[++i];
        if (arg == "--runs") {
            runs = std::atoi(value.c_str());
            if (runs < 1 || runs > 1000)
                Usage("--runs takes a number from 1 to 1000");
        } else if (arg == "--platform") {
            platform = value;
        } else if (arg == "--game") {
            game.path = value;
        } else if (arg == "--bare") {
            bare.path = value;
        } else {
            Usage(("unknown option " + arg).c_str());
        }
    }
    const char* display = std::getenv("DISPLAY");
    if (platform.empty())
        platform = display && *display ? "xcb" : "offscreen";
    if (platform == "xcb" && !(display && *display))
        Usage("the xcb platform needs DISPLAY (for example Xvfb :7 & and DISPLAY=:7)");
    for (const Program* p : {&game, &bare}) {
        if (access(p->path.c_str(), X_OK) != 0)
            Usage(("cannot run " + p->path + ": build it first, or give its path").c_str());
    }

    // A private folder for the profile, the runtime files and error output.
    std::string pattern = (fs::temp_directory_path() / "startup_bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("startup_bench: cannot make a temporary folder");
        return 1;
    }
    const fs::path work = pattern;
    fs::create_directory(work / "config");
    fs::create_directory(work / "runtime");
    fs::permissions(work / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    Environment env({{"LD_PRELOAD", TAVOLK_FIRST_PAINT_PROBE},
                     {"TAVOLK_EXIT_AFTER_FIRST_PAINT", "1"},
                     {"QT_QPA_PLATFORM", platform},
                     {"XDG_CONFIG_HOME", (work / "config").string()},
                     {"XDG_RUNTIME_DIR", (work / "runtime").string()}});

    int exitCode = 0;
    try {
        std::fprintf(stderr, "startup_bench: %d runs each on %s%s%s ", runs, platform.c_str(),
                     platform == "xcb" ? ", DISPLAY=" : "", platform == "xcb" ? display : "");
        // One run each first, not counted, so both find their files cached.
        RunOnce(game, env, work / "stderr.txt");
        RunOnce(bare, env, work / "stderr.txt");
        for (int i = 0; i < runs; ++i) {
            // Turns alternate, and so does who goes first in a pair.
            Program& first = i % 2 ? bare : game;
            Program& second = i % 2 ? game : bare;
            first.samples.push_back(RunOnce(first, env, work / "stderr.txt"));
            second.samples.push_back(RunOnce(second, env, work / "stderr.txt"));
            std::fputc('.', stderr);
        }
        std::fputc('\n', stderr);

        const Summary g = Summarise(game.samples);
        const Summary b = Summarise(bare.samples);
        const double timeRatio = g.medianMs / b.medianMs;
        const double memRatio = g.medianKb / b.medianKb;
        const double cpuRatio = g.medianCpuMs / b.medianCpuMs;
        std::printf("Start-up to first paint, %d runs each, platform %s\n", runs, platform.c_str());
        std::printf("%-12s %22s %8s %23s\n", "", "wall ms", "cpu ms", "peak memory kB");
        std::printf("%-12s %8s %6s %6s %8s %9s %6s %6s\n", "", "median", "min", "max", "median",
                    "median", "min", "max");
        for (const auto& [name, s] : {std::pair{"game", g}, std::pair{"bare window", b}})
            std::printf("%-12s %8.1f %6.1f %6.1f %8.1f %9.0f %6.0f %6.0f\n", name, s.medianMs,
                        s.minMs, s.maxMs, s.medianCpuMs, s.medianKb, s.minKb, s.maxKb);
        std::printf("game / bare: wall time %.3f, cpu time %.3f, peak memory %.3f\n", timeRatio,
                    cpuRatio, memRatio);
        std::printf("goal, at most %.1f: wall time %s, peak memory %s\n", kGoal,
                    timeRatio <= kGoal ? "meets it" : "MISSES it",
                    memRatio <= kGoal ? "meets it" : "MISSES it");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "\nstartup_bench: %s\n", e.what());
        exitCode = 1;
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return exitCode;
}
