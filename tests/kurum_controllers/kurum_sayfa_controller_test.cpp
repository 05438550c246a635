/*
 * Drives a KurumListeController built from a declared page and checks what it sends, shows and
 * reports. A test queues replies, or sets the fixed ones, then starts a load, a send, a row action
 * or an on-demand read; the service handler picks a reply when the request arrives. Results are
 * read back through the controller's lists, maps, error texts and busy flags, and through the
 * recorded requests and snackbars. Replies must therefore be in place before the request that
 * needs them goes out. Tests about overlap first wait until a request has been recorded, so that a
 * reply goes to the load it was meant for.
 */
#include "kurum_fixture.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "services/api_services/kurum_tesis_api_service.h"

#include <QHash>
#include <QTest>

#include <functional>
#include <optional>

using namespace Ofis;
using namespace std::chrono_literals;

namespace {
// A controller's add methods, recording the bodies they were given.
struct Ekleyen
{
    // One entry per call, the method's name followed by the body, so a single comparison shows
    // which method ran, how often and with what.
    QStringList alinan;
    // The body is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference could outlive the caller's object.
    QCoro::Task<bool> ekle(Json g)
    {
        alinan << QStringLiteral("ekle ") + json::dumpString(g);
        co_return true;
    }
    // Answers false where ekle answers true, so the test can tell that the form's result really
    // comes from the method that was called.
    QCoro::Task<bool> etkinlikEkle(Json g)
    {
        alinan << QStringLiteral("etkinlikEkle ") + json::dumpString(g);
        co_return false;
    }
};
} // namespace

