// What the main window draws: tile faces cut from the letter strip, black
// everywhere else, and the icon when minimised.
#include "resources/resources.h"
#include "tests/behaviour/fixture.h"

namespace {

using platform::CtlColor;

// Counts what is drawn on it.
struct CountingCanvas : platform::Canvas {
    // Any of the three drawing calls adds one, so a zero count proves that nothing at all was
    // drawn.
    int draws = 0;
    void FillRect(const platform::Rect&, platform::Brush) override { ++draws; }
    void StretchBlt(int, int, int, int, const platform::Bitmap&, int, int, int, int) override {
        ++draws;
    }
    void DrawIcon(int, int, const platform::Icon&) override { ++draws; }
};

class DrawingTest : public GameTest {
protected:
    // The drawing requests of one paint of a control.
    std::vector<std::string> PaintOf(int id) {
        // Clearing first limits the log to this one paint, and the "Draw " prefix drops every
        // other kind of line.
        backend.ClearLog();
        window->Paint(id);
        return backend.LogLines("Draw ");
    }
};

struct FaceCase {
    int size;
    int id;
    const char* blit;
};

class TileFaceTest : public DrawingTest, public ::testing::WithParamInterface<FaceCase> {};

// The tile is filled black, then the letter's 68 x 68 cell is stretched to t - 2 at (1, 1). For
// size 4, t = 120 gives 118, and L, letter index 11, starts at 11 x 68 = 748.
TEST_P(TileFaceTest, TileShowsItsLetterCellScaledInsideAOnePixelRim) {
    const FaceCase& f = GetParam();
    Open(f.size);
    const int t = 480 / f.size;
    const std::string fill = "Draw " + std::to_string(f.id) + " FillRect 0 0 " + std::to_string(t) +
                             " " + std::to_string(t) + " rgb 0 0 0";
    EXPECT_EQ(PaintOf(f.id), (std::vector<std::string>{
                                 fill, "Draw " + std::to_string(f.id) + " StretchBlt " + f.blit}));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, TileFaceTest,
    ::testing::Values(
        FaceCase{4, CTavolkDlg::TileId({0, 0}), "1 1 118 118 from 748 0 68 68"},  // L
        FaceCase{4, CTavolkDlg::TileId({3, 0}), "1 1 118 118 from 340 0 68 68"},  // FUN: F
        FaceCase{5, CTavolkDlg::TileId({0, 0}), "1 1 94 94 from 1292 0 68 68"},   // T
        FaceCase{5, CTavolkDlg::TileId({4, 3}), "1 1 94 94 from 1632 0 68 68"},   // EASY: Y
        FaceCase{6, CTavolkDlg::TileId({2, 0}), "1 1 78 78 from 748 0 68 68"},    // LIKING: L
        FaceCase{6, CTavolkDlg::TileId({4, 2}), "1 1 78 78 from 1700 0 68 68"},   // PUZZLE: Z
        FaceCase{6, CTavolkDlg::TileId({5, 4}), "1 1 78 78 from 1224 0 68 68"}),  // WORDS: S
    [](const auto& info) {
        return "Size" + std::to_string(info.param.size) + "Tile" + std::to_string(info.param.id);
    });

// Faces come from the letter each record holds, not from the greeting: A starts at 0, and Z at 25
// x 68 = 1700.
TEST_F(DrawingTest, FacesFollowTheRecordsLetter) {
    CTavolkDlg& d = Open(4);
    const std::u16string words[tavolk::kTableSize] = {u"AZTS", u"HAVE", u"SOME", u"FUN"};
    CTavolkDlgProbe::Board(d).LayOut(words);
    EXPECT_EQ(PaintOf(CTavolkDlg::TileId({0, 0})).back(),
              "Draw " + std::to_string(CTavolkDlg::TileId({0, 0})) +
                  " StretchBlt 1 1 118 118 from 0 0 68 68");
    EXPECT_EQ(PaintOf(CTavolkDlg::TileId({0, 1})).back(),
              "Draw " + std::to_string(CTavolkDlg::TileId({0, 1})) +
                  " StretchBlt 1 1 118 118 from 1700 0 68 68");
}

TEST_F(DrawingTest, NothingIsDrawnOutsideTheTileIds) {
    CTavolkDlg& d = Open(6);
    // The IDs just below and just above the tile range bound it on both sides.
    for (int id : {0, IDC_FIRST_TILE - 1, IDC_LAST_TILE + 1, 2000, -1}) {
        CountingCanvas canvas;
        platform::DrawItemStruct item{id, &canvas, {0, 0, 80, 80}};
        d.OnDrawItem(id, item);
        EXPECT_EQ(canvas.draws, 0) << id;
    }
    // The hidden button of the empty cell belongs to no record.
    Open(4);
    backend.ClearLog();
    // On a 4 x 4 board, cell {3, 3} is the gap, so its button has nothing to paint.
    window->Paint(CTavolkDlg::TileId({3, 3}));
    EXPECT_TRUE(backend.LogLines("Draw").empty());
}

TEST_F(DrawingTest, LetterOutsideTheAlphabetLeavesTheTileBlack) {
    CTavolkDlg& d = Open(4);
    // The values are '@' just before 'A', '[' just after 'Z', lowercase, space, zero, and 0x141,
    // whose low byte is 'A'. All of them must fill black without a blit.
    for (std::uint32_t letter : {0u, u'@' + 0u, u'[' + 0u, u'a' + 0u, u' ' + 0u, 0x100u + 'A'}) {
        std::u16string words[tavolk::kTableSize] = {u"LETS", u"HAVE", u"SOME", u"FUN"};
        words[1][1] = static_cast<char16_t>(letter);
        CTavolkDlgProbe::Board(d).LayOut(words);
        const auto draws = PaintOf(CTavolkDlg::TileId({1, 1}));
        ASSERT_EQ(draws.size(), 1u) << letter;
        EXPECT_EQ(draws[0], "Draw " + std::to_string(CTavolkDlg::TileId({1, 1})) +
                                " FillRect 0 0 120 120 rgb 0 0 0");
    }
}

TEST_F(DrawingTest, MissingStripLeavesTilesBlackAndTheGameGoesOn) {
    // With the strip's resource gone, the blit is still asked for, from a null bitmap, at T's
    // usual 19 x 68 = 1292.
    backend.RemoveResource("BITMAP", 129);
    CTavolkDlg& d = Open(5);
    EXPECT_TRUE(d.Letters().IsNull());
    EXPECT_EQ(PaintOf(CTavolkDlg::TileId({0, 0})).back(),
              "Draw " + std::to_string(CTavolkDlg::TileId({0, 0})) +
                  " StretchBlt 1 1 94 94 from null 1292 0 68 68");
    EXPECT_EQ(d.Size(), 5);
}

TEST_F(DrawingTest, DamagedStripIsTreatedAsMissing) {
    // These bytes carry the BMP signature but are far too short, so decoding refuses them and the
    // strip is null.
    backend.ReplaceResource("BITMAP", 129, {'B', 'M', 1, 2, 3});
    CTavolkDlg& d = Open(4);
    EXPECT_TRUE(d.Letters().IsNull());
}

TEST_F(DrawingTest, EveryColourRequestGetsTheBlackBrush) {
    CTavolkDlg& d = Open(4);
    for (CtlColor kind : {CtlColor::Button, CtlColor::Dialog}) {
        CountingCanvas canvas;
        EXPECT_EQ(d.OnCtlColor(canvas, CTavolkDlg::TileId({0, 0}), kind),
                  platform::GetStockObject(platform::BLACK_BRUSH));
    }
    // Painting the window itself (ID 0) fills the whole 480 x 480 board black.
    EXPECT_EQ(PaintOf(0), std::vector<std::string>{"Draw 0 FillRect 0 0 480 480 rgb 0 0 0"});
}

TEST_F(DrawingTest, MinimisedWindowShowsItsIconCentred) {
    Open(4);
    // When minimised, the window draws the icon after the black fill.
    window->SetIconic(true);
    EXPECT_EQ(PaintOf(0), (std::vector<std::string>{"Draw 0 FillRect 0 0 480 480 rgb 0 0 0",
                                                    "Draw 0 DrawIcon 224 224 icon 128"}));
}

TEST_F(DrawingTest, DestroyingTheWindowReleasesTheStrip) {
    CTavolkDlg& d = Open(4);
    backend.Close(d);
    EXPECT_TRUE(d.Letters().IsNull());
    // Resetting the window keeps the fixture's destructor from closing it a second time.
    dlg.reset();
}

}  // namespace

