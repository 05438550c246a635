#pragma once

#include "core/json.h"

#include <QList>
#include <QString>

// One service listing a counsellor publishes.
struct DanismanIlanModel
{
    qint64 id = 0;
    qint64 danismanId = 0;
    QString danismanAdSoyad;
    QString danismanFotoUrl;
    QString baslik;
    QString aciklama;
    QString ilanTipi = QStringLiteral("online_gorusme");
    double fiyat = 0;
    qint64 sureDakika = 60;
    QString kategori;
    QString sehir;
    QString ilanDurumu = QStringLiteral("aktif");
    qint64 maxKatilimci = 1;

    static DanismanIlanModel fromJson(const Json &json);
    // Without the owner's name and photo.
    Json toJson() const;
    bool isAktif() const { return ilanDurumu == u"aktif"; }
    bool operator==(const DanismanIlanModel &) const = default;
};

// The four listing kinds, in the order the create dialog offers them.
namespace IlanTipleri {
struct Tip
{
    QString kod;
    QString etiket;
};
const QList<Tip> &hepsi();
// The label of a code; the code itself for any other.
QString etiket(const QString &kod);
// The code of a label; empty for "Tümü" or any other label.
QString kod(const QString &etiket);
// "₺" and the amount rounded half away from zero, no thousands separators.
QString fiyatMetni(double fiyat);
} // namespace IlanTipleri
