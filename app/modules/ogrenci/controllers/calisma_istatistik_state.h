#pragma once

#include "core/rx.h"
#include "services/ders_programi.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One student's study figures over a chosen period, from the local
// study-programme store: completed against expected blocks, questions and
// the same per subject. The student id is given by the caller (the
// signed-in student, or a parent's child).
class CalismaIstatistikState : public QObject
{
    Q_OBJECT
public:
    using OgrenciId = std::function<qint64()>;
    enum class Donem { gun, hafta, ay, ucAy, altiAy, yil };
    static constexpr Donem kDonemler[]
        = {Donem::gun, Donem::hafta, Donem::ay, Donem::ucAy, Donem::altiAy, Donem::yil};

    explicit CalismaIstatistikState(OgrenciId ogrenciId, QObject *parent = nullptr);

    Rx<Donem> donem{Donem::hafta};
    Rx<std::optional<DersTakipOzet>> ozet;
    Rx<bool> yukleniyor{false};

    void donemSec(Donem d);
    void yukle();
    bool bosMu() const;

    static QString etiket(Donem d);
    // The days before today that the period covers (today is always in).
    static int gunOncesi(Donem d);
    // round((days + 1) / 7 x blocks), halves away from zero; 0 without a programme.
    static int beklenenBlokSayisi(const std::optional<DersProgrami> &program,
                                  const QDate &ilkGun,
                                  const QDateTime &simdi);

    // Ratios in 0..1, 0 when the divisor is 0.
    static double dogruluk(int dogru, int cozulen);
    static double hedefOrani(int cozulen, int hedef);
    // Not clamped: more completed blocks than expected read above 1.
    static double tamamlanmaOrani(int tamamlanan, int beklenen);
    static double net(int dogru, int yanlis) { return dogru - yanlis / 4.0; }
    // One decimal, a point, ties away from zero ("18.5").
    static QString netMetni(double net);
    // "80%".
    static QString yuzdeMetni(double oran);
    static QString hedefMesaji(int toplamHedef, double oran);

private:
    qint64 ogrenciId() const { return m_ogrenciId ? m_ogrenciId() : 0; }
    OgrenciId m_ogrenciId;
};
