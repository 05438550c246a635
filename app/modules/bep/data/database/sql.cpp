/*
 * Runs SQL for the module and turns a failed prepare or execution into a VeritabaniHatasi. Values
 * are bound, but table and column names are pasted into the text, so they must come from the
 * program and not from input. A Satir is sorted by column name, and that one order lines up the
 * column list, the placeholders and the values. Islem groups such calls so that they take effect
 * together or not at all.
 */
#include "sql.h"

#include "modules/bep/data/api/bep_hatasi.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <utility>
#include <vector>

namespace bep::sql {

namespace {
// Call it straight after the failure, while `sorgu` still holds the error. The command is cut to
// 120 characters, and an error code that is not a number becomes 0.
[[noreturn]] void hata(const QSqlQuery &sorgu, const QString &komut)
{
    const QSqlError hataBilgisi = sorgu.lastError();
    throw VeritabaniHatasi(u"Veritabanı işlemi başarısız: " + hataBilgisi.text() + u" ["
                               + komut.simplified().left(120) + u']',
                           hataBilgisi.nativeErrorCode().toInt());
}

QStringList kolonlar(const Satir &satir)
{
    QStringList ad = satir.keys();
    return ad;
}
} // namespace

// Binds by position, so `degerler` needs one value for each "?" in the order of the text. The
// returned query is executed but stands before its first row; call next() before reading.
QSqlQuery calistir(const QSqlDatabase &db, const QString &komut, const QVariantList &degerler)
{
    QSqlQuery sorgu(db);
    sorgu.setForwardOnly(true); // rows are read once, in order: no client-side row cache
    if (!sorgu.prepare(komut))
        hata(sorgu, komut);
    for (const QVariant &d : degerler)
        sorgu.addBindValue(d);
    if (!sorgu.exec())
        hata(sorgu, komut);
    return sorgu;
}

QList<Satir> satirlar(const QSqlDatabase &db, const QString &komut, const QVariantList &degerler)
{
    QSqlQuery sorgu = calistir(db, komut, degerler);
    QList<Satir> sonuc;
    const QSqlRecord kayit = sorgu.record();
    // The columns in key order: each row's map grows at its end, with no
    // search per column. Of two columns of one name the later one is kept.
    std::vector<std::pair<QString, int>> sirali;
    sirali.reserve(size_t(kayit.count()));
    for (int i = 0; i < kayit.count(); ++i)
        sirali.emplace_back(kayit.fieldName(i), i);
    // Stability matters for equal names: a select of two columns called `id` keeps their order, so
    // the second is inserted last and wins.
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    while (sorgu.next()) {
        Satir satir;
        for (const auto &[ad, i] : sirali)
            satir.insert(satir.cend(), ad, sorgu.value(i));
        sonuc.append(std::move(satir));
    }
    return sonuc;
}

// No row and a NULL both give 0. Callers that select an id can read 0 as "not found", since
// automatically assigned ids start at 1.
qint64 sayi(const QSqlDatabase &db, const QString &komut, const QVariantList &degerler)
{
    QSqlQuery sorgu = calistir(db, komut, degerler);
    if (!sorgu.next())
        return 0;
    return sorgu.value(0).toLongLong();
}

namespace {
// For `dersler` with ad, kademe and sira this gives "INSERT INTO dersler (ad, kademe, sira) VALUES
// (?, ?, ?)".
QString eklemeKomutu(const QString &tablo, const QStringList &ad, Cakisma cakisma)
{
    return QString(cakisma == Cakisma::yoksay ? QStringLiteral("INSERT OR IGNORE INTO ")
                                              : QStringLiteral("INSERT INTO "))
           + tablo + u" (" + ad.join(u", ") + u") VALUES ("
           + QStringList(ad.size(), QStringLiteral("?")).join(u", ") + u')';
}
} // namespace

qint64 ekle(const QSqlDatabase &db, const QString &tablo, const Satir &satir, Cakisma cakisma)
{
    QSqlQuery sorgu = calistir(db, eklemeKomutu(tablo, kolonlar(satir), cakisma), satir.values());
    // An ignored insert changes no row, yet SQLite's last insert id would still be that of an
    // earlier insert; 0 tells the caller nothing was added.
    if (sorgu.numRowsAffected() <= 0)
        return 0;
    return sorgu.lastInsertId().toLongLong();
}

// Has no transaction of its own: without an Islem around it, rows before a failing one stay. An
// empty list runs nothing.
void hepsiniEkle(const QSqlDatabase &db, const QString &tablo, const QList<Satir> &satirlar)
{
    // One prepared statement while the rows name the same columns.
    QSqlQuery sorgu(db);
    QStringList hazir;
    QString komut;
    for (const Satir &satir : satirlar) {
        if (const QStringList ad = kolonlar(satir); ad != hazir) {
            komut = eklemeKomutu(tablo, ad, Cakisma::yok);
            if (!sorgu.prepare(komut))
                hata(sorgu, komut);
            hazir = ad;
        }
        int i = 0;
        // Every placeholder is bound anew for each row, so no value of the previous row carries
        // over.
        for (auto it = satir.cbegin(); it != satir.cend(); ++it)
            sorgu.bindValue(i++, it.value());
        if (!sorgu.exec())
            hata(sorgu, komut);
    }
}

// An existing row is updated in place, so columns the row does not name keep their values and no
// delete cascades to its children, as a replace could cause. The row must name a column besides
// `id`, or the SET list is empty.
void ekleVeyaGuncelle(const QSqlDatabase &db, const QString &tablo, const Satir &satir)
{
    const QStringList ad = kolonlar(satir);
    QStringList atamalar;
    for (const QString &kolon : ad)
        if (kolon != u"id")
            atamalar << kolon + u" = excluded." + kolon;
    const QString komut = u"INSERT INTO " + tablo + u" (" + ad.join(u", ") + u") VALUES ("
                          + QStringList(ad.size(), QStringLiteral("?")).join(u", ")
                          + u") ON CONFLICT(id) DO UPDATE SET " + atamalar.join(u", ");
    calistir(db, komut, satir.values());
}

int guncelle(const QSqlDatabase &db, const QString &tablo, const Satir &satir, qint64 id)
{
    QStringList atamalar;
    QVariantList degerler;
    for (auto it = satir.cbegin(); it != satir.cend(); ++it) {
        atamalar << it.key() + u" = ?";
        degerler << it.value();
    }
    // Bound last because the placeholder in WHERE follows those of SET. A result of 0 means no row
    // has this id.
    degerler << id;
    QSqlQuery sorgu = calistir(
        db, u"UPDATE " + tablo + u" SET " + atamalar.join(u", ") + u" WHERE id = ?", degerler);
    return sorgu.numRowsAffected();
}

// Savepoints nest where a second BEGIN would fail, and the counter gives each its own name. The
// outermost one acts as the transaction; an inner one becomes permanent only with it.
Islem::Islem(const QSqlDatabase &db)
    : m_db(db)
{
    static quint64 sayac = 0;
    m_ad = u"islem_" + QString::number(++sayac);
    calistir(m_db, u"SAVEPOINT " + m_ad);
}

Islem::~Islem()
{
    if (m_bitti)
        return;
    // Uses exec directly because calistir could throw, and a throw from a destructor ends the
    // program. ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must
    // follow.
    QSqlQuery geri(m_db);
    geri.exec(u"ROLLBACK TO " + m_ad);
    geri.exec(u"RELEASE " + m_ad);
}

void Islem::onayla()
{
    calistir(m_db, u"RELEASE " + m_ad);
    // Set only after RELEASE succeeded; if that throws, the destructor still rolls back.
    m_bitti = true;
}

} // namespace bep::sql
