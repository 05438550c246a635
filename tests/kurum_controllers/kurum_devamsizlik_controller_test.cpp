/*
 * Checks KurumDevamsizlikController by queuing replies on a fake service, calling the controller,
 * and comparing the requests sent, the state kept and the last snackbar text. A typical slot takes
 * a controller from settled(), which pins the clock, loads rows with rollCall() and then inspects
 * what follows, as rollCall() empties the request log. The member f is shared by helpers and
 * slots: init() signs institution 12 in before each slot and data row, and cleanup() undoes it. A
 * reply has to be queued before the call that asks for it. The timing tests hold replies under a
 * name and release them in a chosen order.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/kurum/controllers/kurum_devamsizlik_controller.h"

namespace {
const QString kDevamYolu = QStringLiteral("kurum/kurum_egitim/devamsizlik.php");
const QString kDevamSubeYolu = QStringLiteral("kurum/kurum/kurum_subeler.php");
using DC = KurumDevamsizlikController;

// The default kayit is a null Json, so devamOgrenci(1) gives a student whose "devamsizlik" is
// null, meaning no mark. Passing an object such as {id 9, durum izinli} gives a marked one.
Json devamOgrenci(qint64 id, const Json &kayit = Json())
{
    return Json{{"id", id}, {"ad_soyad", "Öğrenci"}, {"devamsizlik", kayit}};
}

// Turns the ids to text so a whole list can be compared in one step, for example with
// QStringList{"20"}.
QStringList devamIds(const KurumOfisController::Rows &rows)
{
    QStringList out;
    for (const Json &r : rows)
        out << json::toString(json::member(r, "id"));
    return out;
}
} // namespace

// The attendance controller against the fake service: the queries and
// bodies in their key order, the refusals that send nothing, the newest
// roll call winning, marking held back while a new day loads, the row
// shown with its confirmed status, the bulk report and the summary's month.
class KurumDevamsizlikControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;

    // The clock is pinned before the controller is made, since its first date comes from it:
    // tarih=2025-03-05, ay=3 and yil=2025 in the expected texts. The tests count requests from
    // zero after this call.
    std::shared_ptr<DC> settled()
    {
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 5), QTime(10, 30)); });
        return f.settled<DC>();
    }

    // Finds requests by action, wherever it travels: reads carry it in the query, writes in the
    // JSON body. The result is a copy of the matches in the order they were sent.
    QList<FakeService::Request> to(const QString &action) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests()) {
            if (r.queryValue(QStringLiteral("action")) == action
                || json::stringAt(r.json, "action") == action)
                out << r;
        }
        return out;
    }

    // A roll call of `rows` for the day shown, applied.
    void rollCall(DC &c, const Json &rows)
    {
        // The reply is queued first because loadYoklama() asks for it straight away. A QVERIFY
        // that fails here returns from this helper only, not from the slot that called it.
        f.service->enqueue(kDevamYolu, KurumFixture::data(rows));
        f.run(c.loadYoklama());
        QVERIFY(c.yoklamaHazir());
        // Empties the log so that the caller counts only the requests of its own steps.
        f.service->clear();
    }

private Q_SLOTS:
    // The 12 given here is the kurum_id, and for marks also the ekleyen_id, in the expected
    // queries and bodies.
    void init() { f.setUpSignedIn(12); }
    void cleanup()
    {
        f.tearDownKurum();
        // The clock's source is static and would outlast this slot, so it is reset after the
        // fixture is down.
        Clock::setSource({});
    }

    // The reads go out in the key order the service reads them.
    void readQueries_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<qint64>("sube");
        QTest::addColumn<qint64>("sinif");
        QTest::addColumn<QString>("query");
        // A 0 in the sube or sinif column stands for no choice. The expected query then has no
        // sube_id or sinif_id key at all, rather than one with the value 0.
        QTest::newRow("roll call, all")
            << "yoklama" << 0LL << 0LL << "action=sinif_devamsizlik&kurum_id=12&tarih=2025-03-05";
        QTest::newRow("roll call, branch and class")
            << "yoklama" << 3LL << 7LL
            << "action=sinif_devamsizlik&kurum_id=12&tarih=2025-03-05&sube_id=3&sinif_id=7";
        QTest::newRow("records, branch only")
            << "kayitlar" << 3LL << 0LL << "action=listele&kurum_id=12&tarih=2025-03-05&sube_id=3";
        // The summary goes by month, so it sends ay=3 without a leading zero and no tarih.
        QTest::newRow("summary") << "ozet" << 0LL << 0LL << "action=ozet&kurum_id=12&ay=3&yil=2025";
    }
    void readQueries()
    {
        QFETCH(QString, which);
        QFETCH(qint64, sube);
        QFETCH(qint64, sinif);
        QFETCH(QString, query);
        auto c = settled();
        // The choices are assigned directly instead of through selectSube(), which would start
        // loads of its own and spoil the count of one request below.
        c->seciliSubeId = sube > 0 ? std::optional<qint64>(sube) : std::nullopt;
        c->seciliSinifId = sinif > 0 ? std::optional<qint64>(sinif) : std::nullopt;
        f.service->enqueue(kDevamYolu, KurumFixture::data(Json::array()));
        f.run(which == u"yoklama"    ? c->loadYoklama()
              : which == u"kayitlar" ? c->loadDevamsizlikKayitlari()
                                     : c->loadOzet());
        QCOMPARE(f.service->requests().size(), 1);
        // Comparing the raw query as one text checks the key order, the number format and the
        // absence of unwanted keys together.
        QCOMPARE(f.service->requests().first().rawQuery, query);
    }

    // Each change sends its body in the key order; the sender is the institution.
    void changeBodies_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("body");
        QTest::newRow("add")
            << "ekle"
            << R"({"kurum_id":12,"ogrenci_id":42,"tarih":"2025-03-05","durum":"izinli","ekleyen_id":12,"action":"devamsizlik_ekle"})";
        QTest::newRow("update")
            << "guncelle"
            << R"({"kurum_id":12,"id":9,"durum":"gecikme","action":"devamsizlik_guncelle"})";
        QTest::newRow("remove a mark") << "kaldir"
                                       << R"({"action":"devamsizlik_sil","kurum_id":12,"id":9})";
        QTest::newRow("delete a record") << "sil"
                                         << R"({"action":"devamsizlik_sil","kurum_id":12,"id":9})";
        // The ids go out as 43, 41, neither sorted nor limited to the rows loaded: the roll call
        // below holds students 42 and 41.
        QTest::newRow("bulk, in the order ticked")
            << "toplu"
            << R"({"kurum_id":12,"ogrenci_ids":[43,41],"tarih":"2025-03-05","durum":"devamsiz","ekleyen_id":12,"action":"toplu_devamsizlik_ekle"})";
    }
    void changeBodies()
    {
        QFETCH(QString, which);
        QFETCH(QString, body);
        auto c = settled();
        // Student 42 has its id as text, yet the expected body carries the number 42. Student 41
        // is marked with record 9, and the update and the removal have to send that 9, not the 41.
        rollCall(*c,
                 Json::array({Json{{"id", "42"}, {"devamsizlik", nullptr}},
                              devamOgrenci(41, {{"id", 9}, {"durum", "izinli"}})}));
        const Json bos = c->yoklamaListesi()[0];
        const Json kayitli = c->yoklamaListesi()[1];
        // Only the branch picked by the row is evaluated, so one task is started.
        // toggleDevamsizlik() on a marked row is a removal, which is why it shares its body with
        // devamsizlikSil(9).
        QCoro::Task<bool> is
            = which == u"ekle"       ? c->durumDegistir(bos, QStringLiteral("izinli"))
              : which == u"guncelle" ? c->durumDegistir(kayitli, QStringLiteral("gecikme"))
              : which == u"kaldir"   ? c->toggleDevamsizlik(kayitli)
              : which == u"sil"      ? c->devamsizlikSil(9)
                                : c->topluDevamsizlikEkle({43, 41}, QStringLiteral("devamsiz"));
        QVERIFY(f.run(std::move(is)));
        // A successful write is followed by a new read of the roll call, so the log can hold more
        // than the write. Only the POSTs are counted.
        QList<FakeService::Request> posts;
        for (const auto &r : f.service->requests()) {
            if (r.method == "POST")
                posts << r;
        }
        QCOMPARE(posts.size(), 1);
        QVERIFY(posts.first().path.endsWith(kDevamYolu));
        QCOMPARE(json::dumpString(posts.first().json), body);
        // Lets the background read of the roll call end before cleanup() takes the fixture down.
        f.finishLeftoverWork();
    }

    // A new mark's id is the reply's "id", else its data's "id" (a number or
    // its text); the row shows it with the confirmed status.
    void newMarkTakesTheRepliedId_data()
    {
        QTest::addColumn<Json>("yanit");
        QTest::newRow("top") << Json{{"success", true}, {"id", 41}};
        QTest::newRow("in data") << Json{{"success", true}, {"data", {{"id", 41}}}};
        QTest::newRow("in data as text") << Json{{"success", true}, {"data", {{"id", "41"}}}};
        // With 41 on top and 7 inside "data" the row has to show 41, which proves the order in
        // which the two places are tried.
        QTest::newRow("both: the top one") << Json{{"success", true}, {"id", 41}, {"data", {{"id", 7}}}};
    }
    void newMarkTakesTheRepliedId()
    {
        QFETCH(Json, yanit);
        auto c = settled();
        // The student is 42 and the new record 41, so mixing up the two ids would show.
        rollCall(*c, Json::array({devamOgrenci(42)}));
        f.service->respond(kDevamYolu, [yanit](const FakeService::Request &r) {
            // The roll call read again after the mark fails: the row stays as shown.
            return FakeService::json(r.method == "POST" ? yanit : Json{{"success", false}});
        });
        QVERIFY(f.run(c->durumDegistir(c->yoklamaListesi()[0], QStringLiteral("devamsiz"))));
        // The failed background read has to be over before the row is checked; otherwise a row
        // wiped by that failure would go unnoticed.
        f.finishLeftoverWork();
        const Json kayit = json::member(c->yoklamaListesi()[0], "devamsizlik");
        QCOMPARE(json::intAt(kayit, "id"), 41);
        QCOMPARE(json::stringAt(kayit, "durum"), QStringLiteral("devamsiz"));
    }

    // Ids that read as 0 or less, an empty selection and no institution send nothing.
    void refusalsSendNothing_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("said");
        QTest::newRow("student id not a number") << "ogrenci"
                                                 << "Hata|Öğrenci kimliği okunamadı.";
        QTest::newRow("record id 0") << "kayit"
                                     << "Hata|Kayıt kimliği okunamadı.";
        QTest::newRow("delete id 0") << "sil"
                                     << "Hata|Kayıt kimliği okunamadı.";
        QTest::newRow("empty bulk") << "bos"
                                    << "Hata|Lütfen en az bir öğrenci seçin";
        QTest::newRow("no institution") << "oturum"
                                        << "Hata|Oturum bulunamadı, lütfen tekrar giriş yapın.";
    }
    void refusalsSendNothing()
    {
        QFETCH(QString, which);
        QFETCH(QString, said);
        auto c = settled();
        // The first row has the unreadable student id "abc" and no mark. The second has a good
        // student id, 5, but a record id of 0, so each row triggers a different refusal.
        rollCall(*c,
                 Json::array({Json{{"id", "abc"}, {"devamsizlik", nullptr}},
                              devamOgrenci(5, {{"id", 0}, {"durum", "devamsiz"}})}));
        if (which == u"oturum") {
            // Whatever the logout itself sent or said is cleared, so the zero requests and the
            // last snackbar text below belong to the refused call.
            f.run(f.controller()->logout());
            f.service->clear();
            f.notifier->clear();
        }
        // The case without an institution builds its own student, because logging out empties the
        // roll call and there is no row left to take.
        QCoro::Task<bool> is
            = which == u"ogrenci"
                  ? c->durumDegistir(c->yoklamaListesi()[0], QStringLiteral("devamsiz"))
              : which == u"kayit" ? c->toggleDevamsizlik(c->yoklamaListesi()[1])
              : which == u"sil"   ? c->devamsizlikSil(0)
              : which == u"bos"   ? c->topluDevamsizlikEkle({}, QStringLiteral("devamsiz"))
                                  : c->durumDegistir(devamOgrenci(5), QStringLiteral("devamsiz"));
        QVERIFY(!f.run(std::move(is)));
        QCOMPARE(f.service->requests().size(), 0);
        QCOMPARE(f.lastSnackbarText(), said);
    }

    // A day changed twice with the replies in reverse: the second day's
    // roll call stays, and nothing is marked before it is in.
    void newestDayWinsAndMarkingWaits()
    {
        auto c = settled();
        rollCall(*c, Json::array({devamOgrenci(1)}));
        // A copy is kept because the change of day empties the list this row comes from.
        const Json eski = c->yoklamaListesi()[0];
        FakeService::Reply birinci = KurumFixture::data(Json::array({devamOgrenci(10)}));
        // A reply with heldAs set waits in the service until release() is called with that name,
        // which lets the test choose the order of arrival.
        birinci.heldAs = QStringLiteral("bir");
        FakeService::Reply ikinci = KurumFixture::data(Json::array({devamOgrenci(20)}));
        ikinci.heldAs = QStringLiteral("iki");
        f.service->enqueue(kDevamYolu, birinci);
        // selectDate() starts the load itself. Waiting until the first reply is held makes sure
        // that its request has taken it, so the reply queued next goes to the second day.
        c->selectDate(QDateTime(QDate(2025, 3, 6), QTime(10, 30)));
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("bir")), 1);
        f.service->enqueue(kDevamYolu, ikinci);
        c->selectDate(QDateTime(QDate(2025, 3, 7), QTime(10, 30)));
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("iki")), 1);
        // Both replies are still held here, so the list is empty because of the change of day and
        // not because of an answer.
        QVERIFY(c->yoklamaListesi().isEmpty());
        QVERIFY(!c->yoklamaHazir());
        // A sheet of the first day still open sends nothing for the new one.
        QVERIFY(!f.run(c->durumDegistir(eski, QStringLiteral("devamsiz"))));
        QVERIFY(to(QStringLiteral("devamsizlik_ekle")).isEmpty());
        f.service->release(QStringLiteral("iki"));
        QTRY_COMPARE(devamIds(c->yoklamaListesi()), QStringList{"20"});
        // The older reply comes last. The leftover work is finished first so that it has really
        // been handled; then the list still has to read 20, not 10.
        f.service->release(QStringLiteral("bir"));
        f.finishLeftoverWork();
        QCOMPARE(devamIds(c->yoklamaListesi()), QStringList{"20"});
        QVERIFY(c->yoklamaHazir());
        QCOMPARE(to(QStringLiteral("sinif_devamsizlik")).last().queryValue(QStringLiteral("tarih")),
                 QStringLiteral("2025-03-07"));
    }

    // A confirmed mark shows on its row at once; the roll call follows in
    // the background. A refused one keeps the former status.
    void markShowsOnItsRow()
    {
        auto c = settled();
        rollCall(
            *c,
            Json::array({devamOgrenci(1), devamOgrenci(2, {{"id", 9}, {"durum", "devamsiz"}})}));
        // Two replies are queued in the order they are used: the first answers the mark, the
        // second the roll call read that follows it.
        f.service->enqueue(kDevamYolu, FakeService::json(Json{{"success", true}, {"id", 77}}));
        // The reload differs from what is shown, as student 2 has lost its mark. That difference
        // later proves that the reload was applied.
        FakeService::Reply reload = KurumFixture::data(
            Json::array({devamOgrenci(1, {{"id", 77}, {"durum", "izinli"}}), devamOgrenci(2)}));
        reload.heldAs = QStringLiteral("yeniden");
        f.service->enqueue(kDevamYolu, reload);
        QVERIFY(f.run(c->durumDegistir(c->yoklamaListesi()[0], QStringLiteral("izinli"))));
        // The reload has not been released yet, so the status and the id 77 can only come from the
        // confirmed mark. The other row must be untouched.
        QCOMPARE(DC::durum(c->yoklamaListesi()[0]), QStringLiteral("izinli"));
        QCOMPARE(DC::kayitId(c->yoklamaListesi()[0]), 77);
        QCOMPARE(DC::durum(c->yoklamaListesi()[1]), QStringLiteral("devamsiz"));
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("yeniden")), 1);
        f.service->release(QStringLiteral("yeniden"));
        // isteniyor() turns false when the roll call read is over; only then can the new state of
        // row 2 be checked.
        QTRY_VERIFY(!c->isteniyor(DC::kYoklama));
        QVERIFY(DC::durum(c->yoklamaListesi()[1]).isEmpty());

        f.service->clear();
        f.service->enqueue(
            kDevamYolu, FakeService::json(Json{{"success", false}, {"message", "Kayıt kilitli"}}));
        // Student 1 is marked by now, so the toggle asks for a removal. The refusal's own message
        // is shown, the mark stays, and no roll call is read again.
        QVERIFY(!f.run(c->toggleDevamsizlik(c->yoklamaListesi()[0])));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Kayıt kilitli"));
        QCOMPARE(DC::durum(c->yoklamaListesi()[0]), QStringLiteral("izinli"));
        QVERIFY(to(QStringLiteral("sinif_devamsizlik")).isEmpty());
    }

    // The bulk report: added, and skipped only when some were.
    void bulkReport_data()
    {
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QString>("said");
        QTest::newRow("some skipped") << Json{{"success", true}, {"eklenen", 3}, {"atlanan", 2}}
                                      << "Başarılı ✅|3 kayıt eklendi, 2 mevcut kayıt atlandı";
        QTest::newRow("none skipped") << Json{{"success", true}, {"eklenen", 3}, {"atlanan", 0}}
                                      << "Başarılı ✅|3 kayıt eklendi";
        // Missing counts read as 0, so the text is still complete and has no part about skipped
        // records.
        QTest::newRow("no counts") << Json{{"success", true}} << "Başarılı ✅|0 kayıt eklendi";
    }
    void bulkReport()
    {
        QFETCH(Json, reply);
        QFETCH(QString, said);
        auto c = settled();
        rollCall(*c, Json::array({devamOgrenci(1), devamOgrenci(2)}));
        f.service->enqueue(kDevamYolu, FakeService::json(reply));
        QVERIFY(f.run(c->topluDevamsizlikEkle({1, 2}, QStringLiteral("devamsiz"))));
        QCOMPARE(f.lastSnackbarText(), said);
        f.finishLeftoverWork();
        // rollCall() cleared its own read, so the single one found here is the reload after the
        // bulk write.
        QCOMPARE(to(QStringLiteral("sinif_devamsizlik")).size(), 1);
    }

    // A step of the month empties the summary; a failed load leaves it empty
    // with its failure, never the former month's figures.
    void summaryFollowsItsMonth()
    {
        auto c = settled();
        // The summary's figures arrive under "genel", not under "data" as the roll call does.
        f.service->enqueue(kDevamYolu,
                           FakeService::json(Json{{"success", true}, {"genel", {{"toplam", 4}}}}));
        f.run(c->loadOzet());
        QVERIFY(c->ozetVar());
        f.service->enqueue(
            kDevamYolu, FakeService::json(Json{{"success", false}, {"message", "Sunucu meşgul"}}));
        // ozetDonemi() starts the read itself, so its reply is queued beforehand. The check right
        // after it runs before any reply can be handled and shows that the emptying is immediate.
        c->ozetDonemi(4, 2025);
        QVERIFY(!c->ozetVar());
        // Failures are kept per read, so the summary's is asked for by its own key, kOzet.
        QTRY_COMPARE(c->okumaHatasi(DC::kOzet), QStringLiteral("Sunucu meşgul"));
        QVERIFY(!c->ozetVar());
        QCOMPARE(to(QStringLiteral("ozet")).last().queryValue(QStringLiteral("ay")),
                 QStringLiteral("4"));
    }

    // Branch 0 or none: no class list, no filters in the roll call.
    void branchChoice()
    {
        auto c = settled();
        // A class list and a chosen class are put in place first, so that selectSube(0) has
        // something to clear. Without them the two checks below would pass on a fresh controller.
        c->siniflar = KurumOfisController::Rows{Json{{"id", 1}}};
        c->seciliSinifId = 4;
        f.service->enqueue(kDevamYolu, KurumFixture::data(Json::array()));
        c->selectSube(0);
        f.finishLeftoverWork();
        QVERIFY(c->siniflar().isEmpty());
        QVERIFY(!c->seciliSinifId());
        QCOMPARE(f.service->requests().size(), 1);
        QCOMPARE(f.service->requests().first().rawQuery,
                 QStringLiteral("action=sinif_devamsizlik&kurum_id=12&tarih=2025-03-05"));
        f.service->clear();
        // A real branch costs two requests. Their order is not fixed here, so the class list is
        // looked for by its path and by sube_id=3.
        c->selectSube(3);
        f.finishLeftoverWork();
        QCOMPARE(f.service->requests().size(), 2);
        QVERIFY(std::any_of(
            f.service->requests().begin(), f.service->requests().end(), [](const auto &r) {
                return r.path.endsWith(kDevamSubeYolu)
                       && r.queryValue(QStringLiteral("sube_id")) == u"3";
            }));
    }

    // The dates as sent and as shown; the record palette's fallback.
    void datesAndColours()
    {
        auto c = settled();
        QCOMPARE(c->formattedDate(), QStringLiteral("2025-03-05"));
        QCOMPARE(c->displayDate(), QStringLiteral("05 Mart 2025"));
        QCOMPARE(DC::durumColor(QStringLiteral("gecikme")), QColor(0xFF, 0xA0, 0x00));
        // No status and an unknown one such as "bilinmez" give the same grey, so a new code from
        // the service still has a colour.
        QCOMPARE(DC::durumColor(QString()), QColor(0x9E, 0x9E, 0x9E));
        QCOMPARE(DC::durumColor(QStringLiteral("bilinmez")), QColor(0x9E, 0x9E, 0x9E));
    }

    // Another institution signed in never sees the first one's roll call.
    void anotherInstitutionStartsEmpty()
    {
        auto c = settled();
        rollCall(*c, Json::array({devamOgrenci(1)}));
        // Set by hand so that the check after the logout proves the branch is dropped along with
        // the rows.
        c->seciliSubeId = 3;
        f.run(f.controller()->logout());
        QVERIFY(c->yoklamaListesi().isEmpty());
        QVERIFY(!c->seciliSubeId());
        f.service->clear();
        // The same controller lives on through the second sign-in and reads the roll call unasked.
        // The kurum_id has to be 13 now, so it cannot have been kept from the first session.
        f.signIn(*f.controller(), 13);
        QTRY_VERIFY(!to(QStringLiteral("sinif_devamsizlik")).isEmpty());
        QCOMPARE(
            to(QStringLiteral("sinif_devamsizlik")).last().queryValue(QStringLiteral("kurum_id")),
            QStringLiteral("13"));
        f.finishLeftoverWork();
    }
};

// The Q_OBJECT class is defined in this .cpp, so its generated moc code has to be included after
// it.
NUVELA_REGISTER_TEST(KurumDevamsizlikControllerTest);
#include "kurum_devamsizlik_controller_test.moc"
