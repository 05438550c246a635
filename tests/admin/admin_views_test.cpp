/*
 * Drives the admin console's widgets with clicks, typed text and key events, then checks what they
 * show, which route is open and which requests reached the fake service. A test that needs data
 * signs in through the fixture first, sets the replies with platform() or a responder of its own,
 * opens a page, waits until its rows are there and acts on them. The tests share one fixture
 * member, set up and torn down around each run, so no test may lean on what another left behind.
 * Loads finish through the event loop, so results are awaited by condition. Where nothing further
 * should be sent, a test lets about 100 ms pass and then counts the requests.
 */
#include "admin_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/admin/views/admin_home_view.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/admin/views/auth/admin_login_view.h"
#include "modules/admin/views/auth/admin_register_view.h"
#include "modules/admin/views/drawers/admin_sidebar.h"
#include "modules/admin/views/pages/admin_dashboard_view.h"
#include "modules/admin/views/pages/admin_satir_model.h"
#include "modules/admin/views/pages/danisman_yonetim_delegate.h"
#include "modules/admin/views/pages/danisman_yonetim_view.h"
#include "modules/admin/views/pages/kullanici_list_model.h"
#include "modules/admin/views/pages/kullanici_listesi_view.h"
#include "modules/admin/views/pages/onay_red_dialog.h"
#include "modules/admin/views/pages/uzmanlik_kart_delegate.h"
#include "modules/admin/views/pages/uzmanlik_onay_view.h"
#include "routes/app_pages.h"
#include "widgets/custom_bottom_nav.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

// The admin console's pages as the administrator sees and uses them.
class AdminViewsTest : public QObject
{
    Q_OBJECT
    AdminFixture f;

