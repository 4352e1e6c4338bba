// The four built-in word lists as the game loads them, and the word test
// on them. The lists' own rules are tested in tests/engine.
#include "platform/app.h"
#include "resources/resources.h"
#include "tests/behaviour/fixture.h"

namespace {

struct ListFacts {
    int length;
    const char16_t* first;
    const char16_t* last;
};
constexpr ListFacts kLists[] = {
    {3, u"ABS", u"ZOO"}, {4, u"ABBE", u"ZOOS"}, {5, u"ABACI", u"ZOOMS"}, {6, u"ABACUS", u"ZYGOTE"}};

TEST_F(GameTest, ShippedListsHoldSortedUpperCaseWords) {
    CTavolkDlg& d = Open();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("list " + std::to_string(k));
        const auto bytes = resources::FindEmbeddedResource("WORDS", 135 + k);
        ASSERT_TRUE(bytes.has_value());
        const std::size_t length = static_cast<std::size_t>(kLists[k].length);
        EXPECT_EQ(bytes->size(), std::size_t(d.Words().Count(k)) * length);
        EXPECT_EQ(d.Words().Text(k).size(), bytes->size());
        for (std::uint8_t b : *bytes)
            ASSERT_TRUE(b >= 'A' && b <= 'Z') << int(b);
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        for (std::size_t s = length; s < text.size(); s += length)
            ASSERT_LT(text.substr(s - length, length), text.substr(s, length)) << "at " << s;
    }
    const std::vector<int> counts = {d.Words().Count(0), d.Words().Count(1), d.Words().Count(2),
                                     d.Words().Count(3)};
    EXPECT_EQ(counts, (std::vector<int>{647, 2557, 5147, 8332}));
}

TEST_F(GameTest, ListsLoadInOrderAndWordsAreAddressedByIndex) {
    CTavolkDlg& d = Open();
    EXPECT_EQ(d.Words().Text(0).substr(0, 6), u"ABSACE");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.WordAt(k, 0), kLists[k].first);
        EXPECT_EQ(d.WordAt(k, d.Words().Count(k) - 1), kLists[k].last);
    }
    EXPECT_EQ(d.WordAt(0, 1), u"ACE");
    // Past the end there is nothing; out-of-range arguments give nothing too.
    EXPECT_EQ(d.WordAt(0, 647), u"");
    EXPECT_EQ(d.WordAt(3, 1 << 30), u"");
    EXPECT_EQ(d.WordAt(0, -1), u"");
    EXPECT_EQ(d.WordAt(4, 0), u"");
    EXPECT_EQ(d.WordAt(-1, 0), u"");
}

TEST_F(GameTest, IsWordAnswersForAnyString) {
    CTavolkDlg& d = Open();
    const std::pair<std::u16string, bool> cases[] = {
        // First and last words of each list.
        {u"ABS", true},
        {u"ZOO", true},
        {u"ABBE", true},
        {u"ZOOS", true},
        {u"ABACI", true},
        {u"ZOOMS", true},
        {u"ABACUS", true},
        {u"ZYGOTE", true},
        // Words every list must hold.
        {u"ACE", true},
        {u"DOG", true},
        {u"GOD", true},
        {u"NOTE", true},
        {u"LAST", true},
        {u"RAIN", true},
        {u"TONE", true},
        {u"SALT", true},
        // Case matters; straddles and near misses are no words.
        {u"abs", false},
        {u"Abs", false},
        {u"BSA", false},
        {u"SACE", false},
        {u"SATL", false},
        {u"ZZZ", false},
        {u"ZYGOTF", false},
        {u"AAAAAA", false},
        // Lengths without a list.
        {u"", false},
        {u"A", false},
        {u"AB", false},
        {u"ABSACEA", false},
        {u"ABACUSABACUS", false},
        {std::u16string(100000, u'A'), false},
        // Not letters at all.
        {std::u16string(u"AB\0", 3), false},
        {u"A B", false},
        {u"\u00C4BS", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(d.IsWord(text), expected) << platform::headless::Narrow(text);
}

TEST_F(GameTest, MissingOrEmptyListMakesEveryStringOfItsLengthANonWord) {
    backend.RemoveResource("WORDS", 136);
    backend.ReplaceResource("WORDS", 137, {});
    CTavolkDlg& d = Open(5);  // the program still starts
    EXPECT_EQ(d.Size(), 5);
    EXPECT_EQ(d.Words().Count(1), 0);
    EXPECT_EQ(d.Words().Count(2), 0);
    EXPECT_FALSE(d.IsWord(u"NOTE"));
    EXPECT_FALSE(d.IsWord(u"ZOOMS"));
    EXPECT_EQ(d.WordAt(1, 0), u"");
    // The other lists are unaffected.
    EXPECT_TRUE(d.IsWord(u"DOG"));
    EXPECT_TRUE(d.IsWord(u"ZYGOTE"));
}

// How many words a list holds follows from its text: a list with more words
// than the shipped one is searched to its end.
TEST_F(GameTest, ListsOfAnyLengthAreSearchedWhole) {
    backend.ReplaceResource("WORDS", 135, {'A', 'B', 'S', 'Z', 'O', 'O', 'Q', 'Q', 'Q'});
    CTavolkDlg& d = Open();
    EXPECT_EQ(d.Words().Count(0), 3);
    EXPECT_TRUE(d.IsWord(u"QQQ"));
    EXPECT_FALSE(d.IsWord(u"ACE"));
}

}  // namespace
