#pragma once

#include "core/user_role.h"

#include <QString>

#include <functional>

struct DanismanModel;

// Who the counsellor pages (directory, listings, map, public profile) are
// shown to, and where their actions lead. The default is the counsellor.
struct DanismanSayfaRolu
{
    UserRole rol = UserRole::danisman;
    // A counsellor's public profile: the route prefix the id follows.
    QString detayRotasi = QStringLiteral("/danisman/detay/");
    QString haritaRotasi = QStringLiteral("/danisman/harita");
    // "Mesaj Gönder"; empty: the counsellor's own messaging.
    std::function<void(const DanismanModel &)> mesajAc;
    // The map places counsellors without coordinates at their province's centre.
    bool ilMerkezindeGoster = false;
    // The map shows only approved counsellors.
    bool sadeceOnayli = true;

    void detayAc(qint64 id) const;
};
