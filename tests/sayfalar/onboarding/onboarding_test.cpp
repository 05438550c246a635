/*
 * Drives the onboarding screen by clicking its buttons and calling its page methods, then reads
 * back the page index, button visibility, permission state and the navigator's stack. Some tests
 * build a bare view, while those concerned with routing also build an app, whose navigator
 * receives the handover. Permission answers come from a scripted Permissions object installed for
 * the length of one test; fonts, theme and disabled animations are set once for the whole run.
 */
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/preferences.h"
#include "nuvela_app.h"
#include "platform/permissions.h"
#include "sayfalar/onboarding/onboarding_view.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QPushButton>

namespace {
// Answers every request with the statuses a test sets.
class ScriptedPermissions : public Permissions
{
public:
    // install() hands back the object it replaces, and the destructor puts that one back. Declare
    // this before the view in a test, so that the view is destroyed first.
    ScriptedPermissions() { m_previous = Permissions::install(this); }
    ~ScriptedPermissions() override { Permissions::install(m_previous); }
    void request(Permission p, std::function<void(Status)> done) override
    {
        asked.append(p);
        // Answers inside the call, so the view has its status by the time click() returns and no
        // event loop is needed.
        done(single);
    }
    void requestAll(const QList<Permission> &, std::function<void(Statuses)> done) override
    {
        done(all);
    }
    Status single = Status::granted;
    Statuses all;
    QList<Permission> asked;

private:
    Permissions *m_previous;
};
} // namespace

class OnboardingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        AppFonts::registerAll();
        AppTheme::apply(AppTheme::lightTheme());
        UiAnimations::setEnabled(false);
    }

    void handsOverAfterTheFirstFrame()
    {
        NuvelaApp app(QStringLiteral("/dev/logs"));
        app.resize(900, 700);
        app.show();
        QVERIFY(app.navigator()->push(QStringLiteral("/onboarding")));
        // The handover comes later than push(), hence the retrying compare. The whole stack is
        // compared, so neither /dev/logs nor /onboarding may be left underneath.
        QTRY_COMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/role-selection")});
    }

    void skipNextAndIndicator()
    {
        OnboardingView view;
        view.resize(900, 800);
        view.show();
        auto *skip = view.findChild<QAbstractButton *>(QStringLiteral("onboardingSkip"));
        auto *next = view.findChild<QAbstractButton *>(QStringLiteral("onboardingNext"));
        // The count covers the slides at 0 to 3; the permission page follows them at 4 and is not
        // counted.
        QCOMPARE(view.totalPages(), 4);
        next->click();
        QCOMPARE(view.currentIndex(), 1);
        skip->click();
        QCOMPARE(view.currentIndex(), 3); // the last slide, not the permissions
        QVERIFY(!skip->isVisible());
        QVERIFY(!next->isVisible());
        view.next(); // a swipe
        QVERIFY(view.onPermissionPage());
        QVERIFY(!skip->isVisible());
        QVERIFY(!next->isVisible());
    }

    void permissionTiles()
    {
        ScriptedPermissions permissions;
        OnboardingView view;
        view.resize(900, 800);
        view.show();
        permissions.single = Permissions::Status::limited;
        view.findChild<QPushButton *>(QStringLiteral("permissionTile_camera"))->click();
        QVERIFY(view.granted(QStringLiteral("camera")));
        permissions.single = Permissions::Status::denied;
        view.findChild<QPushButton *>(QStringLiteral("permissionTile_camera"))->click();
        QVERIFY(!view.granted(QStringLiteral("camera")));
        // A limited camera counts as granted from its own tile above but not from this bulk
        // answer, and location, absent from the map, stays ungranted.
        permissions.all = {{Permissions::Permission::camera, Permissions::Status::limited},
                           {Permissions::Permission::microphone, Permissions::Status::granted}};
        view.findChild<QPushButton *>(QStringLiteral("allowAll"))->click();
        QVERIFY(!view.granted(QStringLiteral("camera")));
        QVERIFY(view.granted(QStringLiteral("microphone")));
        QVERIFY(!view.granted(QStringLiteral("location")));
    }

    void finishStoresTheFlag()
    {
        NuvelaApp app(QStringLiteral("/dev/logs"));
        OnboardingView view;
        view.findChild<QPushButton *>(QStringLiteral("startButton"))->click();
        // The fallback is false, so a flag that was not stored fails here.
        QCOMPARE(Preferences::instance().boolean(QStringLiteral("onboarding_completed"), false),
                 true);
        QCOMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/role-selection")});
    }

    void screenshots()
    {
        for (int width : {500, 900, 1400}) {
            OnboardingView view;
            view.resize(width, 820);
            view.show();
            TestSupport::saveScreenshot(&view, QStringLiteral("onboarding_%1").arg(width));
            view.goTo(4);
            TestSupport::saveScreenshot(&view,
                                        QStringLiteral("onboarding_permissions_%1").arg(width));
        }
    }
};

NUVELA_REGISTER_TEST(OnboardingTest);
#include "onboarding_test.moc"
