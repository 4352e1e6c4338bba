// The word lists on their own: counts that follow the text, words by index,
// and the word test.
#include <gtest/gtest.h>

#include <string>

#include "engine/word_lists.h"

namespace {

using tavolk::WordLists;

WordLists Small() {
    WordLists lists;
    lists.Set(0, u"ABSACEDOGZOO");
    lists.Set(1, u"ABBELASTNOTEZOOS");
    lists.Set(2, u"ABACIZOOMS");
    lists.Set(3, u"ABACUSZYGOTE");
    return lists;
}

TEST(WordLists, CountsFollowTheTextTheyDescribe) {
    WordLists lists = Small();
    EXPECT_EQ(lists.Count(0), 4);
    EXPECT_EQ(lists.Count(1), 4);
    EXPECT_EQ(lists.Count(2), 2);
    EXPECT_EQ(lists.Count(3), 2);
    // A partial word at the end does not count; an empty list holds none.
    lists.Set(1, u"ABLEAXL");
    EXPECT_EQ(lists.Count(1), 1);
    lists.Set(2, u"");
    EXPECT_EQ(lists.Count(2), 0);
    EXPECT_EQ(lists.Count(-1), 0);
    EXPECT_EQ(lists.Count(4), 0);
}

TEST(WordLists, WordsAreAddressedByIndex) {
    WordLists lists = Small();
    lists.Set(1, u"ABLEAXL");
    const struct {
        int list, index;
        const char16_t* word;
    } cases[] = {
        {0, 0, u"ABS"},    {0, 1, u"ACE"}, {0, 3, u"ZOO"},
        {3, 1, u"ZYGOTE"}, {1, 1, u"AXL"},  // cut where the text ends
        {1, 2, u""},       {0, 4, u""},    {0, -1, u""},
        {3, 1 << 30, u""}, {4, 0, u""},    {-1, 0, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lists.WordAt(c.list, c.index), c.word) << c.list << "," << c.index;
}

TEST(WordLists, IsWordAnswersForAnyString) {
    const WordLists lists = Small();
    const std::pair<std::u16string, bool> cases[] = {
        {u"ABS", true},
        {u"ZOO", true},
        {u"NOTE", true},
        {u"ZOOMS", true},
        {u"ZYGOTE", true},
        // Case matters; straddles of two words are no words.
        {u"abs", false},
        {u"BSA", false},
        {u"SACE", false},
        {u"ZYGOTF", false},
        // Lengths without a list, and strings that are not letters.
        {u"", false},
        {u"AB", false},
        {u"ABSACEA", false},
        {std::u16string(100000, u'A'), false},
        {std::u16string(u"AB\0", 3), false},
        {u"\u00C4BS", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(lists.IsWord(text), expected) << std::string(text.begin(), text.end());
}

TEST(WordLists, ABoardNeedsWordsOfItsWidthAndOneLess) {
    WordLists lists = Small();
    EXPECT_TRUE(lists.HasWordsFor(4));
    EXPECT_TRUE(lists.HasWordsFor(6));
    lists.Set(1, u"");  // no four-letter words
    EXPECT_FALSE(lists.HasWordsFor(4));
    EXPECT_FALSE(lists.HasWordsFor(5));
    EXPECT_TRUE(lists.HasWordsFor(6));
    // A list of one word is enough.
    lists.Set(1, u"NOTE");
    EXPECT_TRUE(lists.HasWordsFor(4));
    EXPECT_FALSE(lists.HasWordsFor(3));
    EXPECT_FALSE(lists.HasWordsFor(7));
}

}  // namespace
