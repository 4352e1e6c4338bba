// What the board benchmarks share: a run for each board size.
#pragma once

#include <benchmark/benchmark.h>

#include "window/tavolk_dlg.h"

// Each board size, a few repetitions whose median is reported.
inline void EveryBoardSize(benchmark::internal::Benchmark* b) {
    b->DenseRange(CTavolkDlg::kMinSize, CTavolkDlg::kMaxSize)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
