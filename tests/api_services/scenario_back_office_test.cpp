/*
 * Sends the back-office services' own calls to the scenario and compares what institutions 1 and 2
 * get back. A table of labelled read functions lets one loop check the separation for many kinds
 * of rows; the other tests cover dashboard figures, vehicle filters and writes. Reads are reduced
 * to texts by rowsOf, with a marker text in place of a failed or foreign answer. init loads the
 * scenario anew for each test, so rows added or deleted by one are back to their start for the
 * next.
 */
#include "scenario_fixture.h"
#include "service_call.h"
#include "support/test_main.h"

#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "services/api_services/kurum_tesis_api_service.h"

#include <functional>

// The scenario's back office for two institutions: each signs in with its
// own account, reads only its own rows, and what one adds or deletes never
// reaches the other.
class ScenarioBackOfficeTest : public QObject
{
    Q_OBJECT
    ScenarioFixture f;

    using Read = std::function<QCoro::Task<ApiResponse>(qint64)>;
    // The name is shown when a check fails, which tells the reads apart inside the one loop that
    // runs them.
    struct Named
    {
        const char *name;
        Read read;
    };
    // Each lambda fits a service method to the one shape Read has, an institution id in and a task
    // out. A new kind of row joins the separation check by one more entry here, provided both
    // institutions have rows of it in the scenario.
    static QList<Named> reads()
    {
        using E = KurumEgitimApiService;
        using I = KurumIletisimApiService;
        using T = KurumTesisApiService;
        return {
            {"timetable Monday",
             [](qint64 k) {
                 // The day is part of the request, so each weekday tested needs an entry of its
                 // own.
                 return E::dersProgramiGetir(k, QStringLiteral("Pazartesi"));
             }},
            {"timetable Tuesday",
             [](qint64 k) {
                 return E::dersProgramiGetir(k, QStringLiteral("Sali"));
             }},
            {"homework",
             [](qint64 k) {
                 return E::odevlerGetir(k);
             }},
            {"grades",
             [](qint64 k) {
                 return E::notlarGetir(k);
             }},
            {"exam calendar",
             [](qint64 k) {
                 return E::sinavTakvimiGetir(k);
             }},
            {"career events",
             [](qint64 k) {
                 return I::kariyerListele(k);
             }},
            {"internships",
             [](qint64 k) {
                 return I::stajlarGetir(k);
             }},
            {"graduates",
             [](qint64 k) {
                 return I::mezunlarGetir(k);
             }},
            {"portfolios",
             [](qint64 k) {
                 return E::portfolyolarGetir(k);
             }},
            {"guidance",
             [](qint64 k) {
                 return E::rehberlikGetir(k);
             }},
            {"health",
             [](qint64 k) {
                 return E::saglikKayitlariGetir(k);
             }},
            {"certificates",
             [](qint64 k) {
                 return E::sertifikalarGetir(k);
             }},
            {"announcements",
             [](qint64 k) {
                 return I::duyurularGetir(k);
             }},
            {"events",
             [](qint64 k) {
                 return I::etkinliklerGetir(k);
             }},
            {"parent meetings",
             [](qint64 k) {
                 return I::veliGorusmeleriGetir(k);
             }},
            {"documents",
             [](qint64 k) {
                 return T::belgelerGetir(k);
             }},
            {"meetings",
             [](qint64 k) {
                 return T::toplantilarGetir(k);
             }},
            {"inventory",
             [](qint64 k) {
                 return T::envanterGetir(k);
             }},
            {"curriculum",
             [](qint64 k) {
                 return E::mufredatGetir(k);
             }},
            {"digital resources",
             [](qint64 k) {
                 return T::dijitalKaynaklar(k);
             }},
            {"vehicles",
             [](qint64 k) {
                 return T::aracListele(k);
             }},
        };
    }
    template<typename T>
    T run(QCoro::Task<T> task)
    {
        return ApiFixture::run(std::move(task));
    }
    // A refused sign-in gives 0. The tests compare the result with 1 and 2 or use it for the next
    // read, so a refusal shows up as a wrong number.
    qint64 signIn(const char *phone)
    {
        const ApiResponse r = run(
            KurumApiService::kurumLogin(QString::fromLatin1(phone), QStringLiteral("nuvela123")));
        return r.success ? json::intAt(r.payload(), "id") : 0;
    }
    // The titles of one read, after checking that every row is the institution's.
    QStringList rowsOf(const Read &read, qint64 kurumId)
    {
        // A failed read becomes a single text starting with '<'. A row is stored as its whole JSON
        // text, so a row that is an object starts with '{' and cannot be taken for the marker.
        const ApiResponse r = run(read(kurumId));
        if (!r.success || !r.payload().is_array())
            return {QStringLiteral("<failed: ") + r.message + u'>'};
        QStringList out;
        for (const Json &row : r.payload()) {
            // One foreign row replaces all rows gathered so far by the marker. Looking at the
            // first entry is therefore enough for the caller to notice it anywhere in the list.
            if (json::intAt(row, "kurum_id") != kurumId)
                return {QStringLiteral("<foreign row>")};
            out.append(json::dumpString(row));
        }
        return out;
    }

private Q_SLOTS:
    void init() { f.setUpScenario(); }
    void cleanup() { f.tearDownScenario(); }