// A record page's own controller against the fake service: its reads,
// filters, overlapping loads, failures per read, row actions and their
// questions, and a sign-out or a closed page while a reply is held back.
class KurumSayfaControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;

    // Used both to register the fake answer and to pick out list requests by the end of their
    // path, so the two cannot drift apart.
    static inline const QString kArac = QStringLiteral("kurum/kurum/kurum_arac.php");

    // The smallest page the tests need: a filtered list, a statistics map, one filter and one
    // form. Tests that need more append reads to the copy they get.
    static Sayfa sayfa(Sira sira = Sira::birlikte)
    {
        Sayfa s;
        s.sira = sira;
        s.liste = QStringLiteral("araclar");
        // The order counts. In Sira::sirayla the list goes first and its delay holds the
        // statistics back, and contextChangeNamesItsLists reaches these two reads by index 0 and
        // 1.
        s.okumalar = {
            {QStringLiteral("araclar"),
             [](const Baglam &b) {
                 return KurumTesisApiService::aracListele(b.kurumId, b.filtre(QStringLiteral("durum")));
             }},
            {QStringLiteral("istatistik"),
             [](const Baglam &b) { return KurumTesisApiService::aracIstatistik(b.kurumId); },
             Kaynak::butun},
        };
        // kTumu is the first option and stands for no filter at all; b.filtre must then give a
        // value that leaves durum out of the query, which filterTumuIsNotSent checks.
        s.filtreler = {{QStringLiteral("durum"),
                        {{kTumu, kTumu, {}}, {QStringLiteral("aktif"), QStringLiteral("Aktif"), {}}}}};
        Form form;
        form.basari = QStringLiteral("Araç eklendi");
        // The key under which the send tests fetch this form again. Its request goes through
        // aracKaydet, which posts to the same endpoint as the list, so the handler has to tell the
        // two apart.
        s.formlar.insert(QStringLiteral("ekle"),
                         {form, {.istek = [](const Json &g) { return KurumTesisApiService::aracKaydet(g); }}, {}});
        return s;
    }
    // Ids count up from 1 in the order of the plates: rows({"34 A 1", "34 A 2"}) gives ids 1 and
    // 2. An id of 0 would count as missing, so numbering must not start there.
    static Json rows(std::initializer_list<const char *> plates)
    {
        Json out = Json::array();
        int id = 0;
        for (const char *p : plates)
            out.push_back(Json{{"id", ++id}, {"plaka", p}});
        return out;
    }
    // Wraps the payload under "data", where list reads look for their rows. The delay keeps the
    // reply back while the test acts in between.
    static FakeService::Reply ok(const Json &payload, std::chrono::milliseconds delay = 0ms)
    {
        auto r = FakeService::json(Json{{"success", true}, {"data", payload}});
        r.delay = delay;
        return r;
    }
    // A refusal is told by the body's success flag, and its message is the text the controller is
    // expected to show.
    static FakeService::Reply refused(const char *message)
    {
        return FakeService::json(Json{{"success", false}, {"message", message}});
    }
    // Answers the vehicle endpoint by action from the queues below.
    std::deque<FakeService::Reply> lists;
    // Taken from the front, one for each POST. With none queued a POST gets the plain success at
    // the end of the handler, so a test queues here just for a refusal or a delay.
    std::deque<FakeService::Reply> posts;
    // Not a queue: the same reply serves every statistics request until a test replaces it.
    FakeService::Reply statsReply;
    // When set, answers the list of vehicles in service.
    std::optional<FakeService::Reply> servisReply;
    // Also called in the middle of a test to bring back the good statistics after a refused one.
    // It does not touch the queues or servisReply, which init clears.
    void answer()
    {
        statsReply = FakeService::json(Json{{"success", true}, {"genel", {{"toplam", 4}, {"aktif", 3}}}});
        // The handler captures this and reads the members when a request arrives, so replies
        // queued or replaced after answer() still count. Replies are returned as copies, so
        // changing servisReply later does not alter one already on its way.
        f.service->respond(kArac, [this](const FakeService::Request &r) {
            const QString action = r.queryValue(QStringLiteral("action"));
            if (action == u"istatistik")
                return statsReply;
            // Checked before the queue so that this read does not use up a reply meant for another
            // list. With servisReply unset, a request for "serviste" takes the next queued reply
            // like any other, which the on-demand tests rely on.
            if (action == u"listele" && servisReply && r.queryValue(QStringLiteral("durum")) == u"serviste")
                return *servisReply;
            // Replies go out in the order the requests arrive, not by which load asked. Two list
            // reads sent together could swap them, hence the separate servisReply.
            if (action == u"listele" && !lists.empty()) {
                auto reply = lists.front();
                lists.pop_front();
                return reply;
            }
            if (r.method == "POST" && !posts.empty()) {
                auto reply = posts.front();
                posts.pop_front();
                return reply;
            }
            // A success without "data" for anything not queued, such as the reload after a send.
            // Tests that get it for a list do not check the rows from it.
            return FakeService::json(Json{{"success", true}});
        });
    }
    // Reads the list as it stands at the moment of the call, so it can be used again inside a
    // waiting check.
    static QStringList plates(KurumListeController &c, const QString &liste = QStringLiteral("araclar"))
    {
        QStringList out;
        for (const Json &row : c.liste(liste)())
            out << json::stringAt(row, "plaka");
        return out;
    }
    // The vehicles of one state, asked on demand with the state.
    static Okuma durumdakiler()
    {
        Okuma o;
        o.liste = QStringLiteral("durumdakiler");
        // Filled instead of the plain read function: the value given to iste arrives here as the
        // second argument and becomes the durum of the request.
        o.parametreli = [](const Baglam &b, const Json &durum) {
            return KurumTesisApiService::aracListele(b.kurumId, json::toString(durum));
        };
        return o;
    }
    // The state is fixed in the read, not taken from the page's filter, so choosing a filter does
    // not change this request.
    static Okuma servistekiler()
    {
        return {QStringLiteral("servisler"), [](const Baglam &b) {
                    return KurumTesisApiService::aracListele(b.kurumId, QStringLiteral("serviste"));
                }};
    }
    // Counts requests for every state, including "serviste". A page with two vehicle lists
    // therefore adds two for each full load.
    QList<FakeService::Request> listRequests() const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests())
            if (r.path.endsWith(kArac) && r.queryValue(QStringLiteral("action")) == u"listele")
                out << r;
        return out;
    }
    int listCalls() const { return int(listRequests().size()); }
    int postCalls() const
    {
        int n = 0;
        for (const auto &r : f.service->requests())
            n += r.method == "POST" ? 1 : 0;
        return n;
    }
    // Takes a dotted path into the whole statistics reply, for example "genel.toplam" gives "4". A
    // counter the reply lacks comes back as "0", not as empty text.
    QString stat(KurumListeController &c, const QString &yol)
    {
        return yolDegeri(c.harita(QStringLiteral("istatistik"))(), yol);
    }
    // Leaves the title, the button label and the destructive flag to the test. The body carries
    // nothing but the row's id as satirId reads it, and the send goes to aracKaydet, so postCalls
    // sees it.
    static SatirEylemi silmeEylemi()
    {
        SatirEylemi e;
        e.soru.metin = [](const Json &r) { return QStringLiteral("\"%1\" silinecek.").arg(json::stringAt(r, "plaka")); };
        e.govde = [](const Json &r) { return Json{{"id", satirId(r)}}; };
        e.gonderim = {.istek = [](const Json &g) { return KurumTesisApiService::aracKaydet(g); },
                      .basari = QStringLiteral("Araç silindi")};
        return e;
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so no queued reply leaks
    // into the next one. The fixture comes first because answer() registers with its service; 7 is
    // the institution id the requests are later checked for.
    void init()
    {
        f.setUpSignedIn(7);
        lists.clear();
        posts.clear();
        servisReply.reset();
        answer();
    }
    void cleanup() { f.tearDownKurum(); }

    void readsTogetherOrInTurn_data()
    {
        QTest::addColumn<bool>("together");
        QTest::newRow("together") << true;
        QTest::newRow("in turn") << false;
    }
    void readsTogetherOrInTurn()
    {
        QFETCH(bool, together);
        // The list is held for 400 ms and the check comes at 200 ms, well before the reply, so the
        // number of requests shows how the reads were started.
        lists.push_back(ok(rows({"34 A 1"}), 400ms));
        auto c = KurumListeController::sayfaIcin(sayfa(together ? Sira::birlikte : Sira::sirayla));
        auto task = c->yukle(true);
        // While the list is held back, the statistics read is already out or not yet.
        QTest::qWait(200);
        // Sent together, both requests are out by now. In turn, the statistics read still waits
        // for the list, so there is one.
        QCOMPARE(f.service->requests().size(), together ? 2 : 1);
        QVERIFY(c->yukleniyor());
        f.run(std::move(task));
        QCOMPARE(f.service->requests().size(), 2);
        QCOMPARE(plates(*c), QStringList{QStringLiteral("34 A 1")});
        QCOMPARE(stat(*c, QStringLiteral("genel.toplam")), QStringLiteral("4"));
        // The reply has no bakim_gerekli, and a missing counter must show as zero.
        QCOMPARE(stat(*c, QStringLiteral("genel.bakim_gerekli")), QStringLiteral("0"));
        QVERIFY(!c->yukleniyor());
        QCOMPARE(listRequests().front().queryValue(QStringLiteral("kurum_id")), QStringLiteral("7"));
    }

    // "Tümü" sends no filter; another value does, and choosing empties the old rows.
    void filterTumuIsNotSent()
    {
        lists.push_back(ok(rows({"A"})));
        auto c = KurumListeController::sayfaIcin(sayfa());
        f.run(c->yukle(true));
        // Looks for the key itself: an empty durum in the query would also be wrong, and comparing
        // values would not reveal it.
        QVERIFY(!listRequests().last().queryKeys().contains(QStringLiteral("durum")));
        lists.push_back(ok(rows({"B"}), 200ms));
        c->sec(QStringLiteral("durum"), QStringLiteral("aktif"));
        // Checked straight after sec, while the new reply is still 200 ms away, so rows of the old
        // filter are never shown under the new one.
        QVERIFY(plates(*c).isEmpty());
        QTRY_VERIFY(!c->yukleniyor());
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("durum")), QStringLiteral("aktif"));
        QCOMPARE(plates(*c), QStringList{QStringLiteral("B")});
        c->sec(QStringLiteral("durum"), kTumu);
        // The count is part of the wait, so the check cannot pass on the idle state before the
        // third request has gone out.
        QTRY_VERIFY(listCalls() == 3 && !c->yukleniyor());
        QVERIFY(!listRequests().last().queryKeys().contains(QStringLiteral("durum")));
    }

    // An older load's reply that arrives last changes nothing.
    void latestReplyWins()
    {
        lists.push_back(ok(rows({"eski"}), 500ms));
        lists.push_back(ok(rows({"yeni"}), 50ms));
        auto c = KurumListeController::sayfaIcin(sayfa());
        auto first = c->yukle(true);
        // The first request must have taken "eski" before the second load starts, or the two
        // replies could change places.
        QTRY_COMPARE(listCalls(), 1);
        auto second = c->yukle(true);
        f.run(std::move(second));
        QCOMPARE(plates(*c), QStringList{QStringLiteral("yeni")});
        // The first load still runs to its end here, after the newer rows are shown; its late
        // reply must be dropped and must not leave the busy flag on.
        f.run(std::move(first));
        QCOMPARE(plates(*c), QStringList{QStringLiteral("yeni")});
        QVERIFY(!c->yukleniyor());
    }

    // A failed first load is the failure state with the reply's message; a
    // failed reload keeps the rows and says "Hata"; after a filter change the
    // load counts as a first one again.
    void failureIsNotEmptiness()
    {
        // Both reads are refused, so there is nothing to show and the page as a whole fails. A
        // single failed read leaves hata() empty, as oneFailedReadOfThree checks.
        lists.push_back(refused("Veritabanı hatası"));
        statsReply = refused("Veritabanı hatası");
        auto c = KurumListeController::sayfaIcin(sayfa());
        f.run(c->yukle(true));
        QCOMPARE(c->hata(), QStringLiteral("Veritabanı hatası"));
        QVERIFY(plates(*c).isEmpty());
        // The failure is already on the page in place of the content, so no snackbar repeats it.
        QVERIFY(f.notifier->snackbars().isEmpty());

        answer();
        lists.push_back(ok(rows({"34 A 1"})));
        f.run(c->yukle(true)); // "Tekrar Dene"
        QVERIFY(c->hata().isEmpty());
        QCOMPARE(plates(*c), QStringList{QStringLiteral("34 A 1")});

        // The list already holds rows, so this failure is told by a snackbar and the old rows
        // stay.
        lists.push_back(refused("Sunucu meşgul"));
        f.run(c->yukle(true));
        QVERIFY(c->hata().isEmpty());
        QCOMPARE(plates(*c), QStringList{QStringLiteral("34 A 1")});
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Sunucu meşgul"));

        // Another filter: its failed read is that list's failure, not an empty list.
        f.notifier->clear();
        // The filter change has emptied the list, so there are no rows to keep and the failure
        // belongs to the list again, without a snackbar. The notifier was cleared first, or the
        // earlier "Hata" would still be counted.
        lists.push_back(refused("Zaman aşımı"));
        c->sec(QStringLiteral("durum"), QStringLiteral("aktif"));
        QTRY_VERIFY(!c->yukleniyor());
        QVERIFY(plates(*c).isEmpty());
        QCOMPARE(c->okumaHatasi(QStringLiteral("araclar")), QStringLiteral("Zaman aşımı"));
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    // Rows of the wrong type are a failed read; a map that is not one too.
    void wrongTypeIsAFailure_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The bodies are valid JSON with success true, so the type of "data" is the sole thing
        // wrong with them.
        QTest::newRow("a text") << QByteArray(R"({"success":true,"data":"yok"})");
        QTest::newRow("an object") << QByteArray(R"({"success":true,"data":{"id":3}})");
        QTest::newRow("a number") << QByteArray(R"({"success":true,"data":12})");
    }
    void wrongTypeIsAFailure()
    {
        QFETCH(QByteArray, body);
        FakeService::Reply bad;
        bad.body = body;
        lists.push_back(bad);
        auto c = KurumListeController::sayfaIcin(sayfa());
        f.run(c->yukle(true));
        // The reply carries no message of its own, so this text comes from the client. The
        // statistics read of the same load must still apply.
        QCOMPARE(c->okumaHatasi(QStringLiteral("araclar")), QStringLiteral("Sunucudan beklenmeyen bir yanıt geldi."));
        QVERIFY(c->okumaHatasi(QStringLiteral("istatistik")).isEmpty());
        QCOMPARE(stat(*c, QStringLiteral("genel.toplam")), QStringLiteral("4"));
    }

    // One failed read of three leaves the other two shown, each with its own result.
    void oneFailedReadOfThree()
    {
        Sayfa s = sayfa();
        s.okumalar.append({QStringLiteral("servisler"), [](const Baglam &b) {
                               return KurumTesisApiService::aracListele(b.kurumId, QStringLiteral("serviste"));
                           }});
        // Each list answered by its own route: replies that go out together may arrive in any order.
        lists.push_back(ok(rows({"34 A 1"})));
        // Refuses the third read by its state, whatever order the requests arrive in.
        servisReply = refused("Servisler okunamadı");
        auto c = KurumListeController::sayfaIcin(s);
        f.run(c->yukle(true));
        QVERIFY(c->hata().isEmpty());
        QCOMPARE(plates(*c), QStringList{QStringLiteral("34 A 1")});
        QCOMPARE(stat(*c, QStringLiteral("genel.aktif")), QStringLiteral("3"));
        QCOMPARE(c->okumaHatasi(QStringLiteral("servisler")), QStringLiteral("Servisler okunamadı"));
        QVERIFY(c->okumaHatasi(QStringLiteral("araclar")).isEmpty());
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    // Replies to reads sent together each fill their own list, whatever the
    // order they come back in.
    void repliesSentTogetherInAnyOrder_data()
    {
        QTest::addColumn<QStringList>("order");
        // Names the lists in the order their replies are released; the names double as the keys
        // under which the replies are held.
        QTest::newRow("in the order sent") << QStringList{"araclar", "istatistik", "servisler"};
        QTest::newRow("reversed") << QStringList{"servisler", "istatistik", "araclar"};
        QTest::newRow("the map first") << QStringList{"istatistik", "araclar", "servisler"};
    }
    void repliesSentTogetherInAnyOrder()
    {
        QFETCH(QStringList, order);
        Sayfa s = sayfa();
        s.okumalar.append({QStringLiteral("servisler"), [](const Baglam &b) {
                               return KurumTesisApiService::aracListele(b.kurumId, QStringLiteral("serviste"));
                           }});
        // heldAs keeps a reply back until release is called with the same key, so the order is set
        // by the test and not by delays that could overlap.
        const auto held = [](FakeService::Reply r, const char *key) {
            r.heldAs = QString::fromLatin1(key);
            return r;
        };
        lists.push_back(held(ok(rows({"34 A 1"})), "araclar"));
        servisReply = held(ok(rows({"06 S 2", "06 S 3"})), "servisler");
        statsReply = held(statsReply, "istatistik");
        auto c = KurumListeController::sayfaIcin(s);
        // Started without waiting for it: the load cannot end until the test has released the
        // replies, so running it to the end here would block.
        Guarded::start(c->yukle(true));
        const auto heldNow = [this] {
            return f.service->heldCount(QStringLiteral("araclar")) + f.service->heldCount(QStringLiteral("servisler"))
                   + f.service->heldCount(QStringLiteral("istatistik"));
        };
        // All three requests must be waiting before the first release, which also shows that none
        // of them depended on another's reply.
        QTRY_COMPARE(heldNow(), 3);
        // For each key, a check that its reply has been applied. They read the controller afresh
        // at each call, so the same check serves before and after the release.
        const QHash<QString, std::function<bool()>> applied{
            {QStringLiteral("araclar"), [&] { return plates(*c) == QStringList{QStringLiteral("34 A 1")}; }},
            {QStringLiteral("servisler"),
             [&] {
                 return plates(*c, QStringLiteral("servisler"))
                        == QStringList{QStringLiteral("06 S 2"), QStringLiteral("06 S 3")};
             }},
            {QStringLiteral("istatistik"), [&] { return stat(*c, QStringLiteral("genel.toplam")) == u"4"; }},
        };
        // For "reversed", servisler is released first and must show its two plates while
        // istatistik and araclar still show nothing; then istatistik, then araclar.
        for (qsizetype i = 0; i < order.size(); ++i) {
            f.service->release(order[i]);
            QTRY_VERIFY2(applied[order[i]](), qPrintable(order[i]));
            // The replies still held back have filled nothing.
            for (qsizetype j = i + 1; j < order.size(); ++j)
                QVERIFY2(!applied[order[j]](), qPrintable(order[j]));
        }
        QTRY_VERIFY(!c->yukleniyor());
        QVERIFY(c->hata().isEmpty());
        // Looks at all of them once more, since a later reply could have overwritten a list that
        // was right when it was checked.
        for (const auto &check : applied)
            QVERIFY(check());
    }

    void pageClosedWhileReplyHeld()
    {
        lists.push_back(ok(rows({"geç"}), 300ms));
        auto c = KurumListeController::sayfaIcin(sayfa());
        std::weak_ptr<KurumListeController> guard = c;
        // The test keeps no task, so the shared pointer c is the one owner it has to let go of.
        Guarded::start(c->yukle(true));
        QTRY_COMPARE(listCalls(), 1);
        c.reset();
        // Longer than the 300 ms delay, so the reply has come back to a page that is gone. The
        // expired pointer then shows that the load does not keep the controller alive.
        QTest::qWait(500);
        QVERIFY(guard.expired());
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    // A sign-out while a reply is held back changes nothing.
    void signOutWhileHeldChangesNothing()
    {
        lists.push_back(ok(rows({"geç"}), 400ms));
        auto c = KurumListeController::sayfaIcin(sayfa());
        Guarded::start(c->yukle(true));
        QTRY_COMPARE(listCalls(), 1);
        f.run(f.controller()->logout());
        // Waits past the 400 ms delay, so the late reply has had its chance to fill the list or
        // raise an error. The busy flag must be off as well, although the load never applied its
        // reply.
        QTest::qWait(600);
        QVERIFY(plates(*c).isEmpty());
        QVERIFY(!c->yukleniyor());
        QVERIFY(c->hata().isEmpty());
        // The sign-out may show a message of its own; what must not appear is an error for the
        // dropped load.
        QVERIFY(f.notifier->snackbars().isEmpty() || f.notifier->last().title != u"Hata");
    }

    // A send puts kurum_id first, says "Başarılı" and reloads; a refusal says
    // "Hata" with the reply's message and is not a success.
    void sendReportsHonestly()
    {
        auto c = KurumListeController::sayfaIcin(sayfa());
        f.run(c->yukle(true));
        const int before = listCalls();
        const SayfaFormu form = sayfa().formlar.value(QStringLiteral("ekle"));
        posts.push_back(refused("Plaka kayıtlı"));
        // The body brings its own kurum_id of 99, which must be replaced by the signed-in
        // institution's 7.
        QVERIFY(!f.run(c->formGonder(form, Json{{"plaka", "34 A 1"}, {"kurum_id", 99}})));
        QCOMPARE(f.notifier->last().title + u'|' + f.notifier->last().message, QStringLiteral("Hata|Plaka kayıtlı"));
        // Compared as text because the order of the keys matters too: kurum_id first, then the
        // form's field, then the action. That the last request is still this POST shows that a
        // refusal starts no reload.
        QCOMPARE(json::dumpString(f.service->last().json),
                 QStringLiteral(R"({"kurum_id":7,"plaka":"34 A 1","action":"kaydet"})"));
        QCOMPARE(listCalls(), before);
        // No reply is queued for this POST, so it gets the handler's plain success.
        QVERIFY(f.run(c->formGonder(form, Json{{"plaka", "34 A 2"}})));
        QCOMPARE(f.notifier->last().title + u'|' + f.notifier->last().message, QStringLiteral("Başarılı|Araç eklendi"));
        // The reload is not part of the awaited send, so the test waits for one more list request
        // and for the load to end.
        QTRY_VERIFY(listCalls() == before + 1 && !c->yukleniyor());
    }

    // A declared add hands the typed body to the controller's method (its
    // `ekle` unless named) and answers with it, sending nothing itself; the
    // form keeps the controller; without one the form has no add.
    void declaredAddRunsTheMethod_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("received");
        QTest::addColumn<bool>("answer");
        // The last column is what the method itself answers: true for ekle and false for
        // etkinlikEkle.
        QTest::newRow("ekle") << false << QStringLiteral(R"(ekle {"plaka":"34 A 1"})") << true;
        QTest::newRow("named method") << true << QStringLiteral(R"(etkinlikEkle {"plaka":"34 A 1"})") << false;
    }
    void declaredAddRunsTheMethod()
    {
        QFETCH(bool, named);
        QFETCH(QString, received);
        QFETCH(bool, answer);
        auto c = KurumListeController::sayfaIcin(sayfa());
        auto ekleyen = std::make_shared<Ekleyen>();
        const std::weak_ptr<Ekleyen> zayif = ekleyen;
        SayfaFormu form;
        form.ekle = named ? ekleme(ekleyen, &Ekleyen::etkinlikEkle) : ekleme(ekleyen);
        // From here the function stored in the form is the sole owner of the object. If it held a
        // weak or raw pointer, the object would be gone before the send.
        ekleyen.reset();
        QVERIFY(!zayif.expired());
        f.service->clear();
        QCOMPARE(f.run(c->formGonder(form, Json{{"plaka", "34 A 1"}})), answer);
        QCOMPARE(zayif.lock()->alinan, QStringList{received});
        QCOMPARE(postCalls(), 0);
        // A null controller gives an empty function, so a form can test whether it has an add.
        QVERIFY(!ekleme(std::shared_ptr<Ekleyen>()));
    }

    // Nothing is sent while no institution is signed in; the send's own text says so.
    void noSessionSendsNothing_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("said");
        // An empty declared text means that the send sets none and the general one applies.
        QTest::newRow("the kit's text") << QString() << QStringLiteral("Kurum oturumu bulunamadı.");
        QTest::newRow("the send's own") << QStringLiteral("Oturum bulunamadı") << QStringLiteral("Oturum bulunamadı");
    }
    void noSessionSendsNothing()
    {
        QFETCH(QString, declared);
        QFETCH(QString, said);
        auto c = KurumListeController::sayfaIcin(sayfa());
        // Signed out after the controller is built, so it is the send that has to notice the
        // missing session, not the page's creation.
        f.run(f.controller()->logout());
        f.service->clear();
        SayfaFormu form = sayfa().formlar.value(QStringLiteral("ekle"));
        form.gonderim.oturumYok = declared;
        QVERIFY(!f.run(c->formGonder(form, Json{{"plaka", "34 A 1"}})));
        QCOMPARE(postCalls(), 0);
        QCOMPARE(f.notifier->last().message, said);
    }

    // A double press sends once; a row without an id sends nothing.
    void oneSendPerRowAtATime()
    {
        lists.push_back(ok(rows({"34 A 1", "34 A 2"})));
        auto c = KurumListeController::sayfaIcin(sayfa());
        f.run(c->yukle(true));
        // The 300 ms reply keeps the first send open long enough for the second press to fall
        // inside it.
        auto slow = FakeService::json(Json{{"success", true}});
        slow.delay = 300ms;
        posts.push_back(slow);
        const Json satir = c->liste(QStringLiteral("araclar"))().first();
        SatirEylemi e = silmeEylemi();
        // Without a question text, the two calls below test the sending alone.
        e.soru.metin = {};
        auto first = c->eylem(e, satir);
        // Waits until the row is marked as being sent; a second press before that would not test
        // the guard.
        QTRY_VERIFY(c->gidiyor(satir));
        // The second press ends at once with false, while the first still finishes with true, so a
        // caller can tell a skipped press from a sent one.
        QVERIFY(!f.run(c->eylem(e, satir)));
        QVERIFY(f.run(std::move(first)));
        QVERIFY(!c->gidiyor(satir));
        QCOMPARE(postCalls(), 1);
        QCOMPARE(json::intAt(f.service->last().json, "id"), 1);

        QVERIFY(!f.run(c->eylem(e, Json{{"plaka", "kimliksiz"}})));
        // An id of "0" is read as the number 0, which means no id, so it is treated like the row
        // without one.
        QVERIFY(!f.run(c->eylem(e, Json{{"id", "0"}, {"plaka", "sıfır"}})));
        QCOMPARE(postCalls(), 1);
        f.finishLeftoverWork();
    }

    // Each action declares its question; "İptal" sends nothing.
    void questionDeclaredPerAction_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<bool>("yes");
        // Qt Test stores a plain string literal as a QString, which is why these fit the QString
        // columns.
        QTest::newRow("deletion, answered yes") << "Silinsin mi?" << "Sil" << true << true;
        QTest::newRow("deletion, cancelled") << "Silinsin mi?" << "Sil" << true << false;
        QTest::newRow("a final state") << "Tamamlansın mı?" << "Tamamla" << false << true;
    }
    void questionDeclaredPerAction()
    {
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(bool, destructive);
        QFETCH(bool, yes);
        lists.push_back(ok(rows({"34 A 1"})));
        auto c = KurumListeController::sayfaIcin(sayfa());
        f.run(c->yukle(true));
        f.service->clear();
        SatirEylemi e = silmeEylemi();
        e.soru.baslik = title;
        e.soru.dugme = label;
        e.soru.yikici = destructive;
        // Set before the question is asked, because the notifier answers with it as soon as
        // eylemSor asks.
        f.notifier->setNextAnswer(yes);
        c->eylemSor(e, c->liste(QStringLiteral("araclar"))().first());
        QCOMPARE(f.notifier->asked().size(), 1);
        const auto q = f.notifier->asked().first();
        QCOMPARE(q.title, title);
        // The message is built from the row by the action's own text function, so it names the
        // plate of the row that was pressed.
        QCOMPARE(q.message, QStringLiteral("\"34 A 1\" silinecek."));
        QCOMPARE(q.confirmLabel, label);
        QCOMPARE(q.action == UserNotifier::Action::destructive, destructive);
        // eylemSor is not awaited, so the send that follows a yes has to finish before the POSTs
        // are counted.
        f.finishLeftoverWork();
        QCOMPARE(postCalls(), yes ? 1 : 0);
    }

    // Asked on demand with a parameter: a page load never asks it, only the
    // newest ask's reply applies, and the page's own busy flag is not its.
    void onDemandNewestAskWins()
    {
        Sayfa s = sayfa();
        s.okumalar.append(durumdakiler());
        lists.push_back(ok(rows({"34 A 1"})));
        auto c = KurumListeController::sayfaIcin(s);
        f.run(c->yukle(true));
        // One list request although two list reads are declared: the one with a parameter was
        // skipped.
        QCOMPARE(listCalls(), 1);
        const QString ad = QStringLiteral("durumdakiler");
        lists.push_back(ok(rows({"eski"}), 400ms));
        lists.push_back(ok(rows({"yeni"}), 50ms));
        auto first = c->iste(ad, "aktif");
        // Makes sure that the first ask has taken the slow "eski" reply before the second ask is
        // made.
        QTRY_COMPARE(listCalls(), 2);
        auto second = c->iste(ad, "serviste");
        QVERIFY(c->isteniyor(ad));
        QVERIFY(!c->yukleniyor());
        QVERIFY(f.run(std::move(second)));
        QCOMPARE(plates(*c, ad), QStringList{QStringLiteral("yeni")});
        QVERIFY(!c->isteniyor(ad));
        // The older ask's reply is dropped, and its false tells the caller that nothing was
        // applied.
        QVERIFY(!f.run(std::move(first)));
        QCOMPARE(plates(*c, ad), QStringList{QStringLiteral("yeni")});
        QVERIFY(c->istekParametresi(ad) == Json("serviste"));
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("durum")), QStringLiteral("serviste"));
        QCOMPARE(plates(*c), QStringList{QStringLiteral("34 A 1")});
        // A page load leaves it alone.
        f.run(c->yukle(true));
        // One from the first load, two from the asks and one from this load; an ask repeated by
        // the load would make it five.
        QCOMPARE(listCalls(), 4);
        QCOMPARE(plates(*c, ad), QStringList{QStringLiteral("yeni")});
    }

    // A sign-out while its reply is held back changes nothing.
    void onDemandSignOutWhileHeld()
    {
        Sayfa s = sayfa();
        s.okumalar.append(durumdakiler());
        auto c = KurumListeController::sayfaIcin(s);
        const QString ad = QStringLiteral("durumdakiler");
        lists.push_back(ok(rows({"geç"}), 400ms));
        auto held = c->iste(ad, "aktif");
        QTRY_COMPARE(listCalls(), 1);
        QVERIFY(c->isteniyor(ad));
        f.run(f.controller()->logout());
        // The ask must stop counting as busy at the sign-out itself, not when the held reply
        // arrives.
        QVERIFY(!c->isteniyor(ad));
        QVERIFY(!f.run(std::move(held)));
        QVERIFY(plates(*c, ad).isEmpty());
        QVERIFY(c->okumaHatasi(ad).isEmpty());
        // The parameter is forgotten too, so nothing from the old session says which rows were
        // asked for.
        QVERIFY(c->istekParametresi(ad).is_null());
        QVERIFY(f.notifier->snackbars().isEmpty() || f.notifier->last().title != u"Hata");
        QVERIFY(!f.run(c->iste(ad, "aktif"))); // nothing is asked without an institution
        QCOMPARE(listCalls(), 1);
    }

    // Its failure is its own: the page and its other lists keep showing, no
    // snackbar; another parameter's ask empties the rows of the last one.
    void onDemandFailureIsItsOwn()
    {
        Sayfa s = sayfa();
        s.okumalar.append(durumdakiler());
        lists.push_back(ok(rows({"34 A 1"})));
        auto c = KurumListeController::sayfaIcin(s);
        f.run(c->yukle(true));
        const QString ad = QStringLiteral("durumdakiler");
        // servisReply is not set here, so this ask takes its reply from the queue even though the
        // state is "serviste".
        lists.push_back(ok(rows({"34 S 1"})));
        QVERIFY(f.run(c->iste(ad, "serviste")));
        lists.push_back(refused("Durum bulunamadı"));
        QVERIFY(!f.run(c->iste(ad, "hurda")));
        QCOMPARE(c->okumaHatasi(ad), QStringLiteral("Durum bulunamadı"));
        // The rows of "serviste" are gone even though the ask for "hurda" failed; keeping them
        // would show one state's vehicles under another.
        QVERIFY(plates(*c, ad).isEmpty());
        QVERIFY(c->hata().isEmpty());
        QVERIFY(c->okumaHatasi(QStringLiteral("araclar")).isEmpty());
        QCOMPARE(plates(*c), QStringList{QStringLiteral("34 A 1")});
        QCOMPARE(stat(*c, QStringLiteral("genel.toplam")), QStringLiteral("4"));
        QVERIFY(f.notifier->snackbars().isEmpty());
        // Asked again ("Tekrar Dene"), a success clears it.
        lists.push_back(ok(rows({"34 H 1"})));
        // The same parameter as the failed ask, so a retry must really send again and not be taken
        // for one already answered.
        QVERIFY(f.run(c->iste(ad, "hurda")));
        QVERIFY(c->okumaHatasi(ad).isEmpty());
        QCOMPARE(plates(*c, ad), QStringList{QStringLiteral("34 H 1")});
    }

    // A filter or the day names the lists of its reads: only those are
    // emptied and asked again; a held reply of another list still applies.
    void contextChangeNamesItsLists_data()
    {
        QTest::addColumn<bool>("day");
        QTest::newRow("a filter") << false;
        QTest::newRow("the day") << true;
    }
    void contextChangeNamesItsLists()
    {
        QFETCH(bool, day);
        Sayfa s = sayfa();
        // The list and the statistics depend on the filter, and the third read on the day. Each
        // row of data changes one of the two and expects the other side to stay as it was.
        s.okumalar[0].bagli = {QStringLiteral("durum")};
        s.okumalar[1].bagli = {QStringLiteral("durum")};
        s.okumalar.append(servistekiler());
        s.okumalar.back().bagli = {KurumListeController::kGunBagi};
        lists.push_back(ok(rows({"A1"})));
        servisReply = ok(rows({"S1"}));
        auto c = KurumListeController::sayfaIcin(s);
        f.run(c->yukle(true));
        QCOMPARE(plates(*c, QStringLiteral("servisler")), QStringList{QStringLiteral("S1")});

        lists.push_back(ok(rows({"A2"}), 400ms));
        servisReply = ok(rows({"S2"}), 400ms);
        auto reload = c->yukle(true);
        // Two lists in each of two loads make four. Once they are out, A2 and S2 are taken, so the
        // replies set next can go only to what the change asks again.
        QTRY_COMPARE(listCalls(), 4);
        lists.push_back(ok(rows({"A3"})));
        servisReply = ok(rows({"S3"}));
        if (day)
            c->gunGit(1);
        else
            c->sec(QStringLiteral("durum"), QStringLiteral("aktif"));
        // The list tied to what changed, and the one that must be left alone.
        const QString own = day ? QStringLiteral("servisler") : QStringLiteral("araclar");
        const QString other = day ? QStringLiteral("araclar") : QStringLiteral("servisler");
        QVERIFY(plates(*c, own).isEmpty());
        // The other list still shows the rows of the first load, since its second reply is still
        // held.
        QCOMPARE(plates(*c, other), QStringList{day ? QStringLiteral("A1") : QStringLiteral("S1")});
        f.run(std::move(reload));
        QTRY_VERIFY(!c->yukleniyor());
        // For the day, servisler ends with S3: the held S2 arrives later but was asked for the old
        // day. araclar still takes A2, because nothing it depends on has changed.
        QCOMPARE(plates(*c, own), QStringList{day ? QStringLiteral("S3") : QStringLiteral("A3")});
        QCOMPARE(plates(*c, other), QStringList{day ? QStringLiteral("A2") : QStringLiteral("S2")});
        // Four from the two loads and one for the list that was asked again; reloading both lists
        // would make six.
        QCOMPARE(listCalls(), 5);
        QVERIFY(c->hata().isEmpty());
    }

    void idsReadLeniently_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<qint64>("id");
        QTest::newRow("number") << QByteArray(R"({"id":12})") << qint64(12);
        QTest::newRow("numeric text") << QByteArray(R"({"id":"12"})") << qint64(12);
        QTest::newRow("text with blanks") << QByteArray(R"({"id":" 7 "})") << qint64(7);
        QTest::newRow("whole real") << QByteArray(R"({"id":5.0})") << qint64(5);
        // A fraction is not cut down to 5, which could point at another record.
        QTest::newRow("fraction") << QByteArray(R"({"id":5.5})") << qint64(0);
        QTest::newRow("word") << QByteArray(R"({"id":"abc"})") << qint64(0);
        QTest::newRow("missing") << QByteArray(R"({"plaka":"x"})") << qint64(0);
        // A JSON true must not turn into id 1.
        QTest::newRow("true") << QByteArray(R"({"id":true})") << qint64(0);
    }
    void idsReadLeniently()
    {
        QFETCH(QByteArray, row);
        QFETCH(qint64, id);
        // Parsed from raw bytes, so the value keeps the JSON type it has in a reply. A result of 0
        // means no usable id, and such a row sends nothing in oneSendPerRowAtATime.
        QCOMPARE(satirId(json::parse(QByteArrayView(row))), id);
    }
};

NUVELA_REGISTER_TEST(KurumSayfaControllerTest);
#include "kurum_sayfa_controller_test.moc"
