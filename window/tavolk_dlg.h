// The main window: it shows the board the game model holds, and runs the
// commands of play, the clock and the profile's counters.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/puzzle.h"
#include "engine/slide_history.h"
#include "engine/word_lists.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "resources/resource_ids.h"

class CTavolkDlg : public platform::Dialog {
public:
    explicit CTavolkDlg(platform::Dialog* parent = nullptr);
    ~CTavolkDlg() override;

    // Sizes of the board and its tiles.
    static constexpr int kMinSize = tavolk::kMinSize;
    static constexpr int kMaxSize = tavolk::kMaxSize;
    static constexpr int kTableSize = tavolk::kTableSize;
    static constexpr int kBoardPixels = tavolk::kBoardPixels;
    // Placement of the window: outer size, and its offsets from the screen's centre.
    static constexpr int kWindowWidth = 496;
    static constexpr int kWindowHeight = 540;
    static constexpr int kWindowLeftOffset = 218;
    static constexpr int kWindowTopOffset = 270;
    // The profile section every value of the game lives in, and its values.
    static constexpr char16_t kSection[] = u"Tavolk";
    static constexpr char16_t kSizeEntry[] = u"size";
    static constexpr char16_t kSolvedEntry[] = u"solved";
    static constexpr char16_t kUnsolvedEntry[] = u"unsolved";
    // Menu items whose texts follow the state of play, and the clock's timer.
    static constexpr int kStartStopItem = 0;
    static constexpr int kClockItem = 5;
    static constexpr std::uintptr_t kClockTimer = 1;

    // The tile button bound for life to table record [row][col], and the
    // record a control ID belongs to (none for any other control).
    static constexpr int TileId(tavolk::Cell record) {
        return IDC_FIRST_TILE + kTableSize * record.row + record.col;
    }
    static constexpr std::optional<tavolk::Cell> TileRecord(int id) {
        if (id < IDC_FIRST_TILE || id > IDC_LAST_TILE)
            return std::nullopt;
        return tavolk::Cell{(id - IDC_FIRST_TILE) / kTableSize, (id - IDC_FIRST_TILE) % kTableSize};
    }

    // --- Board ---
    void UseSize(int n);
    const tavolk::TileSlot& FindTile(int row, int col) const;
    void ResetBoard();

    // --- A new puzzle, and the move ---
    void StartNewPuzzle();
    void GeneratePuzzle();
    void SlideTiles(int row, int col);

    // --- Word check ---
    void CheckRows(int bReport);
    void ShowCheckResult(const std::u16string (&rows)[kTableSize], int bRowReport,
                         const int (&results)[kTableSize]);

    // --- Menu bar and clock ---
    void SetMenuText(int position, const std::u16string& text);
    void StartClock();

    // --- Word lists ---
    std::u16string LoadWordList(int index) const;
    std::u16string WordAt(int index, int i) const;
    bool IsWord(std::u16string_view text) const;

    // --- Handlers ---
    bool OnInitDialog() override;
    void OnPaint(platform::Canvas& dc) override;
    // The icon a minimised window is dragged by. No backend of ours asks
    // for it; it stays as the window's answer for one that does.
    platform::Icon OnQueryDragIcon() override;
    void OnDestroy() override;
    void OnDrawItem(int nIDCtl, platform::DrawItemStruct& item) override;
    platform::Brush OnCtlColor(platform::Canvas& dc, int ctlId, platform::CtlColor kind) override;
    bool OnCommand(std::uint32_t wParam, std::intptr_t lParam) override;
    void OnClose() override;
    void OnTimer(std::uintptr_t id) override;
    void OnCheckForWord();
    void OnSettings();
    void OnAboutBox();
    void OnShowHelp();
    // The window menu's About item. Desktops give our windows no window menu
    // of their own to add it to, so only About on the menu bar reaches the
    // box today; the handler stays for a backend whose window menu does.
    void OnSysCommand(unsigned nID, std::intptr_t lParam) override;
    // Arrow keys in play: the tile beside the gap slides into it.
    bool OnKeyDown(unsigned vk) override;
    // Ctrl+Z and Ctrl+Y in play: the player's last slide taken back, or made
    // again, as a slide of its own.
    void OnUndo();
    void OnRedo();
    // Names for screen readers: each tile's letter and place, the board's rows.
    std::u16string OnGetAccessibleName(int ctlId) override;
    std::u16string OnGetAccessibleDescription(int ctlId) override;
    // The main window has no OK or Cancel button: it ends only when closed.
    void OnOK() override {}
    void OnCancel() override {}

