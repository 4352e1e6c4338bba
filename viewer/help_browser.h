// The manual's pages in a text browser, as pages of its own "help:" space:
// nothing a page names is looked for outside the help file, links lead to
// other pages of the same file and nowhere else, and a page is laid out
// only once it is known to lay out quickly.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <memory>
#include <optional>

#include "viewer/help_file.h"

namespace viewer {

class HelpBrowser : public QTextBrowser {
public:
    // `pageNotShown` is shown in place of a page that cannot be.
    HelpBrowser(const QString& pageNotShown, QWidget* parent);
    void SetFile(std::unique_ptr<ChmFile> file);
    const ChmFile* File() const { return m_file.get(); }
    QVariant loadResource(int type, const QUrl& name) override;
    // The picture at `path` of the help file, decoded at most once.
    QImage Picture(const QString& path);
    // Every resource the document asked for, as asked, and how many pictures
    // were decoded: for tests.
    const QList<QUrl>& Requests() const { return m_requests; }
    int Decoded() const { return m_decoded; }
    // How many times the pages' checks read a picture's size: for tests.
    int PictureProbes() const { return m_pictureProbes; }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void FollowLink(const QUrl& link);
    // The path inside the help file that `url` names, seen from `base`, or
    // empty when it names anything else.
    static QString InsidePath(const QUrl& base, const QUrl& url);
    // The page at `path`, when it lays out in bounded time.
    std::optional<QString> SafePage(const QString& path, const QUrl& name) const;
    // A style sheet the page asks for, while the page's sheets stay within
    // their bounds.
    QString StyleSheet(const std::optional<QByteArray>& bytes);
    std::unique_ptr<ChmFile> m_file;
    QHash<QString, QImage> m_pictures;  // by path, null when not shown
    qint64 m_decodedPixels = 0;
    int m_decoded = 0;
    mutable int m_pictureProbes = 0;
    QList<QUrl> m_requests;
    QString m_pageNotShown;
    // The page being shown: its style sheets so far, and whether they went
    // past their bounds, so that it is not shown after all.
    int m_styleSheets = 0;
    qsizetype m_styleSheetBytes = 0;
    bool m_pageRefused = false;
};

}  // namespace viewer
