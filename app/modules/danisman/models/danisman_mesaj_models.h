#pragma once

#include "core/json.h"

// A conversation summary of the counsellor's inbox; only the unread count is kept.
struct DanismanKonusmaModel
{
    qint64 okunmamisSayisi = 0;
    static DanismanKonusmaModel fromJson(const Json &row)
    {
        return {json::intAt(row, "okunmamis_sayisi")};
    }
};

// One message of an open conversation; only its id is kept (the poll's cursor).
struct DanismanMesajModel
{
    qint64 id = 0;
    static DanismanMesajModel fromJson(const Json &row) { return {json::intAt(row, "id")}; }
};
