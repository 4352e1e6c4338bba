// Help files made to hurt: whatever the file holds, or whatever its reader
// does, the game keeps taking input, its clock keeps ticking and its memory
// stays as it was, since the manual is shown by a viewer of its own; the
// viewer opens nothing outside the help file, shows the first page or says
// it cannot within a second, and stays within its memory.
#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cstdlib>
#include <functional>
#include <optional>

#include "tests/window/help_viewer_fixture.h"
#include "tests/window/window_fixture.h"
#include "viewer/help_viewer.h"
#include "viewer/page_check.h"
#include "viewer/viewer_program.h"

namespace {

// A file inside a help file as the reader hands it over.
QByteArray Framed(const QByteArray& path, const QByteArray& bytes) {
    QByteArray length(8, '\0');
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<char>(static_cast<quint64>(bytes.size()) >> (8 * i));
    return path + '\0' + length + bytes;
}

QByteArray SystemFile(const QByteArray& topic) {
    QByteArray s("\x03\x00\x00\x00", 4);
    const QByteArray data = topic + '\0';
    s += QByteArray("\x02\x00", 2) + char(data.size()) + char(0) + data;
    const QByteArray title = "Hostile\0";
    s += QByteArray("\x03\x00", 2) + char(title.size()) + char(0) + title;
    return s;
}

// What a help file whose reader is the "echo" reader below holds: the
// header every help file starts with, then the reader's output itself.
QByteArray EchoedHelp(const QByteArray& page, const QByteArray& more = {}) {
    QByteArray file("ITSF");
    file += QByteArray(0x60 - 4, '\0');
    return file + Framed("/#SYSTEM", SystemFile("index.html")) + Framed("/index.html", page) + more;
}

quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Be32(quint32 v) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(v >> (24 - 8 * i));
    return bytes;
}

