#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;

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
    };

    explicit BlogImage(Config config, QWidget *parent = nullptr);
    ~BlogImage() override;

    State state() const { return m_state; }
    const QPixmap &pixmap() const { return m_pixmap; }
    // Whether the fallback is what shows now.
    bool showsFallback() const;
    QSize sizeHint() const override;

    // The shared access manager (with the disk cache); tests may put their own.
    static QNetworkAccessManager *network();
    static void setNetwork(QNetworkAccessManager *manager);

Q_SIGNALS:
    void stateChanged(BlogImage::State state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void start();
    void finish(QNetworkReply *reply);
    void setState(State state);
    QString cacheKey() const;

    Config m_config;
    QPointer<QWidget> m_fallback;
    QPointer<QNetworkReply> m_reply;
    QPixmap m_pixmap;
    State m_state = State::empty;
};
