#include "viewer/page_check.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "viewer/style_check.h"

namespace viewer {

namespace {

// Limits of a page. The manual's pages are a few kilobytes with tables one
// level deep; these leave room for a manual many times richer, and keep the
// layout of the worst page within a few tens of milliseconds.
constexpr qsizetype kLargestPage = 256 * 1024;
constexpr int kDeepestNesting = 64;
constexpr int kDeepestTables = 6;
constexpr qint64 kMostTableCells = 2000;
// Each picture costs the layout more the more there are: a thousand take
// tens of milliseconds, ten thousand seconds.
constexpr int kMostPictures = 1000;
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
// The layout engine's own bound on a cell's columns.
constexpr qint64 kMostColumnsSpanned = 20480;
// Longest name of a character entity, its ";" included.
constexpr qsizetype kLongestEntity = 9;

// How the layout engine lays out an element, by its name.
enum class Display { Inline, Block, Table, None };

Display DisplayOf(const QString& name) {
    static const QStringList kBlocks = {
        "blockquote", "body", "caption", "center", "dd", "div", "dl",  "dt", "h1", "h2", "h3", "h4",
        "h5",         "h6",   "hr",      "li",     "ol", "p",   "pre", "qt", "td", "th", "ul"};
    static const QStringList kTables = {"table", "tbody", "tfoot", "thead", "tr"};
    static const QStringList kHidden = {"head", "link", "meta", "script", "style", "title"};
    if (kBlocks.contains(name))
        return Display::Block;
    if (kTables.contains(name))
        return Display::Table;
    if (kHidden.contains(name))
        return Display::None;
    return Display::Inline;
}

// The engine's rules of nesting: elements that never hold others, that do
// not hold themselves, and that stand only inside certain others.
bool NeverHolds(const QString& name) {
    return name == u"img" || name == u"hr" || name == u"br" || name == u"meta";
}
bool HoldsNotItself(const QString& name) {
    return name == u"p" || name == u"li";
}
bool AllowedIn(const QString& name, const QString& parent) {
    if (name == u"dd" || name == u"dt")
        return parent == u"dl";
    if (name == u"tr")
        return parent == u"table" || parent == u"thead" || parent == u"tbody" || parent == u"tfoot";
    if (name == u"td" || name == u"th")
        return parent == u"tr";
    if (name == u"thead" || name == u"tbody" || name == u"tfoot" || name == u"caption")
        return parent == u"table";
    if (name == u"body" || name == u"qt")
        return parent != u"head";
    return true;
}

// The character entities that can change what a number reads as, as the
// engine knows them: the rest stand for letters, never for digits, signs
// or spaces.
QString NamedEntity(QStringView name) {
    static const struct {
        const char* name;
        char16_t code;
    } kEntities[] = {{"AMP", 38},  {"GT", 62},        {"LT", 60},       {"QUOT", 34},
                     {"amp", 38},  {"apos", 39},      {"emsp", 0x2003}, {"ensp", 0x2002},
                     {"gt", 62},   {"lt", 60},        {"nbsp", 0xa0},   {"percnt", 37},
                     {"quot", 34}, {"thinsp", 0x2009}};
    for (const auto& entity : kEntities)
        if (name == QLatin1String(entity.name))
            return QString(QChar(entity.code));
    return {};
}

// Whether a line may break at `c`: spaces, but not those that bind words.
bool BreaksLine(QChar c) {
    return (c.isSpace() && c != QChar(0xa0) && c != QChar(0x2007) && c != QChar(0x202f)) ||
           c == QChar(0x200b);
}

// A number as the engine reads an attribute's: whitespace around it
// allowed, decimals and exponents too.
std::optional<double> Number(const QString& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// A width as the engine reads it: a number, or a percentage.
bool WidthFits(const QString& value) {
    if (const auto number = Number(value))
        return std::abs(*number) <= kLongestLength;
    QStringView trimmed = QStringView(value).trimmed();
    if (!trimmed.endsWith(u'%'))
        return true;
    bool ok = false;
    const double percent = trimmed.chopped(1).toDouble(&ok);
    return !ok || std::abs(percent) <= kMostPercent;
}

using Attributes = QList<std::pair<QString, QString>>;

QString Value(const Attributes& attributes, QStringView name) {
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    return {};
}

// One pass over a page as the layout engine reads it (its tokens, entities
// and rules of nesting): the elements open at each point, and the sums the
// page's bounds are on.
class PageCheck {
public:
    PageCheck(const QString& html, const PictureSize& pictureSize)
        : m_html(html), m_pictureSize(pictureSize) {}
    bool Run();

private:
    bool HasNext(QChar c) const { return m_at < m_html.size() && m_html[m_at] == c; }
    void SkipSpace();
    // After "&": the character it stands for, or "&" itself.
    QString Entity();
    // A name or a value, quoted or not.
    QString Word();
    Attributes ReadAttributes();
    // After "<".
    bool Tag();
    bool CloseTag();
    bool Element(const QString& name, const Attributes& attributes, bool closed);
    // The sizes its attributes and style give, and the height it takes.
    bool Sizes(const QString& name, const Attributes& attributes);
    bool Text(const QString& text);
    // Where `name` opens: its parent's depth, tables and rows it takes.
    int ParentFor(const QString& name);
    void Push(const QString& name);
    void CutTo(int depth);
    bool StyleEnds();

    const QString& m_html;
    const PictureSize& m_pictureSize;
    qsizetype m_at = 0;
    std::vector<QString> m_open;  // from the outermost
    int m_tables = 0;
    int m_hidden = 0;  // open elements that are not laid out
    qint64 m_cells = 0;
    int m_pictures = 0;
    int m_styleSheets = 0;
    qint64 m_height = 0;
    qsizetype m_word = 0;  // letters since the last place a line may break
    QString m_style;       // the text of the style element open
};

void PageCheck::SkipSpace() {
    while (m_at < m_html.size() && m_html[m_at].isSpace() &&
           m_html[m_at] != QChar::ParagraphSeparator)
        ++m_at;
}

QString PageCheck::Entity() {
    const qsizetype start = m_at;
    qsizetype length = 0;
    while (m_at < m_html.size()) {
        const QChar c = m_html[m_at++];
        if (c.isSpace() || m_at - start > kLongestEntity) {
            m_at = start;
            return QStringLiteral("&");
        }
        if (c == u';')
            break;
        ++length;
    }
    const QStringView name = QStringView(m_html).mid(start, length);
    QString resolved = NamedEntity(name);
    if (resolved.isEmpty() && name.size() > 1 && name[0] == u'#') {
        const bool hex = name[1].toLower() == u'x';
        bool ok = false;
        const char32_t code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (ok)
            resolved = QString::fromUcs4(&code, 1);
    }
    if (resolved.isEmpty()) {
        m_at = start;
        return QStringLiteral("&");
    }
    return resolved;
}

QString PageCheck::Word() {
    QString word;
    if (HasNext(u'"')) {
        for (++m_at; m_at < m_html.size();) {
            const QChar c = m_html[m_at++];
            if (c == u'"')
                break;
            word += c == u'&' ? Entity() : QString(c);
        }
    } else if (HasNext(u'\'')) {
        // No entities here, and a quote after a backslash does not end it.
        for (++m_at; m_at < m_html.size();) {
            const QChar c = m_html[m_at++];
            if (c == u'\'' && m_html[m_at - 2] != u'\\')
                break;
            word += c;
        }
    } else {
        while (m_at < m_html.size()) {
            const QChar c = m_html[m_at];
            if (c == u'>' || (c == u'/' && m_at + 1 < m_html.size() && m_html[m_at + 1] == u'>') ||
                c == u'<' || c == u'=' || c.isSpace())
                break;
            ++m_at;
            word += c == u'&' ? Entity() : QString(c);
        }
    }
    return word;
}

Attributes PageCheck::ReadAttributes() {
    Attributes attributes;
    while (m_at < m_html.size()) {
        SkipSpace();
        if (HasNext(u'>') || HasNext(u'/'))
            break;
        const QString key = Word().toLower();
        if (key.isEmpty())
            break;
        QString value = QStringLiteral("1");
        SkipSpace();
        if (HasNext(u'=')) {
            ++m_at;
            SkipSpace();
            value = Word();
        }
        if (!value.isEmpty())
            attributes.append({key, value});
    }
    return attributes;
}

bool PageCheck::Run() {
    while (m_at < m_html.size()) {
        const QChar c = m_html[m_at++];
        if (c == u'<') {
            if (!Tag())
                return false;
        } else if (!Text(c == u'&' ? Entity() : QString(c))) {
            return false;
        }
    }
    // Imports in the page's own style count among its style sheets.
    for (qsizetype from = 0; (from = m_html.indexOf(u"@import", from)) >= 0; from += 7)
        if (++m_styleSheets > kMostStyleSheets)
            return false;
    return StyleEnds();
}

bool PageCheck::Tag() {
    SkipSpace();
    if (HasNext(u'!')) {
        // Comments and declarations hold no elements.
        ++m_at;
        const qsizetype end = m_html.mid(m_at, 2) == u"--" ? m_html.indexOf(u"-->", m_at + 2)
                                                           : m_html.indexOf(u'>', m_at);
        m_at = end < 0 ? m_html.size() : end + (m_html[end] == u'>' ? 1 : 3);
        return true;
    }
    if (HasNext(u'/'))
        return CloseTag();
    const QString name = Word().toLower();
    // Attributes follow a name only after a space.
    const Attributes attributes =
        m_at < m_html.size() && m_html[m_at].isSpace() ? ReadAttributes() : Attributes();
    bool closed = false;
    while (m_at < m_html.size() && m_html[m_at] != u'>')
        closed |= m_html[m_at++] == u'/';
    ++m_at;
    return Element(name, attributes, closed);
}

bool PageCheck::CloseTag() {
    if (!StyleEnds())
        return false;
    ++m_at;
    const QString name = Word().toLower().trimmed();
    while (m_at < m_html.size() && m_html[m_at++] != u'>') {
    }
    if (DisplayOf(name) != Display::Inline || name == u"br")
        m_word = 0;
    const auto open = std::find(m_open.rbegin(), m_open.rend(), name);
    if (open != m_open.rend())
        CutTo(static_cast<int>(m_open.rend() - open) - 1);
    return true;
}

// The text of a style element is a style sheet, read once it ends.
bool PageCheck::StyleEnds() {
    if (m_open.empty() || m_open.back() != u"style")
        return true;
    const bool fits = StyleSheetFits(m_style);
    m_style.clear();
    return fits;
}

bool PageCheck::Text(const QString& text) {
    if (!m_open.empty() && m_open.back() == u"style") {
        m_style += text;
        return true;
    }
    if (m_hidden > 0)
        return true;
    for (const QChar c : text) {
        m_word = BreaksLine(c) ? 0 : m_word + 1;
        if (m_word > kLongestWord)
            return false;
    }
    return true;
}

bool PageCheck::Element(const QString& name, const Attributes& attributes, bool closed) {
    if (name.isEmpty())
        return true;
    if (!Sizes(name, attributes))
        return false;
    if (name == u"link" &&
        (Value(attributes, u"rel").contains(u"stylesheet", Qt::CaseInsensitive) ||
         Value(attributes, u"type") == u"text/css") &&
        ++m_styleSheets > kMostStyleSheets)
        return false;
    const Display display = DisplayOf(name);
    if (display == Display::Block || display == Display::Table || name == u"br")
        m_word = 0;
    CutTo(ParentFor(name));
    if (NeverHolds(name) || closed)
        return true;
    Push(name);
    return static_cast<int>(m_open.size()) <= kDeepestNesting && m_tables <= kDeepestTables;
}

bool PageCheck::Sizes(const QString& name, const Attributes& attributes) {
    if (name == u"img" && ++m_pictures > kMostPictures)
        return false;
    qint64 tallest = 0;
    const QString style = Value(attributes, u"style");
    if (!style.isEmpty() && !DeclarationsFit(style, &tallest))
        return false;
    for (const auto& [key, value] : attributes) {
        const bool width = key == u"width" &&
                           (name == u"table" || name == u"td" || name == u"th" || name == u"hr");
        const bool length = ((key == u"width" || key == u"height") && name == u"img") ||
                            (name == u"table" &&
                             (key == u"border" || key == u"cellspacing" || key == u"cellpadding"));
        if (width || (key == u"height" && name == u"table")) {
            if (!WidthFits(value))
                return false;
        } else if (length) {
            const auto number = Number(value);
            if (number && !(std::abs(*number) <= kLongestLength))
                return false;
        }
        if (key == u"height" && (name == u"img" || name == u"table"))
            if (const auto number = Number(value))
                tallest = std::max(tallest, static_cast<qint64>(std::abs(*number)));
    }
    if (name == u"td" || name == u"th") {
        // A cell spanning rows and columns is as many cells to lay out.
        const auto span = [&](QStringView key, qint64 most) {
            bool ok = false;
            const int n = Value(attributes, key).toInt(&ok);
            return ok ? std::clamp<qint64>(n, 1, most) : 1;
        };
        m_cells += span(u"colspan", kMostColumnsSpanned) * span(u"rowspan", kMostTableCells + 1);
        if (m_cells > kMostTableCells)
            return false;
    }
    // A picture without a height of its own takes the height it has, scaled
    // to the width asked for.
    if (name == u"img" && tallest == 0 && m_pictureSize) {
        const QSize own = m_pictureSize(Value(attributes, u"src"));
        if (own.width() > 0 && own.height() > 0) {
            const auto width = Number(Value(attributes, u"width"));
            tallest = width ? static_cast<qint64>(std::abs(*width)) * own.height() / own.width()
                            : own.height();
        }
    }
    return (m_height += tallest) <= kTallestPage;
}

int PageCheck::ParentFor(const QString& name) {
    int parent = static_cast<int>(m_open.size());
    const auto at = [this](int depth) -> const QString& { return m_open[depth - 1]; };
    const auto inside = [&](QStringView outer) {
        int depth = parent;
        while (depth > 0 && at(depth) != outer)
            --depth;
        return depth > 0;
    };
    // A cell outside a row, or a row outside a table, gets one.
    if (name == u"td" && !inside(u"tr")) {
        Push(QStringLiteral("table"));
        Push(QStringLiteral("tr"));
        parent += 2;
    } else if (name == u"tr" && !inside(u"table")) {
        Push(QStringLiteral("table"));
        parent += 1;
    }
    // A paragraph inside a paragraph ends it.
    if (name == u"p") {
        int block = parent;
        while (block > 0 && DisplayOf(at(block)) != Display::Block)
            --block;
        if (block > 0 && at(block) == u"p")
            parent = block;
    }
    if (parent > 0 && HoldsNotItself(name) && at(parent) == name)
        --parent;
    while (parent > 0 && (!AllowedIn(name, at(parent)) || NeverHolds(at(parent))))
        --parent;
    return parent;
}

void PageCheck::Push(const QString& name) {
    m_open.push_back(name);
    m_tables += name == u"table";
    m_hidden += DisplayOf(name) == Display::None;
}

void PageCheck::CutTo(int depth) {
    while (static_cast<int>(m_open.size()) > depth) {
        m_tables -= m_open.back() == u"table";
        m_hidden -= DisplayOf(m_open.back()) == Display::None;
        m_open.pop_back();
    }
}

}  // namespace

bool PageIsSafe(const QByteArray& html, const PictureSize& pictureSize) {
    if (html.size() > kLargestPage)
        return false;
    // Read as the browser hands it to the layout engine.
    const QString text = QString::fromUtf8(html);
    return PageCheck(text, pictureSize).Run();
}

bool PictureFits(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= kLongestLength && height <= kLongestLength &&
           width * height <= kMostPicturePixels;
}

}  // namespace viewer
