// The row check on its own: rows are read only with the gap in the corner,
// each is tested, and all of them words make a solved board.
#include <gtest/gtest.h>

#include "engine/row_check.h"

namespace {

using tavolk::Board;

tavolk::WordLists Lists() {
    tavolk::WordLists lists;
    lists.Set(0, u"DOGZOO");
    lists.Set(1, u"NOTERAINSALT");
    return lists;
}

Board Laid(const std::u16string (&words)[6]) {
    Board b;
    b.Reset(4);
    b.LayOut(words);
    return b;
}

TEST(RowCheck, EveryRowIsReadAndTested) {
    const struct {
        const char* name;
        std::u16string words[6];
        bool expected[4];
        bool solved;
    } cases[] = {
        {"AllWords", {u"NOTE", u"RAIN", u"SALT", u"DOG"}, {true, true, true, true}, true},
        {"RowsNeedNotBeTheChosenOnes",
         {u"SALT", u"SALT", u"NOTE", u"ZOO"},
         {true, true, true, true},
         true},
        {"FirstRowFails", {u"ETON", u"RAIN", u"SALT", u"DOG"}, {false, true, true, true}, false},
        {"LastRowFails", {u"NOTE", u"RAIN", u"SALT", u"GOD"}, {true, true, true, false}, false},
        {"NoneIsAWord", {u"AAAA", u"BBBB", u"CCCC", u"DDD"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tavolk::RowCheck check = tavolk::CheckRows(Laid(c.words), Lists());
        EXPECT_TRUE(check.checked);
        EXPECT_EQ(check.solved, c.solved);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(check.rows[r], c.words[r]);
            EXPECT_EQ(check.words[r], c.expected[r]) << "row " << r;
        }
    }
}

TEST(RowCheck, NothingIsCheckedUnlessTheGapIsInTheCorner) {
    Board b = Laid({u"NOTE", u"RAIN", u"SALT", u"DOG"});
    b.Slide(3, 2);
    tavolk::RowCheck check = tavolk::CheckRows(b, Lists());
    EXPECT_FALSE(check.checked);
    EXPECT_FALSE(check.solved);
    // Back in the corner, with two tiles swapped by the round trip.
    b.Slide(2, 2);
    b.Slide(2, 3);
    b.Slide(3, 3);
    check = tavolk::CheckRows(b, Lists());
    EXPECT_TRUE(check.checked);
    EXPECT_EQ(check.rows[2], u"SATG");
    EXPECT_EQ(check.rows[3], u"DOL");
    EXPECT_FALSE(check.solved);
}

}  // namespace
