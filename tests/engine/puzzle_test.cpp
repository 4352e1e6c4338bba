// A new puzzle from a seed, on its own: the words drawn and the scramble,
// checked against an independent model of the rules and against boards the
// game gave for known clocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "engine/puzzle.h"
#include "engine/random_source.h"
#include "tests/known_puzzles.h"
#include "tests/model_board.h"

namespace {

using tavolk::Board;
using tavolk::Cell;

// Word lists of a few words each, enough to tell draws apart.
tavolk::WordLists Lists() {
    tavolk::WordLists lists;
    lists.Set(0, u"ABSACEDOGZOOFUNPIT");
    lists.Set(1, u"ABBELASTNOTEZOOSRAINSALT");
    lists.Set(2, u"ABACIZOOMSEASEDFLASK");
    lists.Set(3, u"ABACUSZYGOTEPEOPLEPUZZLE");
    return lists;
}

class MakePuzzleTest : public ::testing::TestWithParam<int> {};

TEST_P(MakePuzzleTest, SeedGivesTheWordsAndTheScrambleTheModelPredicts) {
    const int n = GetParam();
    const tavolk::WordLists lists = Lists();
    for (const std::uint32_t seed : {0u, 1u, 1234567890u, 1800000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Board greeting;
        greeting.Reset(n);
        const tavolk::Puzzle p = tavolk::MakePuzzle(seed, greeting, lists);

        // Words: one draw per row from a source seeded with the seed.
        tavolk::RandomSource words;
        words.Seed(seed);
        for (int r = 0; r < n; ++r) {
            const int k = r < n - 1 ? n - 3 : n - 4;
            EXPECT_EQ(p.words[r], lists.WordAt(k, words.RandomInt(lists.Count(k) - 1)));
            EXPECT_EQ(p.words[r].size(), static_cast<std::size_t>(r < n - 1 ? n : n - 1));
        }

        // Slides: 12 * N rounds of a column slide and a row slide from a
        // second source seeded alike.
        tavolk::RandomSource scramble;
        scramble.Seed(seed);
        ModelBoard model(n);
        std::vector<Cell> expected;
        for (int round = 0; round < 12 * n; ++round) {
            const auto [r1, c1] = model.SlideToward(scramble.RandomInt(n - 1), model.ec);
            expected.push_back(Cell{r1, c1});
            const auto [r2, c2] = model.SlideToward(model.er, scramble.RandomInt(n - 1));
            expected.push_back(Cell{r2, c2});
        }
        EXPECT_EQ(p.slides, expected);
        // Making it leaves the greeting as it was.
        EXPECT_EQ(greeting.Empty(), (Cell{n - 1, n - 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MakePuzzleTest, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

tavolk::WordLists ShippedLists() {
    tavolk::WordLists lists;
    for (int k = 0; k < 4; ++k) {
        const std::string path =
            std::string(TAVOLK_WORDS_DIR) + "/words" + std::to_string(k + 3) + ".dat";
        std::FILE* f = std::fopen(path.c_str(), "rb");
        EXPECT_NE(f, nullptr) << path;
        std::u16string text;
        for (int ch; f && (ch = std::fgetc(f)) != EOF;)
            text += static_cast<char16_t>(ch);
        if (f)
            std::fclose(f);
        lists.Set(k, text);
    }
    return lists;
}

TEST(MakePuzzle, KnownClocksGiveTheBoardsTheyAlwaysGave) {
    const tavolk::WordLists lists = ShippedLists();
    for (const Known& k : kKnown) {
        SCOPED_TRACE("size " + std::to_string(k.size) + " seed " + std::to_string(k.seed));
        Board board;
        board.Reset(k.size);
        const tavolk::Puzzle p = tavolk::MakePuzzle(k.seed, board, lists);
        for (int r = 0; r < k.size; ++r)
            EXPECT_EQ(p.words[r], k.words[r]);
        board.LayOut(p.words);
        for (const Cell& c : p.slides)
            board.Slide(c.row, c.col);
        std::string text;
        for (int r = 0; r < k.size; ++r) {
            for (int c = 0; c < k.size; ++c)
                text += Cell{r, c} == board.Empty()
                            ? '.'
                            : static_cast<char>(board.FindTile(r, c).chLetter);
            text += '/';
        }
        EXPECT_EQ(text, k.board);
    }
}

}  // namespace
