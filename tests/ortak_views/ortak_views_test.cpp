/*
 * Exercises the shared views on top of fake backends and devices: the notification panel, its list
 * model and detail page, the conversation list, the search for people, message bubbles with their
 * players, the voice recorder, avatars and the conversation screen. A test either sets a
 * controller's reactive fields or lets requests be answered through f.service, then reads the
 * result from the widgets, often by object name. init() installs a default answer for messaging
 * requests, which failedSendsKeepTextAndAttachment replaces before it builds its view. Screenshots
 * are taken on the way, and no check reads them.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/markup_check.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/controllers/mesajlasma_controller.h"
#include "modules/ortak/views/bildirim_detay_view.h"
#include "modules/ortak/views/bildirim_list_model.h"
#include "modules/ortak/views/bildirim_panel.h"
#include "modules/ortak/views/mesaj_listesi_view.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "modules/ortak/views/randevu_detay_view.h"
#include "modules/ortak/views/rol_avatar.h"
#include "modules/ortak/views/ses_kayit_widget.h"
#include "modules/ortak/views/ses_oynatici.h"
#include "modules/ortak/views/sohbet_detay_view.h"
#include "modules/ortak/views/sohbet_listesi_item.h"
#include "modules/ortak/views/sohbetler_view.h"
#include "modules/ortak/views/video_oynatici.h"
#include "modules/ortak/views/yeni_sohbet_view.h"
#include "platform/media_player.h"
#include "widgets/icons/app_fonts.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {
// Saves the widget at 500, 900 and 1400 px wide.
void saveAtWidths(QWidget *widget, const QString &name, int height = 800)
{
    // Without the variable the widget is neither resized nor shown; with it, the widget is left at
    // 1400 px. Callers that check geometry afterwards have to set the size themselves.
    if (qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
        return;
    for (int width : {500, 900, 1400}) {
        widget->resize(width, height);
        widget->show();
        // Lets the layout settle at the new width before the picture is taken.
        QApplication::processEvents();
        TestSupport::saveScreenshot(widget, name + u'_' + QString::number(width));
    }
}

const QString kMesajlasma = QStringLiteral("ortak/mesajlasma.php");

// A recorder that writes an empty file instead of capturing sound.
class FakeRecorder : public SesKaydedici
{
public:
    // Cleared by recorderLimitAndCancel to play a refused permission.
    bool izin = true;
    QString path;
    bool izinVar() override { return izin; }
    bool kaydedebilir() override { return true; }
    // The file is really created, so that tests can see it kept after a finished recording and
    // removed after a cancelled one.
    QCoro::Task<bool> basla(QString p) override
    {
        path = p;
        QFile f(p);
        co_return f.open(QIODevice::WriteOnly);
    }
    // Returns the path of the latest basla(), which stays set after the recording has ended.
    QCoro::Task<std::optional<QString>> durdur() override { co_return path; }
};

Bildirim bildirim(qint64 id, const QString &kategori, bool okundu, const QString &icerik = {})
{
    Bildirim b;
    b.id = id;
    b.kategori = kategori;
    b.okundu = okundu;
    b.baslik = QStringLiteral("Bildirim %1").arg(id);
    b.icerik = icerik;
    // A higher id is older, by ten minutes each: id 3 lies 30 minutes back.
    b.createdAt = QDateTime::currentDateTime().addSecs(-id * 600);
    b.gonderenAd = QStringLiteral("Ayşe Yılmaz");
    return b;
}

// A message in conversation 3, the first one hazirController() lists. Role and id of the sender
// together decide whose side it is on.
Mesaj mesaj(qint64 id, MesajTipi tip, const QString &rol, qint64 gonderen)
{
    Mesaj m;
    m.id = id;
    m.sohbetId = 3;
    m.tip = tip;
    m.gonderenRol = rol;
    m.gonderenId = gonderen;
    m.icerik = QStringLiteral("Merhaba, yarınki görüşmeyi saat 15:00'e alabilir miyiz? %1").arg(id);
    // The remainder keeps the minute valid for any positive id: 75 gives 09:15. The times start
    // over after 59, so with many messages they do not rise along with the ids.
    m.createdAt = QDateTime(QDate(2025, 3, 4), QTime(9, int(id % 60)));
    return m;
}

// A controller for ogrenci 7 with three conversations already in its list, so that tests need no
// list request to have rows.
std::shared_ptr<MesajlasmaController> hazirController()
{
    auto c = makeController<MesajlasmaController>();
    // Registered under the tag for this role and id, so that a view built for ogrenci 7 finds this
    // controller instead of making its own; conversationListAndPanel checks that.
    Di::instance().put(c, MesajlasmaController::etiket(QStringLiteral("ogrenci"), 7));
    c->init(7, std::nullopt, QStringLiteral("ogrenci"));
    // The rows differ on purpose: a text with blanks around it, a voice note with more than 99
    // unread, and a row that names neither the other side nor a date.
    const char *rows = R"([
        {"sohbet_id":3,"okunmamis":5,"son_mesaj_icerik":"  Yarın görüşelim  ","son_mesaj_tarihi":"2099-01-01 10:00:00",
         "karsi_taraf":[{"rol":"danisman","id":4,"ad_soyad":"Ayşe Yılmaz"}]},
        {"sohbet_id":4,"okunmamis":120,"son_mesaj_tipi":"ses","son_mesaj_tarihi":"2025-01-01 10:00:00",
         "karsi_taraf":[{"rol":"ogretmen","id":5,"ad_soyad":"Mehmet Öztürk"}]},
        {"sohbet_id":5,"son_mesaj_tipi":"resim"}])";
    QList<MesajSohbet> list;
    for (const Json &r : json::parse(QByteArrayView(rows)))
        list.append(MesajSohbet::fromJson(r));
    c->sohbetler = list;
    return c;
}
} // namespace

class OrtakViewsTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;

private Q_SLOTS:
    void initTestCase()
    {
        AppFonts::registerAll();
        // With animations off, widgets reach their final place at once and positions can be
        // compared right after showing them.
        UiAnimations::setEnabled(false);
    }
    void init()
    {
        f.setUpAll();
        f.service->respond(kMesajlasma, [](const FakeService::Request &r) {
            // A GET finds nothing, so messages and search results have to come from a sent message
            // or from the test itself.
            if (r.method == "GET")
                return OrtakFixture::data(Json::array());
            // The answer echoes the text that was sent, as a message from ogrenci 7, the user the
            // tests open their views for.
            if (json::stringAt(r.json, "action") == u"send_message")
                return OrtakFixture::data(Json{{"id", 900},
                                               {"sohbet_id", 3},
                                               {"gonderen_rol", "ogrenci"},
                                               {"gonderen_id", 7},
                                               {"icerik", r.json["icerik"]}});
            return FakeService::json(Json{{"success", true}});
        });
    }
    void cleanup() { f.tearDownAll(); }

    void panelChipsAndCounts()
    {
        QWidget host;
        // The panel keeps a pointer to this flag, so it is declared first and outlives the panel.
        Rx<bool> acik{true};
        int kapatildi = 0;
        auto c = BildirimController::bul();
        c->bildirimler = {
            bildirim(
                1, QStringLiteral("odev"), false, QStringLiteral("Matematik ödevi yarın teslim.")),
            bildirim(2, QStringLiteral("sinav"), true),
            bildirim(3, QStringLiteral("randevu"), false)};
        c->okunmamis = 3;
        // The counts are set by hand and do not follow from the list, which has a single odev row.
        // The chips go by these counts.
        c->kategoriSayilari = {{QStringLiteral("odev"), 2},
                               {QStringLiteral("sinav"), 0},
                               {QStringLiteral("randevu"), 1}};
        // The panel is a child of host but lives on the stack. Declared later, it is destroyed
        // first and leaves its parent, so host does not try to delete it.
        BildirimPanel panel({&acik,
                             [&] {
                                 ++kapatildi;
                                 acik = false;
                             },
                             QColor(0xFF667EEA),
                             {}},
                            &host);
        host.resize(900, 700);
        host.show();
        // The empty code is the chip for all. sinav has the count 0 and gets no chip, although the
        // list contains such a row.
        QCOMPARE(panel.cipKodlari(),
                 (QStringList{QString(), QStringLiteral("odev"), QStringLiteral("randevu")}));
        QCOMPARE(panel.findChild<QPushButton *>(QStringLiteral("cip_tumu"))->text(),
                 QStringLiteral("Tümü  3"));
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("okunmamisEtiketi"))->text(),
                 QStringLiteral("3 okunmamış"));
        // The panel's page is docked to the right edge of its host.
        QCOMPARE(panel.sayfa()->x(), 900 - BildirimPanel::kGenislik);
        saveAtWidths(&host, QStringLiteral("bildirim_panel"));
        // saveAtWidths() may have left the host 1400 px wide.
        host.resize(900, 700);
        QApplication::processEvents();

        // A chip's tap rebuilds the chips: the tapped one lives until its
        // click has returned, and the new row shows the choice.
        QPointer<QPushButton> odev = panel.findChild<QPushButton *>(QStringLiteral("cip_odev"));
        QTest::mouseClick(odev, Qt::LeftButton);
        QVERIFY(odev);
        // Deferred deletions wait for the event loop, which the test has not returned to. Sending
        // them now lets the old chip's end be checked here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!odev);
        QCOMPARE(c->seciliKategori(), QStringLiteral("odev"));
        // The old row is gone and a single new chip has taken its place.
        QCOMPARE(panel.findChildren<QPushButton *>(QStringLiteral("cip_odev")).size(), 1);

        // Without unread records and counts, the chip for all remains and loses its number.
        c->okunmamis = 0;
        c->kategoriSayilari.set({});
        QCOMPARE(panel.cipKodlari(), QStringList{QString()});
        QCOMPARE(panel.findChild<QPushButton *>(QStringLiteral("cip_tumu"))->text(),
                 QStringLiteral("Tümü"));

        QTest::mouseClick(panel.findChild<QToolButton *>(QStringLiteral("kapatButonu")),
                          Qt::LeftButton);
        // The button calls back once, and the panel hides because the callback clears the shared
        // flag.
        QCOMPARE(kapatildi, 1);
        QVERIFY(!panel.isVisible());
    }

    // A record is short up to and including 80 characters, and a medium makes it not short
    // whatever its length.
    void shortNotificationsGoToTheHost_data()
    {
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<QString>("medya");
        QTest::addColumn<bool>("kisa");
        QTest::newRow("80 characters") << 80 << "" << true;
        QTest::newRow("81 characters") << 81 << "" << false;
        QTest::newRow("with medium") << 10 << "https://x/y.png" << false;
    }
    void shortNotificationsGoToTheHost()
    {
        QFETCH(int, uzunluk);
        QFETCH(QString, medya);
        QFETCH(bool, kisa);
        Bildirim b = bildirim(4, QStringLiteral("mesaj"), false, QString(uzunluk, u'a'));
        if (!medya.isEmpty())
            b.medyaUrl = medya;
        QCOMPARE(BildirimPanel::kisaMi(b), kisa);

        QWidget host;
        Rx<bool> acik{true};
        QList<Bildirim> verilen;
        auto c = BildirimController::bul();
        c->bildirimler = {b};
        BildirimPanel panel({&acik,
                             [&] { acik = false; },
                             QColor(0xFF667EEA),
                             [&](const Bildirim &x) {
                                 verilen << x;
                             }},
                            &host);
        host.resize(900, 600);
        host.show();
        // Activates the row directly. A short record goes to the callback given above; a longer
        // one, or one with a medium, must not reach it.
        panel.satiraTikla(0);
        QCOMPARE(verilen.size(), kisa ? 1 : 0);
        if (kisa)
            QVERIFY(!verilen.first().okundu); // handed on as shown
        // The panel closes in both cases, and below a request goes out in both cases, as the
        // record was unread.
        QVERIFY(!acik());
        QVERIFY(f.waitUntil(
            [&] { return f.service->count(QStringLiteral("ortak/bildirimler.php")) >= 1; }));
    }

    // Plays a swipe to the left over the first row, as single mouse events.
    void swipeDeletes()
    {
        QWidget host;
        Rx<bool> acik{true};
        auto c = BildirimController::bul();
        c->bildirimler = {bildirim(1, QStringLiteral("odev"), false),
                          bildirim(2, QStringLiteral("sinav"), true)};
        BildirimPanel panel({&acik, [] {}, QColor(0xFF667EEA), {}}, &host);
        host.resize(900, 600);
        host.show();
        QListView *list = panel.liste();
        // The row's rectangle is reliable only after the window has been laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QRect row = list->visualRect(list->model()->index(0, 0));
        QWidget *vp = list->viewport();
        // Starts 10 px inside the right edge at half the row's height, which leaves room for the
        // whole way to the left.
        const QPoint start(row.right() - 10, row.center().y());
        QTest::mousePress(vp, Qt::LeftButton, {}, start);
        // Seven moves, 20, 60 and so on up to 260 px, since a drag is followed step by step and
        // one jump would not look like a hand's movement.
        for (int dx = 20; dx <= 260; dx += 40) {
            // Built by hand so that the event states the left button as held while no button
            // changes, which is what marks a drag.
            QMouseEvent move(QEvent::MouseMove,
                             QPointF(start - QPoint(dx, 0)),
                             vp->mapToGlobal(QPointF(start - QPoint(dx, 0))),
                             Qt::NoButton,
                             Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, {}, start - QPoint(260, 0));
        // Checked straight after the release: the row has to leave the list without another turn
        // of the event loop. Record 1 was in the first row, so record 2 remains.
        QCOMPARE(c->bildirimler->size(), 1);
        QCOMPARE(c->bildirimler->first().id, 2);
    }

    // A read or a delete moves the one row; a new list resets.
    void listModelMovesOneRow()
    {
        auto c = BildirimController::bul();
        c->bildirimler = {bildirim(1, QStringLiteral("odev"), false),
                          bildirim(2, QStringLiteral("sinav"), false),
                          bildirim(3, QStringLiteral("odev"), false)};
        BildirimListModel model(c);
        // The three spies tell the kinds of change apart: a reset would throw away a view's
        // selection and scroll position, the other two touch one row.
        QSignalSpy sifirlandi(&model, &QAbstractItemModel::modelReset);
        QSignalSpy degisti(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy cikti(&model, &QAbstractItemModel::rowsRemoved);
        Guarded::start(c->okundu(2));
        // Record 2 sits in row 1, so exactly one change is announced, for that row.
        QCOMPARE(degisti.size(), 1);
        QCOMPARE(degisti.first().at(0).toModelIndex().row(), 1);
        QVERIFY(model.index(1).data(BildirimListModel::BildirimRole).value<Bildirim>().okundu);
        Guarded::start(c->sil(1));
        QCOMPARE(cikti.size(), 1);
        // Argument 1 of rowsRemoved is the first removed row. Record 1 was in row 0, and record 2
        // moves up into its place.
        QCOMPARE(cikti.first().at(1).toInt(), 0);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.at(0).id, 2);
        QCOMPARE(sifirlandi.size(), 0);
        // A list with other records is no single step from the old one, so this time the model
        // resets.
        c->bildirimler = {bildirim(4, QStringLiteral("odev"), false)};
        QCOMPARE(sifirlandi.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.at(0).id, 4);
    }

    void detailScreen()
    {
        RecordingUrlLauncher launcher;
        // Marked as read, which the last check needs: opening this record must cause no request.
        Bildirim b = bildirim(5, QStringLiteral("degerlendirme"), true, QString(120, u'x'));
        b.oncelik = QStringLiteral("acil");
        b.medyaUrl = QStringLiteral("/etc/passwd");
        b.dosyaAdi = QString();
        b.dosyaBoyut = 1536;
        b.url = QStringLiteral("https://nuvela.com.tr/duyuru/5");
        BildirimDetayView view(b);
        // The label is looked up and not merely put in capitals: upper-casing the code would give
        // neither Ğ nor the dotted İ.
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("kategoriEtiketi"))->text(),
                 QStringLiteral("DEĞERLENDİRME"));
        // The size comes from dosyaBoyut: 1536 / 1024 = 1.5 KB.
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("dosyaAlt"))->text(),
                 QStringLiteral("Dosya · 1.5 KB"));
        saveAtWidths(&view, QStringLiteral("bildirim_detay"));
        // A medium that is no web address never opens as a local file.
        QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("dosyaKarti")),
                          Qt::LeftButton);
        QVERIFY(launcher.opened().isEmpty());
        QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("baglantiButonu")),
                          Qt::LeftButton);
        // The one address opened is the record's link, so the earlier click on the file card has
        // left nothing in the launcher.
        QCOMPARE(launcher.opened(), QList<QUrl>{QUrl(*b.url)});
        // Units change at 1024: 1023 is still given in bytes, and 1048576, which is 1024 × 1024,
        // is the first full megabyte.
        QCOMPARE(BildirimDetayView::boyut(1023), QStringLiteral("1023 B"));
        QCOMPARE(BildirimDetayView::boyut(1048576), QStringLiteral("1.0 MB"));
        // The input is in milliseconds: 3725 s are 62 minutes and 5 seconds. There is no hour
        // part, so minutes run past 59.
        QCOMPARE(BildirimDetayView::fmt(3725000), QStringLiteral("62:05"));
        // A read record sends no read request.
        QTest::qWait(30);
        QCOMPARE(f.service->count(QStringLiteral("ortak/bildirimler.php")), 0);
    }

    void conversationRow()
    {
        // Counts are written out up to 99, from 100 on as 99+, and 0 gives no badge.
        QCOMPARE(SohbetListesiItem::rozet(5), QStringLiteral("5"));
        QCOMPARE(SohbetListesiItem::rozet(99), QStringLiteral("99"));
        QCOMPARE(SohbetListesiItem::rozet(100), QStringLiteral("99+"));
        QCOMPARE(SohbetListesiItem::rozet(0), QString());
        // The current time is passed in, so the results do not depend on the day the test runs. 10
        // March 2025 is a Monday.
        const QDateTime now(QDate(2025, 3, 10), QTime(12, 0));
        QCOMPARE(SohbetListesiItem::zamanMetni(QDateTime(QDate(2025, 3, 10), QTime(8, 5)), now),
                 QStringLiteral("08:05"));
        // Three days back is a Friday, shown by its short name. Seven days back would have today's
        // weekday again, so from there on the date is shown.
        QCOMPARE(SohbetListesiItem::zamanMetni(now.addDays(-3), now), QStringLiteral("Cum"));
        QCOMPARE(SohbetListesiItem::zamanMetni(now.addDays(-7), now), QStringLiteral("03.03.2025"));
        MesajSohbet s;
        s.sonMesajIcerik = QStringLiteral("  selam  ");
        QCOMPARE(SohbetListesiItem::onizleme(s), QStringLiteral("selam"));
        // The text is still set, but for a voice note the type decides what the preview says.
        s.sonMesajTipi = MesajTipi::ses;
        QCOMPARE(SohbetListesiItem::onizleme(s), QStringLiteral("🎤 Sesli not"));
    }

    void conversationListAndPanel()
    {
        auto c = hazirController();
        QWidget window;
        // Created on the heap, because the test deletes it before the window goes, to see the
        // polling stop.
        auto *view = new SohbetlerView(QStringLiteral("ogrenci"), 7, std::nullopt, &window);
        QCOMPARE(view->controller(), c);
        // The view starts the list polling when it is built and stops it when it is destroyed.
        QVERIFY(c->listePollingCalisiyor());
        window.resize(800, 700);
        // The view is in no layout, so it has to follow the window's size by hand.
        view->resize(window.size());
        window.show();
        QCOMPARE(view->liste()->model()->rowCount(), 3);
        // A wide window gives the panel a fixed 520 px; at 700 px the panel takes the whole width.
        QCOMPARE(SohbetlerView::panelGenisligi(800), 520);
        QCOMPARE(SohbetlerView::panelGenisligi(700), 700);
        for (int w : {500, 900, 1400}) {
            window.resize(w, 760);
            view->resize(window.size());
            QApplication::processEvents();
            TestSupport::saveScreenshot(&window, QStringLiteral("sohbetler_%1").arg(w));
        }
        view->sohbetiAc(3);
        QVERIFY(view->acikPanel());
        // The window is 1400 px wide after the loop above, so the fixed width applies.
        QCOMPARE(
            view->acikPanel()->findChild<QWidget *>(QStringLiteral("sohbetPaneliYuzey"))->width(),
            520);
        QVERIFY(f.waitUntil([&] { return c->aktifSohbetId() == 3; }));
        delete view;
        QVERIFY(!c->listePollingCalisiyor());
    }

    void newConversationSearchesOnceAfterTyping()
    {
        auto c = hazirController();
        // The delay is static and shared by all such views, so it is set back further down.
        YeniSohbetView::setSearchDelayForTests(80ms);
        YeniSohbetView view(c);
        view.resize(900, 700);
        view.show();
        // Opening the view searches once on its own, before anything is typed. The counts below
        // include this request.
        QVERIFY(f.waitUntil(
            [&] { return f.actions(kMesajlasma, QStringLiteral("search_users")).size() == 1; }));
        QTest::keyClicks(view.aramaAlani(), QStringLiteral(" ay"));
        // Follows the keystrokes within the delay, so the earlier text is never searched. The
        // request carries the text without the blanks around it.
        view.aramaAlani()->setText(QStringLiteral(" ayşe "));
        QVERIFY(f.waitUntil(
            [&] { return f.actions(kMesajlasma, QStringLiteral("search_users")).size() == 2; }));
        // Longer than the 80 ms delay, so that a search for the half-typed text would have gone
        // out by now and be counted.
        QTest::qWait(150);
        const auto all = f.actions(kMesajlasma, QStringLiteral("search_users"));
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.last().queryValue(QStringLiteral("q")), QStringLiteral("ayşe"));
        // The default answer to a GET is an empty list, which brings up the notice that nobody was
        // found.
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("sonucYok"))->isVisible());
        // Results are put straight into the controller: the first person is the one tapped below,
        // the second shows a row with a phone number instead of a mail address.
        c->aramaSonuclari = {MesajKullanici::fromJson(Json{{"rol", "danisman"},
                                                           {"id", 4},
                                                           {"ad_soyad", "Ayşe Yılmaz"},
                                                           {"email", "ayse@okul.k12.tr"},
                                                           {"ayni_kurum", true}}),
                             MesajKullanici::fromJson(Json{{"rol", "veli"},
                                                           {"id", 5},
                                                           {"ad_soyad", "Can Demir"},
                                                           {"telefon", "0555 000 00 00"}})};
        saveAtWidths(&view, QStringLiteral("yeni_sohbet"));
        YeniSohbetView::setSearchDelayForTests(300ms);

        // A double tap on a person starts one conversation, not two.
        const QModelIndex first = view.sonuclar()->model()->index(0, 0);
        const QPoint at = view.sonuclar()->visualRect(first).center();
        QTest::mouseClick(view.sonuclar()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(view.sonuclar()->viewport(), Qt::LeftButton, {}, at);
        // A third attempt, by direct call, is dropped as well while the first start is still
        // running. basliyor() tells when that one is over.
        view.kisiSec(0);
        QVERIFY(f.waitUntil([&] { return !view.basliyor(); }));
        QTest::qWait(50);
        QCOMPARE(f.actions(kMesajlasma, QStringLiteral("start_chat")).size(), 1);
    }

    // Which content and which player a message gets. The enums travel as int, so they need no
    // meta-type declaration.
    void bubblesByKind_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("silindi");
        QTest::addColumn<int>("icerik");
        QTest::addColumn<QString>("oynatici");
        QTest::newRow("text") << int(MesajTipi::metin) << "" << false
                              << int(MesajBalonu::Icerik::metin) << "";
        QTest::newRow("system") << int(MesajTipi::sistem) << "" << false
                                << int(MesajBalonu::Icerik::metin) << "";
        // Deletion outranks the type: the voice note has an address, yet it shows as deleted and
        // gets no player.
        QTest::newRow("deleted") << int(MesajTipi::ses) << "https://x/a.m4a" << true
                                 << int(MesajBalonu::Icerik::silindi) << "";
        // Nothing is expected to answer on this loopback port, so loading fails quickly and
        // without a network.
        QTest::newRow("photo") << int(MesajTipi::resim) << "http://127.0.0.1:1/a.png" << false
                               << int(MesajBalonu::Icerik::resim) << "";
        QTest::newRow("pdf") << int(MesajTipi::pdf) << "https://x/a.pdf" << false
                             << int(MesajBalonu::Icerik::dosya) << "";
        QTest::newRow("voice") << int(MesajTipi::ses) << "https://x/a.m4a" << false
                               << int(MesajBalonu::Icerik::ses) << "SesOynatici";
        QTest::newRow("video") << int(MesajTipi::video) << "http://127.0.0.1:1/v.mp4" << false
                               << int(MesajBalonu::Icerik::video) << "VideoOynatici";
        // A video message without an address has nothing to play and becomes an empty bubble.
        QTest::newRow("video without address")
            << int(MesajTipi::video) << "" << false << int(MesajBalonu::Icerik::bos) << "";
    }
    void bubblesByKind()
    {
        QFETCH(int, tip);
        QFETCH(QString, url);
        QFETCH(bool, silindi);
        QFETCH(QString, oynatici);
        Mesaj m = mesaj(1, MesajTipi(tip), QStringLiteral("danisman"), 4);
        if (!url.isEmpty())
            m.dosyaUrl = url;
        m.silindi = silindi;
        // QFETCH declares a variable, so the lambda gives it a scope of its own and hands the
        // value to the comparison.
        QCOMPARE(int(MesajBalonu::icerikTuru(m)), [&] {
            QFETCH(int, icerik);
            return icerik;
        }());
        MesajListesiView view;
        view.setKimlik(QStringLiteral("ogrenci"), 7, QStringLiteral("Ayşe"));
        view.resize(600, 500);
        view.setMesajlar({m});
        view.show();
        QApplication::processEvents();
        // Players are found by the message's id, layouts by row: message 1 is in row 0. For kinds
        // without a player the result is null, which is compared as an empty name.
        QWidget *player = view.oynatici(1);
        QCOMPARE(player ? QString::fromLatin1(player->metaObject()->className()) : QString(),
                 oynatici);
        const MesajBalonu::Yerlesim y = view.yerlesim(0);
        // A bubble takes at most 78 percent of the width: 600 × 0.78 = 468, with one pixel allowed
        // for rounding.
        QVERIFY(y.balon.width() <= int(600 * 0.78) + 1);
        // The message comes from the other side and is the first of its run, so it has a name
        // line.
        QVERIFY(!y.isim.isEmpty());
        // The video's address cannot be loaded, so the player has to end in the error state and
        // not wait for ever.
        if (auto *video = qobject_cast<VideoOynatici *>(player))
            QVERIFY(
                f.waitUntil([&] { return video->durum() == VideoOynatici::Durum::hata; }, 5000));
    }

    // A name line belongs to the first message of a run from the other side. Row 1 continues a
    // run, row 2 is the user's own, and row 3 starts a new run after it.
    void nameLinesStartEachRun()
    {
        MesajListesiView view;
        view.setKimlik(QStringLiteral("ogrenci"), 7, QStringLiteral("Ayşe"));
        view.resize(600, 500);
        view.setMesajlar({mesaj(1, MesajTipi::metin, QStringLiteral("danisman"), 4),
                          mesaj(2, MesajTipi::metin, QStringLiteral("danisman"), 4),
                          mesaj(3, MesajTipi::metin, QStringLiteral("ogrenci"), 7),
                          mesaj(4, MesajTipi::metin, QStringLiteral("danisman"), 4)});
        QCOMPARE(view.gonderenAd(0), QStringLiteral("Ayşe"));
        QCOMPARE(view.gonderenAd(1), QString());
        QCOMPARE(view.gonderenAd(2), QString());
        QCOMPARE(view.gonderenAd(3), QStringLiteral("Ayşe"));
        // Role and id are those given to setKimlik(), so the message is the user's own.
        QVERIFY(view.kendimMi(2));
        // A changed identity applies to messages already in the list, without setting them again.
        view.setKimlik(QStringLiteral("ogrenci"), 7, QString());
        QCOMPARE(view.gonderenAd(0), QString());
    }

    // A long conversation opens at its end with the rows there measured; the
    // rest are measured on later turns, keeping the end in view, and end up
    // where a full measurement puts them.
    void longConversationMeasuresTheRestLater()
    {
        QList<Mesaj> list;
        for (int i = 1; i <= 3000; ++i) {
            // Every third message is the user's own, so both sides and many short runs occur.
            Mesaj m = mesaj(i,
                            MesajTipi::metin,
                            i % 3 ? QStringLiteral("danisman") : QStringLiteral("ogrenci"),
                            i % 3 ? 4 : 7);
            // Every seventh text is repeated four times and wraps onto more lines. Without such
            // rows an estimated height could happen to equal the measured one, and the checks
            // below would prove little.
            if (i % 7 == 0)
                m.icerik = QStringLiteral("Merhaba, ödev listesini de gönderiyorum. %1 ")
                               .arg(i)
                               .repeated(4);
            list << m;
        }
        MesajListesiView view;
        view.setKimlik(QStringLiteral("ogrenci"), 7, QStringLiteral("Ayşe"));
        view.resize(520, 700);
        view.show();
        QApplication::processEvents();
        view.setMesajlar(list);
        view.sonaKaydir(false);
        // More than 2000 of the 3000 rows still have an estimated height right after opening, so
        // the work was really put off.
        QVERIFY(view.tahminiSatir() > 2000);
        QVERIFY(view.sondaMi());
        const int last = int(list.size()) - 1;
        // At the end the distance between two row tops is already the measured height: what is in
        // view is not estimated.
        QCOMPARE(view.satirUstu(last) - view.satirUstu(last - 1),
                 view.yerlesim(last - 1).yukseklik);
        QTRY_COMPARE(view.tahminiSatir(), 0);
        QVERIFY(view.sondaMi());
        // Walks down from the top margin adding up the measured heights, so any row placed by a
        // left-over estimate would be found.
        int y = MesajListesiView::kBosluk;
        for (int row = 0; row <= last; ++row) {
            QCOMPARE(view.satirUstu(row), y);
            y += view.yerlesim(row).yukseklik;
        }

        view.resize(700, 700); // a new width: estimates again
        QApplication::processEvents();
        QVERIFY(view.tahminiSatir() > 0);
        // In the middle: the rows scrolled to are measured at once and stay in place.
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
        // The row at the upper edge of the viewport. It may begin above that edge.
        const int row = view.satirAt(view.verticalScrollBar()->value());
        QVERIFY(row > 0);
        QCOMPARE(view.satirUstu(row + 1) - view.satirUstu(row), view.yerlesim(row).yukseklik);
        // How far the viewport's edge lies inside that row. Rows above it still change height as
        // they are measured, so the scroll value has to move by the same amount to keep this
        // distance, which the last line checks.
        const int inRow = view.verticalScrollBar()->value() - view.satirUstu(row);
        QTRY_COMPARE(view.tahminiSatir(), 0);
        QCOMPARE(view.verticalScrollBar()->value() - view.satirUstu(row), inRow);
    }

    void recorderLimitAndCancel()
    {
        // A tick counts as one second of recording, so at 5 ms the limit of 120 is reached in well
        // under the 5 s the test waits.
        SesKayitWidget::setTickIntervalForTests(5ms);
        QList<std::pair<QString, int>> verilen;
        // The widget takes ownership. The plain pointer is kept to withdraw the permission later,
        // while the widget is alive.
        auto *fake = new FakeRecorder;
        SesKayitWidget w(
            [&](const QString &p, int s) {
                verilen.append({p, s});
            },
            std::unique_ptr<SesKaydedici>(fake));
        w.show();
        QCoro::waitFor(w.basla());
        QVERIFY(w.kayitta());
        QVERIFY(w.yol()->contains(QStringLiteral("/ses_")));
        QVERIFY(w.yol()->endsWith(QStringLiteral(".m4a")));
        // Nobody stops this recording: it has to end and be handed on by itself at the limit, with
        // its file still there.
        QVERIFY(f.waitUntil([&] { return !verilen.isEmpty(); }, 5000));
        QCOMPARE(verilen.first().second, 120);
        QVERIFY(!w.kayitta());
        QVERIFY(QFile::exists(verilen.first().first));
        QCOMPARE(SesKayitWidget::sureMetni(120), QStringLiteral("02:00"));
        QCOMPARE(SesKayitWidget::sureMetni(75), QStringLiteral("01:15"));

        // Slow enough that no tick falls into the remaining recordings.
        SesKayitWidget::setTickIntervalForTests(10s);
        QCoro::waitFor(w.basla());
        // The path is copied before cancelling, so the check below does not depend on what yol()
        // holds afterwards.
        const QString iptalEdilen = *w.yol();
        QVERIFY(QFile::exists(iptalEdilen));
        QTest::mouseClick(w.findChild<QToolButton *>(QStringLiteral("iptalButonu")),
                          Qt::LeftButton);
        QVERIFY(f.waitUntil([&] { return !w.kayitta(); }));
        QVERIFY(!QFile::exists(iptalEdilen));
        // The cancelled recording was not handed on: the list still has just the one that ran to
        // the limit.
        QCOMPARE(verilen.size(), 1);

        QCoro::waitFor(w.basla());
        QCoro::waitFor(w.bitir());
        QCOMPARE(verilen.last().second, 0); // finished before the first tick
        fake->izin = false;
        // Without permission the call still completes, but no recording starts.
        QCoro::waitFor(w.basla());
        QVERIFY(!w.kayitta());
        // The interval is static and would otherwise stay at 10 s for later widgets.
        SesKayitWidget::setTickIntervalForTests(1s);
    }

    void voicePlayerTimes()
    {
        SesOynatici p(QString(), 95);
        // The length passed in, 95 s, is shown before anything is loaded: one minute and 35
        // seconds.
        QCOMPARE(p.zamanMetni(), QStringLiteral("01:35"));
        QCOMPARE(p.ilerleme(), 0.0);
        p.toggle(); // no address: nothing plays
        QVERIFY(!p.caliyor());
        // The checks above need no decoders; those below need a real player.
        if (!MediaDevices::playbackAvailable())
            QSKIP("This machine has no media decoders");
        SesOynatici bos(QStringLiteral("file:///etc/passwd"), 0);
        QCOMPARE(bos.zamanMetni(), QStringLiteral("00:00"));
        bos.toggle();
        // The address of a local file is not handed to the player, even after play was pressed.
        QVERIFY(bos.player()->source().isEmpty());
    }

    void playersWithoutDecoders()
    {
        FakeMediaDevices devices;
        // Stands for a machine that cannot play media: the voice player has no player object and
        // ignores toggle(), and the video is in the error state from the start.
        devices.playback = false;
        SesOynatici ses(QStringLiteral("https://x/a.m4a"), 5);
        QVERIFY(!ses.player());
        ses.toggle();
        QVERIFY(!ses.caliyor());
        VideoOynatici video(QStringLiteral("https://x/v.mp4"), 240, 160);
        QCOMPARE(video.durum(), VideoOynatici::Durum::hata);
    }

    void avatarFaces()
    {
        QCOMPARE(RolAvatar::harf(QStringLiteral("  ışık")), QStringLiteral("I"));
        QCOMPARE(RolAvatar::harf(QStringLiteral(" ilke")), QStringLiteral("İ"));
        // With neither picture nor name, the role's icon is what remains.
        RolAvatar a(QStringLiteral("misafir"), QString(), QString(), 48, 2);
        QCOMPARE(a.yuz(), QStringLiteral("ikon"));
        QCOMPARE(RolAvatar::rolIkonu(QStringLiteral("misafir")), (Fa::user));
        // The address leads to a loopback port where nothing is expected to answer. The avatar
        // exists before the load fails, so it has to follow the change from picture to letter.
        RolAvatar broken(QStringLiteral("veli"),
                         QStringLiteral("http://127.0.0.1:1/yok.png"),
                         QStringLiteral("Can"),
                         48,
                         2);
        QVERIFY(f.waitUntil(
            [] {
                return NetworkPixmaps::instance().state(
                           QStringLiteral("http://127.0.0.1:1/yok.png"))
                       == NetworkPixmaps::State::failed;
            },
            5000));
        QCOMPARE(broken.yuz(), QStringLiteral("harf"));
    }

    void conversationScreenSendsTrimmedText()
    {
        auto c = hazirController();
        auto *fake = new FakeRecorder;
        SohbetDetayView view(c, 3, {}, nullptr, std::unique_ptr<SesKaydedici>(fake));
        view.resize(520, 760);
        view.show();
        // Polling of the messages shows that the conversation has been opened, and nothing is sent
        // before that.
        QVERIFY(f.waitUntil([&] { return c->detayPollingCalisiyor(); }));
        // The title is the other side's name from row 3 of hazirController()'s list.
        QCOMPARE(view.baslik(), QStringLiteral("Ayşe Yılmaz"));
        view.metinAlani()->setPlainText(QStringLiteral("   "));
        // Blanks alone are no message: nothing goes out, and the field keeps them.
        view.gonderMetin();
        QCOMPARE(view.metinAlani()->toPlainText(), QStringLiteral("   "));
        view.metinAlani()->setPlainText(QStringLiteral("  selam  "));
        view.gonderMetin();
        // The field is emptied by a send that worked, and the echoed answer becomes the
        // conversation's message.
        QVERIFY(f.waitUntil([&] { return view.metinAlani()->toPlainText().isEmpty(); }));
        QVERIFY(f.waitUntil([&] { return c->mesajlar->size() == 1; }));
        // Takes the first send_message request, so this also shows that the attempt with blanks
        // sent none.
        QCOMPARE(json::stringAt(f.actions(kMesajlasma, QStringLiteral("send_message")).first().json,
                                "icerik"),
                 QStringLiteral("selam"));
        QList<Mesaj> many;
        // A mixture for the pictures: ids divisible by 3 are files, ids divisible by 4 are the
        // user's own.
        for (int i = 1; i <= 12; ++i)
            many << mesaj(i,
                          i % 3 ? MesajTipi::metin : MesajTipi::dosya,
                          i % 4 ? QStringLiteral("danisman") : QStringLiteral("ogrenci"),
                          i % 4 ? 4 : 7);
        // Index 8 is message 9, one of the files, which becomes a pdf of 1.5 MB (1572864 = 1.5 ×
        // 1024 × 1024). Index 10, message 11, is shown as deleted.
        many[8].dosyaAdi = QStringLiteral("karne_2025.pdf");
        many[8].dosyaBoyut = 1572864;
        many[8].tip = MesajTipi::pdf;
        many[10].silindi = true;
        c->mesajlar = many;
        for (int w : {500, 900, 1400}) {
            view.resize(w, 760);
            QApplication::processEvents();
            // The new width changes the row heights, so the list is moved to its end again before
            // each picture.
            view.liste()->sonaKaydir(false);
            QApplication::processEvents();
            TestSupport::saveScreenshot(&view, QStringLiteral("sohbet_detay_%1").arg(w));
        }
    }

    // A send the service refuses loses nothing: the text stays in the field
    // and an uploaded voice note stays offered until its message goes out.
    void failedSendsKeepTextAndAttachment()
    {
        // Shared with the responder, which is kept by the fake service beyond this block. The test
        // flips it to let the same request succeed.
        auto accept = std::make_shared<bool>(false);
        f.service->respond(kMesajlasma, [accept](const FakeService::Request &r) {
            if (r.method == "GET")
                return OrtakFixture::data(Json::array());
            if (json::stringAt(r.json, "action") == u"send_message") {
                if (!*accept)
                    return FakeService::json(
                        Json{{"success", false}, {"message", "Sunucu hatası"}});
                return OrtakFixture::data(
                    Json{{"id", 901},
                         {"sohbet_id", 3},
                         {"gonderen_rol", "ogrenci"},
                         {"gonderen_id", 7},
                         {"mesaj_tipi", r.json.value("mesaj_tipi", "metin")}});
            }
            return FakeService::json(Json{{"success", true}});
        });
        // The upload itself succeeds, so what fails below is the message that should carry the
        // uploaded file.
        f.service->script(QStringLiteral("ortak/mesajlasma_upload.php"),
                          OrtakFixture::data(Json{{"dosya_url", "http://127.0.0.1/u/not.m4a"},
                                                  {"dosya_adi", "not.m4a"}}));
        auto c = hazirController();
        SohbetDetayView view(c, 3, {}, nullptr, std::make_unique<FakeRecorder>());
        view.resize(520, 760);
        view.show();
        QVERIFY(f.waitUntil([&] { return c->detayPollingCalisiyor(); }));
        const auto sends = [&] {
            return f.actions(kMesajlasma, QStringLiteral("send_message"));
        };

        view.metinAlani()->setPlainText(QStringLiteral("selam"));
        view.gonderMetin();
        // The request is recorded when it goes out, before its answer has been dealt with. Waiting
        // for gonderiliyor() to fall as well makes sure the refusal has been handled.
        QVERIFY(f.waitUntil([&] { return sends().size() == 1 && !c->gonderiliyor(); }));
        QApplication::processEvents();
        QCOMPARE(view.metinAlani()->toPlainText(), QStringLiteral("selam"));

        QTemporaryDir dir;
        // The voice note has to exist as a file, because it is really read for the upload.
        const QString path = dir.filePath(QStringLiteral("not.m4a"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ses");
        file.close();
        view.gonderSes(path, 3);
        // The second send is the voice note's message, refused like the text before it.
        QVERIFY(f.waitUntil([&] { return sends().size() == 2 && !c->gonderiliyor(); }));
        QVERIFY(f.waitUntil([&] { return view.ekBekliyor(); }));
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("bekleyenEkSeridi"))->isVisible());

        *accept = true;
        view.ekiTekrarGonder();
        QVERIFY(f.waitUntil([&] { return !view.ekBekliyor(); }));
        // The retry carries the address the first upload returned.
        QCOMPARE(json::stringAt(sends().last().json, "dosya_url"),
                 QStringLiteral("http://127.0.0.1/u/not.m4a"));
        const auto &all = f.service->requests();
        // One upload in all: trying again sends the message anew but not the file.
        QCOMPARE(std::count_if(all.cbegin(),
                               all.cend(),
                               [](const FakeService::Request &r) {
                                   return r.path.endsWith(QStringLiteral("mesajlasma_upload.php"));
                               }),
                 1);
        // The text refused at the beginning is still in the field. Now it goes out, and the field
        // is emptied.
        view.gonderMetin();
        QVERIFY(f.waitUntil([&] { return view.metinAlani()->toPlainText().isEmpty(); }));
    }

    // Names, subjects and messages from the service show as written: a name
    // like <img src=...> is text on every kind of page, never markup.
    void outsideTextShowsAsWritten()
    {
        // Rendered as markup this would load a picture from the disk and show a bold Ali.
        const QString markup = QStringLiteral("<img src=file:///etc/hosts><b>Ali</b>");
        auto c = hazirController();
        // The list is copied, changed and assigned as a whole, so that the controller's reactive
        // field announces the change.
        QList<MesajSohbet> sohbetler = c->sohbetler();
        sohbetler.first() = MesajSohbet::fromJson(Json{
            {"sohbet_id", 3},
            {"baslik", markup.toStdString()},
            {"karsi_taraf",
             Json::array(
                 {Json{{"rol", "danisman"}, {"id", 4}, {"ad_soyad", markup.toStdString()}}})}});
        c->sohbetler = sohbetler;
        SohbetDetayView sohbet(c, 3, {}, nullptr, std::make_unique<FakeRecorder>());
        sohbet.resize(600, 700);
        sohbet.show();
        QApplication::processEvents();
        // The names of the labels found are joined into the failure message, so it tells where the
        // markup was rendered.
        QVERIFY2(TestSupport::labelsRenderingMarkup(&sohbet).isEmpty(),
                 qPrintable(TestSupport::labelsRenderingMarkup(&sohbet).join(u'\n')));

        // Content, title, sender and file name all carry the markup, since each may land in a
        // label of its own.
        Bildirim b = bildirim(6, QStringLiteral("duyuru"), true, markup);
        b.baslik = markup;
        b.gonderenAd = markup;
        b.dosyaAdi = markup;
        b.medyaUrl = QStringLiteral("https://nuvela.com.tr/a.pdf");
        BildirimDetayView detay(b);
        detay.show();
        QApplication::processEvents();
        QVERIFY2(TestSupport::labelsRenderingMarkup(&detay).isEmpty(),
                 qPrintable(TestSupport::labelsRenderingMarkup(&detay).join(u'\n')));

        Randevu r;
        r.id = 8;
        r.konu = r.mesaj = r.adres = r.talepEdenAd = r.hedefAd = markup;
        r.tarih = QStringLiteral("2026-12-20");
        r.baslangicSaati = QStringLiteral("10:00");
        r.tur = QStringLiteral("yuz_yuze");
        // The reasons and the comment are set together although one appointment would hardly have
        // them all, so that as many labels as possible get the markup.
        r.redNedeni = r.iptalNedeni = r.yorum = markup;
        RandevuDetayView randevu(r, {});
        randevu.show();
        QApplication::processEvents();
        QVERIFY2(TestSupport::labelsRenderingMarkup(&randevu).isEmpty(),
                 qPrintable(TestSupport::labelsRenderingMarkup(&randevu).join(u'\n')));
        // The text itself is all there, as typed.
        bool shown = false;
        // A page that left the text out would pass the check above too, so at least one label has
        // to contain it unchanged.
        for (const QLabel *l : randevu.findChildren<QLabel *>())
            shown = shown || l->text().contains(markup);
        QVERIFY(shown);
    }

    void unknownOtherSideStillOpens()
    {
        // This controller has no conversations in its list, so for id 44 there is neither a name
        // nor a role to show.
        auto c = makeController<MesajlasmaController>();
        c->init(7, std::nullopt, QStringLiteral("ogrenci"));
        SohbetDetayView view(c, 44, {}, nullptr, std::make_unique<FakeRecorder>());
        view.resize(500, 600);
        view.show();
        // General wording stands in for the missing name, and a dash for the role.
        QCOMPARE(view.baslik(), QStringLiteral("Sohbet"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("sohbetRolu"))->text(),
                 QStringLiteral("—"));
        // The notice for an empty conversation appears once the default GET answer, an empty list,
        // has come in.
        QVERIFY(f.waitUntil(
            [&] { return view.findChild<QWidget *>(QStringLiteral("mesajYok"))->isVisible(); }));
    }
};

NUVELA_REGISTER_TEST(OrtakViewsTest);
#include "ortak_views_test.moc"
