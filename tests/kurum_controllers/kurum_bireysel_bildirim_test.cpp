/*
 * Drives the bulk notification controller against scripted service replies and checks both the
 * requests that leave and the state that stays behind. Before each test a session is signed in and
 * the scenario is attached to the fake service; most tests then call settled(), which waits out
 * the first loads and empties the records, so that what is found later comes from the test itself.
 * Tests that need a late, failed or altered reply put alter() between the scenario and the
 * controller. Request bodies are compared as exact text, so key order, number form and spaces all
 * count.
 */
#include "kurum_fixture.h"
#include "support/scenario_service.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/logging/file_log_sink.h"
#include "core/logging/nv_logger.h"

// The individual sending and the provider settings against the scenario:
// the requests in the keys' order, the phone forms, the basket's identity,
// the credentials that go back (never a mask), the general fields' refusals,
// the newest search reply, and secrets kept out of the log.
class KurumBireyselBildirimTest : public QObject
{
    Q_OBJECT
    using C = KurumTopluBildirimController;
    KurumFixture f;
    // Handlers installed by alter() keep a raw pointer to this object, so it has to live until the
    // fixture is torn down.
    std::unique_ptr<ScenarioService> scenario;
    // Belongs to the test object and not to one test: the log sink is added once and goes on
    // writing here through the later tests.
    QTemporaryDir m_logDir;

    static inline const QString kBildirim = QStringLiteral("kurum/kurum_iletisim/kurum_toplu_bildirim.php");
    static inline const QString kAyar = QStringLiteral("kurum/kurum_iletisim/kurum_sms_ayarlari.php");

    // The query string is looked at first, then the JSON body, because searches carry their action
    // in the URL and saves carry it in the body.
    static QString actionOf(const FakeService::Request &r)
    {
        const QString q = r.queryValue(QStringLiteral("action"));
        return q.isEmpty() ? json::stringAt(r.json, "action") : q;
    }
    // Takes over the whole path, yet only the named action is changed: each request is first
    // answered by the scenario, and other actions on that path pass through as they are. A second
    // call for the same path wraps the scenario's answer again, not the earlier change.
    void alter(const QString &path, const QString &action, std::function<void(FakeService::Reply &)> change)
    {
        ScenarioService *s = scenario.get();
        f.service->respond(path, [s, action, change](const FakeService::Request &r) {
            FakeService::Reply reply = s->answer(r);
            if (actionOf(r) == action)
                change(reply);
            return reply;
        });
    }

