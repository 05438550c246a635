#pragma once

#include "core/json.h"
#include "models/devamsizlik/devamsizlik_ozeti.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What the parent's pages read of the linked child from the service: the
// absences of a month, the approved appointments and the trial exams. Each
// loader gives none when the read failed (the page keeps what it shows).
namespace VeliCocukVerisi {

// The calendar month of `day`, first to last day, as "yyyy-MM-dd".
struct AyAraligi
{
    QString baslangic;
    QString bitis;
};
AyAraligi ayAraligi(const QDate &day);

struct Devamsizlik
{
    DevamsizlikOzeti ozet;
    QList<Json> kayitlar; // the reply's records, when it lists them
};
// A failed reply, or one without data, is none.
std::optional<Devamsizlik> devamsizlikOf(const ApiResponse &reply);
// This month's absences on the application clock.
QCoro::Task<std::optional<Devamsizlik>> devamsizliklar(qint64 veliId, qint64 cocukId);

// The parent's approved appointments, the first `limit` objects as listed.
QCoro::Task<std::optional<QList<Json>>> onayliRandevular(qint64 veliId, int limit = 3);

struct Sinavlar
{
    QList<Json> sonuclar;
    std::optional<QString> cocukAdi; // the reply's "cocuk_adi"
};
std::optional<Sinavlar> sinavlarOf(const ApiResponse &reply);
QCoro::Task<ApiResponse> sinavlar(qint64 veliId);

// The dashboard's last-exam card texts.
struct SonDeneme
{
    QString ad;
    QString puan;
    QString tarih;
    QString net;
};
SonDeneme sonDenemeOf(const Json &exam);

// The other party and the time of an appointment row.
QString randevuKisi(const Json &randevu);
QString randevuZamani(const Json &randevu);

} // namespace VeliCocukVerisi