// A picture that says it is width x height; its pixels are never there.
QByteArray PictureHeaderOnly(quint32 width, quint32 height) {
    const QByteArray ihdr = "IHDR" + Be32(width) + Be32(height) + QByteArray("\x08\x06\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Be32(13) + ihdr + Be32(Crc32(ihdr));
}

QByteArray Png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A GIF of 16 x 1 pixels with a comment of `size` bytes before its
// picture, which a reader of its size has to pass over.
QByteArray GifWithLongComment(int size) {
    QByteArray gif("GIF89a", 6);
    gif += QByteArray("\x10\x00\x01\x00\x80\x00\x00", 7);  // 16 x 1, two colours
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    gif += QByteArray("\x21\xfe", 2);
    for (int left = size; left > 0; left -= 255)
        gif += char(std::min(left, 255)) + QByteArray(std::min(left, 255), 'c');
    gif += '\0';
    gif += QByteArray("\x2c\0\0\0\0\x10\x00\x01\x00\x00", 10);  // the picture
    gif += QByteArray("\x02\x02\x44\x01\x00\x3b", 6);
    return gif;
}

// The page that once passed every check: two thousand tiny pictures asked to
// be 100 000 pixels square, a tab before each size.
QByteArray HugePicturesAfterTabs() {
    return "<html><body>" +
           QByteArray("<img src=tiny.png width=\t100000 height=\t100000>").repeated(2000) +
           "</body></html>";
}

QByteArray Nested(const QByteArray& open, const QByteArray& close, int depth) {
    return "<html><body>" + open.repeated(depth) + "deep" + close.repeated(depth) +
           "</body></html>";
}

// A figure of /proc/PID/status, in kB ("VmRSS", "VmHWM").
qint64 StatusKb(const QString& process, const QByteArray& field) {
    QFile status("/proc/" + process + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

qint64 ResidentKb() {
    return StatusKb("self", "VmRSS");
}

// Sanitizers slow everything down several times and keep freed memory
// aside for a while; the bounds on time and memory are for the game as
// players run it.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitized = 5;
#else
constexpr int kSanitized = 1;
#endif

// Runs the event loop until `done`, as the game's own loop runs: woken by
// each event, not polling at intervals as QTest::qWaitFor does, so a reader's
// output arrives as fast as it would in play.
bool WaitAsTheGameDoes(const std::function<bool()>& done, int ms) {
    QElapsedTimer waited;
    waited.start();
    QTimer wake;
    wake.start(50);
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

enum class Reader { Real, Echo, Crash, Hang, Missing };
enum class Outcome { Shown, Fails, Either };

struct HostileHelp {
    const char* name;
    Reader reader;
    std::function<std::optional<QByteArray>()> file;  // none: no help file at all
    Outcome outcome;
    // What the shown window must hold, when it shows.
    std::function<void(viewer::HelpBrowser&)> check = nullptr;
};

void PrintTo(const HostileHelp& c, std::ostream* os) {
    *os << c.name;
}

class HostileHelpTest : public WindowTest, public ::testing::WithParamInterface<HostileHelp> {
protected:
    // The help file beside the pretended executable, and its reader.
    void Place(const HostileHelp& c) {
        backend.moduleFileName = (m_dir.path() + "/Tavolk").toStdU16String();
        if (const auto bytes = c.file()) {
            QFile f(File());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*bytes);
        }
        const char* script = nullptr;
        switch (c.reader) {
            case Reader::Real:
                m_reader = TAVOLK_HELP_READER;
                return;
            case Reader::Missing:
                m_reader = m_dir.path() + "/no-reader";
                backend.SetHelpReader(m_reader);
                return;
            case Reader::Echo:
                script = "exec tail -c +97 \"$1\"";
                break;
            case Reader::Crash:
                script = "kill -SEGV $$";
                break;
            case Reader::Hang:
                script = "exec sleep 600";
                break;
        }
        const QString reader = m_dir.path() + "/reader";
        QFile f(reader);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + script + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        backend.SetHelpReader(reader);
        m_reader = reader;
    }
    QString File() const { return m_dir.path() + "/Tavolk.chm"; }
    QTemporaryDir m_dir;
    QString m_reader;
};

// F1, then at once Start Puzzle: the scramble begins within a second, the
// clock ticks, and help either shows or says it failed; the game goes on,
// its memory as it was, and the viewer stays within its own.
TEST_P(HostileHelpTest, GameStaysResponsive) {
    const HostileHelp& c = GetParam();
    Place(c);
    StoreSize(4);
    Open();
    QElapsedTimer sinceF1;
    std::optional<qint64> scrambleBegan;
    backend.onWait = [&] {
        if (!scrambleBegan)
            scrambleBegan = sinceF1.elapsed();
    };
    BoxAnswerer boxes;
    boxes.Queue(QMessageBox::Ok);
    QMenuBar* bar = window->MenuBar();
    const qint64 before = ResidentKb();

    sinceF1.start();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    ClickAt(bar, bar->actionGeometry(bar->actions()[0]).center());
    ASSERT_TRUE(scrambleBegan.has_value());
    EXPECT_LT(*scrambleBegan, 1000);
    EXPECT_EQ(bar->actions()[0]->text(), "Stop Puzzle");
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->actions()[5]->text() != "00:00:00"; }, 3000))
        << "the clock did not tick";

    ASSERT_TRUE(
        WaitAsTheGameDoes([&] { return !backend.Help() || !backend.Help()->Starting(); }, 15000));
    static_cast<void>(QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 500));
    const bool shown = backend.Help() && backend.Help()->Showing();
    const bool failed = boxes.seen.size() == 1 && boxes.seen[0].text == "Failed to launch help.";
    EXPECT_NE(shown, failed);
    if (c.outcome == Outcome::Shown) {
        EXPECT_TRUE(shown);
    }
    if (c.outcome == Outcome::Fails) {
        EXPECT_TRUE(failed);
    }
    if (shown) {
        const QString viewer = QString::number(backend.Help()->ViewerId());
        EXPECT_LT(StatusKb(viewer, "VmHWM"), 150 * 1024 * kSanitized) << "the viewer's peak memory";
    }
    EXPECT_LT(ResidentKb() - before, 5 * 1024 * kSanitized) << "the game's memory grew";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dlg->m_bRunning, 1);
}

