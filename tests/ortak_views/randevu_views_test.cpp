/*
 * Drives the appointment page, its cards, its dialogs and the detail page with simulated mouse and
 * key input against a fake service, then checks what is shown and what was sent. A scenario is
 * attached anew before each test, so the ids and row counts used here come from its data, and a
 * test may queue its own replies in front of it. Page clicks go through one helper that asks the
 * card delegate for positions, so no pixel coordinates are written down. Requests finish later, so
 * the tests wait for a model or a recorded action before comparing. Answers to dialogs are queued
 * before the step that opens them.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/recording_notifier.h"
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/ortak/controllers/randevu_controller.h"
#include "modules/ortak/views/randevu_detay_view.h"
#include "modules/ortak/views/randevu_dialoglari.h"
#include "modules/ortak/views/randevu_kart_delegate.h"
#include "modules/ortak/views/randevu_list_model.h"
#include "modules/ortak/views/randevu_view.h"
#include "modules/ortak/views/yeni_randevu_dialog.h"
#include "widgets/overlay/dialog_driver.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimeEdit>

using namespace std::chrono_literals;
using A = RandevuAksiyonlari::Aksiyon;

// Lets a list of actions be a column of test data. The macro has to stand at global scope, ahead
// of the first addColumn that uses the type.
Q_DECLARE_METATYPE(QList<RandevuAksiyonlari::Aksiyon>)

namespace {
// Queued replies are placed under this path, and recorded actions are looked up under it together
// with their action name.
const QString kPath = QStringLiteral("ortak/randevular.php");

// Builds the record through fromJson rather than field by field, so the tests start from parsed
// data. The requester is "ogrenci" 2 and the target "danisman" 1; a test that takes a viewer's
// side has to pass the matching role and id.
Randevu kayit(const char *durum, const char *tur = "online", bool puan = false)
{
    Json o{{"id", 8},
           {"talep_eden_id", 2},
           {"talep_eden_rol", "ogrenci"},
           {"hedef_id", 1},
           {"hedef_rol", "danisman"},
           {"durum", durum},
           {"tur", tur}};
    // An unrated record has no "puan" key at all, instead of a zero that could be read as a score.
    if (puan)
        o["puan"] = 4;
    return Randevu::fromJson(o);
}
} // namespace

class RandevuViewsTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;
    // Attached to the fixture's service, so it is made after the fixture is set up and dropped
    // before the fixture is torn down.
    std::unique_ptr<ScenarioService> scenario;
    // Made anew for each test, so first() and last() speak of the messages of that test only.
    std::unique_ptr<RecordingNotifier> notifier;

    // Opens the page as "danisman" 1 and waits for its incoming list. The 4 is tied to the
    // scenario data: adding an incoming appointment for this user there means changing it here as
    // well, or the wait runs to its timeout.
    std::unique_ptr<RandevuView> sayfa()
    {
        auto v = std::make_unique<RandevuView>(QStringLiteral("danisman"),
                                               1,
                                               QStringLiteral("Elif Yıldırım"),
                                               QStringLiteral("elif@example.org"));
        v->resize(900, 800);
        v->show();
        // The row count alone is not enough, since a load still running could replace the rows
        // between finding one and clicking it.
        f.waitUntil(
            [&] { return v->model(true)->rowCount() == 4 && !v->controller()->yukleniyor(); });
        return v;
    }
    // Returns the row of an id, or -1 when it is not in the list. Tests look the row up again
    // after an action, so they do not depend on the order the model keeps.
    int satir(RandevuListModel *m, qint64 id)
    {
        for (int i = 0; i < m->rowCount(); ++i)
            if (m->at(i).id == id)
                return i;
        return -1;
    }
    // Clicks the head of a card, or one of its buttons when an action is given. If the card does
    // not offer that action, the point stays on the head and the click opens or closes the card
    // instead, so a test should know which buttons to expect. The row must exist.
    void tikla(RandevuView &v, bool gelen, int row, std::optional<A> aksiyon = std::nullopt)
    {
        QListView *l = v.liste(gelen);
        // visualRect answers in viewport coordinates, which is why the click below goes to the
        // viewport and not to the list itself.
        const QRect item = l->visualRect(v.model(gelen)->index(row));
        QPoint at = v.delegate(gelen)->basAlani(item).center();
        if (aksiyon) {
            for (const auto &[a, r] :
                 v.delegate(gelen)->butonlar(item, v.model(gelen)->at(row), true))
                if (a == *aksiyon)
                    at = r.center();
        }
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    }

private Q_SLOTS:
    void init()
    {
        // The fixture comes first because the scenario needs its service to attach to.
        f.setUpAll();
        notifier = std::make_unique<RecordingNotifier>();
        scenario = std::make_unique<ScenarioService>();
        QString error;
        // A failure here leaves init with the loader's own text as the message, and QtTest then
        // skips the test body instead of running it without data.
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario->attach(*f.service);
        // Short enough to keep the search tests quick, yet long enough for a run of simulated keys
        // to end in a single search, which newAppointmentFindsAndRequests counts. The 50 ms wait
        // in newAppointmentNeedsATarget is chosen to be longer than this.
        YeniRandevuDialog::setAramaGecikmesiForTests(30);
    }
    void cleanup()
    {
        notifier.reset();
        scenario.reset();
        f.tearDownAll();
    }

    // Each row pairs a state with the side it is seen from: incoming rows use the target's role,
    // outgoing rows the requester's. The expected lists are compared in order, so they fix the
    // order of the actions too.
    void actionsOfEachState_data()
    {
        QTest::addColumn<Randevu>("r");
        QTest::addColumn<bool>("gelen");
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QList<A>>("beklenen");
        const QString d = QStringLiteral("danisman");
        const QString o = QStringLiteral("ogrenci");
        // The same waiting record gives two answers: the target may approve or reject, the
        // requester may only withdraw.
        QTest::newRow("waiting, incoming")
            << kayit("bekliyor") << true << d << QList<A>{A::onayla, A::reddet};
        QTest::newRow("waiting, outgoing")
            << kayit("bekliyor") << false << o << QList<A>{A::talebiIptal};
        // Joining comes first and only for an online meeting; the face to face row below differs
        // by exactly that one action.
        QTest::newRow("approved online")
            << kayit("onaylandi") << true << d << QList<A>{A::katil, A::tamamla, A::iptal};
        QTest::newRow("approved face to face")
            << kayit("onaylandi", "yuzyuze") << false << o << QList<A>{A::tamamla, A::iptal};
        // Rating is open only to the requester and only once. The next row adds a score and the
        // one after it switches to the target's side, and both end with no action.
        QTest::newRow("completed, requester")
            << kayit("tamamlandi") << false << o << QList<A>{A::degerlendir};
        QTest::newRow("completed, rated")
            << kayit("tamamlandi", "online", true) << false << o << QList<A>{};
        QTest::newRow("completed, target") << kayit("tamamlandi") << true << d << QList<A>{};
        QTest::newRow("rejected") << kayit("reddedildi") << true << d << QList<A>{};
        // A state the code does not know gives an empty list, so the card offers nothing that
        // might not apply.
        QTest::newRow("unknown word") << kayit("ertelendi") << true << d << QList<A>{};
    }
    void actionsOfEachState()
    {
        QFETCH(Randevu, r);
        QFETCH(bool, gelen);
        QFETCH(QString, rol);
        // Gives the id that belongs to the role in kayit: 2 for "ogrenci", otherwise 1.
        const qint64 id = rol == u"ogrenci" ? 2 : 1;
        QTEST(RandevuAksiyonlari::icin(r, gelen, rol, id), "beklenen");
    }

    void cardRows()
    {
        // Address, short code and reason are all filled in, so a row missing from the result was
        // left out by satirlar and not for want of data.
        Randevu r = kayit("iptal", "online");
        r.adres = QStringLiteral("Oda 2");
        r.kisaKod = QStringLiteral("K7");
        r.iptalNedeni = QStringLiteral("Hasta");
        QStringList etiketler;
        for (const auto &[e, d] : RandevuKartDelegate::satirlar(r))
            etiketler << e;
        // An online card hides the address; the short link shows under the host.
        QCOMPARE(etiketler, (QStringList{"Süre", "Tür", "Kısa Link", "İptal Nedeni"}));
        // Index 2 is the short link row of the list just compared. Its value is the host, "/r/"
        // and the code "K7", without a scheme.
        QCOMPARE(RandevuKartDelegate::satirlar(r).at(2).second,
                 QStringLiteral("nuvela.com.tr/r/K7"));
        // The same record, now face to face and without a code: the third row changes from the
        // link to the address while the others stay where they were.
        r.tur = QStringLiteral("yuzyuze");
        r.kisaKod.clear();
        etiketler.clear();
        for (const auto &[e, d] : RandevuKartDelegate::satirlar(r))
            etiketler << e;
        QCOMPARE(etiketler, (QStringList{"Süre", "Tür", "Adres", "İptal Nedeni"}));
        QCOMPARE(RandevuAksiyonlari::durumRengi(QStringLiteral("ertelendi")), QColor(0xFFA000));
    }

    // The first click opens the card, the next two press its approve button. The controller has to
    // drop the second press, and the single recorded action shows that it did.
    void approvingSendsOnceAndShowsTheNewState()
    {
        auto v = sayfa();
        RandevuListModel *m = v->model(true);
        const int row = satir(m, 2);
        QVERIFY(row >= 0);
        tikla(*v, true, row);
        QVERIFY(m->acik(row));
        TestSupport::saveScreenshot(v.get(), QStringLiteral("randevular_acik_kart"));
        tikla(*v, true, row, A::onayla);
        tikla(*v, true, row, A::onayla); // a second press while the first is under way
        // Waits for the model rather than for the request, so the count below is taken after the
        // reply has been worked in.
        QVERIFY(f.waitUntil([&] { return m->at(satir(m, 2)).durum == u"onaylandi"; }));
        QCOMPARE(f.actions(kPath, QStringLiteral("onayla")).size(), 1);
        QCOMPARE(notifier->snackbars().first().title, QStringLiteral("Onaylandı"));
        // Approved face to face now: complete and cancel.
        QCOMPARE(RandevuAksiyonlari::icin(m->at(satir(m, 2)), true, QStringLiteral("danisman"), 1),
                 (QList<A>{A::tamamla, A::iptal}));
    }

    // The reason is typed into the dialog by a queued handler and then read back from the request
    // body.
    void rejectingAsksTheReason()
    {
        auto v = sayfa();
        const int row = satir(v->model(true), 2);
        tikla(*v, true, row);
        // Queued before the click, because the dialog is opened by that click and needs its answer
        // ready. A failed check inside the handler leaves only the handler; the test is still
        // marked as failed, but it goes on.
        DialogDriver::instance().onNextDialog([](QDialog *d) {
            auto *nd = qobject_cast<RandevuNedenDialog *>(d);
            QVERIFY(nd);
            QCOMPARE(nd->windowTitle(), QStringLiteral("Red Nedeni"));
            // The spaces at both ends are deliberate: the body below must carry them unchanged, so
            // the text is not trimmed on its way.
            nd->alan()->setPlainText(QStringLiteral(" yoğunum "));
            nd->accept();
        });
        tikla(*v, true, row, A::reddet);
        QVERIFY(f.waitUntil([&] { return !f.actions(kPath, QStringLiteral("reddet")).isEmpty(); }));
        QCOMPARE(json::stringAt(f.actions(kPath, QStringLiteral("reddet")).first().json, "neden"),
                 QStringLiteral(" yoğunum "));
    }

    // Withdrawing one's own request goes out as the "iptal" action with an empty reason. No dialog
    // handler is queued, since none should be asked for.
    void outgoingCancelNeedsNoDialog()
    {
        auto v = sayfa();
        // The outgoing list is on the second tab. It has to be the current one before its item
        // rectangles are of use for a click.
        v->sekmeler()->setCurrentIndex(1);
        QVERIFY(f.waitUntil([&] { return v->model(false)->rowCount() == 1; }));
        tikla(*v, false, 0);
        tikla(*v, false, 0, A::talebiIptal);
        QVERIFY(f.waitUntil([&] { return !f.actions(kPath, QStringLiteral("iptal")).isEmpty(); }));
        QCOMPARE(json::stringAt(f.actions(kPath, QStringLiteral("iptal")).first().json, "neden"),
                 QString());
        // The withdrawn request stays in the list with its new state; it is not removed.
        QVERIFY(f.waitUntil([&] { return v->model(false)->at(0).durum == u"iptal"; }));
    }

    void ratingSendsTheScore()
    {
        RandevuView v(QStringLiteral("veli"), 1, QStringLiteral("Hülya"), {});
        v.show();
        // The parent made three: the upcoming one, the one already rated and
        // the request to the institution.
        QVERIFY(f.waitUntil([&] { return v.model(false)->rowCount() == 3; }));
        // Searched by id so that the test does not rest on the order of the three rows.
        int rated = -1;
        for (int row = 0; row < 3; ++row) {
            if (v.model(false)->at(row).id == 3)
                rated = row;
        }
        QVERIFY(rated >= 0);
        // Already rated by the scenario: no button.
        QVERIFY(
            RandevuAksiyonlari::icin(v.model(false)->at(rated), false, QStringLiteral("veli"), 1)
                .isEmpty());
        // The slider begins at the full score of 5. Moving it to 4 makes sure the sent value is
        // the chosen one and not the default.
        DialogDriver::instance().onNextDialog([](QDialog *d) {
            auto *pd = qobject_cast<RandevuPuanDialog *>(d);
            QVERIFY(pd);
            QCOMPARE(pd->puan(), 5.0);
            pd->kaydirici()->setValue(4);
            pd->accept();
        });
        // Called directly because this rated appointment has no button to click. The view still
        // opens the dialog and sends the score, so the path behind the button is covered.
        v.uygula(false, rated, A::degerlendir);
        QVERIFY(f.waitUntil(
            [&] { return !f.actions(kPath, QStringLiteral("degerlendir")).isEmpty(); }));
        const Json body = f.actions(kPath, QStringLiteral("degerlendir")).first().json;
        // A whole score must still travel as a floating-point number: 4 on the slider is 4.0 in
        // the body, not the integer 4.
        QVERIFY(body.at("puan").is_number_float());
        QCOMPARE(body.at("puan").get<double>(), 4.0);
        QCOMPARE(json::stringAt(body, "yorum"), QString());
    }

    // Both replies are empty and held back for 200 ms, which leaves time to see the loading state
    // before the empty one replaces it.
    void loadingAndEmptyStates()
    {
        FakeService::Reply yavas = OrtakFixture::data(Json::array());
        yavas.delay = 200ms;
        f.service->enqueue(kPath, yavas);
        f.service->enqueue(kPath, yavas);
        RandevuView v(QStringLiteral("ogretmen"), 5, QStringLiteral("Mehmet"), {});
        auto *durum = v.findChild<QStackedWidget *>();
        // True straight after construction, so the page begins loading by itself without being
        // shown. The stack is on page 0 while loading and moves to page 1 once the lists have come
        // back empty.
        QVERIFY(v.controller()->yukleniyor());
        QCOMPARE(durum->currentIndex(), 0);
        QVERIFY(f.waitUntil([&] { return !v.controller()->yukleniyor(); }));
        QCOMPARE(durum->currentIndex(), 1);
        QVERIFY(v.findChild<QLabel *>() != nullptr);
        TestSupport::saveScreenshot(&v, QStringLiteral("randevular_bos"), 900);
    }

    // Deletes the page while its replies are still on their way. The wait of 300 ms outlasts the
    // 200 ms delay, so the replies arrive when the view is gone; a callback that still reached for
    // it would fail here.
    void droppedWhileRefreshIsHeldBack()
    {
        FakeService::Reply yavas = OrtakFixture::data(Json::array());
        yavas.delay = 200ms;
        f.service->enqueue(kPath, yavas);
        f.service->enqueue(kPath, yavas);
        // Held by a QPointer, which turns null once the object is destroyed.
        QPointer<RandevuView> v = new RandevuView(QStringLiteral("ogretmen"), 6, {}, {});
        delete v;
        QTest::qWait(300);
        QVERIFY(!v);
        // The next page works as before.
        auto w = sayfa();
        QCOMPARE(w->model(true)->rowCount(), 4);
    }

    // Makes pictures only. One card is opened first so that an open and a closed card can be seen
    // together.
    void screenshots()
    {
        auto v = sayfa();
        RandevuListModel *m = v->model(true);
        m->acKapat(satir(m, 1));
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(v.get(), QStringLiteral("randevular"), w);
        v->sekmeler()->setCurrentIndex(1);
        TestSupport::saveScreenshot(v.get(), QStringLiteral("randevular_giden"), 900);
    }

    // The literals are stored as QString by QtTest, which reads them as UTF-8, so the Turkish
    // letters arrive whole.
    void detailPage_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("neden");
        QTest::addColumn<QString>("cumle");
        QTest::newRow("waiting") << "bekliyor"
                                 << "online"
                                 << ""
                                 << "Randevu hedef tarafından henüz onaylanmadı.";
        // A reason follows the sentence after " · ". The next row has none, and there the
        // separator must be gone as well.
        QTest::newRow("rejected with reason") << "reddedildi"
                                              << "online"
                                              << "Dolu"
                                              << "Bu randevu reddedildi. · Dolu";
        QTest::newRow("rejected") << "reddedildi"
                                  << "online"
                                  << ""
                                  << "Bu randevu reddedildi.";
        QTest::newRow("cancelled") << "iptal"
                                   << "online"
                                   << "Hasta"
                                   << "Bu randevu iptal edildi. · Hasta";
        QTest::newRow("completed") << "tamamlandi"
                                   << "online"
                                   << ""
                                   << "Bu randevu tamamlandı.";
        QTest::newRow("approved face to face") << "onaylandi"
                                               << "yuzyuze"
                                               << ""
                                               << "Bu yüz yüze bir görüşme. Online katılım yok.";
        // An unknown state falls back to the sentence for a meeting that has not begun, rather
        // than to an empty label.
        QTest::newRow("unknown") << "ertelendi"
                                 << "online"
                                 << ""
                                 << "Görüşme henüz başlamadı.";
    }
    void detailPage()
    {
        QFETCH(QString, durum);
        QFETCH(QString, tur);
        QFETCH(QString, neden);
        // The temporary byte arrays live until the end of this statement, long enough for kayit to
        // build its record from the pointers.
        Randevu r = kayit(durum.toUtf8().constData(), tur.toUtf8().constData());
        // The reason goes only into the field of its own state, so "Dolu" is a rejection reason
        // and "Hasta" a cancellation reason; for other states both fields stay empty.
        r.redNedeni = durum == u"reddedildi" ? neden : QString();
        r.iptalNedeni = durum == u"iptal" ? neden : QString();
        r.adres = QStringLiteral("Rehberlik Servisi");
        RandevuDetayView v(r, {});
        QTEST(v.findChild<QLabel *>(QStringLiteral("durumMesaji"))->text(), "cumle");
        // None of these rows is an approved online meeting, so the join button is not created at
        // all, which differs from the disabled button in detailJoin.
        QVERIFY(!v.katilButonu());
        // The address shows for either kind.
        QVERIFY(v.findChild<QWidget *>(QStringLiteral("bilgi_adres")));
        // No subject was set, so the heading shows the general word.
        QCOMPARE(v.findChild<QLabel *>(QStringLiteral("konu"))->text(), QStringLiteral("Görüşme"));
    }

    // Two pages are built from one approved online record. Without a callback the join button
    // exists but is disabled; with one it is enabled and a click calls it once.
    void detailJoin()
    {
        Randevu r = kayit("onaylandi");
        r.konu = QStringLiteral("Deneme sınavı");
        r.tarih = QStringLiteral("2026-12-16");
        r.baslangicSaati = QStringLiteral("15:30:00");
        r.mesaj = QStringLiteral("Planı konuşalım.");
        r.talepEdenAd = QStringLiteral("Zeynep Arslan");
        r.hedefAd = QStringLiteral("Elif Yıldırım");
        RandevuDetayView yok(r, {});
        QVERIFY(!yok.katilButonu()->isEnabled());
        int katildi = 0;
        RandevuDetayView v(r, [&] { ++katildi; });
        QVERIFY(v.katilButonu()->isEnabled());
        QTest::mouseClick(v.katilButonu(), Qt::LeftButton);
        QCOMPARE(katildi, 1);
        // The time is cut to hours and minutes, "15:30:00" to "15:30", while the date keeps its
        // stored form.
        QCOMPARE(v.findChild<QLabel *>(QStringLiteral("zaman"))->text(),
                 QStringLiteral("2026-12-16 · 15:30"));
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&v, QStringLiteral("randevu_detay"), w);
    }

    void newAppointmentNeedsATarget()
    {
        // The shared controller gets its user before the dialog is built.
        RandevuController::bul()->init(QStringLiteral("Elif"), 1, QStringLiteral("danisman"));
        YeniRandevuDialog d(QStringLiteral("danisman"), 1);
        d.show();
        QTest::mouseClick(d.gonderButonu(), Qt::LeftButton);
        QCOMPARE(notifier->last().title, QStringLiteral("Eksik"));
        QCOMPARE(notifier->last().message, QStringLiteral("Hedef kişiyi seçin"));
        QCOMPARE(d.sonucMetni(), QStringLiteral("En az 2 karakter yazın"));
        // Longer than the search delay, so a request sent late would be recorded before the count.
        QTest::qWait(50);
        QCOMPARE(f.actions(kPath, QStringLiteral("olustur")).size(), 0);
    }

    // Goes through the whole form: search, choice, date, time, length, kind and sending. It then
    // checks the one request that results, including the keys that must not be in it.
    void newAppointmentFindsAndRequests()
    {
        // A fixed day makes the default date predictable: with 1 March as today, the field starts
        // at 2 March.
        Clock::setSource([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); });
        auto ctrl = RandevuController::bul();
        ctrl->init(QStringLiteral("Elif"), 1, QStringLiteral("danisman"));
        auto *d = new YeniRandevuDialog(QStringLiteral("danisman"), 1);
        // The dialog deletes itself on closing, so the guard turning null is the sign that the
        // request succeeded and the dialog closed.
        QPointer<YeniRandevuDialog> guard(d);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        QCOMPARE(d->tarihAlani()->date(), QDate(2026, 3, 2));
        QTest::mouseClick(d->rolCipi(QStringLiteral("veli")), Qt::LeftButton); // off
        QTest::keyClicks(d->aramaAlani(), QStringLiteral("Zeyn"));
        QVERIFY(f.waitUntil([&] { return d->sonucListesi()->count() > 0; }));
        const auto aramalar
            = f.actions(QStringLiteral("ortak/mesajlasma.php"), QStringLiteral("search_users"));
        QCOMPARE(aramalar.size(), 1); // one search after the last key
        QCOMPARE(aramalar.first().queryValue(QStringLiteral("q")), QStringLiteral("Zeyn"));
        // The role switched off above, "veli", is missing here; the others are joined by commas in
        // a fixed order.
        QCOMPARE(aramalar.first().queryValue(QStringLiteral("roller")),
                 QStringLiteral("ogrenci,ogretmen,danisman,kurum"));
        d->sec(0);
        QVERIFY(!d->sonucListesi()->isVisible());
        d->tarihAlani()->setDate(QDate(2026, 3, 5));
        // The field shows day and month without leading zeros. The request below uses 2026-03-05,
        // so the shown text is not what is sent.
        QCOMPARE(d->tarihAlani()->text(), QStringLiteral("5/3/2026"));
        d->saatAlani()->setTime(QTime(9, 5));
        // Position 3 goes out as 45 minutes.
        d->sureKaydirici()->setValue(3);
        QTest::mouseClick(d->turButonu(false), Qt::LeftButton);
        QVERIFY(d->adresAlani()->isVisible());
        // Typed while the meeting is face to face, then the kind is switched back, so the body
        // must leave this text out even though the field was filled.
        d->adresAlani()->setPlainText(QStringLiteral("Oda 3"));
        QTest::mouseClick(d->turButonu(true), Qt::LeftButton); // back to online: no address
        for (int w : {500, 900})
            TestSupport::saveScreenshot(d, QStringLiteral("yeni_randevu"), w, 720);
        QTest::mouseClick(d->gonderButonu(), Qt::LeftButton);
        QVERIFY(!d->gonderButonu()->isEnabled());
        QTest::mouseClick(d->gonderButonu(), Qt::LeftButton); // busy: nothing more
        QVERIFY(f.waitUntil([&] { return !guard; }));
        const auto sent = f.actions(kPath, QStringLiteral("olustur"));
        QCOMPARE(sent.size(), 1);
        const Json b = sent.first().json;
        QCOMPARE(json::stringAt(b, "tarih"), QStringLiteral("2026-03-05"));
        QCOMPARE(json::stringAt(b, "baslangic_saati"), QStringLiteral("09:05"));
        QCOMPARE(json::intAt(b, "sure_dakika"), 45);
        QCOMPARE(json::stringAt(b, "tur"), QStringLiteral("online"));
        QCOMPARE(json::stringAt(b, "hedef_rol"), QStringLiteral("ogrenci"));
        // Empty optional fields are left out of the body instead of being sent as empty strings.
        QVERIFY(!b.contains("konu") && !b.contains("mesaj") && !b.contains("adres"));
        QCOMPARE(notifier->last().title, QStringLiteral("Randevu Oluşturuldu"));
        QCOMPARE(notifier->last().message, QStringLiteral("Randevu talebiniz gönderildi"));
    }

    // The search hit has an id that is not a number and no name. It is still listed, with an empty
    // text, and can be chosen; the refusal comes on sending, before any request goes out.
    void invalidTargetIsRefused()
    {
        RandevuController::bul()->init(QStringLiteral("Elif"), 1, QStringLiteral("danisman"));
        f.service->enqueue(QStringLiteral("ortak/mesajlasma.php"),
                           OrtakFixture::data(Json::array({Json{{"id", "x"}, {"ad_soyad", ""}}})));
        YeniRandevuDialog d(QStringLiteral("danisman"), 1);
        d.show();
        QTest::keyClicks(d.aramaAlani(), QStringLiteral("a"));
        QVERIFY(f.waitUntil([&] { return d.sonucListesi()->count() == 1; }));
        QCOMPARE(d.sonucListesi()->item(0)->text(), QString());
        d.sec(0);
        d.gonder();
        QCOMPARE(notifier->last().message, QStringLiteral("Geçersiz hedef"));
        QCOMPARE(f.actions(kPath, QStringLiteral("olustur")).size(), 0);
    }
};

// The test class is defined in a source file, so the moc output has to be included after it.
NUVELA_REGISTER_TEST(RandevuViewsTest);
#include "randevu_views_test.moc"
