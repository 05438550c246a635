#pragma once

#include <QHash>
#include <QSet>
#include <QTextBrowser>

// A post's rendered HTML: laid out at its full height (the page scrolls),
// pictures fetched from the web only and fitted to the width, links opened
// in the browser. Nothing from the text runs, and no local file is read.
class BlogContentBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    static constexpr int kMaxImages = 60;

    explicit BlogContentBrowser(QWidget *parent = nullptr);

    // The element styles of the post detail for a width class.
    static QString styleSheet(bool desktop);
    void setPost(const QString &html, bool desktop, double fontSize);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void fitHeight();
    // Where each picture stands in the text, by address.
    void indexImages();
    // Lays out again the part of the text whose pictures arrived.
    void relayoutArrived();
    QImage fitted(const QPixmap &pixmap) const;

    QSet<QString> m_requested;
    QSet<QString> m_arrived;
    QMultiHash<QString, int> m_imagePositions;
    // Width -> height of the current content; emptied when it changes.
    mutable QHash<int, int> m_heights;
    bool m_relayoutQueued = false;
};
