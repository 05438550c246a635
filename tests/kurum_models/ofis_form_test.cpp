#include "support/test_main.h"

#include "modules/kurum/models/ofis/ofis_form.h"

#include <QTest>

using namespace Ofis;

// What the back-office form reader sends for what was typed.
class OfisFormTest : public QObject
{
    Q_OBJECT

    static Form tekAlan(Alan a)
    {
        Form f;
        f.alanlar = {std::move(a)};
        return f;
    }

private Q_SLOTS:
    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("grouped comma decimal") << "12.500,50" << true << 12500.5;
        QTest::newRow("comma decimal") << "12,5" << true << 12.5;
        QTest::newRow("point decimal") << "1500.5" << true << 1500.5;
        QTest::newRow("grouped thousands") << "1.500" << true << 1500.0;
        QTest::newRow("millions") << "1.250.000" << true << 1250000.0;
        QTest::newRow("point grouped comma last") << "1,500.25" << true << 1500.25;
        QTest::newRow("lira sign and blanks") << " ₺ 2.000 " << true << 2000.0;
        QTest::newRow("zero point") << "0.500" << true << 0.5;
        QTest::newRow("negative") << "-12,5" << true << -12.5;
        QTest::newRow("whole") << "750" << true << 750.0;
        QTest::newRow("letters") << "on iki" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("bad groups") << "1.2.3" << false << 0.0;
        QTest::newRow("trailing mark") << "12," << false << 0.0;
        QTest::newRow("mixed text") << "12a" << false << 0.0;
        QTest::newRow("only sign") << "₺" << false << 0.0;
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const std::optional<double> d = tutarOku(text);
        QCOMPARE(d.has_value(), readable);
        if (readable)
            QCOMPARE(*d, value);
    }

    // Each kind of field: what is typed and what goes out, or the "Uyarı" text.
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("defaultJson");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("warning");
        const int metin = int(AlanTuru::metin), tam = int(AlanTuru::tamSayi),
                  tutar = int(AlanTuru::tutar), tarih = int(AlanTuru::tarih),
                  saat = int(AlanTuru::saat), anahtar = int(AlanTuru::anahtar),
                  secim = int(AlanTuru::secim), satirlar = int(AlanTuru::satirlar);
        QTest::newRow("text as typed") << metin << "  34 ABC 12 " << "null" << false
                                       << R"({"k":"  34 ABC 12 "})" << "";
        QTest::newRow("text trimmed") << metin << "  Gezi " << "null" << true << R"({"k":"Gezi"})"
                                      << "";
        QTest::newRow("empty text takes default")
            << metin << "" << R"("kayit_belgesi")" << true << R"({"k":"kayit_belgesi"})" << "";
        QTest::newRow("empty text without default") << metin << "" << "null" << false
                                                    << R"({"k":""})" << "";
        QTest::newRow("lines keep breaks") << satirlar << "a\nb" << "null" << true
                                           << R"({"k":"a\nb"})" << "";
        QTest::newRow("whole number") << tam << "2019" << "null" << false << R"({"k":2019})" << "";
        QTest::newRow("empty whole number is null") << tam << "" << "null" << false
                                                    << R"({"k":null})" << "";
        QTest::newRow("empty whole number takes default") << tam << " " << "40" << false
                                                          << R"({"k":40})" << "";
        QTest::newRow("whole number with letters refused")
            << tam << "20a" << "null" << false << "" << "Yıl bir tam sayı olmalıdır";
        QTest::newRow("turkish amount") << tutar << "12.500,50" << "null" << false
                                        << R"({"k":12500.5})" << "";
        QTest::newRow("unreadable amount refused, never 0")
            << tutar << "12 lira" << "0" << false << ""
            << "Yıl okunamadı: \"12 lira\" bir tutar değil";
        QTest::newRow("date") << tarih << "2025-03-05" << "null" << false
                              << R"({"k":"2025-03-05"})" << "";
        QTest::newRow("no such date") << tarih << "2025-02-30" << "null" << false << ""
                                      << "Yıl geçerli bir tarih değil";
        QTest::newRow("empty date") << tarih << "" << "null" << false << R"({"k":""})" << "";
        QTest::newRow("time") << saat << "09:30" << "null" << false << R"({"k":"09:30"})" << "";
        QTest::newRow("bad time") << saat << "25:00" << "null" << false << ""
                                  << "Yıl geçerli bir saat değil";
        QTest::newRow("switch on") << anahtar << "1" << "null" << false << R"({"k":true})" << "";
        QTest::newRow("switch off") << anahtar << "" << "null" << false << R"({"k":false})"
                                    << "";
        QTest::newRow("choice code") << secim << "minibus" << "null" << false
                                     << R"({"k":"minibus"})" << "";
    }
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, defaultJson);
        QFETCH(bool, trim);
        QFETCH(QString, sent);
        QFETCH(QString, warning);
        Alan a;
        a.tur = AlanTuru(kind);
        a.anahtar = QStringLiteral("k");
        a.etiket = QStringLiteral("Yıl *");
        a.kirp = trim;
        a.varsayilan = json::parse(defaultJson);
        const Okunan o = oku(tekAlan(a), {{QStringLiteral("k"), typed}});
        QCOMPARE(o.uyari, warning);
        QCOMPARE(o.govde ? json::dumpString(*o.govde) : QString(), sent);
    }

    // Required texts, the declared key order, hidden fields and a date range.
    void requiredOrderAndVisibility()
    {
        Form f;
        Alan plaka{.anahtar = QStringLiteral("plaka"), .etiket = QStringLiteral("Plaka *"),
                   .zorunlu = QStringLiteral("Plaka zorunludur")};
        Alan yil{.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("model_yili"),
                 .etiket = QStringLiteral("Yıl")};
        Alan tip{.tur = AlanTuru::secim, .anahtar = QStringLiteral("tip"),
                 .secenekler = {{QStringLiteral("binek"), {}}, {QStringLiteral("otobus"), {}}}};
        Alan not_{.anahtar = QStringLiteral("not"),
                  .gorunur = [](const Girdi &g) { return g.value(QStringLiteral("tip")) == u"otobus"; }};
        Alan gun{.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"),
                 .etiket = QStringLiteral("Tarih"), .enErken = QDate(2025, 1, 1),
                 .enGec = QDate(2025, 12, 31)};
        f.alanlar = {plaka, yil, tip, not_, gun};

        Girdi g = ilkGirdi(f);
        QCOMPARE(g.value(QStringLiteral("tip")), QStringLiteral("binek"));
        QCOMPARE(oku(f, g).uyari, QStringLiteral("Plaka zorunludur"));
        g[QStringLiteral("plaka")] = QStringLiteral("   ");
        g[QStringLiteral("tarih")] = QStringLiteral("2025-06-01");
        QCOMPARE(json::dumpString(*oku(f, g).govde),
                 QStringLiteral(R"({"plaka":"   ","model_yili":null,"tip":"binek","tarih":"2025-06-01"})"));
        g[QStringLiteral("tip")] = QStringLiteral("otobus");
        g[QStringLiteral("not")] = QStringLiteral("x");
        QCOMPARE(json::dumpString(*oku(f, g).govde),
                 QStringLiteral(R"({"plaka":"   ","model_yili":null,"tip":"otobus","not":"x","tarih":"2025-06-01"})"));
        g[QStringLiteral("tarih")] = QStringLiteral("2026-01-02");
        QCOMPARE(oku(f, g).uyari, QStringLiteral("Tarih geçerli bir tarih değil"));
    }
};

NUVELA_REGISTER_TEST(OfisFormTest);
#include "ofis_form_test.moc"
