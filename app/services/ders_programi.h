#pragma once

#include "core/json.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

inline constexpr qint64 kDersVarsayilanRenk = 0xFF005DA9;

// One block of a weekly study programme.
struct DersBlok
{
    QString id;
    int gun = 1; // 1 Monday .. 7 Sunday
    QString saat; // "HH:MM-HH:MM"
    QString ders;
    QString konu;
    std::optional<QString> duzey;
    qint64 renk = kDersVarsayilanRenk;
    int hedefSoru = 0;

    // None when the value is not an object. A block without an id gets a
    // fresh one (see yeniId).
    static std::optional<DersBlok> fromJson(const Json &json);
    Json toJson() const;
    DersBlok copyWith(std::optional<int> gun = {}, std::optional<QString> saat = {},
                      std::optional<int> hedefSoru = {}) const;

    // Microseconds since the epoch as decimal text, never the same twice in a run.
    static QString yeniId();
};

// A student's weekly study programme.
struct DersProgrami
{
    qint64 ogrenciId = 0;
    QString ogrenciAd;
    QString ogrenciDuzey;
    QString ogrenciFotoUrl;
    QString ogrenciOkul;
    qint64 danismanId = 0;
    QString danismanAd;
    QList<DersBlok> bloklar;
    QDateTime guncelleme;
    // Blocks that could not be read and were left out (never stored).
    int atlananBlok = 0;

    // None when the value is not an object, "bloklar" is not an array or a
    // block is not an object. With `skipBadBlocks` such blocks (or a
    // "bloklar" that is no array) are left out and counted in atlananBlok.
    static std::optional<DersProgrami> fromJson(const Json &json, bool skipBadBlocks = false);
    Json toJson() const;
};

// The result of one block on one day.
struct DersTakip
{
    qint64 ogrenciId = 0;
    QString blokId;
    QDate tarih;
    bool tamamlandi = false;
    int cozulen = 0;
    int dogru = 0;
    int yanlis = 0;
    int bos = 0;
    int hedefSoru = 0;
    QString ders;
    QString konu;
    qint64 renk = kDersVarsayilanRenk;

    static std::optional<DersTakip> fromJson(const Json &json);
    Json toJson() const;
    // "YYYY-MM-DD"
    QString tarihKey() const;
    // "<tarihKey>_<blok_id>"
    QString id() const;
};

// The totals of one subject.
struct DersToplam
{
    QString ders;
    qint64 renk = kDersVarsayilanRenk;
    int hedef = 0;
    int cozulen = 0;
    int dogru = 0;
    int yanlis = 0;
    int bos = 0;

    double dogruluk() const;
    double hedefYuzde() const;
};

// The summary of a set of tracking records.
struct DersTakipOzet
{
    int beklenenBlok = 0;
    int tamamlananBlok = 0;
    int toplamHedef = 0;
    int toplamCozulen = 0;
    int toplamDogru = 0;
    int toplamYanlis = 0;
    int toplamBos = 0;
    QMap<QString, DersToplam> dersToplamlari;

    static DersTakipOzet hesapla(const QList<DersTakip> &kayitlar, int beklenenBlok = 0);
};
