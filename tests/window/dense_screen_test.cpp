// Tiles on dense screens: above a device pixel ratio of 1 each face comes
// from the letter strip drawn at twice the resolution, the board keeping its
// 480 x 480 logical pixels; at 1 it stays the 68-pixel cell replicated.
// CTest runs this file's tests once more with QT_SCALE_FACTOR=2.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/app.h"
#include "platform/qt/qt_util.h"
#include "tests/window/window_fixture.h"

namespace {

class DenseScreenTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(DenseScreenTest, TileFacesComeFromTheStripThatSuitsTheScreen) {
    const int n = GetParam();
    const int t = 480 / n;
    StoreSize(n);
    platform::qt::QtDialogWindow& w = Open();
    EXPECT_EQ(w.Client()->size(), QSize(480, 480));  // logical pixels, whatever the screen

    const QPixmap grabbed = w.Client()->grab();
    const qreal ratio = grabbed.devicePixelRatio();
    const int scale = qRound(ratio);
    ASSERT_EQ(ratio, scale) << "the test expects a whole device pixel ratio";
    const QImage screen = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), QSize(480 * scale, 480 * scale));

    const QImage& cells = scale > 1 ? platform::qt::DoubleResolutionImageOf(dlg->Letters())
                                    : platform::qt::ImageOf(dlg->Letters());
    const int cell = 68 * (scale > 1 ? 2 : 1);
    ASSERT_EQ(cells.size(), QSize(26 * cell, cell));

    const int face = (t - 2) * scale;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (r == n - 1 && c == n - 1)
                continue;
            const int k = static_cast<int>(dlg->Board().Record({r, c}).chLetter) - 'A';
            // The cell enlarged to the face's device pixels by replication.
            QImage expected(face, face, QImage::Format_RGB32);
            QPainter painter(&expected);
            painter.drawImage(QRect(0, 0, face, face), cells, QRect(k * cell, 0, cell, cell));
            painter.end();
            const int x0 = (c * t + 1) * scale, y0 = (r * t + 1) * scale;
            for (int y = 0; y < face; ++y)
                for (int x = 0; x < face; ++x)
                    ASSERT_EQ(screen.pixel(x0 + x, y0 + y), expected.pixel(x, y))
                        << "tile " << r << "," << c << " device pixel " << x << "," << y;
            // The black rim is one logical pixel: `scale` device pixels.
            for (int i = 0; i < t * scale; ++i)
                ASSERT_EQ(screen.pixel(c * t * scale + i, r * t * scale) & 0xFFFFFF, 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DenseScreenTest, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// The double-resolution drawing is used only when it decodes at exactly
// twice the size; otherwise the strip is drawn as it is.
TEST_F(WindowTest, DoubleResolutionDrawingIsTakenOnlyAtTwiceTheSize) {
    const platform::Bitmap strip = platform::LoadBitmap(IDB_LETTERS);
    const platform::Bytes real = strip.DoubleResolutionFile();
    const QByteArray otherSize = [] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(3536, 137, QImage::Format_RGB32).save(&buffer, "PNG");
        return png;
    }();
    const QByteArray damaged(reinterpret_cast<const char*>(real.data()), 500);
    struct Case {
        platform::Bytes file;
        bool taken;
    };
    auto bytes = [](const QByteArray& a) {
        return platform::Bytes(reinterpret_cast<const std::uint8_t*>(a.constData()),
                               static_cast<std::size_t>(a.size()));
    };
    for (const Case& c : {Case{real, true}, Case{bytes(otherSize), false},
                          Case{bytes(damaged), false}, Case{{}, false}}) {
        platform::Bitmap b = platform::LoadBitmap(IDB_LETTERS);
        b.SetDoubleResolution(c.file);
        const QImage& image = platform::qt::DoubleResolutionImageOf(b);
        EXPECT_EQ(!image.isNull(), c.taken);
        if (c.taken) {
            EXPECT_EQ(image.size(), QSize(3536, 136));
        }
    }
}

}  // namespace
