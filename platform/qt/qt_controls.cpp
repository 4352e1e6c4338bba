#include "platform/qt/qt_controls.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "common/colour_contrast.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_window.h"

namespace platform::qt {

namespace {

// The keyboard focus on an owner-drawn button: a band this wide around the
// whole button. No one colour stands out from a light face, a dark edge and a drawing that
// reaches the rim alike, so each pixel of the band takes the colour that
// stands out from the pixel it covers: navy over light, white over dark.
// Either does so by 3 : 1 or more over the pixels it is chosen for.
constexpr int kFocusBand = 4;
constexpr QRgb kBandOverLight = qRgb(0, 0, 128);
constexpr QRgb kBandOverDark = qRgb(255, 255, 255);
// Relative luminance at which the band turns from white to navy.
constexpr double kBandTurn = 0.22;

}  // namespace

// --- MarkingMenuBar ---

void MarkingMenuBar::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);
    QAction* active = activeAction();
    if (!active || !hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(actionGeometry(active)).adjusted(1, 1, -1, -1));
}

// The toolkit lays the bar out anew whenever an item's text changes (the
// clock's, every second) and forgets the item the keyboard was on: after F10
// the highlight went at the next tick and Enter did nothing. The keyboard is
// put back as it comes to the bar, on the first item, and moved along to
// where it was, so that the item looks as it did.
void MarkingMenuBar::actionEvent(QActionEvent* event) {
    QAction* keyboardOn = window()->focusWidget() == this ? activeAction() : nullptr;
    QMenuBar::actionEvent(event);
    if (!keyboardOn || activeAction() || !actions().contains(keyboardOn))
        return;
    QFocusEvent comes(QEvent::FocusIn, Qt::MenuBarFocusReason);
    QCoreApplication::sendEvent(this, &comes);
    const Qt::Key next = isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    for (qsizetype i = 0; i < actions().size() && activeAction() && activeAction() != keyboardOn;
         ++i) {
        QKeyEvent along(QEvent::KeyPress, next, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &along);
    }
}

// --- ClientArea ---

ClientArea::ClientArea(QtDialogWindow& window, QWidget* parent)
    : QWidget(parent), m_window(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QtCanvas canvas(painter);
    m_window.DialogObject().OnPaint(canvas);
}

// --- OwnerDrawButton ---

OwnerDrawButton::OwnerDrawButton(QtDialogWindow& window, int id, QWidget* parent)
    : QWidget(parent), m_window(window), m_id(id) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void OwnerDrawButton::paintEvent(QPaintEvent* /*event*/) {
    // The owner's colour brush fills the face first; the owner then draws on it.
    // Pressed, focused and disabled buttons look the same.
    const bool marked = hasFocus() && m_window.ShowsFocusMark();
    QPainter painter(this);
    if (!marked) {
        PaintFace(painter);
        return;
    }
    // The keyboard focus, once the player uses the keyboard: the face is
    // drawn aside, and the band laid over its rim pixel by pixel.
    const qreal ratio = devicePixelRatioF();
    QImage face(size() * ratio, QImage::Format_RGB32);
    face.setDevicePixelRatio(ratio);
    {
        QPainter aside(&face);
        PaintFace(aside);
    }
    const int band = qRound(kFocusBand * ratio);
    for (int y = 0; y < face.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
        const bool rim = y < band || y >= face.height() - band;
        for (int x = 0; x < face.width(); ++x) {
            if (rim || x < band || x >= face.width() - band)
                line[x] = common::Luminance(line[x]) >= kBandTurn ? kBandOverLight : kBandOverDark;
        }
    }
    painter.drawImage(QPoint(0, 0), face);
}

void OwnerDrawButton::PaintFace(QPainter& painter) {
    // The owner draws in its own pixels; on a small screen they are scaled
    // down to the button's place.
    const qreal scale = m_window.ContentScale();
    const QSize placed = m_window.PlacedSize(m_id);
    if (scale != 1 && !placed.isEmpty())
        painter.scale(qreal(width()) / placed.width(), qreal(height()) / placed.height());
    QtCanvas canvas(painter);
    Dialog& owner = m_window.DialogObject();
    const QSize own = scale != 1 && !placed.isEmpty() ? placed : size();
    const Rect rc{0, 0, own.width(), own.height()};
    canvas.FillRect(rc, owner.OnCtlColor(canvas, m_id, CtlColor::Button));
    DrawItemStruct item{m_id, &canvas, rc};
    owner.OnDrawItem(m_id, item);
}

// A key pressed on the button, Tab included, is keyboard use; a focus the window
// hands over when it is activated is not.
bool OwnerDrawButton::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        m_window.KeyboardUsed();
    return QWidget::event(event);
}

void OwnerDrawButton::focusInEvent(QFocusEvent* /*event*/) {
    update();
}

void OwnerDrawButton::focusOutEvent(QFocusEvent* /*event*/) {
    update();
}

void OwnerDrawButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void OwnerDrawButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        m_window.SendCommand(m_id, BN_CLICKED);
}

// A double-click is a click at the first release and the double-click at the
// second press; the second release reports nothing, as owner-drawn buttons do.
void OwnerDrawButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    m_window.SendCommand(m_id, BN_DOUBLECLICKED);
}

void OwnerDrawButton::keyPressEvent(QKeyEvent* event) {
    m_window.KeyboardUsed();
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_window.SendCommand(m_id, BN_CLICKED);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace platform::qt
