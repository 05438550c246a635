/*
 * Runs the personnel controllers against a fake endpoint and checks what they send, store, count
 * and show. Each test first scripts the answers by action name, then gets a controller, and then
 * reads its lists or the requests the fake service recorded. Time comes from a clock the tests
 * hold still and move by hand, so date windows can be checked to the second. The answers have to
 * be set before a controller is made, because its loading starts then. The fixture, the clock
 * source and the controller registry are shared between tests, so each is set up and put back
 * around every run.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/kurum/controllers/kurum_personel_analitik_controller.h"
#include "modules/kurum/controllers/kurum_personel_bildirim_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_egitim_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_not_controller.h"
#include "modules/kurum/controllers/kurum_personel_onboarding_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "services/cache_service.h"

#include <functional>

// Training, onboarding, HR notifications, analytics and notes against the
// fake personnel module endpoint.
class PersonelGelisimTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // The present moment as the controllers see it. A test may assign it midway, and the next call
    // that asks the clock gets the new value.
    QDateTime m_now;
    // Serves both as the path the fake service answers on and as the ending by which istekler()
    // picks requests out.
    static inline const QString kModul = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");

    // Reads carry the action in the query and writes carry it in the JSON body, so the query is
    // tried first and the body only when that is empty.
    static QString eylemi(const FakeService::Request &r)
    {
        const QString q = r.queryValue(QStringLiteral("action"));
        return q.isEmpty() ? json::stringAt(r.json, "action") : q;
    }
    // Lists by action from `listeler` (others empty), writes with `yazma`.
    void cevapla(QHash<QString, Json> listeler, FakeService::Reply yazma = FakeService::json(Json{{"success", true}}))
    {
        // The staff endpoint gets an empty list whatever is asked, so no staff rows add to what a
        // test counts.
        const auto tek = [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
        };
        f.service->respond(KurumFixture::kStaff, tek);
        // Both arguments are captured by copy, since the fake service calls this long after
        // cevapla() has returned. A later call for the same path takes the place of the earlier
        // one, which is how a test overrides the answers from init().
        f.service->respond(kModul, [listeler, yazma](const FakeService::Request &r) {
            const QString a = eylemi(r);
            // The method alone tells a list call from a write: every request that is not a GET
            // gets the one write reply, whatever its action.
            if (r.method == "GET") {
                if (listeler.contains(a))
                    return FakeService::json(Json{{"success", true}, {"data", listeler.value(a)}});
                // A list the test did not name still succeeds with no rows, so a controller that
                // loads several lists can finish its run.
                return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
            }
            return yazma;
        });
    }
    // Requests to the module endpoint in the order the service recorded them. An empty action
    // keeps them all, which the tests of call order use; a given action leaves out list calls made
    // around a write.
    QList<FakeService::Request> istekler(const QString &action = {}) const
    {
        QList<FakeService::Request> out;
        for (const FakeService::Request &r : f.service->requests()) {
            if (r.path.endsWith(kModul) && (action.isEmpty() || eylemi(r) == action))
                out << r;
        }
        return out;
    }
    // Keys as they come when walking the object. The tests compare them as a sequence, so this
    // relies on Json keeping insertion order: sorted keys would put "action" before "ad".
    static QStringList anahtarlari(const Json &o)
    {
        QStringList out;
        for (auto it = o.begin(); it != o.end(); ++it)
            out << QString::fromStdString(it.key());
        return out;
    }
    // Gets the controller through the fixture's settled(), for tests that check loaded data
    // straight away. Tests that need the state before the first reply call bul() instead.
    template<typename T>
    std::shared_ptr<T> hazir()
    {
        return f.settled<T>();
    }
    // Takes the controllers out of the registry so that the next run builds its own, with its own
    // first load. A controller newly used in these tests belongs in this list too.
    void temizle()
    {
        Di::instance().remove<KurumPersonelEgitimController>();
        Di::instance().remove<KurumPersonelOnboardingController>();
        Di::instance().remove<KurumPersonelBildirimController>();
        Di::instance().remove<KurumPersonelAnalitikController>();
        Di::instance().remove<KurumPersonelNotController>();
        Di::instance().remove<KurumPersonelController>();
        Di::instance().remove<KurumPersonelIzinController>();
        Di::instance().remove<PersonelModuleController>();
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row. Signing in may itself leave
    // requests and messages behind, so both records are cleared last; the scripted answers stay in
    // force after that.
    void init()
    {
        f.setUpKurum();
        // Institution 12 is the number the tests expect in `kurum_id` and in the cache keys.
        f.signIn(*f.controller(), 12);
        m_now = QDateTime(QDate(2025, 3, 14), QTime(10, 0));
        // The lambda reads the member at each call instead of holding a copy, which is what lets a
        // test move time by assigning m_now.
        Clock::setSource([this] { return m_now; });
        cevapla({});
        f.service->clear();
        f.notifier->clear();
    }
    // Runs after every test function and data row, also when a check failed. The clock source
    // holds `this`, so it is replaced by an empty one here and cannot be called once the test
    // object is gone.
    void cleanup()
    {
        f.tearDownKurum();
        temizle();
        Clock::setSource({});
    }

    // Each write's body in its keys' order, `action` and `kurum_id` last.
    void bodies_data()
    {
        QTest::addColumn<QString>("action");
        // The complete key list of the body in order, while `values` names only the members whose
        // content is compared as well.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Json>("values");
        QTest::addColumn<QString>("snack");
        // Adds the two closing keys to every row, so a row lists only its own. k({"id"}) gives id,
        // action, kurum_id.
        const auto k = [](std::initializer_list<const char *> l) {
            QStringList s;
            for (const char *x : l)
                s << QString::fromUtf8(x);
            return s << QStringLiteral("action") << QStringLiteral("kurum_id");
        };
        QTest::newRow("egitim") << "egitim_ekle" << k({"ad", "kategori", "sure_saat", "zorunlu"})
                                << Json{{"ad", "İSG"}, {"zorunlu", true}} << "Eğitim eklendi";
        QTest::newRow("atama") << "atama_ekle" << k({"personel_id", "egitim_id"})
                               << Json{{"personel_id", 3}, {"egitim_id", 1}} << "Eğitim atandı";
        QTest::newRow("tamamla") << "atama_tamamla" << k({"id"}) << Json{{"id", 5}} << "Tamamlandı";
        QTest::newRow("sertifika sil") << "sertifika_sil" << k({"id"}) << Json{{"id", 6}} << "Silindi";
        // Without an end date the key has to be missing from the body altogether, not sent as null
        // or empty. The next row is the same call with the date present.
        QTest::newRow("sozlesme bitissiz") << "sozlesme_ekle" << k({"personel_id", "sozlesme_tipi", "baslangic_tarihi"})
                                           << Json{{"personel_id", 3}} << "Sözleşme eklendi";
        QTest::newRow("sozlesme bitisli")
            << "sozlesme_ekle" << k({"personel_id", "sozlesme_tipi", "baslangic_tarihi", "bitis_tarihi"})
            << Json{{"bitis_tarihi", "2025-12-31"}} << "Sözleşme eklendi";
        QTest::newRow("fesih") << "sozlesme_feshet" << k({"id"}) << Json{{"id", 7}} << "Feshedildi";
        QTest::newRow("onboarding mentorsuz") << "onboarding_baslat" << k({"personel_id"}) << Json{{"personel_id", 3}}
                                              << "Onboarding başlatıldı";
        QTest::newRow("onboarding mentorlu") << "onboarding_baslat" << k({"personel_id", "mentor_personel_id"})
                                             << Json{{"mentor_personel_id", 4}} << "Onboarding başlatıldı";
        QTest::newRow("gorev") << "onboarding_gorev" << k({"id", "gorev_index"})
                               << Json{{"id", 9}, {"gorev_index", 2}} << "Görev tamamlandı";
        QTest::newRow("talep") << "talep_ekle" << k({"personel_id", "tip", "konu", "aciklama"})
                               << Json{{"tip", "oneri"}} << "Talep oluşturuldu";
        QTest::newRow("cevap") << "talep_cevapla" << k({"id", "cevap", "durum", "cevaplayan"})
                               << Json{{"durum", "reddedildi"}, {"cevaplayan", "Yönetim"}} << "Talep cevaplandı";
        // An empty snack means the write succeeds without telling the user anything.
        QTest::newRow("okundu") << "bildirim_okundu" << k({"id"}) << Json{{"id", 4}} << "";
        QTest::newRow("otomatik, sayısız") << "bildirim_otomatik" << k({}) << Json::object() << "0 bildirim oluşturuldu";
        // `eklenen` is not a member of the sent body. It is the count the service replies with,
        // and bodies() moves it there.
        QTest::newRow("otomatik, sayılı") << "bildirim_otomatik" << k({}) << Json{{"eklenen", 3}} << "3 bildirim oluşturuldu";
        QTest::newRow("not") << "not_ekle" << k({"personel_id", "baslik", "icerik", "kategori", "onemli"})
                             << Json{{"baslik", "Nöbet"}, {"onemli", false}} << "Not eklendi";
    }
    void bodies()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, keys);
        QFETCH(Json, values);
        QFETCH(QString, snack);
        auto e = hazir<KurumPersonelEgitimController>();
        auto o = hazir<KurumPersonelOnboardingController>();
        auto b = hazir<KurumPersonelBildirimController>();
        auto n = hazir<KurumPersonelNotController>();
        if (values.contains("eklenen")) {
            // The reply's count, as its text.
            cevapla({}, FakeService::json(Json{{"success", true}, {"eklenen", values["eklenen"]}}));
            // The count belongs to the reply, so it must not stay among the values looked for in
            // the request, where it would never be found.
            values = Json::object();
        }
        // Every write is wrapped in a callable, so building the table sends nothing and only the
        // row's own action runs. The lambdas hold the controllers and `values` by reference; that
        // works because the call is waited for inside this function.
        const QHash<QString, std::function<QCoro::Task<bool>()>> yap{
            {"egitim_ekle", [&] { return e->egitimEkle({{"ad", "İSG"}, {"kategori", "isg"}, {"sure_saat", 8.0}, {"zorunlu", true}}); }},
            {"atama_ekle", [&] { return e->ata(3, 1); }},
            {"atama_tamamla", [&] { return e->atamaTamamla(5); }},
            {"sertifika_sil", [&] { return e->sertifikaSil(6); }},
            {"sozlesme_ekle",
             [&] {
                 Json s{{"personel_id", 3}, {"sozlesme_tipi", "belirli_sureli"}, {"baslangic_tarihi", "2025-03-14"}};
                 // The row's values decide whether the contract has an end date, so one table
                 // entry serves both contract rows.
                 if (values.contains("bitis_tarihi"))
                     s["bitis_tarihi"] = values["bitis_tarihi"];
                 return e->sozlesmeEkle(s);
             }},
            {"sozlesme_feshet", [&] { return e->sozlesmeFeshet(7); }},
            {"onboarding_baslat",
             [&] {
                 // No mentor is passed as nullopt, and the key list of that row then expects no
                 // `mentor_personel_id` at all.
                 return o->baslat(3, values.contains("mentor_personel_id") ? std::optional<qint64>(4) : std::nullopt);
             }},
            {"onboarding_gorev", [&] { return o->gorevTamamla(9, 2); }},
            {"talep_ekle", [&] { return b->talepEkle({{"personel_id", 3}, {"tip", "oneri"}, {"konu", "K"}, {"aciklama", ""}}); }},
            {"talep_cevapla", [&] { return b->talepCevapla(8, QStringLiteral("Olmaz"), QStringLiteral("reddedildi")); }},
            {"bildirim_okundu", [&] { return b->bildirimOkundu(4); }},
            {"bildirim_otomatik", [&] { return b->otomatikOlustur(); }},
            {"not_ekle",
             [&] {
                 return n->ekle({{"personel_id", 3}, {"baslik", "Nöbet"}, {"icerik", ""}, {"kategori", "genel"}, {"onemli", false}});
             }},
        };
        // Every action used in bodies_data() needs an entry in the table: for an unknown one
        // value() returns an empty function, and calling that throws.
        QVERIFY(QCoro::waitFor(yap.value(action)()));
        const auto sent = istekler(action);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(anahtarlari(sent.first().json), keys);
        QCOMPARE(json::intAt(sent.first().json, "kurum_id"), 12);
        // Both sides are compared as JSON text, so the kind counts as well as the value: 3 and "3"
        // differ, and so do true and 1.
        for (auto it = values.begin(); it != values.end(); ++it)
            QCOMPARE(json::dumpString(json::member(sent.first().json, it.key())), json::dumpString(it.value()));
        if (snack.isEmpty()) {
            QVERIFY(f.notifier->snackbars().isEmpty());
        } else {
            // The last message is the one checked, with its title, so the success notice has to be
            // the final thing the write says.
            QCOMPARE(f.notifier->last().title, QStringLiteral("Başarılı ✅"));
            QCOMPARE(f.notifier->last().message, snack);
        }
    }

    // Cached rows first, then each list's call in turn; the lists stored.
    void loadsInTurn()
    {
        // Stored under institution 12, the one signed in by init(), since the cache is kept per
        // institution.
        CacheService::setList(12, QStringLiteral("personel_egitim"), {Json{{"id", 1}, {"ad", "Eski"}}});
        cevapla({{"egitim_katalog", Json::array({Json{{"id", 2}, {"ad", "Yeni"}}})},
                 {"sertifika_liste", Json::array({Json{{"id", 3}}})}});
        // bul() and not hazir(): the next two checks need the controller as it is before any reply
        // has come in.
        auto e = KurumPersonelEgitimController::bul();
        QCOMPARE(e->egitimler().size(), 1); // the stored copy at once
        QCOMPARE(json::stringAt(e->egitimler().first(), "ad"), QStringLiteral("Eski"));
        // value(0) gives an empty Json when the list has no rows, so polling goes on where first()
        // would fail on an empty list.
        QTRY_COMPARE(json::stringAt(e->egitimler().value(0), "ad"), QStringLiteral("Yeni"));
        QTRY_VERIFY(!e->yukleniyor());
        QStringList sira;
        for (const auto &r : istekler())
            sira << eylemi(r);
        // The exact sequence is compared, so a list asked for twice, left out or sent out of turn
        // fails here. The two lists with no scripted rows are still asked for.
        QCOMPARE(sira, (QStringList{"egitim_katalog", "atama_liste", "sertifika_liste", "sozlesme_liste"}));
        // Nothing was stored under this key beforehand, so the one row can only come from the
        // reply.
        QCOMPARE(CacheService::getList(12, QStringLiteral("personel_sertifika")).size(), 1);
    }

    // A bare validity date counts to the end of its day; window and expiry agree.
    void certificateWindows_data()
    {
        QTest::addColumn<QString>("gecerlilik");
        QTest::addColumn<bool>("yaklasan");
        QTest::addColumn<bool>("dolmus");
        // Now is 14 March 10:00. The certificate holds for 14 more hours, until the day ends, so
        // it is about to expire but has not expired.
        QTest::newRow("bugün son gün") << "2025-03-14" << true << false;
        QTest::newRow("yarın") << "2025-03-15" << true << false;
        // That day ended at midnight, ten hours ago. An expired certificate is no longer counted
        // as about to expire, so the two answers are never both true in these rows.
        QTest::newRow("dün doldu") << "2025-03-13" << false << true;
        // The window ends 30 × 24 h from now: a day ending after that is outside.
        QTest::newRow("29 gün sonra") << "2025-04-12" << true << false;
        // The window closes on 13 April at 10:00 and this day ends 14 hours later, so it falls
        // outside. The row above ends at midnight, ten hours before the window closes.
        QTest::newRow("30 gün sonra") << "2025-04-13" << false << false;
        // A value with a time is taken at that time and not stretched to the end of its day: 09:59
        // is one minute past. The blank here and the T in the next row are both read as
        // separators.
        QTest::newRow("saatli, geçti") << "2025-03-14 09:59:00" << false << true;
        QTest::newRow("saatli, sonra") << "2025-03-14T11:00:00" << true << false;
        // Text that is not a date puts the certificate in neither group, the same as having no
        // date.
        QTest::newRow("okunmuyor") << "yakında" << false << false;
        QTest::newRow("yok") << "" << false << false;
    }
    void certificateWindows()
    {
        QFETCH(QString, gecerlilik);
        QFETCH(bool, yaklasan);
        QFETCH(bool, dolmus);
        Json s{{"id", 1}};
        // The empty row leaves the member out, so it tests a missing date and not an empty string.
        if (!gecerlilik.isEmpty())
            s["gecerlilik_tarihi"] = gecerlilik.toStdString();
        QCOMPARE(KurumPersonelEgitimController::sertifikaYaklasiyor(s, m_now), yaklasan);
        QCOMPARE(KurumPersonelEgitimController::sertifikaDoldu(s, m_now), dolmus);
    }

    // Contracts in force within 60 days; probation within 7 days from its midnight.
    void contractAndProbation()
    {
        // Sixty days from 14 March is 13 May. Contract 1 ends after 45 days and counts; 4 ends
        // after 61 and does not; 2 is within reach but terminated; 3 has no end date to measure.
        cevapla({{"sozlesme_liste",
                  Json::array({Json{{"id", 1}, {"durum", "aktif"}, {"bitis_tarihi", "2025-04-28"}},
                               Json{{"id", 2}, {"durum", "feshedildi"}, {"bitis_tarihi", "2025-04-28"}},
                               Json{{"id", 3}, {"durum", "aktif"}},
                               Json{{"id", 4}, {"durum", "aktif"}, {"bitis_tarihi", "2025-05-14"}}})},
                 {"onboarding_liste",
                  Json::array({Json{{"id", 1}, {"durum", "devam_ediyor"}, {"deneme_bitis", "2025-03-21"}},
                               Json{{"id", 2}, {"durum", "devam_ediyor"}, {"deneme_bitis", "2025-03-22"}},
                               Json{{"id", 3}, {"durum", "tamamlandi"}, {"deneme_bitis", "2025-03-16"}},
                               Json{{"id", 4}, {"durum", "devam_ediyor"}, {"deneme_bitis", "2025-03-14"}}})}});
        auto e = hazir<KurumPersonelEgitimController>();
        auto o = hazir<KurumPersonelOnboardingController>();
        const auto idler = [](const QList<Json> &l) {
            QList<qint64> out;
            for (const Json &r : l)
                out << json::intAt(r, "id");
            return out;
        };
        QCOMPARE(idler(e->suresiYaklasanSozlesmeler()), QList<qint64>{1});
        // Only the status decides here, so 4 stays in although its probation date has passed, and
        // 3 is out because it is completed.
        QCOMPARE(idler(o->aktifler()), (QList<qint64>{1, 2, 4}));
        // 2025-03-21 00:00 is 6 days 14 hours away; the 14th's midnight has passed.
        QCOMPARE(idler(o->denemeYaklasanlar()), QList<qint64>{1});
        // From this midnight to 22 March 00:00 is exactly seven days, so the limit itself counts
        // as inside. The lists are not loaded again; only the clock moved.
        m_now = QDateTime(QDate(2025, 3, 15), QTime(0, 0));
        QCOMPARE(idler(o->denemeYaklasanlar()), (QList<qint64>{1, 2}));
        // One second earlier the distance is seven days and one second, and row 2 drops out again.
        m_now = m_now.addSecs(-1);
        QCOMPARE(idler(o->denemeYaklasanlar()), QList<qint64>{1});
        QCOMPARE(o->tamamlananSayisi(), 1);
    }

    void progress_data()
    {
        QTest::addColumn<Json>("gorevler");
        QTest::addColumn<double>("oran");
        const Json t{{"tamamlandi", true}};
        const Json a{{"tamamlandi", false}};
        // Only a real true counts as done. The number 1 does not, so one of four tasks gives 0.25.
        QTest::newRow("dörtte bir") << Json::array({t, a, a, Json{{"tamamlandi", 1}}}) << 0.25;
        // No tasks gives 0 and not a division by zero. The next row expects the same when the
        // member is not a list.
        QTest::newRow("boş") << Json::array() << 0.0;
        QTest::newRow("liste değil") << Json("x") << 0.0;
        // The text "1" is not counted either, which leaves one of two. The read flags in counts()
        // are treated more loosely than this.
        QTest::newRow("metin bir") << Json::array({Json{{"tamamlandi", "1"}}, t}) << 0.5;
    }
    void progress()
    {
        QFETCH(Json, gorevler);
        QFETCH(double, oran);
        QCOMPARE(KurumPersonelOnboardingController::ilerleme(Json{{"gorevler", gorevler}}), oran);
    }

    // 0, false and "0" unread; 1, true, "1" and none read; waiting requests by status.
    void counts()
    {
        Json bildirimler = Json::array();
        // Three of the seven values mean unread. All rows share the id 1, so the size of 7 below
        // also shows that rows are not merged by id.
        for (const Json &v : {Json(0), Json(false), Json("0"), Json(1), Json(true), Json("1"), Json()})
            bildirimler.push_back(Json{{"id", 1}, {"okundu", v}});
        cevapla({{"bildirim_liste", bildirimler},
                 {"talep_liste", Json::array({Json{{"durum", "beklemede"}}, Json{{"durum", "inceleniyor"}},
                                              Json{{"durum", "beklemede"}}})}});
        auto b = hazir<KurumPersonelBildirimController>();
        QCOMPARE(b->bildirimler().size(), 7);
        QCOMPARE(b->okunmamisSayisi(), 3);
        QCOMPARE(b->bekleyenTalepSayisi(), 2);
    }

    // The hub's rows 8 to 13 in their places; an expired certificate right
    // after the ones about to expire, leading to tab 10.
    void warningsInOrder()
    {
        // Certificate 1 ends in six days, and 2 and 3 have ended, giving one row with the count 1
        // and one with the count 2. The contract ends in 18 days and the probation within four,
        // both inside their windows.
        cevapla({{"sertifika_liste", Json::array({Json{{"id", 1}, {"gecerlilik_tarihi", "2025-03-20"}},
                                                  Json{{"id", 2}, {"gecerlilik_tarihi", "2025-03-01"}},
                                                  Json{{"id", 3}, {"gecerlilik_tarihi", "2025-02-01"}}})},
                 {"sozlesme_liste", Json::array({Json{{"id", 1}, {"durum", "aktif"}, {"bitis_tarihi", "2025-04-01"}}})},
                 {"onboarding_liste", Json::array({Json{{"id", 1}, {"durum", "devam_ediyor"}, {"deneme_bitis", "2025-03-18"}}})},
                 {"bildirim_liste", Json::array({Json{{"okundu", 0}}})},
                 {"talep_liste", Json::array({Json{{"durum", "beklemede"}}})}});
        // All five controllers are loaded before the hub is asked, because its warnings are
        // checked at once without waiting for anything.
        hazir<KurumPersonelController>();
        hazir<KurumPersonelIzinController>();
        hazir<KurumPersonelEgitimController>();
        hazir<KurumPersonelOnboardingController>();
        hazir<KurumPersonelBildirimController>();
        auto hub = PersonelModuleController::bul();
        QStringList mesajlar;
        QList<int> sekmeler;
        // Message and tab are collected in the same pass, so equal positions in the two lists
        // belong to the same warning.
        for (const PersonelUyari &u : hub->uyarilar()) {
            mesajlar << u.mesaj;
            sekmeler << u.aksiyon;
        }
        QCOMPARE(mesajlar, (QStringList{"1 aktif onboarding süreci devam ediyor",
                                        "1 personelin deneme süresi 7 gün içinde bitiyor",
                                        "1 sertifikanın geçerlilik süresi 30 gün içinde bitiyor",
                                        "2 sertifikanın geçerlilik süresi doldu", "1 sözleşme 60 gün içinde bitiyor",
                                        "1 okunmamış İK bildirimi var", "1 bekleyen personel talebi var"}));
        QCOMPARE(sekmeler, (QList<int>{11, 11, 10, 10, 10, 13, 13}));
    }

    // The stored analytics first (an unreadable text skipped), then the
    // three calls in turn; the new map stored again.
    void analyticsStored_data()
    {
        QTest::addColumn<QString>("kayitli");
        // What `aktif` reads before the first reply. Here -1 is the fallback handed to intAt,
        // meaning no stored map was taken over.
        QTest::addColumn<int>("ilkAktif");
        QTest::newRow("okunur") << R"({"aktif":5})" << 5;
        QTest::newRow("okunmaz") << "{bozuk" << -1;
        // Valid JSON but not an object, so it is skipped just like text that cannot be parsed.
        QTest::newRow("liste") << "[1,2]" << -1;
    }
    void analyticsStored()
    {
        QFETCH(QString, kayitli);
        QFETCH(int, ilkAktif);
        const QString anahtar = QStringLiteral("kkull_12_personel_analitik_data");
        CacheService::putString(anahtar, kayitli);
        f.service->respond(kModul, [](const FakeService::Request &r) {
            const QString a = eylemi(r);
            // `tahminler` is deliberately a text where a list belongs, for the check further down
            // that it reads as empty.
            if (a == u"analitik")
                return FakeService::json(Json{{"success", true}, {"data", Json{{"aktif", 9}, {"tahminler", "yok"}}}});
            if (a == u"kadro_durumu")
                return FakeService::json(Json{{"success", true}, {"data", Json::array({Json{{"departman", "egitim"}}})}});
            return FakeService::json(Json{{"success", true}, {"data", Json::array({Json{{"ad_soyad", "A"}}})}});
        });
        auto a = KurumPersonelAnalitikController::bul();
        // Checked without letting the event loop run, so the value can only come from the store.
        QCOMPARE(json::intAt(a->analitik(), "aktif", -1), ilkAktif);
        QTRY_COMPARE(json::intAt(a->analitik(), "aktif"), 9);
        QTRY_VERIFY(!a->yukleniyor());
        // The tree is waited for by itself and not taken as present once yukleniyor() turns false.
        QTRY_COMPARE(a->organizasyon().size(), 1);
        QCOMPARE(a->kadro().size(), 1);
        QVERIFY(a->tahminler().isEmpty()); // a member of another kind reads as none
        QStringList sira;
        for (const auto &r : istekler())
            sira << eylemi(r);
        QCOMPARE(sira, (QStringList{"analitik", "kadro_durumu", "organizasyon_agaci"}));
        // Holds for all three rows: the fresh map also replaces a stored text that could not be
        // used.
        QCOMPARE(json::intAt(json::parse(CacheService::getString(anahtar).value_or(QString())), "aktif"), 9);
    }

    // Down service: a new controller shows the stored copy, no staffing, no tree.
    void analyticsOffline()
    {
        CacheService::putString(QStringLiteral("kkull_12_personel_analitik_data"),
                                QStringLiteral(R"({"aktif":4,"tahminler":[{"tip":"uyari","mesaj":"m"}]})"));
        // Every call fails, both by HTTP status and in the body, so whatever the controller shows
        // must come from the store.
        f.service->respond(kModul, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "Sunucu kapalı"}}, 503);
        });
        auto a = KurumPersonelAnalitikController::bul();
        // Loading has to end after failures too, otherwise this wait runs out. Only then do the
        // checks show that the errors did not wipe the stored map.
        QTRY_VERIFY(!a->yukleniyor());
        QCOMPARE(json::intAt(a->analitik(), "aktif"), 4);
        QCOMPARE(a->tahminler().size(), 1);
        QVERIFY(a->kadro().isEmpty());
        QVERIFY(a->organizasyon().isEmpty());
    }

    // A staff member's notes by the same number, in the full detail.
    void notesInDetail()
    {
        // The number 3 matches 3 and 3.0 but not the text "3", so notes A and D belong to the
        // staff member and B does not.
        cevapla({{"not_liste", Json::array({Json{{"id", 1}, {"personel_id", 3}, {"baslik", "A"}},
                                            Json{{"id", 2}, {"personel_id", "3"}, {"baslik", "B"}},
                                            Json{{"id", 3}, {"personel_id", 4}, {"baslik", "C"}},
                                            Json{{"id", 4}, {"personel_id", 3.0}, {"baslik", "D"}}})}});
        hazir<KurumPersonelController>();
        hazir<KurumPersonelIzinController>();
        auto n = hazir<KurumPersonelNotController>();
        QCOMPARE(n->personelNotlari(3).size(), 2);
        // The staff record passed in is empty, so the notes are found by the number alone. D in
        // second place shows that they keep the order of the list.
        const Json d = PersonelModuleController::bul()->tamDetay(Json::object(), 3);
        QCOMPARE(d["notlar"].size(), size_t(2));
        QCOMPARE(json::stringAt(d["notlar"][1], "baslik"), QStringLiteral("D"));
        // An empty title is refused before anything is sent.
        f.service->clear();
        // Blanks alone count as an empty title. The call returns false, and the list of sent
        // requests, cleared just before, stays without a `not_ekle`.
        QVERIFY(!QCoro::waitFor(n->ekle({{"personel_id", 3}, {"baslik", "  "}})));
        QVERIFY(istekler(QStringLiteral("not_ekle")).isEmpty());
        QCOMPARE(f.notifier->last().message, QStringLiteral("Başlık zorunludur"));
    }

    // Another institution: every list, the map and the tree start empty.
    void institutionChange()
    {
        cevapla({{"egitim_katalog", Json::array({Json{{"id", 1}}})},
                 {"organizasyon_agaci", Json::array({Json{{"ad_soyad", "A"}}})},
                 {"analitik", Json{{"aktif", 3}}}});
        auto e = hazir<KurumPersonelEgitimController>();
        auto a = hazir<KurumPersonelAnalitikController>();
        QCOMPARE(e->egitimler().size(), 1);
        QCOMPARE(a->organizasyon().size(), 1);
        QVERIFY(a->analitikVar());
        // From here on nothing can be loaded, so the empty lists below come from the change of
        // institution and not from new, empty replies.
        f.service->respond(kModul, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "yok"}}, 500);
        });
        // The checks follow at once, without waiting: the old institution's rows must be gone as
        // soon as the sign-in returns, before any reply for 13.
        f.signIn(*f.controller(), 13);
        QVERIFY(e->egitimler().isEmpty());
        QVERIFY(a->organizasyon().isEmpty());
        QVERIFY(!a->analitikVar());
        // Lets pending work run out, then looks again, so that a late result cannot bring the
        // earlier institution's map back unnoticed.
        f.finishLeftoverWork();
        QVERIFY(!a->analitikVar());
    }
};

// The class declares Q_OBJECT inside a .cpp file, so the moc output has to be included after it,
// under a name that follows this file's own.
NUVELA_REGISTER_TEST(PersonelGelisimTest);
#include "personel_gelisim_test.moc"
