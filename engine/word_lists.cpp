/*
 * Keeps each list as one string of equal-length words, so word i of list index starts at i times
 * that list's word length, and lookups are offset arithmetic.
 */
#include "engine/word_lists.h"

namespace tavolk {

namespace {
std::size_t WordLength(int index) {
    return static_cast<std::size_t>(index + WordLists::kShortestWord);
}
}  // namespace

void WordLists::Set(int index, std::u16string text) {
    if (index >= 0 && index < kLists)
        m_texts[index] = std::move(text);
}

std::int32_t WordLists::Count(int index) const {
    if (index < 0 || index >= kLists)
        return 0;
    // Integer division drops a trailing partial word: ten letters in the 3-letter list count 3
    // words.
    return static_cast<std::int32_t>(m_texts[index].size() / WordLength(index));
}

std::u16string WordLists::WordAt(int index, int i) const {
    if (index < 0 || index >= kLists || i < 0)
        return {};
    const std::size_t start = static_cast<std::size_t>(i) * WordLength(index);
    const std::u16string& text = m_texts[index];
    if (start >= text.size())
        return {};
    return text.substr(start, WordLength(index));
}

// A plain scan of the list of the text's length, word by word.
bool WordLists::IsWord(std::u16string_view text) const {
    const std::size_t length = text.size();
    // Only lengths 3 to 6 have a list, so 2 or 7 letters are never a word.
    if (length < kShortestWord || length >= kShortestWord + kLists)
        return false;
    const std::u16string_view words = m_texts[length - kShortestWord];
    // The bound s + length <= size stops before a trailing partial word.
    for (std::size_t s = 0; s + length <= words.size(); s += length) {
        if (words.compare(s, length, text) == 0)
            return true;
    }
    return false;
}

bool WordLists::HasWordsFor(int n) const {
    // Size n needs list n - 4 for the last row and the next list for full rows: n = 5 checks lists
    // 1 and 2, holding 4- and 5-letter words.
    const int index = n - kShortestWord - 1;
    return Count(index) > 0 && Count(index + 1) > 0;
}

}  // namespace tavolk
