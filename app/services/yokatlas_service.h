/*
 * Declares a stateless set of static calls, so no instance or setup order is needed on this class
 * itself. A search returns one result object, directly or through a coroutine task, while a
 * statistics getter returns one optional JSON block for a year and a programme code.
 */
#pragma once

#include "yokatlas_program.h"

#include <QCoroTask>

#include <optional>

// The atlas screens' entry: searches by programme kind and the statistics
// blocks of a programme.
class YokatlasService
{
public:
    // Blocks the calling thread until the database answers; the page start is read from
    // params.offset.
    static YokatlasAramaSonucu searchLisansPrograms(const YokatlasAramaParams &params);
    // The associate-degree search never filters by score type.
    static YokatlasAramaSonucu searchOnlisansPrograms(const YokatlasAramaParams &params);
    // The same searches on a worker thread.
    static QCoro::Task<YokatlasAramaSonucu> searchLisansProgramsAsync(YokatlasAramaParams params);
    // Takes params by value, unlike the blocking form, because the coroutine can outlive the
    // caller's object. The score type is cleared in a copy here too.
    static QCoro::Task<YokatlasAramaSonucu> searchOnlisansProgramsAsync(YokatlasAramaParams params);

    // This getter and those below pass yil and yopKodu on unchecked and may return an empty
    // optional, so test the result before reading it.
    static std::optional<Json> getProgramDetay(int yil, const QString &yopKodu);
    static std::optional<Json> getCinsiyetDagilimi(int yil, const QString &yopKodu);
    static std::optional<Json> getOrtalamaNetler(int yil, const QString &yopKodu);
    static std::optional<Json> getAkademisyenSayilari(int yil, const QString &yopKodu);
    static std::optional<Json> getDegisimProgramlari(int yil, const QString &yopKodu);
    static std::optional<Json> getTercihIstatistikleri(int yil, const QString &yopKodu);
    static std::optional<Json> getSehirDagilimi(int yil, const QString &yopKodu);
    static std::optional<Json> getLiseTuruDagilimi(int yil, const QString &yopKodu);
    static std::optional<Json> getTercihEdilenProgramlar(int yil, const QString &yopKodu);
    static std::optional<Json> getYatayGecisBilgileri(int yil, const QString &yopKodu);
    static std::optional<Json> getTabanPuanIstatistikleri(int yil, const QString &yopKodu);
    static std::optional<Json> getKontenjanYerlesme(int yil, const QString &yopKodu);
    static std::optional<Json> getOkulBirincisiYerlesen(int yil, const QString &yopKodu);
    static std::optional<Json> getOgrenimDurumu(int yil, const QString &yopKodu);
    static std::optional<Json> getYerlesenIlDagilimi(int yil, const QString &yopKodu);
    static std::optional<Json> getYerlesenPuanBilgileri(int yil, const QString &yopKodu);
    static std::optional<Json> getTercihEdilenUniversiteler(int yil, const QString &yopKodu);
    static std::optional<Json> getTercihKullanmaOranlari(int yil, const QString &yopKodu);
};
