// The checks a help page passes before it is laid out read it as the layout
// engine reads it: whatever whitespace, entity, quoting, exponent, escape
// or unit spells a size, the size is the one the engine would lay out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "viewer/page_check.h"

namespace {

QByteArray Page(const QByteArray& body) {
    return "<html><head><title>T</title></head><body>" + body + "</body></html>";
}

struct PageCase {
    const char* name;
    QByteArray body;
    bool safe;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class PageCheckTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageCheckTest, SizesAreReadAsTheLayoutEngineReadsThem) {
    EXPECT_EQ(viewer::PageIsSafe(Page(GetParam().body)), GetParam().safe);
}

const QByteArray kLongText = QByteArray("word ").repeated(2000);

INSTANTIATE_TEST_SUITE_P(
    Cases, PageCheckTest,
    ::testing::Values(
        // Attributes: the same size, however it is written.
        PageCase{"Plain", "<img src=p.png width=100000 height=10>", false},
        PageCase{"TabBeforeTheValue", "<img src=p.png width=\t100000 height=\t100000>", false},
        PageCase{"NewlinesAroundTheSign", "<img src=p.png width\n=\n100000>", false},
        PageCase{"SpacesInsideTheQuotes", "<img src=p.png width=\" 100000 \">", false},
        PageCase{"NoBreakSpaceEntity", "<img src=p.png width=\"&nbsp;100000\">", false},
        PageCase{"DigitsAsEntities", "<img src=p.png width=\"&#49;&#x30;0000\">", false},
        PageCase{"Exponent", "<img src=p.png height=1e5>", false},
        PageCase{"Infinite", "<img src=p.png height=inf>", false},
        PageCase{"SpaceBeforeTheName", "< img src=p.png width=100000>", false},
        PageCase{"QuotedBracketBeforeIt", "<img alt=\">\" width=100000 src=p.png>", false},
        PageCase{"TableWidthPercent", "<table width=\"100000%\"><tr><td>x</td></tr></table>",
                 false},
        PageCase{"CellPadding", "<table cellpadding=1e6><tr><td>x</td></tr></table>", false},
        PageCase{"ColumnsSpanned", "<table><tr><td colspan=20000>x</td></tr></table>", false},
        PageCase{"RowsSpanned", "<table><tr><td rowspan=1000000>x</td></tr></table>", false},
        // What the engine does not read as a size is none.
        PageCase{"SingleQuotesKeepEntities", "<img src=p.png width='&#49;00000'>", true},
        PageCase{"AfterASlash", "<img src=p.png / width=100000>", true},
        PageCase{"WithAUnit", "<img src=p.png width=100000px>", true},
        PageCase{"InAComment", "<!-- <img width=100000> --><p>x</p>", true},
        PageCase{"SizesThatFit",
                 "<table width=\"100%\" border=1 cellpadding=3><tr><td width=50%>"
                 "<img src=p.png width=4096 height=16></td></tr></table>",
                 true},
        // Style attributes: whitespace, comments, escapes and units.
        PageCase{"StyleTab", "<p style=\"width:\t100000px\">x</p>", false},
        PageCase{"StyleComment", "<p style=\"width:/**/100000px\">x</p>", false},
        PageCase{"StyleEscapedName", "<p style=\"w\\69 dth: 100000px\">x</p>", false},
        PageCase{"StyleInches", "<p style=\"margin-top: 100in\">x</p>", false},
        PageCase{"StyleExponent", "<p style=\"padding: 1e5px\">x</p>", false},
        PageCase{"LargeFont", "<p style=\"font-size: 256px\">" + kLongText + "</p>", false},
        PageCase{"LargeFontInPoints", "<p style=\"font-size: 200pt\">x</p>", false},
        PageCase{"TallLines", "<p style=\"line-height: 4000px\">" + kLongText + "</p>", false},
        PageCase{"TallLinesByFactor", "<p style=\"line-height: 400\">x</p>", false},
        PageCase{"DeepIndent", "<p style=\"-qt-block-indent: 4000\">x</p>", false},
        PageCase{"StyleThatFits",
                 "<p style=\"font-size: 48pt; line-height: 150%; margin: 0 4px; color: #123456;"
                 " font-family: 'DejaVu Sans 12345678'\">x</p>",
                 true},
        // Style sheets of the page itself.
        PageCase{"SheetWidth", "<style>img { width: 100000px }</style><p>x</p>", false},
        PageCase{"SheetInMedia", "<style>@media screen { p { font-size: 900px } }</style><p>x</p>",
                 false},
        PageCase{"SheetThatFits",
                 "<style>table.keys th { color: #202020; padding: 3px }</style><p>x</p>", true},
        // Words as the layout breaks them: at blocks and spaces, not inline
        // tags.
        PageCase{"LettersInParagraphs", QByteArray("<p>a</p>").repeated(3000), true},
        PageCase{"LettersInLines", QByteArray("a<br>").repeated(3000), true},
        PageCase{"LettersInBold", QByteArray("<b>a</b>").repeated(3000), false},
        PageCase{"LettersJoinedByEntities", QByteArray("a&nbsp;").repeated(3000), false},
        PageCase{"LettersSpacedByEntities", QByteArray("a&#32;").repeated(3000), true},
        // Pictures: each costs the layout more the more there are.
        PageCase{"AThousandPictures", QByteArray("<img src=p.png>").repeated(1000), true},
        PageCase{"OnePictureMore", QByteArray("<img src=p.png>").repeated(1001), false},
        // Nesting as the engine builds it: cells outside rows get tables.
        PageCase{"ParagraphsDoNotNest", QByteArray("<p>x").repeated(1000), true},
        PageCase{"DivisionsDo", QByteArray("<div>x").repeated(100), false},
        PageCase{"SpaceBeforeTheTable", QByteArray("< table><tr><td>").repeated(7), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The manual's own pages pass, as they are.
TEST(PageCheck, TheManualsPagesPass) {
    const QDir sources(TAVOLK_SOURCE_DIR "/help/src");
    const QStringList pages = sources.entryList({"*.html"});
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        QFile file(sources.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        EXPECT_TRUE(viewer::PageIsSafe(file.readAll())) << page.toStdString();
    }
}

}  // namespace