    // Gives the controller once settings, favourites, catalogue and credential editors are there.
    // A timeout only warns, so the test goes on and fails at its own checks.
    std::shared_ptr<C> settled()
    {
        auto c = C::bul();
        if (!QTest::qWaitFor([&] {
                return !c->yukleniyor() && !c->ayarYukleniyor() && !c->favoriYukleniyor() && !c->providerlar().isEmpty()
                       && !c->providerAlanCtrls.isEmpty();
            }, 3000))
            qWarning("the first load is still running");
        // Leftover work runs before the records are cleared; the other way round, a late request
        // of the first load could be taken for one of the test's own.
        f.finishLeftoverWork();
        f.service->clear();
        f.notifier->clear();
        return c;
    }
    // Only the first matching request counts: a GET gives its raw query, anything else its JSON
    // body. With no match the text is null, which cannot equal an expected request.
    QString sentText(const QString &path, const QString &action) const
    {
        const QList<FakeService::Request> r = f.actions(path, action);
        if (r.isEmpty())
            return QString();
        return r.first().method == "GET" ? r.first().rawQuery : json::dumpString(r.first().json);
    }
    // An empty type leaves the "tip" key out altogether instead of sending it blank. Name and
    // phone have the same defaults for every member, so rows differ by id and type unless a test
    // says otherwise.
    static Json uye(qint64 id, const char *tip, const char *ad = "Ali Veli", const char *tel = "5321112233")
    {
        Json j{{"id", id}, {"ad_soyad", ad}, {"telefon", tel}};
        if (*tip)
            j["tip"] = tip;
        return j;
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so no basket or editor text
    // is carried from one row to the next. If the scenario cannot be loaded, the row fails here
    // and its body is not run.
    void init()
    {
        f.setUpSignedIn(1);
        scenario = std::make_unique<ScenarioService>();
        QString error;
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario->attach(*f.service);
    }
    // The fixture goes first, since its service may still hold handlers that point into the
    // scenario.
    void cleanup()
    {
        f.tearDownKurum();
        scenario.reset();
    }

    // "op" picks the branch in requests(); "expected" is the whole query or body, character for
    // character.
    void requests_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        QTest::newRow("search") << "ara" << kBildirim << "alici_ara" << "kurum_id=1&action=alici_ara&aranan=Arslan";
        QTest::newRow("search by type")
            << "ara_tip" << kBildirim << "alici_ara" << "kurum_id=1&action=alici_ara&aranan=Arslan&tip=veli";
        // The row handed in has no type and its id is the double 1.0; the body must show "ogrenci"
        // and a plain 1.
        QTest::newRow("favourite add") << "favori_ekle" << kBildirim << "favori_ekle"
                                       << R"({"action":"favori_ekle","kurum_id":1,"alici_id":1,"alici_tip":"ogrenci"})";
        // The type comes from the loaded favourite itself, here "veli", so the fallback type is
        // not used.
        QTest::newRow("favourite remove") << "favori_sil" << kBildirim << "favori_sil"
                                          << R"({"action":"favori_sil","kurum_id":1,"alici_id":1,"alici_tip":"veli"})";
        // Three kinds of recipient in one body. Id 7 uses the other key names (alici_tipi, ad,
        // eposta) and has no phone, which goes as "". Id 8 has no type and becomes "ogrenci" with
        // an empty name. The typed number gets id 0, type "manuel" and its own normalised form as
        // the name. Title and message go trimmed.
        QTest::newRow("individual send, fallbacks")
            << "bireysel" << kBildirim << "bireysel_gonder"
            << R"({"kurum_id":1,"kurum_adi":"Bilgi Koleji","baslik":"Hatırlatma","mesaj":"Yarın toplantı var","kanal":"sms","oncelik":"normal","olusturan":"Bilgi Koleji","alicilar":[{"id":7,"tip":"veli","ad_soyad":"Ayşe Kaya","telefon":"","email":"ayse@ornek.com"},{"id":8,"tip":"ogrenci","ad_soyad":"","telefon":"5051112233","email":""},{"id":0,"tip":"manuel","ad_soyad":"05001112233","telefon":"05001112233","email":""}],"action":"bireysel_gonder"})";
        // The password is absent because its editor still shows the mask. Limit, price and the two
        // switches go as numbers, not as strings.
        QTest::newRow("settings save")
            << "kaydet" << kAyar << "ayar_kaydet"
            << R"({"kurum_id":1,"provider":"netgsm","ayarlar":{"kullanici_adi":"8502221133","baslik":"BILGIKOLEJ"},"gonderici_adi":"BILGIKOLEJ","gunluk_limit":500,"aktif":1,"email_aktif":1,"birim_ucret":0.085,"action":"ayar_kaydet"})";
        // The phone keeps its outer spaces: it is sent as typed, unlike the search text.
        QTest::newRow("test sms") << "sms" << kAyar << "test_sms" << R"({"action":"test_sms","kurum_id":1,"telefon":" 5xx "})";
        QTest::newRow("test e-mail") << "email" << kAyar << "test_email"
                                     << R"({"action":"test_email","kurum_id":1,"email":"a@b.com"})";
    }
    void requests()
    {
        QFETCH(QString, op);
        QFETCH(QString, path);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        auto c = settled();
        // The search returns no result to check, so only its request is compared; the spaces
        // around "Arslan" must be gone from it.
        if (op == u"ara")
            f.run(c->aliciAra(QStringLiteral(" Arslan ")));
        else if (op == u"ara_tip")
            f.run(c->aliciAra(QStringLiteral("Arslan"), QStringLiteral("veli")));
        else if (op == u"favori_ekle")
            QVERIFY(f.run(c->favoriEkle(Json{{"id", 1.0}, {"ad_soyad", "Zeynep Arslan"}})));
        else if (op == u"favori_sil")
            QVERIFY(f.run(c->favoriCikar(c->favoriler().first())));
        else if (op == u"bireysel") {
            c->aliciSepeteEkle(Json{{"id", 7}, {"alici_tipi", "veli"}, {"ad", "Ayşe Kaya"}, {"eposta", "ayse@ornek.com"}});
            c->aliciSepeteEkle(Json{{"id", 8}, {"telefon", "5051112233"}});
            QVERIFY(c->manuelTelefonEkle(QStringLiteral("500 111 22 33")));
            c->bireyselKanal = QStringLiteral("sms");
            c->bireyselBaslikCtrl = QStringLiteral(" Hatırlatma ");
            c->bireyselMesajCtrl = QStringLiteral(" Yarın toplantı var ");
            // The answer is set before the send starts, because the send asks its question while
            // it runs.
            f.notifier->setNextAnswer(true);
            QVERIFY(f.run(c->bireyselGonder()));
            QCOMPARE(f.notifier->last().message, QStringLiteral("3 kişiye bireysel bildirim gönderildi"));
            QVERIFY(c->seciliAlicilar().isEmpty() && c->bireyselMesajCtrl().isEmpty());
        } else if (op == u"kaydet")
            QVERIFY(f.run(c->smsAyarKaydet()));
        else if (op == u"sms")
            QVERIFY(f.run(c->smsTest(QStringLiteral(" 5xx "))));
        else
            QVERIFY(f.run(c->emailTest(QStringLiteral("a@b.com"))));
        // One comparison serves all the branches; the checks inside them cover only the results
        // and the notices.
        QCOMPARE(sentText(path, action), expected);
    }

