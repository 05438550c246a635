/*
 * Runs the ledger, spending, report, payment tracking and payroll controllers against a fake
 * service, checking the queries and bodies they send and the figures, lists, texts and CSV they
 * derive from the replies. A slot scripts a reply for the first load, takes a loaded controller
 * through the fixture and then counts requests from zero. Income and expense share one base class,
 * so most ledger slots run the same body for both. init() signs institution 7 in and pins the
 * clock to 14 March 2025, which gives the month, year and default date in the expected texts. A
 * write's reply is queued only after the first load, as that load would otherwise take it.
 */
#include "kurum_fixture.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_defter_controller.h"
#include "modules/kurum/controllers/kurum_finans_rapor_controller.h"
#include "modules/kurum/controllers/kurum_harcama_controller.h"
#include "modules/kurum/controllers/kurum_maas_bordro_controller.h"
#include "modules/kurum/controllers/kurum_odeme_takip_controller.h"

#include <chrono>

namespace {
// Both ledgers, the report, payment tracking and payroll are scripted under this one path;
// spending has its own. The modul or tablo value tells the requests apart.
const QString kFinans = QStringLiteral("kurum/kurum_finans/kurum_finans.php");
const QString kHarcama = QStringLiteral("kurum/kurum_finans/kurum_harcama.php");

// Joins the query's pairs in the order they were sent, giving texts such as
// "kurum_id=7&modul=ozet&yil=2024", so a comparison also checks the key order.
QString sorgu(const FakeService::Request &r)
{
    QStringList parts;
    for (const auto &[k, v] : r.query)
        parts.append(k + u'=' + v);
    return parts.join(u'&');
}

// Builds a successful list reply. A null toplam, as the spending slots pass with {}, leaves the
// "toplam_tutar" key out, while 0 sends it as a number. The delay lets one reply arrive after a
// later one.
FakeService::Reply defter(const Json &rows, const Json &toplam, std::chrono::milliseconds delay = {})
{
    Json body{{"success", true}, {"data", rows}};
    if (!toplam.is_null())
        body["toplam_tutar"] = toplam;
    auto r = FakeService::json(body);
    r.delay = delay;
    return r;
}
} // namespace

// The income, expense and report controllers against the fake service:
// what each read and write sends, the period as a context, the search, the
// distribution and the CSV texts.
class KurumFinansControllersTest : public QObject
{
    Q_OBJECT
    KurumFixture f;