// The viewer on its own: the first page, or the word that it cannot be
// shown, within a second of starting, whatever the file holds.
TEST_P(HostileHelpTest, ViewerShowsTheFirstPageOrRefusesItAtOnce) {
    const HostileHelp& c = GetParam();
    Place(c);
    QElapsedTimer started;
    started.start();
    ViewerInProcess viewer(File(), m_reader);
    viewer::HelpWindow* help = viewer.Wait();
    ASSERT_TRUE(help || viewer.failed);
    if (c.outcome == Outcome::Shown) {
        ASSERT_NE(help, nullptr);
    }
    if (c.outcome == Outcome::Fails) {
        EXPECT_EQ(help, nullptr);
    }
    if (!help)
        return;
    EXPECT_LT(started.elapsed(), 1000 * kSanitized);
    if (c.check)
        c.check(*help->Browser());
}

QByteArray Manual() {
    QFile f(TAVOLK_HELP_FILE);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ShowsItCannotShowThePage(viewer::HelpBrowser& b) {
    EXPECT_TRUE(b.toPlainText().contains("This page of the manual cannot be shown."))
        << b.toPlainText().left(200).toStdString();
}

// Clicks each link of the page where it shows; the window stays on its page.
void LinksLeadNowhere(viewer::HelpBrowser& b) {
    for (const char* text : {"passwd", "web", "up", "script", "mail"}) {
        QTextCursor link = b.document()->find(text);
        ASSERT_FALSE(link.isNull()) << text;
        link.setPosition(link.selectionStart() + 1);
        ClickAt(b.viewport(), b.cursorRect(link).center());
        EXPECT_EQ(b.source().toString(), "help:/index.html") << text;
    }
}

std::vector<HostileHelp> HostileHelps() {
    using B = std::optional<QByteArray>;
    return {
        {"Valid", Reader::Real, [] { return B(Manual()); }, Outcome::Shown},
        {"Missing", Reader::Real, [] { return B(); }, Outcome::Fails},
        {"Empty", Reader::Real, [] { return B(QByteArray()); }, Outcome::Fails},
        {"Truncated", Reader::Real, [] { return B(Manual().left(Manual().size() / 2)); },
         Outcome::Either},
        {"RandomBytes", Reader::Real,
         [] {
             QByteArray bytes(100000, '\0');
             for (char& b : bytes)
                 b = static_cast<char>(QRandomGenerator::global()->generate());
             return B("ITSF" + bytes);
         },
         Outcome::Fails},
        {"ReaderCrashes", Reader::Crash, [] { return B(Manual()); }, Outcome::Fails},
        {"ReaderHangs", Reader::Hang, [] { return B(Manual()); }, Outcome::Fails},
        {"ReaderMissing", Reader::Missing, [] { return B(Manual()); }, Outcome::Fails},
        {"TablesNested10000Deep", Reader::Echo,
         [] { return B(EchoedHelp(Nested("<table><tr><td>", "</td></tr></table>", 10000))); },
         Outcome::Shown, ShowsItCannotShowThePage},
        {"ListsNested10000Deep", Reader::Echo,
         [] { return B(EchoedHelp(Nested("<ul><li>", "</li></ul>", 10000))); }, Outcome::Shown,
         ShowsItCannotShowThePage},
        {"DivisionsNested10000Deep", Reader::Echo,
         [] { return B(EchoedHelp(Nested("<div>", "</div>", 10000))); }, Outcome::Shown,
         ShowsItCannotShowThePage},
        {"FiftyMegabytePage", Reader::Echo,
         [] {
             return B(EchoedHelp("<html><body>" + QByteArray("<p>word</p>").repeated(5'000'000) +
                                 "</body></html>"));
         },
         Outcome::Fails},
        {"PictureOf30000By30000", Reader::Echo,
         [] {
             return B(EchoedHelp("<html><body><p>Big</p><img src=\"huge.png\"></body></html>",
                                 Framed("/huge.png", PictureHeaderOnly(30000, 30000))));
         },
         Outcome::Shown, [](viewer::HelpBrowser& b) { EXPECT_EQ(b.Decoded(), 0); }},
        {"LinksOutside", Reader::Echo,
         [] {
             return B(
                 EchoedHelp("<html><body><p><a href=\"file:///etc/passwd\">passwd</a></p>"
                            "<p><a href=\"http://example.com/\">web</a></p>"
                            "<p><a href=\"../../../../etc/hostname\">up</a></p>"
                            "<p><a href=\"javascript:alert(1)\">script</a></p>"
                            "<p><a href=\"mailto:x@example.com\">mail</a></p></body></html>"));
         },
         Outcome::Shown, LinksLeadNowhere},
        // Pages that pass every other check, but whose layout would take
        // for ever: the heights they ask for add up, or one word cannot be
        // broken, or style sheets multiply.
        {"PicturesAddingUpTo8MillionPixelsTall", Reader::Echo,
         [] {
             return B(EchoedHelp("<html><body>" +
                                 QByteArray("<img height=\"4096\" src=\"p.png\">").repeated(2049) +
                                 "</body></html>"));
         },
         Outcome::Shown, ShowsItCannotShowThePage},
        {"FortyPicturesNamed3000WaysAt4096", Reader::Echo,
         [] {
             QByteArray page = "<html><body>", more;
             for (int i = 0; i < 40; ++i)
                 more += Framed("/p" + QByteArray::number(i) + ".png", Png(1000, 1000));
             for (int i = 0; i < 3000; ++i)
                 page += "<img width=4096 height=4096 src=\"p" + QByteArray::number(i % 40) +
                         ".png?" + QByteArray::number(i) + "\">";
             return B(EchoedHelp(page + "</body></html>", more));
         },
         Outcome::Shown, ShowsItCannotShowThePage},
        {"TallPictureWithoutDeclaredHeights", Reader::Echo,
         [] {
             return B(EchoedHelp(
                 "<html><body>" + QByteArray("<img width=\"4000\" src=\"thin.png\">").repeated(50) +
                     "</body></html>",
                 Framed("/thin.png", Png(1, 4000))));
         },
         Outcome::Shown, ShowsItCannotShowThePage},
        {"StyleSheetLinked4000Ways", Reader::Echo,
         [] {
             QByteArray head = "<html><head>";
             for (int i = 0; i < 4000; ++i)
                 head += "<link rel=\"stylesheet\" href=\"s.css?" + QByteArray::number(i) + "\">";
             const QByteArray sheet = QByteArray("p { color: black }\n").repeated(3276);
             return B(EchoedHelp(head + "</head><body><p>Styled</p></body></html>",
                                 Framed("/s.css", sheet)));
         },
         Outcome::Shown, ShowsItCannotShowThePage},
        {"StyleSheetImporting4000Ways", Reader::Echo,
         [] {
             QByteArray sheet;
             for (int i = 0; i < 4000; ++i)
                 sheet += "@import url(\"s.css?" + QByteArray::number(i) + "\");\n";
             return B(EchoedHelp(
                 "<html><head><link rel=\"stylesheet\" href=\"s.css\"></head><body><p>Styled</p>"
                 "</body></html>",
                 Framed("/s.css", sheet)));
         },
         Outcome::Shown,
         [](viewer::HelpBrowser& b) {
             // Imports are followed no further than the sheets' bounds.
             const auto sheets =
                 std::count_if(b.Requests().cbegin(), b.Requests().cend(),
                               [](const QUrl& url) { return url.path().endsWith("s.css"); });
             EXPECT_LE(sheets, viewer::kMostStyleSheets + 1);
         }},
        // Sizes spelled as the layout engine reads them, which its checks
        // once did not: each hung the viewer for good.
        {"PicturesSizedAfterTabs", Reader::Echo,
         [] { return B(EchoedHelp(HugePicturesAfterTabs(), Framed("/tiny.png", Png(2, 2)))); },
         Outcome::Shown, ShowsItCannotShowThePage},
        {"StyleSheetOfGiantLetters", Reader::Echo,
         [] {
             return B(
                 EchoedHelp("<html><head><link type=\"text/css\" href=\"s.css\"></head>"
                            "<body><p>" +
                                QByteArray("word ").repeated(50000) + "</p></body></html>",
                            Framed("/s.css", "p { font-size: /* big */ 256px }")));
         },
         Outcome::Shown, ShowsItCannotShowThePage},
        // A picture's size is read once a page, however many times the page
        // names it: once a name, it took 140 s. Pictures beyond a thousand
        // would make the layout itself take seconds.
        {"OneLargePictureNamed1000Times", Reader::Echo,
         [] {
             return B(EchoedHelp("<html><body>" +
                                     QByteArray("<img src=\"long.gif\">").repeated(1000) +
                                     "</body></html>",
                                 Framed("/long.gif", GifWithLongComment(4 * 1024 * 1024))));
         },
         Outcome::Shown,
         [](viewer::HelpBrowser& b) {
             EXPECT_EQ(b.PictureProbes(), 1);
             EXPECT_FALSE(b.toPlainText().contains("cannot be shown"));
         }},
        {"TenThousandPictures", Reader::Echo,
         [] {
             return B(EchoedHelp("<html><body>" +
                                     QByteArray("<img src=\"long.gif\">").repeated(10000) +
                                     "</body></html>",
                                 Framed("/long.gif", GifWithLongComment(4 * 1024 * 1024))));
         },
         Outcome::Shown,
         [](viewer::HelpBrowser& b) {
             EXPECT_EQ(b.PictureProbes(), 1);
             ShowsItCannotShowThePage(b);
         }},
        {"OneWordOf250Kilobytes", Reader::Echo,
         [] {
             return B(
                 EchoedHelp("<html><body><p>" + QByteArray(250000, 'x') + "</p></body></html>"));
         },
         Outcome::Shown, ShowsItCannotShowThePage},
        {"WordsJoinedByNoBreakSpaces", Reader::Echo,
         [] {
             return B(EchoedHelp("<html><body><p>" + QByteArray("word&nbsp;").repeated(25000) +
                                 "</p></body></html>"));
         },
         Outcome::Shown, ShowsItCannotShowThePage},
        {"LineOf250KilobytesInWords", Reader::Echo,
         [] {
             return B(EchoedHelp("<html><body><p>" + QByteArray("word ").repeated(50000) +
                                 "</p></body></html>"));
         },
         Outcome::Shown,
         [](viewer::HelpBrowser& b) {
             EXPECT_TRUE(b.toPlainText().startsWith("word word"))
                 << b.toPlainText().left(80).toStdString();
         }},
        {"MillionAndAHalfEmptyEntries", Reader::Echo,
         [] {
             QByteArray more;
             more.reserve(1'500'000 * 17);
             for (int i = 0; i < 1'500'000; ++i)
                 more += Framed("/e" + QByteArray::number(i), {});
             return B(EchoedHelp("<html><body><p>Hi</p></body></html>", more));
         },
         Outcome::Fails},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileHelpTest, ::testing::ValuesIn(HostileHelps()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every path a page can name, on the player's disk, watched: none is opened.
class OutsideFiles : public HostileHelpTest {};

TEST_F(OutsideFiles, NothingOutsideTheHelpFileIsOpenedAndMemoryStaysBounded) {
    QTemporaryDir outside;
    const QByteArray d = QFile::encodeName(outside.path());
    for (const char* name : {"pic.png", "style.css", "page.html"}) {
        QFile f(outside.path() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(name) == "pic.png" ? Png(8, 8) : QByteArray("body { color: red }"));
    }
    ASSERT_EQ(::mkfifo((d + "/fifo").constData(), 0600), 0);

    QByteArray page =
        "<html><head><title>T</title>"
        "<link rel=\"stylesheet\" href=\"file://" +
        d +
        "/style.css\">"
        "<link rel=\"stylesheet\" href=\"" +
        d +
        "/style.css\">"
        "<style>@import url(\"" +
        d +
        "/style.css\");</style></head><body>"
        "<p>Hello</p>"
        "<img src=\"" +
        d + "/pic.png\"><img src=\"file://" + d +
        "/pic.png\">"
        "<img src=\"../../../../../../.." +
        d +
        "/pic.png\">"
        "<img src=\"/dev/zero\"><img src=\"file:///dev/zero\">"
        "<img src=\"" +
        d + "/fifo\"><img src=\"file://" + d +
        "/fifo\">"
        "<a href=\"file://" +
        d + "/page.html\">out</a>";
    // One picture of 2.25 million pixels, named forty ways.
    for (int i = 0; i < 40; ++i)
        page += "<img width=\"20\" height=\"20\" src=\"big.png?" + QByteArray::number(i) + "\">";
    page += "</body></html>";
    // And a large help file: 120 pages of 200 kB besides.
    QByteArray more = Framed("/big.png", Png(1500, 1500));
    for (int i = 0; i < 120; ++i)
        more += Framed("/more" + QByteArray::number(i) + ".html",
                       "<p>" + QByteArray(200 * 1024, 'x') + "</p>");
    HostileHelp c{"Outside", Reader::Echo, [&] { return std::optional(EchoedHelp(page, more)); },
                  Outcome::Shown};
    Place(c);

    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, d.constData(), IN_OPEN | IN_ACCESS), 0);
    const qint64 before = ResidentKb();
    QElapsedTimer shown;
    shown.start();
    ViewerInProcess viewer(File(), m_reader);
    viewer::HelpWindow* help = viewer.Wait();
    ASSERT_NE(help, nullptr);
    viewer::HelpBrowser& browser = *help->Browser();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    browser.repaint();
    QTextCursor link = browser.document()->find("out");
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 1);
    ClickAt(browser.viewport(), browser.cursorRect(link).center());
    EXPECT_LT(shown.elapsed(), 2000 * kSanitized);
    EXPECT_LT(ResidentKb() - before, 100 * 1024);

    char events[4096];
    const ssize_t n = ::read(watch, events, sizeof events);
    ::close(watch);
    EXPECT_LE(n, 0) << "a file outside the help file was opened";
    EXPECT_EQ(browser.source().toString(), "help:/index.html");
    EXPECT_EQ(browser.Decoded(), 1);
    // It asked for them all, and was answered from the help file alone.
    EXPECT_GE(browser.Requests().size(), 9);
    EXPECT_TRUE(browser.toPlainText().contains("Hello"));
}

// A first page that leads on to `page` through the link "onwards".
QByteArray LeadingTo(const QByteArray& page) {
    return EchoedHelp(
        "<html><body><p>Start here, then go <a href=\"next.html\">onwards</a>."
        "</p></body></html>",
        Framed("/next.html", page) + Framed("/tiny.png", Png(2, 2)));
}

// Clicks the link "onwards" where it shows.
void FollowOnwards(viewer::HelpBrowser& browser) {
    QTextCursor link = browser.document()->find("onwards");
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 1);
    ClickAt(browser.viewport(), browser.cursorRect(link).center());
}