    // An empty "beklenen" means the number is refused. Accepted forms all end as 11 digits: "+90
    // 500 111 22 33" loses the 90, leaving 5001112233, and gets a leading 0.
    void normalizePhone_data()
    {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("+90") << "+90 500 111 22 33" << "05001112233";
        QTest::newRow("0090") << "0090 500 111 22 33" << "05001112233";
        QTest::newRow("90") << "90 500 111 2233" << "05001112233";
        QTest::newRow("0") << "0500 111 22 33" << "05001112233";
        QTest::newRow("brackets") << "(500) 111-22-33" << "05001112233";
        QTest::newRow("bare") << "500 111 22 33" << "05001112233";
        // Eleven digits with a leading 0, so the length is right; it is refused because the number
        // does not start with 5 after the 0.
        QTest::newRow("fixed line") << "0212 111 22 33" << "";
        QTest::newRow("nine digits") << "500 111 223" << "";
        // The digits are 15001112233. The last ten would make a valid mobile number, so cutting
        // from the right instead of checking the prefix would let it in.
        QTest::newRow("foreign") << "+1 500 111 2233" << "";
        QTest::newRow("empty") << "" << "";
    }
    void normalizePhone()
    {
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        // A refusal is an empty optional; it is turned into an empty string so that one comparison
        // covers both outcomes.
        QCOMPARE(C::normalizePhone(girdi).value_or(QString()), beklenen);
    }

    // One number in two forms goes in once; a refusal says why.
    void manualPhoneOnce()
    {
        auto c = settled();
        QVERIFY(c->manuelTelefonEkle(QStringLiteral("+90 532 111 22 33")));
        // Both forms come down to 05321112233, and the basket compares that form, not the typed
        // text.
        QVERIFY(!c->manuelTelefonEkle(QStringLiteral("0532 111 2233")));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Bu numara zaten sepette"));
        QVERIFY(!c->manuelTelefonEkle(QStringLiteral("0212 111 22 33")));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Geçersiz telefon. Örnek: 5XX XXX XXXX (10 hane)"));
        QVERIFY(c->manuelTelefonEkle(QStringLiteral("0533 111 22 33")));
        QCOMPARE(c->seciliAlicilar().size(), 2);
        // removing one typed number keeps the other
        c->aliciSepettenCikar(c->seciliAlicilar().first());
        // Typed numbers share id 0 and type "manuel", so removal must look at the phone too; by id
        // and type alone both would go.
        QCOMPARE(json::stringAt(c->seciliAlicilar().first(), "telefon"), QStringLiteral("05331112233"));
    }