    template<typename T>
    std::shared_ptr<T> settled()
    {
        return f.settled<T>();
    }
    // The income or the expense ledger, settled.
    std::shared_ptr<KurumDefterController> defterKontrol(bool gelir)
    {
        // The two concrete types come back as their common base, so one slot can test either
        // ledger by a bool column.
        if (gelir)
            return settled<KurumGelirController>();
        return settled<KurumGiderController>();
    }
    // Needs at least one request in the log, so callers first wait for the count to reach 1.
    QList<QPair<QString, QString>> lastQuery() const { return f.service->requests().last().query; }
    // Every query asked, in sorted order.
    QStringList siraliSorgular() const
    {
        // The spending list and its statistics are asked together and may be logged in either
        // order. Sorting makes the result fixed: "action=istatistik" comes before
        // "action=listele".
        QStringList got;
        for (const auto &r : f.service->requests())
            got.append(sorgu(r));
        got.sort();
        return got;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpSignedIn(7);
        // The date is pinned before any slot makes its controller, because the controller's first
        // period is taken from it.
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 14), QTime(10, 0)); });
    }
    void cleanup()
    {
        f.tearDownKurum();
        // The static clock source is reset, as it would otherwise stay pinned for whatever runs
        // next.
        Clock::setSource({});
    }

    // The list query in the service's key order, the category only when chosen.
    void ledgerQueries_data()
    {
        QTest::addColumn<bool>("gelir");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QString>("sent");
        // "Tümü" means no filter, so the kategori key is absent instead of being sent with that
        // word.
        QTest::newRow("gelir all") << true << "Tümü" << "kurum_id=7&modul=gelir&ay=3&yil=2025";
        QTest::newRow("gelir kayit") << true << "kayit" << "kurum_id=7&modul=gelir&kategori=kayit&ay=3&yil=2025";
        QTest::newRow("gider kira") << false << "kira" << "kurum_id=7&modul=gider&kategori=kira&ay=3&yil=2025";
    }
    void ledgerQueries()
    {
        QFETCH(bool, gelir);
        QFETCH(QString, kategori);
        QFETCH(QString, sent);
        // The scripted reply serves both the first load and the one started by setKategori().
        f.service->script(kFinans, defter(Json::array(), 0));
        std::shared_ptr<KurumDefterController> c = defterKontrol(gelir);
        c->setKategori(kategori);
        // The first load is not in the count, so 1 means the request made by setKategori(). The
        // row with "Tümü" expects that request as well.
        QTRY_COMPARE(f.service->count(kFinans), 1);
        QStringList parts;
        for (const auto &[k, v] : lastQuery())
            parts.append(k + u'=' + v);
        QCOMPARE(parts.join(u'&'), sent);
    }

    // A total sent as text counts; a reply without data empties the list.
    void totalAndRows_data()
    {
        QTest::addColumn<Json>("reply");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("total");
        QTest::newRow("number") << Json{{"success", true}, {"data", Json::array({{{"id", 1}}})}, {"toplam_tutar", 250.5}} << 1 << 250.5;
        QTest::newRow("numeric text") << Json{{"success", true}, {"data", Json::array({{{"id", 1}}})}, {"toplam_tutar", "1250"}} << 1 << 1250.0;
        // Missing data on a success is an empty ledger with total 0, not a failure. Data of a
        // wrong type is treated differently, as the next slot shows.
        QTest::newRow("no data, no total") << Json{{"success", true}} << 0 << 0.0;
    }
    void totalAndRows()
    {
        QFETCH(Json, reply);
        QFETCH(int, rows);
        QFETCH(double, total);
        f.service->script(kFinans, FakeService::json(reply));
        auto c = settled<KurumGelirController>();
        QCOMPARE(c->gelirler().size(), rows);
        QCOMPARE(c->toplamTutar(), total);
    }

    // A wrong-type data is a failure: the first load shows it, nothing is emptied later.
    void wrongTypeDataIsAFailure()
    {
        f.service->script(kFinans, FakeService::json(Json{{"success", true}, {"data", "yok"}}));
        auto c = settled<KurumGelirController>();
        // Here "data" is present but is a text instead of a list, so an error is kept and no rows
        // are made up from it.
        QVERIFY(!c->hata().isEmpty());
        QVERIFY(c->gelirler().isEmpty());
    }

    // A month change empties the period, and only the newest reply fills it.
    void newestPeriodWins()
    {
        f.service->script(kFinans, defter(Json::array({{{"id", 1}, {"baslik", "Mart"}}}), 100));
        auto c = settled<KurumGelirController>();
        QCOMPARE(c->gelirler().size(), 1);
        // February's reply takes 400 ms and January's has no delay, so the answer to the earlier
        // request arrives last.
        f.service->enqueue(kFinans, defter(Json::array({{{"id", 2}, {"baslik", "Şubat"}}}), 200,
                                           std::chrono::milliseconds(400)));
        f.service->enqueue(kFinans, defter(Json::array({{{"id", 3}, {"baslik", "Ocak"}}}), 300));
        c->setDonem(2, 2025);
        // Checked straight after setDonem(), before any reply can be handled, so March's row and
        // its total of 100 are dropped at once.
        QVERIFY(c->gelirler().isEmpty());
        QCOMPARE(c->toplamTutar(), 0.0);
        c->setDonem(1, 2025);
        QTRY_COMPARE(f.service->count(kFinans), 2);
        QTRY_VERIFY(!c->yukleniyor());
        // The 500 ms outlast February's 400 ms. Without this wait the checks would run before the
        // late reply arrived and could not show that it is ignored.
        QTest::qWait(500);
        QCOMPARE(c->gelirler().size(), 1);
        QCOMPARE(json::stringAt(c->gelirler().first(), "baslik"), QStringLiteral("Ocak"));
        QCOMPARE(c->toplamTutar(), 300.0);
    }

    // Month stepping across the year is the selector's; the controller
    // sends what it is given.
    void periodSent()
    {
        f.service->script(kFinans, defter(Json::array(), 0));
        auto c = settled<KurumGiderController>();
        // Month 12 with year 2024 goes out exactly as given, with no shift of the month and no use
        // of the clock's year.
        c->setDonem(12, 2024);
        QTRY_COMPARE(f.service->count(kFinans), 1);
        QCOMPARE(f.service->requests().last().queryValue(QStringLiteral("ay")), QStringLiteral("12"));
        QCOMPARE(f.service->requests().last().queryValue(QStringLiteral("yil")), QStringLiteral("2024"));
    }

    // The search: trimmed, simple Turkish lower-casing on both sides, over
    // the title, the description and the third key.
    void search_data()
    {
        QTest::addColumn<bool>("gelir");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("kira any case") << false << "  kira " << QList<qint64>{1, 2, 3};
        QTest::newRow("invoice only on expense") << false << "fx-9" << QList<qint64>{4};
        QTest::newRow("student only on income") << true << "zeynep" << QList<qint64>{4};
        QTest::newRow("empty keeps all") << true << "" << QList<qint64>{1, 2, 3, 4};
        // İ becomes a plain i, which occurs in "Kira", "kira", the lowered "KIRA" and "Diğer", so
        // the four rows stay.
        QTest::newRow("İ lowers to i") << true << "İ" << QList<qint64>{1, 2, 3, 4};
    }
    void search()
    {
        QFETCH(bool, gelir);
        QFETCH(QString, metin);
        QFETCH(QList<qint64>, ids);
        // Row 4 has both an invoice number and a student name. The same rows therefore show that
        // expenses search only the first of them and income only the second.
        const Json rows = Json::array({{{"id", 1}, {"baslik", "Kira"}},
                                       {{"id", 2}, {"baslik", "kira ödemesi"}},
                                       {{"id", 3}, {"aciklama", "KIRA"}},
                                       {{"id", 4}, {"baslik", "Diğer"}, {"fatura_no", "FX-9"}, {"ogrenci_adi", "Zeynep"}}});
        f.service->script(kFinans, defter(rows, 0));
        std::shared_ptr<KurumDefterController> c = defterKontrol(gelir);
        c->setArama(metin);
        QList<qint64> got;
        for (const Json &r : c->filtrelenmis())
            got.append(json::intAt(r, "id"));
        QCOMPARE(got, ids);
        // The ledger's search filters the rows already loaded and asks the service nothing, unlike
        // the spending search further down.
        QCOMPARE(f.service->count(kFinans), 0);
    }

    void distribution_data()
    {
        QTest::addColumn<Json>("rows");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<double>>("sums");
        // The amount "50.5" counts although it is text, and its missing category becomes "diger".
        // The unreadable "çok" adds 0, so kayit stays at 100.
        QTest::newRow("text, missing, unreadable")
            << Json::array({{{"kategori", "kayit"}, {"tutar", 100}},
                            {{"tutar", "50.5"}},
                            {{"kategori", "kayit"}, {"tutar", "çok"}}})
            << QStringList{"kayit", "diger"} << QList<double>{100, 50.5};
        // The second "a" row has no amount and adds 0, so a and c tie at 10. They keep the order
        // of first appearance, with a before c, behind b at 30.
        QTest::newRow("largest first, ties in order")
            << Json::array({{{"kategori", "a"}, {"tutar", 10}},
                            {{"kategori", "b"}, {"tutar", 30}},
                            {{"kategori", "c"}, {"tutar", 10}},
                            {{"kategori", "a"}}})
            << QStringList{"b", "a", "c"} << QList<double>{30, 10, 10};
        QTest::newRow("none") << Json::array() << QStringList{} << QList<double>{};
    }
    void distribution()
    {
        QFETCH(Json, rows);
        QFETCH(QStringList, codes);
        QFETCH(QList<double>, sums);
        // kategoriDagilim() is static and works on a plain list, so this slot needs neither a
        // controller nor a reply.
        QList<Json> list(rows.begin(), rows.end());
        QStringList gotCodes;
        QList<double> gotSums;
        for (const auto &[k, v] : KurumDefterController::kategoriDagilim(list)) {
            gotCodes.append(k);
            gotSums.append(v);
        }
        QCOMPARE(gotCodes, codes);
        QCOMPARE(gotSums, sums);
    }

    void ledgerCsv_data()
    {
        QTest::addColumn<bool>("gelir");
        QTest::addColumn<Json>("rows");
        QTest::addColumn<QString>("csv");
        // With no rows the header line is still written, line break included.
        QTest::newRow("empty income") << true << Json::array()
                                      << "Tarih;Baslik;Kategori;Tutar;OdemeYontemi;Aciklama\n";
        // In the first row the separator in "A;B" becomes a comma and the line break a space, so a
        // row keeps its columns and its one line. The code kayit is replaced by its label, while
        // the unknown yeni_kod is kept as it is. Missing fields stay empty between their
        // separators.
        QTest::newRow("income separators, breaks, unknown code")
            << true
            << Json::array({{{"tarih", "2025-03-01"}, {"baslik", "A;B"}, {"kategori", "kayit"}, {"tutar", 1500},
                             {"odeme_yontemi", "nakit"}, {"aciklama", "bir\niki"}},
                            {{"baslik", "X"}, {"kategori", "yeni_kod"}, {"tutar", "12.5"}}})
            << "Tarih;Baslik;Kategori;Tutar;OdemeYontemi;Aciklama\n"
               "2025-03-01;A,B;Kayıt;1500;nakit;bir iki\n"
               ";X;yeni_kod;12.5;;\n";
        // The expense file has an extra FaturaNo column before the description. A title starting
        // with "=" gets a leading apostrophe, so a spreadsheet takes it as text and not as a
        // formula.
        QTest::newRow("expense with invoice, formula guarded")
            << false
            << Json::array({{{"tarih", "2025-03-02"}, {"baslik", "=SUM(A1)"}, {"kategori", "kira"}, {"tutar", 30000},
                             {"fatura_no", "F-1"}}})
            << "Tarih;Baslik;Kategori;Tutar;OdemeYontemi;FaturaNo;Aciklama\n"
               "2025-03-02;'=SUM(A1);Kira;30000;;F-1;\n";
    }
    void ledgerCsv()
    {
        QFETCH(bool, gelir);
        QFETCH(Json, rows);
        QFETCH(QString, csv);
        f.service->script(kFinans, defter(rows, 0));
        std::shared_ptr<KurumDefterController> c = defterKontrol(gelir);
        QCOMPARE(c->csvUret(), csv);
    }

    // The add's body in the service's order with the institution and today's
    // date when none is given; the delete's query; their texts.
    void writes_data()
    {
        QTest::addColumn<bool>("gelir");
        QTest::addColumn<bool>("ekle");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("said");
        // The caller's fields come first in the body, then kurum_id, the date and the action. The
        // call gives no date, so 2025-03-14 comes from the pinned clock.
        QTest::newRow("income add") << true << true << true
                                    << R"({"baslik":"Aidat","tutar":12.5,"kategori":"kayit","kurum_id":7,"tarih":"2025-03-14","action":"gelir_ekle"})"
                                    << "Başarılı ✓|Gelir başarıyla eklendi";
        // The refusal carries no message, so the controller's own text for this ledger is shown.
        QTest::newRow("expense add refused") << false << true << false
                                             << R"({"baslik":"Aidat","tutar":12.5,"kategori":"kayit","kurum_id":7,"tarih":"2025-03-14","action":"gider_ekle"})"
                                             << "Hata|Gider eklenemedi";
        // A delete uses the action "sil" for both ledgers, and tablo says which one the id belongs
        // to.
        QTest::newRow("income delete") << true << false << true
                                       << R"({"action":"sil","tablo":"gelir","id":5,"kurum_id":7})"
                                       << "Başarılı ✓|Gelir silindi";
        QTest::newRow("expense delete refused") << false << false << false
                                                << R"({"action":"sil","tablo":"gider","id":5,"kurum_id":7})"
                                                << "Hata|Silinemedi";
    }
    void writes()
    {
        QFETCH(bool, gelir);
        QFETCH(bool, ekle);
        QFETCH(bool, accepted);
        QFETCH(QString, sent);
        QFETCH(QString, said);
        f.service->script(kFinans, defter(Json::array(), 0));
        std::shared_ptr<KurumDefterController> c = defterKontrol(gelir);
        // Queued after the first load, so the write takes this reply. Reads that follow fall back
        // to the scripted empty list.
        f.service->enqueue(kFinans, FakeService::json(Json{{"success", accepted}}));
        const bool ok = ekle ? f.run(c->ekle(Json{{"baslik", "Aidat"}, {"tutar", 12.5}, {"kategori", "kayit"}}))
                             : f.run(c->sil(5));
        QCOMPARE(ok, accepted);
        // The first request in the log is the write itself; a reload may come after it, so last()
        // could be the wrong one.
        const FakeService::Request &r = f.service->requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        // The dumped body keeps the order in which the keys were put in, so the comparison covers
        // order as well as values.
        QCOMPARE(QString::fromStdString(r.json.dump()), sent);
        QTRY_COMPARE(f.lastSnackbarText(), said);
    }

    // A write cut after the service stored it (or deleted) says that it may
    // have been stored, never the send's own refusal text, and the reload
    // shows the stored row once.
    void writeCutAfterStoringSaysSo_data()
    {
        QTest::addColumn<int>("hangi"); // 0 income, 1 expense, 2 spending
        QTest::addColumn<bool>("ekle");
        QTest::newRow("income add") << 0 << true;
        QTest::newRow("expense add") << 1 << true;
        QTest::newRow("spending add") << 2 << true;
        QTest::newRow("income delete") << 0 << false;
        QTest::newRow("expense delete") << 1 << false;
        QTest::newRow("spending delete") << 2 << false;
    }
    void writeCutAfterStoringSaysSo()
    {
        QFETCH(int, hangi);
        QFETCH(bool, ekle);
        const QString yol = hangi == 2 ? kHarcama : kFinans;
        // This stands in for the service's storage. The handler holds a shared pointer, so what a
        // write changes is seen by the reads that come later. The row has both baslik and aciklama
        // because it serves the ledgers and the spending list alike.
        auto kayitlar = std::make_shared<Json>(Json::array({{{"id", 5}, {"baslik", "Eski"}, {"aciklama", "Eski"}, {"tutar", 10}}}));
        f.service->respond(yol, [kayitlar](const FakeService::Request &r) {
            // Spending also asks for statistics, which get an empty "genel". Any other read
            // returns the rows as they are stored at that moment.
            if (r.method == "GET")
                return r.queryValue(QStringLiteral("action")) == u"istatistik"
                           ? FakeService::json(Json{{"success", true}, {"genel", Json::object()}})
                           : defter(*kayitlar, 0);
            // The stored rows change before the reply is cut, so the write has taken effect
            // although its sender never gets a complete answer. A delete removes the first row, id
            // 5, and an add appends id 9.
            if (json::stringAt(r.json, "action") == "sil")
                kayitlar->erase(kayitlar->begin());
            else
                kayitlar->push_back({{"id", 9}, {"baslik", "Aidat"}, {"aciklama", "Aidat"}, {"tutar", 12.5}});
            FakeService::Reply cut = FakeService::json(Json{{"success", true}});
            cut.truncateAt = 3;
            return cut;
        });
        // One of d and h is set and the other is null. The satirlar helper below and the write
        // itself pick the one that exists.
        std::shared_ptr<KurumDefterController> d = hangi < 2 ? defterKontrol(hangi == 0) : nullptr;
        std::shared_ptr<KurumHarcamaController> h = hangi == 2 ? settled<KurumHarcamaController>() : nullptr;
        const auto satirlar = [&] { return d ? d->satirlar() : h->harcamalar(); };
        QCOMPARE(satirlar().size(), 1);
        // Marks where the write will be in the log, so the loops below look only at requests made
        // from here on.
        const qsizetype once = f.service->requests().size();
        const Json alanlar{{"baslik", "Aidat"}, {"aciklama", "Aidat"}, {"tutar", 12.5}, {"kategori", "kayit"}};
        const bool ok = d ? f.run(ekle ? d->ekle(alanlar) : d->sil(5)) : f.run(ekle ? h->ekle(alanlar) : h->sil(5));
        // The result is false even though the row was stored or deleted, since the controller
        // cannot know which it was.
        QVERIFY(!ok);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Bağlantı kesildi; işlem kaydedilmiş olabilir"));
        // More than once + 1 means the write and at least one read after it, so the list is
        // refreshed even though the write did not succeed.
        QTRY_VERIFY(f.service->requests().size() > once + 1); // the reload
        f.finishLeftoverWork();
        qsizetype yazimlar = 0;
        // Counts the POSTs since the write began. It has to be 1: sending the add again by itself
        // would store the row twice.
        for (qsizetype i = once; i < f.service->requests().size(); ++i)
            yazimlar += f.service->requests().at(i).method == "POST";
        QCOMPARE(yazimlar, 1);
        QList<qint64> idler;
        for (const Json &s : satirlar())
            idler.append(json::intAt(s, "id"));
        // After the add the list shows 5 and 9, each a single time; after the delete of 5 it is
        // empty.
        QCOMPARE(idler, ekle ? (QList<qint64>{5, 9}) : QList<qint64>{});
    }

    // With nobody signed in nothing is sent and the finance text is said.
    void noSessionSendsNothing()
    {
        f.service->script(kFinans, defter(Json::array(), 0));
        auto c = settled<KurumGelirController>();
        // The controller is loaded while signed in and outlives the logout. The log and the
        // messages are cleared afterwards, so what is checked below comes from the two refused
        // writes.
        f.run(f.controller()->logout());
        f.finishLeftoverWork();
        f.service->clear();
        f.notifier->clear();
        QVERIFY(!f.run(c->sil(3)));
        QVERIFY(!f.run(c->ekle(Json{{"baslik", "A"}, {"tutar", 5}})));
        QCOMPARE(f.service->requests().size(), 0);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Oturum bulunamadı, lütfen tekrar giriş yapın."));
    }

    // The report: the year's query, the getters over its data.
    void reportReadsTheYear()
    {
        // The net figure is 15000 although income less expense would be 20000, which shows that it
        // is taken from the reply and not worked out.
        f.service->script(kFinans, FakeService::json(Json{{"success", true},
                                                          {"data", {{"toplam_gelir", "100000"},
                                                                    {"toplam_gider", 80000},
                                                                    {"net_kar", 15000},
                                                                    {"aylik_gelir", Json::array({1, "2", "x"})},
                                                                    {"gelir_kategorileri", Json::array({{{"kategori", "kayit"}, {"toplam", 5}}})}}}}));
        auto c = settled<KurumFinansRaporController>();
        QCOMPARE(c->gelir(), 100000.0);
        QCOMPARE(c->net(), 15000.0);
        QCOMPARE(c->maas(), 0.0);
        // An unreadable month such as "x" becomes 0 and keeps its place, so later months do not
        // shift. The list given keeps its three entries, while a missing one becomes twelve zeros.
        QCOMPARE(c->aylikGelir(), (QList<double>{1, 2, 0}));
        QCOMPARE(c->aylikGider(), QList<double>(12, 0.0));
        QCOMPARE(c->gelirKategorileri().size(), 1);
        // The report covers a whole year, so its query has yil but no ay.
        c->setYil(2024);
        QTRY_COMPARE(f.service->count(kFinans), 1);
        QStringList parts;
        for (const auto &[k, v] : lastQuery())
            parts.append(k + u'=' + v);
        QCOMPARE(parts.join(u'&'), QStringLiteral("kurum_id=7&modul=ozet&yil=2024"));
    }

    // Another year empties the figures; a success without data is an empty
    // year; a wrong-type data is a failure.
    void reportYearChange_data()
    {
        QTest::addColumn<Json>("reply");
        QTest::addColumn<bool>("failed");
        QTest::newRow("no data") << Json{{"success", true}} << false;
        // The report needs an object under "data"; a list is the wrong type even when it is empty.
        QTest::newRow("data a list") << Json{{"success", true}, {"data", Json::array()}} << true;
        QTest::newRow("refused") << Json{{"success", false}, {"message", "Sunucu hatası"}} << true;
    }
    void reportYearChange()
    {
        QFETCH(Json, reply);
        QFETCH(bool, failed);
        // The first load gives 500, so the 0 after the change of year proves that the old figure
        // was dropped.
        f.service->script(kFinans, FakeService::json(Json{{"success", true}, {"data", {{"toplam_gelir", 500}}}}));
        auto c = settled<KurumFinansRaporController>();
        QCOMPARE(c->gelir(), 500.0);
        // The new script has to be in place before setYil(), which starts the next read itself.
        f.service->script(kFinans, FakeService::json(reply));
        c->setYil(2023);
        // Checked before the reply can be handled: the old year's figure goes with the change, not
        // with the answer.
        QCOMPARE(c->gelir(), 0.0);
        QTRY_VERIFY(!c->yukleniyor());
        f.finishLeftoverWork();
        QCOMPARE(c->gelir(), 0.0);
        // An empty year and a failed one show the same 0, so the error text is what tells them
        // apart.
        QCOMPARE(!c->hata().isEmpty(), failed);
    }

    // A reload answered with success and no "data": the report keeps its
    // summary; the payment tracker and both payroll lists are emptied.
    void successWithoutData_data()
    {
        QTest::addColumn<QString>("okuyan");
        QTest::addColumn<bool>("korunur");
        QTest::newRow("report") << "rapor" << true;
        QTest::newRow("payment tracking") << "odeme" << false;
        QTest::newRow("salary definitions") << "tanim" << false;
        QTest::newRow("payrolls") << "bordro" << false;
    }
    void successWithoutData()
    {
        QFETCH(QString, okuyan);
        QFETCH(bool, korunur);
        const bool rapor = okuyan == u"rapor";
        // The report gets an object with an income figure, the others a list with one row that
        // suits payments and both payroll lists.
        f.service->script(kFinans, FakeService::json(rapor ? Json{{"success", true}, {"data", {{"toplam_gelir", 500}}}}
                                                           : Json{{"success", true}, {"data", Json::array({{{"id", 1}}})}}));
        std::shared_ptr<KurumListeController> c;
        // Gives one number for what is on show: the income of 500 for the report, the count of
        // rows for the rest. It holds the concrete controller, as c is only the common base and
        // lacks these getters.
        std::function<qsizetype()> gorunen;
        if (rapor) {
            auto r = settled<KurumFinansRaporController>();
            gorunen = [r] { return qsizetype(r->gelir()); };
            c = r;
        } else if (okuyan == u"odeme") {
            auto o = settled<KurumOdemeTakipController>();
            gorunen = [o] { return o->odemeler().size(); };
            c = o;
        } else {
            auto m = settled<KurumMaasBordroController>();
            const bool tanim = okuyan == u"tanim";
            gorunen = [m, tanim] { return (tanim ? m->maasTanimlari() : m->bordrolar()).size(); };
            c = m;
        }
        const qsizetype once = gorunen();
        // Guards the test itself. If nothing had been shown at first, the cases that expect an
        // empty list would pass without proving anything.
        QVERIFY(once > 0);
        f.service->script(kFinans, FakeService::json(Json{{"success", true}}));
        // The reload stays in the same year or month, so no change of period empties the figures;
        // what happens is due to the reply without data.
        f.run(c->yukle(true));
        QCOMPARE(gorunen(), korunur ? once : 0);
        // In both outcomes the reply counts as a success, so no read failure is recorded.
        QVERIFY(c->okumaHatalari().isEmpty());
    }

    void reportCsv_data()
    {
        QTest::addColumn<Json>("data");
        QTest::addColumn<QString>("csv");
        // Builds the expected file with twelve months. The ".0" after %2 is literal text: for
        // month 3 the line is "3;300.0;0.0;300.0", the net being equal to the income as there are
        // no expenses.
        const QString twelve = [] {
            QString s = QStringLiteral("Ay;Gelir;Gider;Net\n");
            for (int m = 1; m <= 12; ++m)
                s += QStringLiteral("%1;%2.0;0.0;%2.0\n").arg(m).arg(m * 100);
            return s;
        }();
        Json gelir12 = Json::array();
        for (int m = 1; m <= 12; ++m)
            gelir12.push_back(m * 100);
        // The TOTAL line is all zeros although the months add up to 7800, because the totals come
        // from the reply's own keys, which are missing here, and not from the series.
        QTest::newRow("no expense series") << Json{{"aylik_gelir", gelir12}} << twelve + "TOPLAM;0.0;0.0;0.0\n";
        // The list given has three months. A 0 inside it prints as "0.0", but months 4 to 12 lie
        // beyond its end and print a bare "0" as income, so month 4 reads "4;0;0.0;0.0".
        QString shortList = QStringLiteral("Ay;Gelir;Gider;Net\n1;1234.5;0.0;1234.5\n2;0.0;0.0;0.0\n3;10.0;0.0;10.0\n");
        for (int m = 4; m <= 12; ++m)
            shortList += QStringLiteral("%1;0;0.0;0.0\n").arg(m);
        // The totals are again the reply's own: net is 15000, not the 20000 that the two sums
        // would give.
        QTest::newRow("three months")
            << Json{{"aylik_gelir", Json::array({1234.5, 0, 10})},
                    {"toplam_gelir", 100000},
                    {"toplam_gider", 80000},
                    {"net_kar", 15000}}
            << shortList + "TOPLAM;100000.0;80000.0;15000.0\n";
    }
    void reportCsv()
    {
        QFETCH(Json, data);
        QFETCH(QString, csv);
        f.service->script(kFinans, FakeService::json(Json{{"success", true}, {"data", data}}));
        auto c = settled<KurumFinansRaporController>();
        QCOMPARE(c->csvUret(), csv);
    }

    // The list and the statistics, asked together, in the service's key
    // order; "Tümü" and the empty status send nothing; the sort always goes.
    void spendingQueries_data()
    {
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("list");
        // Neither the category, the status nor the search leaves a key behind when not chosen,
        // while siralama is there in any case.
        QTest::newRow("nothing chosen") << "Tümü" << "" << ""
                                        << "kurum_id=7&action=listele&ay=3&yil=2025&siralama=tarih_desc";
        // The search text is sent trimmed, so "  fatura " goes out as "fatura".
        QTest::newRow("category, status, search")
            << "kira" << "beklemede" << "  fatura "
            << "kurum_id=7&action=listele&kategori=kira&durum=beklemede&ay=3&yil=2025&arama=fatura&siralama=tarih_desc";
    }
    void spendingQueries()
    {
        QFETCH(QString, kategori);
        QFETCH(QString, durum);
        QFETCH(QString, arama);
        QFETCH(QString, list);
        f.service->script(kHarcama, defter(Json::array(), {}));
        auto c = settled<KurumHarcamaController>();
        c->setKategori(kategori);
        c->setDurum(durum);
        c->setArama(arama);
        // The setters start loads of their own, and the search does so after a pause. They have to
        // be over before the log is cleared, or their requests would be counted with those of the
        // load below.
        QTRY_VERIFY(!c->aramaBekliyor());
        f.finishLeftoverWork();
        f.service->clear();
        // Starts the load without waiting for its result; the next line waits for the two requests
        // instead.
        Guarded::start(c->yukle(true));
        QTRY_COMPARE(f.service->count(kHarcama), 2);
        const QStringList got = siraliSorgular();
        // The statistics ignore the category, the status and the search, and have yil before ay,
        // the other way round from the list.
        QCOMPARE(got.first(), QStringLiteral("kurum_id=7&action=istatistik&yil=2025&ay=3"));
        QCOMPARE(got.last(), list);
    }

    // The search waits for the pause however it is set, by the setter or as
    // the page's choice: it is kept at once, nothing is asked meanwhile, and
    // one load sends the last text.
    void spendingSearchWaits_data()
    {
        QTest::addColumn<bool>("secimle");
        QTest::newRow("setArama") << false;
        QTest::newRow("choice") << true;
    }
    void spendingSearchWaits()
    {
        QFETCH(bool, secimle);
        f.service->script(kHarcama, defter(Json::array(), {}));
        auto c = settled<KurumHarcamaController>();
        f.service->clear();
        // Three texts follow each other without a pause, as when someone types. After each one no
        // load may have begun.
        for (const QString &metin : {QStringLiteral("k"), QStringLiteral("ki"), QStringLiteral("kira ")}) {
            if (secimle)
                c->sec(KurumHarcamaController::kArama, metin);
            else
                c->setArama(metin);
            QVERIFY(!c->yukleniyor());
        }
        // The text is kept as typed, with its trailing space; it is trimmed only in the query.
        QCOMPARE(c->arama(), QStringLiteral("kira "));
        QTRY_COMPARE(f.service->count(kHarcama), 2);
        f.finishLeftoverWork();
        // Still 2 after the leftover work: one list and one statistics request. The texts "k" and
        // "ki" never led to a load.
        QCOMPARE(f.service->count(kHarcama), 2);
        QCOMPARE(siraliSorgular().last(),
                 QStringLiteral("kurum_id=7&action=listele&ay=3&yil=2025&arama=kira&siralama=tarih_desc"));
    }

    void spendingFigures_data()
    {
        QTest::addColumn<Json>("genel");
        QTest::addColumn<double>("kalan");
        QTest::addColumn<double>("yuzde");
        QTest::addColumn<QString>("degisim");
        // What is left is 1000 - 1250 = -250, so it may go below zero, and the share used is 125
        // percent, not capped at 100. Against last month's 1000 the change is +25 percent.
        QTest::newRow("over budget") << Json{{"toplam_harcama", 1250}, {"butce", 1000}, {"gecen_ay", 1000}} << -250.0 << 125.0 << "+%25";
        // With a budget of 0 the share is 0 instead of a division by zero. A fall is written
        // "%-8", with the minus after the percent sign, while a rise has its plus before it.
        QTest::newRow("no budget") << Json{{"toplam_harcama", "920"}, {"butce", 0}, {"gecen_ay", "1000"}} << -920.0 << 0.0 << "%-8";
        // Without a figure for last month there is nothing to compare with, so there is no change
        // at all rather than one of 0.
        QTest::newRow("no last month") << Json{{"toplam_harcama", 10}} << -10.0 << 0.0 << "";
        // (997 - 1000) / 1000 is -0.3 percent, which rounds to 0. The sign comes from the real
        // difference, so the minus stays.
        QTest::newRow("tiny fall keeps its minus") << Json{{"toplam_harcama", 997}, {"gecen_ay", 1000}} << -997.0 << 0.0 << "%-0";
        QTest::newRow("tiny rise") << Json{{"toplam_harcama", 1003}, {"gecen_ay", 1000}} << -1003.0 << 0.0 << "+%0";
        // -0.5 percent rounds away from zero to -1.
        QTest::newRow("half a fall rounds away") << Json{{"toplam_harcama", 995}, {"gecen_ay", 1000}} << -995.0 << 0.0 << "%-1";
    }
    void spendingFigures()
    {
        QFETCH(Json, genel);
        QFETCH(double, kalan);
        QFETCH(double, yuzde);
        QFETCH(QString, degisim);
        // List and statistics share one path, so the reply is chosen by the action. The trend
        // holds a number and a text to show that both are read.
        f.service->respond(kHarcama, [genel](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == u"istatistik")
                return FakeService::json(Json{{"success", true}, {"genel", genel}, {"trend", Json::array({1, "2"})}});
            return defter(Json::array(), {});
        });
        auto c = settled<KurumHarcamaController>();
        QCOMPARE(c->kalan(), kalan);
        QCOMPARE(c->yuzde(), yuzde);
        // aylikDegisim() may hold no value; the empty text stands for that case in the column.
        QCOMPARE(c->aylikDegisim().value_or(QString()), degisim);
        QCOMPARE(c->aylikTrend(), (QList<double>{1, 2}));
    }

    // Each write's body, its texts, and nothing sent without an institution.
    void spendingWrites_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("said");
        // A warning does not make the add fail. It is still reported as a success, with the
        // warning added to a shorter text.
        QTest::newRow("add with warning") << 0 << Json{{"success", true}, {"uyari", "Bütçe aşıldı"}}
                                          << R"({"aciklama":"Toner","tutar":450.0,"kurum_id":7,"action":"ekle"})"
                                          << "Başarılı ✓|Eklendi — Bütçe aşıldı";
        QTest::newRow("add") << 0 << Json{{"success", true}}
                             << R"({"aciklama":"Toner","tutar":450.0,"kurum_id":7,"action":"ekle"})"
                             << "Başarılı ✓|Harcama başarıyla eklendi";
        QTest::newRow("approve") << 1 << Json{{"success", true}}
                                 << R"({"id":4,"durum":"onaylandi","kurum_id":7,"action":"onayla"})"
                                 << "Başarılı ✓|Durum güncellendi";
        QTest::newRow("delete refused") << 2 << Json{{"success", false}}
                                        << R"({"action":"sil","kurum_id":7,"id":4})" << "Hata|Silinemedi";
        // The budget is set for one month and for the category "genel". The 5000 passed as a whole
        // number goes out as 5000.0.
        QTest::newRow("budget") << 3 << Json{{"success", true}}
                                << R"({"action":"butce_ayarla","kurum_id":7,"yil":2025,"ay":3,"kategori":"genel","limit_tutar":5000.0})"
                                << "Başarılı ✓|Bütçe başarıyla güncellendi";
    }
    void spendingWrites()
    {
        QFETCH(int, which);
        QFETCH(Json, reply);
        QFETCH(QString, sent);
        QFETCH(QString, said);
        f.service->script(kHarcama, defter(Json::array(), {}));
        auto c = settled<KurumHarcamaController>();
        f.service->enqueue(kHarcama, FakeService::json(reply));
        // The numbers are those of the which column: 0 add, 1 approve, 2 delete, and anything else
        // the budget.
        switch (which) {
        case 0: f.run(c->ekle(Json{{"aciklama", "Toner"}, {"tutar", 450.0}})); break;
        case 1: f.run(c->onayla(Json{{"id", 4}, {"durum", "onaylandi"}})); break;
        case 2: f.run(c->sil(4)); break;
        default: f.run(c->butceAyarla(5000)); break;
        }
        // The write is the first request after the load, and a reload may follow it, so it is
        // taken from the front of the log.
        const FakeService::Request &r = f.service->requests().first();
        QCOMPARE(QString::fromStdString(r.json.dump()), sent);
        QTRY_COMPARE(f.lastSnackbarText(), said);
        // The work left from the write is finished before the logout, and that of the logout
        // before the log is cleared, so nothing late can be counted as sent by the refused calls
        // below.
        f.finishLeftoverWork();
        f.run(f.controller()->logout());
        f.finishLeftoverWork();
        f.service->clear();
        // The controller is the one used above, now without an institution. Each refusal has to
        // return false without reaching the service.
        QVERIFY(!f.run(c->sil(4)));
        QVERIFY(!f.run(c->butceAyarla(1)));
        QVERIFY(!f.run(c->onayla(Json{{"id", 4}, {"durum", "reddedildi"}})));
        QCOMPARE(f.service->requests().size(), 0);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Oturum bulunamadı, lütfen tekrar giriş yapın."));
    }

    void spendingCsv()
    {
        // The first row has its date under harcama_tarihi and the second under tarih; both end up
        // in the Tarih column. The second has no amount or status, and those cells stay empty
        // instead of showing 0.
        f.service->script(kHarcama, defter(Json::array({{{"harcama_tarihi", "2025-03-01"}, {"aciklama", "Kağıt;kalem"},
                                                          {"kategori", "kirtasiye"}, {"tutar", 120}, {"durum", "beklemede"}},
                                                         {{"tarih", "2025-03-02"}, {"aciklama", "@SUM"}, {"kategori", "yeni"}}}),
                                             {}));
        auto c = settled<KurumHarcamaController>();
        // The separator inside "Kağıt;kalem" becomes a comma, and "@SUM" gets a leading apostrophe
        // just as "=" does in the ledger file. The unknown category yeni is written as its code.
        QCOMPARE(c->csvUret(), QStringLiteral("Tarih;Aciklama;Kategori;Tutar;Durum;FaturaNo;OdemeYontemi\n"
                                              "2025-03-01;Kağıt,kalem;Kırtasiye;120;beklemede;;\n"
                                              "2025-03-02;'@SUM;yeni;;;;\n"));
    }
};

// As the Q_OBJECT class is defined in this .cpp, its moc code is included right after it.
NUVELA_REGISTER_TEST(KurumFinansControllersTest);
#include "kurum_finans_controllers_test.moc"
