/*
 * Drives a SayfaDurumu, built from a small page description with two reads, one filter and one
 * form, against a scripted service, then compares the requests sent, the rows and summaries held
 * and the notices raised. The fixture installs one responder on the vehicle endpoint that looks up
 * its replies when a request arrives, so a test can queue list replies or replace the statistics
 * reply after setup. Queued list replies are handed out in request order, whatever their delay,
 * and the tests of overlap and closing rely on that.
 */
#include "api_services/api_fixture.h"
#include "support/recording_notifier.h"
#include "support/test_main.h"
#include "support/time_budget.h"

#include "core/guarded.h"
#include "modules/kurum/models/ofis/ofis_sayfa_durumu.h"
#include "services/api_services/kurum_tesis_api_service.h"

#include <QPointer>
#include <QTest>

using namespace Ofis;
using namespace std::chrono_literals;

// A record page's state against the fake service: its reads, filters,
// overlapping loads, failures and a page closed while a reply is held back.
class OfisSayfaDurumuTest : public QObject, public ApiFixture
{
    Q_OBJECT

    static inline const QString kArac = QStringLiteral("kurum/kurum/kurum_arac.php");
    std::unique_ptr<RecordingNotifier> notifier;

    static Sayfa sayfa(bool birlikte)
    {
        Sayfa s;
        s.birlikte = birlikte;
        s.liste = QStringLiteral("araclar");
        // The first read supplies rows. The second is marked Kaynak::butun and is read by path, as
        // in "genel.toplam", because its figures do not sit under "data".
        s.okumalar = {
            {QStringLiteral("araclar"),
             [](const Baglam &b) {
                 return KurumTesisApiService::aracListele(b.kurumId, b.filtre(QStringLiteral("durum")));
             }},
            {QStringLiteral("istatistik"),
             [](const Baglam &b) { return KurumTesisApiService::aracIstatistik(b.kurumId); },
             Kaynak::butun},
        };
        s.filtreler = {{QStringLiteral("durum"),
                        {{kTumu, kTumu, {}}, {QStringLiteral("aktif"), QStringLiteral("Aktif"), {}}}}};
        Form f;
        f.basari = QStringLiteral("Araç eklendi");
        // The form's basari text is what the success notice shows after a send, as
        // sendReportsHonestly checks.
        s.formlar.insert(QStringLiteral("ekle"), {f, [](const Json &g) {
                                                       return KurumTesisApiService::aracKaydet(g);
                                                   }});
        return s;
    }
    static Json rows(std::initializer_list<const char *> plates)
    {
        Json out = Json::array();
        for (const char *p : plates)
            out.push_back(Json{{"plaka", p}});
        return out;
    }
    // A delay keeps the reply back after the request has gone out, which lets a test look at the
    // page in the middle of a load.
    static FakeService::Reply ok(const Json &payload, std::chrono::milliseconds delay = 0ms)
    {
        auto r = FakeService::json(Json{{"success", true}, {"data", payload}});
        r.delay = delay;
        return r;
    }
    // Takes the complete body rather than a payload, since the statistics object stands beside
    // "success" and not inside "data".
    static FakeService::Reply stats(const Json &body)
    {
        return FakeService::json(body);
    }
    // Answers the vehicle endpoint by action from the queues below.
    std::deque<FakeService::Reply> lists;
    // Unlike the list queue this is not consumed: the same reply serves each statistics read until
    // a test assigns another.
    FakeService::Reply statsReply;
    void answer()
    {
        statsReply = stats(Json{{"success", true}, {"genel", {{"toplam", 4}, {"aktif", 3}}}});
        service->respond(kArac, [this](const FakeService::Request &r) {
            const QString action = r.queryValue(QStringLiteral("action"));
            if (action == u"istatistik")
                return statsReply;
            // With the queue empty a list read falls through to a bare success without "data".
            // Tests that count reloads use this and queue nothing.
            if (action == u"listele" && !lists.empty()) {
                auto reply = lists.front();
                lists.pop_front();
                return reply;
            }
            return FakeService::json(Json{{"success", true}});
        });
    }
    static QStringList plates(const SayfaDurumu &d)
    {
        QStringList out;
        for (const Json &row : d.liste(QStringLiteral("araclar")))
            out << json::stringAt(row, "plaka");
        return out;
    }
    int listCalls() const { return int(listRequests().size()); }
    QList<FakeService::Request> listRequests() const
    {
        QList<FakeService::Request> out;
        // The statistics read shares this endpoint, so the action has to match as well as the
        // path, or each load would count twice.
        for (const auto &r : service->requests())
            if (r.path.endsWith(kArac) && r.queryValue(QStringLiteral("action")) == u"listele")
                out << r;
        return out;
    }

private Q_SLOTS:
    void init()
    {
        setUp();
        notifier = std::make_unique<RecordingNotifier>();
        // Qt Test runs all the test functions on one object, so a reply left over from one test
        // would otherwise be served to the next.
        lists.clear();
        answer();
    }
    void cleanup()
    {
        notifier.reset();
        tearDown();
    }

