#pragma once

#include "core/rx.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

// The study plan page: a sample week of 28 tasks, the chosen weekday and the
// tasks ticked as done, kept only while the page lives.
class CalismaPlaniState : public QObject
{
    Q_OBJECT
public:
    enum class Renk {
        mavi,
        turuncu,
        yesil,
        camgobegi,
        mor,
        pembe,
        turkuaz,
        kahve,
        griMavi,
        kirmizi,
        kehribar
    };
    struct Gorev
    {
        QString saat;
        QString ders;
        QString konu;
        Renk renk;
        QString ikon; // the picture's name
    };

    explicit CalismaPlaniState(QDate bugun, QObject *parent = nullptr);

    // Weekdays 1 (Monday) .. 7.
    static const QMap<int, QList<Gorev>> &plan();
    static QList<Gorev> gorevler(int gun);
    static int anahtar(int gun, int sira) { return gun * 100 + sira; }
    static int toplamGorev();
    static const QStringList &kisaGunAdlari();
    static const QStringList &gunAdlari();
    // Monday of the week of `gun`.
    static QDate haftaBasi(const QDate &gun);

    Rx<int> seciliGun{1};
    Rx<QSet<int>> tamamlananlar;
    void gunSec(int gun);
    void degistir(int anahtar);
    bool tamamMi(int anahtar) const { return tamamlananlar().contains(anahtar); }
};
