#pragma once

#include "core/rx.h"
#include "services/ders_programi.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One student's weekly programme by day and the records of the chosen day,
// all in the local study-programme store. The student id is given by the
// caller (the signed-in student, or a parent's child), read at every step so
// that nothing is loaded or stored for nobody.
class DersProgramimState : public QObject
{
    Q_OBJECT
public:
    using OgrenciId = std::function<qint64()>;

    explicit DersProgramimState(OgrenciId ogrenciId, QObject *parent = nullptr);

    Rx<std::optional<DersProgrami>> program;
    Rx<int> seciliGun;
    Rx<bool> yukleniyor{false};
    Rx<QMap<QString, DersTakip>> gunTakipleri;
    QDate seciliTarih() const { return m_seciliTarih; }

    qint64 ogrenciId() const { return m_ogrenciId ? m_ogrenciId() : 0; }
    // Reads the programme and the chosen day's records.
    void yukle();
    void gunTakipYukle();
    void gunSec(int gun);
    // The date of weekday `gun` (1 Monday .. 7 Sunday) in the current week.
    static QDate gunDanTarih(int gun);
    bool bugun() const;

    // The chosen weekday's blocks in time order, and how many blocks each weekday has.
    QList<DersBlok> gunBloklari() const;
    int blokSayisi(int gun) const;
    bool bosMu() const { return !program() || program()->bloklar.isEmpty(); }

    struct Ilerleme
    {
        int blok = 0;
        int tamamlanan = 0;
        double oran = 0;
        int hedef = 0;
        int cozulen = 0;
        int yuzde = 0; // solved over target, 0..999
    };
    Ilerleme gunIlerleme() const;

    struct Girdi
    {
        QString cozulen;
        QString dogru;
        QString yanlis;
        QString bos;
    };
    // A field as the page reads it: trimmed, a whole number, else 0.
    static int sayiOku(const QString &text);
    // Why these counts are refused; none when they can be stored.
    static std::optional<QString> girdiSorunu(int cozulen, int dogru, int yanlis, int bos);
    // Stores the block's record for `tarih` (the day the dialog was opened
    // for, so a day change meanwhile cannot move it). The refusal's text
    // when the counts are refused or nobody is signed in.
    std::optional<QString>
    kaydet(const DersBlok &blok, const QDate &tarih, const Girdi &girdi, bool tamamla);
    void sil(const DersBlok &blok, const QDate &tarih);

private:
    OgrenciId m_ogrenciId;
    QDate m_seciliTarih;
};
