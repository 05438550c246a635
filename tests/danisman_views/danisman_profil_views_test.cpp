/*
 * Exercises the counsellor's profile page and profile editor against a fake HTTP service, recorded
 * notifications and scripted file choices. A test usually puts a record into the shared auth
 * controller, may start the profile controller with some expertise areas, then builds a view and
 * reads its widgets by object name and dynamic property. Actions are taps on those widgets, and
 * their effect is checked in the controller, the request log and the last notification. The views
 * follow the controllers, so a changed record shows up without rebuilding the page. A scenario run
 * through the real routes and a set of screenshots close the series.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/danisman/views/pages/profil/danisman_mobile_profile.h"
#include "modules/danisman/views/pages/profil/danisman_profil_dialoglari.h"
#include "modules/danisman/views/pages/profil/danisman_profil_duzenle_view.h"
#include "modules/danisman/views/pages/profil/danisman_profil_view.h"
#include "modules/danisman/views/pages/profil/profil_ui.h"
#include "modules/danisman/views/widgets/konum_secici_dialog.h"
#include "routes/app_pages.h"
#include "sayfalar/shared/views/universite_secici_widget.h"
#include "widgets/busy_button.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/shell/tap_target.h"

#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// Paths are relative: replies are scripted under them, and lastTo() matches them against the end
// of the requested path.
const QString kDanisman = QStringLiteral("danisman/danismanlar.php");
const QString kUzmanlik = QStringLiteral("danisman/danisman_uzmanlik.php");
const QString kBelge = QStringLiteral("danisman/danisman_belge_yukle.php");

// A complete record from which tests change single fields. Several expectations repeat its values,
// among them the map picker's starting point and the full body of the save request, so an edit
// here must be carried over there. It has no hesap_dogrulama entry, which makes the address count
// as unverified.
Json elifProfili()
{
    return Json{{"id", 1},
                {"ad_soyad", "Elif Yıldırım"},
                {"email", "elif.yildirim@bilgikoleji.k12.tr"},
                {"telefon", "5321234567"},
                {"sehir", "İstanbul"},
                {"ilce", "Kadıköy"},
                {"enlem", 40.9903},
                {"boylam", 29.029},
                {"iban", "TR33 0006 1005 1978 6457 8413 26"},
                {"cinsiyet", "kadin"},
                {"dogum_tarihi", "1990-03-05"},
                {"web_sitesi", "https://elifyildirim.com.tr"},
                {"calisma_saatleri", "09:00 - 18:00"},
                {"diller", Json::array({"Türkçe", "İngilizce"})},
                {"egitim_bilgileri", "Boğaziçi Üniversitesi, Rehberlik ve Psikolojik Danışmanlık"},
                {"hakkinda", "Lise öğrencileriyle sınav kaygısı ve kariyer üzerine çalışıyorum."},
                {"uzmanlik_alanlari",
                 Json::array({"Sınav Kaygısı", "Kariyer Danışmanlığı", "Ebeveyn Koçluğu"})},
                {"rating", 4.8},
                {"degerlendirme_sayisi", 37},
                {"aktif_danisan_sayisi", 24},
                {"tamamlanan_seans", 412},
                {"deneyim_yili", 12},
                {"onay_durumu", "onaylandi"},
                {"kayit_tarihi", "2025-01-15 09:00:00"}};
}

// The defaults stand for an area without a rejection note and without a certificate, the state in
// which an item offers no certificate button.
Json area(int id, const char *name, const char *state, const char *note = "", const char *url = "")
{
    return Json{{"id", id},
                {"danisman_id", 1},
                {"uzmanlik_adi", name},
                {"sertifika_url", url},
                {"onay_durumu", state},
                {"onay_notu", note}};
}

// Finds a window by type and object name. Requiring visibility skips a dialog that has been closed
// but whose deletion is still queued; null means that none is open.
template<typename T>
T *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->objectName() == name && t->isVisible())
            return t;
    return nullptr;
}

// Rows, tiles and chips share one object name and are told apart by a dynamic property. Returns
// the first match, or null, which tap() reports as a missing control.
QWidget *byProperty(QWidget *root, const QString &name, const char *property, const QString &value)
{
    for (QWidget *w : root->findChildren<QWidget *>(name))
        if (w->property(property).toString() == value)
            return w;
    return nullptr;
}

QStringList labelTexts(QWidget *root)
{
    QStringList out;
    for (QLabel *l : root->findChildren<QLabel *>())
        out << l->text();
    return out;
}

// The full value of an information tile.
QString tileValue(QWidget *root, const QString &label)
{
    // The e-mail tile has an object name of its own, hence the second search. "<yok>" means there
    // is no such tile at all, as opposed to a tile that shows "-". A tooltip takes precedence
    // because it holds the full text when the label shows a shortened one.
    QWidget *tile = byProperty(root, QStringLiteral("infoTile"), "etiket", label);
    if (!tile)
        tile = byProperty(root, QStringLiteral("emailTile"), "etiket", label);
    if (!tile)
        return QStringLiteral("<yok>");
    auto *value = tile->findChild<QLabel *>(QStringLiteral("tileValue"));
    return value->toolTip().isEmpty() ? value->text() : value->toolTip();
}
} // namespace

// Combines QObject, for the test slots, with OrtakFixture, whose service, data(), actions() and
// waitUntil() are used throughout. The navigator and the notifier are rebuilt for each test, while
// the temporary directory lives as long as the class.
class DanismanProfilViewsTest : public QObject, public OrtakFixture
{
    Q_OBJECT

    std::unique_ptr<AppNavigator> nav;
    std::unique_ptr<RecordingNotifier> notifier;
    QTemporaryDir dir;

    // Signs in without any request: assigning currentUser is enough for open views to redraw.
    // Calling it again with another record is how tests simulate a reload. The controller returned
    // is the shared one that the views use.
    std::shared_ptr<DanismanAuthController> signIn(const Json &record = elifProfili())
    {
        auto auth = DanismanAuthController::bul();
        auth->currentUser = DanismanModel::fromJson(record);
        return auth;
    }
    // A started profile controller with these expertise areas.
    std::shared_ptr<DanismanProfileController> profile(const Json &areas = Json::array())
    {
        // Must be scripted before bul(), which creates the controller and so starts its loading.
        service->script(kUzmanlik, data(areas));
        auto c = DanismanProfileController::bul();
        // Both loads have to finish before the log is cleared; a late start-up request could
        // otherwise be mistaken for one the test caused. The event round lets views and bindings
        // settle first.
        waitUntil([&] { return !c->isLoading() && !c->isLoadingUzmanliklar(); });
        QCoreApplication::processEvents();
        // Tests that look for the latest GET or count requests rely on starting from an empty log.
        service->clear();
        return c;
    }
    // Returns the full path for setNextOpen(). Writing the same name again replaces the content,
    // and the file is flushed and closed as the function returns, before anyone reads it.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }
    // A real, decodable image: the upload code refuses files with an image extension that do not
    // decode, so arbitrary bytes would not do.
    static QByteArray png()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // Walks the log backwards, so repeated calls yield the latest request; an empty method accepts
    // any. The pointer refers to an entry in the service's own list, so read it before causing
    // more traffic. Null means that no such request has been made.
    const FakeService::Request *lastTo(const QString &path, const QByteArray &method = {}) const
    {
        const auto &all = service->requests();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (it->path.endsWith(path) && (method.isEmpty() || it->method == method))
                return &*it;
        return nullptr;
    }
    // TapTarget has its own click() and is tried first; ordinary buttons follow. click() on a
    // disabled button does nothing, which the GPS test makes use of. Processing events afterwards
    // lets queued reactions run, so many tests can check the result without waiting.
    static void tap(QWidget *w)
    {
        QVERIFY2(w, "no such control");
        if (auto *t = dynamic_cast<TapTarget *>(w))
            t->click();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->click();
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        UiAnimations::setEnabled(false);
        setUpAll();
        notifier = std::make_unique<RecordingNotifier>();
        nav = std::make_unique<AppNavigator>(AppPages::pages());
        // Gives the stack a bottom entry, so that a pushed page can be left again with back() and
        // depths can be compared.
        nav->replaceAll(QStringLiteral("/role-selection"));
    }
    void cleanup()
    {
        // Dialogs left open are closed first and their queued deletions carried out, while the
        // navigator, notifier and service they may refer to still exist. Only then are these taken
        // down, the fixture last.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) && w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nav.reset();
        notifier.reset();
        tearDownAll();
    }

    // The profile page

    void profileLayoutFollowsTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("layout");
        using L = DanismanProfilView::Layout;
        QTest::newRow("599") << 599 << int(L::mobile);
        QTest::newRow("600") << 600 << int(L::tablet);
        QTest::newRow("1023") << 1023 << int(L::tablet);
        QTest::newRow("1024") << 1024 << int(L::desktop);
        QTest::newRow("1440") << 1440 << int(L::desktop);
    }
    void profileLayoutFollowsTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, layout);
        DanismanProfilView view;
        view.resize(width, 900);
        // Without a record the width does not matter and the page shows its loading state. Signing
        // in switches the same view over at once.
        QCOMPARE(view.layoutShown(), DanismanProfilView::Layout::loading);
        signIn();
        QCOMPARE(int(view.layoutShown()), layout);
        // The pointer is turned into a bool: the footer must exist in the desktop layout and be
        // absent, not just hidden, in the others.
        const bool footer = view.findChild<QWidget *>(QStringLiteral("profilFooter"));
        QCOMPARE(footer, layout == int(DanismanProfilView::Layout::desktop));
        // The registration date is a wide-layout tile only.
        QCOMPARE(tileValue(&view, QStringLiteral("Kayıt Tarihi")),
                 layout == int(DanismanProfilView::Layout::mobile)
                     ? QStringLiteral("<yok>")
                     : QStringLiteral("15 Ocak 2025 09:00"));
    }

    // Stars are rounded down and the text is rounded to one decimal, so 4.99 gives four filled
    // stars beside "5.0". A rating of 6.2 fills the five stars there are, but the text keeps 6.2.
    void ratingRow_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("text");
        QTest::newRow("4.99") << 4.99 << 12 << 4 << "5.0 (12)";
        QTest::newRow("none") << 0.0 << 0 << 0 << "0.0 (0)";
        QTest::newRow("above 5") << 6.2 << 3 << 5 << "6.2 (3)";
    }
    void ratingRow()
    {
        QFETCH(double, rating);
        QFETCH(int, count);
        QFETCH(int, filled);
        QFETCH(QString, text);
        Json record = elifProfili();
        record["rating"] = rating;
        record["degerlendirme_sayisi"] = count;
        signIn(record);
        DanismanProfilView view;
        view.resize(1200, 900);
        view.show();
        auto *row = view.findChild<QWidget *>(QStringLiteral("puanSatiri"));
        QCOMPARE(row->findChildren<QLabel *>(QStringLiteral("doluYildiz")).size(), filled);
        // Filled and empty stars add up to five whatever the rating.
        QCOMPARE(row->findChildren<QLabel *>(QStringLiteral("bosYildiz")).size(), 5 - filled);
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("puanMetni"))->text(), text);
    }

    // Gender codes match exactly, so "Erkek" with a capital is unknown and shows as unspecified.
    // ISO dates are written out with any time part dropped; a date in another form such as
    // 05.03.1990 is passed through unchanged.
    void valueRules_data()
    {
        QTest::addColumn<QString>("cinsiyet");
        QTest::addColumn<QString>("dogum");
        QTest::addColumn<QString>("shownGender");
        QTest::addColumn<QString>("shownDate");
        QTest::newRow("kadin, ISO date") << "kadin"
                                         << "1990-03-05"
                                         << "Kadın"
                                         << "05 Mart 1990";
        QTest::newRow("date-time") << "erkek"
                                   << "1988-11-20T00:00:00"
                                   << "Erkek"
                                   << "20 Kasım 1988";
        QTest::newRow("capital code, dotted date") << "Erkek"
                                                   << "05.03.1990"
                                                   << "Belirtilmemiş"
                                                   << "05.03.1990";
        QTest::newRow("no date") << "belirtilmemis"
                                 << ""
                                 << "Belirtilmemiş"
                                 << "-";
    }
    void valueRules()
    {
        QFETCH(QString, cinsiyet);
        QFETCH(QString, dogum);
        QFETCH(QString, shownGender);
        QFETCH(QString, shownDate);
        Json record = elifProfili();
        record["cinsiyet"] = cinsiyet.toStdString();
        // An absent date is sent as JSON null, not as an empty string, so the view's handling of
        // null is what the "-" proves.
        record["dogum_tarihi"] = dogum.isEmpty() ? Json() : Json(dogum.toStdString());
        // The record keeps its district, Kadıköy, so the checks below show that a district alone
        // produces no location text.
        record["sehir"] = "";
        signIn(record);
        DanismanProfilView view;
        view.resize(900, 900);
        view.show();
        QCOMPARE(tileValue(&view, QStringLiteral("Cinsiyet")), shownGender);
        QCOMPARE(tileValue(&view, QStringLiteral("Doğum Tarihi")), shownDate);
        // A district without a province: no location line, "-" in the tile.
        QVERIFY(!view.findChild<QLabel *>(QStringLiteral("konumSatiri")));
        QCOMPARE(tileValue(&view, QStringLiteral("İl / İlçe")), QStringLiteral("-"));
    }

    // Approved areas come first, then pending ones, then the names from the record as plain chips.
    // A listed name is dropped when an approved area has exactly the same spelling, so "sınav
    // kaygısı" stays beside "Sınav Kaygısı". A rejected area makes no chip of its own, but its
    // name still appears if the record lists it.
    void expertiseChips_data()
    {
        QTest::addColumn<QByteArray>("areas");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("chips"); // kind:name, in order
        QTest::newRow("approved name also listed")
            << QByteArray(R"([{"id":1,"uzmanlik_adi":"Sınav Kaygısı","onay_durumu":"onaylandi"}])")
            << QStringList{"Sınav Kaygısı"} << QStringList{"onayli:Sınav Kaygısı"};
        QTest::newRow("other letter case")
            << QByteArray(R"([{"id":1,"uzmanlik_adi":"Sınav Kaygısı","onay_durumu":"onaylandi"}])")
            << QStringList{"sınav kaygısı"}
            << QStringList{"onayli:Sınav Kaygısı", "duz:sınav kaygısı"};
        QTest::newRow("pending, then rejected name as plain")
            << QByteArray(R"([{"id":2,"uzmanlik_adi":"Oyun Terapisi","onay_durumu":"reddedildi"},
                              {"id":3,"uzmanlik_adi":"EMDR","onay_durumu":"beklemede"}])")
            << QStringList{"Oyun Terapisi"} << QStringList{"bekleyen:EMDR", "duz:Oyun Terapisi"};
        QTest::newRow("only rejected, nothing listed")
            << QByteArray(R"([{"id":2,"uzmanlik_adi":"Oyun Terapisi","onay_durumu":"reddedildi"}])")
            << QStringList{} << QStringList{};
    }
    void expertiseChips()
    {
        QFETCH(QByteArray, areas);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, chips);
        Json record = elifProfili();
        Json list = Json::array();
        for (const QString &a : listed)
            list.push_back(a.toStdString());
        record["uzmanlik_alanlari"] = list;
        signIn(record);
        profile(json::parse(QByteArrayView(areas)));
        // The wide and the narrow page build their chips separately, and both must give the same
        // kinds and names in the same order.
        for (int width : {1200, 500}) {
            DanismanProfilView view;
            view.resize(width, 900);
            view.show();
            auto *card = view.findChild<QWidget *>(QStringLiteral("uzmanlikKarti"));
            // With nothing to show the whole card is left out, so card may be null from here on.
            QCOMPARE(card != nullptr, !chips.isEmpty());
            QStringList shown;
            if (card)
                for (QWidget *chip : card->findChildren<QWidget *>(QStringLiteral("profilCip")))
                    shown << chip->property("tur").toString() + u':'
                                 + chip->property("cipMetni").toString();
            QCOMPARE(shown, chips);
        }
    }

    void narrowPlainChipsRotateTheirColours()
    {
        Json record = elifProfili();
        // Seven names against six colours: indexes 0 to 5 are used once and the seventh chip
        // starts over, 6 modulo 6 being 0.
        record["uzmanlik_alanlari"] = Json::array({"a", "b", "c", "d", "e", "f", "g"});
        signIn(record);
        DanismanProfilView view;
        view.resize(500, 900);
        view.show();
        auto *mobile = view.findChild<DanismanMobileProfile *>();
        QVERIFY(mobile);
        QList<int> palette;
        for (QWidget *chip : view.findChildren<QWidget *>(QStringLiteral("profilCip")))
            if (chip->property("tur").toString() == u"duz")
                palette << chip->property("palet").toInt();
        QCOMPARE(palette, (QList<int>{0, 1, 2, 3, 4, 5, 0}));
        // A new record keeps the narrow view (its entrance does not replay).
        Json changed = elifProfili();
        changed["ad_soyad"] = "Elif Y.";
        signIn(changed);
        // Compares the widget itself, not its content: a rebuilt narrow view would have another
        // address. The name label is then awaited, because it catches up with the new record a
        // little later.
        QCOMPARE(view.findChild<DanismanMobileProfile *>(), mobile);
        QTRY_COMPARE(view.findChild<QLabel *>(QStringLiteral("profilAdi"))->text(),
                     QStringLiteral("Elif Y."));
    }

    void emailVerificationStartsFromTheTile_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1200;
        QTest::newRow("narrow") << 500;
    }
    void emailVerificationStartsFromTheTile()
    {
        QFETCH(int, width);
        signIn();
        auto c = profile();
        DanismanProfilView view;
        view.resize(width, 900);
        view.show();
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("dogrulanmisEtiketi")));
        tap(view.findChild<QPushButton *>(QStringLiteral("dogrulaButton")));
        // The dialog belongs to a code that has been requested, so the request is awaited first
        // and the window after it.
        QVERIFY(waitUntil(
            [&] { return !actions(kDanisman, QStringLiteral("send_email_code")).isEmpty(); }));
        const auto sent = actions(kDanisman, QStringLiteral("send_email_code")).first();
        QCOMPARE(json::stringAt(sent.json, "email"),
                 QStringLiteral("elif.yildirim@bilgikoleji.k12.tr"));
        QVERIFY(
            waitUntil([] { return topLevel<QDialog>(QStringLiteral("emailDogrulamaDialog")); }));
        auto *dialog = topLevel<QDialog>(QStringLiteral("emailDogrulamaDialog"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("geriSayim"))->text(),
                 QStringLiteral("Tekrar gönder (05:00)"));
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("tekrarGonderButton"))
                     ->isVisibleTo(dialog));
        // Setting the controller's counter stands in for the passing of time. 59 is written 00:59
        // with the resend button still hidden; at 0 the button appears.
        c->emailCountdown = 59;
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("geriSayim"))->text(),
                 QStringLiteral("Tekrar gönder (00:59)"));
        c->emailCountdown = 0;
        QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("tekrarGonderButton"))
                    ->isVisibleTo(dialog));
        dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Rejecting the dialog must also reset the controller's flag. The queued deletion is
        // carried out first, so the check covers the window's whole end.
        QVERIFY(!c->isEmailDialogOpen());
    }

    void emailTileStates()
    {
        Json verified = elifProfili();
        verified["hesap_dogrulama"] = 1;
        signIn(verified);
        profile();
        {
            // The block destroys the first view before the record is replaced, leaving a single
            // page to react to the missing address.
            DanismanProfilView view;
            view.resize(1200, 900);
            QVERIFY(view.findChild<QWidget *>(QStringLiteral("dogrulanmisEtiketi")));
            QVERIFY(!view.findChild<QPushButton *>(QStringLiteral("dogrulaButton")));
        }
        // Without an address the wide layouts ask for one first.
        Json noMail = elifProfili();
        noMail["email"] = "";
        signIn(noMail);
        DanismanProfilView view;
        view.resize(1200, 900);
        view.show();
        tap(view.findChild<QPushButton *>(QStringLiteral("dogrulaButton")));
        QVERIFY(waitUntil([] { return topLevel<QDialog>(QStringLiteral("emailAdresiDialog")); }));
        auto *dialog = topLevel<QDialog>(QStringLiteral("emailAdresiDialog"));
        // The address typed here must reach the send_email_code request, even though the record's
        // own is empty.
        dialog->findChild<QLineEdit *>(QStringLiteral("emailAdresiAlani"))
            ->setText(QStringLiteral("yeni@ornek.com"));
        tap(dialog->findChild<QPushButton *>(QStringLiteral("kodGonderButton")));
        QVERIFY(waitUntil(
            [&] { return !actions(kDanisman, QStringLiteral("send_email_code")).isEmpty(); }));
        QCOMPARE(json::stringAt(actions(kDanisman, QStringLiteral("send_email_code")).first().json,
                                "email"),
                 QStringLiteral("yeni@ornek.com"));
    }

    void withoutAProfileControllerNoVerifyButton()
    {
        signIn();
        DanismanProfilView view;
        view.resize(1200, 900);
        // Neither signing in nor building the view may create the profile controller, so this test
        // leaves out profile(). With no controller to send a code, the tile has no verify button.
        QVERIFY(!Di::instance().isRegistered<DanismanProfileController>());
        QVERIFY(!view.findChild<QPushButton *>(QStringLiteral("dogrulaButton")));
        // Only the record's plain chips.
        auto *card = view.findChild<QWidget *>(QStringLiteral("uzmanlikKarti"));
        // The three names in elifProfili(), which show as plain chips because no areas were loaded
        // to mark them approved or pending.
        QCOMPARE(card->findChildren<QWidget *>(QStringLiteral("profilCip")).size(), 3);
    }

    void settingsEditAndLogout()
    {
        auto auth = signIn();
        DanismanProfilView view;
        view.resize(1200, 900);
        view.show();
        const int depth = nav->depth();
        tap(byProperty(
            &view, QStringLiteral("settingsTile"), "baslik", QStringLiteral("Güvenlik")));
        // In the wide layout a settings tile selects a section of the home page by its index, 10
        // in this case, and leaves the route stack alone; the edit button does push a route.
        QCOMPARE(auth->currentIndex(), 10);
        QCOMPARE(nav->depth(), depth);
        tap(view.findChild<QPushButton *>(QStringLiteral("profiliDuzenleButton")));
        QCOMPARE(nav->currentName(), QStringLiteral("/danisman/profil-duzenle"));
        nav->back();
        tap(byProperty(
            &view, QStringLiteral("settingsTile"), "baslik", QStringLiteral("Çıkış Yap")));
        // Logging out empties the record by the time tap() returns, and the open view falls back
        // to its loading state.
        QVERIFY(!auth->currentUser());
        QCOMPARE(view.layoutShown(), DanismanProfilView::Layout::loading);
    }

    void narrowMenuOpensTheSettingsRoute()
    {
        auto auth = signIn();
        DanismanProfilView view;
        view.resize(500, 900);
        view.show();
        tap(byProperty(&view, QStringLiteral("menuTile"), "baslik", QStringLiteral("Ayarlar")));
        // The narrow menu differs from the wide tiles: it opens settings as a route of its own
        // instead of changing the index.
        QCOMPARE(nav->currentName(), QStringLiteral("/danisman/ayarlar"));
    }

    // The profile editor

    void editorWaitsForARecord()
    {
        DanismanProfilDuzenleView view;
        // The form exists only once there is a record to fill it from. The editor may therefore be
        // opened first and builds its form when the record arrives.
        QVERIFY(!view.form());
        signIn();
        QVERIFY(view.form());
    }

    // A rejection keeps the blank after its full stop even without a note, and the comparison
    // includes it. Complete documents change the waiting text, and a state that is not recognised
    // falls back to the request to complete the profile.
    void approvalBanner_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("text");
        QTest::newRow("approved") << "onaylandi"
                                  << "" << false << "Profiliniz onaylanmıştır ✅";
        QTest::newRow("rejected with note")
            << "reddedildi"
            << "Belge eksik" << false << "Profiliniz reddedildi. Neden: Belge eksik";
        QTest::newRow("rejected, no note") << "reddedildi"
                                           << "" << false << "Profiliniz reddedildi. ";
        QTest::newRow("waiting, documents in")
            << "beklemede"
            << "" << true << "Belgeleriniz tamamlandı. Admin onayı bekleniyor...";
        QTest::newRow("unknown state")
            << ""
            << "" << false << "Profilinizi tamamlayın ve belgelerinizi yükleyin.";
    }
    void approvalBanner()
    {
        QFETCH(QString, state);
        QFETCH(QString, note);
        QFETCH(bool, documents);
        QFETCH(QString, text);
        Json record = elifProfili();
        record["onay_durumu"] = state.toStdString();
        record["onay_notu"] = note.toStdString();
        record["belgeler_tamamlandi"] = documents;
        signIn(record);
        DanismanProfilDuzenleView view;
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("onayMetni"))->text(), text);
    }

    // Six fields count equally and the percentage is rounded: five of six is 83.3, shown as 83%.
    // The bar changes colour only when all six are filled.
    void completionCard_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("colour");
        QTest::newRow("none") << 0 << "0%"
                              << "#005da9";
        QTest::newRow("five") << 5 << "83%"
                              << "#005da9";
        QTest::newRow("all") << 6 << "100%"
                             << "#4caf50";
    }
    void completionCard()
    {
        QFETCH(int, filled);
        QFETCH(QString, percent);
        QFETCH(QString, colour);
        Json record = elifProfili();
        const char *keys[] = {"foto_url",
                              "hakkinda",
                              "egitim_bilgileri",
                              "adli_sicil_kaydi",
                              "mezuniyet_belgesi",
                              "iban"};
        // Fills the first keys of the list and empties the others, so the number filled is exact
        // whatever elifProfili() provides for them, such as an IBAN.
        for (int i = 0; i < 6; ++i)
            record[keys[i]] = i < filled ? "https://cdn.ornek.test/x" : "";
        signIn(record);
        DanismanProfilDuzenleView view;
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("tamamlanmaYuzdesi"))->text(), percent);
        QCOMPARE(view.findChild<QProgressBar *>(QStringLiteral("tamamlanmaCubugu"))
                     ->property("renk")
                     .toString(),
                 colour);
        // Counts the chips marked as not filled, which must be the six fields less those given a
        // value.
        int red = 0;
        for (QWidget *chip : view.findChild<QWidget *>(QStringLiteral("tamamlanmaCipleri"))
                                 ->findChildren<QWidget *>(QStringLiteral("profilCip")))
            red += chip->property("dolu").toBool() ? 0 : 1;
        QCOMPARE(red, 6 - filled);
    }

    void mapPositionBlock()
    {
        Json record = elifProfili();
        // A latitude of 0 counts as no position, even though the longitude is still set in the
        // record.
        record["enlem"] = 0;
        signIn(record);
        DanismanProfilDuzenleView view;
        auto *c = view.controller();
        // Looks the widgets up at each call instead of keeping pointers, since the block gains or
        // loses its remove button as the position changes.
        const auto texts = [&]() -> QString {
            return view.findChild<QLabel *>(QStringLiteral("konumBasligi"))->text() + u'|'
                   + view.findChild<QLabel *>(QStringLiteral("konumSatiri"))->text() + u'|'
                   + view.findChild<QPushButton *>(QStringLiteral("haritadanSecButton"))->text();
        };
        QCOMPARE(texts(),
                 QStringLiteral(
                     "Konum Belirlenmedi|Haritada görünmek için konum ekleyin|Haritadan Seç"));
        QVERIFY(!view.findChild<QPushButton *>(QStringLiteral("konumKaldirButton")));
        // The two halves are set one after the other and the block then shows the pair with five
        // decimals, so 41.0082 becomes 41.00820.
        c->enlem = 41.0082;
        c->boylam = 28.97;
        QCOMPARE(texts(),
                 QStringLiteral("Konum Belirlendi ✓|41.00820, 28.97000|Haritadan Değiştir"));
        tap(view.findChild<QPushButton *>(QStringLiteral("konumKaldirButton")));
        QCOMPARE(texts(),
                 QStringLiteral(
                     "Konum Belirlenmedi|Haritada görünmek için konum ekleyin|Haritadan Seç"));
        // Removing the position empties the coordinates but not the province, which is a separate
        // field.
        QCOMPARE(c->enlem(), std::nullopt);
        QCOMPARE(c->sehirController(), QStringLiteral("İstanbul"));
    }

    // The GPS button stays busy until the answer; a tap meanwhile asks nothing.
    void gpsButtonBusyUntilTheAnswer()
    {
        signIn();
        RecordingGeolocation geo;
        // Holds the answer back, so the button can be examined while the position is still being
        // asked for.
        geo.hold();
        DanismanProfilDuzenleView view;
        // Fetches the button afresh at each use, so no pointer is kept across a change of the
        // block around it.
        const auto gps = [&] {
            return view.findChild<BusyButton *>(QStringLiteral("gpsButton"));
        };
        tap(gps());
        QVERIFY(gps()->isBusy());
        QCOMPARE(gps()->text(), QStringLiteral("Konum Alınıyor..."));
        TestSupport::saveScreenshot(gps()->parentWidget(),
                                    QStringLiteral("danisman_profil_gps_mesgul"));
        // The button is busy, so this tap must not lead to a second question; asked() stays at 1.
        tap(gps());
        QCOMPARE(geo.asked(), 1);
        geo.release(); // nothing scripted: no position source
        QCoreApplication::processEvents();
        QVERIFY(!gps()->isBusy());
        QCOMPARE(gps()->text(), QStringLiteral("GPS'den Konumumu Al"));
    }

    void theMapPickerHandsItsPointOn()
    {
        signIn();
        DanismanProfilDuzenleView view;
        view.resize(900, 900);
        view.show();
        // Confirming a point looks up its address. The reply names a province and a town, which
        // are expected in the city and district fields.
        service->script(
            QStringLiteral("/reverse"),
            FakeService::json(Json{{"address", Json{{"province", "İzmir"}, {"town", "Bornova"}}}}));
        // Points the address lookup at the fake service; it has to be set before the picker is
        // confirmed, as the request is made then.
        qputenv("NUVELA_TERS_GEOKODLAMA_BASE_URL", service->baseUrl().toUtf8());
        tap(view.findChild<QPushButton *>(QStringLiteral("haritadanSecButton")));
        auto *picker = topLevel<KonumSeciciDialog>(QStringLiteral("konumSeciciDialog"));
        // Falls back to any visible picker of this type when none carries the expected object
        // name.
        if (!picker)
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *k = qobject_cast<KonumSeciciDialog *>(w); k && k->isVisible())
                    picker = k;
        QVERIFY(picker);
        // The picker starts at the record's own coordinates, so confirming it unchanged still
        // exercises the address lookup.
        QCOMPARE(picker->selectedPoint(), (GeoPoint{40.9903, 29.029}));
        picker->findChild<QPushButton *>(QStringLiteral("konumuSecButton"))->click();
        QVERIFY(waitUntil([&] { return view.controller()->sehirController() == u"İzmir"; }));
        QCOMPARE(view.controller()->ilceController(), QStringLiteral("Bornova"));
        qunsetenv("NUVELA_TERS_GEOKODLAMA_BASE_URL");
    }
    void documentUploadShowsProgressInItsRowOnly()
    {
        // Stands in for the system's file chooser. The file must be queued with setNextOpen()
        // before the tap, because the choice is answered as soon as it is asked for.
        RecordingFileDialogs dialogs;
        Json record = elifProfili();
        record["mezuniyet_belgesi"] = "https://cdn.ornek.test/diploma.pdf";
        signIn(record);
        profile();
        service->respond(kBelge, [](const FakeService::Request &) {
            FakeService::Reply r = FakeService::json(Json{{"success", true}});
            // Keeps the upload open while the two rows are compared; an immediate reply could
            // remove the progress bar before it was seen.
            r.delay = std::chrono::milliseconds(400);
            return r;
        });
        // The record is read again after a successful upload, and this is the reply it gets.
        service->script(kDanisman, data(elifProfili()));
        DanismanProfilDuzenleView view;
        view.resize(900, 1200);
        view.show();
        QWidget *adli
            = byProperty(&view, QStringLiteral("belgeItem"), "tur", QStringLiteral("adli_sicil"));
        QWidget *diploma = byProperty(
            &view, QStringLiteral("belgeItem"), "tur", QStringLiteral("mezuniyet_belgesi"));
        QCOMPARE(diploma->findChild<QLabel *>(QStringLiteral("belgeDurumu"))->text(),
                 QStringLiteral("Yüklendi ✓"));
        QCOMPARE(diploma->findChild<QPushButton *>(QStringLiteral("belgeButonu"))->text(),
                 QStringLiteral("Değiştir"));
        QCOMPARE(adli->findChild<QPushButton *>(QStringLiteral("belgeButonu"))->text(),
                 QStringLiteral("Yükle"));
        // Nine bytes of header and 3 << 20, or 3145728, bytes of filler make 3145737. That is
        // large enough to be a real transfer, stays below the 10 MB limit, and is the body size
        // expected at the end.
        dialogs.setNextOpen({file(QStringLiteral("adli sicil.pdf"),
                                  QByteArray("%PDF-1.4 ") + QByteArray(3 << 20, 'x'))});
        tap(adli->findChild<QPushButton *>(QStringLiteral("belgeButonu")));
        QVERIFY(view.controller()->isUploading());
        QVERIFY(adli->findChild<QWidget *>(QStringLiteral("belgeYukleniyor")));
        QVERIFY(adli->findChild<QWidget *>(QStringLiteral("belgeIlerleme"))->isVisibleTo(adli));
        // One upload runs at a time in the controller, but its progress belongs to a single row:
        // the other shows no bar and its button stays enabled.
        QVERIFY(
            !diploma->findChild<QWidget *>(QStringLiteral("belgeIlerleme"))->isVisibleTo(diploma));
        QVERIFY(diploma->findChild<QPushButton *>(QStringLiteral("belgeButonu"))->isEnabled());
        QVERIFY(waitUntil([&] { return !view.controller()->isUploading(); }, 8000));
        const FakeService::Request *upload = lastTo(kBelge);
        QVERIFY(upload);
        QCOMPARE(upload->part("danisman_id")->body, QByteArray("1"));
        QCOMPARE(upload->part("upload_type")->body, QByteArray("adli_sicil"));
        QCOMPARE(upload->part("file")->fileName, QStringLiteral("adli sicil.pdf"));
        QCOMPARE(upload->part("file")->body.size(), qsizetype(9 + (3 << 20)));
        // The progress keeps its final value after the upload is over; isUploading() is what tells
        // that it has ended.
        QCOMPARE(view.controller()->uploadProgress(), 1.0);
        QVERIFY(
            waitUntil([&] { return notifier->last().message == u"Adli sicil kaydı yüklendi"; }));
    }

    void photoUploadFromTheAvatar()
    {
        RecordingFileDialogs dialogs;
        signIn();
        profile();
        // belgeler_tamamlandi in the reply tells that the documents are now complete, which
        // changes the notification from an ordinary success to the one awaited at the end.
        service->script(kBelge,
                        FakeService::json(Json{{"success", true}, {"belgeler_tamamlandi", true}}));
        service->script(kDanisman, data(elifProfili()));
        DanismanProfilDuzenleView view;
        dialogs.setNextOpen({file(QStringLiteral("vesikalik.png"), png())});
        tap(view.findChild<QWidget *>(QStringLiteral("fotoSec")));
        // isUploading() is also false before anything has started, so the wait asks for the
        // recorded request as well.
        QVERIFY(waitUntil([&] { return lastTo(kBelge) && !view.controller()->isUploading(); }));
        QCOMPARE(lastTo(kBelge)->part("upload_type")->body, QByteArray("profil_foto"));
        QCOMPARE(lastTo(kBelge)->part("file")->fileName, QStringLiteral("vesikalik.png"));
        QCOMPARE(dialogs.openRequests().last().title, QStringLiteral("Profil Fotoğrafı Seçin"));
        QVERIFY(waitUntil([&] { return notifier->last().title == u"Belgeler Tamam 🎉"; }));
    }

    // The padded photo begins with a valid image, so its size is the reason for the refusal and
    // not its content. The document holds four bytes more than 10 MB, counting "%PDF". The last
    // two rows are small files whose extension promises an image that the bytes do not contain;
    // the check applies to documents too.
    void badFilesAreRefusedBeforeSending_data()
    {
        QTest::addColumn<bool>("photo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("document over 10 MB")
            << false << "diploma.pdf" << QByteArray("%PDF") + QByteArray(10 * 1024 * 1024, 'x')
            << "Dosya çok büyük. PDF veya resim formatında yükleyebilirsiniz (max 10MB)";
        QTest::newRow("photo over 10 MB")
            << true << "foto.png" << png() + QByteArray(10 * 1024 * 1024, 'x')
            << "Dosya çok büyük (max 10MB)";
        QTest::newRow("unreadable photo") << true << "foto.jpg" << QByteArray("JFIF bozuk veri")
                                          << "Seçilen dosya okunamadı: geçerli bir resim seçin";
        QTest::newRow("document image that is not one")
            << false << "diploma.png" << QByteArray("<html>")
            << "Seçilen dosya okunamadı: geçerli bir resim seçin";
    }
    void badFilesAreRefusedBeforeSending()
    {
        QFETCH(bool, photo);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        RecordingFileDialogs dialogs;
        signIn();
        profile();
        DanismanProfilDuzenleView view;
        dialogs.setNextOpen({file(name, bytes)});
        if (photo)
            tap(view.findChild<QWidget *>(QStringLiteral("fotoSec")));
        else
            tap(byProperty(
                    &view, QStringLiteral("belgeItem"), "tur", QStringLiteral("mezuniyet_belgesi"))
                    ->findChild<QPushButton *>(QStringLiteral("belgeButonu")));
        // Read straight after the tap: files are checked before any request is made, so the
        // message is there without waiting and the upload path has been called zero times.
        QCOMPARE(notifier->last().title + u'|' + notifier->last().message,
                 QStringLiteral("Hata|") + message);
        QCOMPARE(service->count(kBelge), 0);
        QVERIFY(!view.controller()->isUploading());
    }

    void addingAnAreaUploadsItsCertificate()
    {
        RecordingFileDialogs dialogs;
        signIn();
        auto c = profile(Json::array({area(1, "Aile Danışmanlığı", "onaylandi")}));
        // Replaces the list that profile() scripted, so the upload is answered with success.
        service->script(kUzmanlik, FakeService::json(Json{{"success", true}}));
        DanismanProfilDuzenleView view;
        view.resize(900, 900);
        view.show();
        tap(view.findChild<QToolButton *>(QStringLiteral("uzmanlikEkleButton")));
        auto *dialog = topLevel<UzmanlikEkleDialog>(QStringLiteral("uzmanlikEkleDialog"));
        QVERIFY(dialog);
        // An area the counsellor already has is not offered a second time.
        QVERIFY(!dialog->gosterilen().contains(QStringLiteral("Aile Danışmanlığı")));
        auto *add = dialog->findChild<QPushButton *>(QStringLiteral("sertifikaSecButton"));
        // The button stays disabled until an area is chosen, since the certificate is sent
        // together with the area's name.
        QVERIFY(!add->isEnabled());
        // Upper-case letters must find names in mixed case. The list is checked for being
        // non-empty first, as the loop below would pass on an empty one.
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("uzmanlikAra")),
                         QStringLiteral("AILE"));
        QVERIFY(!dialog->gosterilen().isEmpty());
        for (const QString &name : dialog->gosterilen())
            QVERIFY2(name.toLower().contains(u"aile"), qPrintable(name));
        dialog->sec(QStringLiteral("Aile İçi İletişim"));
        // Choosing an entry writes its full name over the search text.
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("uzmanlikAra"))->text(),
                 QStringLiteral("Aile İçi İletişim"));
        dialogs.setNextOpen({file(QStringLiteral("sertifika.png"), png())});
        tap(add);
        // The method is given because this path also serves the list, whose GET could otherwise be
        // taken for the upload.
        QVERIFY(waitUntil([&] { return lastTo(kUzmanlik, "POST") && !c->isAddingUzmanlik(); }));
        const FakeService::Request *up = lastTo(kUzmanlik, "POST");
        QCOMPARE(up->part("danisman_id")->body, QByteArray("1"));
        QCOMPARE(up->part("uzmanlik_adi")->body, QByteArray("Aile İçi İletişim"));
        QCOMPARE(up->part("sertifika")->fileName, QStringLiteral("sertifika.png"));
        QCOMPARE(dialogs.openRequests().last().title, QStringLiteral("Sertifika Dosyası Seçin"));
        QVERIFY(waitUntil([&] {
            return notifier->last().message.startsWith(u"Aile İçi İletişim uzmanlığı eklendi.");
        }));
    }

    void theUniversityPickerFillsTheRow()
    {
        signIn();
        auto c = profile();
        DanismanProfilDuzenleView view;
        view.resize(900, 900);
        view.show();
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("universiteMetni"))->text(),
                 QStringLiteral("Üniversite seçin"));
        tap(view.findChild<QWidget *>(QStringLiteral("universiteSatiri")));
        // The sheet is a child of the view's window, not a window of its own, so topLevel() would
        // not find it.
        UniversiteSeciciSheet *sheet = view.window()->findChild<UniversiteSeciciSheet *>();
        QVERIFY(sheet);
        // Loads two universities from a small file, so the result does not depend on the list the
        // program normally reads.
        sheet->yukle(file(QStringLiteral("universiteler.json"), R"({"universiteler":[
            {"ad":"Boğaziçi Üniversitesi","tur":"Devlet","sehir":"İstanbul"},
            {"ad":"Ankara Üniversitesi","tur":"Devlet","sehir":"Ankara"}]})"));
        QVERIFY(waitUntil([&] { return !sheet->isLoading() && sheet->gosterilen().size() == 2; }));
        // The sheet decides on the order, so the row is worked out from what it shows instead of
        // assuming the order in the file.
        const int bogazici = sheet->gosterilen().first().ad == u"Boğaziçi Üniversitesi" ? 0 : 1;
        sheet->sec(bogazici);
        QVERIFY(waitUntil([&] { return c->universiteController() == u"Boğaziçi Üniversitesi"; }));
        QVERIFY(waitUntil([&] {
            // Looks the label up inside the wait, so a row rebuilt after the choice is still
            // found.
            auto *l = view.findChild<QLabel *>(QStringLiteral("universiteMetni"));
            return l && l->text() == u"Boğaziçi Üniversitesi";
        }));
        // Closing the chooser without a choice keeps the name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tap(view.findChild<QWidget *>(QStringLiteral("universiteSatiri")));
        sheet = view.window()->findChild<UniversiteSeciciSheet *>();
        QVERIFY(sheet);
        sheet->reject();
        QCoreApplication::processEvents();
        QCOMPARE(c->universiteController(), QStringLiteral("Boğaziçi Üniversitesi"));
    }

    void saveSendsWhatWasTyped()
    {
        signIn();
        auto c = profile();
        c->universiteController = QStringLiteral("Boğaziçi Üniversitesi");
        // The PUT takes 200 ms so that the disabled button can be seen. A GET answers with the
        // original record, as if the server had kept the old name, which the last check depends
        // on.
        service->respond(kDanisman, [](const FakeService::Request &r) {
            if (r.method == "PUT") {
                FakeService::Reply slow = FakeService::json(Json{{"success", true}});
                slow.delay = std::chrono::milliseconds(200);
                return slow;
            }
            return r.method == "GET" ? OrtakFixture::data(elifProfili())
                                     : FakeService::json(Json{{"success", true}});
        });
        DanismanProfilDuzenleView view;
        view.resize(900, 900);
        view.show();
        auto *name = view.findChild<QLineEdit *>(QStringLiteral("adSoyadAlani"));
        name->selectAll();
        // The blanks around the name must be gone in the request below. insert() is used because
        // keyClicks cannot type the dotless ı.
        name->insert(QStringLiteral("  Elif Yıldırım Kaya "));
        auto *district = view.findChild<QLineEdit *>(QStringLiteral("ilceAlani"));
        district->clear();
        QTest::keyClicks(district, QStringLiteral("Moda"));
        tap(byProperty(
            &view, QStringLiteral("cinsiyetSecimi"), "kod", QStringLiteral("belirtilmemis")));
        QPushButton *german = nullptr;
        for (auto *chip : view.findChildren<QPushButton *>(QStringLiteral("dilCipi")))
            if (chip->text() == u"Almanca")
                german = chip;
        // The language is added behind the two in the record, and the request keeps that order. If
        // no such chip exists, german is null and tap() reports it.
        tap(german);
        tap(view.saveButton());
        QVERIFY(!view.saveButton()->isEnabled());
        QVERIFY(waitUntil(
            [&] { return notifier->last().message == u"Profil bilgileriniz güncellendi"; }));
        const FakeService::Request *put = lastTo(kDanisman, "PUT");
        // Compares the body byte for byte, so key order and number format count as well. Untouched
        // fields are sent along with the changed ones, the gender goes out as its code, and the
        // chosen university has no key of its own.
        QCOMPARE(
            json::dump(put->json),
            QByteArray(
                R"({"id":1,"ad_soyad":"Elif Yıldırım Kaya","iban":"TR33 0006 1005 1978 6457 8413 26",)"
                R"("hakkinda":"Lise öğrencileriyle sınav kaygısı ve kariyer üzerine çalışıyorum.",)"
                R"("egitim_bilgileri":"Boğaziçi Üniversitesi, Rehberlik ve Psikolojik Danışmanlık",)"
                R"("web_sitesi":"https://elifyildirim.com.tr","calisma_saatleri":"09:00 - 18:00",)"
                R"("cinsiyet":"belirtilmemis","diller":["Türkçe","İngilizce","Almanca"],)"
                R"("sehir":"İstanbul","ilce":"Moda","enlem":40.9903,"boylam":29.029,)"
                R"("dogum_tarihi":"1990-03-05"})"));
        QVERIFY(view.saveButton()->isEnabled());
        // The reloaded record refills the form.
        QCOMPARE(view.findChild<QLineEdit *>(QStringLiteral("adSoyadAlani"))->text(),
                 QStringLiteral("Elif Yıldırım"));
    }

    // "Kaydet" is busy from the press until the saved record is read back: a
    // second press meanwhile, before or after the PUT's reply, sends nothing.
    void aSecondPressWhileSavingSendsNothing()
    {
        signIn();
        profile();
        // Delays both the PUT and the GET that follows it, which opens two separate periods in
        // which a press must be ignored.
        const auto held = [](const Json &body) {
            FakeService::Reply reply = FakeService::json(body);
            reply.delay = std::chrono::milliseconds(300);
            return reply;
        };
        service->respond(kDanisman, [held](const FakeService::Request &r) {
            if (r.method == "PUT")
                return held(Json{{"success", true}});
            return r.method == "GET" ? held(Json{{"success", true}, {"data", elifProfili()}})
                                     : FakeService::json(Json{{"success", true}});
        });
        DanismanProfilDuzenleView view;
        view.resize(900, 900);
        view.show();
        // Counts afresh at each call, since the log grows while the test runs.
        const auto puts = [&] {
            return std::count_if(service->requests().cbegin(),
                                 service->requests().cend(),
                                 [](const FakeService::Request &r) { return r.method == "PUT"; });
        };
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        // A double click comes on top of two single ones: none of these presses may add a second
        // PUT.
        QTest::mouseDClick(view.saveButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return puts() == 1; }));
        QVERIFY(!view.saveButton()->isEnabled());
        // The PUT answered; the record is being read back.
        QVERIFY(waitUntil([&] { return lastTo(kDanisman, "GET") != nullptr; }));
        QTest::mouseClick(view.saveButton(), Qt::LeftButton);
        // Calls the button directly as well as through a mouse event; both routes must find it
        // disabled.
        view.saveButton()->click();
        QVERIFY(
            waitUntil([&] { return notifier->last().message == u"Profil bilgileriniz güncellendi"; }));
        QCOMPARE(puts(), 1);
        QVERIFY(view.saveButton()->isEnabled());
    }

    void birthDatePicker()
    {
        signIn();
        auto c = profile();
        DanismanProfilDuzenleView view;
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("dogumTarihiMetni"))->text(),
                 QStringLiteral("05 Mart 1990"));
        tap(view.findChild<QWidget *>(QStringLiteral("dogumTarihiKutusu")));
        auto *dialog = topLevel<DogumTarihiDialog>(QStringLiteral("dogumTarihiDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->calendar()->minimumDate(), QDate(1940, 1, 1));
        // The upper limit is taken from the controller, so the test does not depend on the day it
        // is run.
        QCOMPARE(dialog->calendar()->maximumDate(), DanismanProfileController::enGecDogumTarihi());
        QCOMPARE(dialog->calendar()->selectedDate(), QDate(1990, 3, 5));
        // Selecting a day changes the calendar alone; the OK button hands the date to the
        // controller.
        dialog->calendar()->setSelectedDate(QDate(1985, 7, 9));
        tap(dialog->findChild<QPushButton *>(QStringLiteral("tarihTamam")));
        QCOMPARE(c->dogumTarihi(), std::optional<QDate>(QDate(1985, 7, 9)));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("dogumTarihiMetni"))->text(),
                 QStringLiteral("09 Temmuz 1985"));
    }

    void expertiseItemsAndTheirActions()
    {
        signIn();
        // Three cases in one list: a rejection with a note and no certificate, a state nobody
        // knows with a .PDF address, and an approved area with a .pdf address. The unknown state
        // is shown as waiting for approval.
        profile(Json::array(
            {area(7, "Oyun Terapisi", "reddedildi", "Sertifika okunamıyor"),
             area(8, "EMDR", "bilinmiyor", "", "https://cdn.ornek.test/emdr.PDF"),
             area(9, "Sınav Kaygısı", "onaylandi", "", "https://cdn.ornek.test/s.pdf")}));
        // From now on the path answers with an empty list. That is why the page ends with no areas
        // at all, although only one of the three is deleted.
        service->script(kUzmanlik, data(Json::array()));
        DanismanProfilDuzenleView view;
        view.resize(900, 900);
        view.show();
        QWidget *rejected = byProperty(
            &view, QStringLiteral("uzmanlikItem"), "ad", QStringLiteral("Oyun Terapisi"));
        QCOMPARE(rejected->findChild<QLabel *>(QStringLiteral("redNedeni"))->text(),
                 QStringLiteral("Red Nedeni: Sertifika okunamıyor"));
        QVERIFY(!rejected->findChild<QToolButton *>(QStringLiteral("sertifikaButton")));
        QWidget *other
            = byProperty(&view, QStringLiteral("uzmanlikItem"), "ad", QStringLiteral("EMDR"));
        QCOMPARE(other->findChild<QLabel *>(QStringLiteral("uzmanlikDurumu"))->text(),
                 QStringLiteral("Onay Bekliyor"));
        // Upper-case .PDF is taken for an image; .pdf shows the PDF card.
        tap(other->findChild<QToolButton *>(QStringLiteral("sertifikaButton")));
        QDialog *shown = topLevel<QDialog>(QStringLiteral("sertifikaDialog"));
        QVERIFY(shown && !shown->findChild<QLabel *>(QStringLiteral("pdfSertifika")));
        // No image can be loaded from this address, so the dialog has to show its failure text;
        // this also confirms that the image branch was taken.
        QVERIFY(waitUntil(
            [&] { return shown->findChild<QLabel *>(QStringLiteral("gorselYuklenemedi")); }));
        shown->reject();
        // Carries out the first dialog's deletion before another of the same name is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *approved = byProperty(
            &view, QStringLiteral("uzmanlikItem"), "ad", QStringLiteral("Sınav Kaygısı"));
        tap(approved->findChild<QToolButton *>(QStringLiteral("sertifikaButton")));
        shown = topLevel<QDialog>(QStringLiteral("sertifikaDialog"));
        QVERIFY(shown && shown->findChild<QLabel *>(QStringLiteral("pdfSertifika")));
        shown->reject();
        // Deleting asks first.
        tap(rejected->findChild<QToolButton *>(QStringLiteral("uzmanlikSilButton")));
        auto *confirm = topLevel<QDialog>(QStringLiteral("confirmDialog"));
        QVERIFY(confirm);
        QVERIFY(labelTexts(confirm).contains(
            QStringLiteral("Oyun Terapisi uzmanlığını silmek istediğinize emin misiniz?")));
        // Nothing may have been sent while the question is still open; the request follows the
        // confirm button.
        QCOMPARE(actions(kUzmanlik, QStringLiteral("sil")).size(), 0);
        tap(confirm->findChild<QPushButton *>(QStringLiteral("confirmButton")));
        QVERIFY(waitUntil([&] { return actions(kUzmanlik, QStringLiteral("sil")).size() == 1; }));
        // The id goes out as a number: as a string, the dump would contain quotation marks.
        QCOMPARE(
            json::dump(json::member(actions(kUzmanlik, QStringLiteral("sil")).first().json, "id")),
            QByteArray("7"));
        QVERIFY(waitUntil([&] { return notifier->last().title == u"Silindi"; }));
        QVERIFY(waitUntil([&] {
            return labelTexts(&view).contains(QStringLiteral("Henüz uzmanlık alanı eklenmedi"));
        }));
    }

    void leavingDuringAnUploadIsSafe()
    {
        RecordingFileDialogs dialogs;
        signIn();
        // Holding the controller here allows it to be queried after the editor that started the
        // upload is gone.
        auto c = profile();
        service->respond(kBelge, [](const FakeService::Request &) {
            FakeService::Reply r = FakeService::json(Json{{"success", true}});
            r.delay = std::chrono::milliseconds(300);
            return r;
        });
        service->script(kDanisman, data(elifProfili()));
        {
            // The view dies at the end of this block, with the 300 ms reply still outstanding. The
            // upload belongs to the controller, so it has to finish and report its success without
            // the page.
            DanismanProfilDuzenleView view;
            dialogs.setNextOpen({file(QStringLiteral("diploma.pdf"), QByteArray("%PDF-1.4"))});
            tap(byProperty(
                    &view, QStringLiteral("belgeItem"), "tur", QStringLiteral("mezuniyet_belgesi"))
                    ->findChild<QPushButton *>(QStringLiteral("belgeButonu")));
            QVERIFY(c->isUploading());
        }
        QVERIFY(waitUntil([&] { return !c->isUploading(); }));
        QVERIFY(
            waitUntil([&] { return notifier->last().message == u"Mezuniyet belgesi yüklendi"; }));
        // A new editor must be able to build its form from the record reloaded after that upload.
        DanismanProfilDuzenleView again;
        QVERIFY(again.form());
    }

    // Against the scenario: the home's Profil page opens the editor on its
    // route, which uploads, adds and deletes through the scenario's routes.
    void scenarioEditorRoundTrip()
    {
        ScenarioService scenario;
        QString error;
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario.attach(*service);
        RecordingFileDialogs dialogs;
        // This navigator takes over from the one made in init(), and the host shows its pages at
        // desktop width.
        AppNavigator app(AppPages::pages());
        NavigatorHost host(&app);
        app.setPresenter(&host);
        host.resize(1400, 900);
        host.show();
        auto auth = DanismanAuthController::bul();
        // Only the id is filled in; the name awaited below must come from the scenario through
        // refreshUserData().
        DanismanModel signedIn;
        signedIn.id = 1;
        auth->currentUser = signedIn;
        QVERIFY(app.replaceAll(QStringLiteral("/danisman/home")));
        auto c = DanismanProfileController::bul();
        c->refreshUserData();
        QVERIFY(waitUntil([&] { return auth->currentUser()->adSoyad == u"Elif Yıldırım"; }, 10000));
        // The editor's three rows are counted right after it opens, so the areas have to be
        // complete before the route is pushed.
        QVERIFY(waitUntil([&] { return c->uzmanliklar->size() == 3 && !c->isLoadingUzmanliklar(); },
                          10000));
        QVERIFY(app.push(QStringLiteral("/danisman/profil-duzenle")));
        auto *editor = qobject_cast<DanismanProfilDuzenleView *>(host.topPage());
        QVERIFY(editor);
        QCOMPARE(editor->findChildren<QWidget *>(QStringLiteral("uzmanlikItem")).size(), 3);

        dialogs.setNextOpen({file(QStringLiteral("adli.pdf"), QByteArray("%PDF-1.4 belge"))});
        tap(byProperty(editor, QStringLiteral("belgeItem"), "tur", QStringLiteral("adli_sicil"))
                ->findChild<QPushButton *>(QStringLiteral("belgeButonu")));
        // Waiting for the field in the record covers the upload and the reload after it; the row's
        // text is then already up to date.
        QVERIFY(waitUntil([&] { return !auth->currentUser()->adliSicilKaydi.isEmpty(); }, 10000));
        QCOMPARE(
            byProperty(editor, QStringLiteral("belgeItem"), "tur", QStringLiteral("adli_sicil"))
                ->findChild<QLabel *>(QStringLiteral("belgeDurumu"))
                ->text(),
            QStringLiteral("Yüklendi ✓"));

        dialogs.setNextOpen({file(QStringLiteral("sertifika.png"), png())});
        // Goes to the controller directly, without the dialog for choosing an area. The
        // certificate is still asked for, which is why a file is queued first.
        c->addUzmanlik(QStringLiteral("Grup Terapisi"));
        QVERIFY(waitUntil([&] { return c->uzmanliklar->size() == 4; }, 10000));
        QVERIFY(byProperty(
            editor, QStringLiteral("uzmanlikItem"), "ad", QStringLiteral("Grup Terapisi")));
        // The area just added is the last in the list, so removing it brings the scenario's data
        // back to three.
        c->deleteUzmanlik(c->uzmanliklar->last().id);
        QVERIFY(waitUntil([&] { return c->uzmanliklar->size() == 3; }, 10000));
        TestSupport::saveScreenshot(
            &host, QStringLiteral("danisman_profil_duzenle_route"), 1400, 900);
        // Back in the narrow home, the Profil tab shows the page under its header.
        QVERIFY(app.back());
        // The editor has left the stack, so its pointer is no longer used. The fifth tab, index 4,
        // is the profile, and the narrower host makes it choose the mobile layout.
        auth->changeTab(4);
        host.resize(500, 900);
        QCoreApplication::processEvents();
        QVERIFY(host.topPage()->findChild<DanismanMobileProfile *>());
        TestSupport::saveScreenshot(&host, QStringLiteral("danisman_home_profil"), 500, 900);
    }

    void screenshots()
    {
        Json record = elifProfili();
        // Marks the address as verified and one document as present, so the pictures include those
        // states; the areas add one approved, one pending and one rejected.
        record["hesap_dogrulama"] = 1;
        record["adli_sicil_kaydi"] = "https://cdn.ornek.test/adli.pdf";
        signIn(record);
        profile(
            Json::array({area(1, "Sınav Kaygısı", "onaylandi", "", "https://cdn.ornek.test/s.pdf"),
                         area(2, "Kariyer Danışmanlığı", "beklemede"),
                         area(3, "Oyun Terapisi", "reddedildi", "Sertifika okunamıyor")}));
        // Dialogs are built as local objects and never run modally, which lets them be rendered
        // without blocking the test.
        UzmanlikEkleDialog add(DanismanProfileController::bul(), nullptr);
        add.ara(QStringLiteral("terapi"));
        add.sec(QStringLiteral("Oyun Terapisi"));
        TestSupport::saveScreenshot(&add, QStringLiteral("uzmanlik_ekle_dialog"), 480, 640);
        // Set before the dialog is built, so that the address is there when it reads the
        // controller.
        DanismanProfileController::bul()->emailController = QStringLiteral("elif@ornek.com");
        EmailDogrulamaDialog code(DanismanProfileController::bul(), nullptr);
        TestSupport::saveScreenshot(&code, QStringLiteral("email_dogrulama_dialog"), 420, 360);
        for (int width : {500, 900, 1400}) {
            DanismanProfilView page;
            // The heights are far beyond a normal window so that long pages fit into one picture;
            // the editor needs more than the profile page.
            TestSupport::saveScreenshot(&page, QStringLiteral("danisman_profil"), width, 1900);
            DanismanProfilDuzenleView editor;
            TestSupport::saveScreenshot(
                &editor, QStringLiteral("danisman_profil_duzenle"), width, 4200);
        }
    }
};

NUVELA_REGISTER_TEST(DanismanProfilViewsTest);
#include "danisman_profil_views_test.moc"
