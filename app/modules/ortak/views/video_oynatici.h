#pragma once

#include <QImage>
#include <QWidget>

class MediaPlayer;

// A video message: a loading box, "Video yüklenemedi" when the video cannot
// be loaded, else the video with play/pause and a position bar over it. It
// does not start by itself and does not loop.
class VideoOynatici : public QWidget
{
    Q_OBJECT
public:
    enum class Durum { yukleniyor, hazir, hata };

    explicit VideoOynatici(const QString &url,
                           int genislik = 260,
                           int kutuYuksekligi = 160,
                           QWidget *parent = nullptr);
    ~VideoOynatici() override;

    Durum durum() const { return m_durum; }
    MediaPlayer *player() const { return m_player; }
    void toggle();
    QSize sizeHint() const override;

Q_SIGNALS:
    void durumDegisti(VideoOynatici::Durum durum);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void yukle(const QString &url);
    void setDurum(Durum durum);
    QRectF cubuk() const;

    int m_genislik;
    int m_kutu;
    Durum m_durum = Durum::yukleniyor;
    MediaPlayer *m_player = nullptr;
    QImage m_kare;
    int m_aci = 0;
};
