#pragma once

#include "modules/bep/data/models/satir.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariantList>

#include <QSqlQuery>

// Statements with bound values; every failure throws VeritabaniHatasi with
// the driver's text. Table and column names come from the module's own
// constants and records, never from outside input.
namespace bep::sql {

QSqlQuery calistir(const QSqlDatabase &db, const QString &komut, const QVariantList &degerler = {});
QList<Satir>
satirlar(const QSqlDatabase &db, const QString &komut, const QVariantList &degerler = {});
// The first column of the first row as an integer; 0 when empty.
qint64 sayi(const QSqlDatabase &db, const QString &komut, const QVariantList &degerler = {});

enum class Cakisma { yok, yoksay };
// INSERT of the row's columns; the new id, or 0 when the row was ignored.
qint64 ekle(const QSqlDatabase &db,
            const QString &tablo,
            const Satir &satir,
            Cakisma cakisma = Cakisma::yok);
// INSERT of every row, the statement prepared once for rows of the same columns.
void hepsiniEkle(const QSqlDatabase &db, const QString &tablo, const QList<Satir> &satirlar);
// INSERT ... ON CONFLICT(id) DO UPDATE of every column but id.
void ekleVeyaGuncelle(const QSqlDatabase &db, const QString &tablo, const Satir &satir);
// UPDATE of every column of the row "id = ?"; the number of rows changed.
int guncelle(const QSqlDatabase &db, const QString &tablo, const Satir &satir, qint64 id);

// A transaction that rolls back unless committed; nests through savepoints.
class Islem
{
public:
    explicit Islem(const QSqlDatabase &db);
    ~Islem();
    Islem(const Islem &) = delete;
    Islem &operator=(const Islem &) = delete;
    void onayla();

private:
    QSqlDatabase m_db;
    QString m_ad;
    bool m_bitti = false;
};

} // namespace bep::sql