namespace {

TEST(LetterStrip, ComesWithItsDoubleResolutionDrawing) {
    platform::headless::HeadlessBackend backend;
    // This test has no fixture, so it sets up its own backend and resources, and clears the
    // backend pointer before the local backend is destroyed.
    platform::Backend::SetCurrent(&backend);
    platform::UseResources(resources::Source());
    const platform::Bitmap strip = platform::LoadBitmap(IDB_LETTERS);
    // The strip is 26 letter cells of 68 pixels each: 26 x 68 = 1768.
    ASSERT_EQ(strip.Width(), 1768);
    const platform::Bytes twice = strip.DoubleResolutionFile();
    ASSERT_GT(twice.size(), 8u);
    // Bytes 1 to 3 of a PNG signature spell "PNG".
    EXPECT_EQ(std::string(twice.begin() + 1, twice.begin() + 4), "PNG");
    // Without its drawing the strip is whole all the same.
    backend.RemoveResource("BITMAP@2X", IDB_LETTERS);
    EXPECT_TRUE(platform::LoadBitmap(IDB_LETTERS).DoubleResolutionFile().empty());
    EXPECT_FALSE(platform::LoadBitmap(IDB_LETTERS).IsNull());
    platform::Backend::SetCurrent(nullptr);
}

}  // namespace