    // Identity is id and type: one id under two types is two recipients; a
    // favourite and a search row of one member are one.
    void basketIdentity()
    {
        auto c = settled();
        QVERIFY(c->aliciSepeteEkle(uye(5, "veli")));
        QVERIFY(c->aliciSepeteEkle(uye(5, "ogrenci")));
        // A different name does not make a new recipient.
        QVERIFY(!c->aliciSepeteEkle(uye(5, "veli", "Başka Ad")));
        // A row without a type is an identity of its own: it merges with neither "veli" nor
        // "ogrenci", which makes three entries for id 5.
        QVERIFY(c->aliciSepeteEkle(Json{{"id", 5}}));
        QCOMPARE(c->seciliAlicilar().size(), 3);
        const Json favori = c->favoriler().first();
        // The type is given under "alici_tipi" here and under "tip" in the favourite; both keys
        // must lead to the same identity.
        QVERIFY(c->favoriMi(Json{{"id", json::intAt(favori, "id")}, {"alici_tipi", json::stringAt(favori, "tip").toStdString()}}));
        QVERIFY(c->aliciSepeteEkle(favori));
        QVERIFY(!c->aliciSepeteEkle(Json{{"id", json::intAt(favori, "id")}, {"tip", json::stringAt(favori, "tip").toStdString()}}));
        c->aliciSepettenCikar(uye(5, "veli"));
        // Three rows, plus the favourite, minus the removed one, is three again.
        QCOMPARE(c->seciliAlicilar().size(), 3);
        QVERIFY(!c->sepetteMi(uye(5, "veli")));
        c->seciliAlicilariTemizle();
        QVERIFY(!c->sepetteMi(uye(5, "ogrenci")));
    }

    // The send's checks in their order and its question.
    void individualSendChecks()
    {
        auto c = settled();
        // With a blank message and an empty basket together, the message is the one complained
        // about, which fixes the order of the checks.
        c->bireyselMesajCtrl = QStringLiteral("   ");
        QVERIFY(!f.run(c->bireyselGonder()));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Mesaj içeriği boş olamaz"));
        // 200 plain letters exceed the 160 that fit in a single SMS, so the text counts as two
        // parts.
        c->bireyselMesajCtrl = QString(200, u'a');
        QVERIFY(!f.run(c->bireyselGonder()));
        QCOMPARE(f.notifier->last().message, QStringLiteral("En az bir alıcı seçmelisiniz"));
        for (int i = 1; i <= 3; ++i)
            c->aliciSepeteEkle(uye(i, "ogrenci"));
        c->bireyselKanal = QStringLiteral("tumu");
        // The editor comes back by reference, so this assignment is the same as typing into the
        // field. The comma must be read as a decimal mark, giving 0.1.
        c->genelAyarCtrl(QStringLiteral("birim_ucret"), QString()) = QStringLiteral("0,1");
        QCOMPARE(c->bireyselSmsParcaSayisi(), 2);
        // 3 recipients x 2 parts x 0.1 = 0.6. The tolerance is there because 0.1 has no exact
        // binary form.
        QVERIFY(qAbs(c->bireyselTahminiMaliyet() - 0.6) < 1e-9);
        // Answering no must leave everything as it was: no request goes out and the three
        // recipients stay in the basket.
        f.notifier->setNextAnswer(false);
        QVERIFY(!f.run(c->bireyselGonder()));
        const QString q = f.notifier->asked().last().message;
        QVERIFY2(q.contains(QStringLiteral("Alıcı: 3 kişi")) && q.contains(QStringLiteral("Tümü"))
                     && q.contains(QStringLiteral("₺0.60")),
                 qPrintable(q));
        QVERIFY(f.actions(kBildirim, QStringLiteral("bireysel_gonder")).isEmpty());
        QCOMPARE(c->seciliAlicilar().size(), 3);
    }

