#include "viewer/style_check.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>

namespace viewer {

namespace {

// Text this large lays out pages taller than the layout engine can count
// (256 pixels already hangs it on a long page); no manual needs more.
constexpr double kLargestFont = 64;
// Lines this far apart do the same.
constexpr double kTallestLine = 256;
constexpr double kMostLineSpacingPercent = 1000;
// What one step of the engine's own indent properties takes.
constexpr double kIndentStep = 40;

bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() >= 0x80;
}

// The text with its comments taken out, as the style parser skips them.
QString WithoutComments(QStringView css) {
    QString out;
    out.reserve(css.size());
    for (qsizetype i = 0; i < css.size(); ++i) {
        if (css[i] == u'/' && i + 1 < css.size() && css[i + 1] == u'*') {
            const qsizetype end = css.indexOf(u"*/", i + 2);
            if (end < 0)
                break;
            i = end + 1;
            out += u' ';
            continue;
        }
        out += css[i];
    }
    return out;
}

bool IsHexDigit(QChar c) {
    return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
}

// A property's name with its escapes undone ("w\69 dth" is "width").
QString PropertyName(QStringView text) {
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 >= text.size()) {
            name += text[i];
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && end - (i + 1) < 6 && IsHexDigit(text[end]))
            ++end;
        if (end == i + 1) {
            name += text[++i];
            continue;
        }
        const char32_t code = text.mid(i + 1, end - i - 1).toUInt(nullptr, 16);
        name += QString::fromUcs4(&code, 1);
        // One space ends an escape and is part of it.
        if (end < text.size() && text[end].isSpace())
            ++end;
        i = end - 1;
    }
    return name.trimmed().toLower();
}

// One length of a value: its number and unit ("" for none, "%").
struct Length {
    double number;
    QString unit;
};

// Pixels a length of an absolute or font-relative unit stands for.
double Pixels(const Length& length) {
    static const struct {
        const char* unit;
        double pixels;
    } kUnits[] = {{"pt", 96.0 / 72}, {"pc", 16}, {"in", 96},  {"cm", 96 / 2.54}, {"mm", 96 / 25.4},
                  {"q", 96 / 101.6}, {"em", 16}, {"rem", 16}, {"ex", 8},         {"ch", 8}};
    for (const auto& unit : kUnits)
        if (length.unit == QLatin1String(unit.unit))
            return length.number * unit.pixels;
    // Pixels, none, or a unit no one knows: taken at its word.
    return length.number;
}

bool StartsNumber(QStringView value, qsizetype i) {
    const auto digitAt = [&](qsizetype at) { return at < value.size() && value[at].isDigit(); };
    if (value[i] == u'+' || value[i] == u'-')
        ++i;
    return digitAt(i) || (i < value.size() && value[i] == u'.' && digitAt(i + 1));
}

// The lengths a value holds, as the style parser reads its numbers, with
// strings, addresses, colours and names passed over; false when a number
// is too large to be read at all.
bool Lengths(QStringView value, QList<Length>& lengths) {
    qsizetype i = 0;
    while (i < value.size()) {
        const QChar c = value[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = value.indexOf(c, i + 1);
            i = end < 0 ? value.size() : end + 1;
        } else if (value.mid(i, 4).compare(u"url(", Qt::CaseInsensitive) == 0) {
            const qsizetype end = value.indexOf(u')', i + 4);
            i = end < 0 ? value.size() : end + 1;
        } else if (StartsNumber(value, i)) {
            const qsizetype start = i;
            if (c == u'+' || c == u'-')
                ++i;
            while (i < value.size() && value[i].isDigit())
                ++i;
            if (i + 1 < value.size() && value[i] == u'.' && value[i + 1].isDigit())
                for (++i; i < value.size() && value[i].isDigit();)
                    ++i;
            if (i < value.size() && (value[i] == u'e' || value[i] == u'E') &&
                StartsNumber(value, i + 1) && value[i + 1] != u'.')
                for (i += 2; i < value.size() && value[i].isDigit();)
                    ++i;
            bool ok = false;
            const double number = value.mid(start, i - start).toDouble(&ok);
            if (!ok || !std::isfinite(number))
                return false;
            const qsizetype unit = i;
            if (i < value.size() && value[i] == u'%')
                ++i;
            else
                while (i < value.size() && IsNameChar(value[i]))
                    ++i;
            lengths.append({number, value.mid(unit, i - unit).toString().toLower()});
        } else if (c == u'#' || IsNameChar(c)) {
            // A colour, a name or a function's name: none is a length.
            for (++i; i < value.size() && IsNameChar(value[i]);)
                ++i;
        } else {
            ++i;
        }
    }
    return true;
}

// Whether one declaration fits; the height it asks for joins `tallest`.
bool DeclarationFits(QStringView declaration, qint64* tallest) {
    const qsizetype colon = declaration.indexOf(u':');
    if (colon < 0)
        return true;
    const QString property = PropertyName(declaration.left(colon));
    QList<Length> lengths;
    if (!Lengths(declaration.mid(colon + 1), lengths))
        return false;
    for (const Length& length : lengths) {
        const double size = std::abs(Pixels(length));
        const bool percent = length.unit == u"%";
        if (property == u"font-size") {
            if (!percent && size > kLargestFont)
                return false;
        } else if (property == u"line-height") {
            if (percent                 ? size > kMostLineSpacingPercent
                : length.unit.isEmpty() ? size * 100 > kMostLineSpacingPercent
                                        : size > kTallestLine)
                return false;
        } else if (property.startsWith(u"-qt-") && property.endsWith(u"-indent")) {
            if (size * kIndentStep > kLongestLength)
                return false;
        } else if (percent ? size > kMostPercent : size > kLongestLength) {
            return false;
        }
        if (tallest && !percent &&
            (property == u"height" || property == u"min-height" ||
             (property == u"line-height" && !length.unit.isEmpty())))
            *tallest = std::max(*tallest, static_cast<qint64>(size));
    }
    return true;
}

}  // namespace

bool DeclarationsFit(QStringView declarations, qint64* tallest) {
    const QString css = WithoutComments(declarations);
    qsizetype from = 0;
    int parentheses = 0;
    QChar quote;
    for (qsizetype i = 0; i <= css.size(); ++i) {
        if (i < css.size()) {
            const QChar c = css[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == u'"' || c == u'\'') {
                quote = c;
                continue;
            }
            parentheses += c == u'(' ? 1 : c == u')' && parentheses > 0 ? -1 : 0;
            if (c != u';' || parentheses > 0)
                continue;
        }
        if (!DeclarationFits(QStringView(css).mid(from, i - from), tallest))
            return false;
        from = i + 1;
    }
    return true;
}

bool StyleSheetFits(QStringView sheet) {
    // The declarations between the braces, whatever selects them; at-rules
    // and selectors hold no lengths that the layout applies.
    const QString css = WithoutComments(sheet);
    qsizetype at = 0;
    while ((at = css.indexOf(u'{', at)) >= 0) {
        qsizetype end = css.indexOf(u'}', at + 1);
        // A block inside a block (@media): its inner blocks are read as
        // blocks of their own.
        const qsizetype inner = css.indexOf(u'{', at + 1);
        if (inner >= 0 && (end < 0 || inner < end)) {
            at = inner;
            continue;
        }
        if (end < 0)
            end = css.size();
        if (!DeclarationsFit(QStringView(css).mid(at + 1, end - at - 1)))
            return false;
        at = end;
    }
    return true;
}

}  // namespace viewer
