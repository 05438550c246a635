/*
 * Drives the bulk notification controller through its public properties and coroutines and checks
 * the requests it produces, the messages it shows and the state it ends in. init() signs in as
 * institution 1 and attaches a freshly loaded scenario to the fake service. The tests then call
 * settled(), which waits out the controller's first load and wipes the recorded traffic, so that
 * later assertions see what the test itself caused. alter() and hold() change or delay the
 * scenario's reply to one action, which is how failures, double presses and dropped controllers
 * are staged. Questions get their answers in advance through the fake notifier, so an answer has
 * to be queued before the call that asks.
 */
#include "kurum_fixture.h"
#include "support/recording_clipboard.h"
#include "support/scenario_service.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"

#include <QTimeZone>

using namespace std::chrono_literals;

// The notification centre against the scenario: what it asks and sends in
// the keys' order, the send's checks, question, progress and single press,
// the history's filters and CSV, the row actions' questions, the templates,
// replies that fail or have the wrong shape, and nothing of one institution
// left for the next.
class KurumTopluBildirimControllerTest : public QObject
{
    Q_OBJECT
    using C = KurumTopluBildirimController;
    // Its service records the requests and its notifier the questions and messages; both are
    // shared by the helpers and the tests, so a check on a count depends on when they were last
    // cleared.
    KurumFixture f;
    // Built anew in init(), so templates added or sendings made by one test don't reach the next.
    // The responders set by alter() keep a bare pointer to it.
    std::unique_ptr<ScenarioService> scenario;

    // The two server files the controller talks to: sendings, counts, history and statistics go to
    // the first, the institution's own templates to the second.
    static inline const QString kBildirim = QStringLiteral("kurum/kurum_iletisim/kurum_toplu_bildirim.php");
    static inline const QString kSablon = QStringLiteral("kurum/kurum_iletisim/kurum_sms_ayarlari.php");

    // Hands out the controller at rest. Waiting for a non-empty history means the signed-in
    // institution must have at least one sending in the scenario; otherwise the wait runs its full
    // three seconds and warns, without failing the test.
    std::shared_ptr<C> settled()
    {
        auto c = C::bul();
        if (!QTest::qWaitFor([&] {
                return !c->yukleniyor() && !c->aliciSayisiYukleniyor() && !c->gecmisListesi().isEmpty() && c->ayarYuklendi();
            }, 3000))
            qWarning("the first load is still running");
        // Work still queued has to finish before the recordings are cleared, or a late first-load
        // request would be counted as the test's own.
        f.finishLeftoverWork();
        f.service->clear();
        f.notifier->clear();
        return c;
    }

    // Reads carry the action in the query string and writes carry it in the JSON body, so the
    // query is tried first and the body is the fallback.
    static QString actionOf(const FakeService::Request &r)
    {
        const QString q = r.queryValue(QStringLiteral("action"));
        return q.isEmpty() ? json::stringAt(r.json, "action") : q;
    }

    // The scenario's answers on the notifications file, the one of `action`
    // changed by `change` (held back, refused, of another shape).
    void alter(const QString &path, const QString &action, std::function<void(FakeService::Reply &)> change)
    {
        // The lambda outlives this call, so it takes the scenario's address rather than `this` or
        // the unique_ptr; the scenario must stay alive for as long as the responder can be called.
        ScenarioService *s = scenario.get();
        f.service->respond(path, [s, action, change](const FakeService::Request &r) {
            FakeService::Reply reply = s->answer(r);
            // The scenario has already handled the request at this point, so a changed reply
            // alters what the controller hears and not what the scenario did. Other actions on the
            // same path pass through untouched.
            if (actionOf(r) == action)
                change(reply);
            return reply;
        });
    }
    // The reply to `action` waits under `key` until the test releases that key, which opens a
    // window for looking at the controller while its request is pending.
    void hold(const QString &action, const QString &key)
    {
        alter(kBildirim, action, [key](FakeService::Reply &r) { r.heldAs = key; });
    }

    // The recorded requests of one action since the last clear, whatever their number; callers
    // compare the size or look at the first.
    QList<FakeService::Request> sent(const QString &path, const QString &action) const
    {
        return f.actions(path, action);
    }

    // Turns a JSON array written as text into the row list type the controller's history uses;
    // "[]" gives an empty list.
    static QList<Json> rows(const char *text)
    {
        QList<Json> out;
        for (const Json &r : json::parse(QByteArrayView(text)))
            out.append(r);
        return out;
    }

    // Ids are compared as text and in list order, so a comparison with this also checks the
    // sorting.
    static QStringList ids(const QList<Json> &list)
    {
        QStringList out;
        for (const Json &r : list)
            out << json::stringAt(r, "id");
        return out;
    }

    // Fills in a form that can be sent. The blanks around title and message are deliberate:
    // requests() expects them trimmed on the wire, while refusedSendKeepsTheForm() expects them
    // still in the field.
    void compose(C &c, const QString &hedef = QStringLiteral("veli"), const QString &kanal = QStringLiteral("sms"))
    {
        c.hedefKitle = hedef;
        // Changing the audience starts a recount, and the send depends on its result, so the count
        // has to be in before the test goes on. A failing QVERIFY leaves just this helper; the
        // calling test would carry on.
        QVERIFY(QTest::qWaitFor([&] { return !c.aliciSayisiYukleniyor(); }, 3000));
        c.gonderimKanali = kanal;
        c.baslikCtrl = QStringLiteral("  Veli Toplantısı ");
        c.mesajCtrl = QStringLiteral("  Sayın {ad_soyad}, toplantı cuma günü.  ");
    }

private Q_SLOTS:
    // The sign-in comes before the scenario is attached. If the scenario files can't be loaded,
    // QVERIFY2 returns here with the loader's own error text and nothing is attached.
    void init()
    {
        f.setUpSignedIn(1);
        scenario = std::make_unique<ScenarioService>();
        QString error;
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario->attach(*f.service);
    }
    void cleanup()
    {
        // Takes back the fixed clock some tests install, so the next one starts without it.
        Clock::setSource({});
        f.tearDownKurum();
        // Released after the fixture is torn down, since a responder left by alter() still points
        // at it.
        scenario.reset();
    }