    // --- What the window shows, for the application and its tests ---
    const tavolk::Board& Board() const { return m_board; }
    // The word lists, read from the resources when first asked for: a window
    // that has only shown its greeting holds none of them.
    const tavolk::WordLists& Words() const;
    int Size() const { return m_nSize; }
    int TileSize() const { return m_nTileSize; }
    // Row r of the words the puzzle was made of (the greeting's rows between
    // puzzles).
    const std::u16string& Solution(int row) const { return m_strSolution[row]; }
    // The clock's text as the last tick left it: "     " before any puzzle.
    const std::u16string& ClockText() const { return m_strClock; }
    const platform::Bitmap& Letters() const { return m_bmpLetters; }
    const platform::Icon& AppIcon() const { return m_hIcon; }

    // 1 while a puzzle is in play, 0 otherwise.
    std::int32_t m_bRunning = 0;

protected:
    bool OnCmdMsg(int id) override;

private:
    // Tests set up boards through it.
    friend struct CTavolkDlgProbe;

    // Moves each tile that moved to its new cell and shows it there before
    // the next moves.
    void ShowMoves(const std::vector<tavolk::Move>& moves);
    // Slides towards `target`, taken from the history, as a click there
    // would: the silent check follows when the gap comes home.
    void SlideFromHistory(std::optional<tavolk::Cell> target);
    // Asks "Quit this puzzle?"; true on Yes.
    bool AskToQuit();
    // A puzzle given up: the clock stops, the solution is shown, the
    // abandoned puzzle counted and the greeting laid out.
    void StopPuzzle();
    // The puzzle in play ends: the clock stops and the menu offers a new
    // puzzle, the clock's item blank when `clearClock` is set.
    void EndPuzzle(bool clearClock);
    // Counts a puzzle under `entry` of the profile; the new count (1 without
    // a profile).
    int CountPuzzle(const char16_t* entry);
    // The rows of the puzzle's words (the greeting's between puzzles), one
    // a line.
    std::u16string SolutionLines() const;

    platform::Icon m_hIcon;
    tavolk::Board m_board;
    mutable tavolk::WordLists m_words;
    mutable bool m_bWordsLoaded = false;
    std::int32_t m_nSize = 0;
    std::int32_t m_nTileSize = 0;
    platform::Bitmap m_bmpLetters;
    std::int32_t m_nStripCellWidth = 68;
    std::int32_t m_nStripCellHeight = 68;
    std::u16string m_strSolution[kTableSize];
    // The puzzle in play: its words and the slides that scrambled it.
    tavolk::Puzzle m_puzzle;
    platform::Rect m_rcParked{600, 600, 601, 601};
    std::int64_t m_tStart = 0;
    std::u16string m_strClock;
    // The player's slides of the puzzle in play, emptied whenever the board
    // is laid out anew.
    tavolk::SlideHistory m_history;
};

// Every command and control ID of the game's besides the tiles', the
// window layer's own included.
inline constexpr int kOtherIds[] = {platform::IDOK,
                                    platform::IDCANCEL,
                                    platform::ID_HELP,
                                    platform::ID_EDIT_UNDO,
                                    platform::ID_EDIT_REDO,
                                    IDC_SIZE4,
                                    IDC_SIZE5,
                                    IDC_SIZE6,
                                    IDM_ABOUTBOX,
                                    ID_START_PUZZLE,
                                    ID_CHECK_FOR_WORD,
                                    ID_SETTINGS,
                                    ID_EXIT,
                                    ID_SHOW_HELP,
                                    ID_CLOCK};

// Whether every tile of every board the rules allow has a button of its own:
// an ID in the tiles' range that leads back to its record, and that no
// other command or control has.
constexpr bool EveryTileHasItsOwnId() {
    if (tavolk::kMaxSize > CTavolkDlg::kTableSize)
        return false;
    for (int n = tavolk::kMinSize; n <= tavolk::kMaxSize; ++n) {
        for (int row = 0; row < n; ++row) {
            for (int col = 0; col < n; ++col) {
                if (row == n - 1 && col == n - 1)
                    continue;  // the gap's home
                const int id = CTavolkDlg::TileId({row, col});
                const auto back = CTavolkDlg::TileRecord(id);
                if (id < IDC_FIRST_TILE || id > IDC_LAST_TILE || !back || back->row != row ||
                    back->col != col)
                    return false;
                for (const int other : kOtherIds)
                    if (id == other)
                        return false;
            }
        }
    }
    return true;
}
static_assert(EveryTileHasItsOwnId(), "a tile's ID leaves the tiles' range or meets another ID");

// `text` with "%1", "%2" and so on replaced by the values, in order.
std::u16string Fill(std::u16string text, std::initializer_list<std::u16string> values);
// An integer in decimal.
std::u16string Decimal(std::int64_t value);
// Elapsed seconds as hours within the day, minutes and seconds: "01:02:05".
std::u16string FormatElapsed(std::int64_t seconds);
// The help file of the executable at `executable`: beside it, named after
// it, with the extension "chm".
std::u16string HelpFileFor(const std::u16string& executable);
