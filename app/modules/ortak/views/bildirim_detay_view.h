#pragma once

#include "models/bildirim/bildirim.h"
#include "widgets/icons/icons.h"

#include <QWidget>

class MediaPlayer;
class QLabel;
class QSlider;
class QToolButton;

// One notification in full: header card, age and sender, body, the
// attached medium and up to two link buttons. Opening it marks it read.
class BildirimDetayView : public QWidget
{
    Q_OBJECT
public:
    explicit BildirimDetayView(Bildirim bildirim, QWidget *parent = nullptr);

    const Bildirim &bildirim() const { return m_bildirim; }

    // "1023 B", "1.5 KB", "1.0 MB".
    static QString boyut(qint64 bytes);
    // Two-digit minutes and seconds; minutes are not wrapped (3725 s: "62:05").
    static QString fmt(qint64 ms);

private:
    QWidget *govde();
    QWidget *medya();
    QWidget *baglantiButonu(const IconGlyph &ikon,
                            const QString &etiket,
                            const QString &url,
                            const QString &ad);
    QWidget *dosyaKart(const QString &tur);
    QWidget *sesSatiri();
    void sesToggle();
    void followAudio();
    void sesGoster();

    Bildirim m_bildirim;
    QColor m_renk;
    MediaPlayer *m_audio = nullptr;
    bool m_caliyor = false;
    qint64 m_konum = 0;
    qint64 m_sure = 0;
    QToolButton *m_oynat = nullptr;
    QSlider *m_kaydirici = nullptr;
    QLabel *m_zaman = nullptr;
};