    // Only the newest search fills the results; a short text empties them
    // and sends nothing, also while a reply is held back.
    void latestSearchWins()
    {
        auto c = settled();
        // The first search's reply held back, the second's not.
        auto ilki = std::make_shared<bool>(true);
        // The flag sits behind a shared pointer because std::function may copy the lambda, and
        // every copy has to see the same flag. The exchange gives true once, so only the first
        // reply is held.
        alter(kBildirim, QStringLiteral("alici_ara"), [ilki](FakeService::Reply &r) {
            if (std::exchange(*ilki, false))
                r.heldAs = QStringLiteral("a");
        });
        // The task is kept and not waited for: a QCoro task starts at once and stops at the held
        // reply, which leaves the test free to start the second search.
        QCoro::Task<> ilk = c->aliciAra(QStringLiteral("Zeynep"));
        // The first request must have reached the service before the second search starts, or the
        // second could be the one that is held.
        QVERIFY(QTest::qWaitFor([&] { return f.service->heldCount(QStringLiteral("a")) == 1; }, 3000));
        QVERIFY(c->aliciAraniyor());
        f.run(c->aliciAra(QStringLiteral("Mehmet")));
        QVERIFY(!c->aramaSonuclari().isEmpty());
        QCOMPARE(json::stringAt(c->aramaSonuclari().first(), "ad_soyad"), QStringLiteral("Mehmet Öztürk"));
        f.service->release(QStringLiteral("a"));
        // The old search is run to its end after the release, so its reply has been dealt with
        // before the results are looked at again.
        f.run(std::move(ilk));
        QCOMPARE(json::stringAt(c->aramaSonuclari().first(), "ad_soyad"), QStringLiteral("Mehmet Öztürk"));
        // Both earlier searches are on record; without this the last check would find them.
        f.service->clear();
        // Only one letter is left after trimming, which is too short to search for.
        f.run(c->aliciAra(QStringLiteral("M ")));
        QVERIFY(c->aramaSonuclari().isEmpty() && !c->aliciAraniyor());
        QVERIFY(f.actions(kBildirim, QStringLiteral("alici_ara")).isEmpty());
    }

    // The settings page reply held back, the controller dropped: nothing
    // touches it when the reply comes.
    void closedWhileSearchHeld()
    {
        auto c = settled();
        alter(kBildirim, QStringLiteral("alici_ara"), [](FakeService::Reply &r) { r.heldAs = QStringLiteral("k"); });
        // Started without waiting, since its reply is held and waiting here would never end.
        Guarded::start(c->aliciAra(QStringLiteral("Zeynep")));
        QVERIFY(QTest::qWaitFor([&] { return f.service->heldCount(QStringLiteral("k")) == 1; }, 3000));
        // Both owners must let go, this pointer and the container's entry; with either one left
        // the controller would still be alive when the reply arrives and the case would not be
        // tested.
        c.reset();
        Di::instance().remove<C>();
        f.service->release(QStringLiteral("k"));
        // Lets the released reply run through whatever was waiting for it. There is no comparison:
        // the test passes if this ends without a crash.
        f.finishLeftoverWork();
    }

    // What goes back of the credentials.
    void credentials_data()
    {
        // "durum" names the edit made before the save; "ayarlar" is the exact credentials object
        // that may go out.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("ayarlar"); // empty: refused
        QTest::newRow("masked and unchanged left out") << "dokunma" << R"({"kullanici_adi":"8502221133","baslik":"BILGIKOLEJ"})";
        QTest::newRow("masked and typed over") << "yeni" << R"({"kullanici_adi":"8502221133","sifre":"Yeni!2026","baslik":"BILGIKOLEJ"})";
        // One letter added to the mask still leaves mask characters in the text, so it is no real
        // password and the whole save is refused.
        QTest::newRow("masked, edited, still marked") << "isaretli" << "";
        QTest::newRow("plain field with the mark") << "duz_isaretli" << "";
        // Spaces in a credential are kept: " 850 " goes out as typed.
        QTest::newRow("plain fields as typed") << "duz" << R"({"kullanici_adi":" 850 ","baslik":"BILGIKOLEJ"})";
        // An unknown provider has no field list, so the object is empty, but the save itself still
        // goes through.
        QTest::newRow("provider not in the catalogue") << "yok" << R"({})";
        // The new provider's editors start blank, and no value of the former provider travels with
        // them.
        QTest::newRow("another provider's fields only") << "degis" << R"({"cihaz_kodu":"","port":"","erisim_anahtari":""})";
    }
    void credentials()
    {
        QFETCH(QString, durum);
        QFETCH(QString, ayarlar);
        auto c = settled();
        // The explicit return type matters: with a plain auto return the lambda would give a copy
        // and the edits would miss the editor. The key must be among the current provider's
        // fields.
        const auto ed = [&](const char *k) -> Rx<QString> & { return *c->providerAlanCtrls.value(QString::fromLatin1(k)); };
        if (durum == u"yeni")
            ed("sifre") = QStringLiteral("Yeni!2026");
        else if (durum == u"isaretli")
            ed("sifre") = ed("sifre")() + u'x';
        else if (durum == u"duz_isaretli")
            ed("baslik") = QStringLiteral("BILGI••");
        else if (durum == u"duz")
            ed("kullanici_adi") = QStringLiteral(" 850 ");
        else if (durum == u"yok")
            c->providerSec(QStringLiteral("bilinmeyen"));
        else if (durum == u"degis")
            c->providerSec(QStringLiteral("android_gateway"));
        const bool ok = f.run(c->smsAyarKaydet());
        QCOMPARE(ok, !ayarlar.isEmpty());
        const QList<FakeService::Request> r = f.actions(kAyar, QStringLiteral("ayar_kaydet"));
        if (ayarlar.isEmpty()) {
            QVERIFY(r.isEmpty());
            QCOMPARE(f.notifier->last().title, QStringLiteral("Uyarı"));
            return;
        }
        QCOMPARE(r.size(), 1);
        QCOMPARE(json::dumpString(json::member(r.first().json, "ayarlar")), ayarlar);
        // U+2022 is the mask character. The whole body is searched, not just the credentials, so a
        // mask cannot slip out under another key.
        QVERIFY(!json::dumpString(r.first().json).contains(QChar(0x2022)));
        if (durum == u"dokunma") {
            // the service kept the stored secret: it comes back masked as before
            QVERIFY(ed("sifre")().contains(QChar(0x2022)));
            // The mask leaves the last four characters readable, and they must still be those of
            // the stored secret.
            QVERIFY(ed("sifre")().endsWith(QStringLiteral("2025")));
        }
    }

