#pragma once

#include "models/mesaj/mesaj_models.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// One message drawn as a bubble: the layout of its parts at a width and
// the painting of everything but the embedded players (voice, video).
class MesajBalonu
{
public:
    // What a bubble's content is.
    enum class Icerik { silindi, metin, resim, video, dosya, ses, bos };

    struct Yerlesim
    {
        int yukseklik = 0; // the whole row, spacing included
        QRect isim;        // empty without a name line
        QRect balon;
        QRect icerik; // the players sit here
        QRect zaman;  // empty without a time
    };

    static constexpr int kResimGenislik = 240;
    static constexpr int kResimYukseklik = 160;
    static constexpr int kVideoGenislik = 260;
    static constexpr int kVideoYukseklik = 160;

    static Icerik icerikTuru(const Mesaj &m);
    static QColor renk(const Mesaj &m) { return MesajlasmaRol::renkOf(m.gonderenRol); }
    static QColor metinRengi(bool kendim)
    {
        return kendim ? QColor(Qt::white) : QColor(0x11, 0x18, 0x27);
    }
    // "PDF" or "Dosya" for file cards.
    static QString dosyaEtiketi(const Mesaj &m);
    // Size as "<MB> MB" with one decimal (1 572 864 bytes: "1.5 MB").
    static QString boyutMetni(qint64 bytes);
    static QString zamanMetni(const Mesaj &m);

    // `genislik` is the row's width; the bubble takes at most 78 % of it.
    // `resim` is the loaded picture of a photo message, if any.
    static Yerlesim yerlesim(const Mesaj &m,
                             bool kendim,
                             const QString &gonderenAd,
                             int genislik,
                             const QFont &font,
                             const QPixmap &resim = {});
    static void paint(QPainter &p,
                      const Yerlesim &y,
                      const Mesaj &m,
                      bool kendim,
                      const QString &gonderenAd,
                      const QFont &font,
                      const QPixmap &resim,
                      bool resimHatali);
};
