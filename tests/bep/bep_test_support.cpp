/*
 * Gives a test its own folder by pointing the module's shared database and seed catalogue into it,
 * and takes those settings back on destruction. The catalogue has to be written before the
 * database is first filled from it. The query helpers read the file over a second connection, so
 * they see what was stored and not what a controller holds.
 */
#include "bep_test_support.h"

#include "core/clock.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/database/seed_data.h"

#include <QFile>
#include <QSqlQuery>

#include <nlohmann/json.hpp>

BepOrtam::BepOrtam()
{
    bep::AppDatabase::instance()->setYol(dbYolu());
    bep::SeedData::setKatalogYolu(yol(QStringLiteral("katalog.json")));
    bep::logger().resetForTests();
    bep::logger().setPlatformLog([](auto &&...) {});
}

// Drops the extra connection while the folder still exists, since m_dir is destroyed after this
// body. The clock is put back too, in case a test replaced it.
BepOrtam::~BepOrtam()
{
    bep::AppDatabase::instance()->setYol({});
    bep::SeedData::setKatalogYolu({});
    if (QSqlDatabase::contains(QStringLiteral("dogrudan")))
        QSqlDatabase::removeDatabase(QStringLiteral("dogrudan"));
    bep::logger().resetForTests();
    Clock::setSource({});
}

void BepOrtam::katalogYaz(int dersSayisi)
{
    nlohmann::ordered_json dersler = nlohmann::ordered_json::array();
    nlohmann::ordered_json uzun = nlohmann::ordered_json::object();
    nlohmann::ordered_json kisa = nlohmann::ordered_json::object();
    for (int i = 0; i < dersSayisi; ++i) {
        const std::string ad = "Ders " + std::to_string(i);
        dersler.push_back(ad);
        // Long-term goals are keyed by lesson name and short-term goals by the long-term text, so
        // texts must be unique; 3 lessons give 6 long and 12 short goals.
        for (int u = 0; u < 2; ++u) {
            const std::string metin = ad + " uzun " + std::to_string(u);
            uzun[ad].push_back(metin);
            kisa[metin] = {metin + " kısa 0", metin + " kısa 1"};
        }
    }
    nlohmann::ordered_json belge = {{"dersler", {{"ilkogretim", dersler}}}, {"uzun", uzun}, {"kisa", kisa}};
    katalogMetniYaz(QByteArray::fromStdString(belge.dump()));
}

void BepOrtam::katalogMetniYaz(const QByteArray &metin)
{
    QFile f(yol(QStringLiteral("katalog.json")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(metin);
}

QSqlDatabase BepOrtam::dogrudan()
{
    QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("dogrudan"))
                          ? QSqlDatabase::database(QStringLiteral("dogrudan"))
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dogrudan"));
    db.setDatabaseName(dbYolu());
    db.open();
    return db;
}

// Returns -1 when the query fails or has no row, which keeps that apart from a count of 0.
qint64 BepOrtam::sayi(const QString &sql)
{
    QSqlQuery q(dogrudan());
    q.exec(sql);
    return q.next() ? q.value(0).toLongLong() : -1;
}

QStringList BepOrtam::satirMetinleri(const QString &sql)
{
    QSqlQuery q(dogrudan());
    q.exec(sql);
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}
