#pragma once

#include "core/rx.h"
#include "modules/bep/data/models/satir.h"

#include <QSqlDatabase>

namespace bep {

// Loads the goal catalogue asset and the sample students. It only adds: a
// lesson already stored keeps its goals, and goals are written only under
// lessons this run inserted, so a short catalogue is completed and nothing
// that exists is wiped. The sample students are renewed only with an empty
// catalogue and are recorded by id (see sema::ornekOgrencilerTablosu).
class SeedData
{
public:
    // Observable progress of the current run (the dashboard's first-run panel).
    struct Durum
    {
        Rx<QString> durum;
        Rx<double> ilerleme{0.0};
        Rx<int> islenen{0};
        Rx<int> toplam{0};
    };
    static Durum &durum();

    struct Sonuc
    {
        int dersler = 0;
        int uzunlar = 0;
        int kisalar = 0;
        int ornekler = 0;
    };
    // Runs the whole seed in one transaction; throws VeritabaniHatasi on an
    // unreadable asset or a failing statement (nothing written then stays).
    static Sonuc calistir(const QSqlDatabase &db);

    // Whether a seed ran to its end on this database (recorded by `calistir`).
    static bool yuklendiMi(const QSqlDatabase &db);
    static void yuklendiKaydet(const QSqlDatabase &db);

    static constexpr int dilim = 500;
    // The catalogue asset (tests point it at a fixture); empty = the built-in path.
    static void setKatalogYolu(const QString &yol);
    static QString katalogYolu();

private:
    static void bildir(const QString &metin, double ilerleme, std::optional<int> simdi = std::nullopt,
                       std::optional<int> toplamSayi = std::nullopt);
    static int toplu(const QSqlDatabase &db, const QString &tablo, const QList<Satir> &satirlar,
                     const QString &metin, double bas, double son);
};

} // namespace bep
