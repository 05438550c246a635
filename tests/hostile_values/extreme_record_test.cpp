/*
 * Rewrites the sign-in reply between a scenario service and the controllers, then opens the home
 * of the role it belongs to at two window widths. A row pairs a role with a value; the responder
 * set in the test takes the scenario's answer, passes sign-in replies through makeExtreme, and
 * signInAndOpen drives the role's controller and view with the result. The scenario is loaded
 * once, while navigator, notifier and credential store are made anew for each row. The home's
 * labels are then searched for overlong numbers and a screenshot is saved.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/home_test_support.h"
#include "support/json_metatype.h"
#include "support/recording_notifier.h"
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/views/admin_home_view.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/views/danisman_home_view.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/views/kurum_home_view.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ogrenci/views/ogrenci_home_view.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/ogretmen/views/ogretmen_home_view.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/veli_home_view.h"
#include "routes/app_pages.h"
#include "services/cache_service.h"
#include "services/credential_store.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {
// Every number of the sign-in reply's records but the ids becomes `extreme`,
// and the members the role records read as numbers are added when missing.
void makeExtreme(Json &value, const Json &extreme, bool record)
{
    // The top call passes record = false, so numbers in the reply's outermost object stay; in
    // objects below it the flag is true. In {"code": 200, "data": {"id": 4, "rating": 4.5}} the
    // code and the id are kept and the rating is replaced.
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.value().is_number() && it.key() != "id" && record)
                it.value() = extreme;
            else
                makeExtreme(it.value(), extreme, true);
        }
        // Members are added after the loop, so the loop walks just what the service sent. The
        // assignment also overwrites members already there: a listed number sent as text, which
        // is_number() passes over, becomes extreme too.
        if (record && value.contains("id")) {
            for (const char *key : {"aylik_kazanc", "seans_ucreti", "rating", "not_ortalamasi",
                                    "deneyim_yili", "degerlendirme_sayisi", "aktif_danisan_sayisi",
                                    "tamamlanan_seans", "toplam_sinav", "ogrenci_sayisi",
                                    "sinif_sayisi", "veli_sayisi", "ogretmen_sayisi",
                                    "danisman_sayisi", "ogrenci_kapasitesi", "mezun_sayisi",
                                    "enlem", "boylam", "cocuk_id", "kurum_id"})
                value[key] = extreme;
        }
    } else if (value.is_array()) {
        // An array hands its own flag on, so records in a list inside the reply are treated like
        // single ones. A bare number in an array is kept.
        for (Json &item : value)
            makeExtreme(item, extreme, record);
    }
}

// Blocks until the login coroutine ends, then opens the home at the given width. A sign-in that
// left nobody signed in gives nullptr, which the test reports. Auth, Home and route must belong to
// the same role; nothing here checks that.
template<class Auth, class Home>
QWidget *signInAndOpen(AppNavigator &nav, const QString &login, const QString &route, int width)
{
    auto auth = Auth::bul();
    auth->telefonController = login;
    auth->sifreController = QStringLiteral("nuvela123");
    QCoro::waitFor(auth->login());
    if (!auth->signedIn())
        return nullptr;
    return HomeTestSupport::open<Home>(nav, route, width);
}
} // namespace

// Each role signed in with a record whose numbers no person could mean: the
// sign-in goes through and the home shows, with no number spelt out in
// hundreds of digits.
class ExtremeRecordTest : public QObject, public OrtakFixture
{
    Q_OBJECT
    ScenarioService m_scenario;
    std::unique_ptr<AppNavigator> m_nav;
    std::unique_ptr<RecordingNotifier> m_notifier;
    // Counts the sign-in replies rewritten in the current row, as proof that the home was built
    // from an altered record and not from an earlier session.
    int m_loginReplies = 0;

private Q_SLOTS:
    void initTestCase()
    {
        // A scenario that does not load fails here with its own message, and Qt Test then runs
        // none of the rows.
        QString error;
        QVERIFY2(m_scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
    }
    void init()
    {
        UiAnimations::setEnabled(false);
        setUpAll();
        CacheService::init();
        CredentialStore::setInstance(std::make_unique<MemoryCredentialStore>());
        m_notifier = std::make_unique<RecordingNotifier>();
        m_nav = std::make_unique<AppNavigator>(AppPages::pages());
        m_nav->replaceAll(QStringLiteral("/role-selection"));
    }
    void cleanup()
    {
        // Windows go first, while the navigator and notifier still exist. A failed check leaves
        // the test before its own closeWindows() call, so the call is needed here as well.
        HomeTestSupport::closeWindows();
        m_nav.reset();
        m_notifier.reset();
        CredentialStore::setInstance(nullptr);
        tearDownAll();
    }

    void homeShowsAfterASignInWithExtremeNumbers_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<Json>("extreme");
        const struct
        {
            const char *name;
            // 1e308 is close to the largest double and has 309 digits when written out. 2^64-1
            // fits only an unsigned 64-bit integer, -2^63 is the lowest signed one, and the last
            // value is text.
            Json value;
        } extremes[] = {{"1e308", 1e308},
                        {"-1e308", -1e308},
                        {"2^64-1", std::numeric_limits<quint64>::max()},
                        {"-2^63", std::numeric_limits<qint64>::min()},
                        {"text 1e308", "1e308"}};
        for (const char *role : {"danisman", "ogrenci", "veli", "ogretmen", "kurum", "admin"}) {
            for (const auto &e : extremes)
                QTest::addRow("%s %s", role, e.name) << QString::fromLatin1(role) << e.value;
        }
    }
    void homeShowsAfterASignInWithExtremeNumbers()
    {
        QFETCH(QString, role);
        QFETCH(Json, extreme);
        m_loginReplies = 0;
        service->setResponder([this, extreme](const FakeService::Request &r) {
            FakeService::Reply reply = m_scenario.answer(r);
            // The action may stand in the query string or in the JSON body; the query wins when
            // both have one.
            const QString action = r.queryValue(QStringLiteral("action")).isEmpty()
                                       ? json::stringAt(r.json, "action")
                                       : r.queryValue(QStringLiteral("action"));
            if (action.endsWith(QStringLiteral("login"))) {
                ++m_loginReplies;
                Json body = json::parse(QByteArrayView(reply.body));
                makeExtreme(body, extreme, false);
                reply.body = json::dump(body);
            }
            return reply;
        });
        // Each width signs in again, so the narrow and the wide layout are both built from a
        // freshly altered reply.
        for (int width : {500, 1400}) {
            QWidget *home = nullptr;
            // The types are fixed at compile time, so the role's text picks the call. The last
            // branch takes whatever is left, which is admin for the rows above; a new role needs a
            // branch of its own.
            if (role == u"danisman")
                home = signInAndOpen<DanismanAuthController, DanismanHomeView>(
                    *m_nav, QStringLiteral("5321234567"), QStringLiteral("/danisman/home"), width);
            else if (role == u"ogrenci")
                home = signInAndOpen<OgrenciAuthController, OgrenciHomeView>(
                    *m_nav, QStringLiteral("5051112233"), QStringLiteral("/ogrenci/home"), width);
            else if (role == u"veli")
                home = signInAndOpen<VeliAuthController, VeliHomeView>(
                    *m_nav, QStringLiteral("5423334455"), QStringLiteral("/veli/home"), width);
            else if (role == u"ogretmen")
                home = signInAndOpen<OgretmenAuthController, OgretmenHomeView>(
                    *m_nav, QStringLiteral("5361112200"), QStringLiteral("/ogretmen/home"), width);
            else if (role == u"kurum")
                home = signInAndOpen<KurumAuthController, KurumHomeView>(
                    *m_nav, QStringLiteral("2163450012"), QStringLiteral("/kurum/home"), width);
            else
                home = signInAndOpen<AdminAuthController, AdminHomeView>(
                    *m_nav, QStringLiteral("admin@nuvela.com.tr"), QStringLiteral("/admin/home"), width);
            QVERIFY2(home, "the sign-in did not open the home");
            QCOMPARE(m_loginReplies, width == 500 ? 1 : 2); // the record came from the reply
            QTest::qWait(300); // the home's own loads answer
            // Matches 26 or more digits, points and commas in a row, or an exponent beginning with
            // 3, as in 1e+308. -2^63 with thousands separators has 19 digits and 6 separators, 25
            // characters, and still passes.
            static const QRegularExpression longNumber(QStringLiteral("[0-9.,]{26,}|e\\+3"));
            for (const QLabel *label : home->findChildren<QLabel *>())
                QVERIFY2(!longNumber.match(label->text()).hasMatch(), qPrintable(label->text()));
            // Runs of other characters become one underscore: "veli 2^64-1" gives veli_2_64_1. No
            // % is left, so the second arg() below cannot take part of the tag for a place marker.
            const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                    .replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")),
                                             QStringLiteral("_"));
            TestSupport::saveScreenshot(home, QStringLiteral("extreme_%1_%2").arg(tag).arg(width));
            HomeTestSupport::closeWindows();
        }
    }
};

NUVELA_REGISTER_TEST(ExtremeRecordTest);
#include "extreme_record_test.moc"
