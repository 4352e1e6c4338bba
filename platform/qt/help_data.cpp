#include "platform/qt/help_data.h"

#include <algorithm>
#include <vector>

namespace platform::qt::help {

namespace {

constexpr quint16 kSystemDefaultTopic = 2;
constexpr quint16 kSystemTitle = 3;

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

// The number a size attribute or style asks for, if any is larger than the
// painter should ever be asked to fill.
bool AsksForHugeSize(const QByteArray& tag) {
    for (const char* key : {"width", "height"}) {
        qsizetype at = 0;
        while ((at = tag.indexOf(key, at)) >= 0) {
            at += static_cast<qsizetype>(qstrlen(key));
            qsizetype i = at;
            while (i < tag.size() && (tag[i] == ' ' || tag[i] == '=' || tag[i] == ':' ||
                                      tag[i] == '"' || tag[i] == '\''))
                ++i;
            qint64 value = 0;
            while (i < tag.size() && tag[i] >= '0' && tag[i] <= '9' && value <= kLargestDrawnSide)
                value = value * 10 + (tag[i++] - '0');
            if (value > kLargestDrawnSide)
                return true;
        }
    }
    return false;
}

}  // namespace

bool ParseReaderOutput(const QByteArray& out, QHash<QString, QByteArray>& files) {
    qsizetype at = 0;
    while (at < out.size()) {
        const qsizetype end = out.indexOf('\0', at);
        if (end < 0 || out.size() - (end + 1) < 8)
            return false;
        quint64 length = 0;
        for (int i = 7; i >= 0; --i)
            length = length << 8 | static_cast<quint8>(out[end + 1 + i]);
        const qsizetype start = end + 1 + 8;
        if (length > static_cast<quint64>(out.size() - start))
            return false;
        const QString path = QString::fromUtf8(out.mid(at, end - at)).toLower();
        files.insert(path, out.mid(start, static_cast<qsizetype>(length)));
        at = start + static_cast<qsizetype>(length);
    }
    return true;
}

SystemInfo ParseSystem(const QByteArray& s) {
    auto word16 = [&s](qsizetype at) {
        return static_cast<quint16>(static_cast<quint8>(s[at]) | static_cast<quint8>(s[at + 1])
                                                                     << 8);
    };
    auto text = [](const QByteArray& data) {
        const qsizetype end = data.indexOf('\0');
        return QString::fromUtf8(end < 0 ? data : data.left(end));
    };
    SystemInfo info;
    for (qsizetype at = 4; at + 4 <= s.size();) {
        const quint16 code = word16(at);
        const qsizetype length = word16(at + 2);
        at += 4;
        if (length > s.size() - at)
            break;
        if (code == kSystemDefaultTopic)
            info.defaultTopic = text(s.mid(at, length));
        else if (code == kSystemTitle)
            info.title = text(s.mid(at, length));
        at += length;
    }
    return info;
}

bool PageIsSafe(const QByteArray& html) {
    if (html.size() > kLargestPage)
        return false;
    // The elements open at this point, as a browser would see them.
    std::vector<QByteArray> open;
    int tables = 0, cells = 0;
    auto pop = [&] {
        if (open.back() == "table")
            --tables;
        open.pop_back();
    };
    qsizetype at = 0;
    while ((at = html.indexOf('<', at)) >= 0) {
        qsizetype i = at + 1;
        // Comments and declarations hold no elements.
        if (html.mid(i, 3) == "!--") {
            const qsizetype end = html.indexOf("-->", i + 3);
            if (end < 0)
                break;
            at = end + 3;
            continue;
        }
        const bool closing = i < html.size() && html[i] == '/';
        if (closing)
            ++i;
        const qsizetype nameStart = i;
        while (i < html.size() && IsNameChar(html[i]))
            ++i;
        const QByteArray name = html.mid(nameStart, i - nameStart).toLower();
        qsizetype end = html.indexOf('>', i);
        if (end < 0)
            end = html.size();
        const QByteArray tag = html.mid(i, end - i).toLower();
        at = end;
        if (name.isEmpty())
            continue;
        if (AsksForHugeSize(tag))
            return false;
        if (closing) {
            // Closes the nearest element of that name and all inside it.
            const auto it = std::find(open.rbegin(), open.rend(), name);
            if (it != open.rend()) {
                const auto keep = open.rend() - it - 1;
                while (static_cast<qsizetype>(open.size()) > keep)
                    pop();
            }
            continue;
        }
        if ((name == "td" || name == "th") && ++cells > kMostTableCells)
            return false;
        if (IsVoid(name) || tag.endsWith('/'))
            continue;
        // Elements whose end may be left out end where the next one starts.
        while (!open.empty() && ClosesImplicitly(open.back(), name))
            pop();
        open.push_back(name);
        if (name == "table")
            ++tables;
        if (static_cast<int>(open.size()) > kDeepestNesting || tables > kDeepestTables)
            return false;
    }
    return true;
}

bool PictureFits(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= kLargestDrawnSide && height <= kLargestDrawnSide &&
           width * height <= kMostPicturePixels;
}

}  // namespace platform::qt::help
