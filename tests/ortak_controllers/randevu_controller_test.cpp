/*
 * Runs RandevuController against a scripted service and checks its two boxes, gelen and giden, the
 * changes it sends and what it tells the user. A list request is told from others by its kutu
 * parameter; the handler from init() answers it from m_gelen or m_giden and gives plain success to
 * the rest. Tests that need a bound user mostly start from bagli(), which leaves one list request
 * per box behind, so a later count of 2 means one refresh. Replies queued with enqueue() replace
 * the handler's answer for one request.
 */
#include "ortak_fixture.h"
#include "support/recording_notifier.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/ortak/controllers/randevu_controller.h"

#include <QPointer>

using namespace std::chrono_literals;

// addColumn<FakeService::Reply> and QFETCH in shortCodeLookup need the type known to QMetaType;
// the declaration has to stand at global scope.
Q_DECLARE_METATYPE(FakeService::Reply)

namespace {
const QString kRandevuPath = QStringLiteral("ortak/randevular.php");
const QString kRandevuRol = QStringLiteral("danisman");

// A request from ogrenci 2 to danisman 7, which puts it in the gelen box of the user that bagli()
// binds. The fixed updated_at is what a cached row hands to the next refresh as since.
Json randevu(qint64 id, const char *durum = "bekliyor", const char *updated = "2025-01-01 10:00:00")
{
    return Json{{"id", id},
                {"talep_eden_id", 2},
                {"talep_eden_rol", "ogrenci"},
                {"talep_eden_ad", "Emre"},
                {"hedef_id", 7},
                {"hedef_rol", "danisman"},
                {"hedef_ad", "Elif"},
                {"durum", durum},
                {"updated_at", updated}};
}

QList<qint64> ids(const QList<Randevu> &l)
{
    QList<qint64> out;
    for (const Randevu &r : l)
        out << r.id;
    return out;
}
} // namespace

class RandevuControllerTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;
    // Made anew in init(), so notifications of one test don't count in the next.
    std::unique_ptr<RecordingNotifier> notifier;
    // What each box answers to a list request.
    Json m_gelen;
    Json m_giden;

    QList<FakeService::Request> listeler(const QString &kutu) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests()) {
            if (r.path.endsWith(kRandevuPath) && r.queryValue(QStringLiteral("kutu")) == kutu)
                out.append(r);
        }
        return out;
    }

    std::shared_ptr<RandevuController> bagli()
    {
        auto c = RandevuController::bul();
        c->init(QStringLiteral("Elif"), 7, kRandevuRol);
        // With cached rows yukleniyor is false from the start, so it alone wouldn't show that the
        // first refresh has gone out; the giden request does.
        f.waitUntil(
            [&] { return !c->yukleniyor() && listeler(QStringLiteral("giden")).size() == 1; });
        QTest::qWait(20);
        return c;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpAll();
        notifier = std::make_unique<RecordingNotifier>();
        m_gelen = Json::array();
        m_giden = Json::array();
        f.service->respond(kRandevuPath, [this](const FakeService::Request &r) {
            if (r.method == "GET" && r.queryKeys().contains(QStringLiteral("kutu")))
                return OrtakFixture::data(
                    r.queryValue(QStringLiteral("kutu")) == u"gelen" ? m_gelen : m_giden);
            return FakeService::json(Json{{"success", true}, {"message", "tamam"}});
        });
    }
    void cleanup()
    {
        notifier.reset();
        f.tearDownAll();
    }

    void bindingShowsTheCacheThenRefreshes()
    {
        // Both cached rows carry 2025-01-01 10:00:00, the value expected as since below.
        NvCache::setList(QStringLiteral("randevu_gelen"), kRandevuRol, 7, {randevu(1), randevu(2)});
        // A delta: row 2 in a newer state and the new row 3. Row 1 isn't in it and must stay,
        // giving 1, 2, 3.
        m_gelen = Json::array({randevu(2, "onaylandi", "2025-01-02 09:00:00"), randevu(3)});
        // Bound by hand, not through bagli(), since the state before the first reply is what
        // counts here.
        auto c = RandevuController::bul();
        c->init(QStringLiteral("Elif"), 7, kRandevuRol);
        // The cache at once, no loading state while something is shown.
        QCOMPARE(ids(c->gelenler()), (QList<qint64>{1, 2}));
        QVERIFY(!c->yukleniyor());
        QVERIFY(f.waitUntil([&] { return c->gelenler->size() == 3; }));
        QCOMPARE(ids(c->gelenler()), (QList<qint64>{1, 2, 3}));
        QCOMPARE(c->gelenler()[1].durum, QStringLiteral("onaylandi"));
        const auto gelen = listeler(QStringLiteral("gelen")).first();
        QCOMPARE(gelen.queryKeys(), (QStringList{"rol", "id", "kutu", "since"}));
        QCOMPARE(gelen.queryValue(QStringLiteral("since")), QStringLiteral("2025-01-01 10:00:00"));
        // The giden box has no cached rows, so it has no stamp to ask from and gets a full load.
        QVERIFY(!listeler(QStringLiteral("giden"))
                     .first()
                     .queryKeys()
                     .contains(QStringLiteral("since")));

        // The same user again: only the name changes, no second refresh.
        c->init(QStringLiteral("Elif Y."), 7, kRandevuRol);
        // Nothing signals that a request isn't sent, so the test gives a wrong one 50 ms to
        // appear.
        QTest::qWait(50);
        QCOMPARE(c->ad(), QStringLiteral("Elif Y."));
        QCOMPARE(listeler(QStringLiteral("gelen")).size(), 1);

        // Another user: both lists emptied first, the loading state until the replies.
        m_gelen = Json::array();
        c->init(QStringLiteral("Zeynep"), 1, QStringLiteral("ogrenci"));
        // Read right after init, before the event loop can deliver a reply: the first user's rows
        // must not be seen by the second even for a moment.
        QVERIFY(c->gelenler->isEmpty());
        QVERIFY(c->yukleniyor());
        QVERIFY(f.waitUntil([&] { return !c->yukleniyor(); }));
        QCOMPARE(listeler(QStringLiteral("gelen")).size(), 2);
    }

    void deltaDropsDeletedAndKeepsOnFailure()
    {
        m_gelen = Json::array({randevu(1), randevu(2)});
        auto c = bagli();
        QCOMPARE(ids(c->gelenler()), (QList<qint64>{1, 2}));
        // silindi 1 takes row 1 out of the list; row 2, absent from the delta, stays.
        m_gelen = Json::array({Json{{"id", 1}, {"silindi", 1}}});
        QCoro::waitFor(c->yenile());
        QCOMPARE(ids(c->gelenler()), (QList<qint64>{2}));
        // A failed reply and one without a list change nothing.
        f.service->enqueue(kRandevuPath, FakeService::json(Json{{"success", false}}, 500));
        f.service->enqueue(kRandevuPath, FakeService::json(Json{{"success", true}, {"data", "x"}}));
        QCoro::waitFor(c->yenile());
        QCOMPARE(ids(c->gelenler()), (QList<qint64>{2}));
        // A failed refresh is silent, while a failed change raises a notification.
        QVERIFY(notifier->snackbars().isEmpty());
    }

    // govde is the whole expected body, baslik and mesaj the notification, kayit the log line. The
    // bodies name user 7 as the one acting.
    void changes_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("kayit");
        QTest::newRow("approve") << "onayla"
                                 << json::dumpString(Json{{"action", "onayla"},
                                                          {"id", 5},
                                                          {"yapan_rol", "danisman"},
                                                          {"yapan_id", 7}})
                                 << "Onaylandı"
                                 << "Karşı tarafa bildirildi."
                                 << "Randevu onaylandı";
        // The reason goes out as typed, spaces included: " dolu " isn't trimmed.
        QTest::newRow("reject") << "reddet"
                                << json::dumpString(Json{{"action", "reddet"},
                                                         {"id", 5},
                                                         {"yapan_rol", "danisman"},
                                                         {"yapan_id", 7},
                                                         {"neden", " dolu "}})
                                << "Reddedildi"
                                << ""
                                << "Randevu reddedildi";
        // Without a reason neden is still sent, as empty text.
        QTest::newRow("cancel without reason") << "iptal"
                                               << json::dumpString(Json{{"action", "iptal"},
                                                                        {"id", 5},
                                                                        {"yapan_rol", "danisman"},
                                                                        {"yapan_id", 7},
                                                                        {"neden", ""}})
                                               << "İptal Edildi"
                                               << ""
                                               << "Randevu iptal edildi";
        QTest::newRow("complete") << "tamamla"
                                  << json::dumpString(Json{{"action", "tamamla"},
                                                           {"id", 5},
                                                           {"yapan_rol", "danisman"},
                                                           {"yapan_id", 7}})
                                  << "Tamamlandı"
                                  << ""
                                  << "Randevu tamamlandı";
        // The test passes the int 4 and expects 4.0, so puan goes out as a decimal. A missing
        // comment is sent as empty yorum.
        QTest::newRow("rate") << "degerlendir"
                              << json::dumpString(Json{{"action", "degerlendir"},
                                                       {"id", 5},
                                                       {"yapan_rol", "danisman"},
                                                       {"yapan_id", 7},
                                                       {"puan", 4.0},
                                                       {"yorum", ""}})
                              << "Teşekkürler"
                              << "Değerlendirmeniz kaydedildi."
                              << "Randevu değerlendirildi";
    }
    void changes()
    {
        QFETCH(QString, islem);
        QFETCH(QString, govde);
        auto c = bagli();
        bool ok = false;
        if (islem == u"onayla")
            ok = QCoro::waitFor(c->onayla(5));
        else if (islem == u"reddet")
            ok = QCoro::waitFor(c->reddet(5, QStringLiteral(" dolu ")));
        else if (islem == u"iptal")
            ok = QCoro::waitFor(c->iptal(5));
        else if (islem == u"tamamla")
            ok = QCoro::waitFor(c->tamamla(5));
        else
            ok = QCoro::waitFor(c->degerlendir(5, QString(), 4));
        QVERIFY(ok);
        const auto sent = f.actions(kRandevuPath, islem);
        QCOMPARE(sent.size(), 1);
        // Compared as text, so extra fields and a number of another type would fail too.
        QCOMPARE(json::dumpString(sent.first().json), govde);
        QTEST(notifier->last().title, "baslik");
        QTEST(notifier->last().message, "mesaj");
        QVERIFY(!notifier->last().atTop);
        QFETCH(QString, kayit);
        QCOMPARE(f.logged(kayit).size(), 1);
        // A successful change refreshes both boxes.
        QVERIFY(f.waitUntil([&] { return listeler(QStringLiteral("giden")).size() == 2; }));
    }

    void failedChangeShowsTheServiceMessage_data()
    {
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("gosterilen");
        QTest::newRow("service message") << "Bu randevuyu onaylayamazsınız"
                                         << "Bu randevuyu onaylayamazsınız";
        // An empty message would leave the user with a bare title, so a fixed text steps in.
        QTest::newRow("empty message") << ""
                                       << "İşlem başarısız";
    }
    void failedChangeShowsTheServiceMessage()
    {
        QFETCH(QString, mesaj);
        auto c = bagli();
        // Queued after bagli(), whose own two list requests would otherwise use it up.
        f.service->enqueue(
            kRandevuPath,
            FakeService::json(Json{{"success", false}, {"message", mesaj.toStdString()}}));
        QVERIFY(!QCoro::waitFor(c->onayla(5)));
        QCOMPARE(notifier->last().title, QStringLiteral("Hata"));
        QTEST(notifier->last().message, "gosterilen");
        const auto uyari = f.logged(QStringLiteral("Randevu onaylanamadı"));
        QCOMPARE(uyari.size(), 1);
        QCOMPARE(json::intAt(*uyari.first().context, "id"), 5);
        QTest::qWait(30);
        QCOMPARE(listeler(QStringLiteral("gelen")).size(), 1); // no refresh
    }

    // The lock belongs to the appointment and not to the action: while onayla(5) runs, iptal(5) is
    // turned away as well. It must be set before the first wait, or a second press could slip in.
    void doublePressSendsOnce()
    {
        auto c = bagli();
        FakeService::Reply slow = FakeService::json(Json{{"success", true}});
        slow.delay = 150ms;
        f.service->enqueue(kRandevuPath, slow);
        // Not awaited here: the call runs up to its first wait, so islemde(5) is already true on
        // the next line.
        auto first = c->onayla(5);
        QVERIFY(c->islemde(5));
        // Another press on the same card, in any action, sends nothing.
        QVERIFY(!QCoro::waitFor(c->onayla(5)));
        QVERIFY(!QCoro::waitFor(c->iptal(5)));
        QVERIFY(QCoro::waitFor(std::move(first)));
        // The lock must go with the reply, or later actions on this appointment would be turned
        // away too.
        QVERIFY(!c->islemde(5));
        QCOMPARE(f.actions(kRandevuPath, QStringLiteral("onayla")).size(), 1);
        QCOMPARE(f.actions(kRandevuPath, QStringLiteral("iptal")).size(), 0);

        // Creating has no id to lock on yet, so it has a flag of its own, olusturuluyor, with the
        // same effect: the second olustur returns false and one request is counted.
        FakeService::Reply slowCreate = FakeService::json(Json{{"success", true}});
        slowCreate.delay = 150ms;
        f.service->enqueue(kRandevuPath, slowCreate);
        RandevuTalebi t{
            QStringLiteral("ogrenci"), 2, QStringLiteral("2025-03-05"), QStringLiteral("10:00")};
        auto create = c->olustur(t);
        QVERIFY(c->olusturuluyor());
        QVERIFY(!QCoro::waitFor(c->olustur(t)));
        QVERIFY(QCoro::waitFor(std::move(create)));
        QCOMPARE(f.actions(kRandevuPath, QStringLiteral("olustur")).size(), 1);
    }

    void createSendsOnlyWhatIsGiven()
    {
        auto c = bagli();
        f.service->enqueue(kRandevuPath,
                           FakeService::json(Json{{"success", true},
                                                  {"message", "Randevu talebiniz gönderildi"}}));
        RandevuTalebi t;
        t.hedefRol = QStringLiteral("ogrenci");
        t.hedefId = 2;
        t.tarih = QStringLiteral("2025-03-05");
        t.baslangicSaati = QStringLiteral("09:05");
        t.sureDakika = 45;
        t.tur = QStringLiteral("yuzyuze");
        QVERIFY(QCoro::waitFor(c->olustur(t)));
        const Json body = f.actions(kRandevuPath, QStringLiteral("olustur")).first().json;
        // konu, adres and mesaj were left unset and must be absent, not empty, unlike neden and
        // yorum in the other changes.
        QCOMPARE(json::dump(body),
                 json::dump(Json{{"action", "olustur"},
                                 {"talep_eden_rol", "danisman"},
                                 {"talep_eden_id", 7},
                                 {"hedef_rol", "ogrenci"},
                                 {"hedef_id", 2},
                                 {"tarih", "2025-03-05"},
                                 {"baslangic_saati", "09:05"},
                                 {"sure_dakika", 45},
                                 {"tur", "yuzyuze"}}));
        // The service's own words, not a fixed claim of what was sent.
        QCOMPARE(notifier->last().title, QStringLiteral("Randevu Oluşturuldu"));
        QCOMPARE(notifier->last().message, QStringLiteral("Randevu talebiniz gönderildi"));
        const auto kayit = f.logged(QStringLiteral("Randevu oluşturuldu"));
        // The counterpart is logged as role#id, here ogrenci#2.
        QCOMPARE(json::stringAt(*kayit.first().context, "hedef"), QStringLiteral("ogrenci#2"));

        // The same request with two more fields: these now appear, while mesaj, still unset, stays
        // out.
        t.konu = QStringLiteral("Plan");
        t.adres = QStringLiteral("Oda 2");
        QVERIFY(QCoro::waitFor(c->olustur(t)));
        const Json ikinci = f.actions(kRandevuPath, QStringLiteral("olustur")).last().json;
        QCOMPARE(json::stringAt(ikinci, "konu"), QStringLiteral("Plan"));
        QCOMPARE(json::stringAt(ikinci, "adres"), QStringLiteral("Oda 2"));
        QVERIFY(!ikinci.contains("mesaj"));
    }

    // Without init() there is no user to send for. Both calls must end before the network, and
    // quietly: olustur gives false, yenile just returns.
    void unboundCreateSendsNothing()
    {
        auto c = RandevuController::bul();
        RandevuTalebi t{QStringLiteral("ogrenci"), 2};
        QVERIFY(!QCoro::waitFor(c->olustur(t)));
        QCoro::waitFor(c->yenile());
        QCOMPARE(f.service->count(kRandevuPath), 0);
        QVERIFY(notifier->snackbars().isEmpty());
    }

    // An id of -1 means no appointment came back. A list around the right row is refused too,
    // since the lookup expects a single object in data.
    void shortCodeLookup_data()
    {
        QTest::addColumn<FakeService::Reply>("cevap");
        QTest::addColumn<qint64>("id");
        QTest::newRow("known") << OrtakFixture::data(randevu(9)) << 9ll;
        QTest::newRow("unknown") << FakeService::json(
            Json{{"success", false}, {"message", "Randevu bulunamadı"}}, 404)
                                 << -1ll;
        QTest::newRow("not an object") << OrtakFixture::data(Json::array({randevu(9)})) << -1ll;
    }
    void shortCodeLookup()
    {
        QFETCH(FakeService::Reply, cevap);
        f.service->enqueue(kRandevuPath, cevap);
        auto c = RandevuController::bul(); // unbound: the lookup needs no user
        const auto r = QCoro::waitFor(c->kisaKodIleAc(QStringLiteral("A B")));
        QTEST(r ? r->id : -1ll, "id");
        const auto req = f.service->last();
        QCOMPARE(req.queryKeys(), QStringList{QStringLiteral("kisa_kod")});
        // The code is passed as typed; the space survives the trip through the query encoding.
        QCOMPARE(req.queryValue(QStringLiteral("kisa_kod")), QStringLiteral("A B"));
        // An unknown code raises no notification here; the empty result is left to the caller.
        QVERIFY(notifier->snackbars().isEmpty());
    }

    void droppedWhileChangeIsHeldBack()
    {
        auto c = bagli();
        FakeService::Reply late = FakeService::json(Json{{"success", true}});
        late.delay = 200ms;
        f.service->enqueue(kRandevuPath, late);
        QPointer<RandevuController> guard(c.get());
        // The controller is passed as a parameter and not captured: a coroutine keeps copies of
        // its parameters in its frame, while captures live in the lambda object, a temporary that
        // is gone after this statement.
        Guarded::start([](std::shared_ptr<RandevuController> ctrl) -> QCoro::Task<> {
            co_await ctrl->onayla(5);
        }(c));
        // The container and then the test let go, so what is left is the reference of the running
        // coroutine while the reply is still out.
        Di::instance().reset();
        c.reset();
        QTest::qWait(400);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The successful change starts a refresh, which may need the controller a little longer; a
        // second wait and a second delivery of deferred deletes allow for it.
        QTest::qWait(200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }
};

NUVELA_REGISTER_TEST(RandevuControllerTest);
#include "randevu_controller_test.moc"
