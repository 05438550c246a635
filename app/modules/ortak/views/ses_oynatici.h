#pragma once

#include <QColor>
#include <QWidget>

class MediaPlayer;

// A voice note inside a bubble: a round play/pause button, a progress bar
// and the time. Each bubble has its own player.
class SesOynatici : public QWidget
{
    Q_OBJECT
public:
    SesOynatici(const QString &url,
                qint64 sureSn,
                const QColor &renk = Qt::white,
                QWidget *parent = nullptr);
    ~SesOynatici() override;

    static constexpr int kGenislik = 220;
    static constexpr int kYukseklik = 40;

    // 95 s give "01:35"; minutes are not wrapped at 60.
    static QString fmt(qint64 ms);

    bool caliyor() const { return m_caliyor; }
    qint64 konumMs() const { return m_konumMs; }
    qint64 sureMs() const;
    double ilerleme() const;
    QString zamanMetni() const;
    MediaPlayer *player() const { return m_player; }
    void toggle();

    QSize sizeHint() const override { return {kGenislik, kYukseklik}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_url;
    qint64 m_bilinenMs;
    QColor m_renk;
    MediaPlayer *m_player = nullptr; // none when the machine cannot play media
    qint64 m_konumMs = 0;
    qint64 m_oynaticiSureMs = 0;
    bool m_caliyor = false;
};