    void readsTogetherOrInTurn_data()
    {
        QTest::addColumn<bool>("together");
        QTest::newRow("together") << true;
        QTest::newRow("in turn") << false;
    }
    void readsTogetherOrInTurn()
    {
        QFETCH(bool, together);
        // The list is held for 400 ms and the count is taken after about 200 ms. By then a page
        // reading together has sent both requests, while one reading in turn has sent just the
        // list request.
        lists.push_back(ok(rows({"34 A 1"}), 400ms));
        SayfaDurumu d(sayfa(together), 7);
        auto task = d.yukle();
        // While the list is held back, the statistics read is already out or not yet.
        QTest::qWait(200);
        QCOMPARE(service->requests().size(), together ? 2 : 1);
        QVERIFY(d.yukleniyor());
        run(std::move(task));
        QCOMPARE(service->requests().size(), 2);
        QCOMPARE(plates(d), QStringList{QStringLiteral("34 A 1")});
        QCOMPARE(d.ozetDegeri({.yol = QStringLiteral("genel.toplam")}), QStringLiteral("4"));
        // A path the reply does not contain gives "0", not an empty text.
        QCOMPARE(d.ozetDegeri({.yol = QStringLiteral("genel.bakim_gerekli")}), QStringLiteral("0"));
        QCOMPARE(d.ozetDegeri({.liste = QStringLiteral("araclar")}), QStringLiteral("1"));
        // With say set, the summary counts the rows it accepts. The single row has plate "34 A 1",
        // so the count is 0, against 1 without the predicate.
        QCOMPARE(d.ozetDegeri({.liste = QStringLiteral("araclar"), .say = [](const Json &r) {
                                   return json::stringAt(r, "plaka") == u"yok";
                               }}),
                 QStringLiteral("0"));
        QVERIFY(!d.yukleniyor());
        QCOMPARE(listRequests().front().queryValue(QStringLiteral("kurum_id")), QStringLiteral("7"));
    }

