#include "viewer/help_accessible.h"

#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include "viewer/help_browser.h"

namespace viewer {

namespace {

// The page of the help window: a document to read, not a field to edit,
// whose pictures are read as their text alternatives.
class HelpPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpPageAccessible(HelpBrowser* page)
        : QAccessibleWidget(page, QAccessible::Document) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString title = Page()->documentTitle();
            return title.isEmpty() ? Page()->window()->windowTitle() : title;
        }
        if (t == QAccessible::Value)
            return PageText();
        return QAccessibleWidget::text(t);
    }

    // The text as a reader moves through it; nothing is selected or edited.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int start, int end) const override { return PageText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(PageText().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    HelpBrowser* Page() const { return static_cast<HelpBrowser*>(widget()); }
    // The page's paragraphs, each picture replaced by its text alternative
    // (nothing for a picture marked as decoration with an empty one).
    QString PageText() const {
        QString text;
        const QTextDocument* doc = Page()->document();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            if (block != doc->begin())
                text += u'\n';
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().isImageFormat()) {
                    text += fragment.charFormat()
                                .toImageFormat()
                                .property(QTextFormat::ImageAltText)
                                .toString();
                } else {
                    text += fragment.text().replace(QChar::LineSeparator, u'\n');
                }
            }
        }
        return text;
    }
};
QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    if (auto* page = dynamic_cast<HelpBrowser*>(object))
        return new HelpPageAccessible(page);
    return nullptr;
}

}  // namespace

void InstallHelpAccessibility() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

}  // namespace viewer
