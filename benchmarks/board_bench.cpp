// The board model on the headless backend: laying out the greeting board
// (ResetBoard) and testing every row for a word (CheckRows), for each board
// size. Each figure is the median of 5 repetitions.
// Run: build/benchmarks/board_bench
//
// The headless backend keeps its profile in memory, so nothing here reads or
// writes the player's own settings.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/tavolk_app.h"
#include "benchmarks/board_sizes.h"
#include "platform/headless/headless_backend.h"
#include "tests/probe.h"
#include "window/tavolk_dlg.h"

namespace {

// The main window opened as the program opens it, on a board of `size`.
struct Game {
    platform::headless::HeadlessBackend backend;
    CTavolkApp app;
    std::unique_ptr<CTavolkDlg> dlg;
    explicit Game(int size) {
        platform::Backend::SetCurrent(&backend);
        app.SetAppName(u"Tavolk");
        app.SetRegistryKey(u"Quenmore");
        backend.SetProfileValue(u"Quenmore/Tavolk/Tavolk/size", size);
        dlg = std::make_unique<CTavolkDlg>();
        app.m_pMainWnd = dlg.get();
        backend.Open(*dlg);
    }
    ~Game() {
        backend.Close(*dlg);
        app.m_pMainWnd = nullptr;
        platform::Backend::SetCurrent(nullptr);
    }
};

// Every tile parked and hidden, then the greeting's tiles shown in their
// cells: the work of a new game before the scramble. The headless backend
// writes each window request to its log; the log is emptied between calls,
// outside the measured time.
void BM_ResetBoard_Headless(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.dlg->ResetBoard();
        state.PauseTiming();
        game.backend.ClearLog();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(game.dlg->Size()) + "x" + std::to_string(game.dlg->Size()));
}

// The check after a slide into the corner, at its worst: the gap is in the
// corner (so the rows are read) and no row is a word, so each row's test
// scans the whole list of its length. No row being a word, the board is not
// solved and no report opens.
//
// Its floor is the word tests alone (BM_RowWordTests): the same rows, each
// given straight to IsWord.
void NoWordBoard(Game& game) {
    CTavolkDlg& dlg = *game.dlg;
    dlg.ResetBoard();
    CTavolkDlgProbe::LayOut(dlg, std::vector<std::u16string>(6, std::u16string(6, u'Z')));
    game.backend.ClearLog();
}

void BM_CheckRows_GapInCorner(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    CTavolkDlg& dlg = *game.dlg;
    NoWordBoard(game);
    for (auto _ : state)
        dlg.CheckRows(0);
    // A report, had one opened, would be in the log; a figure with one in it
    // would measure the wrong thing.
    if (!game.backend.LogLines("MessageBox ").empty())
        state.SkipWithError("the board counted as solved and opened a report");
    state.SetLabel(std::to_string(dlg.Size()) + "x" + std::to_string(dlg.Size()) +
                   ", no row a word");
}

void BM_RowWordTests(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    NoWordBoard(game);
    const int n = game.dlg->Size();
    // The rows as the check reads them: the last one a letter short.
    std::u16string rows[CTavolkDlg::kTableSize];
    for (int i = 0; i < n; ++i)
        rows[i] = std::u16string(static_cast<std::size_t>(i == n - 1 ? n - 1 : n), u'Z');
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            bool word = game.dlg->IsWord(rows[i]);
            benchmark::DoNotOptimize(word);
        }
    }
    state.SetLabel(std::to_string(n) + " rows, floor of the check");
}

BENCHMARK(BM_ResetBoard_Headless)->Apply(EveryBoardSize);
BENCHMARK(BM_CheckRows_GapInCorner)->Apply(EveryBoardSize);

BENCHMARK(BM_RowWordTests)->Apply(EveryBoardSize);

}  // namespace

BENCHMARK_MAIN();
