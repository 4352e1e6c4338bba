// The scramble of a new puzzle on the real toolkit (offscreen): its wall
// time against its floor of 24 x N slides of 30 ms, and the processor time it
// uses while it waits. Run: build/benchmarks/scramble_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "app/tavolk_app.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_window.h"
#include "window/tavolk_dlg.h"

namespace {

// Adds user and system time for the whole process, seconds and microseconds summed apart; 1 s
// 400000 µs user plus 0 s 800000 µs system gives 1 + 1.2 = 2.2 s.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The board size comes from the run's argument and is written to the profile before the window is
// made.
void BM_Scramble(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    platform::qt::QtBackend backend;
    platform::Backend::SetCurrent(&backend);
    CTavolkApp app;
    app.SetAppName(u"TavolkScrambleBench");
    app.SetRegistryKey(u"Quenmore");
    app.WriteProfileInt(CTavolkDlg::kSection, u"size", n);
    auto dlg = std::make_unique<CTavolkDlg>();
    app.m_pMainWnd = dlg.get();
    backend.Open(*dlg);
    QApplication::processEvents();

    double wall = 0, cpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        dlg->StartNewPuzzle();
        cpu += ProcessCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        dlg->m_bRunning = 0;
    }
    // Twenty-four slides of 30 ms per unit of size: for n = 5 that is 3.6 s.
    const double floor = 24.0 * n * 0.030;
    const double runs = static_cast<double>(state.iterations());
    state.counters["floor_s"] = floor;
    state.counters["wall_s"] = wall / runs;
    state.counters["wall_over_floor"] = wall / runs / floor;
    // Processor time over all measured wall time: 0.18 s over 3.6 s gives 5 %.
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    backend.Close(*dlg);
    app.m_pMainWnd = nullptr;
    platform::Backend::SetCurrent(nullptr);
}

BENCHMARK(BM_Scramble)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, since the platform is chosen when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir config;  // never the player's own profile
    // Set before any benchmark runs, so each profile write lands in the temporary folder, which is
    // removed when main returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
