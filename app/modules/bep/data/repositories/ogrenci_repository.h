#pragma once

#include "modules/bep/data/models/ogrenci.h"

#include <memory>
#include <optional>

namespace bep {

class AppDatabase;

class OgrenciRepository
{
public:
    explicit OgrenciRepository(std::shared_ptr<AppDatabase> db);

    // By name; a non-empty text must appear in the name, school number or class.
    QList<Ogrenci> hepsi(const QString &arama = {});
    std::optional<Ogrenci> getir(qint64 id);
    qint64 ekle(const Ogrenci &ogrenci);
    // Throws when no row has the record's id.
    void guncelle(const Ogrenci &ogrenci);
    void sil(qint64 id);
    qint64 sayi();

private:
    std::shared_ptr<AppDatabase> m_db;
};

} // namespace bep