    // Answers the console's reads with a small platform.
    void platform()
    {
        // Order and ids matter to the tests below: row 0 is counsellor 6, pending, and row 1 is
        // counsellor 2, approved. One row offers decision buttons and the other none, so a change
        // here moves the click targets and the ids the tests expect.
        const Json danismanlar = Json::array({Json{{"id", 6},
                                                   {"ad_soyad", "Burak Şahin"},
                                                   {"telefon", "5321110006"},
                                                   {"email", "burak@nuvela.com.tr"},
                                                   {"sehir", "İstanbul"},
                                                   {"onay_durumu", "beklemede"},
                                                   {"hakkinda", "Aile danışmanı"}},
                                              Json{{"id", 2},
                                                   {"ad_soyad", "Murat Kaya"},
                                                   {"telefon", "5321110002"},
                                                   {"email", "murat@nuvela.com.tr"},
                                                   {"sehir", "Ankara"},
                                                   {"ilce", "Çankaya"},
                                                   {"onay_durumu", "onaylandi"},
                                                   {"adli_sicil_kaydi", "https://x/a.pdf"},
                                                   {"mezuniyet_belgesi", "https://x/m.pdf"}}});
        // The first entry has a certificate whose extension is in capitals, the second has no
        // sertifika_url key at all. The expertise page test needs both cases, and takes them as
        // rows 0 and 1.
        const Json uzmanliklar
            = Json::array({Json{{"id", 4},
                                {"danisman_adi", "Burak Şahin"},
                                {"uzmanlik_adi", "Aile Danışmanlığı"},
                                {"created_at", "2026-01-04"},
                                {"sertifika_url", "https://cdn.nuvela.app/s/aile.PDF"}},
                           Json{{"id", 5},
                                {"danisman_adi", "Emre Polat"},
                                {"uzmanlik_adi", "Öğrenme Güçlüğü"},
                                {"created_at", "2026-01-03"}}});
        // Eight users, active unless the id divides by three: 3 % 3 is 0, so users 3 and 6 are
        // passive, and the odd ids are online. The switch test relies on user 3 starting out
        // passive.
        Json users = Json::array();
        for (int i = 1; i <= 8; ++i)
            users.push_back(Json{{"id", i},
                                 {"ad_soyad", QStringLiteral("Kullanıcı %1").arg(i).toStdString()},
                                 {"telefon", "5051112233"},
                                 {"email", "kisi@nuvela.com.tr"},
                                 {"aktif", i % 3 ? 1 : 0},
                                 {"is_online", i % 2}});
        // Decisions such as danisman_onayla are not listed, so answer() lets them succeed with an
        // empty list. Nothing here changes after a decision either: a reload returns the same
        // rows, and counsellor 6 is still pending.
        f.answer(f.kAdmin,
                 {{QStringLiteral("dashboard_stats"),
                   f.data(Json{{"toplam_kullanici", 128},
                               {"toplam_danisman", 12},
                               {"toplam_ogretmen", 18},
                               {"toplam_ogrenci", 74},
                               {"toplam_veli", 24},
                               {"bekleyen_danisman", 2},
                               {"bekleyen_uzmanlik", 2},
                               {"yeni_danisman_7gun", 3}})},
                  {QStringLiteral("bekleyen_danismanlar"), f.data(Json::array({danismanlar[0]}))},
                  {QStringLiteral("bekleyen_uzmanliklar"), f.data(uzmanliklar)},
                  {QStringLiteral("tum_danismanlar"), f.data(danismanlar)},
                  {QStringLiteral("kullanicilar"), f.data(users)}});
        // The used flag comes once as the number 0 and once as the string "1", so whatever reads
        // these codes meets both forms.
        f.answer(f.kDavet,
                 {{QString(),
                   f.data(Json::array({Json{{"kod", "NVA7K2"},
                                            {"kullanildi", 0},
                                            {"olusturma_tarihi", "2026-01-03 10:00"}},
                                       Json{{"kod", "MX93QP"},
                                            {"kullanildi", "1"},
                                            {"kullanan_admin_adi", "Cem Yalın"},
                                            {"kullanilma_tarihi", "2026-01-04 09:30"}}}))}});
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so every row
    // starts with a new set-up and with animations off.
    void init() { f.startTest(); }
    // Runs after a failed check too, since a failing QVERIFY or QCOMPARE only returns from the
    // test function. Windows a test left open are therefore removed here.
    void cleanup() { f.endTest(); }

    // Each row gives the text already in the field, the characters then typed and the text that
    // must remain.
    void theCodeFieldKeepsSixAsciiCapitals_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // From "abç-12x9" the ç is dropped as non-ASCII and the dash as neither letter nor digit.
        // The rest, a b 1 2 x 9, is put in capitals and fills the six places exactly.
        QTest::newRow("letters, digits, others dropped")
            << "" << QString::fromUtf8("abç-12x9") << "AB12X9";
        QTest::newRow("plain capital I") << ""
                                         << "i"
                                         << "I";
        QTest::newRow("full field takes nothing") << "ABC123"
                                                  << "z"
                                                  << "ABC123";
    }
    // Checks the field and the controller's copy together, since the code is read from the
    // controller as well: a filter that changed only the visible text would leave the two apart.
    void theCodeFieldKeepsSixAsciiCapitals()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        AdminRegisterView page;
        auto *code
            = page.findChild<QWidget *>(QStringLiteral("register_code"))->findChild<QLineEdit *>();
        code->setText(start);
        // The cursor goes to the end with nothing selected, because insert() replaces a selection.
        // With a selection, the row that starts full would have room for the new character.
        code->setFocus();
        code->end(false);
        for (const QChar c : typed)
            code->insert(QString(c)); // as typed, one character at a time
        QCOMPARE(code->text(), kept);
        QCOMPARE(f.auth()->referralCodeController(), kept);
    }
    // A paste brings all ten characters in one change, unlike typing. The field must cut the text
    // to "QWERTY" rather than refuse it as too long.
    void aPastedCodeKeepsItsFirstSix()
    {
        AdminRegisterView page;
        auto *code
            = page.findChild<QWidget *>(QStringLiteral("register_code"))->findChild<QLineEdit *>();
        QGuiApplication::clipboard()->setText(QStringLiteral("qwerty1234"));
        code->paste();
        QCOMPARE(code->text(), QStringLiteral("QWERTY"));
    }

    // Follows one dialog through a refused approval and a successful retry. The two callbacks hand
    // the note to the dashboard controller for expertise 4, and the dialog waits for their outcome
    // before it closes or becomes usable again.
    void theDecisionDialogWaitsAndSendsItsNote()
    {
        f.signIn();
        platform();
        auto d = AdminDashboardController::bul();
        // The refusal queued below belongs to the file and not to an action, so a read of the same
        // file still under way could take it in place of the approval.
        QVERIFY(f.waitUntil([&] { return !d->isLoadingUzmanliklar(); }));
        FakeService::Reply refused
            = FakeService::json(Json{{"success", false}, {"message", "Sunucu hatası"}}, 500);
        // The delay keeps the request open long enough to look at the busy state and to click a
        // second time during it. With an immediate reply these checks would race with the answer.
        refused.delay = 200ms;
        f.service->enqueue(f.kAdmin, refused);
        QWidget host;
        host.show();
        OnayRedDialog *dialog = OnayRedDialog::show(
            &host,
            QStringLiteral("Uzmanlık Değerlendir"),
            QStringLiteral("x"),
            [d](QString note) { return d->approveUzmanlik(4, note); },
            [d](QString note) { return d->rejectUzmanlik(4, note); });
        // A dialog that closes may also delete itself. The guarded pointer turns null in that
        // case, so the last wait can accept either a hidden or a deleted dialog.
        QPointer<OnayRedDialog> alive(dialog);
        dialog->note()->setPlainText(QStringLiteral("Sertifika okunaklı"));
        QTest::mouseClick(dialog->approveButton(), Qt::LeftButton);
        QVERIFY(dialog->isBusy());
        QVERIFY(!dialog->approveButton()->isEnabled());
        // Clicked while the first request is still open. This press must send nothing, which the
        // count of two requests at the end confirms.
        QTest::mouseClick(dialog->approveButton(), Qt::LeftButton);
        QVERIFY(f.waitUntil([&] { return !dialog->isBusy(); }));
        // Refused: the dialog stays with its note and buttons.
        QVERIFY(alive && dialog->isVisible());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Sunucu hatası"));
        // The queued refusal is used up, so this attempt gets the reply set by platform(), where
        // an unlisted action succeeds.
        QTest::mouseClick(dialog->approveButton(), Qt::LeftButton);
        QVERIFY(f.waitUntil([&] { return !alive || !alive->isVisible(); }));
        const auto sent = f.actions(f.kAdmin, QStringLiteral("uzmanlik_onayla"));
        // Three clicks, two requests: the refused one and the retry. The last body still carries
        // the note typed before the refusal, so the dialog kept it without it being entered again.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(json::stringAt(sent.last().json, "onay_notu"),
                 QStringLiteral("Sertifika okunaklı"));
    }

    // The two answers are independent: the image is no PDF but still loads, over http as well as
    // https, while the file scheme is not loaded. The extension counts in either case.
    void certificatesAreRecognisedWhateverTheCase_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("loads");
        QTest::newRow("pdf") << "https://cdn.nuvela.app/s/a.pdf" << true << true;
        QTest::newRow("PDF") << "https://cdn.nuvela.app/s/a.PDF" << true << true;
        QTest::newRow("image") << "http://cdn.nuvela.app/s/a.png" << false << true;
        QTest::newRow("file scheme") << "file:///etc/passwd" << false << false;
    }
    void certificatesAreRecognisedWhateverTheCase()
    {
        QFETCH(QString, url);
        QFETCH(bool, pdf);
        QFETCH(bool, loads);
        QCOMPARE(UzmanlikOnayView::pdfSertifika(url), pdf);
        QCOMPARE(UzmanlikOnayView::yuklenebilir(url), loads);
    }

    // An empty reply is the hard case here: a page that takes "no rows" for "not loaded yet" would
    // ask again on every layout or show. Each list must be requested exactly once.
    void listsLoadOncePerOpening()
    {
        f.signIn();
        f.answer(f.kAdmin, {}); // every list empty
        auto d = AdminDashboardController::bul();
        QVERIFY(f.waitUntil([&] { return !d->isLoadingStats(); }));
        {
            // The page lives in its own block, so it is destroyed before the count is taken and
            // before the users page opens.
            DanismanYonetimView page;
            page.resize(900, 700);
            page.show();
            QVERIFY(f.waitUntil([&] { return !d->isLoadingTumDanismanlar(); }));
            // The load has ended by now. These event rounds and the short wait give a repeated
            // request, triggered by the empty result, time to show up in the count.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            QTest::qWait(100);
        }
        QCOMPARE(f.actions(f.kAdmin, QStringLiteral("tum_danismanlar")).size(), 1);
        KullaniciListesiView users;
        users.show();
        QVERIFY(f.waitUntil([&] { return !d->isLoadingKullanicilar(); }));
        QTest::qWait(100);
        QCOMPARE(f.actions(f.kAdmin, QStringLiteral("kullanicilar")).size(), 1);
        // The users page opens on the counsellor role, so its first and only request already
        // carries that filter in the query.
        QCOMPARE(f.actions(f.kAdmin, QStringLiteral("kullanicilar"))
                     .first()
                     .queryValue(QStringLiteral("rol")),
                 QStringLiteral("danisman"));
    }

    // An absent status counts as pending, with badge and buttons, while an unknown one gets the
    // same badge but no buttons. The place is district, comma, city: a row with only a city keeps
    // the comma, and an empty or absent city gives an empty place.
    void aCounsellorCardReadsItsStatusAndPlace_data()
    {
        QTest::addColumn<QByteArray>("row"); // JSON text
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("place");
        QTest::newRow("no status, city without district")
            << QByteArray(R"({"sehir":"İstanbul"})") << true << "Beklemede"
            << ", İstanbul";
        QTest::newRow("pending, empty city")
            << QByteArray(R"({"onay_durumu":"beklemede","sehir":""})") << true << "Beklemede"
            << "";
        QTest::newRow("approved") << QByteArray(
            R"({"onay_durumu":"onaylandi","ilce":"Çankaya","sehir":"Ankara"})")
                                  << false << "Onaylı"
                                  << "Çankaya, Ankara";
        QTest::newRow("refused") << QByteArray(R"({"onay_durumu":"reddedildi"})") << false
                                 << "Reddedildi"
                                 << "";
        QTest::newRow("unknown status: badge but no buttons")
            << QByteArray(R"({"onay_durumu":"askida"})") << false << "Beklemede"
            << "";
    }
    // Reads the row through the delegate's static helpers, with no list or painting involved.
    void aCounsellorCardReadsItsStatusAndPlace()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, pending);
        QFETCH(QString, badge);
        QFETCH(QString, place);
        const Json r = Json::parse(row.toStdString());
        QCOMPARE(DanismanYonetimDelegate::beklemede(r), pending);
        QCOMPARE(DanismanYonetimDelegate::durumEtiketi(DanismanYonetimDelegate::durum(r)), badge);
        QCOMPARE(DanismanYonetimDelegate::konum(r), place);
        // The button rectangles are part of the geometry, and a null rectangle means the button is
        // not there. Both must exist for a pending row; for another row at least one has to be
        // null.
        const auto g = DanismanYonetimDelegate::geometri(QRect(0, 0, 700, 100), r);
        QCOMPARE(!g.onayla.isNull() && !g.reddet.isNull(), pending);
    }

    // Clicks at the spots the delegate computes, as the card's buttons are painted and are not
    // widgets of their own. Refusing asks first through a dialog; approving sends the request
    // directly.
    void theCounsellorCardsButtonsDecide()
    {
        f.signIn();
        platform();
        DanismanYonetimView page;
        page.resize(900, 700);
        page.show();
        auto d = AdminDashboardController::bul();
        QVERIFY(f.waitUntil([&] { return page.model()->rowCount() == 2; }));
        QListView *list = page.list();
        // Worked out anew at each use from the row's current rectangle and data, because a reload
        // can change both.
        const auto cardAt = [&](int row) {
            return DanismanYonetimDelegate::geometri(list->visualRect(page.model()->index(row, 0)),
                                                     page.model()->at(row));
        };
        QVERIFY(cardAt(1).onayla.isNull()); // approved: no buttons
        // Empties the record of requests, so the checks below count only what the clicks cause and
        // not the page's own loading.
        f.service->clear();
        // Refusing goes through the decision dialog; nothing is sent yet.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cardAt(0).reddet.center());
        auto *dialog = page.findChild<OnayRedDialog *>();
        QVERIFY(dialog);
        QVERIFY(f.service->requests().isEmpty());
        // The dialog goes away without a decision, so the next click meets the list and no refusal
        // is sent.
        delete dialog;
        // Approving acts at once, and only once.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cardAt(0).onayla.center());
        // The list is requested again after the approval. Waiting for that request also means the
        // decision has been sent by the time it is looked up below.
        QVERIFY(f.waitUntil(
            [&] { return f.actions(f.kAdmin, QStringLiteral("tum_danismanlar")).size() == 1; }));
        const auto sent = f.actions(f.kAdmin, QStringLiteral("danisman_onayla"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::intAt(sent.first().json, "id"), 6);
        QCOMPARE(json::stringAt(sent.first().json, "onay_durumu"), QStringLiteral("onaylandi"));
        // The reloaded reply still has counsellor 6 as pending, so the approve spot is there to be
        // clicked again. That second click must not add a request, and the count stays at one.
        QVERIFY(f.waitUntil([&] { return page.model()->rowCount() == 2; }));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cardAt(0).onayla.center());
        QTest::qWait(100);
        QCOMPARE(f.actions(f.kAdmin, QStringLiteral("danisman_onayla")).size(), 1);
    }

    // A counsellor card is kept as drawn: a repaint copies it, and a changed
    // row or width draws it again, as a list that never showed the old one.
    void aKeptCardIsDrawnAgainWhenItsRowOrWidthChanges_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("width");
        QTest::newRow("name") << "ad_soyad" << "Murat Kayalı" << 700;
        QTest::newRow("status") << "onay_durumu" << "beklemede" << 700;
        QTest::newRow("width") << QString() << QString() << 520;
    }
    // Uses the delegate's drawing counter to tell a copied card from a redrawn one, and image
    // comparison to show that the result is right. The counter alone would not reveal a card
    // redrawn with old contents.
    void aKeptCardIsDrawnAgainWhenItsRowOrWidthChanges()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, width);
        const Json before{{"id", 2},
                          {"ad_soyad", "Murat Kaya"},
                          {"telefon", "5321110002"},
                          {"email", "murat@nuvela.com.tr"},
                          {"sehir", "Ankara"},
                          {"onay_durumu", "onaylandi"}};
        Json after = before;
        if (!key.isEmpty())
            after[key.toStdString()] = value.toStdString();
        // A list of one card with its own model and delegate, so two independent lists can be
        // compared. The members are initialised in the order they are declared: page and model
        // must come before list, and list before delegate, since each is handed to the next.
        struct Liste
        {
            QWidget page;
            AdminSatirModel model{"ad_soyad"};
            QListView *list = AdminUi::kartListesi(&model, &page);
            DanismanYonetimDelegate *delegate = new DanismanYonetimDelegate(&model, list);
            Liste(int width, const Json &row)
            {
                // A filled background and a list that takes no focus keep the window's state out
                // of the picture, so two images differ only by the card.
                page.setAutoFillBackground(true);
                list->setFocusPolicy(Qt::NoFocus);
                list->setItemDelegate(delegate);
                resize(width);
                model.setRecords({row});
                page.show();
            }
            void resize(int width)
            {
                // The page has no layout, so the list has to be sized along with it by hand.
                page.resize(width, 320);
                list->setGeometry(0, 0, width, 320);
            }
            // Laid out at once, not after the list's delayed layout.
            QImage shot()
            {
                QCoreApplication::processEvents();
                list->doItemsLayout();
                return page.grab().toImage();
            }
        };
        Liste shown(700, before);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.page));
        const QImage first = shown.shot();
        const int drawn = shown.delegate->cizimSayisi();
        QVERIFY(drawn > 0);
        // The second image is taken before the counter is read again. It must equal the first
        // while the counter stands still, which shows that the repaint reused the kept card.
        QCOMPARE(shown.shot(), first);
        QCOMPARE(shown.delegate->cizimSayisi(), drawn);

        // Both changes are made before the next image. In the width row setRecords() hands over an
        // equal record, so the new drawing has to come from the width.
        shown.model.setRecords({after});
        shown.resize(width);
        const QImage changed = shown.shot();
        QVERIFY(shown.delegate->cizimSayisi() > drawn);
        QVERIFY(changed != first);
        // The reference is a list that has never held the old record. If the changed list matches
        // it pixel for pixel, nothing of the earlier card was carried over.
        Liste fresh(width, after);
        QVERIFY(QTest::qWaitForWindowExposed(&fresh.page));
        QCOMPARE(changed, fresh.shot());
    }

    // The menu key on the focused card offers its decisions; a decided card
    // offers none.
    // A double click on a pending counsellor's approve icon approves that one
    // only, though the next one's icon comes under the pointer after the reload.
    void aDoubleClickOnApproveDecidesOnce()
    {
        f.signIn();
        platform();
        const Json iki = Json::array({Json{{"id", 6}, {"ad_soyad", "Burak Şahin"}},
                                      Json{{"id", 7}, {"ad_soyad", "Emre Polat"}}});
        const Json bir = Json::array({iki[1]});
        int decided = 0;
        // Takes over from platform() for this file, because the reply must change with the
        // decision: counsellors 6 and 7 before an approval, only 7 after it. The action is read
        // from the query and then from the body, as in answer().
        f.service->respond(f.kAdmin, [&](const FakeService::Request &r) {
            QString action = r.queryValue(QStringLiteral("action"));
            if (action.isEmpty())
                action = json::stringAt(r.json, "action");
            if (action == QLatin1String("danisman_onayla")) {
                ++decided;
                return f.data(Json::object());
            }
            if (action == QLatin1String("bekleyen_danismanlar"))
                return f.data(decided ? bir : iki);
            return f.data(Json::array());
        });
        AdminDashboardView page;
        page.resize(900, 900);
        page.show();
        // Looked up again for each press, since the reload replaces the buttons and a pointer kept
        // from before could refer to a deleted one.
        const auto firstApprove = [&]() -> QToolButton * {
            const auto buttons = page.findChildren<QToolButton *>(QStringLiteral("onayla"));
            return buttons.isEmpty() ? nullptr : buttons.first();
        };
        // Two buttons show that both pending counsellors are on the page, so the first press
        // surely belongs to counsellor 6.
        QVERIFY(f.waitUntil([&] {
            return page.findChildren<QToolButton *>(QStringLiteral("onayla")).size() == 2;
        }));
        firstApprove()->click();
        // The list is rebuilt with the next counsellor first; the second press lands on it.
        QVERIFY(f.waitUntil([&] {
            return page.findChildren<QToolButton *>(QStringLiteral("onayla")).size() == 1;
        }));
        // This button belongs to counsellor 7, who has not been decided. The press comes right
        // after the rebuild and must send nothing: one request in total, and it names 6.
        firstApprove()->click();
        QTest::qWait(100);
        const auto sent = f.actions(f.kAdmin, QStringLiteral("danisman_onayla"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::intAt(sent.first().json, "id"), 6);
    }

    // Opens the card's menu as the keyboard does and decides through its first action, without a
    // mouse position.
    void theFocusedCardsMenuDecides()
    {
        f.signIn();
        platform();
        DanismanYonetimView page;
        page.resize(900, 700);
        page.show();
        QVERIFY(f.waitUntil([&] { return page.model()->rowCount() == 2; }));
        QListView *list = page.list();
        // The event is of the keyboard kind and its position lies outside the list, so only the
        // current index can tell which card is meant. The menu is looked up as soon as the event
        // returns, so it has to open without blocking.
        const auto menuOn = [&](int row) -> QMenu * {
            list->setCurrentIndex(page.model()->index(row, 0));
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
            QCoreApplication::sendEvent(list->viewport(), &key);
            return list->findChild<QMenu *>(QStringLiteral("kartMenusu"));
        };
        // The approved card is asked first, while no menu exists yet. In the other order the
        // lookup by name could find the menu of the pending card.
        QVERIFY(!menuOn(1)); // approved
        QMenu *menu = menuOn(0);
        QVERIFY(menu);
        QStringList labels;
        for (QAction *action : menu->actions())
            labels.append(action->text());
        // The order is part of the check, as the first action is triggered below and has to be the
        // approval.
        QCOMPARE(labels, QStringList({"Onayla", "Reddet"}));
        f.service->clear();
        menu->actions().first()->trigger();
        menu->close();
        QVERIFY(f.waitUntil(
            [&] { return f.actions(f.kAdmin, QStringLiteral("danisman_onayla")).size() == 1; }));
        QCOMPARE(
            json::intAt(f.actions(f.kAdmin, QStringLiteral("danisman_onayla")).first().json, "id"),
            6);
    }

    // Covers both painted targets of an expertise card: the certificate preview on row 0 and the
    // approve button on row 1.
    void anExpertiseCardOpensItsCertificateAndDecides()
    {
        f.signIn();
        platform();
        UzmanlikOnayView page;
        page.resize(900, 800);
        page.show();
        QVERIFY(f.waitUntil([&] { return page.model()->rowCount() == 2; }));
        QListView *list = page.list();
        const auto cardAt = [&](int row) {
            return UzmanlikKartDelegate::geometri(list->visualRect(page.model()->index(row, 0)),
                                                  page.model()->at(row));
        };
        QVERIFY(cardAt(1).sertifika.isNull()); // no certificate, no preview
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cardAt(0).sertifika.center());
        // Looked up right after the click, so the dialog must open without blocking. Its title is
        // the name of the expertise.
        QDialog *dialog = page.findChild<QDialog *>(QStringLiteral("sertifikaDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Aile Danışmanlığı"));
        dialog->close();
        f.service->clear();
        // Row 1 is expertise 5, the one with no certificate: it has no preview, yet it can still
        // be approved, and the request goes out without a dialog.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cardAt(1).onayla.center());
        QVERIFY(f.waitUntil(
            [&] { return f.actions(f.kAdmin, QStringLiteral("uzmanlik_onayla")).size() == 1; }));
        QCOMPARE(
            json::intAt(f.actions(f.kAdmin, QStringLiteral("uzmanlik_onayla")).first().json, "id"),
            5);
    }

    // The rows from platform() name no table, yet the request must carry one. It is the
    // counsellors' table, in line with the role the page opens with.
    void theUserSwitchSendsTheRowsTable()
    {
        f.signIn();
        platform();
        KullaniciListesiView page;
        page.resize(1000, 700);
        page.show();
        auto d = AdminDashboardController::bul();
        QVERIFY(f.waitUntil([&] { return page.model()->rowCount() == 8; }));
        QListView *list = page.list();
        // Row 2 is user 3, as the ids start at 1. That user is passive, so the switch has to send
        // the opposite state, 1.
        const QRect row = list->visualRect(page.model()->index(2, 0));
        f.service->clear();
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, KullaniciDelegate::switchRect(row).center());
        QVERIFY(f.waitUntil(
            [&] { return f.actions(f.kAdmin, QStringLiteral("kullanici_durum")).size() == 1; }));
        const Json body = f.actions(f.kAdmin, QStringLiteral("kullanici_durum")).first().json;
        QCOMPARE(json::intAt(body, "id"), 3);
        QCOMPARE(json::stringAt(body, "tablo"), QStringLiteral("danismanlar"));
        QCOMPARE(json::intAt(body, "aktif"), 1); // user 3 was passive
    }

    // One width for each form of the shell: 500 is below 600 and gives the narrow form with the
    // bottom bar, 900 the wide form with a collapsed side bar, and 1400 passes 1024, where the
    // side bar is expanded.
    void everyPageAtThreeWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void everyPageAtThreeWidths()
    {
        QFETCH(int, width);
        {
            // The login and registration pages are captured before signing in, and the block ends
            // their life before the home is built.
            AdminLoginView login;
            TestSupport::saveScreenshot(&login, QStringLiteral("admin_login"), width);
            AdminRegisterView reg;
            TestSupport::saveScreenshot(&reg, QStringLiteral("admin_register"), width);
        }
        auto auth = f.signIn();
        platform();
        // Deleted at the end of the test. If a check fails earlier and the function returns, the
        // fixture's clean-up of top-level windows removes it.
        auto *home = new AdminHomeView;
        home->resize(width, 900);
        home->show();
        QVERIFY(home->shell());
        QCOMPARE(home->shell()->layout(),
                 width < 600 ? RoleHomeShell::Layout::narrow : RoleHomeShell::Layout::wide);
        if (width >= 600) {
            auto *sidebar = qobject_cast<RoleSidebar *>(home->shell()->sidebar());
            QVERIFY(sidebar);
            QCOMPARE(sidebar->isExpanded(), width >= 1024);
        }
        for (int tab = 0; tab <= AdminAuthController::kLastTab; ++tab) {
            auth->changeTab(tab);
            // Gives the tab's page time to load and lay out before its title is compared and the
            // screenshot is taken.
            QTest::qWait(150);
            QCOMPARE(home->shell()->pages().titleFor(tab), AdminHomeView::titleForTab(tab));
            // The bottom bar's index goes no higher than 4, so a tab beyond that is shown as 4:
            // tab 3 gives 3, and tab 5 would give 4.
            if (width < 600)
                QCOMPARE(home->shell()->bottomNav()->currentIndex(), qMin(tab, 4));
            TestSupport::saveScreenshot(home, QStringLiteral("admin_home_%1").arg(tab), width);
            if (tab == 0) {
                // Full rows of counters: the last card ends at the grid's right edge.
                auto *last = home->findChild<QWidget *>(QStringLiteral("stat_yeni_danisman_7gun"));
                QVERIFY(last);
                // QRect::right() is the last column inside the rectangle, left + width - 1. A card
                // that reaches the edge of an 800 wide parent therefore ends at 799.
                QCOMPARE(last->geometry().right(), last->parentWidget()->width() - 1);
            }
        }
        delete home;
    }

    // The question bank's entries stand right after its row of the full side
    // bar and open their pages over the home; the icon column has none.
    void theSidebarListsTheQuestionBankEntries_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("route");
        QTest::newRow("Sorular") << QStringLiteral("Sorular")
                                 << QStringLiteral("/admin/soru-bankasi");
        QTest::newRow("İstatistikler")
            << QStringLiteral("İstatistikler") << QStringLiteral("/admin/soru-bankasi");
        QTest::newRow("Atamalarım")
            << QStringLiteral("Atamalarım") << QStringLiteral("/admin/soru-bankasi");
        QTest::newRow("CSV") << QStringLiteral("CSV İçe Aktar")
                             << QStringLiteral("/soru-bankasi/csv-import");
        QTest::newRow("PDF") << QStringLiteral("PDF İçe Aktar")
                             << QStringLiteral("/soru-bankasi/pdf-import");
        QTest::newRow("Test") << QStringLiteral("Test Oluştur")
                              << QStringLiteral("/soru-bankasi/test-olustur");
        QTest::newRow("Marketplace")
            << QStringLiteral("Marketplace") << QStringLiteral("/soru-bankasi/marketplace");
        QTest::newRow("Zirve") << QStringLiteral("Zirve") << QStringLiteral("/soru-bankasi/zirve");
    }
    void theSidebarListsTheQuestionBankEntries()
    {
        QFETCH(QString, label);
        QFETCH(QString, route);
        auto auth = f.signIn();
        platform();
        // Replaces the fixture's navigator with one over the application's full route table,
        // because the entries lead outside the three admin routes. The home is put on it first, so
        // that back() has a page to return to.
        f.nav = std::make_unique<AppNavigator>(AppPages::pages());
        f.nav->replaceAll(QStringLiteral("/admin/home"));
        const auto labels = [](const RoleSidebar &sidebar) {
            QStringList out;
            for (const SidebarItem *item : sidebar.items())
                out << item->label();
            return out;
        };
        std::unique_ptr<QWidget> full(AdminSidebar::build(auth, true));
        auto *sidebar = qobject_cast<RoleSidebar *>(full.get());
        QVERIFY(sidebar);
        const QStringList shown = labels(*sidebar);
        const qsizetype head = shown.indexOf(QStringLiteral("Soru Bankası"));
        QVERIFY2(head >= 0, qPrintable(shown.join(u',')));
        // Takes the ten labels right after the heading. An entry added, removed or moved among
        // them fails the comparison, and so does a bar that ends early, as mid() then returns
        // fewer.
        QCOMPARE(shown.mid(head + 1, 10),
                 QStringList({"Sorular",
                              "İstatistikler",
                              "Soru Ekle",
                              "Atamalarım",
                              "CSV İçe Aktar",
                              "PDF İçe Aktar",
                              "Test Oluştur",
                              "Marketplace",
                              "Zirve",
                              "Dudi"}));
        // The same builder with false gives the icon column, which must not hold the row's label
        // at all.
        std::unique_ptr<QWidget> icons(AdminSidebar::build(auth, false));
        QVERIFY(!labels(*qobject_cast<RoleSidebar *>(icons.get())).contains(label));

        // The click goes to the middle of the item, so the bar has to be sized and shown first;
        // the height leaves room for the long list of entries.
        full->resize(270, 1400);
        full->show();
        SidebarItem *item = sidebar->item(label);
        QVERIFY(item);
        QVERIFY(item->isSubItem());
        QTest::mouseClick(item, Qt::LeftButton);
        // Retries for a while, as the route may open only after further events.
        QTRY_COMPARE(f.nav->currentName(), route);
        QCOMPARE(auth->currentIndex(), 0); // the tab stays
        // Going back leads to the home, which shows that the entry opened on top of it and did not
        // replace it.
        f.nav->back();
        QCOMPARE(f.nav->currentName(), QStringLiteral("/admin/home"));
    }

    // No sign-in comes first here. The test uses its own navigator with a host that builds the
    // pages, so it can check the page on top as well as the route name.
    void theHomeOpensOnlyForASignedInAdmin()
    {
        AppNavigator nav(AppPages::pages());
        NavigatorHost host(&nav);
        // The host has to be in place before the first route opens, because topPage() is asked for
        // the page it presents.
        nav.setPresenter(&host);
        host.resize(900, 700);
        host.show();
        // The request for the home is accepted, and the change to the login follows afterwards,
        // hence the wait on the route name.
        QVERIFY(nav.replaceAll(QStringLiteral("/admin/home")));
        QVERIFY(f.waitUntil([&] { return nav.currentName() == u"/admin/login"; }));
        QVERIFY(qobject_cast<AdminLoginView *>(host.topPage()));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header; its generated code has to be compiled where the class is visible.
NUVELA_REGISTER_TEST(AdminViewsTest);
#include "admin_views_test.moc"
