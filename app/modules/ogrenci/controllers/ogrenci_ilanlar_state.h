#pragma once

#include "core/controller.h"
#include "core/json.h"
#include "core/rx.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// One listing as the student's listings page shows it, read from the
// student's keys only (`ucret`, `sure`, `danisman_adi`, `olusturma_tarihi`,
// ...); the counsellor's own listing keys are not read.
struct OgrenciIlan
{
    qint64 danismanId = 0;
    QString baslik;
    QString aciklama;
    QString tip;      // `ilan_tipi` as sent
    QString ucret;    // the text of the value as sent; "0" when none
    QString sure;     // minutes as text; empty when none
    QString danismanAdi;
    QString danismanFoto;
    QString kategori;
    QString tarih;    // `olusturma_tarihi` as sent

    static OgrenciIlan fromJson(const Json &row);
    // "Yuz Yuze" from "yuz_yuze".
    QString tipEtiketi() const;
    // "₺" and `ucret` exactly as sent.
    QString fiyatMetni() const { return QStringLiteral("₺") + ucret; }
    bool sureVar() const { return !sure.isEmpty() && sure != QStringLiteral("0"); }
};

namespace OgrenciIlanKurallari {
// Each blank-separated word with its first letter upper-cased and the rest
// lower-cased, without the Turkish dotted capital; runs of blanks stay.
QString capitalizeWords(const QString &text);
// "7 Mar 2025" from an ISO date or date-time; other texts unchanged.
QString formatDate(const QString &text);
} // namespace OgrenciIlanKurallari

// The student's listings: the search text and the chosen category go to the
// service, which filters; the newest request's reply is the one shown.
class OgrenciIlanlarState : public Controller
{
    Q_OBJECT
public:
    static constexpr int kSayfaBoyu = 20;
    static const QStringList &kategoriler();

    Rx<QList<OgrenciIlan>> ilanlar;
    Rx<bool> yukleniyor{true};
    Rx<QString> seciliKategori{QStringLiteral("Tümü")};

    const QString &arama() const { return m_arama; }
    QCoro::Task<> aramaDegisti(QString text);
    QCoro::Task<> kategoriSec(QString kategori);
    QCoro::Task<> fetchIlanlar();

private:
    QString m_arama;
    quint64 m_seq = 0;
};
