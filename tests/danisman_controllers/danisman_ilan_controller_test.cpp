/*
 * Drives the listing controller, which keeps two lists, everyone's listings and the counsellor's
 * own, and creates, changes and deletes listings. Both lists come from one path, and a
 * "danisman_id" in the query marks the request for the own list, so the fake replies and the
 * helpers choose by that parameter. Most tests begin with started(), which signs in, waits for
 * both first loads and clears the record, so that later counts hold only the requests of the test.
 * Calls that must finish go through f.run, while calls that have to overlap are made without
 * waiting and followed by polling.
 */
#include "danisman_auth_fixture.h"
#include "support/test_main.h"

#include "modules/ortak/controllers/danisman_ilan_controller.h"

#include <QSignalSpy>

namespace {
const QString kIlan = QStringLiteral("danisman/danisman_ilanlari.php");

// The defaults describe an approved counsellor in Ankara, so a test names only what differs. The
// id 9 and the city turn up again in the request bodies compared below.
DanismanModel counsellor(const char *onay = "onaylandi", const char *sehir = "Ankara")
{
    DanismanModel m;
    m.id = 9;
    m.onayDurumu = QString::fromLatin1(onay);
    m.sehir = QString::fromUtf8(sehir);
    return m;
}

Json ilanRows(std::initializer_list<std::pair<int, const char *>> rows)
{
    Json list = Json::array();
    for (const auto &[id, durum] : rows)
        list.push_back(Json{{"id", id}, {"baslik", "İlan"}, {"ilan_durumu", durum}});
    return list;
}
} // namespace

class DanismanIlanControllerTest : public QObject
{
    Q_OBJECT
    DanismanAuthFixture f;

    std::shared_ptr<DanismanIlanController> started(const DanismanModel &user)
    {
        // The user has to be set before the controller is obtained, because both first loads begin
        // then and one of them needs the counsellor's id.
        f.controller()->currentUser = user;
        auto c = DanismanIlanController::bul();
        f.waitUntil([&] { return !c->isLoading() && !c->isLoadingIlanlarim(); });
        // Runs only after both loads have ended; a load that was still going could otherwise add
        // its request to the cleared record.
        f.service->clear();
        return c;
    }

    QList<FakeService::Request> listGets() const
    {
        QList<FakeService::Request> out;
        // Requests with a "danisman_id" ask for the own list and are left out, so last() on the
        // result is the newest query for everyone's listings even if the own list was reloaded
        // after it.
        for (const auto &r : f.service->requests())
            if (r.path.endsWith(kIlan) && r.method == "GET"
                && r.queryValue(QStringLiteral("danisman_id")).isEmpty())
                out.append(r);
        return out;
    }

private Q_SLOTS:
    void init() { f.setUpAuth(); }
    void cleanup() { f.tearDownAuth(); }

    void startsBothLoadsAndCounts()
    {
        // One handler answers both loads, so the order in which they arrive does not matter. The
        // lists have 4 rows and 1 row, which would show a mix-up.
        f.service->respond(kIlan, [](const FakeService::Request &r) {
            if (!r.queryValue(QStringLiteral("danisman_id")).isEmpty())
                return DanismanAuthFixture::data(
                    ilanRows({{1, "aktif"}, {2, "pasif"}, {3, "taslak"}, {4, "aktif"}}));
            return DanismanAuthFixture::data(ilanRows({{7, "aktif"}}));
        });
        f.controller()->currentUser = counsellor();
        auto c = DanismanIlanController::bul();
        QVERIFY(f.waitUntil([&] { return c->ilanlar->size() == 1 && c->ilanlarim->size() == 4; }));
        // Of the states aktif, pasif, taslak and aktif, two count as active and one as passive.
        // The draft is in neither number, so the two need not add up to the size of the list.
        QCOMPARE(c->aktifIlanSayisi(), 2);
        QCOMPARE(c->pasifIlanSayisi(), 1);
        const auto own = f.service->requests();
        bool sawAll = false;
        // The request for everyone is found by its exact keys, page and limit, and the flag stays
        // false if no such request was sent.
        for (const auto &r : own)
            if (r.queryKeys() == QStringList({"sayfa", "limit"}))
                sawAll = r.queryValue(QStringLiteral("limit")) == u"100";
        QVERIFY(sawAll);
    }

