#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QNetworkAccessManager;

// A network image with a disk cache: a placeholder while it loads, the
// fallback (or a broken-image placeholder) when it fails, and no request at
// all for an empty address. Decoded at most `cacheWidth` pixels wide.
class BlogImage : public QWidget
{
    Q_OBJECT
public:
    enum class State { empty, loading, loaded, failed };

    struct Config
    {
        QString url;
        int width = -1; // -1: as wide as laid out
        int height = -1;
        int cacheWidth = 800;
        QWidget *fallback = nullptr; // taken over
        double radius = 0;           // rounded corners of the picture and placeholder
    };

    explicit BlogImage(Config config, QWidget *parent = nullptr);
    ~BlogImage() override;

    State state() const { return m_state; }
    const QPixmap &pixmap() const { return m_pixmap; }
    // Whether the fallback is what shows now.
    bool showsFallback() const;
    QSize sizeHint() const override;

    // The shared access manager of NetworkImageCache.
    static QNetworkAccessManager *network();
    static void setNetwork(QNetworkAccessManager *manager);

    // The placeholder box: surface colour and an image (or broken-image) icon.
    static void
    paintPlaceholder(QPainter &painter, const QRectF &rect, bool broken, double radius = 0);

Q_SIGNALS:
    void stateChanged(BlogImage::State state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void start();
    void setState(State state);

    Config m_config;
    QPointer<QWidget> m_fallback;
    QPixmap m_pixmap;
    State m_state = State::empty;
};