    void eachInstitutionReadsOnlyItsOwnRows()
    {
        const qint64 first = signIn("2163450012");
        const qint64 second = signIn("3124560021");
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        for (const Named &n : reads()) {
            const QStringList a = rowsOf(n.read, first);
            const QStringList b = rowsOf(n.read, second);
            // Both lists must have rows, since two empty lists would pass the comparison below
            // without showing anything.
            QVERIFY2(!a.isEmpty() && !a.first().startsWith(u'<'), n.name);
            QVERIFY2(!b.isEmpty() && !b.first().startsWith(u'<'), n.name);
            // Whole rows are compared, so two institutions may share a title as long as the rows
            // differ in some column, such as kurum_id.
            for (const QString &row : a)
                QVERIFY2(!b.contains(row), n.name);
        }
        // Id 0 must give a successful, empty list. A refused request would return the marker and
        // fail here.
        QVERIFY(rowsOf([](qint64 k) { return KurumTesisApiService::aracListele(k); }, 0).isEmpty());
    }

    // Each institution has its own dashboard figures; an unknown one is refused.
    void eachInstitutionHasItsDashboard()
    {
        // The count is -1 when the request fails, which cannot be mistaken for an institution
        // without students.
        const auto students = [this](qint64 kurumId) {
            const ApiResponse r = run(KurumApiService::kurumDashboard(kurumId));
            return r.success ? json::intAt(r.payload(), "ogrenci_sayisi") : -1;
        };
        QCOMPARE(students(signIn("2163450012")), 642);
        QCOMPARE(students(signIn("3124560021")), 318);
        const ApiResponse unknown = run(KurumApiService::kurumDashboard(99));
        QVERIFY(!unknown.success);
        QCOMPARE(unknown.message, QStringLiteral("Geçersiz kurum_id: 99"));
    }

    void vehicleFilterAndStatistics()
    {
        // The second argument filters by state; one vehicle of institution 1 is left.
        const ApiResponse broken
            = run(KurumTesisApiService::aracListele(1, QStringLiteral("arizali")));
        QCOMPARE(broken.payload().size(), size_t(1));
        const ApiResponse stats = run(KurumTesisApiService::aracIstatistik(1));
        // The comparison is on the text, so the order of the keys counts too. Two active vehicles
        // and two that need maintenance make up the four.
        QCOMPARE(json::dumpString(json::member(*stats.data, "genel")),
                 QStringLiteral(R"({"toplam":4,"aktif":2,"bakim_gerekli":2})"));
        const ApiResponse other = run(KurumTesisApiService::aracIstatistik(2));
        QCOMPARE(json::intAt(json::member(*other.data, "genel"), "toplam"), 1);
    }

