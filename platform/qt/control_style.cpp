#include "platform/qt/control_style.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include "common/colour_contrast.h"

namespace platform::qt {

namespace {

// A focus ring needs 3 : 1 against what is behind it; behind it lie the
// shades of a button's bevel, so it is made to stand 4.5 : 1 from the plain
// colour.
constexpr double kFocusRingContrast = 4.5;

// Controls of the dialogs and boxes that a player sees under any palette.
// The style's own radio ring is a shade of the face (1.2 : 1 under a dark
// theme), so the ring is drawn here in the text's colour, the dot of the
// chosen one too; and the keyboard focus gets a ring of its own, in the
// palette's highlight made to stand 3 : 1 from the face.
class ControlStyle : public QProxyStyle {
public:
    // A widget with a style of its own takes its style's palette: this one
    // is the desktop's, as every other widget's.
    QPalette standardPalette() const override { return QGuiApplication::palette(); }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            DrawFocusRing(option, painter, option->rect, QPalette::Window);
            return;
        }
        if (element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPalette& palette = option->palette;
        const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
        const qreal side = std::min(box.width(), box.height());
        const QRectF circle(box.center() - QPointF(side, side) / 2, QSizeF(side, side));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(palette.color(QPalette::WindowText), 1.5));
        painter->setBrush(palette.color(QPalette::Base));
        painter->drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
        if (option->state & State_On) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(palette.color(QPalette::Text));
            const qreal dot = side * 0.22;
            painter->drawEllipse(circle.center(), dot, dot);
        }
        painter->restore();
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == CE_PushButtonLabel && button && option->direction == Qt::RightToLeft &&
            !button->icon.isNull() && !button->text.isEmpty()) {
            DrawRightToLeftLabel(*button, painter);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            DrawFocusRing(option, painter, option->rect.adjusted(1, 1, -1, -1), QPalette::Button);
    }

private:
    // The toolkit lays a button's icon and text out from the right wrongly:
    // the text lands against the left edge, cut. Here the two stand together
    // in the middle, the icon on the right, where a reader from the right
    // meets it first.
    void DrawRightToLeftLabel(const QStyleOptionButton& button, QPainter* painter) const {
        const int spacing = 6;
        const QSize iconSize = button.iconSize;
        // The underline of a mnemonic splits the joined letters of a
        // right-to-left script apart; the key still works without it.
        const int textWidth = button.fontMetrics.size(Qt::TextHideMnemonic, button.text).width();
        const QRect& r = button.rect;
        const int left =
            r.left() + std::max(0, (r.width() - iconSize.width() - spacing - textWidth) / 2);
        const int flags = Qt::AlignCenter | Qt::TextDontClip | Qt::TextHideMnemonic;
        drawItemText(painter, QRect(left, r.top(), textWidth, r.height()), flags, button.palette,
                     button.state & State_Enabled, button.text, QPalette::ButtonText);
        const QIcon::Mode mode = button.state & State_Enabled ? QIcon::Normal : QIcon::Disabled;
        const QRect iconRect(
            QPoint(left + textWidth + spacing, r.top() + (r.height() - iconSize.height()) / 2),
            iconSize);
        painter->drawPixmap(
            iconRect, button.icon.pixmap(iconSize, painter->device()->devicePixelRatioF(), mode));
    }

    static void DrawFocusRing(const QStyleOption* option, QPainter* painter, const QRect& r,
                              QPalette::ColorRole behind) {
        const QPalette& palette = option->palette;
        const QColor ring = common::ReadableOn(palette.color(QPalette::Highlight),
                                               palette.color(behind), kFocusRingContrast);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(ring, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

}  // namespace

QStyle* SharedControlStyle() {
    static QPointer<ControlStyle> style;
    if (!style) {
        style = new ControlStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace platform::qt
