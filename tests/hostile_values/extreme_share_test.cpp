/*
 * Feeds pairs of counts, many far out of range, to three places that turn a share into a
 * percentage or bar height, and compares the results as text. A row names the place, the JSON
 * record and the expected text; shown() passes the record to the matching function and flattens
 * what comes back, so one test body serves all three. The expected texts carry the rule: a value
 * outside the signed 64-bit range counts as no number, while one inside it is held to the ends of
 * the bar.
 */
#include "support/test_main.h"

#include "core/json.h"
#include "modules/kurum/views/dashboard/kurum_dashboard_cards.h"
#include "sayfalar/sorubankas/sorubankas_atamalar_sayfasi.h"
#include "sayfalar/sorubankas/sorubankas_istatistik_cache.h"

#include <QTest>

// A share of two counts the service sent, made a whole percentage or bar
// height: numbers no count can be come out as 0 or as the whole bar, never
// as an overflowing cast.
class ExtremeShareTest : public QObject
{
    Q_OBJECT

    // What the site shows for `record`, as text.
    static QString shown(const QString &site, const Json &record)
    {
        // No statistic and a statistic of 0 are different results; "yok" stands for the first.
        if (site == u"istatistik") {
            const auto o = SoruIstatistikCache::oku(record);
            return o ? QString::number(o->yuzde) : QStringLiteral("yok");
        }
        if (site == u"atama") {
            const SoruAtama a = SoruAtama::fromJson(record);
            return SoruAtamalarSayfasi::yuzde(a) + u' '
                   + QString::number(SoruAtamalarSayfasi::ilerleme(a));
        }
        // Here the record must be an array with one object per day; the heights are joined in the
        // order they come back.
        QStringList heights;
        for (int h : KurumDashboardCards::trendHeights(QList<Json>(record.begin(), record.end())))
            heights << QString::number(h);
        return heights.join(u',');
    }

private Q_SLOTS:
    void shareOfTwoCountsStaysWithinItsBar_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("expected");
        const struct
        {
            const char *name;
            // JSON source text, pasted into the records below. JSON has no NaN number, so that one
            // travels as a quoted string; 18446744073709551615 is a valid integer but above the
            // signed 64-bit maximum.
            const char *value;
        } extremes[] = {{"1e308", "1e308"},
                        {"-1e308", "-1e308"},
                        {"NaN text", "\"NaN\""},
                        {"2^64-1", "18446744073709551615"}};
        // Correct answers ÷ answers (question statistics badge).
        for (const auto &e : extremes) {
            // 1e308 correct of 9 gives 0, not 100: the count is dropped, not cut down to the
            // total.
            QTest::addRow("istatistik: correct %s", e.name)
                << QStringLiteral("istatistik")
                << QByteArray(R"({"toplam_cevap": 9, "dogru_sayisi": )") + e.value + '}'
                << QStringLiteral("0");
            // Without a usable total there is nothing to divide by, so no statistic is expected at
            // all.
            QTest::addRow("istatistik: total %s", e.name)
                << QStringLiteral("istatistik")
                << QByteArray(R"({"toplam_cevap": )") + e.value + R"(, "dogru_sayisi": 3})"
                << QStringLiteral("yok");
        }
        // 2^63-1 still fits a signed 64-bit integer, so it counts and the share stops at 100.
        // Multiplying it by 100 in that type would overflow.
        QTest::newRow("istatistik: correct 2^63-1 of 1")
            << QStringLiteral("istatistik")
            << QByteArray(R"({"toplam_cevap": 1, "dogru_sayisi": 9223372036854775807})")
            << QStringLiteral("100");
        QTest::newRow("istatistik: correct -(2^63-1) of 1")
            << QStringLiteral("istatistik")
            << QByteArray(R"({"toplam_cevap": 1, "dogru_sayisi": -9223372036854775807})")
            << QStringLiteral("0");
        QTest::newRow("istatistik: 7 of 9")
            << QStringLiteral("istatistik")
            << QByteArray(R"({"toplam_cevap": 9, "dogru_sayisi": 7})") << QStringLiteral("78");

        // Finished ÷ students (assignment percentage and bar out of 1000).
        for (const auto &e : extremes) {
            QTest::addRow("atama: finished %s", e.name)
                << QStringLiteral("atama")
                << QByteArray(R"({"ogrenci_sayisi": 4, "tamamlayan": )") + e.value + '}'
                << QStringLiteral("%0 0");
            // Unlike the statistics, an assignment without a usable student count still shows a
            // share, namely 0.
            QTest::addRow("atama: students %s", e.name)
                << QStringLiteral("atama")
                << QByteArray(R"({"ogrenci_sayisi": )") + e.value + R"(, "tamamlayan": 3})"
                << QStringLiteral("%0 0");
        }
        QTest::newRow("atama: 2^63-1 of 1 finished")
            << QStringLiteral("atama")
            << QByteArray(R"({"ogrenci_sayisi": 1, "tamamlayan": 9223372036854775807})")
            << QStringLiteral("%100 1000");
        QTest::newRow("atama: -(2^63-1) of 1 finished")
            << QStringLiteral("atama")
            << QByteArray(R"({"ogrenci_sayisi": 1, "tamamlayan": -9223372036854775807})")
            << QStringLiteral("%0 0");
        // 3 / 8 is 37.5 %, rounded up to 38 in the text, while the bar gets 375 of its 1000.
        QTest::newRow("atama: 3 of 8 finished")
            << QStringLiteral("atama") << QByteArray(R"({"ogrenci_sayisi": 8, "tamamlayan": 3})")
            << QStringLiteral("%38 375");

        // A day's absences ÷ the week's largest (institution trend chart).
        for (const auto &e : extremes) {
            // The unusable day counts as 0 and must not become the week's largest either; the 5
            // then is the largest and fills the bar.
            QTest::addRow("trend: day %s", e.name)
                << QStringLiteral("trend")
                << QByteArray(R"([{"devamsiz": )") + e.value + R"(}, {"devamsiz": 5}])"
                << QStringLiteral("0,100");
        }
        QTest::newRow("trend: day -(2^63-1)")
            << QStringLiteral("trend")
            << QByteArray(R"([{"devamsiz": -9223372036854775807}, {"devamsiz": 5}])")
            << QStringLiteral("0,100");
        // 5 / (2^63-1) is almost 0, yet 6 is expected: a day with absences keeps a small bar,
        // while the rows above expect 0 for a negative day.
        QTest::newRow("trend: day 2^63-1")
            << QStringLiteral("trend")
            << QByteArray(R"([{"devamsiz": 9223372036854775807}, {"devamsiz": 5}])")
            << QStringLiteral("100,6");
        QTest::newRow("trend: 3 and 6")
            << QStringLiteral("trend") << QByteArray(R"([{"devamsiz": 3}, {"devamsiz": 6}])")
            << QStringLiteral("50,100");
    }
    void shareOfTwoCountsStaysWithinItsBar()
    {
        QFETCH(QString, site);
        QFETCH(QByteArray, record);
        QFETCH(QString, expected);
        const Json parsed = json::parse(QByteArrayView(record));
        // A row whose pasted JSON is broken stops here; it could otherwise pass by giving the 0
        // that many rows expect.
        QVERIFY(!parsed.is_discarded());
        QCOMPARE(shown(site, parsed), expected);
    }
};

NUVELA_REGISTER_TEST(ExtremeShareTest);
#include "extreme_share_test.moc"
