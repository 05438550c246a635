/*
 * Builds the sign-in, registration, profile and profile editing pages of several roles from table
 * rows that hold factory functions, takes pictures of them and checks their fields. The factories
 * run inside the test body, after init has put an in-memory credential store, a recording notifier
 * and a navigator in place. State passes through the role controllers that bul() hands out: a test
 * signs in with a record first and then builds the page that reads it. The editor tests also go
 * the other way, from a click on the page back to the controller's values.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/scoped_theme.h"
#include "support/recording_notifier.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/views/auth/danisman_login_view.h"
#include "modules/danisman/views/auth/danisman_register_view.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ogrenci/views/auth/ogrenci_login_view.h"
#include "modules/ogrenci/views/auth/ogrenci_register_view.h"
#include "modules/ogrenci/views/pages/ogrenci_profil_view.h"
#include "modules/ogrenci/views/profile/ogrenci_profil_duzenle_view.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/ogretmen/views/auth/ogretmen_login_view.h"
#include "modules/ogretmen/views/auth/ogretmen_register_view.h"
#include "modules/ogretmen/views/pages/ogretmen_profil_view.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/auth/veli_login_view.h"
#include "modules/veli/views/auth/veli_register_view.h"
#include "modules/veli/views/profile/veli_profil_duzenle_view.h"
#include "services/credential_store.h"
#include "theme/app_theme.h"
#include "widgets/auth_widgets.h"
#include "widgets/shell/tap_target.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QScopeGuard>
#include <QStyleOptionComboBox>

#include <functional>
#include <memory>

using RolePage = std::function<QWidget *()>;
using RoleAuth = std::function<std::shared_ptr<RoleAuthController>()>;
// Named aliases of std::function, declared here so that factories can be columns of test data.
Q_DECLARE_METATYPE(RolePage)
Q_DECLARE_METATYPE(RoleAuth)

// The member roles' sign-in, registration and profile pages side by side:
// each role's phone step, and the pages at three widths.
class RolePagesTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;
    // Made again for every test and released in cleanup only after the remaining windows are gone,
    // since those may still use them.
    std::unique_ptr<RecordingNotifier> m_notifier;
    std::unique_ptr<AppNavigator> m_nav;

    using Page = RolePage;
    using Auth = RoleAuth;

    // Takes the same page at a narrow, a middle and a wide width under one name, so the layouts
    // can be compared.
    static void shoot(QWidget *page, const QString &name)
    {
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(page, name, width);
    }

private Q_SLOTS:
    void init()
    {
        f.setUpAll();
        // Keeps sign-in data in memory, so a test run neither reads nor changes what the machine
        // has stored.
        CredentialStore::setInstance(std::make_unique<MemoryCredentialStore>());
        m_notifier = std::make_unique<RecordingNotifier>();
        // Has no routes: pages find a navigator when they look for one, but these tests do not
        // move between pages.
        m_nav = std::make_unique<AppNavigator>(QList<RouteEntry>{});
        // The institution tab's list.
        f.service->respond(QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php"),
                           [](const auto &) {
                               return OrtakFixture::data(
                                   Json::array({Json{{"id", 1}, {"kurum_adi", "Bilgi Koleji"}}}));
                           });
        // Without animations a page is in its final place as soon as it changes, so pictures and
        // measured heights do not depend on timing.
        UiAnimations::setEnabled(false);
    }
    void cleanup()
    {
        // Sweeps up windows that a test did not own, such as popups. deleteLater only posts the
        // deletion, and sendPostedEvents below carries it out at once, while the navigator, the
        // notifier and the services still exist.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_nav.reset();
        m_notifier.reset();
        CredentialStore::setInstance(nullptr);
        f.tearDownAll();
    }

    void signInAndRegistration_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<Auth>("auth");
        QTest::addColumn<Page>("login");
        QTest::addColumn<Page>("registration");
        // Where the phone is verified: a code field on step 2, a button on
        // step 1 that opens the code dialog, or nowhere.
        QTest::addColumn<QString>("stepOnePhone");
        QTest::addColumn<QString>("stepTwoPhone");
        // The explicit Auth and Page wrappers matter: the stream operator stores the type it is
        // given, and a bare lambda would not match the column. They also put off the work, because
        // this table is filled before init runs, when no controller or page should be made yet.
        QTest::newRow("ogrenci") << QStringLiteral("ogrenci")
                                 << Auth([] { return OgrenciAuthController::bul(); })
                                 << Page([] { return new OgrenciLoginView; })
                                 << Page([] { return new OgrenciRegisterView; }) << QString()
                                 << QStringLiteral("register_sms_code");
        // This role has a button on the first step and nothing on the second. An empty text, as in
        // the other columns, equals no widget name and so means that nothing may be found there.
        QTest::newRow("danisman") << QStringLiteral("danisman")
                                  << Auth([] { return DanismanAuthController::bul(); })
                                  << Page([] { return new DanismanLoginView; })
                                  << Page([] { return new DanismanRegisterView; })
                                  << QStringLiteral("verifyPhone") << QString();
        QTest::newRow("ogretmen") << QStringLiteral("ogretmen")
                                  << Auth([] { return OgretmenAuthController::bul(); })
                                  << Page([] { return new OgretmenLoginView; })
                                  << Page([] { return new OgretmenRegisterView; }) << QString()
                                  << QString();
        QTest::newRow("veli") << QStringLiteral("veli")
                              << Auth([] { return VeliAuthController::bul(); })
                              << Page([] { return new VeliLoginView; })
                              << Page([] { return new VeliRegisterView; }) << QString()
                              << QString();
    }
    void signInAndRegistration()
    {
        QFETCH(QString, role);
        QFETCH(Auth, auth);
        QFETCH(Page, login);
        QFETCH(Page, registration);
        QFETCH(QString, stepOnePhone);
        QFETCH(QString, stepTwoPhone);
        // The phone field is what the sign-in pages are required to have in common.
        std::unique_ptr<QWidget> loginPage(login());
        QVERIFY(loginPage->findChild<QWidget *>(QStringLiteral("login_phone")));
        shoot(loginPage.get(), role + QStringLiteral("_giris"));

        std::unique_ptr<QWidget> page(registration());
        const std::shared_ptr<RoleAuthController> c = auth();
        QWidget *step1 = page->findChild<QWidget *>(QStringLiteral("registerStep1"));
        QWidget *step2 = page->findChild<QWidget *>(QStringLiteral("registerStep2"));
        QVERIFY(step1 && step2);
        // Looks for both widgets on both steps, so a phone check in the wrong place fails as
        // surely as a missing one. For "danisman" only verifyPhone on step 1 may be found; for
        // "veli" all four lookups must come back null.
        for (const char *name : {"verifyPhone", "register_sms_code"}) {
            const QString n = QString::fromLatin1(name);
            QCOMPARE(step1->findChild<QWidget *>(n) != nullptr, n == stepOnePhone);
            QCOMPARE(step2->findChild<QWidget *>(n) != nullptr, n == stepTwoPhone);
        }
        shoot(page.get(), role + QStringLiteral("_kayit"));
        // The page follows the controller's step, so writing it is enough to show the second form
        // without filling in the first.
        c->registerStep = 2;
        shoot(page.get(), role + QStringLiteral("_kayit_2"));
        // Put back because the controller can outlive this page, and a later one should open on
        // its first step.
        c->registerStep = 1;
    }

    void profilePages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Auth>("auth");
        QTest::addColumn<Page>("page");
        QTest::newRow("ogrenci profil")
            << QStringLiteral("ogrenci_profil") << Auth([] { return OgrenciAuthController::bul(); })
            << Page([] { return new OgrenciProfilView; });
        QTest::newRow("ogretmen profil") << QStringLiteral("ogretmen_profil")
                                         << Auth([] { return OgretmenAuthController::bul(); })
                                         << Page([] { return new OgretmenProfilView; });
        QTest::newRow("ogrenci duzenle") << QStringLiteral("ogrenci_profil_duzenle")
                                         << Auth([] { return OgrenciAuthController::bul(); })
                                         << Page([] { return new OgrenciProfilDuzenleView; });
        QTest::newRow("veli duzenle") << QStringLiteral("veli_profil_duzenle")
                                      << Auth([] { return VeliAuthController::bul(); })
                                      << Page([] { return new VeliProfilDuzenleView; });
    }
    // Signs the role in, then builds its page and takes the pictures; apart from the sign-in
    // itself nothing is asserted.
    void profilePages()
    {
        QFETCH(QString, name);
        QFETCH(Auth, auth);
        QFETCH(Page, page);
        // One record serves every row. It mixes fields of different roles, such as a class and a
        // teaching subject, and comes before the page is built so that the page finds the data at
        // once.
        QVERIFY(auth()->signInWithRecord(Json{{"id", 3},
                                              {"ad_soyad", "Deniz Kaya"},
                                              {"email", "deniz@ornek.tr"},
                                              {"telefon", "5321234567"},
                                              {"okul_adi", "Bilgi Koleji"},
                                              {"sinif", "11"},
                                              {"brans", "Fizik"},
                                              {"sehir", "İzmir"},
                                              {"ilce", "Bornova"}}));
        std::unique_ptr<QWidget> shown(page());
        // Lets updates that were queued while building the page run before the first picture.
        QCoreApplication::processEvents();
        shoot(shown.get(), name);
    }

    // Both editors' birth date: the shared date picker in the fields' box,
    // with the date or a grey "Tarih seçin", as high as the text fields; a
    // click anywhere on the box opens the calendar on the date or the role's
    // default, and the picked day is the editor's.
    void birthDateBox_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("yearsBack");
        QTest::addColumn<QDate>("earliest");
        // The last two columns are the calendar's opening year, counted back from today, and the
        // earliest day it allows. They differ by role: 35 years and 1940 here, 16 years and 1950
        // below.
        QTest::newRow("veli") << Page([] { return new VeliProfilDuzenleView; })
                              << QStringLiteral("edit_birth") << 35 << QDate(1940, 1, 1);
        QTest::newRow("ogrenci") << Page([] { return new OgrenciProfilDuzenleView; })
                                 << QStringLiteral("edit_birth_date") << 16 << QDate(1950, 1, 1);
    }
    void birthDateBox()
    {
        QFETCH(Page, page);
        QFETCH(QString, box);
        QFETCH(int, yearsBack);
        QFETCH(QDate, earliest);
        // Applied before the page is built, because the heights compared below depend on the
        // theme.
        AppTheme::apply(AppTheme::lightTheme());
        // The calendar opens on 1 January of the derived year: with 2026 as the current year that
        // is 1991 for "veli" and 2010 for "ogrenci".
        const QDate opensOn(Clock::now().date().year() - yearsBack, 1, 1);
        // Both roles are signed in because the row decides which page is built. Neither record
        // holds a birth date, which is what brings up the placeholder and the default opening day.
        VeliAuthController::bul()->signInWithRecord(Json{{"id", 3}, {"ad_soyad", "Deniz Kaya"}});
        OgrenciAuthController::bul()->signInWithRecord(Json{{"id", 3}, {"ad_soyad", "Deniz Kaya"}});
        std::unique_ptr<QWidget> shown(page());
        shown->resize(500, 900);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        auto *field = shown->findChild<AuthDateField *>(box);
        QVERIFY(field);
        DatePicker *picker = field->datePicker();
        QTRY_COMPARE(picker->text(), QStringLiteral("Tarih seçin"));
        QVERIFY(field->height() >= field->sizeHint().height());
        auto *name = shown->findChild<AuthTextField *>(QStringLiteral("edit_name"));
        QVERIFY(name);
        QCOMPARE(field->height(), name->height());

        // The answer is queued before the click, since the click is what opens the calendar. The
        // day lies within the allowed range of both rows.
        DatePicker::answerNext(QDate(1980, 3, 5));
        // Eight pixels from the left edge, on the surrounding field and not aimed at the picker
        // inside it, to show that the whole box reacts.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(8, field->height() / 2));
        QTRY_COMPARE(picker->text(), QStringLiteral("05.03.1980"));
        // The focus must be on the picker after the choice, so the keyboard carries on from there.
        QVERIFY(picker->hasFocus());
        // What the picker was asked for, kept from the click above. The last allowed day is today,
        // so a birth date cannot lie in the future.
        const std::optional<DatePicker::Request> asked = DatePicker::lastRequest();
        QVERIFY(asked);
        QCOMPARE(asked->initial, opensOn);
        QCOMPARE(asked->first, earliest);
        QCOMPARE(asked->last, Clock::now().date());
    }

    // The editors' drop-downs under the application's theme: as high as the
    // text field beside them, every entry's whole text inside the box at
    // each width, and bound both ways to the controller.
    void choiceBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("code");
        // The code is the entry to choose later. It differs from the value in the record, so the
        // check after choosing cannot pass on the old value.
        QTest::newRow("veli cinsiyet")
            << QStringLiteral("veli_profil_duzenle")
            << Page([] { return new VeliProfilDuzenleView; }) << QStringLiteral("edit_gender")
            << QStringLiteral("belirtmek_istemiyor");
        QTest::newRow("ogrenci cinsiyet")
            << QStringLiteral("ogrenci_profil_duzenle")
            << Page([] { return new OgrenciProfilDuzenleView; }) << QStringLiteral("edit_gender")
            << QStringLiteral("kadin");
        QTest::newRow("ogrenci kan grubu") << QStringLiteral("ogrenci_profil_duzenle")
                                           << Page([] { return new OgrenciProfilDuzenleView; })
                                           << QStringLiteral("edit_blood") << QStringLiteral("AB-");
    }
    void choiceBoxes()
    {
        QFETCH(QString, name);
        QFETCH(Page, page);
        QFETCH(QString, box);
        QFETCH(QString, code);
        // Declared ahead of the page, so it is in force while the page is built and outlives it.
        const ScopedLightTheme theme;
        const Json record{
            {"id", 3}, {"ad_soyad", "Deniz Kaya"}, {"cinsiyet", "erkek"}, {"kan_grubu", "0+"}};
        VeliAuthController::bul()->signInWithRecord(record);
        OgrenciAuthController::bul()->signInWithRecord(record);
        std::unique_ptr<QWidget> shown(page());
        auto *field = shown->findChild<AuthChoiceField *>(box);
        QVERIFY(field);
        QComboBox *combo = field->comboBox();
        auto *tc = shown->findChild<AuthTextField *>(QStringLiteral("edit_tc"));
        QVERIFY(tc);
        // The value this box must show at first, taken from the record below the theme: the blood
        // group for edit_blood, otherwise the gender.
        const QString stored
            = box == QStringLiteral("edit_blood") ? QStringLiteral("0+") : QStringLiteral("erkek");
        QCOMPARE(combo->currentData().toString(), stored);
        // The picture helper sets the width, so the measurements after it hold for that width and
        // have to stay inside the loop.
        for (int width : {500, 900, 1400}) {
            TestSupport::saveScreenshot(shown.get(), name + u'_' + box, width, 1400);
            // Two pixels of difference are allowed between the drop-down and the text field next
            // to it.
            QVERIFY(qAbs(field->height() - tc->height()) <= 2);
            QVERIFY(field->height() >= field->sizeHint().height());
            QVERIFY(combo->width() >= combo->sizeHint().width());
            const QFontMetrics metrics(combo->font());
            // Measures every entry, not only the one shown. Each is put into a style option of the
            // box's own size and font, and the style is asked how much room it leaves for text
            // beside the arrow. A long entry that would be cut off is thus found without choosing
            // it, and the message names the entry and the width.
            for (int i = 0; i < combo->count(); ++i) {
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.currentText = combo->itemText(i);
                const QRect text = combo->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
                QVERIFY2(text.width() >= metrics.horizontalAdvance(combo->itemText(i)),
                         qPrintable(QStringLiteral("%1 at %2").arg(combo->itemText(i)).arg(width)));
                QVERIFY(text.height() >= metrics.height());
            }
        }
        // A press on the box opens the list; choosing writes the code.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(8, field->height() / 2));
        QTRY_VERIFY(combo->view()->isVisible());
        // The open list lives in a popup window of its own, so that window is captured and not the
        // page.
        TestSupport::saveScreenshot(combo->view()->window(), name + u'_' + box + u"_acik");
        // Found by its stored code, so the test depends neither on the order of the entries nor on
        // their wording.
        const int at = combo->findData(code);
        combo->view()->setCurrentIndex(combo->model()->index(at, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QTRY_VERIFY(!combo->view()->isVisible());
        // Reads the property the box is bound to: the blood group exists only for "ogrenci", and
        // the gender is held by the controller of the role that the picture name begins with.
        const auto chosen = box == QStringLiteral("edit_blood")
                                ? OgrenciAuthController::bul()->editBloodType()
                            : name.startsWith(u"veli") ? VeliAuthController::bul()->editCinsiyet()
                                                       : OgrenciAuthController::bul()->editGender();
        QCOMPARE(chosen, std::optional<QString>(code));
        // None shows the grey label entry.
        VeliAuthController::bul()->editCinsiyet = std::nullopt;
        OgrenciAuthController::bul()->editGender = std::nullopt;
        OgrenciAuthController::bul()->editBloodType = std::nullopt;
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), combo->accessibleName());
    }
};

// As the class is defined in a source file, its moc output has to be included below it.
NUVELA_REGISTER_TEST(RolePagesTest);
#include "role_pages_test.moc"