    // Every read and write in the keys' order.
    void requests_data()
    {
        // `op` picks the branch in requests(); `expected` is the raw query for a GET and the JSON
        // body for a write. Both are compared as text, so moving a key breaks the row even when
        // the values are equal.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("expected");
        QTest::newRow("count") << "alici_say" << "kurum_id=1&action=alici_say&hedef_kitle=veli";
        // Title and message arrive trimmed although compose() pads them, and `action` comes last,
        // after the form's own keys.
        QTest::newRow("send now")
            << "gonder"
            << R"({"kurum_id":1,"kurum_adi":"Bilgi Koleji","baslik":"Veli Toplantısı","mesaj":"Sayın {ad_soyad}, toplantı cuma günü.","hedef_kitle":"veli","kanal":"sms","oncelik":"acil","olusturan":"Bilgi Koleji","gercek_gonder":true,"action":"gonder"})";
        // Differs from the immediate send by one key: 5 March 14:30 becomes "2026-03-05 14:30:00",
        // with seconds and without a zone, placed just before `action`.
        QTest::newRow("send later")
            << "zamanla"
            << R"({"kurum_id":1,"kurum_adi":"Bilgi Koleji","baslik":"Veli Toplantısı","mesaj":"Sayın {ad_soyad}, toplantı cuma günü.","hedef_kitle":"veli","kanal":"sms","oncelik":"acil","olusturan":"Bilgi Koleji","gercek_gonder":true,"zamanlama":"2026-03-05 14:30:00","action":"gonder"})";
        // Unlike the send, a new template keeps the blanks around its title: " Kermes " goes out
        // as typed. Audience and channel are taken from the form.
        QTest::newRow("template add")
            << "sablon_ekle"
            << R"({"kurum_id":1,"baslik":" Kermes ","mesaj":"Cumartesi kermes var","kategori":"etkinlik","hedef_kitle":"veli","kanal":"sms","action":"sablon_ekle"})";
        QTest::newRow("template delete") << "sablon_sil" << R"({"action":"sablon_sil","id":2,"kurum_id":1})";
        QTest::newRow("history") << "liste" << "kurum_id=1&action=liste&limit=50";
        QTest::newRow("history by channel and status") << "liste_suzgecli" << "kurum_id=1&action=liste&limit=50&kanal=sms&durum=zamanlandi";
        QTest::newRow("statistics") << "istatistik" << "kurum_id=1&action=istatistik";
        QTest::newRow("report") << "detay" << "kurum_id=1&action=detay&id=2";
        QTest::newRow("retry") << "yeniden_dene" << R"({"action":"yeniden_dene","id":2,"kurum_id":1,"kurum_adi":"Bilgi Koleji"})";
        QTest::newRow("cancel") << "iptal" << R"({"action":"iptal","id":3,"kurum_id":1})";
        QTest::newRow("delete") << "sil" << R"({"action":"sil","id":2,"kurum_id":1})";
    }
    void requests()
    {
        QFETCH(QString, op);
        QFETCH(QString, expected);
        // Fixed at 10:00 so that the 14:30 schedule used below lies ahead; by the real clock it
        // would sooner or later be a past moment and be refused.
        Clock::setSource([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0)); });
        auto c = settled();
        QString action = op;
        QString path = kBildirim;
        if (op == u"alici_say") {
            // No explicit load is called: setting the audience is what triggers the count request.
            c->hedefKitle = QStringLiteral("veli");
            QVERIFY(QTest::qWaitFor([&] { return !c->aliciSayisiYukleniyor(); }, 3000));
        } else if (op == u"gonder" || op == u"zamanla") {
            compose(*c);
            c->secilenOncelik = QStringLiteral("acil");
            if (op == u"zamanla")
                c->zamanlamaTarihi = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
            // Drops the recount made by compose(), leaving the send as the first thing recorded.
            f.service->clear();
            f.notifier->setNextAnswer(true);
            QVERIFY(f.run(c->gonder()));
            // A scheduled send has no action of its own on the wire; it is a `gonder` with an
            // extra key.
            action = QStringLiteral("gonder");
        } else if (op == u"sablon_ekle") {
            path = kSablon;
            c->hedefKitle = QStringLiteral("veli");
            c->gonderimKanali = QStringLiteral("sms");
            QVERIFY(f.run(c->ozelSablonEkle(QStringLiteral(" Kermes "), QStringLiteral("etkinlik"),
                                            QStringLiteral("Cumartesi kermes var"))));
        } else if (op == u"sablon_sil") {
            path = kSablon;
            QVERIFY(f.run(c->ozelSablonSil(2)));
        } else if (op == u"liste") {
            f.run(c->gecmisYukle());
        } else if (op == u"liste_suzgecli") {
            // Each filter set reloads the history, so the first request may carry the channel
            // alone. That is why the wait looks for a request that matches the full query instead
            // of taking the first.
            c->filtreKanal = QStringLiteral("sms");
            c->filtreDurum = QStringLiteral("zamanlandi");
            action = QStringLiteral("liste");
            // two reloads, in whatever order they arrive
            QVERIFY(QTest::qWaitFor([&] {
                const auto r = this->sent(kBildirim, action);
                return std::any_of(r.begin(), r.end(), [&](const FakeService::Request &q) { return q.rawQuery == expected; });
            }, 3000));
            // The filters are removed one at a time. The reload for the channel is drained and
            // cleared away, so the first request after the second removal must be the one without
            // either filter.
            c->filtreKanal = std::nullopt;
            f.finishLeftoverWork();
            f.service->clear();
            c->filtreDurum = std::nullopt;
            QVERIFY(QTest::qWaitFor([&] { return !this->sent(kBildirim, action).isEmpty(); }, 3000));
            QCOMPARE(this->sent(kBildirim, action).first().rawQuery, QStringLiteral("kurum_id=1&action=liste&limit=50"));
            // This branch has compared its queries already; the common check below would hold the
            // unfiltered request against the filtered text.
            return;
        } else if (op == u"istatistik") {
            f.run(c->istatistikYukle());
        } else if (op == u"detay") {
            QVERIFY(f.run(c->detayYukle(2)));
        } else if (op == u"yeniden_dene") {
            QVERIFY(f.run(c->yenidenDene(2)));
        } else if (op == u"iptal") {
            QVERIFY(f.run(c->iptalEt(3)));
        } else {
            QVERIFY(f.run(c->sil(2)));
        }
        const QList<FakeService::Request> r = this->sent(path, action);
        QVERIFY(!r.isEmpty());
        // A body is dumped again from its parsed form, so spacing doesn't matter but the order of
        // the keys does.
        QCOMPARE(r.first().method == "GET" ? r.first().rawQuery : json::dumpString(r.first().json), expected);
    }

    // The question names the audience, its count, the channel and the cost;
    // "Vazgeç" sends nothing and keeps the form.
    void sendAsksFirst()
    {
        auto c = settled();
        compose(*c);
        // The expected text is computed from the controller's own count, so the test doesn't
        // depend on how many parents the scenario has, as long as there is at least one.
        const qint64 toplam = c->aliciSayilari().value(QStringLiteral("toplam"));
        QVERIFY(toplam > 0);
        f.notifier->setNextAnswer(false);
        QVERIFY(!f.run(c->gonder()));
        QVERIFY(sent(kBildirim, QStringLiteral("gonder")).isEmpty());
        // One question means the refusal was taken as final and not asked again.
        QCOMPARE(f.notifier->asked().size(), 1);
        const QString q = f.notifier->asked().first().message;
        QVERIFY2(q.contains(QStringLiteral("Veliler")), qPrintable(q));
        QVERIFY(q.contains(QStringLiteral("Alıcı: %1").arg(toplam)));
        QVERIFY(q.contains(QStringLiteral("SMS")));
        // The cost is recipients times message parts times unit price, with two decimals: 40
        // recipients, 2 parts and a price of 0.25 would read ₺20.00.
        QVERIFY(q.contains(QStringLiteral("₺%1").arg(toplam * c->smsParcaSayisi() * c->birimUcret(), 0, 'f', 2)));
        QVERIFY(!c->mesajCtrl().isEmpty());
        // push names no cost
        c->gonderimKanali = QStringLiteral("bildirim");
        // The form is still filled in after the first refusal, so the second press gets as far as
        // the question again.
        f.notifier->setNextAnswer(false);
        f.run(c->gonder());
        QVERIFY(!f.notifier->asked().last().message.contains(QStringLiteral("₺")));
    }

    // Two presses while the reply is awaited send once; the reply clears
    // the form and reloads history and statistics.
    void doublePressSendsOnce()
    {
        auto c = settled();
        compose(*c);
        hold(QStringLiteral("gonder"), QStringLiteral("g"));
        // Two answers are queued on purpose: if the second press did get to a question, it would
        // be confirmed and would show up as a second send.
        f.notifier->setNextAnswer(true);
        f.notifier->setNextAnswer(true);
        QCoro::Task<bool> birinci = c->gonder();
        // The second press has to come while the request is truly under way, so the test waits
        // until the service holds the reply before it goes on.
        QVERIFY(QTest::qWaitFor([&] { return f.service->heldCount(QStringLiteral("g")) == 1; }, 3000));
        QVERIFY(c->gonderiliyor());
        // Returns false at once because a send is in progress, without asking; the count of
        // questions below confirms it.
        QVERIFY(!f.run(c->gonder()));
        f.service->release(QStringLiteral("g"));
        // A QCoro task can be moved but not copied, so the first press is handed over to be
        // awaited to its end.
        QVERIFY(f.run(std::move(birinci)));
        QCOMPARE(sent(kBildirim, QStringLiteral("gonder")).size(), 1);
        QCOMPARE(f.notifier->asked().size(), 1);
        QVERIFY(f.notifier->last().message.startsWith(QStringLiteral("Gönderildi: ")));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Başarılı"));
        QVERIFY(c->mesajCtrl().isEmpty() && c->baslikCtrl().isEmpty());
        // Clearing the form covers the texts; the chosen audience stays for the next message.
        QCOMPARE(c->hedefKitle(), QStringLiteral("veli"));
        QVERIFY(QTest::qWaitFor([&] { return !sent(kBildirim, QStringLiteral("istatistik")).isEmpty(); }, 3000));
        // The new sending appears first in the reloaded history, under its trimmed title. The
        // reload runs after the send has returned, hence the wait.
        QVERIFY(QTest::qWaitFor([&] { return json::stringAt(c->gecmisListesi().first(), "baslik") == u"Veli Toplantısı"
                                             && json::stringAt(c->gecmisListesi().first(), "durum") == u"gonderildi"; }, 3000));
    }

    // An audience without members: the recount, then the three lines; nothing sent.
    void noRecipientsRecountsThenRefuses()
    {
        // The switch to institution 2, whose parent count is zero, comes before settled(), so that
        // the load waited for there belongs to the new institution.
        auto auth = f.controller();
        f.run(auth->logout());
        f.signIn(*auth, 2);
        auto c = settled();
        c->hedefKitle = QStringLiteral("veli");
        QVERIFY(QTest::qWaitFor([&] { return !c->aliciSayisiYukleniyor(); }, 3000));
        c->mesajCtrl = QStringLiteral("Merhaba");
        // Cleared after the audience change has been counted, so the single `alici_say` found
        // below was made by the send itself.
        f.service->clear();
        QVERIFY(!f.run(c->gonder()));
        QCOMPARE(sent(kBildirim, QStringLiteral("alici_say")).size(), 1);
        QVERIFY(sent(kBildirim, QStringLiteral("gonder")).isEmpty());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        // The last line lists the count for each group, which tells the user whether another
        // audience would have reached someone.
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("Seçilen hedef kitlede kayıtlı alıcı bulunamadı.\nHedef: Veliler\n"
                                "Öğrenci:0 Veli:0 Öğretmen:0 Danışman:0"));
        QCOMPARE(c->mesajCtrl(), QStringLiteral("Merhaba"));
    }

    // What is refused before anything is sent, the form kept.
    void refusals_data()
    {
        QTest::addColumn<QString>("mesaj");
        // A row may also hold -100, which stands for exactly the current moment, because 0 already
        // means no schedule.
        QTest::addColumn<int>("dakika"); // the schedule from now; 0: none
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        QTest::newRow("empty") << "" << 0 << "Hata" << "Mesaj içeriği boş olamaz";
        QTest::newRow("blanks") << "   \n " << 0 << "Hata" << "Mesaj içeriği boş olamaz";
        QTest::newRow("a past moment") << "Merhaba" << -1 << "Uyarı" << "Zamanlanan an geçmişte kaldı; ileri bir an seçin.";
        // The schedule must lie strictly ahead: with the clock at 10:00, a schedule of 10:00 is
        // refused just like 09:59.
        QTest::newRow("now") << "Merhaba" << -100 << "Uyarı" << "Zamanlanan an geçmişte kaldı; ileri bir an seçin.";
    }
    void refusals()
    {
        QFETCH(QString, mesaj);
        QFETCH(int, dakika);
        QFETCH(QString, baslik);
        QFETCH(QString, metin);
        const QDateTime simdi(QDate(2026, 3, 5), QTime(10, 0));
        Clock::setSource([simdi] { return simdi; });
        auto c = settled();
        c->baslikCtrl = QStringLiteral("Başlık");
        c->mesajCtrl = mesaj;
        if (dakika == -100)
            c->zamanlamaTarihi = simdi;
        else if (dakika != 0)
            c->zamanlamaTarihi = simdi.addSecs(dakika * 60);
        QVERIFY(!f.run(c->gonder()));
        QVERIFY(sent(kBildirim, QStringLiteral("gonder")).isEmpty());
        // The checks come before the question, so the user isn't asked to confirm something that
        // would then be refused.
        QVERIFY(f.notifier->asked().isEmpty());
        QCOMPARE(f.notifier->last().title, baslik);
        QCOMPARE(f.notifier->last().message, metin);
        QCOMPARE(c->baslikCtrl(), QStringLiteral("Başlık"));
    }

    // Signing out empties the form, so the message is typed again afterwards; otherwise the
    // empty-message check could answer before the institution is looked at. The refusal names the
    // id 0 it found.
    void noInstitutionSendsNothing()
    {
        auto c = settled();
        compose(*c);
        f.run(f.controller()->logout());
        c->mesajCtrl = QStringLiteral("Merhaba");
        f.service->clear();
        QVERIFY(!f.run(c->gonder()));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Kurum bilgisi alınamadı (kurum_id=0)"));
        QVERIFY(sent(kBildirim, QStringLiteral("gonder")).isEmpty());
    }

    // The four steps with shortened delays; a reply before the later ones
    // leaves 1 in place.
    void progressSteps()
    {
        auto c = settled();
        compose(*c);
        // Set before the send starts. The delays replace the normal ones so that the steps pass
        // within the test's waits.
        c->ilerlemeGecikmeleri = {10ms, 30ms, 50ms, 70ms};
        hold(QStringLiteral("gonder"), QStringLiteral("g"));
        f.notifier->setNextAnswer(true);
        QCoro::Task<bool> is = c->gonder();
        // Checked with no event loop in between: the queued answer lets the coroutine run past the
        // question and set its first message before gonder() hands back the task.
        QCOMPARE(c->ilerlemeMesaji(), QStringLiteral("Gönderiliyor..."));
        QVERIFY(!c->gonderimBitti());
        // 0.85 is as far as the timed steps go; with the reply held back, nothing may report 1.
        QVERIFY(QTest::qWaitFor([&] { return c->ilerlemeOrani() == 0.85; }, 3000));
        f.service->release(QStringLiteral("g"));
        QVERIFY(f.run(std::move(is)));
        QCOMPARE(c->ilerlemeOrani(), 1.0);
        QVERIFY(c->gonderimBitti());
        QVERIFY(c->ilerlemeMesaji().startsWith(QStringLiteral("Tamamlandı: ")));

        // The successful send has emptied the form, so it is filled in again.
        compose(*c);
        // One step at 10 ms and the rest from 300 ms on leave a gap in which the reply can arrive
        // with three steps still to come.
        c->ilerlemeGecikmeleri = {10ms, 300ms, 350ms, 400ms};
        f.notifier->setNextAnswer(true);
        QCoro::Task<bool> ikinci = c->gonder();
        // A new send starts from 0 again and doesn't show the 1.0 of the last one.
        QCOMPARE(c->ilerlemeOrani(), 0.0);
        QVERIFY(QTest::qWaitFor([&] { return c->ilerlemeOrani() == 0.15; }, 3000));
        QVERIFY(QTest::qWaitFor([&] { return f.service->heldCount(QStringLiteral("g")) == 1; }, 3000));
        f.service->release(QStringLiteral("g"));
        QVERIFY(f.run(std::move(ikinci)));
        // Longer than the last delay of 400 ms, so a step that had not been cancelled would have
        // pulled the value back below 1 by now.
        QTest::qWait(500);
        QCOMPARE(c->ilerlemeOrani(), 1.0);
    }

    // A refused send says the reply's message and keeps the composition.
    void refusedSendKeepsTheForm()
    {
        auto c = settled();
        compose(*c);
        alter(kBildirim, QStringLiteral("gonder"), [](FakeService::Reply &r) {
            // The whole reply is replaced, status included, so the text shown must come from the
            // body's `message`.
            r = FakeService::json(Json{{"success", false}, {"message", "SMS kotası doldu"}}, 400);
        });
        f.notifier->setNextAnswer(true);
        QVERIFY(!f.run(c->gonder()));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("SMS kotası doldu"));
        QCOMPARE(c->ilerlemeMesaji(), QStringLiteral("Hata: SMS kotası doldu"));
        // Trimming is done for the request alone; the field keeps exactly what was typed, blanks
        // included.
        QCOMPARE(c->mesajCtrl(), QStringLiteral("  Sayın {ad_soyad}, toplantı cuma günü.  "));
        QVERIFY(!c->gonderiliyor());
    }

    // The controller goes while the send's reply is held back.
    void droppedWhileTheSendIsHeld()
    {
        auto c = settled();
        compose(*c);
        hold(QStringLiteral("gonder"), QStringLiteral("g"));
        f.notifier->setNextAnswer(true);
        // The controller is passed as a parameter and not captured: a parameter is copied into the
        // coroutine's frame, whereas a capture would die with this temporary lambda at the first
        // suspension.
        Guarded::start([](std::shared_ptr<C> c) -> QCoro::Task<> { co_await c->gonder(); }(c));
        QVERIFY(QTest::qWaitFor([&] { return f.service->heldCount(QStringLiteral("g")) == 1; }, 3000));
        // Taken out of the container, closed, then let go by the test. The suspended send still
        // holds its own reference, so the object lives on until the reply comes, but closed.
        Di::instance().remove<C>();
        c->close();
        c.reset();
        f.notifier->clear();
        f.service->release(QStringLiteral("g"));
        // There is no task to await here, so a fixed wait gives a late message the time to show
        // itself.
        QTest::qWait(300);
        QVERIFY(f.notifier->snackbars().isEmpty());
        // A new controller starts with an empty form, although the dropped one was holding a
        // composed message.
        auto next = settled();
        QVERIFY(next->mesajCtrl().isEmpty());
    }

    // Failed or ill-shaped replies leave counts and statistics as they were.
    void badRepliesChangeNothing_data()
    {
        // The rows cover a server error, an answer that isn't JSON, the wrong container and text
        // where a number belongs. Most come with status 200, so the status alone can't reveal
        // them.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("count down") << "alici_say" << 503 << QByteArray("<html>Bakımda</html>");
        QTest::newRow("count of a list") << "alici_say" << 200 << QByteArray(R"({"success":true,"data":[1,2]})");
        QTest::newRow("count in text") << "alici_say" << 200 << QByteArray(R"({"success":true,"data":{"toplam":"çok"}})");
        QTest::newRow("statistics as html") << "istatistik" << 200 << QByteArray("<html></html>");
        QTest::newRow("statistics in text") << "istatistik" << 200
                                            << QByteArray(R"({"success":true,"data":{"ozet":{"toplam":"x"}}})");
        QTest::newRow("history of an object") << "liste" << 200 << QByteArray(R"({"success":true,"data":{"id":1}})");
    }
    void badRepliesChangeNothing()
    {
        QFETCH(QString, action);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        auto c = settled();
        const auto sayilar = c->aliciSayilari();
        const auto ozet = c->ozetIstatistik();
        const auto gecmis = c->gecmisListesi();
        // The totals must be above zero beforehand; with zeros, "left as it was" and "reset to
        // empty" would look the same.
        QVERIFY(sayilar.value(QStringLiteral("toplam")) > 0);
        QVERIFY(ozet.value(QStringLiteral("toplam")) > 0);
        alter(kBildirim, action, [status, body](FakeService::Reply &r) {
            r.status = status;
            r.body = body;
        });
        // The three loads run for each row. The two whose action isn't altered get their normal
        // reply, so they should end with the same values as well.
        f.run(c->aliciSayiniHesapla());
        f.run(c->istatistikYukle());
        f.run(c->gecmisYukle());
        QCOMPARE(c->aliciSayilari(), sayilar);
        QCOMPARE(c->ozetIstatistik(), ozet);
        QCOMPARE(c->gecmisListesi().size(), gecmis.size());
        // A load that fails must still take its flag down, or the page would show it as loading
        // for good.
        QVERIFY(!c->aliciSayisiYukleniyor());
        QVERIFY(!c->gecmisYukleniyor());
    }

    // The dates cover whole days; an unreadable time passes only without them.
    void historyDates_data()
    {
        QTest::addColumn<QString>("zaman");
        QTest::addColumn<bool>("suzgecli");
        QTest::addColumn<bool>("kalir");
        QTest::newRow("first moment") << "2026-03-01 00:00:00" << true << true;
        // The end date is given as 3 March 00:00, yet 23:59:59 that day still passes and 4 March
        // 00:00:00 doesn't: the end counts as a day, not as a moment.
        QTest::newRow("last second of the end day") << "2026-03-03 23:59:59" << true << true;
        QTest::newRow("with a T") << "2026-03-02T12:00:00" << true << true;
        QTest::newRow("the day after") << "2026-03-04 00:00:00" << true << false;
        QTest::newRow("the day before") << "2026-02-28 23:59:59" << true << false;
        // With a date filter set, a row whose time can't be read can't be shown to lie in the
        // range and is left out; without one the time isn't needed and the row stays.
        QTest::newRow("no time, filtered") << "" << true << false;
        QTest::newRow("no time") << "" << false << true;
        QTest::newRow("unreadable") << "dün" << true << false;
    }
    void historyDates()
    {
        QFETCH(QString, zaman);
        QFETCH(bool, suzgecli);
        QFETCH(bool, kalir);
        C::GecmisSuzgeci s;
        if (suzgecli) {
            s.baslangic = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
            s.bitis = QDateTime(QDate(2026, 3, 3), QTime(0, 0));
        }
        // The filter is a static function over one row, so no controller or service takes part
        // here.
        const Json satir{{"id", 1}, {"olusturma_tarihi", zaman.toStdString()}};
        QCOMPARE(C::gecmisteKalir(satir, s), kalir);
    }

    // A start after the end: an empty list, the filters shown as set.
    void startAfterEndIsEmpty()
    {
        auto c = settled();
        c->filtreBaslangic = QDateTime(QDate::currentDate(), QTime(0, 0));
        c->filtreBitis = QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0));
        f.run(c->gecmisYukle());
        QVERIFY(c->gecmisListesi().isEmpty());
        // The empty list has to be explained as the filters' doing, so they must still be reported
        // as active.
        QVERIFY(c->yerelSuzgecVar());
    }

    // The search lower-cases the Turkish way on both sides.
    void turkishSearch_data()
    {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<bool>("bulur");
        QTest::newRow("upper I is dotted") << "TOPLANTI" << false;
        QTest::newRow("lower") << "toplantı" << true;
        QTest::newRow("the first word") << "veli" << true;
        // İ has to become a plain i. The general Unicode lowering gives an i followed by a
        // combining dot, which wouldn't be found in "izin".
        QTest::newRow("dotted upper I") << "İZİN" << true;
        QTest::newRow("dotted i is not dotless") << "toplanti" << false;
        QTest::newRow("capitalised") << "Toplantısı" << true;
        // Blanks around the search text are ignored, and the message is searched as well as the
        // title.
        QTest::newRow("in the message") << "  CUMA " << true;
        QTest::newRow("missing") << "servis" << false;
    }
    void turkishSearch()
    {
        QFETCH(QString, aranan);
        QFETCH(bool, bulur);
        auto c = settled();
        // The search goes through the field and gecmisSuzgeci(), so the test covers how the filter
        // is built from the page as well as how it is applied. No dates are set, so the row needs
        // none.
        c->gecmisAramaCtrl = aranan;
        const Json satir{{"baslik", "Veli Toplantısı"}, {"mesaj", "Cuma günü izin yok"}};
        QCOMPARE(C::gecmisteKalir(satir, c->gecmisSuzgeci()), bulur);
    }

    // History from the scenario: at most 50, the channel filter, and the
    // local filters note that they see only those.
    void historyIsTheNewestFifty()
    {
        auto c = settled();
        // Matches the limit=50 of the request; the scenario has to hold at least that many
        // sendings for institution 1.
        QCOMPARE(c->gecmisListesi().size(), 50);
        QVERIFY(!c->yerelSuzgecVar());
        c->filtreKanal = QStringLiteral("eposta");
        // The loading flag alone could be read before the reload has begun, so the wait also asks
        // for the filtered size.
        QVERIFY(QTest::qWaitFor([&] { return !c->gecmisYukleniyor() && c->gecmisListesi().size() == 15; }, 3000));
        for (const Json &r : c->gecmisListesi())
            QCOMPARE(json::stringAt(r, "kanal"), QStringLiteral("eposta"));
        c->gecmisAramaCtrl = QStringLiteral("SERVİS");
        QVERIFY(c->yerelSuzgecVar());
        f.run(c->gecmisYukle());
        QVERIFY(!c->gecmisListesi().isEmpty());
        // Checks titles only, though the search covers messages too: a scenario row that has the
        // word in its message alone would fail here.
        for (const Json &r : c->gecmisListesi())
            QVERIFY(json::stringAt(r, "baslik").contains(QStringLiteral("Servis")));
    }

    void csv_data()
    {
        QTest::addColumn<QByteArray>("satirlar");
        QTest::addColumn<QString>("beklenen");
        // The header is written even when there are no rows, and each line, the last included,
        // ends in a line feed.
        const QString bas = QStringLiteral("id,baslik,mesaj,hedef,kanal,durum,alici_sayisi,basari,hata,tarih\n");
        QTest::newRow("empty") << QByteArray("[]") << bas;
        // Title and message are always quoted. Inner quotes are doubled, and a line feed becomes a
        // space, so that one sending stays on one line.
        QTest::newRow("quotes and line feeds")
            << QByteArray(json::dumpString(Json::array({Json{{"id", 7}, {"baslik", "Say \"merhaba\""}, {"mesaj", "iki\nsatır"},
                                                      {"hedef_kitle", "veli"}, {"kanal", "sms"}, {"durum", "gonderildi"},
                                                      {"alici_sayisi", 3}, {"basari_sayisi", 2}, {"hata_sayisi", 1},
                                                      {"olusturma_tarihi", "2026-03-05 10:00:00"}}}))
                              .toUtf8())
            << bas + QStringLiteral("7,\"Say \"\"merhaba\"\"\",\"iki satır\",veli,sms,gonderildi,3,2,1,2026-03-05 10:00:00\n");
        // Absent fields keep their column: title and message as "", the others as nothing between
        // the commas, which still makes ten columns.
        QTest::newRow("missing title and message")
            << QByteArray(R"([{"id":8,"kanal":"bildirim"}])")
            << bas + QStringLiteral("8,\"\",\"\",,bildirim,,,,,\n");
        // A text starting with =, + or @ gets a leading apostrophe so that a spreadsheet doesn't
        // run it as a formula. In the unquoted columns a comma turns into a space, "a,b" to "a b",
        // while the number -5 stays a number.
        QTest::newRow("formula guard")
            << QByteArray("[{\"id\":9,\"baslik\":\"=HYPERLINK(1)\",\"mesaj\":\"+90 555\",\"hedef_kitle\":\"@tumu\","
                          "\"kanal\":\"a,b\",\"alici_sayisi\":-5}]")
            << bas + QStringLiteral("9,\"'=HYPERLINK(1)\",\"'+90 555\",'@tumu,a b,,-5,,,\n");
    }
    void csv()
    {
        QFETCH(QByteArray, satirlar);
        QFETCH(QString, beklenen);
        auto c = settled();
        // The rows are put straight into the list, because the copy works on what is loaded and
        // not on a new read.
        c->gecmisListesi = rows(satirlar.constData());
        // Has to exist before the copy is made, since it is what catches the text.
        RecordingClipboard pano;
        c->csvKopyala();
        QCOMPARE(pano.text(), beklenen);
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("CSV panoya kopyalandı (%1 kayıt)").arg(c->gecmisListesi().size()));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Başarılı"));
    }

    // Retry and cancel ask first, each with its own question; "Vazgeç" sends nothing.
    void rowActionsAsk_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("dugme");
        // Compared with the end of the message, because a retry's message starts with a number
        // that depends on the scenario.
        QTest::addColumn<QString>("basari");
        QTest::newRow("retry") << "yeniden_dene" << "Yeniden Gönderilsin mi?" << "Yeniden Dene" << " kayıt yeniden gönderildi";
        QTest::newRow("cancel") << "iptal" << "Zamanlamayı İptal Et" << "İptal Et" << "Zamanlama iptal edildi";
        QTest::newRow("delete") << "sil" << "Bildirimi Sil" << "Sil" << "Bildirim silindi";
    }
    void rowActionsAsk()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, baslik);
        QFETCH(QString, dugme);
        QFETCH(QString, basari);
        auto c = settled();
        // Sending 3 is the scheduled one and can be cancelled, while 2 has failed recipients to
        // retry; the ids must be those of the scenario, since the confirmed action is really
        // answered by it.
        const Json satir = eylem == u"iptal"        ? Json{{"id", 3}, {"baslik", "Sınav Takvimi"}, {"durum", "zamanlandi"}}
                           : eylem == u"yeniden_dene" ? Json{{"id", 2}, {"hata_sayisi", 3}}
                                                      : Json{{"id", 2}};
        const Ofis::SatirEylemi e = eylem == u"iptal"          ? c->iptalEylemi()
                                    : eylem == u"yeniden_dene" ? c->yenidenDenemeEylemi()
                                                               : c->silmeEylemi();
        f.notifier->setNextAnswer(false);
        c->eylemSor(e, satir);
        // eylemSor() is not awaited, so a short wait gives a wrongly sent request the chance to be
        // recorded before its absence is checked.
        QTest::qWait(100);
        QVERIFY(sent(kBildirim, eylem).isEmpty());
        QCOMPARE(f.notifier->asked().last().title, baslik);
        QCOMPARE(f.notifier->asked().last().confirmLabel, dugme);
        f.notifier->setNextAnswer(true);
        c->eylemSor(e, satir);
        QVERIFY(QTest::qWaitFor([&] { return f.notifier->last().message.endsWith(basari); }, 3000));
        QCOMPARE(sent(kBildirim, eylem).size(), 1);
        // A successful action reloads the history, so the list shows the row's new state.
        QVERIFY(QTest::qWaitFor([&] { return !sent(kBildirim, QStringLiteral("liste")).isEmpty(); }, 3000));
    }

    // Placeholders go at the caret, over a selection, or at the end before
    // the field had focus.
    void placeholders_data()
    {
        // `bas` and `son` are the selection before the insertion, `imlec` the caret expected after
        // it.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("son");
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<int>("imlec");
        // -1 means the field never had a caret, so the text goes at the end. "{ad_soyad}" has 10
        // characters, which puts the caret at 10, or at 16 after the 6 of "Sayın ".
        QTest::newRow("never focused") << "" << -1 << -1 << "{ad_soyad}" << 10;
        QTest::newRow("never focused, at the end") << "Sayın " << -1 << -1 << "Sayın {ad_soyad}" << 16;
        QTest::newRow("at the caret") << "Sayın ," << 6 << 6 << "Sayın {ad_soyad}," << 16;
        QTest::newRow("over a word") << "Sayın veli," << 6 << 10 << "Sayın {ad_soyad}," << 16;
        // A selection made from right to left has its start after its end; 10 to 6 must replace
        // the same "veli" as 6 to 10.
        QTest::newRow("selected backwards") << "Sayın veli," << 10 << 6 << "Sayın {ad_soyad}," << 16;
    }
    void placeholders()
    {
        QFETCH(QString, metin);
        QFETCH(int, bas);
        QFETCH(int, son);
        QFETCH(QString, sonuc);
        QFETCH(int, imlec);
        auto c = settled();
        c->mesajCtrl = metin;
        c->mesajSecimi = C::Secim{bas, son};
        c->placeholderEkle(QStringLiteral("{ad_soyad}"));
        QCOMPARE(c->mesajCtrl(), sonuc);
        // Start and end are equal: the caret sits behind the inserted text with nothing selected,
        // so a second placeholder follows the first instead of replacing it.
        QCOMPARE(c->mesajSecimi(), (C::Secim{imlec, imlec}));
    }

    // A template fills the form and opens the send tab; a refused one says why.
    void templates()
    {
        auto c = settled();
        QCOMPARE(ids(c->ozelSablonlar()), (QStringList{"1", "2", "3"}));
        c->aktifSekme = 2;
        c->hedefKitle = QStringLiteral("ogrenci");
        c->sablonSec(QStringLiteral("Yeni Etkinlik"), QStringLiteral("{kurum} olarak etkinliğe bekliyoruz."));
        QCOMPARE(c->aktifSekme(), 0);
        QCOMPARE(c->baslikCtrl(), QStringLiteral("Yeni Etkinlik"));
        // The old selection referred to the text just replaced, so it is reset with it.
        QCOMPARE(c->mesajSecimi(), C::Secim{});
        QCOMPARE(c->hedefKitle(), QStringLiteral("ogrenci"));

        // A title of blanks counts as missing and is refused before a request is made.
        QVERIFY(!f.run(c->ozelSablonEkle(QStringLiteral("  "), QStringLiteral("genel"), QStringLiteral("x"))));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Başlık ve mesaj zorunlu"));
        QVERIFY(sent(kSablon, QStringLiteral("sablon_ekle")).isEmpty());

        QVERIFY(f.run(c->ozelSablonEkle(QStringLiteral("Kermes"), QStringLiteral("etkinlik"), QStringLiteral("Cumartesi"))));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Şablon eklendi"));
        // The new template arrives through a reload after the call has returned, hence the wait.
        // With it the scenario now holds four.
        QVERIFY(QTest::qWaitFor([&] { return c->ozelSablonlar().size() == 4; }, 3000));

        alter(kSablon, QStringLiteral("sablon_sil"), [](FakeService::Reply &r) {
            r = FakeService::json(Json{{"success", false}, {"message", "Şablon kullanımda"}}, 409);
        });
        QVERIFY(!f.run(c->ozelSablonSil(1)));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Şablon kullanımda"));
        // A refused deletion must leave the row in the list; removing it before the reply would
        // show here.
        QCOMPARE(c->ozelSablonlar().size(), 4);
    }

    // The delivery report: the newest ask alone, a failure not showing an
    // earlier report.
    void deliveryReport()
    {
        auto c = settled();
        QVERIFY(f.run(c->detayYukle(2)));
        QVERIFY(c->detayBildirim());
        const qint64 alici = json::intAt(*c->detayBildirim(), "alici_sayisi");
        // One record for each recipient, so the two numbers must agree within the scenario.
        QCOMPARE(c->detayKayitlari().size(), alici);
        int hatali = 0;
        // Adds 1 for each record with a status other than `gonderildi`, and the sum must equal the
        // sending's own failure count.
        for (const Json &k : c->detayKayitlari())
            hatali += json::stringAt(k, "durum") != u"gonderildi";
        QCOMPARE(hatali, json::intAt(*c->detayBildirim(), "hata_sayisi"));
        // Makes sure the comparison above wasn't merely zero against zero.
        QVERIFY(hatali > 0);
        // another institution's sending is refused, and nothing of #2 stays
        QVERIFY(!f.run(c->detayYukle(1001)));
        QVERIFY(!c->detayBildirim());
        QVERIFY(c->detayKayitlari().isEmpty());
        // The failure is kept as a read error under the report's own key, so the page can tell a
        // failed report from one without records.
        QVERIFY(!c->okumaHatasi(C::kDetayKayitlari).isEmpty());
        QVERIFY(!c->detayYukleniyor());
    }

    // Signing out and in as the second institution leaves nothing of the first.
    void secondInstitutionSeesOnlyItsOwn()
    {
        auto c = settled();
        compose(*c);
        // Filters, search and report are filled in first, so that the checks after signing out
        // have something to find cleared.
        c->filtreKanal = QStringLiteral("sms");
        c->gecmisAramaCtrl = QStringLiteral("veli");
        QVERIFY(f.run(c->detayYukle(2)));
        auto auth = f.controller();
        f.run(auth->logout());
        // The same controller object lives through the change of institution, so it has to empty
        // itself; these checks run straight after the sign-out, with no further wait.
        QVERIFY(c->gecmisListesi().isEmpty());
        QVERIFY(c->ozelSablonlar().isEmpty());
        QVERIFY(c->mesajCtrl().isEmpty() && c->baslikCtrl().isEmpty() && c->gecmisAramaCtrl().isEmpty());
        QCOMPARE(c->aliciSayilari(), C::bosAliciSayilari());
        QCOMPARE(c->ozetIstatistik(), C::bosIstatistik());
        QVERIFY(!c->filtreKanal());
        // Back to the defaults of a new form: the whole audience and push, not the parents and SMS
        // chosen by compose().
        QCOMPARE(c->hedefKitle(), QStringLiteral("tumu"));
        QCOMPARE(c->gonderimKanali(), QStringLiteral("bildirim"));
        QVERIFY(!c->detayBildirim() && c->detayKayitlari().isEmpty());
        f.signIn(*auth, 2);
        // No load is called here: signing in alone must make the controller read the new
        // institution's data.
        QVERIFY(QTest::qWaitFor([&] { return !c->gecmisListesi().isEmpty() && !c->ozelSablonlar().isEmpty(); }, 3000));
        QCOMPARE(ids(c->gecmisListesi()), (QStringList{"1001", "1002", "1003", "1004"}));
        QCOMPARE(ids(c->ozelSablonlar()), (QStringList{"101"}));
        // The total agrees with the four sendings listed above, so the statistics belong to
        // institution 2 as well.
        QVERIFY(QTest::qWaitFor([&] { return c->ozetIstatistik().value(QStringLiteral("toplam")) == 4; }, 3000));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after the class, in the line below.
NUVELA_REGISTER_TEST(KurumTopluBildirimControllerTest);
#include "kurum_toplu_bildirim_controller_test.moc"