// Pages reached by a link are checked as the first is: one that once hung
// the viewer for good is refused at once.
TEST_F(OutsideFiles, LinkedPagesThatOnceHungAreRefusedAtOnce) {
    const std::pair<const char*, QByteArray> pages[] = {
        {"pictures sized after tabs", HugePicturesAfterTabs()},
        {"giant letters", "<html><body><p style=\"font-size:\t256px\">" +
                              QByteArray("word ").repeated(50000) + "</p></body></html>"},
        {"lines 4000 pixels apart", "<html><body><p style=\"line-height: 4000px\">" +
                                        QByteArray("word ").repeated(50000) + "</p></body></html>"},
    };
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        HostileHelp c{name, Reader::Echo, [&] { return std::optional(LeadingTo(page)); },
                      Outcome::Shown};
        Place(c);
        ViewerInProcess viewer(File(), m_reader);
        viewer::HelpWindow* help = viewer.Wait();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        QElapsedTimer clicked;
        clicked.start();
        FollowOnwards(*help->Browser());
        EXPECT_LT(clicked.elapsed(), 1000 * kSanitized);
        EXPECT_EQ(help->Browser()->source().path(), "/next.html");
        ShowsItCannotShowThePage(*help->Browser());
    }
}

// The viewer as the game starts it, but in this test program, so that it
// can follow a link as its player would: started by ViewerHangs below.
TEST(ChildViewer, FollowsTheLinkOnwards) {
    const QString file = qEnvironmentVariable("TAVOLK_CHILD_VIEWER_FILE");
    if (file.isEmpty())
        GTEST_SKIP() << "run by ViewerHangs";
    bool shown = false;
    viewer::HelpViewer help(
        file, qEnvironmentVariable("TAVOLK_CHILD_VIEWER_READER"), {}, 0,
        viewer::ViewerTexts([](const char*, const char* text) { return QString::fromUtf8(text); }),
        {[&shown](const QRect& frame) {
             viewer::SayShown(frame);
             shown = true;
         },
         [] { std::exit(1); }});
    const viewer::Requests requests(help);
    ASSERT_TRUE(WaitAsTheGameDoes([&] { return shown; }, 30000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help.Window()));
    FollowOnwards(*help.Window()->Browser());
    // Laid out for ever, or for as long as the game lets it.
    static_cast<void>(WaitAsTheGameDoes([] { return false; }, 120000));
}