    void kindAndSearchQueries_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("query");
        QTest::newRow("atölye with text") << "kariyer"
                                          << "Atölye"
                                          << "sayfa=1&limit=100&ilan_tipi=atolye&arama=kariyer";
        QTest::newRow("all with text") << "kariyer"
                                       << "Tümü"
                                       << "sayfa=1&limit=100&arama=kariyer";
        // A label that stands for no known kind adds no "ilan_tipi", just like "Tümü", and an
        // empty search text adds no "arama".
        QTest::newRow("unknown label") << ""
                                       << "Psikoloji"
                                       << "sayfa=1&limit=100";
    }
    void kindAndSearchQueries()
    {
        QFETCH(QString, search);
        QFETCH(QString, label);
        QFETCH(QString, query);
        auto c = started(counsellor());
        // The search text is set directly, without a search of its own, so that the one request
        // sent by selectKategori must carry both the kind and the text.
        c->searchQuery = search;
        f.run(c->selectKategori(label));
        // Comparing the raw query also fixes the order of the parameters.
        QCOMPARE(listGets().last().rawQuery, query);
        // The label is kept as chosen even when it adds nothing to the query, as with "Psikoloji".
        QCOMPARE(c->selectedKategori(), label);
    }

    void searchSendsNoKind()
    {
        auto c = started(counsellor());
        f.run(c->selectKategori(QStringLiteral("Yüz Yüze")));
        // A search asks across all kinds: "ilan_tipi" is missing although "Yüz Yüze" is still the
        // selected category. Choosing a category, by contrast, sends the kind together with the
        // text.
        f.run(c->searchIlanlar(QStringLiteral("aile")));
        QCOMPARE(listGets().last().rawQuery, QStringLiteral("sayfa=1&limit=100&arama=aile"));
        QCOMPARE(c->selectedKategori(), QStringLiteral("Yüz Yüze"));
        f.run(c->searchIlanlar(QString()));
        QCOMPARE(listGets().last().rawQuery, QStringLiteral("sayfa=1&limit=100"));
    }

    // The reply of an older search that comes last never replaces the newer.
    void aLateReplyNeverOverwritesANewerOne()
    {
        auto c = started(counsellor());
        f.service->respond(kIlan, [](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("arama")) == u"a") {
                FakeService::Reply slow = DanismanAuthFixture::data(ilanRows({{1, "aktif"}}));
                slow.delay = std::chrono::milliseconds(300);
                return slow;
            }
            return DanismanAuthFixture::data(ilanRows({{2, "aktif"}, {3, "aktif"}}));
        });
        // Neither search is awaited, so both are under way together. The reply for "a" is held for
        // 300 ms and the one for "ay" is not, which makes the older reply arrive last.
        c->searchIlanlar(QStringLiteral("a"));
        c->searchIlanlar(QStringLiteral("ay"));
        QVERIFY(f.waitUntil([&] { return c->ilanlar->size() == 2; }));
        // 400 ms is longer than the 300 ms delay, so by now the old reply has come in. Checking at
        // once would pass even if it replaced the list afterwards.
        QTest::qWait(400);
        QCOMPARE(c->ilanlar->size(), 2);
        QCOMPARE(c->ilanlar->first().id, 2);
        // The reply that was passed over must not leave the loading flag set either.
        QVERIFY(!c->isLoading());
    }

    void onlyApprovedCounsellorsCreate_data()
    {
        QTest::addColumn<QString>("onay");
        QTest::newRow("waiting") << "beklemede";
        QTest::newRow("rejected") << "reddedildi";
    }
    void onlyApprovedCounsellorsCreate()
    {
        QFETCH(QString, onay);
        // The temporary bytes live until the end of this full expression, and counsellor copies
        // them into a QString before that.
        auto c = started(counsellor(onay.toLatin1().constData()));
        QSignalSpy dialog(c.get(), &DanismanIlanController::createDialogRequested);
        c->showCreateIlanDialog();
        // The refusal comes before the dialog is asked for, and the warning gives the reason for 5
        // seconds.
        QCOMPARE(dialog.count(), 0);
        QCOMPARE(f.notifier->last().title, QStringLiteral("Yetki Yok ⚠️"));
        QCOMPARE(f.notifier->last().duration, std::chrono::milliseconds(5000));
    }

    void createValidatesAndSendsTheBody_data()
    {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("sure");
        QTest::addColumn<QString>("error");
        QTest::newRow("zero") << "0"
                              << "60"
                              << "Fiyat belirleyin";
        QTest::newRow("letters") << "abc"
                                 << "60"
                                 << "Fiyat belirleyin";
        // A comma is not taken as a decimal sign, so "250,5" is refused like letters or zero and
        // is not cut down to 250.
        QTest::newRow("comma") << "250,5"
                               << "60"
                               << "Fiyat belirleyin";
        // The empty duration in this row is not an error: the body below carries 60 for it.
        QTest::newRow("real") << "250.5"
                              << ""
                              << "";
    }
    void createValidatesAndSendsTheBody()
    {
        QFETCH(QString, fiyat);
        QFETCH(QString, sure);
        QFETCH(QString, error);
        auto c = started(counsellor());
        QSignalSpy dialog(c.get(), &DanismanIlanController::createDialogRequested);
        c->showCreateIlanDialog();
        QCOMPARE(dialog.count(), 1);
        // Opening the dialog fills in the city from the counsellor's profile. The test empties it
        // again further down, and the body still says Ankara, so an empty city falls back to the
        // profile.
        QCOMPARE(c->sehirController(), QStringLiteral("Ankara"));
        c->baslikController = QStringLiteral("  Online Kariyer  ");
        c->fiyatController = fiyat;
        c->sureController = sure;
        c->sehirController = QString();
        c->maxKatilimciController = QStringLiteral("0");
        f.run(c->createIlan());
        if (!error.isEmpty()) {
            QCOMPARE(f.notifier->last().message, error);
            // A wrong price is refused before anything is sent, reloads included.
            QCOMPARE(f.service->count(kIlan), 0);
            return;
        }
        const auto posts = f.service->requests();
        // The request is looked up by its method and not by its place, since list reloads may be
        // recorded around it.
        const auto post = std::find_if(
            posts.cbegin(), posts.cend(), [](const auto &r) { return r.method == "POST"; });
        QVERIFY(post != posts.cend());
        QCOMPARE(json::dump(post->json),
                 QByteArray(R"({"danisman_id":9,"baslik":"Online Kariyer","aciklama":"",)"
                            R"("ilan_tipi":"online_gorusme","fiyat":250.5,"sure_dakika":60,)"
                            R"("kategori":"","sehir":"Ankara","max_katilimci":0})"));
        QVERIFY(f.waitUntil([&] { return f.notifier->last().title == u"Başarılı ✅"; }));
        QCOMPARE(c->fiyatController(), QString());
    }

    void stateChangesAndDeletesSendOnce()
    {
        auto c = started(counsellor());
        FakeService::Reply slow = FakeService::json(Json{{"success", true}});
        // The delay keeps the first change pending while the second press comes; with an instant
        // reply the two might not overlap.
        slow.delay = std::chrono::milliseconds(100);
        f.service->enqueue(kIlan, slow);
        c->updateIlanDurumu(4, QStringLiteral("pasif"));
        c->updateIlanDurumu(4, QStringLiteral("pasif")); // double press
        // An id is in this set while its request is under way, which is what holds back the second
        // press. It must be empty again once the work is done, or the row would stay blocked.
        QVERIFY(c->busyIds->contains(4));
        QVERIFY(f.waitUntil([&] { return f.notifier->last().title == u"Güncellendi"; }));
        QCOMPARE(f.notifier->last().message, QStringLiteral("İlan durumu pasif yapıldı"));
        int puts = 0;
        // Only PUT requests are counted, because the lists are loaded from the same path.
        for (const auto &r : f.service->requests())
            puts += r.method == "PUT" ? 1 : 0;
        QCOMPARE(puts, 1);
        const auto put = *std::find_if(f.service->requests().cbegin(),
                                       f.service->requests().cend(),
                                       [](const auto &r) { return r.method == "PUT"; });
        QCOMPARE(json::dump(put.json),
                 QByteArray(R"({"id":4,"danisman_id":9,"ilan_durumu":"pasif"})"));

        f.service->clear();
        f.service->enqueue(kIlan, slow);
        c->deleteIlan(4);
        c->deleteIlan(4);
        QVERIFY(f.waitUntil([&] { return f.notifier->last().title == u"Silindi"; }));
        int deletes = 0;
        for (const auto &r : f.service->requests())
            deletes += r.method == "DELETE" ? 1 : 0;
        QCOMPARE(deletes, 1);
        QVERIFY(c->busyIds->isEmpty());
        // The reloads after the deletion have to end first. They use the same path as the change
        // below and could take the refusal that is queued for it.
        QVERIFY(f.waitUntil([&] { return !c->isLoading() && !c->isLoadingIlanlarim(); }));

        f.service->enqueue(kIlan,
                           FakeService::json(Json{{"success", false}, {"message", "Yetkisiz"}}));
        f.run(c->updateIlanDurumu(5, QStringLiteral("taslak")));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Yetkisiz"));
    }

    // The page is gone (the container cleared) while a load is held back.
    void aControllerDroppedDuringALoadIsSafe()
    {
        auto c = started(counsellor());
        FakeService::Reply slow = f.data(ilanRows({{1, "aktif"}}));
        slow.delay = std::chrono::milliseconds(150);
        f.service->enqueue(kIlan, slow);
        c->fetchIlanlar();
        // The test and the container both hold the controller, so both must let go before the
        // delayed reply can find it gone. The 250 ms wait then outlasts the 150 ms delay.
        c.reset();
        Di::instance().reset();
        QTest::qWait(250);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

NUVELA_REGISTER_TEST(DanismanIlanControllerTest);
#include "danisman_ilan_controller_test.moc"
