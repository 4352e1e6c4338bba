#include "viewer/page_check.h"

#include <algorithm>
#include <vector>

namespace viewer {

namespace {

// Limits of a page. The manual's pages are a few kilobytes with tables one
// level deep; these leave room for a manual many times richer, and keep the
// layout of the worst page within a few tens of milliseconds.
constexpr qsizetype kLargestPage = 256 * 1024;
constexpr int kDeepestNesting = 64;
constexpr int kDeepestTables = 6;
constexpr int kMostTableCells = 2000;
// Beyond this a width or height is no layout but an attack on the painter.
constexpr qint64 kLargestDrawnSide = 4096;
// Pictures larger than this are not decoded (16 MB as 32-bit pixels).
constexpr qint64 kMostPicturePixels = 4 * 1024 * 1024;
// The heights a page asks for, pictures' included, add up to at most this:
// some sixty screens, laid out in tens of milliseconds. Far taller pages
// make the layout engine take ever longer.
constexpr qint64 kTallestPage = 64 * 1024;
// A word the layout cannot break costs time that grows with the square of
// its length (a word of 250 000 letters takes seconds); no real word comes
// near this.
constexpr qsizetype kLongestWord = 2048;

// Elements that never hold others, so open no level.
bool IsVoid(const QByteArray& name) {
    static const char* const kVoid[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    return std::any_of(std::begin(kVoid), std::end(kVoid),
                       [&](const char* v) { return name == v; });
}

// Whether `next` starting ends the open element `current`, as for a new
// paragraph, list item, row or cell.
bool ClosesImplicitly(const QByteArray& current, const QByteArray& next) {
    if (current == "p")
        return next == "p" || next == "div" || next == "table" || next == "ul" || next == "ol" ||
               next == "dl" || next == "blockquote" || next == "pre" || next.startsWith('h');
    if (current == "li" || current == "tr" || current == "option")
        return next == current;
    if (current == "td" || current == "th")
        return next == "td" || next == "th" || next == "tr";
    if (current == "dt" || current == "dd")
        return next == "dt" || next == "dd";
    return false;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The sizes that a tag's attributes or style give for `key` ("width" or
// "height"), each as far as it matters (past kLargestDrawnSide it is too
// large anyway), in the order they stand.
std::vector<qint64> DeclaredSizes(const QByteArray& tag, const char* key) {
    std::vector<qint64> sizes;
    qsizetype at = 0;
    while ((at = tag.indexOf(key, at)) >= 0) {
        at += static_cast<qsizetype>(qstrlen(key));
        qsizetype i = at;
        while (i < tag.size() &&
               (tag[i] == ' ' || tag[i] == '=' || tag[i] == ':' || tag[i] == '"' || tag[i] == '\''))
            ++i;
        if (i >= tag.size() || tag[i] < '0' || tag[i] > '9')
            continue;
        qint64 value = 0;
        while (i < tag.size() && tag[i] >= '0' && tag[i] <= '9' && value <= kLargestDrawnSide)
            value = value * 10 + (tag[i++] - '0');
        sizes.push_back(value);
    }
    return sizes;
}

// A tag's attribute value as written, quotes taken off; empty when absent.
QByteArray Attribute(const QByteArray& tag, const QByteArray& name) {
    qsizetype at = 0;
    while ((at = tag.indexOf(name, at)) >= 0) {
        const bool starts = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\t' ||
                            tag[at - 1] == '\n' || tag[at - 1] == '\r';
        qsizetype i = at + name.size();
        at = i;
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (!starts || i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ')
            ++i;
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            const qsizetype end = tag.indexOf(tag[i], i + 1);
            return tag.mid(i + 1, end < 0 ? -1 : end - i - 1);
        }
        qsizetype end = i;
        while (end < tag.size() && tag[end] != ' ' && tag[end] != '/')
            ++end;
        return tag.mid(i, end - i);
    }
    return {};
}

// The height a tag takes on the page: the tallest it declares, or for a
// picture without one, its own height (scaled to a declared width).
qint64 HeightOf(const QByteArray& name, const QByteArray& tag, const QByteArray& rawTag,
                const PictureSize& pictureSize) {
    const std::vector<qint64> heights = DeclaredSizes(tag, "height");
    if (!heights.empty())
        return *std::max_element(heights.begin(), heights.end());
    if (name != "img" || !pictureSize)
        return 0;
    const QSize own = pictureSize(Attribute(rawTag, "src"));
    if (own.width() <= 0 || own.height() <= 0)
        return 0;
    const std::vector<qint64> widths = DeclaredSizes(tag, "width");
    if (widths.empty())
        return own.height();
    return *std::max_element(widths.begin(), widths.end()) * own.height() / own.width();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

}  // namespace

namespace {

// One pass over a page as a browser would build it: the elements open at
// each point, and the sums the page's bounds are on.
class PageCheck {
public:
    PageCheck(const QByteArray& html, const PictureSize& pictureSize)
        : m_html(html), m_pictureSize(pictureSize) {}
    bool Run();

private:
    // The text from `from` up to `end`: its words must be breakable.
    bool Text(qsizetype from, qsizetype end);
    // A tag named `name` with `rawTag` after its name: its sizes, its
    // height and its style sheet within bounds, then its place among the
    // open elements.
    bool Tag(const QByteArray& name, const QByteArray& rawTag, bool closing);
    // Closes the nearest element of that name and all inside it.
    void Close(const QByteArray& name);
    // Elements whose end may be left out end where the next one starts.
    bool Open(const QByteArray& name);
    void Pop();

    const QByteArray& m_html;
    const PictureSize& m_pictureSize;
    std::vector<QByteArray> m_open;
    int m_tables = 0;
    int m_cells = 0;
    int m_styleSheets = 0;
    qint64 m_height = 0;
    qsizetype m_word = 0;  // letters since the last place a line may break
};

bool PageCheck::Run() {
    qsizetype at = 0, textFrom = 0;
    while ((at = m_html.indexOf('<', at)) >= 0) {
        if (!Text(textFrom, at))
            return false;
        qsizetype i = at + 1;
        // Comments and declarations hold no elements.
        if (m_html.mid(i, 3) == "!--") {
            const qsizetype end = m_html.indexOf("-->", i + 3);
            if (end < 0)
                break;
            at = textFrom = end + 3;
            continue;
        }
        const bool closing = i < m_html.size() && m_html[i] == '/';
        if (closing)
            ++i;
        const qsizetype nameStart = i;
        while (i < m_html.size() && IsNameChar(m_html[i]))
            ++i;
        const QByteArray name = m_html.mid(nameStart, i - nameStart).toLower();
        qsizetype end = m_html.indexOf('>', i);
        if (end < 0)
            end = m_html.size();
        at = end;
        textFrom = end + 1;
        if (!name.isEmpty() && !Tag(name, m_html.mid(i, end - i), closing))
            return false;
    }
    if (at < 0 && !Text(textFrom, m_html.size()))
        return false;
    // Imports in the page's own style count among its style sheets.
    for (qsizetype from = 0; (from = m_html.indexOf("@import", from)) >= 0; from += 7)
        if (++m_styleSheets > kMostStyleSheets)
            return false;
    return true;
}

bool PageCheck::Text(qsizetype from, qsizetype end) {
    for (qsizetype i = from; i < end; ++i) {
        m_word = IsSpace(m_html[i]) ? 0 : m_word + 1;
        if (m_word > kLongestWord)
            return false;
    }
    return true;
}

bool PageCheck::Tag(const QByteArray& name, const QByteArray& rawTag, bool closing) {
    const QByteArray tag = rawTag.toLower();
    for (const char* key : {"width", "height"}) {
        const std::vector<qint64> sizes = DeclaredSizes(tag, key);
        if (std::any_of(sizes.begin(), sizes.end(),
                        [](qint64 size) { return size > kLargestDrawnSide; }))
            return false;
    }
    if (!closing && (m_height += HeightOf(name, tag, rawTag, m_pictureSize)) > kTallestPage)
        return false;
    if (name == "link" && tag.contains("stylesheet") && ++m_styleSheets > kMostStyleSheets)
        return false;
    if (closing) {
        Close(name);
        return true;
    }
    if ((name == "td" || name == "th") && ++m_cells > kMostTableCells)
        return false;
    if (IsVoid(name) || tag.endsWith('/'))
        return true;
    return Open(name);
}

void PageCheck::Close(const QByteArray& name) {
    const auto it = std::find(m_open.rbegin(), m_open.rend(), name);
    if (it == m_open.rend())
        return;
    const auto keep = m_open.rend() - it - 1;
    while (static_cast<qsizetype>(m_open.size()) > keep)
        Pop();
}

bool PageCheck::Open(const QByteArray& name) {
    while (!m_open.empty() && ClosesImplicitly(m_open.back(), name))
        Pop();
    m_open.push_back(name);
    if (name == "table")
        ++m_tables;
    return static_cast<int>(m_open.size()) <= kDeepestNesting && m_tables <= kDeepestTables;
}

void PageCheck::Pop() {
    if (m_open.back() == "table")
        --m_tables;
    m_open.pop_back();
}

}  // namespace

bool PageIsSafe(const QByteArray& html, const PictureSize& pictureSize) {
    return html.size() <= kLargestPage && PageCheck(html, pictureSize).Run();
}

bool PictureFits(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= kLargestDrawnSide && height <= kLargestDrawnSide &&
           width * height <= kMostPicturePixels;
}

}  // namespace viewer
