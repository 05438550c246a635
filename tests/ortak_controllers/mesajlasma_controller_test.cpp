/*
 * Drives MesajlasmaController against a scripted service and checks three things together: the
 * requests sent, the lists shown and the rows left in the cache. init() installs a handler that
 * answers by action from m_sunucu, m_gonderilen and m_sohbetler, so a test changes what the
 * service holds by setting these members. yeni() then gives a controller whose first conversation
 * load is over. Replies queued with enqueue() come before the handler and serve one request, so a
 * test queues them right before the call meant to get them.
 */
#include "ortak_fixture.h"
#include "support/test_main.h"

#include "modules/ortak/controllers/mesajlasma_controller.h"

#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {
const QString kMesajlasmaPath = QStringLiteral("ortak/mesajlasma.php");
const QString kUpload = QStringLiteral("ortak/mesajlasma_upload.php");
const QString kRol = QStringLiteral("ogrenci");

// A message row as the service sends it, in conversation 3. The defaults make it the other side's;
// a test's own message passes "ogrenci" and 7, the user that yeni() binds.
Json mesaj(qint64 id, const char *rol = "danisman", qint64 gonderen = 4)
{
    return Json{{"id", id},
                {"sohbet_id", 3},
                {"gonderen_rol", rol},
                {"gonderen_id", gonderen},
                {"icerik", "m" + std::to_string(id)},
                {"mesaj_tipi", "metin"}};
}

QList<qint64> ids(const QList<Mesaj> &l)
{
    QList<qint64> out;
    for (const Mesaj &m : l)
        out << m.id;
    return out;
}
} // namespace

class MesajlasmaControllerTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;
    // What "messages" returns for a since_id (all rows above it).
    QList<Json> m_sunucu;
    // The row that send_message stores and returns. A test must set it before a send that should
    // succeed.
    Json m_gonderilen;
    // What "conversations" returns.
    Json m_sohbetler = Json::array();

    std::shared_ptr<MesajlasmaController> yeni()
    {
        auto c = makeController<MesajlasmaController>();
        c->init(7, std::nullopt, kRol);
        // The list load that init starts is answered before the test scripts more.
        f.waitUntil(
            [&] { return !f.actions(kMesajlasmaPath, QStringLiteral("conversations")).isEmpty(); });
        // The wait above ends once the request is recorded, which can be before its reply is
        // handled; these 30 ms run the event loop for that.
        QTest::qWait(30);
        return c;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpAll();
        m_sunucu.clear();
        m_gonderilen = Json();
        m_sohbetler = Json::array();
        f.service->respond(kMesajlasmaPath, [this](const FakeService::Request &r) {
            const QString action = r.method == "GET" ? r.queryValue(QStringLiteral("action"))
                                                     : json::stringAt(r.json, "action");
            if (action == u"messages") {
                // A missing or empty since_id becomes 0 here, so a first load gets all rows; with
                // since_id=100, rows 100 and below are left out.
                const qint64 since = r.queryValue(QStringLiteral("since_id")).toLongLong();
                Json rows = Json::array();
                for (const Json &m : m_sunucu)
                    if (json::intAt(m, "id") > since)
                        rows.push_back(m);
                return OrtakFixture::data(rows);
            }
            if (action == u"send_message") {
                m_sunucu.append(m_gonderilen);
                return OrtakFixture::data(m_gonderilen);
            }
            if (action == u"conversations")
                return OrtakFixture::data(m_sohbetler);
            // The id is text here, while startConversation expects the number 3 from the
            // controller.
            if (action == u"start_chat")
                return OrtakFixture::data(Json{{"sohbet_id", "3"}});
            return FakeService::json(Json{{"success", true}});
        });
    }
    void cleanup() { f.tearDownAll(); }

    void queriesOfTheWire()
    {
        auto c = yeni();
        QCoro::waitFor(c->sohbetleriYukle());
        // The next load takes since from the updated_at of this cached row; the empty cache before
        // gave the first request no since at all.
        NvCache::setList(QStringLiteral("sohbet"),
                         kRol,
                         7,
                         {Json{{"id", 1}, {"updated_at", "2025-01-02 10:11:12"}}});
        QCoro::waitFor(c->sohbetleriYukle());
        const auto conv = f.actions(kMesajlasmaPath, QStringLiteral("conversations"));
        QVERIFY(!conv.first().queryKeys().contains(QStringLiteral("since")));
        // Checked on the raw query because the encoding matters: the space goes as %20 and the
        // colons as %3A.
        QVERIFY(conv.last().rawQuery.contains(QStringLiteral("since=2025-01-02%2010%3A11%3A12")));
        QCOMPARE(conv.last().queryKeys(), (QStringList{"action", "rol", "kullanici_id", "since"}));

        QCoro::waitFor(c->kisiAra(QString()));
        auto ara = f.actions(kMesajlasmaPath, QStringLiteral("search_users")).last();
        QCOMPARE(ara.queryKeys(), (QStringList{"action", "rol", "kullanici_id"}));
        c->init(7, 12, kRol);
        QCoro::waitFor(c->kisiAra(QStringLiteral("ay")));
        ara = f.actions(kMesajlasmaPath, QStringLiteral("search_users")).last();
        QCOMPARE(ara.queryKeys(), (QStringList{"action", "rol", "kullanici_id", "q", "kurum_id"}));
    }

    // With nothing cached the first page is asked with limit 50 and no lower bound; with messages
    // cached, 100 rows above the newest known id.
    void openingAsksByTheNewestId_data()
    {
        QTest::addColumn<int>("cached");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("sinceId");
        QTest::newRow("nothing cached") << 0 << "50"
                                        << "";
        QTest::newRow("cached up to 120") << 120 << "100"
                                          << "120";
    }
    void openingAsksByTheNewestId()
    {
        QFETCH(int, cached);
        if (cached)
            NvCache::setList(QStringLiteral("mesaj_3"), kRol, 7, {mesaj(5), mesaj(cached)});
        auto c = yeni();
        QCoro::waitFor(c->sohbetAc(3));
        const auto r = f.actions(kMesajlasmaPath, QStringLiteral("messages")).first();
        QTEST(r.queryValue(QStringLiteral("limit")), "limit");
        QTEST(r.queryValue(QStringLiteral("since_id")), "sinceId");
        QCOMPARE(r.queryValue(QStringLiteral("sayfa")), QStringLiteral("1"));
        QVERIFY(!c->mesajlarYukleniyor());
        QVERIFY(c->detayPollingCalisiyor());
        const auto read = f.actions(kMesajlasmaPath, QStringLiteral("mark_read")).first();
        // The service has no rows here, so the newest id can come from the cache alone; without
        // one, mark_read leaves son_mesaj_id out.
        QCOMPARE(read.json.contains("son_mesaj_id"), cached > 0);
        // Closing has to stop the polling as well as empty the list, or a later poll would go on
        // asking for a conversation nobody shows.
        c->sohbetKapat();
        QVERIFY(!c->detayPollingCalisiyor());
        QVERIFY(c->mesajlar->isEmpty());
    }

    // The list and the since_id must advance separately. If the own row 102 moved since_id from
    // 100 to 102, the next load would skip 101 and it would stay missing.
    void messageArrivingDuringOwnSendIsShownOnce()
    {
        m_sunucu = {mesaj(100)};
        auto c = yeni();
        QCoro::waitFor(c->sohbetAc(3));
        QCOMPARE(ids(c->mesajlar()), (QList<qint64>{100}));
        // While our send is in flight the other side's 101 is stored.
        m_sunucu.append(mesaj(101));
        m_gonderilen = mesaj(102, "ogrenci", 7);
        MesajlasmaController::Gonderim g;
        g.icerik = QStringLiteral("selam");
        QVERIFY(QCoro::waitFor(c->mesajGonder(g)));
        QCOMPARE(ids(c->mesajlar()), (QList<qint64>{100, 102}));
        QCoro::waitFor(c->mesajlariYukle());
        QCOMPARE(f.actions(kMesajlasmaPath, QStringLiteral("messages"))
                     .last()
                     .queryValue(QStringLiteral("since_id")),
                 QStringLiteral("100"));
        // The reply holds 101 and 102. 101 is put between its neighbours and 102, already shown,
        // isn't added twice.
        QCOMPARE(ids(c->mesajlar()), (QList<qint64>{100, 101, 102}));
        // The next load asks from what the service confirmed last.
        QCoro::waitFor(c->mesajlariYukle());
        QCOMPARE(f.actions(kMesajlasmaPath, QStringLiteral("messages"))
                     .last()
                     .queryValue(QStringLiteral("since_id")),
                 QStringLiteral("102"));
        QCOMPARE(ids(c->mesajlar()), (QList<qint64>{100, 101, 102}));
        const auto send = f.actions(kMesajlasmaPath, QStringLiteral("send_message")).first();
        // Comparing the whole body also proves that fields the test left unset aren't sent as
        // empty values.
        QCOMPARE(json::dumpString(send.json),
                 json::dumpString(Json({{"action", "send_message"},
                                        {"rol", "ogrenci"},
                                        {"kullanici_id", 7},
                                        {"sohbet_id", 3},
                                        {"mesaj_tipi", "metin"},
                                        {"icerik", "selam"}})));
    }

    // Two refusals before any request: no conversation open, and a target of 4 while 3 is open.
    // The third send does go out and is turned down by the service.
    void sendWithoutConversationOrIntoAnother()
    {
        auto c = yeni();
        MesajlasmaController::Gonderim g;
        g.icerik = QStringLiteral("x");
        QVERIFY(!QCoro::waitFor(c->mesajGonder(g)));
        QCoro::waitFor(c->sohbetAc(3));
        QVERIFY(!QCoro::waitFor(c->mesajGonder(g, 4)));
        QVERIFY(f.actions(kMesajlasmaPath, QStringLiteral("send_message")).isEmpty());
        f.service->enqueue(kMesajlasmaPath, FakeService::json(Json{{"success", false}}));
        QVERIFY(!QCoro::waitFor(c->mesajGonder(g)));
        QVERIFY(c->mesajlar->isEmpty());
        QVERIFY(!f.logged(QStringLiteral("Mesaj gönderilemedi")).isEmpty());
    }

    void deleteMessageAndConversation()
    {
        m_sunucu = {mesaj(10, "ogrenci", 7)};
        NvCache::setList(QStringLiteral("sohbet"), kRol, 7, {Json{{"id", 3}, {"okunmamis", 2}}});
        auto c = yeni();
        // The service answers with an empty list, which is a delta with no changes, so the cached
        // conversation stays.
        QCoro::waitFor(c->sohbetleriYukle());
        QCoro::waitFor(c->sohbetAc(3));
        // Opening marks the conversation read in both places: 2 unread become 0 in the shown list
        // and in the cache.
        QCOMPARE(c->sohbetler->first().okunmamis, 0);
        QCOMPARE(
            json::intAt(NvCache::getList(QStringLiteral("sohbet"), kRol, 7).first(), "okunmamis"),
            0);
        QVERIFY(QCoro::waitFor(c->mesajSil(10)));
        // The deleted message keeps its place, flagged and without content, while its cache row
        // goes.
        QVERIFY(c->mesajlar->first().silindi);
        QVERIFY(!c->mesajlar->first().icerik);
        QVERIFY(NvCache::getList(QStringLiteral("mesaj_3"), kRol, 7).isEmpty());

        // One queued refusal, then the handler's success: the first call must change nothing, the
        // second removes the conversation from list and cache.
        f.service->enqueue(kMesajlasmaPath, FakeService::json(Json{{"success", false}}));
        QVERIFY(!QCoro::waitFor(c->sohbetSil(3)));
        QCOMPARE(c->sohbetler->size(), 1);
        QVERIFY(QCoro::waitFor(c->sohbetSil(3)));
        QVERIFY(c->sohbetler->isEmpty());
        QVERIFY(NvCache::getList(QStringLiteral("sohbet"), kRol, 7).isEmpty());
    }

    void startConversation()
    {
        auto c = yeni();
        const auto id = QCoro::waitFor(c->sohbetBaslatVeAc(4, QStringLiteral("danisman")));
        QCOMPARE(id, 3);
        QCOMPARE(c->aktifSohbetId(), 3);
        const auto r = f.actions(kMesajlasmaPath, QStringLiteral("start_chat")).first();
        QCOMPARE(json::stringAt(r.json, "hedef_rol"), QStringLiteral("danisman"));
        QCOMPARE(json::intAt(r.json, "hedef_id"), 4);
        // Text that isn't a number gives no id, even with success true.
        f.service->enqueue(kMesajlasmaPath, OrtakFixture::data(Json{{"sohbet_id", "yok"}}));
        QVERIFY(!QCoro::waitFor(c->sohbetBaslatVeAc(4, QStringLiteral("danisman"))));
    }

    // The service keys conversation rows by "sohbet_id"; they are kept,
    // shown with their counterpart and updated in place by later deltas.
    void conversationRowsOfTheServiceAreShown()
    {
        m_sohbetler = Json::parse(R"([
            {"sohbet_id": 1, "okunmamis": 2, "son_mesaj_tarihi": "2025-01-02 10:00:00",
             "karsi_taraf": [{"id": 1, "rol": "danisman", "ad_soyad": "Elif Yıldırım"}]},
            {"sohbet_id": 2, "okunmamis": 3, "son_mesaj_tarihi": "2025-01-01 10:00:00",
             "karsi_taraf": [{"id": 1, "rol": "veli", "ad_soyad": "Hülya Arslan"}]}])");
        auto c = yeni();
        QTRY_COMPARE(c->sohbetler->size(), 2);
        QCOMPARE(c->sohbetler->first().id, 1);
        QCOMPARE(c->sohbet(2)->gorunenAd(), QStringLiteral("Hülya Arslan"));
        QCOMPARE(c->sohbet(2)->okunmamis, 3);
        // This delta names conversation 2 with one changed field. Unread goes from 3 to 0, the
        // name stays since fields are merged, and conversation 1 stays although it isn't in the
        // reply.
        m_sohbetler = Json::parse(R"([{"sohbet_id": 2, "okunmamis": 0}])");
        QCoro::waitFor(c->sohbetleriYukle());
        QCOMPARE(c->sohbetler->size(), 2);
        QCOMPARE(c->sohbet(2)->okunmamis, 0);
        QCOMPARE(c->sohbet(2)->gorunenAd(), QStringLiteral("Hülya Arslan"));
        QVERIFY(QCoro::waitFor(c->sohbetSil(1)));
        QCOMPARE(NvCache::getList(QStringLiteral("sohbet"), kRol, 7).size(), 1);
    }

    void conversationsSortNewestFirst()
    {
        // Row 3 has no son_mesaj_tarihi and is placed by updated_at, written with a T instead of a
        // space. Row 1 has no date at all and goes last.
        NvCache::setList(QStringLiteral("sohbet"),
                         kRol,
                         7,
                         {Json{{"id", 1}},
                          Json{{"id", 2}, {"son_mesaj_tarihi", "2025-01-01 10:00:00"}},
                          Json{{"id", 3}, {"updated_at", "2025-02-01T10:00:00"}}});
        auto c = yeni();
        QCOMPARE(c->sohbetler->size(), 3); // shown from the cache at once
        QCoro::waitFor(c->sohbetleriYukle());
        QList<qint64> order;
        for (const MesajSohbet &s : c->sohbetler())
            order << s.id;
        QCOMPARE(order, (QList<qint64>{3, 2, 1}));
    }

    // success counts for the number 1 and for true, not for the text "1". data must also be an
    // object with dosya_url; dosya_boyut may come as text.
    void uploadReplyRules_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::newRow("number 1") << QByteArray(
            R"({"success":1,"data":{"dosya_url":"uploads/f.pdf","dosya_boyut":"12"}})")
                                  << true;
        QTest::newRow("true") << QByteArray(
            R"({"success":true,"data":{"dosya_url":"uploads/f.pdf"}})")
                              << true;
        QTest::newRow("text 1") << QByteArray(
            R"({"success":"1","data":{"dosya_url":"uploads/f.pdf"}})")
                                << false;
        QTest::newRow("no address")
            << QByteArray(R"({"success":1,"data":{"dosya_adi":"f.pdf"}})") << false;
        QTest::newRow("data not object") << QByteArray(R"({"success":1,"data":[1]})") << false;
        QTest::newRow("not json") << QByteArray("<html>") << false;
    }
    void uploadReplyRules()
    {
        QFETCH(QByteArray, reply);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("not.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
        file.close();
        FakeService::Reply r;
        r.body = reply;
        // Even the HTML row is labelled JSON, so the body has to decide.
        r.headers = {{"Content-Type", "application/json"}};
        f.service->script(kUpload, r);
        auto c = yeni();
        QCoro::waitFor(c->sohbetAc(3));
        const auto sonuc
            = QCoro::waitFor(c->medyaYukle(path, QStringLiteral("pdf"), QStringLiteral("not.pdf")));
        QTEST(sonuc.has_value(), "ok");
        const auto up = f.service->last();
        QCOMPARE(up.part("mesaj_tipi")->body, QByteArray("pdf"));
        QCOMPARE(up.part("sohbet_id")->body, QByteArray("3"));
        QCOMPARE(up.part("file")->fileName, QStringLiteral("not.pdf"));
        // Never into a conversation other than the one it was made for.
        QVERIFY(!QCoro::waitFor(c->medyaYukle(path, QStringLiteral("pdf"), {}, 4)));
    }

    void lateSearchIsDropped()
    {
        auto c = yeni();
        FakeService::Reply slow = OrtakFixture::data(Json::array({Json{{"ad_soyad", "Eski"}}}));
        // The older search is answered after 250 ms, the newer at once, so the replies arrive in
        // reverse order.
        slow.delay = 250ms;
        f.service->enqueue(kMesajlasmaPath, slow);
        f.service->enqueue(kMesajlasmaPath,
                           OrtakFixture::data(Json::array({Json{{"ad_soyad", "Yeni"}}})));
        auto first = c->kisiAra(QStringLiteral("e"));
        // Lets the first search go out and take the slow reply before the second one starts.
        QTest::qWait(20);
        QCoro::waitFor(c->kisiAra(QStringLiteral("ye")));
        // Waits the old search out, so its late reply has really come in before the results are
        // checked.
        QCoro::waitFor(std::move(first));
        QCOMPARE(c->aramaSonuclari->size(), 1);
        QCOMPARE(c->aramaSonuclari->first().adSoyad, QStringLiteral("Yeni"));
        QVERIFY(!c->araniyor());
    }

    void droppedWhileLoadIsHeldBack()
    {
        auto c = yeni();
        FakeService::Reply late = OrtakFixture::data(Json::array({mesaj(1)}));
        late.delay = 300ms;
        f.service->enqueue(kMesajlasmaPath, late);
        // Set directly instead of through sohbetAc, whose own requests would use up the queued
        // reply.
        c->aktifSohbetId = 3;
        QPointer<MesajlasmaController> guard(c.get());
        {
            // The load is under way when the conversation closes and the test lets go of its
            // controller. 500 ms outlast the 300 ms reply, and task lives until then.
            auto task = c->mesajlariYukle();
            c->sohbetKapat();
            c.reset();
            QTest::qWait(500);
        }
        // Deferred deletes may still be waiting; delivering them here lets guard show whether the
        // controller is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        // The reply still reaches the cache although the conversation was closed before it came.
        QCOMPARE(NvCache::getList(QStringLiteral("mesaj_3"), kRol, 7).size(), 1);
    }
};

NUVELA_REGISTER_TEST(MesajlasmaControllerTest);
#include "mesajlasma_controller_test.moc"