    // The catalogue after the settings still builds the credential editors.
    void catalogueArrivesLast()
    {
        C::bul();
        // Signing in again makes the loads start afresh, this time with the scenario attached by
        // hand.
        f.tearDownKurum();
        f.setUpSignedIn(1);
        scenario->attach(*f.service);
        // Set before the controller is fetched, because its loads start then. settled() is of no
        // use here: it waits for the very editors that this reply holds back.
        alter(kAyar, QStringLiteral("provider_listesi"), [](FakeService::Reply &r) { r.heldAs = QStringLiteral("p"); });
        auto c = C::bul();
        QVERIFY(QTest::qWaitFor([&] { return f.service->heldCount(QStringLiteral("p")) == 1 && !c->ayarYukleniyor()
                                             && json::stringAt(c->smsAyar(), "gonderici_adi") == u"BILGIKOLEJ"; }, 3000));
        // The settings are in, but without the catalogue nobody knows which fields the provider
        // has, so there are no editors yet.
        QVERIFY(c->providerAlanCtrls.isEmpty());
        f.service->release(QStringLiteral("p"));
        QVERIFY(QTest::qWaitFor([&] { return c->providerAlanCtrls.size() == 3; }, 3000));
        // The editor is filled from settings that arrived earlier, so they have to be kept until
        // the catalogue comes.
        QCOMPARE((*c->providerAlanCtrls.value(QStringLiteral("kullanici_adi")))(), QStringLiteral("8502221133"));
    }

    // Letters in the limit or the price are refused; the stored values stay.
    void generalFieldsRefused_data()
    {
        // "gider" is true where the save must go through. An empty limit is accepted, and so is a
        // price with a comma.
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gider");
        QTest::newRow("limit letters") << "gunluk_limit" << "yüz" << false;
        QTest::newRow("limit negative") << "gunluk_limit" << "-5" << false;
        QTest::newRow("limit empty is 0") << "gunluk_limit" << "" << true;
        QTest::newRow("price letters") << "birim_ucret" << "ucuz" << false;
        QTest::newRow("price Turkish") << "birim_ucret" << "0,12" << true;
    }
    void generalFieldsRefused()
    {
        QFETCH(QString, anahtar);
        QFETCH(QString, metin);
        QFETCH(bool, gider);
        auto c = settled();
        // Read before the edit, to show afterwards that a refused text did not get into the stored
        // settings.
        const Json once = json::member(c->smsAyar(), anahtar.toStdString());
        c->genelAyarCtrl(anahtar, QString()) = metin;
        QCOMPARE(f.run(c->smsAyarKaydet()), gider);
        if (!gider) {
            QCOMPARE(f.notifier->last().title, QStringLiteral("Uyarı"));
            QVERIFY(f.actions(kAyar, QStringLiteral("ayar_kaydet")).isEmpty());
            QVERIFY(json::member(c->smsAyar(), anahtar.toStdString()) == once);
        }
    }

