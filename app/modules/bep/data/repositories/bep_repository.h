#pragma once

#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/bep_amac.h"

#include <memory>
#include <optional>

namespace bep {

class AppDatabase;

class BepRepository
{
public:
    explicit BepRepository(std::shared_ptr<AppDatabase> db);

    // Newest first; the filters are optional.
    QList<Bep> hepsi(std::optional<BepDurum> durum = std::nullopt,
                     std::optional<qint64> ogrenciId = std::nullopt);
    std::optional<Bep> getir(qint64 id);
    qint64 ekle(const Bep &bep);
    // Throws when no row has the plan's id; a plan without id is ignored.
    void guncelle(const Bep &bep);
    void sil(qint64 id);
    qint64 sayi(std::optional<BepDurum> durum = std::nullopt);

    QList<BepAmac> amaclarGetir(qint64 bepId);
    // Rows with an id are updated in place (their evaluations stay), rows
    // without one are inserted. A catalogue text the caller leaves empty
    // keeps the row's stored text, else is filled in from the catalogue.
    // One transaction.
    void amaclariTopluEkle(const QList<BepAmac> &amaclar);
    QList<BepUyesi> uyelerGetir(qint64 bepId);
    void uyeleriTopluEkle(const QList<BepUyesi> &uyeler);
    QList<BepDestekHizmeti> destekHizmetleriGetir(qint64 bepId);
    // Replaces the plan's services: the delete and the inserts in one transaction.
    void destekHizmetleriToplu(qint64 bepId, const QList<BepDestekHizmeti> &hizmetler);

private:
    std::shared_ptr<AppDatabase> m_db;
};

} // namespace bep
