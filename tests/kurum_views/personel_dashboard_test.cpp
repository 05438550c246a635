// The personnel module's dashboard over the scenario: the tiles, the
// warnings in their order opening their tab, birthdays and anniversaries,
// who is on leave today, the department shares and the staff added last;
// a change of the leave list shows at once.
#include "kurum_sayfa_fixture.h"
#include "personel_sekme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/personel_modulu/tabs/personel_dashboard_tab.h"
#include "widgets/bar_list.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

// Most tests reach the dashboard through panoyuAc(), which returns once the lists are in, then
// read it in two ways: the tiles as widgets by object name, the sections as lists from the tab's
// controller. The two tests on a refused or held-back service prepare the service before
// openHome(), because the module starts loading as soon as it opens.
class PersonelDashboardTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    // The dashboard the module opens on, once the staff are in.
    static PersonelDashboardTab *panoyuAc(QWidget &home)
    {
        // Waits for the module first, then for both the staff and the leave list, and settles so
        // that the widgets catch up. It returns null when the body isn't the dashboard or a list
        // stays empty, so the signed-in institution needs at least one staff member and one leave.
        // With reads that fail it can't succeed.
        OfisModulView *m = nullptr;
        if (!QTest::qWaitFor([&] { return (m = gorunenModul(home)) != nullptr; }))
            return nullptr;
        auto *tab = qobject_cast<PersonelDashboardTab *>(m->govde());
        if (tab && !QTest::qWaitFor([&] {
                return !tab->controller()->liste(QStringLiteral("sonEklenenler"))().isEmpty()
                       && !KurumPersonelIzinController::bul()->izinler().isEmpty();
            }))
            return nullptr;
        settle();
        return tab;
    }
    // Tiles are found by object name, "ozet_" plus their label. A missing tile gives "(yok)",
    // which makes the comparison fail with a readable value instead of a null pointer being used.
    static QString deger(const QWidget &tab, const QString &etiket)
    {
        auto *k = tab.findChild<StatCard *>(QStringLiteral("ozet_") + etiket);
        return k ? k->value() : QStringLiteral("(yok)");
    }
    // Takes a row's "mesaj", or its "ad_soyad" when there is none, so one helper serves both the
    // warnings and the lists of staff.
    static QStringList basliklar(const PersonelDashboardTab &tab, const char *liste)
    {
        QStringList out;
        for (const Json &r : tab.controller()->liste(QString::fromLatin1(liste))())
            out << json::stringAt(r, "mesaj", json::stringAt(r, "ad_soyad"));
        return out;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    void tilesSayTheFigures()
    {
        auto home = openHome(28, 1400);
        PersonelDashboardTab *tab = panoyuAc(*home);
        QVERIFY(tab);
        // Only the first tile is retried; the others are expected to be right by then. The figures
        // must add up: 11 active and 1 passive make 12.
        QTRY_COMPARE(deger(*tab, QStringLiteral("Aktif Personel")), QStringLiteral("11"));
        QCOMPARE(deger(*tab, QStringLiteral("Pasif")), QStringLiteral("1"));
        QCOMPARE(deger(*tab, QStringLiteral("Toplam")), QStringLiteral("12"));
        QCOMPARE(deger(*tab, QStringLiteral("Bekleyen İzin")), QStringLiteral("2"));
        QCOMPARE(deger(*tab, QStringLiteral("Toplam Maaş")), QStringLiteral("445000 ₺"));
        // Checked for being visible as well, because a hidden tile would still be found by name
        // and give its value.
        QVERIFY(tab->findChild<StatCard *>(QStringLiteral("ozet_Toplam Maaş"))->isVisible());
    }

    // Pending leave, a missing insurance record and salary setting, a
    // missing position and department, the waiting periods ended and
    // ending within 30 days, today's birthday and this month's
    // anniversaries, in the fixed order; a tap opens the tab.
    void warningsInOrderOpenTheirTab()
    {
        auto home = openHome(28, 1400);
        PersonelDashboardTab *tab = panoyuAc(*home);
        QVERIFY(tab);
        // The training, onboarding and notification rows follow as their lists arrive.
        QTRY_COMPARE(basliklar(*tab, "uyarilar").join(u'|'),
                     (QStringList{"2 bekleyen izin talebi var", "1 personelin sigorta kaydı eksik",
                                  "1 personelin maaş bilgisi eksik", "1 personelin pozisyonu atanmamış",
                                  "1 personelin departmanı atanmamış",
                                  "1 personelin bekleme süresi doldu (kalıcı silinebilir)",
                                  "1 personelin bekleme süresi 30 gün içinde dolacak",
                                  "2 aktif onboarding süreci devam ediyor",
                                  "1 personelin deneme süresi 7 gün içinde bitiyor",
                                  "2 sertifikanın geçerlilik süresi 30 gün içinde bitiyor",
                                  "1 sertifikanın geçerlilik süresi doldu", "1 sözleşme 60 gün içinde bitiyor",
                                  "2 okunmamış İK bildirimi var", "1 bekleyen personel talebi var",
                                  "1 personelin bugün doğum günü 🎂", "2 personelin bu ay iş yıl dönümü"}).join(u'|'));
        // The heading carries the number of warnings, which must match the 16 rows expected above;
        // change both together.
        bool baslik = false;
        for (QLabel *l : tab->findChildren<QLabel *>())
            baslik = baslik || (l->text() == u"Uyarılar (16)" && l->isVisible());
        QVERIFY(baslik);
        auto *list = tab->findChild<OfisKartListesi *>(QStringLiteral("bolum_uyarilar"));
        QVERIFY(list);
        // Emits the list's own signal instead of clicking at a position. Row 0 is the pending
        // leave warning, and its tab is number 4.
        Q_EMIT list->dokunuldu(0);
        QTRY_COMPARE(PersonelModuleController::bul()->seciliTab(), 4);
    }

    // F5 is the dashboard's pull: every personnel list asked again, forced,
    // past the caches that showing the tab again would use.
    void f5RefreshesEverything()
    {
        auto home = openHome(28, 1400);
        PersonelDashboardTab *tab = panoyuAc(*home);
        QVERIFY(tab);
        const QString personel = QStringLiteral("kurum/kurum_personel/kurum_personel.php");
        const QString modul = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");
        // The notes must have been asked for once before the counts are taken, or the module's
        // first load would be mistaken for the refresh.
        QTRY_VERIFY(!requestsTo(modul, QStringLiteral("not_liste")).isEmpty());
        settle();
        const qsizetype izin = requestsTo(personel, QStringLiteral("izinler")).size();
        const qsizetype notlar = requestsTo(modul, QStringLiteral("not_liste")).size();
        const qsizetype talep = requestsTo(modul, QStringLiteral("talep_liste")).size();
        // The tab's own F5 (the window may not be active under the test display).
        QShortcut *f5 = nullptr;
        // Only direct children are searched, so a shortcut belonging to a widget inside the tab
        // can't be taken for the tab's own.
        for (QShortcut *k : tab->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
            if (k->key() == QKeySequence(QKeySequence::Refresh) && k->isEnabled())
                f5 = k;
        QVERIFY(f5);
        Q_EMIT f5->activated();
        // Exactly one more request for each list: none would mean a cache answered, two that the
        // refresh ran twice.
        QTRY_COMPARE(requestsTo(personel, QStringLiteral("izinler")).size(), izin + 1);
        QTRY_COMPARE(requestsTo(modul, QStringLiteral("not_liste")).size(), notlar + 1);
        QTRY_COMPARE(requestsTo(modul, QStringLiteral("talep_liste")).size(), talep + 1);
    }

    void birthdaysLeaveSharesAndTheLastAdded()
    {
        auto home = openHome(28, 1400);
        PersonelDashboardTab *tab = panoyuAc(*home);
        QVERIFY(tab);
        // One row for today's birthday and one for the month's anniversaries, in that order; each
        // gathers its people in "adlar" instead of taking a row per person.
        const QList<Json> gunler = tab->controller()->liste(QStringLiteral("ozelGunler"))();
        QCOMPARE(gunler.size(), 2);
        QCOMPARE(json::stringAt(gunler[0], "tur"), QStringLiteral("dogum_gunu"));
        QVERIFY(json::member(gunler[0], "adlar") == Json::array({"Ayşe Çelik"}));
        QCOMPARE(int(json::member(gunler[1], "adlar").size()), 2);
        const QList<Json> izinli = tab->controller()->liste(QStringLiteral("izinliler"))();
        QCOMPARE(izinli.size(), 1);
        QVERIFY(json::member(izinli[0], "adlar") == Json::array({"İlker Işık"}));
        QStringList cubuklar;
        for (const BarList::Bar &b : tab->findChild<BarList *>()->bars())
            cubuklar << b.label + u'=' + b.valueText;
        // The share is of the active staff: 3 of 11 is 27%, where 3 of all 12 would be 25%. The
        // full list of bars is printed if this one is missing.
        QVERIFY2(cubuklar.contains(QStringLiteral("Eğitim=3 (27%)")), qPrintable(cubuklar.join(u',')));
        // The order matters here as well: the comparison fails if the same five people are shown
        // in another sequence.
        QCOMPARE(basliklar(*tab, "sonEklenenler"),
                 (QStringList{"Derya Kurt", "Okan Ateş", "Gül Tan", "Burak Öz", "Elif Arslan"}));
    }

    // Up to three names are shown in full; beyond that the rest becomes a number. Five rows give
    // A1, A2, A3 and "+2 daha", while exactly three must add no "+0 daha".
    void threeNamesThenTheRest_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("adlar");
        QTest::newRow("five") << 5 << QStringList{"A1", "A2", "A3", "+2 daha"};
        QTest::newRow("three") << 3 << QStringList{"A1", "A2", "A3"};
        QTest::newRow("one") << 1 << QStringList{"A1"};
    }
    void threeNamesThenTheRest()
    {
        QFETCH(int, n);
        QFETCH(QStringList, adlar);
        QList<Json> rows;
        for (int i = 1; i <= n; ++i)
            rows.append(Json{{"ad_soyad", QStringLiteral("A%1").arg(i).toStdString()}});
        QCOMPARE(PersonelDashboardTab::adlar(rows), adlar);
        // A row without a name still takes its place, as "-".
        QCOMPARE(PersonelDashboardTab::adlar({Json::object()}), QStringList{QStringLiteral("-")});
    }

    // An approval elsewhere shows here at once: one pending less, one
    // warning fewer.
    void anApprovalShowsAtOnce()
    {
        auto home = openHome(28, 1400);
        PersonelDashboardTab *tab = panoyuAc(*home);
        QVERIFY(tab);
        auto izin = KurumPersonelIzinController::bul();
        // A copy of the list: changing its rows alone would reach no one. Assigning it back to the
        // controller below is what makes the dashboard recompute, with no request needed.
        QList<Json> rows = izin->izinler();
        for (Json &r : rows)
            r["durum"] = "onaylandi";
        izin->izinler = rows;
        // Every leave is set to approved, so the tile goes from 2 to 0 and the pending leave
        // warning disappears, which moves the insurance warning to the top.
        QTRY_COMPARE(deger(*tab, QStringLiteral("Bekleyen İzin")), QStringLiteral("0"));
        QTRY_COMPARE(basliklar(*tab, "uyarilar").first(), QStringLiteral("1 personelin sigorta kaydı eksik"));
    }

    // The second institution's figures only; no salary tile without staff pay.
    void theSecondInstitutionSeesItsOwn()
    {
        // Has to come before openHome(), so that the lists are loaded for the second institution
        // from the start.
        signInSecond();
        auto home = openHome(28, 1400);
        PersonelDashboardTab *tab = panoyuAc(*home);
        QVERIFY(tab);
        QTRY_COMPARE(deger(*tab, QStringLiteral("Toplam")), QStringLiteral("3"));
        QCOMPARE(basliklar(*tab, "sonEklenenler"), (QStringList{"Tolga Bay", "Nihan Er", "Serkan Uçar"}));
    }

    // Every read of the module refused: the dashboard is the failure state
    // with "Tekrar Dene", never zero figures or "no staff"; once the service
    // answers, "Tekrar Dene" brings the figures.
    void everyReadFailedIsTheFailureState()
    {
        const QStringList yollar{QStringLiteral("kurum/kurum_personel/kurum_personel.php"),
                                 QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php")};
        // Both handlers hold this flag by reference, so setting it to false later brings the two
        // paths back at once without new handlers.
        bool kapali = true;
        for (const QString &yol : yollar) {
            service->respond(yol, [this, &kapali](const FakeService::Request &r) {
                return kapali ? FakeService::json(Json{{"success", false}, {"message", "Sunucu bakımda"}})
                              : scenario->answer(r);
            });
        }
        auto home = openHome(28, 1400);
        OfisModulView *m = nullptr;
        // panoyuAc() can't be used here, since it waits for lists that never arrive while every
        // read is refused.
        QVERIFY(QTest::qWaitFor([&] { return (m = gorunenModul(*home)) != nullptr; }));
        auto *tab = qobject_cast<PersonelDashboardTab *>(m->govde());
        QVERIFY(tab);
        EmptyState *hata = nullptr;
        QTRY_VERIFY((hata = tab->findChild<EmptyState *>(QStringLiteral("errorState"))) && hata->isVisibleTo(tab));
        // The service's own message is shown, not a general text.
        QCOMPARE(hata->message(), QStringLiteral("Sunucu bakımda"));
        QCOMPARE(hata->actionButton()->text(), QStringLiteral("Tekrar Dene"));
        // Lets the remaining refused replies come in first: a later one must not replace the
        // failure state with an empty list or tiles of zeros.
        settle();
        for (const QLabel *l : tab->findChildren<QLabel *>()) {
            if (!l->isVisibleTo(tab))
                continue;
            QVERIFY2(l->text() != u"Henüz personel yok" && l->text() != u"Henüz kayıt yok", qPrintable(l->text()));
        }
        // The tiles may exist, but none may be visible, since a 0 would pass for a real figure.
        for (const StatCard *k : tab->findChildren<StatCard *>())
            QVERIFY2(!k->isVisibleTo(tab), qPrintable(k->objectName()));

        kapali = false;
        // The service answers again by now, so this one click must reload enough to hide the
        // failure state and fill the tiles.
        QTest::mouseClick(hata->actionButton(), Qt::LeftButton);
        QTRY_VERIFY(!hata->isVisibleTo(tab));
        QTRY_COMPARE(deger(*tab, QStringLiteral("Aktif Personel")), QStringLiteral("11"));
    }

    // The module closed while the staff reply is held back: the reply then
    // touches nothing of it, and the module opens again with its figures.
    void closedWhileTheStaffReplyIsHeldBack()
    {
        // A successful but empty staff list, which would show if it were applied late. It is
        // queued before the page opens, so that the module's staff load receives it.
        FakeService::Reply gec = FakeService::json(Json{{"success", true}, {"data", Json::array()}});
        gec.heldAs = QStringLiteral("kapanan");
        service->enqueue(QStringLiteral("kurum/kurum_personel/kurum_personel.php"), gec);
        {
            // The inner block sets the lifetime: home is destroyed at its closing brace while the
            // reply is still held, and only then is the reply released.
            auto home = openHome(28, 1400);
            QTRY_COMPARE(service->heldCount(QStringLiteral("kapanan")), 1);
        }
        service->release(QStringLiteral("kapanan"));
        settle();
        auto home = openHome(28, 1400);
        // The controller is asked for the first tab again, since panoyuAc() accepts only the
        // dashboard as the module's body.
        PersonelModuleController::bul()->changeTab(0);
        // Loads everything anew, so the empty list from the late reply can't be what remains;
        // panoyuAc() succeeds only once staff and leave rows are there.
        Guarded::start(PersonelModuleController::bul()->refreshAll());
        QVERIFY(panoyuAc(*home));
    }

    void rendersAtThreeWidths_data() { widths(); }
    void rendersAtThreeWidths()
    {
        QFETCH(int, width);
        auto home = openHome(28, width);
        // Waiting for the lists first keeps half-loaded pages out of the screenshots.
        QVERIFY(panoyuAc(*home));
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_dashboard"), width, 900);
    }
};

NUVELA_REGISTER_TEST(PersonelDashboardTest);
#include "personel_dashboard_test.moc"
