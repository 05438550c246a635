/*
 * Fills the discover page in one pass: counsellors and listings from the service first, then the
 * top programmes from the local atlas database. The service part never stops the atlas part, since
 * a failed reply simply becomes an empty list. The atlas read gets another try after a refresh
 * when it comes back empty or throws, and the two flags are set at the very end.
 */
#include "ogrenci_kesfet_state.h"

#include "services/api_services/danisman_api_service.h"
#include "services/yokatlas_local_db.h"

#include <QDate>
#include <QDebug>

namespace {
QList<Json> rows(const ApiResponse &r, qsizetype limit)
{
    QList<Json> out;
    if (!r.success || !r.payload().is_array())
        return out;
    for (const Json &row : r.payload()) {
        if (row.is_object() && out.size() < limit)
            out.append(row);
    }
    return out;
}

qsizetype total(const OgrenciKesfetState::TopListe &table)
{
    qsizetype n = 0;
    for (const auto &entry : table)
        n += entry.second.size();
    return n;
}

QString summary(const OgrenciKesfetState::TopListe &table)
{
    QStringList parts;
    for (const auto &entry : table)
        parts.append(entry.first + u'=' + QString::number(entry.second.size()));
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" (toplam=")
           + QString::number(total(table)) + u')';
}
} // namespace

QCoro::Task<> OgrenciKesfetState::yukle()
{
    auto self = sharedAs<OgrenciKesfetState>();
    yukleniyor = true;
    // Both calls are made before the first await so that the requests can overlap; awaiting each
    // at once would hold the second back until the first had answered.
    auto danismanlar = DanismanApiService::getDanismanlar(6);
    auto ilanlar = DanismanApiService::getDanismanIlanlari(5);
    const ApiResponse d = co_await std::move(danismanlar);
    const ApiResponse i = co_await std::move(ilanlar);
    populerDanismanlar = rows(d, 6);
    sonIlanlar = rows(i, 5);
    TopListe table;
    try {
        table = YokatlasLocalDb::getAllTopProgramlar();
        qDebug().noquote() << QStringLiteral("Top programlar yüklendi: ") + summary(table);
        // Counts programmes over all score types, so a table that has its score types but only
        // empty lists also triggers the refresh.
        if (total(table) == 0) {
            qDebug().noquote() << QStringLiteral("Veri bulunamadı, DB yenileniyor...");
            YokatlasLocalDb::refresh();
            table = YokatlasLocalDb::getAllTopProgramlar();
            qDebug().noquote() << QStringLiteral("Refresh sonrası: ") + summary(table);
        }
        topProgramlar = table;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Top programlar yüklenemedi: ")
                                  + QString::fromUtf8(e.what());
        // Also reached when the refresh above threw, so one load can refresh twice. If this try
        // fails as well, it is logged and topProgramlar keeps its earlier value.
        try {
            YokatlasLocalDb::refresh();
            topProgramlar = YokatlasLocalDb::getAllTopProgramlar();
        } catch (const std::exception &again) {
            qDebug().noquote() << QStringLiteral("Refresh de başarısız: ")
                                      + QString::fromUtf8(again.what());
        }
    }
    // Set after a failure too: it says that the attempt is over, not that there are programmes.
    topYuklendi = true;
    yukleniyor = false;
}

QPair<QString, QString> OgrenciKesfetState::gununSozu(const QDate &date)
{
    static const QPair<QString, QString> quotes[] = {
        {QStringLiteral("Başarı, her gün tekrarlanan küçük çabaların toplamıdır."),
         QStringLiteral("Robert Collier")},
        {QStringLiteral("Geleceği tahmin etmenin en iyi yolu onu yaratmaktır."),
         QStringLiteral("Peter Drucker")},
        {QStringLiteral("Bugün yapabileceğini yarına bırakma."), QStringLiteral("Atasözü")},
    };
    // Day 7 gives index 1 and day 30 index 0. An invalid date has day 0 and gets the first quote.
    return quotes[date.day() % 3];
}
