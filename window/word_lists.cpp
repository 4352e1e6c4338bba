#include "platform/app.h"
#include "window/tavolk_dlg.h"

// The text of word list `index`: one UTF-16 unit per stored byte. A list that
// is missing or empty gives an empty text, and every string of its length is
// then a non-word.
std::u16string CTavolkDlg::LoadWordList(int index) const {
    const auto bytes = platform::FindResource("WORDS", IDR_WORDS_FIRST + index);
    if (!bytes || bytes->empty())
        return {};
    std::u16string text(bytes->begin(), bytes->end());
    platform::DoneWithResource(*bytes);
    return text;
}

const tavolk::WordLists& CTavolkDlg::Words() const {
    if (!m_bWordsLoaded) {
        for (int k = 0; k < tavolk::WordLists::kLists; ++k)
            m_words.Set(k, LoadWordList(k));
        m_bWordsLoaded = true;
    }
    return m_words;
}

std::u16string CTavolkDlg::WordAt(int index, int i) const {
    return Words().WordAt(index, i);
}

bool CTavolkDlg::IsWord(std::u16string_view text) const {
    return Words().IsWord(text);
}
