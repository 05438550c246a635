/*
 * Runs the staff, leave and hub controllers against a scripted service, with a clock the test
 * moves by hand. `init` signs in institution 12 and fixes the time; a test then scripts replies
 * through `answer`, fetches its controllers with `bul()` and checks what they show, what
 * CacheService holds and which requests went out. Replies have to be scripted before `bul()`,
 * because fetching the staff controller already starts its first load. Tests of plain calculations
 * take a controller from `makeController` and set its lists directly. `cleanup` drops the shared
 * controllers from Di, so rows of one test don't reach the next.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "services/cache_service.h"

// The staff register, leave and the personnel hub against the fake service.
class PersonelKayitlariTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // The time that Clock reports. The source set in `init` reads this member on each call, so
    // assigning to it in the middle of a test moves the controllers' time at once.
    QDateTime m_now;

    // Builds an active teacher in `egitim`. `more` is merged last and replaces keys of the same
    // name, so `{{"aktif", 0}}` turns the row passive. There is no `updated_at`, date or salary
    // unless a test adds one.
    static Json personel(qint64 id, const char *ad, const Json &more = Json::object())
    {
        Json r{{"id", id}, {"ad_soyad", ad}, {"aktif", 1}, {"departman", "egitim"}, {"pozisyon", "Öğretmen"}};
        r.update(more);
        return r;
    }
    // Wraps `rows` as the `data` of a successful reply; `more` adds keys beside it, such as
    // `is_delta` or `toplam_aktif`. `rows` isn't checked to be an array, which lets a test send an
    // object as a wrong-type `data`.
    static FakeService::Reply liste(const Json &rows, const Json &more = Json::object())
    {
        Json body{{"success", true}, {"data", rows}};
        body.update(more);
        return FakeService::json(body);
    }
    // Answers the register by action; `liste` with `personelReply`, the
    // other lists empty, writes with `yazma`.
    void answer(FakeService::Reply personelReply,
                FakeService::Reply yazma = FakeService::json(Json{{"success", true}}),
                Json izinler = Json::array())
    {
        // Captures by value, since the handler runs long after `answer` has returned. Calling
        // `answer` again in the middle of a test changes the replies from then on.
        f.service->respond(KurumFixture::kStaff, [=](const FakeService::Request &r) {
            // The action may travel in the query or in the JSON body, so the body is read when the
            // query has none.
            QString action = r.queryValue(QStringLiteral("action"));
            if (action.isEmpty())
                action = json::stringAt(r.json, "action");
            if (action == QLatin1String("liste"))
                return personelReply;
            if (action == QLatin1String("izinler"))
                return liste(izinler);
            // Department and position lists and the detail get an empty list here; otherwise they
            // would fall through to the write reply. Plain `liste` doesn't end with `_liste`,
            // because the underscore is part of the suffix.
            if (action.endsWith(QLatin1String("_liste")) || action == QLatin1String("detay"))
                return liste(Json::array());
            // Whatever wasn't matched above counts as a write, so a new read action needs its own
            // branch or it receives `yazma`.
            return yazma;
        });
    }
    // Fetches the shared staff controller and waits up to five seconds for it to stop being busy.
    // A timeout isn't reported, and a load that hasn't begun yet ends the wait at once, which is
    // why callers follow with QTRY_COMPARE on the rows.
    std::shared_ptr<KurumPersonelController> personelCtrl()
    {
        auto c = KurumPersonelController::bul();
        [[maybe_unused]] const bool bitti = QTest::qWaitFor([&] { return !c->yukleniyor(); }, 5000);
        return c;
    }
    // Keeps the order of the rows, so comparing the result checks the order as well as the names.
    static QStringList adlar(const QList<Json> &rows)
    {
        QStringList out;
        for (const Json &r : rows)
            out << json::stringAt(r, "ad_soyad");
        return out;
    }
    // Requests recorded since the last `clear()` whose action matches in the body or the query.
    // One that carries it in both places is still listed once.
    QList<FakeService::Request> istekler(const QString &action) const
    {
        QList<FakeService::Request> out;
        for (const FakeService::Request &r : f.service->requests()) {
            if (json::stringAt(r.json, "action") == action || r.queryValue(QStringLiteral("action")) == action)
                out << r;
        }
        return out;
    }
    // Lists the keys in iteration order. `requestBodies` compares that order with the expected
    // one, so it relies on Json keeping keys as they were inserted rather than sorting them.
    static QStringList anahtarlari(const Json &o)
    {
        QStringList out;
        for (auto it = o.begin(); it != o.end(); ++it)
            out << QString::fromStdString(it.key());
        return out;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function, and for a data-driven one before each row, so
    // rows don't share service, cache or controller state.
    void init()
    {
        f.setUpKurum();
        auto auth = f.controller();
        f.signIn(*auth, 12);
        // After the set-up, which puts the clock back.
        m_now = QDateTime(QDate(2025, 3, 14), QTime(10, 0));
        // The lambda holds `this` and reads `m_now` when asked, not now. It must not outlive the
        // test object, so `cleanup` sets an empty source.
        Clock::setSource([this] { return m_now; });
        // Drops what signing in has recorded, so tests count requests and notices from zero.
        f.service->clear();
        f.notifier->clear();
    }
    // The clock source is reset last, so the fixture's tear-down and the removal of the
    // controllers still run on the test's time.
    void cleanup()
    {
        f.tearDownKurum();
        Di::instance().remove<KurumPersonelController>();
        Di::instance().remove<KurumPersonelIzinController>();
        Di::instance().remove<PersonelModuleController>();
        Clock::setSource({});
    }

    // The first load is whole and stores no password; a stale copy asks for
    // the rows changed since its newest, merges them field by field, drops
    // those flagged `silindi`, keeps a passive one; a reply that says it is
    // not a delta replaces the list.
    void cacheFirstThenDelta()
    {
        // The newest `updated_at` is on the middle row (10, 12 and 11 March), so a `since` taken
        // from the first or the last row would give a wrong day below.
        answer(liste(Json::array({personel(1, "Ayşe Kaya", {{"updated_at", "2025-03-10 08:00:00"}, {"sifre", "gizli"}}),
                                  personel(2, "Mehmet Demir", {{"updated_at", "2025-03-12 08:00:00"}}),
                                  personel(3, "Zeynep Ak", {{"updated_at", "2025-03-11 08:00:00"}})}),
                     {{"sifre_plain", "x"}}));
        auto c = personelCtrl();
        QTRY_COMPARE(c->personeller().size(), 3);
        QCOMPARE(c->aktifSayisi(), 3);
        const QList<Json> kayitli = CacheService::getList(12, QStringLiteral("personel"));
        QCOMPARE(kayitli.size(), 3);
        for (const Json &r : kayitli)
            QVERIFY(!r.contains("sifre") && !r.contains("sifre_plain"));
        QVERIFY(!c->personeller().first().contains("sifre"));

        // At 10:01:01 the copy fetched at 10:00:00 counts as stale, so the unforced load below
        // goes to the service. The request log is emptied first to leave just that load in it.
        m_now = m_now.addSecs(61);
        f.service->clear();
        // Three kinds of change in one delta: row 1 carries only its new position and time, row 2
        // only the deletion flag, row 3 only `aktif`. The name and department of row 1 therefore
        // have to come from the stored copy.
        answer(liste(Json::array({Json{{"id", 1}, {"pozisyon", "Müdür"}, {"updated_at", "2025-03-14 09:00:00"}},
                                  Json{{"id", 2}, {"silindi", 1}},
                                  Json{{"id", 3}, {"aktif", 0}}}),
                     {{"is_delta", true}}));
        QCoro::waitFor(c->yukle(false));
        const QList<FakeService::Request> lists = istekler(QStringLiteral("liste"));
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first().queryValue(QStringLiteral("since")), QStringLiteral("2025-03-12 08:00:00"));
        QCOMPARE(adlar(c->personeller()), (QStringList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Zeynep Ak")}));
        QCOMPARE(json::stringAt(c->personeller().first(), "pozisyon"), QStringLiteral("Müdür"));
        QCOMPARE(json::stringAt(c->personeller().first(), "departman"), QStringLiteral("egitim"));
        // Two rows are left, and Zeynep is now passive, so one is active.
        QCOMPARE(c->aktifSayisi(), 1);
        // The cache holds the merged list of two rows, not the three partial rows of the delta.
        QCOMPARE(CacheService::getList(12, QStringLiteral("personel")).size(), 2);

        // Stale a second time. The reply now says `is_delta` false, so rows 1 and 3 must go
        // although nothing flags them as deleted.
        m_now = m_now.addSecs(61);
        answer(liste(Json::array({personel(9, "Tek Kişi", {{"updated_at", "2025-03-14 09:30:00"}})}),
                     {{"is_delta", false}}));
        QCoro::waitFor(c->yukle(false));
        QCOMPARE(adlar(c->personeller()), QStringList{QStringLiteral("Tek Kişi")});
    }

    // A fresh copy shows at once and asks nothing, and the register is never
    // busy: the first load asks only the departments and positions, which are
    // never stored, and a later load asks nothing at all; forced, it asks.
    void freshCopyAsksNothing()
    {
        // Seeds the cache before the controller exists; `markFetch` records the fetch that makes
        // the rows count as fresh. The service holds another name, so the name shown tells which
        // source was used.
        CacheService::setList(12, QStringLiteral("personel"), {personel(5, "Önbellek Kişi")});
        CacheService::markFetch(12, QStringLiteral("personel"));
        answer(liste(Json::array({personel(6, "Sunucu Kişi")})));
        auto c = KurumPersonelController::bul();
        QObject izleyici;
        // `mesgul` starts from the present state and stays true once the register has been busy,
        // so even a short busy spell between two checks is caught.
        bool mesgul = c->yukleniyor();
        c->yukleniyor.subscribe(&izleyici, [&] { mesgul = mesgul || c->yukleniyor(); });
        QCOMPARE(adlar(c->personeller()), QStringList{QStringLiteral("Önbellek Kişi")});
        QTRY_COMPARE(istekler(QStringLiteral("departman_liste")).size(), 1);
        QTRY_COMPARE(istekler(QStringLiteral("pozisyon_liste")).size(), 1);
        // That something was not requested can only be judged once pending work has run, so this
        // comes before the check for zero `liste` requests.
        f.finishLeftoverWork();
        QCOMPARE(istekler(QStringLiteral("liste")).size(), 0);
        QVERIFY(!mesgul);

        f.service->clear();
        QCoro::waitFor(c->yukle(false));
        QCoro::waitFor(c->load());
        f.finishLeftoverWork();
        // Counts all requests, not just `liste`: the departments and positions aren't asked for a
        // second time either.
        QCOMPARE(f.service->requests().size(), 0);
        QVERIFY(!mesgul);
        QCOMPARE(adlar(c->personeller()), QStringList{QStringLiteral("Önbellek Kişi")});

        QCoro::waitFor(c->yukle(true));
        // The forced load does turn `mesgul` true, which also shows that the subscription behind
        // the two earlier `!mesgul` checks was working.
        QVERIFY(mesgul);
        QCOMPARE(adlar(c->personeller()), QStringList{QStringLiteral("Sunucu Kişi")});
    }

    // The reply's whole-number `toplam_aktif` is the active count, whatever
    // the rows say; sent as text, or not sent, the active rows are counted.
    // A change of the rows here (a delete) counts them again.
    void activeCountFromTheReply_data()
    {
        // `ek` is merged into the top of the reply and `aktif` is the count expected from it. The
        // rows always hold two active people and one passive, so 7 or 0 can only come from the
        // reply, and 2 only from counting.
        QTest::addColumn<Json>("ek");
        QTest::addColumn<int>("aktif");
        QTest::newRow("whole number") << Json{{"toplam_aktif", 7}} << 7;
        // A sent 0 is a real count and must not be treated as if the key were missing.
        QTest::newRow("zero") << Json{{"toplam_aktif", 0}} << 0;
        QTest::newRow("text") << Json{{"toplam_aktif", "7"}} << 2;
        QTest::newRow("fraction") << Json{{"toplam_aktif", 7.5}} << 2;
        QTest::newRow("not sent") << Json::object() << 2;
    }
    void activeCountFromTheReply()
    {
        QFETCH(Json, ek);
        QFETCH(int, aktif);
        answer(liste(Json::array({personel(1, "Ayşe Kaya"), personel(2, "Mehmet Demir"),
                                  personel(3, "Zeynep Ak", {{"aktif", 0}})}),
                     ek));
        auto c = personelCtrl();
        QTRY_COMPARE(c->personeller().size(), 3);
        QCOMPARE(c->aktifSayisi(), aktif);
        // Deleting row 1 leaves Mehmet active and Zeynep passive, so the count is 1 in all the
        // cases. In the first case that is neither the reply's 7 nor 7 less one: the sent figure
        // is dropped as soon as the rows change here.
        QVERIFY(QCoro::waitFor(c->sil(1)));
        QCOMPARE(c->aktifSayisi(), 1);
    }

    // A wrong-type data keeps what is shown and is the read's failure.
    void wrongShapeKeepsTheRows()
    {
        answer(liste(Json::array({personel(1, "Ayşe Kaya")})));
        auto c = personelCtrl();
        QTRY_COMPARE(c->personeller().size(), 1);
        // The reply still says `success`, so the type of `data` is the one thing wrong with it.
        // The load is forced because the copy just fetched is fresh and would not be asked for
        // again.
        answer(liste(Json{{"id", 1}}));
        QCoro::waitFor(c->yukle(true));
        QCOMPARE(c->personeller().size(), 1);
        QVERIFY(!c->okumaHatasi(QStringLiteral("personeller")).isEmpty());
    }

    // The second institution signed in while the first's reply is held back
    // never shows a row of the first.
    void anotherInstitutionWhileHeld()
    {
        // The first reply takes 300 ms. The 50 ms wait lets its request go out before the script
        // and the institution change; the 400 ms wait at the end outlasts the delay, so a late
        // reply has had its chance to overwrite the list when the names are compared again.
        FakeService::Reply yavas = liste(Json::array({personel(1, "Birinci Kurum")}));
        yavas.delay = std::chrono::milliseconds(300);
        answer(yavas);
        auto c = KurumPersonelController::bul();
        QTest::qWait(50);
        answer(liste(Json::array({personel(7, "İkinci Kurum")})));
        f.signIn(*f.controller(), 13);
        QTRY_COMPARE(adlar(c->personeller()), QStringList{QStringLiteral("İkinci Kurum")});
        QTest::qWait(400);
        QCOMPARE(adlar(c->personeller()), QStringList{QStringLiteral("İkinci Kurum")});
    }

    // The search lower-cases Turkish letters on both sides; the filters narrow.
    void searchAndFilters_data()
    {
        // An empty string in a column means that filter is off. The expected names are in list
        // order.
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("departman");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("beklenen");
        // Ordinary lower-casing turns İ into an i followed by a combining dot, which "ilker" would
        // not match. The Turkish rule gives a plain i.
        QTest::newRow("lower case finds İ") << "ilker" << "" << "" << QStringList{"İlker Işık"};
        QTest::newRow("upper case finds İ") << "İLKER" << "" << "" << QStringList{"İlker Işık"};
        QTest::newRow("trimmed, by e-mail") << "  ayse@  " << "" << "" << QStringList{"Ayşe Kaya"};
        QTest::newRow("department") << "" << "idari" << "" << QStringList{"Can Er"};
        QTest::newRow("passive") << "" << "" << "pasif" << QStringList{"Can Er"};
        QTest::newRow("on leave") << "" << "" << "izinde" << QStringList{"Ayşe Kaya"};
        // A search made of spaces is empty after trimming, so it must not hide people whose fields
        // contain no run of spaces.
        QTest::newRow("blank keeps all") << "   " << "" << "" << QStringList{"Ayşe Kaya", "İlker Işık", "Can Er"};
    }
    void searchAndFilters()
    {
        QFETCH(QString, arama);
        QFETCH(QString, departman);
        QFETCH(QString, durum);
        QFETCH(QStringList, beklenen);
        // Values come in mixed types on purpose: `aktif` is the text "0" and still means passive,
        // and the leave names its person as "1" while the staff row has the number 1. The leave
        // starts on the test's own day, 14 March, so Ayşe is on leave today.
        answer(liste(Json::array({personel(1, "Ayşe Kaya", {{"email", "ayse@okul.tr"}}),
                                  personel(2, "İlker Işık"),
                                  personel(3, "Can Er", {{"aktif", "0"}, {"departman", "idari"}})})),
               FakeService::json(Json{{"success", true}}),
               Json::array({Json{{"id", 1}, {"personel_id", "1"}, {"durum", "onaylandi"},
                                 {"baslangic_tarihi", "2025-03-14"}, {"bitis_tarihi", "2025-03-20"}}}));
        // The `izinde` filter needs the leave list, so that is loaded before the staff rows are
        // filtered.
        auto izin = KurumPersonelIzinController::bul();
        QTRY_COMPARE(izin->izinler().size(), 1);
        auto c = personelCtrl();
        QTRY_COMPARE(c->personeller().size(), 3);
        c->arama = arama;
        c->departmanFiltre = departman;
        c->durumFiltre = durum;
        QCOMPARE(adlar(c->filtrelenmis()), beklenen);
    }

    // Bodies in the order the service reads them; the add's salary step
    // sends the gross alone.
    void requestBodies_data()
    {
        // `islem` picks the call made in the test, `action` the request to look at, and
        // `anahtarlar` the body's keys in order. They are separate because one call can send more
        // than one request: "add" and "salary step" both run `ekle` and examine different
        // requests.
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("anahtarlar");
        // Where a whole record is passed in, its own fields come first in the order given,
        // followed by `kurum_id` and `action`.
        QTest::newRow("add") << "ekle" << "ekle" << QStringList{"ad_soyad", "maas", "sifre", "kurum_id", "action"};
        QTest::newRow("delete") << "sil" << "sil" << QStringList{"action", "id", "kurum_id"};
        QTest::newRow("salary step") << "ekle" << "maas_ayar_kaydet" << QStringList{"personel_id", "brut_maas", "action", "kurum_id"};
        QTest::newRow("edit") << "guncelle" << "guncelle" << QStringList{"id", "ad_soyad", "kurum_id", "action"};
        QTest::newRow("activation") << "aktifPasif" << "aktif_pasif" << QStringList{"personel_id", "action", "kurum_id"};
        QTest::newRow("login details") << "kredensiyel" << "kredensiyel_gonder" << QStringList{"action", "kurum_id", "id"};
        QTest::newRow("reset") << "sifirla" << "sifre_sifirla" << QStringList{"action", "kurum_id", "id", "bildir"};
        QTest::newRow("department add") << "departmanEkle" << "departman_ekle" << QStringList{"action", "kurum_id", "ad"};
        QTest::newRow("department delete") << "departmanSil" << "departman_sil" << QStringList{"action", "kurum_id", "kod"};
        QTest::newRow("position add") << "pozisyonEkle" << "pozisyon_ekle" << QStringList{"action", "kurum_id", "departman", "pozisyon"};
        QTest::newRow("position delete") << "pozisyonSil" << "pozisyon_sil" << QStringList{"action", "kurum_id", "id"};
        QTest::newRow("leave add") << "izinEkle" << "izin_ekle" << QStringList{"personel_id", "izin_turu", "durum", "kurum_id", "action"};
        QTest::newRow("leave edit") << "izinGuncelle" << "izin_guncelle" << QStringList{"id", "aciklama", "kurum_id", "action"};
        QTest::newRow("leave status") << "izinDurum" << "izin_durum" << QStringList{"id", "kurum_id", "durum", "action"};
        QTest::newRow("leave delete") << "izinSil" << "izin_sil" << QStringList{"action", "kurum_id", "id"};
    }
    void requestBodies()
    {
        QFETCH(QString, islem);
        QFETCH(QString, action);
        QFETCH(QStringList, anahtarlar);
        // The write reply carries id 40, which no listed row has, so finding 40 in the salary step
        // proves it was taken from the reply.
        answer(liste(Json::array({personel(4, "Ayşe Kaya")})), FakeService::json(Json{{"success", true}, {"id", 40}}));
        auto c = personelCtrl();
        auto izin = KurumPersonelIzinController::bul();
        // The leave controller has to be idle before the log is cleared, or its first load could
        // add requests to those of the operation under test.
        QTRY_VERIFY(!izin->yukleniyor());
        f.service->clear();
        // Stays false if `islem` matches no branch, so a misspelt name in the table fails at
        // QVERIFY instead of passing without a call.
        bool ok = false;
        if (islem == QLatin1String("ekle"))
            ok = QCoro::waitFor(c->ekle(Json{{"ad_soyad", "Yeni Kişi"}, {"maas", 25000}, {"sifre", "abcd"}}));
        else if (islem == QLatin1String("guncelle"))
            ok = QCoro::waitFor(c->guncelle(Json{{"id", 4}, {"ad_soyad", "Ayşe K."}}));
        else if (islem == QLatin1String("sil"))
            ok = QCoro::waitFor(c->sil(4));
        else if (islem == QLatin1String("aktifPasif"))
            ok = QCoro::waitFor(c->aktifPasifDegistir(4));
        else if (islem == QLatin1String("kredensiyel"))
            ok = QCoro::waitFor(c->kredensiyelGonder(4));
        else if (islem == QLatin1String("sifirla"))
            ok = QCoro::waitFor(c->sifreSifirla(4));
        else if (islem == QLatin1String("departmanEkle"))
            ok = QCoro::waitFor(c->departmanEkle(QStringLiteral(" Bilgi İşlem ")));
        else if (islem == QLatin1String("departmanSil"))
            ok = QCoro::waitFor(c->departmanSil(QStringLiteral("bilgi_islem")));
        else if (islem == QLatin1String("pozisyonEkle"))
            ok = QCoro::waitFor(c->pozisyonEkle(QStringLiteral("egitim"), QStringLiteral("Rehber")));
        else if (islem == QLatin1String("pozisyonSil"))
            ok = QCoro::waitFor(c->pozisyonSil(3));
        else if (islem == QLatin1String("izinEkle"))
            ok = QCoro::waitFor(izin->ekle(Json{{"personel_id", 4}, {"izin_turu", "yillik"}, {"durum", "bekliyor"}}));
        else if (islem == QLatin1String("izinGuncelle"))
            ok = QCoro::waitFor(izin->guncelle(Json{{"id", 8}, {"aciklama", "Aile"}}));
        else if (islem == QLatin1String("izinDurum"))
            ok = QCoro::waitFor(izin->durumGuncelle(8, QStringLiteral("onaylandi")));
        else if (islem == QLatin1String("izinSil"))
            ok = QCoro::waitFor(izin->sil(8));
        QVERIFY(ok);
        // Polls, because a request may go out after the awaited call has finished. It also
        // requires exactly one, so a doubled write fails.
        QTRY_COMPARE(istekler(action).size(), 1);
        const FakeService::Request r = istekler(action).first();
        QCOMPARE(anahtarlari(r.json), anahtarlar);
        if (action == QLatin1String("maas_ayar_kaydet")) {
            // 40 is the id from the add's reply and 25000 the `maas` given to `ekle`, which
            // travels here under the name `brut_maas`.
            QCOMPARE(json::intAt(r.json, "personel_id"), 40);
            QCOMPARE(json::doubleAt(r.json, "brut_maas"), 25000.0);
        }
        f.finishLeftoverWork();
    }

    // The new id of an add, at the top of the reply or inside its data, as
    // a number or its text: the staff add sends its salary for it, the leave
    // add keeps it through a failed reload.
    void newIdAtTopOrInData_data()
    {
        // `izinMi` chooses the leave add over the staff add; `yanit` is the reply that add
        // receives. Four reply shapes for two kinds of add make eight rows.
        QTest::addColumn<bool>("izinMi");
        QTest::addColumn<Json>("yanit");
        const QList<std::pair<const char *, Json>> yanitlar{
            {"top", Json{{"success", true}, {"id", 41}}},
            {"in data", Json{{"success", true}, {"data", {{"id", 41}}}}},
            {"in data as text", Json{{"success", true}, {"data", {{"id", "41"}}}}},
            {"both, the top one", Json{{"success", true}, {"id", 41}, {"data", {{"id", 7}}}}}};
        for (const auto &[ad, yanit] : yanitlar) {
            QTest::addRow("staff add, id %s", ad) << false << yanit;
            QTest::addRow("leave add, id %s", ad) << true << yanit;
        }
    }
    void newIdAtTopOrInData()
    {
        QFETCH(bool, izinMi);
        QFETCH(Json, yanit);
        // Counts the reads of the leave list. It is shared through a pointer because the handler
        // captures by value and the test has to see the same number.
        auto izinOkuma = std::make_shared<int>(0);
        f.service->respond(KurumFixture::kStaff, [=](const FakeService::Request &r) {
            QString action = r.queryValue(QStringLiteral("action"));
            if (action.isEmpty())
                action = json::stringAt(r.json, "action");
            // The `&&` lets the counter move for `izinler` alone. The first read makes it 1 and
            // gets an empty list; from the second on the reply is a 500 with an HTML body. Since
            // no reply ever lists a leave, a stored row can only come from the add.
            if (action == QLatin1String("izinler") && ++*izinOkuma > 1)
                return FakeService::Reply{.status = 500, .body = "<html>Hata</html>"}; // the reload fails
            if (action == QLatin1String("liste") || action == QLatin1String("izinler"))
                return liste(action == QLatin1String("liste") ? Json::array({personel(4, "Ayşe Kaya")}) : Json::array());
            if (action.endsWith(QLatin1String("_liste")) || action == QLatin1String("detay"))
                return liste(Json::array());
            // The salary step gets a bare success, so the id in `yanit` reaches nothing but the
            // add itself.
            return FakeService::json(action == QLatin1String("maas_ayar_kaydet") ? Json{{"success", true}} : yanit);
        });
        auto c = personelCtrl();
        auto izin = KurumPersonelIzinController::bul();
        QTRY_VERIFY(!izin->yukleniyor());
        if (!izinMi) {
            QVERIFY(QCoro::waitFor(c->ekle(Json{{"ad_soyad", "Yeni Kişi"}, {"maas", 25000}})));
            QTRY_COMPARE(istekler(QStringLiteral("maas_ayar_kaydet")).size(), 1);
            QCOMPARE(json::intAt(istekler(QStringLiteral("maas_ayar_kaydet")).first().json, "personel_id"), 41);
        } else {
            QVERIFY(QCoro::waitFor(izin->ekle(Json{{"personel_id", 4}, {"izin_turu", "yillik"}})));
            // Waits until the reload has been asked for and then until it has ended. Reading the
            // cache earlier would pass without showing that the new row survives the failure.
            QTRY_VERIFY(*izinOkuma > 1);
            QTRY_VERIFY(!izin->yukleniyor());
            QList<qint64> idler;
            for (const Json &s : CacheService::getList(12, KurumPersonelIzinController::kOnbellek))
                idler.append(json::intAt(s, "id"));
            // Exactly one row with the id from the reply: the add is neither lost nor stored
            // twice.
            QCOMPARE(idler, QList<qint64>{41});
        }
        f.finishLeftoverWork();
    }

    // The credential notice names the login and the channels, never a password.
    void credentialNoticeHoldsNoSecret_data()
    {
        // `metin` is the whole expected message, line breaks included. A line with no data behind
        // it is left out rather than shown empty.
        QTest::addColumn<Json>("yanit");
        QTest::addColumn<QString>("metin");
        QTest::newRow("both channels")
            << Json{{"success", true}, {"ad_soyad", "Ayşe Kaya"}, {"sifre_plain", "X9k2"},
                    {"bildirim", {{"sms", {{"sent", true}}}, {"email", {{"sent", true}}}}}}
            << "Şifre yenilendi\nGiriş Adı: Ayşe Kaya\nSMS + E-posta gönderildi";
        QTest::newRow("login name only") << Json{{"success", true}, {"kullanici_adi", "ayse"}, {"sifre_plain", "X9k2"}}
                                         << "Şifre yenilendi\nGiriş Adı: ayse";
        // `sent` is the number 1 here, not true, and so doesn't count as a delivered channel. With
        // no name either, just the first line is left.
        QTest::newRow("nothing") << Json{{"success", true}, {"bildirim", {{"sms", {{"sent", 1}}}}}} << "Şifre yenilendi";
    }
    void credentialNoticeHoldsNoSecret()
    {
        QFETCH(Json, yanit);
        QFETCH(QString, metin);
        answer(liste(Json::array({personel(4, "Ayşe Kaya")})), FakeService::json(yanit));
        auto c = personelCtrl();
        // Removes notices from loading, so the snackbars checked below belong to the reset.
        f.notifier->clear();
        QVERIFY(QCoro::waitFor(c->sifreSifirla(4)));
        QTRY_VERIFY(!f.notifier->snackbars().isEmpty());
        QCOMPARE(f.notifier->snackbars().last().message, metin);
        // Goes through all the snackbars, because a password in an earlier one would be missed by
        // looking at the last.
        for (const auto &s : f.notifier->snackbars())
            QVERIFY(!s.message.contains(QStringLiteral("X9k2")));
    }

    // No institution: nothing goes out; an id below 1 sends nothing.
    void nothingSentWithoutAnIdOrInstitution()
    {
        answer(liste(Json::array()));
        auto c = personelCtrl();
        auto izin = KurumPersonelIzinController::bul();
        // Both controllers must have finished loading before the log is cleared, or the final
        // count of zero could be upset by their own reads.
        QTRY_VERIFY(!izin->yukleniyor());
        f.service->clear();
        QVERIFY(!QCoro::waitFor(c->sil(0)));
        QVERIFY(!QCoro::waitFor(c->aktifPasifDegistir(-1)));
        QVERIFY(!QCoro::waitFor(izin->durumGuncelle(0, QStringLiteral("onaylandi"))));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        // A missing id is reported with a message of its own, checked here by its text; the ids
        // below 1 above are checked by the title.
        QVERIFY(!QCoro::waitFor(c->guncelle(Json{{"ad_soyad", "X"}})));
        QCOMPARE(f.notifier->last().message, QStringLiteral("ID eksik"));
        QCOMPARE(f.service->requests().size(), 0);
    }

    // Approving applies at once: the counts move before any reload.
    void approvalMovesTheCounts()
    {
        // One leave is pending and one refused, so approving id 8 must take the pending count from
        // 1 to 0 and the approved count from 0 to 1.
        answer(liste(Json::array()), FakeService::json(Json{{"success", true}}),
               Json::array({Json{{"id", 8}, {"personel_id", 4}, {"durum", "bekliyor"}},
                            Json{{"id", 9}, {"personel_id", 5}, {"durum", "reddedildi"}}}));
        auto izin = KurumPersonelIzinController::bul();
        QTRY_COMPARE(izin->izinler().size(), 2);
        QCOMPARE(izin->bekleyenSayisi(), 1);
        // The script goes on answering `bekliyor` for id 8, so a reload would bring the pending
        // state back. The counts after this call can therefore only come from the change made
        // locally.
        QVERIFY(QCoro::waitFor(izin->durumGuncelle(8, QStringLiteral("onaylandi"))));
        QCOMPARE(izin->bekleyenSayisi(), 0);
        QCOMPARE(izin->onaylananSayisi(), 1);
        // The stored copy is changed along with the shown list, so reading from the cache doesn't
        // bring the old status back.
        QCOMPARE(json::stringAt(CacheService::getList(12, QStringLiteral("personel_izin")).first(), "durum"),
                 QStringLiteral("onaylandi"));
        izin->durumFiltre = QStringLiteral("reddedildi");
        QCOMPARE(izin->filtrelenmis().size(), 1);
    }

    // Seniority is the number of days since the start divided by 365, rounded down, not calendar
    // years: 1824 / 365 is just under 5 and gives 4, while 1825 gives 5, although five calendar
    // years before 14 March 2025 is 1826 days. The entitlement goes by those years: none below 1,
    // then 14 days, 20 from the fifth year on and 26 at fifteen. A start still ahead gives 0 for
    // both, never a negative number.
    void seniorityAndEntitlement_data()
    {
        QTest::addColumn<int>("gunOnce");
        QTest::addColumn<int>("kidem");
        QTest::addColumn<int>("hak");
        QTest::newRow("364 days") << 364 << 0 << 0;
        QTest::newRow("365 days") << 365 << 1 << 14;
        QTest::newRow("1824 days") << 1824 << 4 << 14;
        QTest::newRow("1825 days") << 1825 << 5 << 20;
        QTest::newRow("15 years") << 15 * 365 + 4 << 15 << 26;
        QTest::newRow("a future start") << -30 << 0 << 0;
    }
    void seniorityAndEntitlement()
    {
        QFETCH(int, gunOnce);
        QFETCH(int, kidem);
        QFETCH(int, hak);
        // The start day is worked back from `m_now`, the time the controller also sees, so the
        // cases don't depend on the real date. A `gunOnce` of -30 puts the start 30 days ahead.
        const Json s{{"ise_giris_tarihi", m_now.addDays(-gunOnce).toString(QStringLiteral("yyyy-MM-dd")).toStdString()}};
        QCOMPARE(KurumPersonelController::kidemYili(s), kidem);
        QCOMPARE(KurumPersonelController::yillikIzinHakki(s), hak);
    }

    // The cases follow the ways a label is found: a built-in code has a fixed name, a code in the
    // institution's list takes the `ad` from there, and an unknown one is split at underscores
    // with each word capitalised, so `ozel_egitim_birimi` becomes "Ozel Egitim Birimi" without
    // Turkish letters being restored. An empty code reads "Diğer".
    void departmentLabelsAndColours_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("renk");
        QTest::newRow("built in") << "sofor" << "Şoför" << "#ff9800";
        QTest::newRow("defined") << "ik" << "İnsan Kaynakları Birimi" << "#3f51b5";
        QTest::newRow("split rule") << "ozel_egitim_birimi" << "Ozel Egitim Birimi" << "#4caf50";
        QTest::newRow("palette") << "ab" << "Ab" << "#009688";
        QTest::newRow("empty") << "" << "Diğer" << "#607d8b";
    }
    void departmentLabelsAndColours()
    {
        QFETCH(QString, kod);
        QFETCH(QString, etiket);
        QFETCH(QString, renk);
        auto c = makeController<KurumPersonelController>();
        // `depText` is asked on an instance because it needs this list; `depRenk` is static and
        // works from the code alone.
        c->departmanlar.set(QList<Json>{Json{{"id", 1}, {"kod", "ik"}, {"ad", "İnsan Kaynakları Birimi"}}});
        QCOMPARE(c->depText(kod), etiket);
        if (kod != QLatin1String("ozel_egitim_birimi") && kod != QLatin1String("ik"))
            QCOMPARE(KurumPersonelController::depRenk(kod).name(), renk);
    }

    // Leave today at both ends, birthdays (29 February) and anniversaries.
    void todayFigures()
    {
        // A leap day, half an hour before midnight: 29 February has to be matched as itself, and
        // the late hour must not push "today" into March.
        m_now = QDateTime(QDate(2028, 2, 29), QTime(23, 30));
        auto c = makeController<KurumPersonelController>();
        // A matches both lists. B was born a day earlier and started this very month, so no year
        // is complete yet. C has the right birthday but is passive. D's birth date can't be read
        // and is skipped without harm, while its salary, sent as text, still goes into the total.
        c->personeller.set(QList<Json>{personel(1, "A", {{"dogum_tarihi", "1992-02-29"}, {"ise_giris_tarihi", "2020-02-03"}}),
                          personel(2, "B", {{"dogum_tarihi", "1990-02-28"}, {"ise_giris_tarihi", "2028-02-01"}}),
                          personel(3, "C", {{"aktif", 0}, {"dogum_tarihi", "1992-02-29"}}),
                          personel(4, "D", {{"dogum_tarihi", "bilinmiyor"}, {"maas", "1500.5"}})});
        QCOMPARE(adlar(c->bugunDogumGunuOlanlar()), QStringList{QStringLiteral("A")});
        QCOMPARE(adlar(c->buAyYilDonumuOlanlar()), QStringList{QStringLiteral("A")});
        QCOMPARE(c->toplamMaas(), 1500.5);
        // Last added first, here ids 4 down to 1, and the passive C is included.
        QCOMPARE(adlar(c->sonEklenenler()), (QStringList{"D", "C", "B", "A"}));
        // The four leaves circle the edges of today: one ends today, one starts today, one spans
        // today but is still pending, and one starts tomorrow. The second also uses the short keys
        // `baslangic` and `bitis`, with a time in the first, and must be read just the same.
        const Json izinBitisBugun{{"personel_id", 1}, {"durum", "onaylandi"}, {"baslangic_tarihi", "2028-02-20"}, {"bitis_tarihi", "2028-02-29"}};
        const Json izinBaslangicBugun{{"personel_id", 1}, {"durum", "onaylandi"}, {"baslangic", "2028-02-29 00:00:00"}, {"bitis", "2028-03-02"}};
        const Json bekleyen{{"personel_id", 1}, {"durum", "bekliyor"}, {"baslangic_tarihi", "2028-02-28"}, {"bitis_tarihi", "2028-03-01"}};
        const Json yarin{{"personel_id", 1}, {"durum", "onaylandi"}, {"baslangic_tarihi", "2028-03-01"}, {"bitis_tarihi", "2028-03-02"}};
        QVERIFY(KurumPersonelIzinController::bugunIzinde(izinBitisBugun));
        QVERIFY(KurumPersonelIzinController::bugunIzinde(izinBaslangicBugun));
        QVERIFY(!KurumPersonelIzinController::bugunIzinde(bekleyen));
        QVERIFY(!KurumPersonelIzinController::bugunIzinde(yarin));
        // Both ends count: 27, 28 and 29 February and 1 March make 4 days. An end before the start
        // gives 0, not a negative number.
        QCOMPARE(KurumPersonelIzinController::gunSayisi(QDate(2028, 2, 27), QDate(2028, 3, 1)), 4);
        QCOMPARE(KurumPersonelIzinController::gunSayisi(QDate(2028, 3, 2), QDate(2028, 3, 1)), 0);
    }

    // Birthdays and anniversaries follow a new staff list and the next day,
    // though they are worked out once for both.
    void specialDaysFollowTheListAndTheDay()
    {
        // One minute before midnight on the last day of a month, so adding 60 seconds changes the
        // day and the month together and both lists have to move on.
        m_now = QDateTime(QDate(2025, 3, 31), QTime(23, 59));
        auto c = makeController<KurumPersonelController>();
        c->personeller.set(QList<Json>{personel(1, "A", {{"dogum_tarihi", "1990-03-31"}, {"ise_giris_tarihi", "2020-03-02"}}),
                                       personel(2, "B", {{"dogum_tarihi", "1991-04-01"}, {"ise_giris_tarihi", "2021-04-30 08:00:00"}})});
        QCOMPARE(adlar(c->bugunDogumGunuOlanlar()), QStringList{QStringLiteral("A")});
        QCOMPARE(adlar(c->buAyYilDonumuOlanlar()), QStringList{QStringLiteral("A")});
        // The default of -1 makes a missing key fail, where a default of 0 could pass for a count.
        QCOMPARE(c->dashboardOzet().value("bugunDogumGunu", -1), 1);
        // Only the clock moves here and no list is set. Results kept from before must therefore be
        // tied to the day they were worked out for, or A would still be shown.
        m_now = m_now.addSecs(60);
        QCOMPARE(adlar(c->bugunDogumGunuOlanlar()), QStringList{QStringLiteral("B")});
        QCOMPARE(adlar(c->buAyYilDonumuOlanlar()), QStringList{QStringLiteral("B")});
        QCOMPARE(c->dashboardOzet().value("buAyYilDonumu", -1), 1);
        // B turns passive and C is new, all on the same day, so this time it is the list alone
        // that has to refresh the results. C's anniversary falls on the 15th and counts already on
        // the 1st: the month decides, not the day.
        QList<Json> yeni = c->personeller();
        yeni[1]["aktif"] = 0;
        yeni.append(personel(3, "C", {{"dogum_tarihi", "2000-04-01"}, {"ise_giris_tarihi", "2024-04-15"}}));
        c->personeller.set(yeni);
        QCOMPARE(adlar(c->bugunDogumGunuOlanlar()), QStringList{QStringLiteral("C")});
        QCOMPARE(adlar(c->buAyYilDonumuOlanlar()), QStringList{QStringLiteral("C")});
        c->personeller.set(QList<Json>{});
        QVERIFY(c->bugunDogumGunuOlanlar().isEmpty());
        QVERIFY(c->buAyYilDonumuOlanlar().isEmpty());
    }

    // A stored day is read from the first ten characters after trimming, strictly as four, two and
    // two digits with dashes; a time after it is ignored. With an offset the day stays as written
    // and isn't converted to another zone. "2023-1-011" and "+023-01-01" are ten characters long
    // as well, so length alone isn't enough. An invalid QDate in the table means that no day is
    // expected.
    void storedDaysRead_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QDate>("gun");
        QTest::newRow("day") << "2024-02-29" << QDate(2024, 2, 29);
        QTest::newRow("padded") << " 2024-02-29 " << QDate(2024, 2, 29);
        QTest::newRow("with time") << "2024-02-29 23:30:00" << QDate(2024, 2, 29);
        QTest::newRow("iso with offset") << "2024-02-29T23:30:00+03:00" << QDate(2024, 2, 29);
        QTest::newRow("no such day") << "2023-02-29" << QDate();
        QTest::newRow("month 13") << "2023-13-01" << QDate();
        QTest::newRow("short month") << "2023-1-011" << QDate();
        QTest::newRow("signed year") << "+023-01-01" << QDate();
        QTest::newRow("slashes") << "2023/01/01" << QDate();
        QTest::newRow("words") << "bilinmiyor" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void storedDaysRead()
    {
        QFETCH(QString, metin);
        QFETCH(QDate, gun);
        // An empty optional becomes an invalid QDate, so one comparison serves both the readable
        // and the unreadable cases.
        const std::optional<QDate> okunan = KurumPersonelController::gunOku(Json(metin.toStdString()));
        QCOMPARE(okunan.value_or(QDate()), gun);
        // Text is the one accepted type: a number that looks like a date, and null, both give no
        // day.
        QVERIFY(!KurumPersonelController::gunOku(Json(20240229)));
        QVERIFY(!KurumPersonelController::gunOku(Json()));
    }

    // Who is on leave today follows a new leave list and the next day,
    // though it is worked out once for both.
    void onLeaveTodayFollowsTheListAndTheDay()
    {
        // Starts on 14 March, set by `init`: the first leave ends that day and the second starts
        // the day after, so moving the clock by one day swaps who is on leave.
        auto izin = makeController<KurumPersonelIzinController>();
        const auto izinRow = [](int personel, const char *bas, const char *bit) {
            return Json{{"personel_id", personel}, {"durum", "onaylandi"}, {"baslangic_tarihi", bas}, {"bitis_tarihi", bit}};
        };
        izin->izinler.set(QList<Json>{izinRow(1, "2025-03-10", "2025-03-14"), izinRow(2, "2025-03-15", "2025-03-16")});
        QVERIFY(izin->bugunIzinliMi(1));
        QVERIFY(!izin->bugunIzinliMi(2));
        QVERIFY(!izin->bugunIzinliMi(0));
        m_now = m_now.addDays(1);
        QVERIFY(!izin->bugunIzinliMi(1));
        QVERIFY(izin->bugunIzinliMi(2));
        // A leave that starts and ends on the same day covers that day.
        izin->izinler.set(QList<Json>{izinRow(3, "2025-03-15", "2025-03-15")});
        QVERIFY(!izin->bugunIzinliMi(2));
        QVERIFY(izin->bugunIzinliMi(3));
        izin->izinler.set(QList<Json>{});
        QVERIFY(!izin->bugunIzinliMi(3));
    }

    // The hub: warnings in their fixed order, stable department summaries,
    // names on leave once, the tab clamped, the full detail with later parts absent.
    void hubViews()
    {
        // Each row feeds a different view: Ali's position is a single space and counts as
        // unassigned, and it is his birthday; Can has an empty department and a salary sent as
        // text; the passive row must appear nowhere. Among the leaves, Ali has two covering today
        // and should be named once, while 99 and 0 belong to nobody in the list.
        answer(liste(Json::array({personel(1, "Ayşe Kaya", {{"departman", "idari"}, {"maas", 100}}),
                                  personel(2, "Ali Veli", {{"pozisyon", " "}, {"dogum_tarihi", "1980-03-14"}}),
                                  personel(3, "Can Er", {{"departman", ""}, {"maas", "50"}}),
                                  personel(4, "Pasif", {{"aktif", false}}),
                                  personel(5, "Deniz", {{"departman", "idari"}})})),
               FakeService::json(Json{{"success", true}}),
               Json::array({Json{{"id", 1}, {"personel_id", 1}, {"durum", "bekliyor"}},
                            Json{{"id", 2}, {"personel_id", 2}, {"durum", "onaylandi"}, {"baslangic_tarihi", "2025-03-14"}, {"bitis_tarihi", "2025-03-14"}},
                            Json{{"id", 3}, {"personel_id", 2}, {"durum", "onaylandi"}, {"baslangic_tarihi", "2025-03-10"}, {"bitis_tarihi", "2025-03-15"}},
                            Json{{"id", 4}, {"personel_id", 99}, {"durum", "onaylandi"}, {"baslangic_tarihi", "2025-03-10"}, {"bitis_tarihi", "2025-03-15"}},
                            Json{{"id", 5}, {"personel_id", 0}, {"durum", "onaylandi"}, {"baslangic_tarihi", "2025-03-10"}, {"bitis_tarihi", "2025-03-15"}}}));
        auto hub = PersonelModuleController::bul();
        auto c = personelCtrl();
        auto izin = KurumPersonelIzinController::bul();
        QTRY_COMPARE(c->personeller().size(), 5);
        QTRY_COMPARE(izin->izinler().size(), 5);
        // Type, message and `aksiyon` are joined into one string per warning, so a single
        // comparison covers their content and their order.
        QStringList uyari;
        for (const PersonelUyari &u : hub->uyarilar())
            uyari << u.tip + u'|' + u.mesaj + u'|' + QString::number(u.aksiyon);
        QCOMPARE(uyari, (QStringList{"izin|1 bekleyen izin talebi var|4",
                                     "pozisyon|1 personelin pozisyonu atanmamış|3",
                                     "departman|1 personelin departmanı atanmamış|2",
                                     "dogum_gunu|1 personelin bugün doğum günü 🎂|1"}));
        QStringList ozet;
        for (const Json &d : hub->departmanOzetleri())
            ozet << json::stringAt(d, "departman") + u'=' + QString::number(json::intAt(d, "toplamPersonel")) + u'/'
                    + QString::number(json::doubleAt(d, "toplamMaas"));
        // Sorted by headcount, ties staying in the order they first appear: `idari` has 2, then
        // `egitim` (Ali) before the empty department (Can). `idari` totals 100 because Deniz has
        // no salary and adds nothing. The passive teacher is left out, or `egitim` would have 2.
        QCOMPARE(ozet, (QStringList{"idari=2/100", "egitim=1/0", "=1/50"}));
        // The leaves of 99 and 0 have no staff row to take a name from and together leave a single
        // dash.
        QCOMPARE(hub->bugunIzinliAdlari(), (QStringList{"Ali Veli", "—"}));
        // Ali is on approved leave today and can't start work; Ayşe's leave is only pending, so
        // she can.
        QVERIFY(!hub->mesaiBaslatabilir(2));
        QVERIFY(hub->mesaiBaslatabilir(1));
        QCOMPARE(hub->changeTab(20), 14);
        QCOMPARE(hub->changeTab(-3), 0);
        // The script answers the detail with an empty list, so `maas_ayar` is null rather than an
        // error. Ali's two leaves are there, and with no start date his seniority and entitlement
        // are 0.
        const Json detay = QCoro::waitFor(hub->personelTamDetay(2));
        QCOMPARE(detay["izinler"].size(), 2u);
        QVERIFY(detay["maas_ayar"].is_null());
        QCOMPARE(json::intAt(detay, "kidem_yili"), 0);
        QCOMPARE(json::intAt(detay, "yillik_izin_hakki"), 0);
    }

    // A change of institution clears the previous one's cache; signing out
    // reloads nothing.
    void institutionChangeClearsThePreviousCache()
    {
        answer(liste(Json::array({personel(1, "Ayşe Kaya")})));
        auto hub = PersonelModuleController::bul();
        auto c = personelCtrl();
        // Waits until the list of 12 is really stored; without that the emptiness checked after
        // the switch would prove nothing.
        QTRY_COMPARE(CacheService::getList(12, QStringLiteral("personel")).size(), 1);
        f.signIn(*f.controller(), 13);
        // Asks for 12 by number although 13 is signed in now, and polls because the clearing
        // needn't be finished when `signIn` returns.
        QTRY_VERIFY(CacheService::getList(12, QStringLiteral("personel")).isEmpty());
        f.finishLeftoverWork();
        QCOMPARE(hub->seciliTab(), 0);
    }
};

// The class has Q_OBJECT and is defined in this source file, so its moc output has to be included
// here, after the class. New test slots need no entry of their own: Qt Test finds private slots by
// itself and pairs them with the `_data` slot of the same name.
NUVELA_REGISTER_TEST(PersonelKayitlariTest);
#include "personel_kayitlari_test.moc"