// Viewers that stop answering once they have shown the manual: a page
// whose layout never ends, reached by a link, though it passes every check
// there is; a viewer stopped. The game ends the viewer within 10 s and says
// that help failed, and its clock ticks throughout.
struct Hang {
    const char* name;
    QByteArray page;  // none: the viewer is stopped once it has shown
};

void PrintTo(const Hang& c, std::ostream* os) {
    *os << c.name;
}

class HangTest : public WindowTest, public ::testing::WithParamInterface<Hang> {
protected:
    QTemporaryDir m_dir;
};

TEST_P(HangTest, TheGameEndsItAndSaysSo) {
    const Hang& c = GetParam();
    backend.moduleFileName = (m_dir.path() + "/Tavolk").toStdU16String();
    const QString file = m_dir.path() + "/Tavolk.chm";
    const QString reader = m_dir.path() + "/reader";
    const auto script = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + text + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    script(reader, "exec tail -c +97 \"$1\"");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.page.isNull() ? Manual() : LeadingTo(c.page));
    }
    backend.SetHelpReader(reader);
    if (!c.page.isNull()) {
        // Past every check: only the game's watch over its viewer ends it.
        EXPECT_TRUE(viewer::PageIsSafe(c.page));
        const QString child = m_dir.path() + "/viewer";
        script(child,
               "for last; do :; done\nTAVOLK_CHILD_VIEWER_FILE=\"$last\" "
               "TAVOLK_CHILD_VIEWER_READER=\"" +
                   QFile::encodeName(reader) + "\" exec \"" +
                   QFile::encodeName(QCoreApplication::applicationFilePath()) +
                   "\" --gtest_filter=ChildViewer.FollowsTheLinkOnwards");
        backend.SetHelpViewer(child);
    } else {
        backend.SetHelpReader(TAVOLK_HELP_READER);
    }
    StoreSize(4);
    Open();
    QMenuBar* bar = window->MenuBar();
    ChooseMenuItem(0);
    ASSERT_EQ(dlg->m_bRunning, 1);

    BoxAnswerer boxes;
    boxes.Queue(QMessageBox::Ok);
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.Help()->TimesShown() == 1; }, 30000));
    const qint64 viewer = backend.Help()->ViewerId();
    if (c.page.isNull())
        ::kill(static_cast<pid_t>(viewer), SIGSTOP);
    QElapsedTimer hung;
    hung.start();
    QSet<QString> ticks;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ticks.insert(bar->actions()[5]->text());
            return !boxes.seen.empty();
        },
        20000));
    EXPECT_LT(hung.elapsed(), 10000);
    EXPECT_EQ(boxes.seen[0].text, "Failed to launch help.");
    // A tick a second, every second, while the viewer hung.
    EXPECT_GE(ticks.size(), hung.elapsed() / 1000 - 1);
    EXPECT_FALSE(HelpOpen());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !QFileInfo::exists("/proc/" + QString::number(viewer)); }, 5000));
    EXPECT_EQ(dlg->m_bRunning, 1);
}

const QByteArray kLongWords = QByteArray("word ").repeated(48000);

INSTANTIATE_TEST_SUITE_P(
    Cases, HangTest,
    ::testing::Values(
        Hang{"TallLinesInANarrowCell",
             "<html><body><table><tr><td width=40 style=\"line-height: 256px; font-size: 64px\">" +
                 kLongWords + "</td></tr></table></body></html>"},
        Hang{"TenfoldLinesInANarrowCell",
             "<html><body><table><tr><td width=40 style=\"line-height: 1000%; font-size: 48pt\">" +
                 kLongWords + "</td></tr></table></body></html>"},
        Hang{"ViewerStopped", QByteArray()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