    // "Tümü" sends no filter; another value does, and choosing empties the old rows.
    void filterTumuIsNotSent()
    {
        lists.push_back(ok(rows({"A"})));
        SayfaDurumu d(sayfa(true), 7);
        run(d.yukle());
        QVERIFY(!listRequests().last().queryKeys().contains(QStringLiteral("durum")));
        lists.push_back(ok(rows({"B"}), 200ms));
        d.sec(QStringLiteral("durum"), QStringLiteral("aktif"));
        // Checked before the event loop runs again, so the old row "A" has to be gone as soon as
        // sec() returns, not when the reply comes 200 ms later.
        QVERIFY(plates(d).isEmpty());
        QVERIFY(waitUntil([&] { return !d.yukleniyor(); }));
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("durum")), QStringLiteral("aktif"));
        QCOMPARE(plates(d), QStringList{QStringLiteral("B")});
        d.sec(QStringLiteral("durum"), kTumu);
        // The third list call follows the first load and the "aktif" load. Nothing is queued for
        // it, so the test looks at the request and not at rows.
        QVERIFY(waitUntil([&] { return listCalls() == 3 && !d.yukleniyor(); }));
        QVERIFY(!listRequests().last().queryKeys().contains(QStringLiteral("durum")));
    }

    // An older load's reply that arrives last changes nothing.
    void latestReplyWins()
    {
        lists.push_back(ok(rows({"eski"}), 500ms));
        lists.push_back(ok(rows({"yeni"}), 50ms));
        SayfaDurumu d(sayfa(true), 7);
        auto first = d.yukle();
        // The first request must be out before the second load starts, so that "eski" with its 500
        // ms goes to the first load and "yeni" with 50 ms to the second.
        QVERIFY(waitUntil([&] { return listCalls() == 1; }));
        auto second = d.yukle();
        run(std::move(second));
        QCOMPARE(plates(d), QStringList{QStringLiteral("yeni")});
        // Running the older load to its end makes sure its late reply has been handled before the
        // rows are compared again.
        run(std::move(first));
        QCOMPARE(plates(d), QStringList{QStringLiteral("yeni")});
        QVERIFY(!d.yukleniyor());
    }

    // A failed first load is the failure state with the reply's message;
    // a failed reload keeps the rows and says "Hata".
    void failureIsNotEmptiness()
    {
        lists.push_back(FakeService::json(Json{{"success", false}, {"message", "Veritabanı hatası"}}));
        SayfaDurumu d(sayfa(true), 7);
        run(d.yukle());
        QCOMPARE(d.hata(), QStringLiteral("Veritabanı hatası"));
        QVERIFY(plates(d).isEmpty());
        // A failed first load is told through hata() alone, with no notice beside it.
        QVERIFY(notifier->snackbars().isEmpty());

        lists.push_back(ok(rows({"34 A 1"})));
        run(d.yukle()); // "Tekrar Dene"
        QVERIFY(d.hata().isEmpty());
        QCOMPARE(plates(d), QStringList{QStringLiteral("34 A 1")});

        lists.push_back(FakeService::json(Json{{"success", false}, {"message", "Sunucu meşgul"}}));
        run(d.yukle());
        // Rows are already on the page, so hata() stays empty and the message goes to the notifier
        // instead.
        QVERIFY(d.hata().isEmpty());
        QCOMPARE(plates(d), QStringList{QStringLiteral("34 A 1")});
        QCOMPARE(notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(notifier->last().message, QStringLiteral("Sunucu meşgul"));
    }

    // A "data" that is not a list, and statistics without their object.
    void oddRepliesGiveNoRows()
    {
        lists.push_back(FakeService::json(Json{{"success", true}, {"data", "yok"}}));
        // Replaces the reply set in init(). The responder reads the member at request time, so
        // this takes effect for the load below.
        statsReply = stats(Json{{"success", true}});
        SayfaDurumu d(sayfa(true), 7);
        run(d.yukle());
        QVERIFY(d.hata().isEmpty());
        QVERIFY(plates(d).isEmpty());
        QCOMPARE(d.ozetDegeri({.yol = QStringLiteral("genel.toplam")}), QStringLiteral("0"));
    }

    // The page is deleted between request and reply. The load that is still under way must end
    // without a notice.
    void pageClosedWhileReplyHeld()
    {
        lists.push_back(ok(rows({"geç"}), 300ms));
        auto *d = new SayfaDurumu(sayfa(true), 7);
        QPointer<SayfaDurumu> guard(d);
        Guarded::start(d->yukle());
        QVERIFY(waitUntil([&] { return listCalls() == 1; }));
        delete d;
        // Waits past the 300 ms hold, so the reply has had time to arrive with the page already
        // gone.
        QTest::qWait(500);
        QVERIFY(!guard);
        QVERIFY(notifier->snackbars().isEmpty());
    }

    // A send puts kurum_id first, says "Başarılı" and reloads; a refusal says
    // "Hata" with the reply's message and is not a success.
    void sendReportsHonestly()
    {
        SayfaDurumu d(sayfa(true), 9);
        run(d.yukle());
        const int before = listCalls();
        // This queued refusal answers the next request to the endpoint ahead of the responder, so
        // it is placed after the first load and directly before the send.
        service->enqueue(kArac, FakeService::json(Json{{"success", false}, {"message", "Plaka kayıtlı"}}));
        QVERIFY(!run(d.gonder(QStringLiteral("ekle"), Json{{"plaka", "34 A 1"}})));
        QCOMPARE(notifier->last().title + u'|' + notifier->last().message,
                 QStringLiteral("Hata|Plaka kayıtlı"));
        // Comparing the dumped text checks key order too: kurum_id from the constructor, then the
        // caller's fields, then action.
        QCOMPARE(json::dumpString(service->last().json),
                 QStringLiteral(R"({"kurum_id":9,"plaka":"34 A 1","action":"kaydet"})"));
        // A refused send must not start a reload.
        QCOMPARE(listCalls(), before);
        QVERIFY(run(d.gonder(QStringLiteral("ekle"), Json{{"plaka", "34 A 2"}})));
        QCOMPARE(notifier->last().title + u'|' + notifier->last().message,
                 QStringLiteral("Başarılı|Araç eklendi"));
        // The reload can still be running when gonder() finishes, so the test waits for one more
        // list call and for loading to end.
        QVERIFY(waitUntil([&] { return listCalls() == before + 1 && !d.yukleniyor(); }));
    }
};

NUVELA_REGISTER_TEST(OfisSayfaDurumuTest);
#include "ofis_sayfa_durumu_test.moc"
