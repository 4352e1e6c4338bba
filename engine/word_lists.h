// The four word lists: words of 3, 4, 5 and 6 letters, each list one run of
// upper-case letters with no separators. How many words a list holds
// follows from its text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavolk {

class WordLists {
public:
    static constexpr int kLists = 4;
    static constexpr int kShortestWord = 3;

    // List `index` (0 to 3: words of index + 3 letters) becomes `text`.
    void Set(int index, std::u16string text);
    const std::u16string& Text(int index) const { return m_texts[index]; }
    // Whole words in list `index`; a partial word at its end does not count.
    std::int32_t Count(int index) const;
    // Word `i` of list `index`: shorter or empty past the list's end.
    std::u16string WordAt(int index, int i) const;
    // Whether `text` is a word of the list of its length.
    bool IsWord(std::u16string_view text) const;
    // Whether a board of size `n` has words to draw: N letters for its
    // full rows, N - 1 for its last.
    bool HasWordsFor(int n) const;

private:
    std::u16string m_texts[kLists];
};

}  // namespace tavolk
