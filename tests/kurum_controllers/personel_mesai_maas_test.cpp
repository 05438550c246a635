/*
 * Runs the personnel controllers for working time, pay, insurance, dismissal and evaluation
 * against a scripted service, and checks the requests they send, the rows they cache and the texts
 * they show. A test puts replies into m_yanitlar under their action name, resolves a controller,
 * then reads its state and the request log. The handlers look a reply up when the request arrives,
 * so a test can change it between two loads. init() signs in as institution 12 and stops the clock
 * at 2025-03-14 10:00, which the expected periods and day counts rest on. cleanup() removes the
 * controllers again, so that no loaded state reaches the next test.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/kurum/bindings/kurum_binding.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_cikarma_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/kurum_personel_performans_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "services/cache_service.h"

#include <QElapsedTimer>
#include <QTimer>

// Lets a Reply be a column of the _data tables: addColumn and QFETCH pass values through Qt's meta
// types. It has to stand at global scope, after the fixture's header and before the class that
// uses it.
Q_DECLARE_METATYPE(FakeService::Reply)

// Working time, pay and insurance of the personnel module against the fake
// service: the family's load, the bodies sent, the period and the paid rule.
class PersonelMesaiMaasTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // The time the clock source returns. The source reads this member at each call, so it must
    // hold a value before anything asks for the time.
    QDateTime m_now;
    static inline const QString kModul
        = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");
    // action -> reply; unlisted lists answer empty, unlisted writes succeed.
    QHash<QString, FakeService::Reply> m_yanitlar;

    // Wraps rows as a successful list reply. An empty array still gives a "data" key, which the
    // controllers treat differently from a reply without one: the first empties a list, the second
    // keeps it.
    static FakeService::Reply liste(const Json &rows)
    {
        return FakeService::json(Json{{"success", true}, {"data", rows}});
    }
    // Reads carry the action in the query and writes carry it in the JSON body, so the query is
    // tried first and the body second. The handlers and the log helpers share this function and
    // therefore name a request alike.
    static QString eylemi(const FakeService::Request &r)
    {
        const QString a = r.queryValue(QStringLiteral("action"));
        return a.isEmpty() ? json::stringAt(r.json, "action") : a;
    }
    // Installs the two handlers. They capture this and not the replies, so entries added to
    // m_yanitlar or m_izinler after this call still take effect.
    void kur()
    {
        f.service->respond(kModul, [this](const FakeService::Request &r) {
            const QString a = eylemi(r);
            // A test's own entry comes before the defaults by suffix, so it can also replace a
            // list's reply, for example with a refusal for "vardiya_liste".
            if (m_yanitlar.contains(a))
                return m_yanitlar.value(a);
            // Unlisted reads such as "vardiya_liste" or "mesai_aylik_tum" get an empty array.
            // Other unlisted actions, such as "mesai_giris", fall through to a bare success
            // without data.
            if (a.endsWith(QLatin1String("_liste")) || a.endsWith(QLatin1String("_tum")))
                return liste(Json::array());
            return FakeService::json(Json{{"success", true}});
        });
        // The staff endpoint has handlers of its own for staff and leaves. It does not look into
        // m_yanitlar, so a test changes its leaves through m_izinler.
        f.service->respond(KurumFixture::kStaff, [this](const FakeService::Request &r) {
            const QString a = eylemi(r);
            if (a == QLatin1String("liste"))
                return liste(m_personel);
            if (a == QLatin1String("izinler"))
                return liste(m_izinler);
            return liste(Json::array());
        });
    }
    // The module's actions in the order they were logged. Staff and leave requests go to another
    // path and are left out, so a test can compare the whole list with the exact sequence it
    // expects.
    QStringList eylemler() const
    {
        QStringList out;
        for (const FakeService::Request &r : f.service->requests()) {
            if (r.path.endsWith(QLatin1String("kurum_personel_modulu.php")))
                out << eylemi(r);
        }
        return out;
    }
    // Matches on the action alone, whatever the path. The requests are copied, so the result can
    // still be read after the service's log is cleared.
    QList<FakeService::Request> istekler(const QString &action) const
    {
        QList<FakeService::Request> out;
        for (const FakeService::Request &r : f.service->requests()) {
            if (eylemi(r) == action)
                out << r;
        }
        return out;
    }
    // Keys in the object's own iteration order. The expected lists are not alphabetical
    // ("personel_id", "gun", "baslangic"), so comparing them relies on a Json type that keeps the
    // order of insertion.
    static QStringList anahtarlari(const Json &o)
    {
        QStringList out;
        for (auto it = o.begin(); it != o.end(); ++it)
            out << QString::fromStdString(it.key());
        return out;
    }
    // Four staff members with "aktif" in the forms 1, true, 0 and "1", so that the warnings can
    // show which forms count as active. No test changes this list, and init() does not reset it.
    Json m_personel = Json::array({Json{{"id", 5}, {"ad_soyad", "Ayşe Kaya"}, {"aktif", 1}},
                                   Json{{"id", 6}, {"ad_soyad", "Ali Can"}, {"aktif", true}},
                                   Json{{"id", 7}, {"ad_soyad", "Eski Kişi"}, {"aktif", 0}},
                                   Json{{"id", 8}, {"ad_soyad", "Veli Er"}, {"aktif", "1"}}});
    Json m_izinler = Json::array();

    // Gives the controller after its first load, with the request log empty again: severance()
    // compares the whole log with a single action right after this call. Tests that need a load
    // still under way call bul() instead and wait themselves.
    template<typename T>
    std::shared_ptr<T> hazir()
    {
        return f.settled<T>();
    }

private Q_SLOTS:
    // The replies are reset and the handlers installed before a test resolves any controller, as a
    // controller's first load already needs them.
    void init()
    {
        f.setUpKurum();
        auto auth = f.controller();
        f.signIn(*auth, 12);
        m_now = QDateTime(QDate(2025, 3, 14), QTime(10, 0));
        Clock::setSource([this] { return m_now; });
        m_yanitlar.clear();
        m_izinler = Json::array();
        kur();
        KurumBinding::dependencies();
        // Drops what signing in and the bindings may have logged, so that tests can compare
        // complete request lists. Only the log goes: tests also clear it midway and still get
        // their replies.
        f.service->clear();
        f.notifier->clear();
    }
    // The controllers hold loaded lists and the selected period. Left in place, a test that ends
    // on March 2024 would hand that period to the next one.
    void cleanup()
    {
        f.tearDownKurum();
        // The removals run while the braced list is built, from left to right; the loop only takes
        // up the returned bools. A test that did not create some of these controllers ends the
        // same way, since the results are ignored.
        for (bool removed : {Di::instance().remove<KurumPersonelMesaiController>(),
                             Di::instance().remove<KurumPersonelMaasController>(),
                             Di::instance().remove<KurumPersonelSigortaController>(),
                             Di::instance().remove<KurumPersonelCikarmaController>(),
                             Di::instance().remove<KurumPersonelPerformansController>(),
                             Di::instance().remove<KurumPersonelController>(),
                             Di::instance().remove<KurumPersonelIzinController>(),
                             Di::instance().remove<PersonelModuleController>()})
            Q_UNUSED(removed);
        // Takes back the source that captured this, so the clock no longer depends on the test
        // object.
        Clock::setSource({});
    }

    // Stored copies show at once; the first name alone judges freshness, so
    // a fresh "personel_mesai" asks nothing though the shifts are old; the
    // maps come back by staff id. Forced, the four reads go in turn with
    // this month's period.
    void mesaiCacheFirstOnTheFirstName()
    {
        CacheService::setList(
            12, QStringLiteral("personel_mesai"), {Json{{"id", 1}, {"personel_id", 5}}});
        // Only the first name is marked as fetched. The other three copies are stored without a
        // mark, so the absence of requests below shows that their age is not looked at.
        CacheService::markFetch(12, QStringLiteral("personel_mesai"));
        CacheService::setList(
            12, QStringLiteral("personel_vardiya"), {Json{{"id", 3}, {"personel_id", 5}}});
        // The key "x" is no staff id. It stands beside a valid entry to show that such a key does
        // not keep staff member 5 from being read.
        CacheService::setMap(12,
                             QStringLiteral("personel_mesai_bugun"),
                             Json{{"5", {{"personel_id", 5}, {"mesaide", 1}, {"dakika", 90}}},
                                  {"x", Json::object()}});
        // The hours of 6 are the text "7" and not a number, so that entry is dropped:
        // aylikSaatler() is expected to hold one entry, the 12.5 of staff member 5.
        CacheService::setMap(
            12, QStringLiteral("personel_mesai_aylik"), Json{{"5", 12.5}, {"6", "7"}});
        auto c = KurumPersonelMesaiController::bul();
        // Gives an unwanted request time to reach the log. Without the wait, the comparison with
        // an empty list could pass before the controller had a chance to ask.
        QTest::qWait(50);
        QCOMPARE(c->mesaiKayitlari().size(), 1);
        QCOMPARE(c->personelVardiyalari(5).size(), 1);
        QVERIFY(c->mesaide(5));
        QCOMPARE(c->bugunDakika(5), 90);
        QCOMPARE(c->aylikSaat(5), 12.5);
        QCOMPARE(c->aylikSaatler().size(), 1);
        QCOMPARE(eylemler(), QStringList());

        m_yanitlar.insert(
            QStringLiteral("mesai_bugun_tum"),
            liste(Json::array({Json{{"personel_id", 6}, {"mesaide", 1}, {"dakika", 30}}})));
        m_yanitlar.insert(QStringLiteral("mesai_aylik_tum"),
                          liste(Json::array({Json{{"personel_id", 6}, {"toplam_saat", 4.25}}})));
        // The forced load ignores the fresh mark that held the first one back, so all four reads
        // appear in the log although "personel_mesai" was marked a moment ago.
        QCoro::waitFor(c->zorlaYukle());
        QCOMPARE(
            eylemler(),
            (QStringList{"mesai_liste", "vardiya_liste", "mesai_bugun_tum", "mesai_aylik_tum"}));
        const FakeService::Request ay = istekler(QStringLiteral("mesai_aylik_tum")).first();
        QCOMPARE(ay.queryValue(QStringLiteral("yil")), QStringLiteral("2025"));
        // The month goes out without a leading zero, "3" and not "03". The cache names of payslips
        // pad it, as periodChange() shows, so the two forms must not be mixed up.
        QCOMPARE(ay.queryValue(QStringLiteral("ay")), QStringLiteral("3"));
        // Replaced by the replies; the empty lists' replies leave their lists.
        QVERIFY(!c->mesaide(5));
        QVERIFY(c->mesaide(6));
        QCOMPARE(c->aylikSaat(6), 4.25);
        // The reply held an empty array under "data", so the stored row 1 is gone. A reply without
        // "data" would have kept it, as failedReadLeavesItsList() shows for the shifts.
        QCOMPARE(c->mesaiKayitlari().size(), 0);
        // The stored map is replaced as a whole and not merged: after the forced load it knows 6
        // from the reply and no longer 5 from the old copy.
        const std::optional<Json> kayitli
            = CacheService::getMap(12, QStringLiteral("personel_mesai_bugun"));
        QVERIFY(kayitli && kayitli->contains("6") && !kayitli->contains("5"));
    }

    // A failed read leaves its list and the next read still goes; a reply
    // without data keeps the list.
    void failedReadLeavesItsList_data()
    {
        // Three ways for the shift read to bring no list: a refusal with status 500, a success
        // without "data", and a body that is not JSON at all. The stored shift has to survive each
        // of them.
        QTest::addColumn<FakeService::Reply>("vardiya");
        QTest::newRow("refused") << FakeService::json(
            Json{{"success", false}, {"message", "Veritabanı hatası"}}, 500);
        QTest::newRow("no data") << FakeService::json(Json{{"success", true}});
        // Built by hand, because FakeService::json() makes JSON replies and this row needs an HTML
        // body with its own content type.
        FakeService::Reply html;
        html.body = "<html>hata</html>";
        html.headers = {{"Content-Type", "text/html"}};
        QTest::newRow("html") << html;
    }
    void failedReadLeavesItsList()
    {
        QFETCH(FakeService::Reply, vardiya);
        // The copy must be stored before the controller is resolved, since its first load starts
        // from the cache.
        CacheService::setList(
            12, QStringLiteral("personel_vardiya"), {Json{{"id", 3}, {"personel_id", 5}}});
        m_yanitlar.insert(QStringLiteral("vardiya_liste"), vardiya);
        m_yanitlar.insert(QStringLiteral("mesai_bugun_tum"),
                          liste(Json::array({Json{{"personel_id", 5}, {"mesaide", 1}}})));
        auto c = hazir<KurumPersonelMesaiController>();
        QCOMPARE(c->vardiyalar().size(), 1);
        // Today's map is read after the shifts, so finding 5 at work proves that the failed shift
        // read did not end the chain.
        QVERIFY(c->mesaide(5));
    }

    // `mesaide` is the number 1 only; ids and minutes are read leniently.
    void onlyTheNumberOneIsAtWork_data()
    {
        // The value is compared as a JSON number: 1.0 equals 1, while true and "1" have another
        // type and do not count. The "aktif" field of the staff is looser and accepts true and "1"
        // as well.
        QTest::addColumn<Json>("mesaide");
        QTest::addColumn<bool>("icerde");
        QTest::newRow("1") << Json(1) << true;
        QTest::newRow("1.0") << Json(1.0) << true;
        QTest::newRow("true") << Json(true) << false;
        QTest::newRow("\"1\"") << Json("1") << false;
        QTest::newRow("0") << Json(0) << false;
    }
    void onlyTheNumberOneIsAtWork()
    {
        QFETCH(Json, mesaide);
        QFETCH(bool, icerde);
        // Id and minutes are sent as text on purpose. "5" must lead to staff member 5 and "75" to
        // 75 minutes in each row, whether or not the person counts as at work.
        m_yanitlar.insert(QStringLiteral("mesai_bugun_tum"),
                          liste(Json::array({Json{
                              {"personel_id", "5"}, {"mesaide", mesaide}, {"dakika", "75"}}})));
        auto c = hazir<KurumPersonelMesaiController>();
        QCOMPARE(c->mesaide(5), icerde);
        QCOMPARE(c->bugunDakika(5), 75);
        // No leave is set here, so the hub allows clocking in exactly when the person is not at
        // work already.
        QCOMPARE(PersonelModuleController::bul()->mesaiBaslatabilir(5), !icerde);
    }

    // On a leave day only clocking in is refused; someone clocked in still
    // clocks out.
    void leaveDayRefusesOnlyClockingIn()
    {
        // An approved leave from 10 to 14 March, with the clock on the 14th: the last day of a
        // leave still counts as a leave day.
        m_izinler = Json::array({Json{{"id", 1},
                                      {"personel_id", 5},
                                      {"durum", "onaylandi"},
                                      {"baslangic_tarihi", "2025-03-10"},
                                      {"bitis_tarihi", "2025-03-14"}}});
        m_yanitlar.insert(QStringLiteral("mesai_bugun_tum"),
                          liste(Json::array({Json{{"personel_id", 5}, {"mesaide", 1}}})));
        // The leaves are loaded, and checked to be there, before anything asks about them.
        // Otherwise a failed leave load would show up only later, as a wrong answer about clocking
        // in.
        auto izin = hazir<KurumPersonelIzinController>();
        QCOMPARE(izin->izinler().size(), 1);
        auto c = hazir<KurumPersonelMesaiController>();
        // Staff member 5 is both on leave and clocked in, and either would make this false. The
        // snackbar text below tells the two apart: the reason given is the leave.
        QVERIFY(!PersonelModuleController::bul()->mesaiBaslatabilir(5));
        QVERIFY(!f.run(c->mesaiBaslat(5)));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Uyarı|Bugün izinli — mesai başlatılamaz"));
        // The refusal falls before anything is sent, so the service never sees the clock-in.
        QVERIFY(istekler(QStringLiteral("mesai_giris")).isEmpty());
        QVERIFY(f.run(c->mesaiBitir(5)));
        QCOMPARE(istekler(QStringLiteral("mesai_cikis")).size(), 1);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|Mesai bitti"));
    }

    // Every write's body in its keys' order, then a forced reload.
    void requestBodies_data()
    {
        // "islem" picks the call in requestBodies(), "action" finds its request in the log,
        // "anahtarlar" are the body's keys in order, and "mesaj" is the snackbar text after the
        // success title. In each row "action" and "kurum_id" come last, behind the keys of the
        // call itself.
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("anahtarlar");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("shift")
            << "vardiya"
            << "vardiya_ekle"
            << QStringList{"personel_id", "gun", "baslangic", "bitis", "tip", "action", "kurum_id"}
            << "Vardiya eklendi";
        QTest::newRow("shift delete")
            << "vardiyaSil"
            << "vardiya_sil" << QStringList{"id", "action", "kurum_id"} << "Vardiya silindi";
        QTest::newRow("clock in") << "giris"
                                  << "mesai_giris"
                                  << QStringList{"personel_id", "action", "kurum_id"}
                                  << "Mesai başladı";
        QTest::newRow("clock out")
            << "cikis"
            << "mesai_cikis" << QStringList{"personel_id", "action", "kurum_id"} << "Mesai bitti";
        QTest::newRow("setting") << "ayar"
                                 << "maas_ayar_kaydet"
                                 << QStringList{"personel_id",
                                                "brut_maas",
                                                "net_maas",
                                                "ek_odeme",
                                                "yemek_yardimi",
                                                "yol_yardimi",
                                                "action",
                                                "kurum_id"}
                                 << "Maaş ayarı kaydedildi";
        // The caller passes only the staff id; "yil" and "ay" are added by the controller. The
        // 25000 in the message comes from the "net" of the reply and is written without decimals.
        QTest::newRow("payslip") << "bordro"
                                 << "bordro_olustur"
                                 << QStringList{"personel_id", "yil", "ay", "action", "kurum_id"}
                                 << "Bordro hesaplandı (Net: 25000 ₺)";
        QTest::newRow("paid") << "odendi"
                              << "bordro_odendi" << QStringList{"id", "action", "kurum_id"}
                              << "Ödendi";
        QTest::newRow("insurance") << "sigorta"
                                   << "sigorta_kaydet"
                                   << QStringList{"personel_id",
                                                  "tc_no",
                                                  "sgk_no",
                                                  "ise_giris_tarihi",
                                                  "sigorta_tipi",
                                                  "prim_gun",
                                                  "action",
                                                  "kurum_id"}
                                   << "Sigorta bilgisi kaydedildi";
        QTest::newRow("dismissal")
            << "cikar"
            << "cikar"
            << QStringList{"personel_id", "cikis_tipi", "cikis_nedeni", "cikaran_kisi", "action", "kurum_id"}
            << "Personel işten çıkarıldı";
        QTest::newRow("permanent delete") << "kaliciSil"
                                          << "kalici_sil" << QStringList{"id", "onay", "action", "kurum_id"}
                                          << "Kalıcı olarak anonimleştirildi";
        QTest::newRow("reactivation") << "aktifeAl"
                                      << "aktife_al" << QStringList{"id", "action", "kurum_id"} << "Aktife alındı";
        // The 3.85 in the message is the "genel_puan" of the service's reply, set in
        // requestBodies(). It is not worked out from the three scores sent, 4.0, 3.5 and 4.0.
        QTest::newRow("evaluation") << "performans"
                                    << "performans_ekle"
                                    << QStringList{"personel_id",
                                                   "donem",
                                                   "donem_tipi",
                                                   "yonetici_puani",
                                                   "akran_puani",
                                                   "oz_degerlendirme",
                                                   "notlar",
                                                   "yetkinlikler",
                                                   "kpi_hedefleri",
                                                   "action",
                                                   "kurum_id"}
                                    << "Değerlendirme eklendi (Genel: 3.85)";
        QTest::newRow("evaluation delete")
            << "performansSil"
            << "performans_sil" << QStringList{"id", "action", "kurum_id"} << "Silindi";
    }
    void requestBodies()
    {
        // Compared below as text, so even a harmless rewrite of the JSON, such as 10 for 10.0 or
        // an added space, makes the row fail.
        static constexpr const char *kKpi = R"([{"ad":"Veli görüşmesi","hedef":10.0,"gerceklesen":12.0,"birim":"adet"}])";
        QFETCH(QString, islem);
        QFETCH(QString, action);
        QFETCH(QStringList, anahtarlar);
        QFETCH(QString, mesaj);
        m_yanitlar.insert(QStringLiteral("bordro_olustur"),
                          FakeService::json(Json{{"success", true}, {"net", 25000}}));
        // All five controllers are loaded for each row, before the write. Their first loads are
        // then out of the log, and what is counted afterwards comes from the write.
        auto mesai = hazir<KurumPersonelMesaiController>();
        auto maas = hazir<KurumPersonelMaasController>();
        auto sigorta = hazir<KurumPersonelSigortaController>();
        auto cikarma = hazir<KurumPersonelCikarmaController>();
        auto performans = hazir<KurumPersonelPerformansController>();
        m_yanitlar.insert(QStringLiteral("performans_ekle"),
                          FakeService::json(Json{{"success", true}, {"genel_puan", 3.85}}));
        bool ok = false;
        // The last branch takes every name not listed before it. A new data row needs a branch of
        // its own; without one "sigorta_kaydet" goes out and the search for the row's action finds
        // nothing.
        if (islem == u"vardiya")
            ok = f.run(mesai->vardiyaEkle(Json{{"personel_id", 5},
                                               {"gun", "sali"},
                                               {"baslangic", "9:5"},
                                               {"bitis", "18:00"},
                                               {"tip", "sabah"}}));
        else if (islem == u"vardiyaSil")
            ok = f.run(mesai->vardiyaSil(3));
        else if (islem == u"giris")
            ok = f.run(mesai->mesaiBaslat(5));
        else if (islem == u"cikis")
            ok = f.run(mesai->mesaiBitir(5));
        else if (islem == u"ayar")
            ok = f.run(maas->ayarKaydet(Json{{"personel_id", 5},
                                             {"brut_maas", 25000.0},
                                             {"net_maas", 20000.5},
                                             {"ek_odeme", 0.0},
                                             {"yemek_yardimi", 0.0},
                                             {"yol_yardimi", 0.0}}));
        else if (islem == u"bordro")
            ok = f.run(maas->bordroOlustur(5));
        else if (islem == u"odendi")
            ok = f.run(maas->bordroOdendi(4));
        else if (islem == u"cikar")
            ok = f.run(cikarma->cikar(Json{{"personel_id", 5},
                                           {"cikis_tipi", "istifa"},
                                           {"cikis_nedeni", ""},
                                           {"cikaran_kisi", "Yönetim"}}));
        else if (islem == u"kaliciSil")
            ok = f.run(cikarma->kaliciSil(9, QStringLiteral("KALICI SİL")));
        else if (islem == u"aktifeAl")
            ok = f.run(cikarma->aktifeAl(9));
        else if (islem == u"performans")
            ok = f.run(performans->ekle(Json{{"personel_id", 5},
                                             {"donem", "2025-Q1"},
                                             {"donem_tipi", "ceyrek"},
                                             {"yonetici_puani", 4.0},
                                             {"akran_puani", 3.5},
                                             {"oz_degerlendirme", 4.0},
                                             {"notlar", ""},
                                             {"yetkinlikler", "{}"},
                                             {"kpi_hedefleri", kKpi}}));
        else if (islem == u"performansSil")
            ok = f.run(performans->sil(9));
        else
            ok = f.run(sigorta->kaydet(Json{{"personel_id", 5},
                                            {"tc_no", "1"},
                                            {"sgk_no", "2"},
                                            {"ise_giris_tarihi", "2025-01-02"},
                                            {"sigorta_tipi", "tam_zamanli"},
                                            {"prim_gun", 30}}));
        QVERIFY(ok);
        // Exactly one request with this action may be in the log, so a write that goes out twice
        // fails here as well as one that never goes.
        const QList<FakeService::Request> giden = istekler(action);
        QCOMPARE(giden.size(), 1);
        QCOMPARE(anahtarlari(giden.first().json), anahtarlar);
        if (islem == u"performans") // the KPI rows' text goes as it was built
            QCOMPARE(json::stringAt(giden.first().json, "kpi_hedefleri"), QString::fromUtf8(kKpi));
        // No body passed above holds "kurum_id" or "action". Both are added on the way out, the 12
        // being the institution that init() signed in.
        QCOMPARE(json::intAt(giden.first().json, "kurum_id"), 12);
        // The time goes out as it was given: "9:5" is not padded to "09:05".
        if (islem == u"vardiya")
            QCOMPARE(json::stringAt(giden.first().json, "baslangic"), QStringLiteral("9:5"));
        if (islem == u"kaliciSil")
            QCOMPARE(json::stringAt(giden.first().json, "onay"), QStringLiteral("KALICI SİL"));
        // Year and month are numbers in the body, and a text "3" would not be equal to Json(3).
        // The list reads send the same period as query text.
        if (islem == u"bordro") {
            QVERIFY(json::member(giden.first().json, "yil") == Json(2025));
            QVERIFY(json::member(giden.first().json, "ay") == Json(3));
        }
        // The wait below wants more than one logged action, the write itself, before it accepts a
        // reload. For a saved setting it wants more than three, because that call can send further
        // requests, a payslip calculation among them, which must not pass for the reload.
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|") + mesaj);
        // A forced reload follows.
        QTRY_VERIFY(eylemler().size() > 1 + (islem == u"ayar" ? 2 : 0));
    }

    // The payslip message without a numeric net; a refusal says the service's words.
    void payslipMessages_data()
    {
        // The net amount is added only when it is a number: "abc" drops the whole bracket, and
        // 18250.5 keeps its decimal. A 404 with a message shows that message under "Hata".
        QTest::addColumn<FakeService::Reply>("yanit");
        QTest::addColumn<QString>("metin");
        QTest::newRow("net as text") << FakeService::json(Json{{"success", true}, {"net", "abc"}})
                                     << "Başarılı ✅|Bordro hesaplandı";
        QTest::newRow("decimal net") << FakeService::json(Json{{"success", true}, {"net", 18250.5}})
                                     << "Başarılı ✅|Bordro hesaplandı (Net: 18250.5 ₺)";
        QTest::newRow("refused") << FakeService::json(
            Json{{"success", false}, {"message", "Maaş ayarı yok"}}, 404)
                                 << "Hata|Maaş ayarı yok";
    }
    void payslipMessages()
    {
        QFETCH(FakeService::Reply, yanit);
        QFETCH(QString, metin);
        m_yanitlar.insert(QStringLiteral("bordro_olustur"), yanit);
        auto maas = hazir<KurumPersonelMaasController>();
        // The result is not looked at, as the rows hold both successes and a refusal; the text
        // shown is what is compared.
        f.run(maas->bordroOlustur(5));
        QCOMPARE(f.lastSnackbarText(), metin);
    }

    // The period's cache name; a month change empties the payslips and
    // shows that month's stored copy; the previous month's reply released
    // afterwards changes nothing.
    void periodChange()
    {
        // The month is padded to two digits, so 3 gives "03" and 12 stays. Writer and reader of a
        // stored period both depend on this form, and the tests below store copies under it.
        QCOMPARE(KurumPersonelMaasController::bordroRolu(2025, 3),
                 QStringLiteral("personel_bordro_2025_03"));
        QCOMPARE(KurumPersonelMaasController::bordroRolu(2024, 12),
                 QStringLiteral("personel_bordro_2024_12"));
        m_yanitlar.insert(QStringLiteral("bordro_liste"),
                          liste(Json::array({Json{{"id", 1},
                                                  {"personel_id", 5},
                                                  {"brut", 100},
                                                  {"net", 80},
                                                  {"isveren_maliyet", 120}}})));
        auto c = hazir<KurumPersonelMaasController>();
        QCOMPARE(c->bordrolar().size(), 1);
        QCOMPARE(c->toplamBrut(), 100.0);
        // The loaded payslips are stored under the name of their own period, which lets the return
        // to March further down start from a copy.
        QCOMPARE(CacheService::getList(12, QStringLiteral("personel_bordro_2025_03")).size(), 1);

        // Two stored February payslips with net 7 and 3. They make the expected total of 10.0, and
        // the count of 2 differs from the single row of the slow reply.
        CacheService::setList(
            12,
            QStringLiteral("personel_bordro_2025_02"),
            {Json{{"id", 9}, {"personel_id", 6}, {"net", 7}}, Json{{"id", 10}, {"net", 3}}});
        // Held back for 300 ms. Its id 2 and net 999 occur nowhere else, so a late arrival in the
        // wrong month could not go unseen.
        FakeService::Reply yavas
            = liste(Json::array({Json{{"id", 2}, {"personel_id", 5}, {"net", 999}}}));
        yavas.delay = std::chrono::milliseconds(300);
        m_yanitlar.insert(QStringLiteral("bordro_liste"), yavas);
        // Assigning the month is enough to start the change. The stored copy is expected on the
        // very next line, before the event loop has run, while the request follows later and is
        // waited for.
        c->seciliAy = 2;
        QCOMPARE(c->bordrolar().size(), 2);
        QCOMPARE(c->toplamNet(), 10.0);
        QTRY_COMPARE(istekler(QStringLiteral("bordro_liste")).size(), 1);
        const FakeService::Request giden = istekler(QStringLiteral("bordro_liste")).last();
        QCOMPARE(giden.queryValue(QStringLiteral("ay")), QStringLiteral("2"));
        QCOMPARE(giden.queryValue(QStringLiteral("yil")), QStringLiteral("2025"));
        // Back to March while February's reply is held back.
        m_yanitlar.insert(QStringLiteral("bordro_liste"),
                          liste(Json::array({Json{{"id", 1}, {"personel_id", 5}, {"net", 80}}})));
        // February's request has already taken the slow reply, so the entry put in before this
        // line answers only March.
        c->seciliAy = 3;
        QCOMPARE(c->bordrolar().size(), 1);
        // Longer than the 300 ms delay, so February's reply has arrived and been dropped by the
        // time the list is checked again.
        QTest::qWait(400);
        QCOMPARE(c->bordrolar().size(), 1);
        QCOMPARE(json::intAt(c->bordrolar().first(), "id"), 1);
        // The dropped reply stored nothing either.
        QCOMPARE(CacheService::getList(12, QStringLiteral("personel_bordro_2025_02")).size(), 2);
        // A new month with nothing stored shows nothing, never the old month.
        m_yanitlar.insert(QStringLiteral("bordro_liste"), yavas);
        // Only the year changes, so the period is March 2024, for which nothing is stored. The
        // slow reply keeps the list from being filled before the two checks below.
        c->seciliYil = 2024;
        QVERIFY(c->bordrolar().isEmpty());
        QCOMPARE(c->toplamBrut(), 0.0);
    }

    // A paid payslip is never asked to be calculated again: not from the
    // list, and not after a saved setting, also while another month is shown.
    void paidPayslipIsNeverRecalculated_data()
    {
        // "ay" is the month shown and "durum" the state of the March payslip. The February payslip
        // is paid in each row, so the last row shows that a paid payslip in the month on screen
        // does not hold back the calculation for March.
        QTest::addColumn<int>("ay");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("hesaplanir");
        QTest::newRow("this month, paid") << 3 << "odendi" << false;
        QTest::newRow("this month, calculated") << 3 << "hesaplandi" << true;
        QTest::newRow("February shown, March paid") << 2 << "odendi" << false;
        QTest::newRow("February shown, March calculated") << 2 << "hesaplandi" << true;
    }
    void paidPayslipIsNeverRecalculated()
    {
        QFETCH(int, ay);
        QFETCH(QString, durum);
        QFETCH(bool, hesaplanir);
        // Takes the place of the handler from kur(), so m_yanitlar has no effect in this test. The
        // reply depends on the month asked for: id 1 with the row's state for March, id 2 and paid
        // for any other month.
        f.service->respond(kModul, [durum](const FakeService::Request &r) {
            const QString a = eylemi(r);
            if (a == u"bordro_liste") {
                const bool mart = r.queryValue(QStringLiteral("ay")) == u"3";
                return liste(Json::array(
                    {Json{{"id", mart ? 1 : 2},
                          {"personel_id", 5},
                          {"durum", mart ? durum.toStdString() : std::string("odendi")}}}));
            }
            if (a.endsWith(QLatin1String("_liste")) || a.endsWith(QLatin1String("_tum")))
                return liste(Json::array());
            return FakeService::json(Json{{"success", true}});
        });
        auto c = hazir<KurumPersonelMaasController>();
        c->seciliAy = ay;
        // Waits until the row of the chosen month is there, told by its id. value(0) gives a
        // default Json while the list is still empty, where first() would not be allowed.
        QTRY_COMPARE(json::intAt(c->bordrolar().value(0), "id"), ay == 3 ? 1 : 2);
        // The loads so far are dropped from the log, so a calculation found below was caused by
        // the saved setting.
        f.service->clear();
        QVERIFY(
            f.run(c->ayarKaydet(Json{{"personel_id", 5}, {"brut_maas", 1.0}, {"net_maas", 1.0}})));
        const QList<FakeService::Request> hesap = istekler(QStringLiteral("bordro_olustur"));
        QCOMPARE(hesap.size(), hesaplanir ? 1 : 0);
        // The calculation is for month 3, the month of the clock, also in the row where February
        // is selected.
        if (hesaplanir)
            QVERIFY(json::member(hesap.first().json, "ay") == Json(3));
        // The direct call is tried only where the paid March payslip is the one shown. It is
        // refused with a warning before a request goes out.
        if (ay == 3 && durum == u"odendi") {
            f.service->clear();
            QVERIFY(!f.run(c->bordroOlustur(5)));
            QCOMPARE(f.lastSnackbarText(),
                     QStringLiteral("Uyarı|Ödenmiş bordro yeniden hesaplanmaz"));
            QVERIFY(istekler(QStringLiteral("bordro_olustur")).isEmpty());
        }
    }

    // The hub's insurance and salary warnings count the active staff
    // (true or 1) without a row; the detail gets the parts' keys.
    void warningsAndDetail()
    {
        // Insurance rows exist for 5 and 7. Of the active staff 5, 6 and 8 that leaves 6 and 8
        // without one, hence "2 personelin"; the row of the inactive 7 changes nothing in the
        // count.
        m_yanitlar.insert(QStringLiteral("sigorta_liste"),
                          liste(Json::array({Json{{"personel_id", 5}, {"sgk_no", "1"}},
                                             Json{{"personel_id", 7}}})));
        // A salary setting exists for 6 alone, so 5 and 8 are the two counted as missing.
        m_yanitlar.insert(QStringLiteral("maas_ayar_liste"),
                          liste(Json::array({Json{{"personel_id", "6"}, {"net_maas", 30000}}})));
        m_yanitlar.insert(QStringLiteral("mesai_aylik_tum"),
                          liste(Json::array({Json{{"personel_id", 5}, {"toplam_saat", 10.5}}})));
        auto p = hazir<KurumPersonelController>();
        QCOMPARE(p->personeller().size(), 4);
        hazir<KurumPersonelSigortaController>();
        hazir<KurumPersonelMaasController>();
        hazir<KurumPersonelMesaiController>();
        auto hub = PersonelModuleController::bul();
        QStringList mesajlar;
        // The hub gives its warnings from all parts in one list. Only the two kinds under test are
        // kept, so warnings of another kind cannot disturb the comparison. The number after ">" is
        // the warning's "aksiyon".
        for (const PersonelUyari &u : hub->uyarilar()) {
            if (u.tip == u"sigorta" || u.tip == u"maas")
                mesajlar << u.mesaj + QLatin1Char('>') + QString::number(u.aksiyon);
        }
        // Active are 5 (1), 6 (true) and 8 ("1"); the text id "6" of a
        // setting is staff member 6.
        QCOMPARE(mesajlar,
                 (QStringList{"2 personelin sigorta kaydı eksik>7", "2 personelin maaş bilgisi eksik>6"}));
        // The detail is put together by staff id: 6 gets the setting whose id came as text, and
        // has no insurance row.
        const Json d = hub->tamDetay(Json{{"id", 6}}, 6);
        QCOMPARE(json::intAt(json::member(d, "maas_ayar"), "net_maas"), 30000);
        QVERIFY(json::member(d, "sigorta").is_null());
        const Json d5 = hub->tamDetay(Json{{"id", 5}}, 5);
        QCOMPARE(json::stringAt(json::member(d5, "sigorta"), "sgk_no"), QStringLiteral("1"));
        QCOMPARE(json::doubleAt(d5, "mesai_aylik_saat"), 10.5);
    }

    // Signed in as another institution while a reply is held back: no row
    // of the first, the maps emptied.
    void anotherInstitutionWhileHeld()
    {
        FakeService::Reply yavas
            = liste(Json::array({Json{{"personel_id", 5}, {"mesaide", 1}, {"dakika", 30}}}));
        yavas.delay = std::chrono::milliseconds(300);
        m_yanitlar.insert(QStringLiteral("mesai_bugun_tum"), yavas);
        // bul() and not hazir(), because the load must still be running when the institution
        // changes.
        auto c = KurumPersonelMesaiController::bul();
        // The reads go in turn, so this gives the chain time to reach the one held back. It stays
        // well under the 300 ms of the delay.
        QTest::qWait(50);
        // The second institution must not get the slow rows as its own answer. With the entry
        // gone, its read falls back to the empty list of kur().
        m_yanitlar.remove(QStringLiteral("mesai_bugun_tum"));
        f.signIn(*f.controller(), 13);
        // Outlasts what is left of the 300 ms, so the first institution's reply has come in before
        // the checks. It may neither show nor be stored under 12, even though it belongs to 12.
        QTest::qWait(450);
        QVERIFY(!c->mesaide(5));
        QVERIFY(c->bugunMesai().isEmpty());
        QVERIFY(!CacheService::getMap(12, QStringLiteral("personel_mesai_bugun")));
    }
    // The dismissals cache-first, then their statistics (never cached) in
    // turn; statistics of the wrong shape leave the ones shown.
    void cikarmaLoadsListThenStatistics()
    {
        // The stored row is pending. Were it still there after the load, bekleyenler() would hold
        // one entry and not none.
        CacheService::setList(12, QStringLiteral("personel_cikarma"), {Json{{"id", 1}, {"durum", "bekliyor"}}});
        m_yanitlar.insert(QStringLiteral("cikarma_istatistik"),
                          FakeService::json(Json{{"success", true}, {"data", {{"toplam", 3}, {"bekleyen", 2}}}}));
        auto c = hazir<KurumPersonelCikarmaController>();
        QCOMPARE(json::intAt(c->cikarmaIstatistik(), "toplam"), 3);
        QCOMPARE(c->bekleyenler().size(), 0); // the reply's empty list replaced the copy
        // An array where an object is expected. The request succeeds, so only the check of the
        // shape can keep the earlier total of 3.
        m_yanitlar.insert(QStringLiteral("cikarma_istatistik"),
                          FakeService::json(Json{{"success", true}, {"data", Json::array()}}));
        QCoro::waitFor(c->zorlaYukle());
        QCOMPARE(eylemler(), (QStringList{"cikarma_liste", "cikarma_istatistik"}));
        QCOMPARE(json::intAt(c->cikarmaIstatistik(), "toplam"), 3);
        QVERIFY(!CacheService::getMap(12, QStringLiteral("cikarmaIstatistik")));
    }

    // The waiting windows on the clock (now 2025-03-14 10:00), the days
    // left, and the warnings they make.
    void waitingWindows_data()
    {
        // "dolan" and "yaklasan" say in which window the row falls, and "gun" is the expected
        // number of whole days left; -99999 marks a date that gives no number.
        QTest::addColumn<Json>("satir");
        QTest::addColumn<bool>("dolan");
        QTest::addColumn<bool>("yaklasan");
        QTest::addColumn<int>("gun");
        const auto b = [](const char *bitis, const char *durum = "bekliyor") {
            return Json{{"id", 1}, {"durum", durum}, {"bekleme_bitis", bitis}};
        };
        // A date without a time counts from midnight, so 14 March is ten hours past at 10:00:
        // expired, with 0 days left as the part of a day is cut off.
        QTest::newRow("today's date") << b("2025-03-14") << true << false << 0;
        QTest::newRow("exactly now") << b("2025-03-14 10:00:00") << true << false << 0;
        // From 1 March 00:00 to now are 13 days and 10 hours. The expected -13 shows that days are
        // cut towards zero; rounding down would give -14.
        QTest::newRow("past") << b("2025-03-01") << true << false << -13;
        // Fourteen hours ahead: already in the approaching window, yet 0 whole days left. The day
        // count alone therefore cannot tell expired from approaching.
        QTest::newRow("tomorrow") << b("2025-03-15") << false << true << 0;
        QTest::newRow("in 30 days") << b("2025-04-13T10:00:00") << false << true << 30;
        // One second past the window's end. The days left are still 30, so the window is judged by
        // the exact time and not by the day count.
        QTest::newRow("30 days and a second") << b("2025-04-13 10:00:01") << false << false << 30;
        // The state decides before the date does: a reactivated person is in neither window, while
        // the days left are still worked out.
        QTest::newRow("reactivated") << b("2025-03-01", "aktife_alindi") << false << false << -13;
        QTest::newRow("unreadable") << b("yakında") << false << false << -99999;
    }
    void waitingWindows()
    {
        QFETCH(Json, satir);
        QFETCH(bool, dolan);
        QFETCH(bool, yaklasan);
        QFETCH(int, gun);
        m_yanitlar.insert(QStringLiteral("cikarma_liste"), liste(Json::array({satir})));
        auto c = hazir<KurumPersonelCikarmaController>();
        QCOMPARE(c->suresiDolanlar().size(), dolan ? 1 : 0);
        QCOMPARE(c->suresiYaklasanlar().size(), yaklasan ? 1 : 0);
        // This static function is given the time, whereas the two lists above take it from the
        // clock. Both must see m_now for the row's values to agree.
        const std::optional<qint64> kalan = KurumPersonelCikarmaController::kalanGun(satir, m_now);
        QCOMPARE(kalan.value_or(-99999), qint64(gun));
        QStringList mesajlar;
        for (const PersonelUyari &u : PersonelModuleController::bul()->uyarilar()) {
            if (u.tip == u"cikarma")
                mesajlar << u.mesaj + QLatin1Char('>') + QString::number(u.aksiyon);
        }
        // A row sets at most one of the two flags, so one warning or none is expected. The
        // unreadable and the reactivated row must yield no warning at all.
        QStringList beklenen;
        if (dolan)
            beklenen << "1 personelin bekleme süresi doldu (kalıcı silinebilir)>8";
        if (yaklasan)
            beklenen << "1 personelin bekleme süresi 30 gün içinde dolacak>8";
        QCOMPARE(mesajlar, beklenen);
    }

    // A dismissal reloads the dismissals and the staff list.
    void dismissalReloadsTheStaff()
    {
        // The staff controller is loaded first, so that there is a list to reload. The second
        // hazir() leaves an empty log, and the staff request found below comes after both first
        // loads.
        hazir<KurumPersonelController>();
        auto c = hazir<KurumPersonelCikarmaController>();
        QVERIFY(f.run(c->cikar(Json{{"personel_id", 6}, {"cikis_tipi", "diger"}})));
        QVERIFY(eylemler().contains(QStringLiteral("cikarma_liste")));
        // The staff list's action is plain "liste" on another path, which eylemler() leaves out,
        // so the whole log is searched here.
        QVERIFY(std::ranges::any_of(f.service->requests(), [](const FakeService::Request &r) {
            return eylemi(r) == u"liste" && !r.path.endsWith(QLatin1String("kurum_personel_modulu.php"));
        }));
        // Without a staff member nothing goes.
        f.service->clear();
        QVERIFY(!f.run(c->cikar(Json{{"cikis_tipi", "diger"}})));
        QCOMPARE(eylemler(), QStringList());
    }

    // The severance GET: an object is the result; anything else says the
    // reply's message as "Hata" and yields none; nothing reloads.
    void severance_data()
    {
        // "var" says whether a result is expected, and "metin" is the error text otherwise. A
        // success without "data" counts as a failure too, and its message is shown as an error.
        QTest::addColumn<FakeService::Reply>("yanit");
        QTest::addColumn<bool>("var");
        QTest::addColumn<QString>("metin");
        QTest::newRow("object") << FakeService::json(
            Json{{"success", true}, {"data", {{"toplam_tazminat", "96000"}}}}) << true << QString();
        QTest::newRow("no data") << FakeService::json(Json{{"success", true}, {"message", "Hesaplanamadı"}})
                                 << false << "Hata|Hesaplanamadı";
        QTest::newRow("refused") << FakeService::json(
            Json{{"success", false}, {"message", "Maaş ayarı yok"}}, 404) << false << "Hata|Maaş ayarı yok";
    }
    void severance()
    {
        QFETCH(FakeService::Reply, yanit);
        QFETCH(bool, var);
        QFETCH(QString, metin);
        m_yanitlar.insert(QStringLiteral("tazminat_hesapla"), yanit);
        auto c = hazir<KurumPersonelCikarmaController>();
        const std::optional<Json> t = f.run(c->tazminatHesapla(5));
        QCOMPARE(t.has_value(), var);
        if (var)
            QCOMPARE(json::stringAt(*t, "toplam_tazminat"), QStringLiteral("96000"));
        // The complete log holds one action, which shows that asking for the severance reloads
        // neither the dismissals nor their statistics.
        QCOMPARE(eylemler(), QStringList{"tazminat_hesapla"});
        QCOMPARE(istekler(QStringLiteral("tazminat_hesapla")).first().queryValue(QStringLiteral("personel_id")),
                 QStringLiteral("5"));
        // On success the snackbar is not looked at: both sides are then empty strings. Only the
        // failing rows compare a text.
        QCOMPARE(var ? QString() : f.lastSnackbarText(), metin);
    }

    // The means over the list, the per-person means in order of first
    // appearance and the detail's mean.
    void performanceMeans()
    {
        m_yanitlar.insert(QStringLiteral("performans_liste"),
                          liste(Json::array({Json{{"id", 1}, {"personel_id", 5}, {"genel_puan", 4}},
                                             Json{{"id", 2}, {"genel_puan", 2.0}},
                                             Json{{"id", 3}, {"personel_id", 5}, {"genel_puan", 3}},
                                             Json{{"id", 4}, {"personel_id", 6}}})));
        auto c = hazir<KurumPersonelPerformansController>();
        // The row without a score counts as 0 and stays in the divisor: 4 + 2 + 3 + 0 is 9, over 4
        // rows gives 2.25.
        QCOMPARE(c->ortalamaPuan(), 9.0 / 4);
        const QList<std::pair<qint64, double>> ort = c->personelOrtalamalari();
        // Staff member 5 has (4 + 3) / 2 = 3.5. The row without a staff id is grouped under 0, and
        // 6 has no score and gets 0.0. The 0 stands between 5 and 6, so the list is not sorted by
        // id.
        QCOMPARE(ort, (QList<std::pair<qint64, double>>{{5, 3.5}, {0, 2.0}, {6, 0.0}}));
        const Json d = PersonelModuleController::bul()->tamDetay(Json{{"id", 5}}, 5);
        QCOMPARE(json::doubleAt(d, "performans_ortalama"), 3.5);
    }

    // The rows sit on the lower bounds, which belong to the higher band: 1.5 is still "Gelişim
    // Gerek" and 1.49 is not. NaN compares false with every bound and is expected in the lowest
    // band.
    void scoreBands_data()
    {
        QTest::addColumn<double>("puan");
        QTest::addColumn<QString>("bant");
        QTest::newRow("4.5") << 4.5 << "🌟 Mükemmel";
        QTest::newRow("3.5") << 3.5 << "✅ İyi";
        QTest::newRow("2.5") << 2.5 << "🟡 Orta";
        QTest::newRow("1.5") << 1.5 << "🟠 Gelişim Gerek";
        QTest::newRow("1.49") << 1.49 << "🔴 Yetersiz";
        QTest::newRow("nan") << std::nan("") << "🔴 Yetersiz";
    }
    void scoreBands()
    {
        QFETCH(double, puan);
        QFETCH(QString, bant);
        QCOMPARE(KurumPersonelPerformansController::bant(puan), bant);
    }

    // Stored competency and KPI values as objects or JSON text alike;
    // anything else decodes empty.
    void storedTextsDecode_data()
    {
        // "harita" and "liste" are the expected sizes from the two decoders for the same value. A
        // value of the other shape gives an empty result, so at most one of them is above zero.
        QTest::addColumn<Json>("deger");
        QTest::addColumn<int>("harita");
        QTest::addColumn<int>("liste");
        QTest::newRow("object") << Json{{"İletişim", 4}} << 1 << 0;
        QTest::newRow("object text") << Json("{\"İletişim\":4,\"Liderlik\":3}") << 2 << 0;
        QTest::newRow("array") << Json::array({Json{{"ad", "Satış"}}}) << 0 << 1;
        // The empty object in the array still counts as an entry, hence 2.
        QTest::newRow("array text") << Json("[{\"ad\":\"Satış\"},{}]") << 0 << 2;
        // A text that is not JSON must give two empty results; an exception from the parser would
        // fail the row.
        QTest::newRow("no json") << Json("iyi") << 0 << 0;
        QTest::newRow("null") << Json() << 0 << 0;
        QTest::newRow("number") << Json(5) << 0 << 0;
    }
    void storedTextsDecode()
    {
        QFETCH(Json, deger);
        QFETCH(int, harita);
        QFETCH(int, liste);
        // QCOMPARE wants one type on both sides, so the size is converted to the int of the
        // column.
        QCOMPARE(int(KurumPersonelPerformansController::haritaCoz(deger).size()), harita);
        QCOMPARE(int(KurumPersonelPerformansController::listeCoz(deger).size()), liste);
    }
    // A year of working-time rows (50,000, no period): kept whole (not cut
    // to the rows a page shows), read and copied off the UI thread, stored
    // for the cache, and in order.
    void fiftyThousandTimeRowsOffTheUiThread()
    {
        // Ids run from 1 to 50000 in order, spread over staff ids 1 to 200 by 1 + i % 200; for i =
        // 200 that is 1 again. The first and last id are enough later to notice a cut or reversed
        // list.
        Json rows = Json::array();
        for (int i = 1; i <= 50000; ++i)
            rows.push_back(Json{{"id", i}, {"personel_id", 1 + i % 200}, {"tarih", "2025-03-01"},
                                {"giris", "08:30:00"}, {"cikis", "17:15:00"}, {"dakika", 525}});
        m_yanitlar.insert(QStringLiteral("mesai_liste"), liste(rows));
        auto c = hazir<KurumPersonelMesaiController>();
        QElapsedTimer saat;
        qint64 enUzun = 0;
        qint64 son = 0;
        int vurus = 0;
        QTimer nabiz;
        nabiz.setInterval(2);
        // The timer can fire only while the UI thread's event loop runs, so the longest gap
        // between two ticks shows how long the thread was blocked. Ticks at 4 and 30 ms, for
        // example, give a gap of 26.
        connect(&nabiz, &QTimer::timeout, this, [&] {
            const qint64 simdi = saat.elapsed();
            enUzun = std::max(enUzun, simdi - son);
            son = simdi;
            ++vurus;
        });
        // The clock starts before the timer, since the first tick already reads the elapsed time.
        saat.start();
        nabiz.start();
        // Waits by turning a local event loop, which lets the timer tick while the rows are read
        // on another thread. This is the second load; the first one in hazir() is not measured.
        QCoro::waitFor(c->zorlaYukle());
        nabiz.stop();
        qInfo("50,000 time rows: %lld ms in all, longest UI-thread gap %lld ms", saat.elapsed(), enUzun);
        QCOMPARE(c->mesaiKayitlari().size(), 50000);
        QCOMPARE(json::intAt(c->mesaiKayitlari().first(), "id"), 1);
        QCOMPARE(json::intAt(c->mesaiKayitlari().last(), "id"), 50000);
        // The cache holds the full year as well, not only the part a page would show.
        QCOMPARE(CacheService::getList(12, QStringLiteral("personel_mesai")).size(), 50000);
        // The loop kept turning while the rows were read (a timing bar would
        // not hold on a loaded or instrumented build; the figure is printed).
        QVERIFY(vurus > 5);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc file has to be
// included below it; without that include the meta-object code is missing when linking.
NUVELA_REGISTER_TEST(PersonelMesaiMaasTest);
#include "personel_mesai_maas_test.moc"