    // An add of the second institution stays its own; it cannot delete the
    // first one's rows, and its own delete removes only its row.
    void writesStayWithTheirInstitution()
    {
        using E = KurumEgitimApiService;
        const ApiResponse added = run(E::odevEkle(Json{{"baslik", "Ufuk ödevi"},
                                                       {"ders_adi", "Fizik"},
                                                       {"son_teslim_tarihi", ""},
                                                       {"ogretmen_adi", ""},
                                                       {"kurum_id", 2}}));
        QVERIFY2(added.success, qPrintable(added.message));
        // The new row's id is taken from the reply, because the delete further down needs it.
        const qint64 id = json::intAt(added.payload(), "id");
        // Asks the service again at each call, so it shows the state after the latest write.
        const auto titles = [this](qint64 k) {
            QStringList out;
            const ApiResponse r = run(E::odevlerGetir(k));
            for (const Json &row : r.payload())
                out.append(json::stringAt(row, "baslik"));
            return out;
        };
        QVERIFY(titles(2).contains(QStringLiteral("Ufuk ödevi")));
        QVERIFY(!titles(1).contains(QStringLiteral("Ufuk ödevi")));

        const qsizetype before = titles(1).size();
        // odevSil takes the row first and the institution second. Row 1 exists, but not for
        // institution 2, so the call must fail and the count of institution 1 stay as it was.
        QVERIFY(!run(E::odevSil(1, 2)).success); // the first institution's row 1
        QCOMPARE(titles(1).size(), before);
        QVERIFY(run(E::odevSil(id, 2)).success);
        QVERIFY(!titles(2).contains(QStringLiteral("Ufuk ödevi")));

        // Here the order is the other way round: institution 2 first, then row 101. It was that
        // institution's one digital resource, so its list is empty afterwards, while institution 1
        // keeps its three.
        QVERIFY(run(KurumTesisApiService::dijitalKaynakSil(2, 101)).success);
        QCOMPARE(run(KurumTesisApiService::dijitalKaynaklar(2)).payload().size(), size_t(0));
        QCOMPARE(run(KurumTesisApiService::dijitalKaynaklar(1)).payload().size(), size_t(3));

        const ApiResponse lesson = run(E::dersProgramiKaydet(
            Json{{"ders_adi", "Astronomi"}, {"gun", "Cuma"}, {"kurum_id", 2}}));
        QVERIFY(lesson.success);
        // The new Friday lesson is the single one of institution 2. Institution 1 also has one on
        // Friday, its own; a second one there would mean that the write had crossed over.
        QCOMPARE(run(E::dersProgramiGetir(2, QStringLiteral("Cuma"))).payload().size(), size_t(1));
        QCOMPARE(run(E::dersProgramiGetir(1, QStringLiteral("Cuma"))).payload().size(), size_t(1));
        const ApiResponse vehicle
            = run(KurumTesisApiService::aracKaydet(Json{{"kurum_id", 2},
                                                        {"plaka", "06 UF 7002"},
                                                        {"marka", "Fiat"},
                                                        {"model", "Doblo"},
                                                        {"model_yili", nullptr},
                                                        {"tip", "binek"}}));
        QVERIFY(vehicle.success);
        // No state was sent, so "aktif" was filled in by the service's side for the new vehicle.
        QCOMPARE(json::stringAt(vehicle.payload(), "durum"), QStringLiteral("aktif"));
        // Still the four vehicles that the statistics count for institution 1.
        QCOMPARE(run(KurumTesisApiService::aracListele(1)).payload().size(), size_t(4));
    }
};

NUVELA_REGISTER_TEST(ScenarioBackOfficeTest);
#include "scenario_back_office_test.moc"