    // A failed save and failed tests say "Hata"; no secret reaches the log file.
    void failuresKeepSecretsOut()
    {
        auto c = settled();
        // The 400 reply repeats the user name and the new password, so the log is tested against
        // secrets in replies as well as in requests.
        alter(kAyar, QStringLiteral("ayar_kaydet"), [](FakeService::Reply &r) {
            r = FakeService::json({{"success", false}, {"message", "Kayıt reddedildi"},
                                   {"ayarlar", {{"kullanici_adi", "8502221133"}, {"sifre", "YeniGizli!9"}}}}, 400);
        });
        // The log file as the program writes it.
        static bool eklendi = false;
        // The logger is shared by the whole process and keeps its sinks, so a second call must not
        // add another one for the same file.
        if (!std::exchange(eklendi, true))
            NvLogger::I().addSink(std::make_unique<FileLogSink>(m_logDir.path()));
        const QString dosya = m_logDir.path() + QStringLiteral("/nuvela.log");
        *c->providerAlanCtrls.value(QStringLiteral("sifre")) = QStringLiteral("YeniGizli!9");
        QVERIFY(!f.run(c->smsAyarKaydet()));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        // After a failed save the typed password stays in its editor, so the user can try again
        // without retyping it.
        QCOMPARE((*c->providerAlanCtrls.value(QStringLiteral("sifre")))(), QStringLiteral("YeniGizli!9"));
        // Hands the service back to the scenario, so the failures below are its own answers and
        // not the altered reply.
        scenario->attach(*f.service);
        QVERIFY(!f.run(c->smsTest(QStringLiteral("5000000000"))));
        QVERIFY(f.notifier->last().message.startsWith(QStringLiteral("Test başarısız: ")));
        QVERIFY(!f.run(c->emailTest(QStringLiteral("a@gecersiz.test"))));
        QVERIFY(f.notifier->last().message.startsWith(QStringLiteral("Test başarısız: ")));
        // A blank phone is stopped with its own message, without the "Test başarısız" prefix of a
        // failed test.
        QVERIFY(!f.run(c->smsTest(QStringLiteral("  "))));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Telefon zorunlu"));
        // Lines still waiting in the logger must be in the file before it is read.
        NvLogger::I().flush();
        QFile file(dosya);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString metin = QString::fromUtf8(file.readAll());
        // Shows first that the failed save was logged at all; on an empty file the two checks
        // after it would pass and prove nothing.
        QVERIFY(metin.contains(QStringLiteral("ayar_kaydet")) || metin.contains(QStringLiteral("400")));
        // Searches for the start of the password only, so a shortened copy is found too. On
        // failure the end of the log is printed.
        QVERIFY2(!metin.contains(QStringLiteral("YeniGizli")), qPrintable(metin.right(2000)));
        QVERIFY(!metin.contains(QStringLiteral("8502221133")));
    }

    // The second institution sees its own settings and favourites only.
    void secondInstitution()
    {
        auto c = settled();
        // Puts something in the basket, so that finding it empty after the logout means something.
        QVERIFY(c->manuelTelefonEkle(QStringLiteral("5321112233")));
        auto auth = f.controller();
        f.run(auth->logout());
        // Still the controller of the first session, held by this pointer: the logout must empty
        // the object itself, not merely replace it.
        QVERIFY(c->seciliAlicilar().isEmpty() && c->favoriler().isEmpty() && c->providerAlanCtrls.isEmpty());
        f.signIn(*auth, 2);
        scenario->attach(*f.service);
        // Fetched again, because the pointer held so far comes from before the logout.
        c = C::bul();
        QVERIFY(QTest::qWaitFor([&] { return json::stringAt(c->smsAyar(), "provider") == u"iletimerkezi"
                                             && !c->favoriler().isEmpty(); }, 3000));
        QCOMPARE(json::stringAt(c->favoriler().first(), "ad_soyad"), QStringLiteral("Nazlı Erdem"));
        // The size matters as much as the name: a favourite left over from the first institution
        // would make it two.
        QCOMPARE(c->favoriler().size(), 1);
    }
};

// The Q_OBJECT class is defined in a .cpp, so the .moc include has to come after it in the same
// file, or its meta-object code would be missing at link time.
NUVELA_REGISTER_TEST(KurumBireyselBildirimTest);
#include "kurum_bireysel_bildirim_test.moc"
