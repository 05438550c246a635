#pragma once

#include "core/json.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The counsellors a parent sees: the approved counsellors of the parent's
// institution and all approved counsellors, one card each.
namespace VeliDanismanlar {

struct Danisman
{
    qint64 id = 0;
    QString adSoyad;
    QString fotoUrl;
    QString sehir;
    QString ilce;
    double rating = 0.0;
    qint64 deneyimYili = 0;
    bool isOnline = false;
    QStringList uzmanlikAlanlari; // a text stays one entry, unsplit

    static Danisman fromJson(const Json &map);
    // "<ilce>, <sehir>", or the city alone; empty without a city.
    QString yer() const;
};

// A failed reply, or one without a "data" list, gives none.
std::optional<QList<Danisman>> listeOf(const ApiResponse &reply);
// The first 100 approved counsellors; of the institution when `kurumId` > 0.
QCoro::Task<ApiResponse> onaylilar(qint64 kurumId);

} // namespace VeliDanismanlar
