/*
 * Drives the branches page and the dialogs it opens against a fake service, checking both what the
 * widgets show and which requests are sent. A test signs in through the fixture, opens a page,
 * then acts through row actions, form values and buttons. Replies come from the scenario unless
 * the test scripts, queues or holds its own, which is how loading, refusal and late arrival are
 * staged. Results are read back from the card models, the notifier and the recorded requests, so
 * several tests clear those records just before the action they count. Dialogs are kept in
 * QPointer, and a pointer turned null is the proof that a dialog was closed and destroyed.
 */
#include "kurum_sayfa_fixture.h"
#include "support/scoped_theme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_sube_controller.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "modules/kurum/views/pages/kurum_subeler_view.h"
#include "widgets/busy_button.h"
#include "widgets/empty_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

namespace {
// The same path selects which requests a staged reply answers and which recorded requests a test
// looks at, so both sides have to use this constant.
const QString kSube = QStringLiteral("kurum/kurum/kurum_subeler.php");

// Builds a student row as the service would send it. The name may be empty: branchStudentDialog
// uses that to reach the "?" initials.
Json subeOgrencisi(int id, const char *ad, const char *sinif = "11")
{
    return Json{{"id", id}, {"ad_soyad", ad}, {"sinif", sinif}};
}

// Titles come in model order, so comparing the result checks the order of the cards as well as
// their names. It serves branch, class and student lists alike.
QStringList subeBasliklari(const OfisKartModel &m)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i)
        out << m.kart(i).baslik;
    return out;
}

// What a declared list shows: its spinner, cards, empty text or failure.
QString listeAlani(OfisSayfaView *p)
{
    auto *yigin = p->findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
    // The state is read from the page the stack currently shows, so one string comparison covers
    // both the state and its text.
    QWidget *w = yigin->currentWidget();
    if (qobject_cast<OfisKartListesi *>(w))
        return QStringLiteral("kartlar");
    // The empty list and the failed load both use EmptyState, and only the object name "bosDurum"
    // tells them apart. The prefix carries that difference into the result: the same message gives
    // "bos:..." in one case and "hata:..." in the other.
    if (auto *e = qobject_cast<EmptyState *>(w))
        return w->objectName() == QStringLiteral("bosDurum") ? QStringLiteral("bos:") + e->message()
                                                             : QStringLiteral("hata:") + e->message();
    // Whatever is neither cards nor an EmptyState counts as the spinner.
    return QStringLiteral("yukleniyor");
}
} // namespace

// The branches page and its dialogs over the controller and the scenario:
// the branch card, the branch form, deleting, the students of a branch and
// of a class, the classes, the teacher and the two placements.
class KurumSubelerViewTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    static std::shared_ptr<KurumSubeController> c() { return KurumSubeController::bul(); }

    // Returns a shown page whose first load is over. It needs at least one row to finish waiting,
    // so tests of an empty or failed first load build the view themselves.
    std::unique_ptr<KurumSubelerView> page(int width = 900)
    {
        auto p = std::make_unique<KurumSubelerView>();
        p->resize(width, 800);
        p->show();
        // Both conditions are needed, because not loading does not by itself mean that rows have
        // arrived. After 3 seconds the wait gives up with a warning and the test goes on to its
        // own checks.
        if (!QTest::qWaitFor([&] { return !c()->yukleniyor() && p->model()->rowCount() > 0; }, 3000))
            qWarning("the branches did not load");
        settle(5);
        return p;
    }
    // Gives the last form found under the window, or null when there is none. The search is
    // recursive, so it also finds a form opened from a dialog that sits on the page.
    static OfisFormDialog *formDialog(QWidget *p)
    {
        const auto all = p->window()->findChildren<OfisFormDialog *>();
        return all.isEmpty() ? nullptr : all.last();
    }
    // Looks a branch up by its title and returns its row. An unknown title gives a null Json
    // instead of reading the model at a negative index.
    static Json sube(const KurumSubelerView &p, const QString &ad)
    {
        const int i = satir(p, ad);
        return i < 0 ? Json() : p.model()->row(i);
    }
    // Lists the action of each recorded POST, whatever its path. An empty result therefore shows
    // that nothing at all was posted, which a search for one action name could not.
    static QStringList gonderilenler(const FakeService &s)
    {
        QStringList out;
        for (const auto &r : s.requests()) {
            if (r.method == "POST")
                out << json::stringAt(r.json, "action");
        }
        return out;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // What a branch card shows from its row.
    void branchCard_data()
    {
        // An empty "seviye" or "aciklama" column means that the card must leave the line out, not
        // show a blank one.
        QTest::addColumn<Json>("row");
        QTest::addColumn<QString>("seviye");
        QTest::addColumn<QString>("ogretmen");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QStringList>("cipler");
        QTest::addColumn<int>("altDugmeler");
        // A branch with a teacher has three bottom buttons and one without has two. The extra one
        // goes with taking the teacher out, as removeTeacherSendsOnce shows.
        QTest::newRow("full") << Json{{"id", 1}, {"sube_adi", "Sayısal"}, {"sinif_seviyesi", "11"},
                                      {"ogretmen_adi", "Ali Kaya"}, {"ogretmen_brans", "Fizik"},
                                      {"ogrenci_sayisi", 12}, {"sinif_sayisi", 2}, {"aciklama", "Fen ağırlıklı"}}
                              << "Seviye: 11" << "Ali Kaya (Fizik)" << "Fen ağırlıklı"
                              << QStringList{"12 öğrenci", "2 sınıf"} << 3;
        // Values that are present but blank count as missing: the empty level and the two-space
        // description give no line. The absent counts read as 0, and the id may arrive as a
        // string.
        QTest::newRow("bare") << Json{{"id", "2"}, {"sube_adi", "EA"}, {"sinif_seviyesi", ""}, {"aciklama", "  "}}
                              << "" << "Öğretmen atanmadı" << "" << QStringList{"0 öğrenci", "0 sınıf"} << 2;
        // A blank subject must drop the brackets too, giving "Ayşe" and not "Ayşe ( )". The level
        // key is missing altogether here, with the same result as an empty one.
        QTest::newRow("subject blank") << Json{{"id", 3}, {"sube_adi", "TYT"}, {"ogretmen_adi", "Ayşe"},
                                               {"ogretmen_brans", " "}}
                                       << "" << "Ayşe" << "" << QStringList{"0 öğrenci", "0 sınıf"} << 3;
    }
    void branchCard()
    {
        QFETCH(Json, row);
        QFETCH(QString, seviye);
        QFETCH(QString, ogretmen);
        QFETCH(QString, aciklama);
        QFETCH(QStringList, cipler);
        QFETCH(int, altDugmeler);
        const Ofis::Kart k = KurumSubelerView::subeKarti(row);
        QVERIFY(k.bant.isValid());
        QCOMPARE(k.baslik, json::stringAt(row, "sube_adi"));
        QStringList satirlar;
        // Only the first part of each line is compared, so each line must have at least one part.
        for (const Ofis::Satir &s : k.satirlar)
            satirlar << s.parcalar.front().metin;
        // The band covers the level line alone. Without a level it covers no lines, and the
        // teacher line then comes first on the card.
        QCOMPARE(k.bantSatirlari, seviye.isEmpty() ? 0 : 1);
        // The order is fixed as level, teacher, description, and only the teacher line is
        // unconditional. "full" gives three lines, while "bare" and "subject blank" give one each.
        QStringList beklenen;
        if (!seviye.isEmpty())
            beklenen << seviye;
        beklenen << ogretmen;
        if (!aciklama.isEmpty())
            beklenen << aciklama;
        QCOMPARE(satirlar, beklenen);
        QStringList cipMetinleri;
        for (const Ofis::Parca &p : k.cipler)
            cipMetinleri << p.metin;
        QCOMPARE(cipMetinleri, cipler);
        QCOMPARE(k.altDugmeler.size(), altDugmeler);
        // Unlike the bottom buttons, the menu has the same three entries whether or not the branch
        // has a teacher.
        QCOMPARE(k.menu.size(), 3);
        QCOMPARE(k.menu.front().etiket, QStringLiteral("Öğretmen Ata"));
    }

    // Home entry 13 shows the page with the scenario's branches of this institution only.
    void homeShowsTheBranches()
    {
        auto home = openHome(13, 1200);
        KurumSubelerView *p = nullptr;
        // The assignment sits inside the macro so that the search is repeated until the page
        // exists, which also leaves p set for the next check. The extra parentheses mark it as an
        // intended assignment.
        QTRY_VERIFY((p = home->findChild<KurumSubelerView *>()));
        QTRY_COMPARE(subeBasliklari(*p->model()), (QStringList{"Sayısal", "Eşit Ağırlık"}));
    }

    // No branches: the empty text and "İlk Şubeyi Ekle", which opens the add form.
    void emptyListOffersTheFirstAdd()
    {
        service->script(kSube, data(Json::array()));
        // Built directly, because page() waits for a row and would spend its whole timeout on an
        // empty list.
        KurumSubelerView p;
        p.resize(900, 800);
        p.show();
        QTRY_COMPARE(listeAlani(&p),
                     QStringLiteral("bos:Henüz şube eklenmedi\nŞube ekleyerek öğrenci ve öğretmen atayabilirsiniz"));
        auto *ilk = p.findChild<QPushButton *>(QStringLiteral("emptyStateAction"));
        QVERIFY(ilk && ilk->isVisible());
        QCOMPARE(ilk->text(), QStringLiteral("İlk Şubeyi Ekle"));
        ilk->click();
        // Looked up without waiting: the click has to open the form before it returns.
        QPointer<OfisFormDialog> d = formDialog(&p);
        QVERIFY(d);
        QCOMPARE(d->form().baslik, QStringLiteral("Yeni Şube Ekle"));
        delete d;
    }

    // A service that answers HTML or is down: the failure with "Tekrar Dene", not the empty text.
    void failedFirstLoad_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Three different ways to fail: a good status with a body that is not JSON, an error
        // status with no body, and valid JSON whose data is an object where a list is expected.
        // The last one must not pass for an empty list.
        QTest::newRow("html") << 200 << QByteArray("<html><body>Bakım</body></html>");
        QTest::newRow("down") << 503 << QByteArray();
        QTest::newRow("data not a list") << 200 << QByteArray(R"({"success":true,"data":{"id":1}})");
    }
    void failedFirstLoad()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeService::Reply r;
        r.status = status;
        r.body = body;
        service->script(kSube, r);
        KurumSubelerView p;
        p.resize(900, 800);
        p.show();
        // Only the prefix is checked, so the wording of the failure may differ between the three
        // cases.
        QTRY_VERIFY(listeAlani(&p).startsWith(QStringLiteral("hata:")));
        QVERIFY(p.findChild<QPushButton *>(QStringLiteral("retryButton"))->isVisible());
    }

    // A blank name says the controller's text, sends nothing and keeps the
    // dialog; a name with a teacher is sent, closes the dialog and shows up.
    void addBranch()
    {
        auto p = page();
        p->formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> d = formDialog(p.get());
        QVERIFY(d);
        auto *ogretmen = d->findChild<QComboBox *>(QStringLiteral("alan_ogretmen_id"));
        QVERIFY(ogretmen);
        // Entry 0 stands for no teacher, so the box holds one entry more than the teacher list,
        // and entry n is teacher n - 1. The selection of index 1 further down relies on this.
        QCOMPARE(ogretmen->itemText(0), QStringLiteral("Seçilmedi"));
        QCOMPARE(ogretmen->count(), int(c()->ogretmenler().size()) + 1);
        // Three spaces rather than nothing, to show that the name is trimmed before it is judged.
        // The accepted name is trimmed as well: " TYT-1 " is sent as "TYT-1".
        d->setDeger(QStringLiteral("sube_adi"), QStringLiteral("   "));
        d->setDeger(QStringLiteral("aciklama"), QStringLiteral("not"));
        // Drops the requests made while loading, so that the check for no POST sees only what the
        // submit causes.
        service->clear();
        d->onayla();
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Şube adı zorunludur"));
        QCOMPARE(notifier->last().title, QStringLiteral("Hata"));
        // That something does not happen cannot be waited for, so the event loop runs for a while
        // first. A late close or a late request would then show up in the checks below.
        settle(5);
        QVERIFY(d && d->isVisible());
        // The note typed beside the blank name must survive the rejection.
        QCOMPARE(d->girdi().value(QStringLiteral("aciklama")), QStringLiteral("not"));
        QVERIFY(gonderilenler(*service).isEmpty());

        const Json ilk = c()->ogretmenler().front();
        d->setDeger(QStringLiteral("sube_adi"), QStringLiteral(" TYT-1 "));
        ogretmen->setCurrentIndex(1);
        d->onayla();
        QTRY_VERIFY(!d);
        const auto ekle = actions(kSube, QStringLiteral("sube_ekle"));
        QCOMPARE(ekle.size(), 1);
        QCOMPARE(json::stringAt(ekle.front().json, "sube_adi"), QStringLiteral("TYT-1"));
        // Ties the box to the list: index 1 has to send the id of the first teacher.
        QCOMPARE(json::intAt(ekle.front().json, "ogretmen_id"), Ofis::satirId(ilk));
        QCOMPARE(notifier->last().message, QStringLiteral("Şube başarıyla eklendi"));
        // The row shows up through a reload that may end after the success message, hence the
        // wait.
        QTRY_VERIFY(satir(*p, QStringLiteral("TYT-1")) >= 0);
    }

    // "Düzenle" opens the form filled from the row; the teacher choices follow
    // the teacher list while it is open; saving without a teacher sends 0.
    void editBranch()
    {
        auto p = page();
        p->satirEylemiIste(satir(*p, QStringLiteral("Sayısal")), QStringLiteral("duzenle"));
        QPointer<OfisFormDialog> d = formDialog(p.get());
        QVERIFY(d);
        QCOMPARE(d->form().baslik, QStringLiteral("Şube Düzenle"));
        QCOMPARE(d->girdi().value(QStringLiteral("sube_adi")), QStringLiteral("Sayısal"));
        QCOMPARE(d->girdi().value(QStringLiteral("sinif_seviyesi")), QStringLiteral("11"));
        // Opening the form for editing also puts the row's name into the controller, not just into
        // the dialog.
        QCOMPARE(c()->subeAdiController(), QStringLiteral("Sayısal"));
        auto *ogretmen = d->findChild<QComboBox *>(QStringLiteral("alan_ogretmen_id"));
        QCOMPARE(ogretmen->currentData().toString(), QStringLiteral("1"));
        const int once = ogretmen->count();
        // The list is replaced while the form is open, as a late teacher reply would do. The old
        // count is then the index of the new last entry, and the selected teacher must still be
        // "1" after the box has been refilled.
        QList<Json> yeni = c()->ogretmenler();
        yeni.append(Json{{"id", 99}, {"ad_soyad", "Yeni Öğretmen"}, {"brans", "Kimya"}});
        c()->ogretmenler = yeni;
        QTRY_COMPARE(ogretmen->count(), once + 1);
        QCOMPARE(ogretmen->itemText(once), QStringLiteral("Yeni Öğretmen (Kimya)"));
        QCOMPARE(ogretmen->currentData().toString(), QStringLiteral("1"));
        ogretmen->setCurrentIndex(0);
        // Choosing entry 0 must clear the controller's selection as well, since the save below is
        // expected to carry no teacher.
        QVERIFY(!c()->seciliOgretmenId());
        service->clear();
        d->onayla();
        QTRY_VERIFY(!d);
        const auto guncelle = actions(kSube, QStringLiteral("sube_guncelle"));
        QCOMPARE(guncelle.size(), 1);
        QCOMPARE(json::intAt(guncelle.front().json, "sube_id"), 1);
        // The default of -1 tells a missing field from a real 0: the update has to send
        // ogretmen_id 0 explicitly.
        QCOMPARE(json::intAt(guncelle.front().json, "ogretmen_id", -1), 0);
        QCOMPARE(notifier->last().message, QStringLiteral("Şube güncellendi"));

        // The add form after an edit opens empty.
        p->formAc(QStringLiteral("ekle"));
        // Values from the edit above, such as the name "Sayısal", must not leak into the new form.
        d = formDialog(p.get());
        QVERIFY(d->girdi().value(QStringLiteral("sube_adi")).isEmpty());
        delete d;
    }

    // A refused save keeps the dialog and what was typed.
    void refusedSaveKeepsTheDialog()
    {
        auto p = page();
        p->formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> d = formDialog(p.get());
        // Queued after page() has finished loading, so that the save takes this reply. Queued
        // earlier, it would go to the list request.
        service->enqueue(kSube, FakeService::json(Json{{"success", false}, {"message", "Bu şube zaten var"}}));
        d->setDeger(QStringLiteral("sube_adi"), QStringLiteral("Sayısal"));
        d->onayla();
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Bu şube zaten var"));
        settle(5);
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->girdi().value(QStringLiteral("sube_adi")), QStringLiteral("Sayısal"));
        // Still the two branches of the scenario: a refused add leaves no row behind.
        QCOMPARE(p->model()->rowCount(), 2);
        delete d;
    }

    // Deleting asks with the same warning whatever the branch holds.
    void deleteAsksFirst()
    {
        auto p = page();
        // The answer has to be set before the action, because the question is asked and answered
        // within that call. This is why asked() can be read on the next line without waiting.
        notifier->setNextAnswer(false);
        p->satirEylemiIste(satir(*p, QStringLiteral("Eşit Ağırlık")), QStringLiteral("sil"));
        QCOMPARE(notifier->asked().last().title, QStringLiteral("Şubeyi Sil"));
        QCOMPARE(notifier->asked().last().message,
                 QStringLiteral("\"Eşit Ağırlık\" şubesini silmek istediğinize emin misiniz?\n\n"
                                "Şubedeki öğrenciler şubesiz kalacaktır."));
        // Gives a wrongly sent delete time to appear before its absence is checked.
        settle(5);
        QVERIFY(actions(kSube, QStringLiteral("sube_sil")).isEmpty());
        notifier->setNextAnswer(true);
        // The same action again, now answered with yes. The row is looked up anew instead of
        // reusing an index from before.
        p->satirEylemiIste(satir(*p, QStringLiteral("Eşit Ağırlık")), QStringLiteral("sil"));
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Şube silindi"));
        QTRY_COMPARE(subeBasliklari(*p->model()), QStringList{"Sayısal"});
    }

    // The teacher is taken out at once, busy until the reply: a double press sends once.
    void removeTeacherSendsOnce()
    {
        auto p = page();
        const int i = satir(*p, QStringLiteral("Sayısal"));
        // Three buttons confirm that the branch starts with a teacher. Without one, the final
        // count of two would prove nothing.
        QVERIFY(p->model()->kart(i).altDugmeler.size() == 3);
        // The two calls follow each other without a return to the event loop, so the second one
        // arrives while the first request is still unanswered.
        p->satirEylemiIste(i, QStringLiteral("ogretmenCikar"));
        p->satirEylemiIste(i, QStringLiteral("ogretmenCikar"));
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Öğretmen şubeden çıkarıldı"));
        QCOMPARE(actions(kSube, QStringLiteral("ogretmen_sube_cikar")).size(), 1);
        // Waits for the new row and looks its index up on each try, since the list may be rebuilt
        // in between.
        QTRY_COMPARE(p->model()->kart(satir(*p, QStringLiteral("Sayısal"))).altDugmeler.size(), 2);
    }

    // The branch's students: a spinner while they load, the remove button,
    // the empty text only after an empty reply, a failure with "Tekrar Dene".
    void branchStudentDialog()
    {
        auto p = page();
        const Json s = sube(*p, QStringLiteral("Sayısal"));
        // The branch's students answered as the test says, the rest by the scenario.
        FakeService::Reply ogrenciYaniti = data(Json::array({subeOgrencisi(41, "Ada Er"), subeOgrencisi(42, "")}));
        // The tag makes the service keep the reply back until release() is called with the same
        // name, which keeps the spinner on screen long enough to check it.
        ogrenciYaniti.heldAs = QStringLiteral("ogr");
        // ogrenciYaniti is captured by reference, so assigning to it later changes what the next
        // request for the students gets. The steps below stage their replies that way without a
        // new handler.
        service->respond(kSube, [&](const FakeService::Request &r) {
            const QString a = r.queryValue(QStringLiteral("action"));
            if (a == QStringLiteral("sube_ogrencileri"))
                return ogrenciYaniti;
            // This reply has no message, so the text expected after the removal has to come from
            // the application itself.
            if (json::stringAt(r.json, "action") == QStringLiteral("ogrenci_sube_cikar"))
                return FakeService::json(Json{{"success", true}});
            return scenario->answer(r);
        });
        QPointer<OfisListeDialog> d = KurumSubelerView::subeOgrencileriAc(c(), s, p.get());
        QCOMPARE(d->windowTitle(), QStringLiteral("Sayısal - Öğrenciler"));
        QCOMPARE(listeAlani(d->sayfa()), QStringLiteral("yukleniyor"));
        // The request must have reached the service before the release, or there would be no held
        // reply to let go.
        QTRY_COMPARE(service->heldCount(QStringLiteral("ogr")), 1);
        // The tag is cleared before the release so that the reload after the removal is answered
        // at once instead of being held too.
        ogrenciYaniti.heldAs.clear();
        service->release(QStringLiteral("ogr"));
        QTRY_COMPARE(listeAlani(d->sayfa()), QStringLiteral("kartlar"));
        QCOMPARE(d->sayfa()->model()->kart(0).basHarfler, QStringLiteral("A"));
        // Row 1 has an empty name, so there is no letter to show and "?" takes its place.
        QCOMPARE(d->sayfa()->model()->kart(1).basHarfler, QStringLiteral("?"));
        QCOMPARE(d->sayfa()->model()->kart(0).dugmeIpucu, QStringLiteral("Şubeden Çıkar"));
        // Forgets the first load of the students. The count of 1 expected below is then the reload
        // alone.
        service->clear();
        d->sayfa()->satirEylemiIste(0, QStringLiteral("cikar"));
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Öğrenci şubeden çıkarıldı"));
        const auto cikar = actions(kSube, QStringLiteral("ogrenci_sube_cikar"));
        QCOMPARE(cikar.size(), 1);
        QCOMPARE(json::intAt(cikar.front().json, "ogrenci_id"), 41);
        // The branch's students are asked again.
        QTRY_COMPARE(actions(kSube, QStringLiteral("sube_ogrencileri")).size(), 1);
        delete d;

        ogrenciYaniti = data(Json::array());
        d = KurumSubelerView::subeOgrencileriAc(c(), s, p.get());
        QTRY_COMPARE(listeAlani(d->sayfa()), QStringLiteral("bos:Bu şubede öğrenci yok"));
        delete d;

        ogrenciYaniti = FakeService::json(Json{{"success", false}, {"message", "Sunucu hatası"}});
        d = KurumSubelerView::subeOgrencileriAc(c(), sube(*p, QStringLiteral("Eşit Ağırlık")), p.get());
        QTRY_COMPARE(listeAlani(d->sayfa()), QStringLiteral("hata:Sunucu hatası"));
        // Set before the click, so that the retry gets a list in place of the failure.
        ogrenciYaniti = data(Json::array({subeOgrencisi(43, "Deniz")}));
        d->sayfa()->findChild<QPushButton *>(QStringLiteral("retryButton"))->click();
        QTRY_COMPARE(listeAlani(d->sayfa()), QStringLiteral("kartlar"));
        delete d;
    }

    // Ticks in the order made, "Tümünü Seç (n)" over the rows, "Ata (n)";
    // a refusal keeps the dialog and its ticks, a success closes it.
    void branchAssignment()
    {
        auto p = page();
        const Json s = sube(*p, QStringLiteral("Eşit Ağırlık"));
        // The ids are the strings "1001" to "4000", while the selection below works with numbers.
        // The test thus also covers the conversion on the way in.
        Json adaylar = Json::array();
        for (int i = 1; i <= 3000; ++i)
            adaylar.push_back(Json{{"id", std::to_string(1000 + i)}, {"ad_soyad", "Öğrenci " + std::to_string(i)}});
        // Queued before the dialog opens, so that its request for candidates takes this list.
        service->enqueue(kSube, data(adaylar));
        QPointer<OfisListeDialog> d = KurumSubelerView::ogrenciAtaAc(c(), s, p.get());
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), 3000);
        auto *hepsi = d->findChild<QCheckBox *>(QStringLiteral("hepsiniSec"));
        QCOMPARE(hepsi->text(), QStringLiteral("Tümünü Seç (3000)"));
        BusyButton *ata = d->onayDugmesi();
        QCOMPARE(ata->text(), QStringLiteral("Ata (0)"));
        QVERIFY(!ata->isEnabled());
        OfisSecim *secim = d->sayfa()->isaretliler();
        // 1003 is ticked before 1001 on purpose: the order of ticking, not that of the rows, must
        // reach the request.
        secim->sec(1003, true);
        secim->sec(1001, true);
        QCOMPARE(ata->text(), QStringLiteral("Ata (2)"));
        QVERIFY(ata->isEnabled());
        // Selecting all keeps the two earlier ticks in place and adds the other 2998 behind them:
        // 1003, 1001, 1002, 1004 and so on.
        hepsi->click();
        QVERIFY(hepsi->isChecked());
        QCOMPARE(ata->text(), QStringLiteral("Ata (3000)"));
        // Taking 1002 out and ticking it again moves it to the end. The order becomes 1003, 1001,
        // 1004, ..., 4000, 1002, which the checks on ids[2] and ids[2999] rely on. The select-all
        // box follows in both directions.
        secim->sec(1002, false);
        QVERIFY(!hepsi->isChecked());
        QCOMPARE(ata->text(), QStringLiteral("Ata (2999)"));
        secim->sec(1002, true);
        QVERIFY(hepsi->isChecked());

        service->enqueue(kSube, FakeService::json(Json{{"success", false}, {"message", "Atama yapılamadı"}}));
        // Clearing forgets the recorded requests but not the queued refusal, which the submit
        // below still receives.
        service->clear();
        ata->click();
        // The button must be busy as soon as the click returns. That is what makes the second
        // click harmless, and the single request counted below proves it.
        QVERIFY(ata->isBusy());
        ata->click();
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Atama yapılamadı"));
        QCOMPARE(notifier->last().title, QStringLiteral("Hata"));
        QTRY_VERIFY(!ata->isBusy());
        QVERIFY(d && d->isVisible());
        // The refusal must not cost the user the selection, so the next submit can go out without
        // ticking again.
        QCOMPARE(secim->sayi(), 3000);
        auto gonderim = actions(kSube, QStringLiteral("toplu_ogrenci_sube_ata"));
        QCOMPARE(gonderim.size(), 1);
        const Json ids = json::member(gonderim.front().json, "ogrenci_ids");
        QCOMPARE(ids.size(), size_t(3000));
        QCOMPARE(json::toInt(ids[0]), 1003);
        QCOMPARE(json::toInt(ids[1]), 1001);
        QCOMPARE(json::toInt(ids[2]), 1004);
        QCOMPARE(json::toInt(ids[2999]), 1002);

        // The message comes from the reply here and is shown as it is, in contrast to replies that
        // carry none.
        service->enqueue(kSube, FakeService::json(Json{{"success", true}, {"message", "3000 öğrenci atandı"}}));
        ata->click();
        QTRY_VERIFY(!d);
        QCOMPARE(notifier->last().message, QStringLiteral("3000 öğrenci atandı"));
    }

    // With no candidates: the two lines, no select-all row, "Ata (0)" disabled.
    void assignmentWithoutCandidates()
    {
        auto p = page();
        service->enqueue(kSube, data(Json::array()));
        QPointer<OfisListeDialog> d = KurumSubelerView::ogrenciAtaAc(c(), sube(*p, QStringLiteral("Sayısal")), p.get());
        QTRY_COMPARE(listeAlani(d->sayfa()),
                     QStringLiteral("bos:Tüm öğrenciler bir şubeye atanmış.\nŞubesiz öğrenci bulunamadı."));
        // The select-all box exists even without candidates and is merely hidden, so its
        // visibility is checked, not its absence.
        QVERIFY(!d->findChild<QCheckBox *>(QStringLiteral("hepsiniSec"))->isVisible());
        QCOMPARE(d->onayDugmesi()->text(), QStringLiteral("Ata (0)"));
        QVERIFY(!d->onayDugmesi()->isEnabled());
        delete d;
    }

    // The classes of one branch asked right after another's, the replies in
    // reverse: the second dialog never shows the first branch's classes.
    void classesOfTwoBranchesInTurn()
    {
        auto p = page();
        // Both replies are held under separate names, so that the test decides the order in which
        // they arrive.
        FakeService::Reply birinci = data(Json::array({Json{{"id", 1}, {"sinif_adi", "11-A"}}}));
        birinci.heldAs = QStringLiteral("bir");
        FakeService::Reply ikinci = data(Json::array({Json{{"id", 2}, {"sinif_adi", "10-B"}, {"ogretmen_adi", "Ali"}}}));
        ikinci.heldAs = QStringLiteral("iki");
        service->enqueue(kSube, birinci);
        QPointer<OfisListeDialog> d1 = KurumSubelerView::siniflarAc(c(), sube(*p, QStringLiteral("Sayısal")), p.get());
        // The first request must have taken its reply before the second is queued. Otherwise the
        // replies could not be matched to the branches with certainty.
        QTRY_COMPARE(service->heldCount(QStringLiteral("bir")), 1);
        // The first dialog goes away while its request is still open, which leaves a reply that
        // belongs to nobody.
        delete d1;
        service->enqueue(kSube, ikinci);
        QPointer<OfisListeDialog> d2 = KurumSubelerView::siniflarAc(c(), sube(*p, QStringLiteral("Eşit Ağırlık")), p.get());
        QCOMPARE(d2->windowTitle(), QStringLiteral("Eşit Ağırlık - Sınıflar"));
        QTRY_COMPARE(service->heldCount(QStringLiteral("iki")), 1);
        // The second dialog must show its spinner, not classes left over from the branch asked
        // before.
        QCOMPARE(listeAlani(d2->sayfa()), QStringLiteral("yukleniyor"));
        service->release(QStringLiteral("iki"));
        QTRY_COMPARE(subeBasliklari(*d2->sayfa()->model()), QStringList{"10-B"});
        // The late reply for "Sayısal" arrives after the newer one has been shown. After the event
        // loop has run, the list must still hold "10-B" alone.
        service->release(QStringLiteral("bir"));
        settle(10);
        QCOMPARE(subeBasliklari(*d2->sayfa()->model()), QStringList{"10-B"});
        const Ofis::Kart k = d2->sayfa()->model()->kart(0);
        QCOMPARE(k.satirlar.front().parcalar.front().metin, QStringLiteral("Öğretmen: Ali"));
        // The row has no student count, and the chip shows 0 for it.
        QCOMPARE(k.cip, QStringLiteral("0 öğrenci"));
        delete d2;
    }

    // A class added, edited and deleted from the classes dialog, whose list follows.
    void classFormsFromTheClassesDialog()
    {
        auto p = page();
        QPointer<OfisListeDialog> d = KurumSubelerView::siniflarAc(c(), sube(*p, QStringLiteral("Sayısal")), p.get());
        QTRY_COMPARE(subeBasliklari(*d->sayfa()->model()), QStringList{"11-A"});
        // The object name of a top button contains its caption, so changing the caption breaks
        // this lookup.
        d->findChild<QPushButton *>(QStringLiteral("ustDugme_Yeni Sınıf Ekle"))->click();
        QPointer<OfisFormDialog> f = formDialog(p.get());
        QVERIFY(f);
        QCOMPARE(f->form().baslik, QStringLiteral("Yeni Sınıf Ekle"));
        // Submitted untouched: the blank name is refused with its own message and the form stays
        // open for the next step.
        f->onayla();
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Sınıf adı zorunludur"));
        QVERIFY(f);
        f->setDeger(QStringLiteral("sinif_adi"), QStringLiteral("11-B"));
        service->clear();
        f->onayla();
        QTRY_VERIFY(!f);
        const auto ekle = actions(kSube, QStringLiteral("sinif_ekle"));
        QCOMPARE(ekle.size(), 1);
        QCOMPARE(json::intAt(ekle.front().json, "sube_id"), 1);
        // As with branches, no teacher is sent as an explicit 0. The default of -1 would reveal a
        // missing field.
        QCOMPARE(json::intAt(ekle.front().json, "ogretmen_id", -1), 0);
        QTRY_COMPARE(subeBasliklari(*d->sayfa()->model()), (QStringList{"11-A", "11-B"}));

        // Index 1 is "11-B", as the comparison just above has established.
        d->sayfa()->satirEylemiIste(1, QStringLiteral("duzenle"));
        f = formDialog(p.get());
        QCOMPARE(f->girdi().value(QStringLiteral("sinif_adi")), QStringLiteral("11-B"));
        f->setDeger(QStringLiteral("sinif_adi"), QStringLiteral("11-C"));
        f->onayla();
        QTRY_VERIFY(!f);
        QTRY_COMPARE(subeBasliklari(*d->sayfa()->model()), (QStringList{"11-A", "11-C"}));

        // Set before the action, because the question is answered within the call.
        notifier->setNextAnswer(true);
        d->sayfa()->satirEylemiIste(1, QStringLiteral("sil"));
        QCOMPARE(notifier->asked().last().title, QStringLiteral("Sınıfı Sil"));
        QCOMPARE(notifier->asked().last().message,
                 QStringLiteral("\"11-C\" sınıfını silmek istediğinize emin misiniz?\n\nSınıftaki öğrenciler sınıfsız kalacaktır."));
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Sınıf silindi"));
        QTRY_COMPARE(subeBasliklari(*d->sayfa()->model()), QStringList{"11-A"});
        delete d;
    }

    // A class's students: a student taken out is found again among the
    // branch's students without a class, through the class placement.
    void classStudentsAndPlacement()
    {
        auto p = page();
        QPointer<OfisListeDialog> siniflar = KurumSubelerView::siniflarAc(c(), sube(*p, QStringLiteral("Sayısal")), p.get());
        QTRY_COMPARE(siniflar->sayfa()->model()->rowCount(), 1);
        // Copied now, because the class's id is needed later to check where the student was
        // placed.
        const Json sinif = siniflar->sayfa()->model()->row(0);
        // The 1 is the id of the branch "Sayısal". The placement opened from this dialog offers
        // that branch's students who have no class.
        QPointer<OfisListeDialog> d = KurumSubelerView::sinifOgrencileriAc(c(), sinif, 1, siniflar);
        QCOMPARE(d->windowTitle(), QStringLiteral("11-A - Öğrenciler"));
        QTRY_VERIFY(d->sayfa()->model()->rowCount() > 0);
        // The row and the count are saved before the removal: the row identifies the student to
        // look for, and the count is what the list must return to.
        const Json ilk = d->sayfa()->model()->row(0);
        const int once = d->sayfa()->model()->rowCount();
        d->sayfa()->satirEylemiIste(0, QStringLiteral("cikar"));
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Öğrenci sınıftan çıkarıldı"));
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), once - 1);

        d->findChild<QPushButton *>(QStringLiteral("ustDugme_Öğrenci Ekle"))->click();
        // The placement dialog is searched under the students dialog that opened it. value(0)
        // gives null when there is none, so the next check fails cleanly.
        QPointer<OfisListeDialog> ata = d->findChildren<OfisListeDialog *>().value(0);
        QVERIFY(ata);
        QCOMPARE(ata->windowTitle(), QStringLiteral("11-A - Öğrenci Ata"));
        QTRY_VERIFY(ata->sayfa()->model()->rowCount() > 0);
        QVERIFY(subeBasliklari(*ata->sayfa()->model()).contains(json::stringAt(ilk, "ad_soyad")));
        ata->sayfa()->isaretliler()->sec(Ofis::satirId(ilk), true);
        service->clear();
        ata->onayDugmesi()->click();
        QTRY_VERIFY(!ata);
        const auto gonderim = actions(kSube, QStringLiteral("toplu_ogrenci_sinif_ata"));
        QCOMPARE(gonderim.size(), 1);
        QCOMPARE(json::intAt(gonderim.front().json, "sinif_id"), Ofis::satirId(sinif));
        // The placement must also refresh the students dialog beneath it, which brings the count
        // back to where it began.
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), once);
        delete siniflar;
    }

    // The teacher dialog marks the current teacher, ignores a tap on it and
    // sends another one's choice after closing.
    void teacherChoice()
    {
        auto p = page();
        const Json s = sube(*p, QStringLiteral("Sayısal"));
        QPointer<OfisListeDialog> d = KurumSubelerView::ogretmenAtaAc(c(), s, p.get());
        QTRY_VERIFY(d->sayfa()->model()->rowCount() > 1);
        int mevcut = -1, baska = -1;
        for (int i = 0; i < d->sayfa()->model()->rowCount(); ++i) {
            // The conditional picks which variable is assigned. After the loop mevcut holds the
            // card marked "Mevcut", and baska the last card without the mark.
            const bool bu = d->sayfa()->model()->kart(i).cip == QStringLiteral("Mevcut");
            (bu ? mevcut : baska) = i;
        }
        QVERIFY(mevcut >= 0 && baska >= 0);
        auto *list = d->sayfa()->findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
        service->clear();
        // The list's tap signal is emitted directly, so the test depends on neither card geometry
        // nor mouse events.
        Q_EMIT list->dokunuldu(mevcut);
        settle(5);
        QVERIFY(d);
        QVERIFY(gonderilenler(*service).isEmpty());
        // The id is read before the tap, since the tap closes the dialog and its model goes with
        // it.
        const qint64 id = Ofis::satirId(d->sayfa()->model()->row(baska));
        Q_EMIT list->dokunuldu(baska);
        QTRY_VERIFY(!d);
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Öğretmen şubeye atandı"));
        const auto ata = actions(kSube, QStringLiteral("ogretmen_sube_ata"));
        QCOMPARE(ata.size(), 1);
        QCOMPARE(json::intAt(ata.front().json, "ogretmen_id"), id);

        // A branch without a teacher marks nobody.
        QPointer<OfisListeDialog> bos = KurumSubelerView::ogretmenAtaAc(c(), sube(*p, QStringLiteral("Eşit Ağırlık")), p.get());
        // Waits for the rows first, as the loop below would pass without checking anything on an
        // empty list.
        QTRY_VERIFY(bos->sayfa()->model()->rowCount() > 1);
        for (int i = 0; i < bos->sayfa()->model()->rowCount(); ++i)
            QVERIFY(bos->sayfa()->model()->kart(i).cip.isEmpty());
        delete bos;
    }

    // A dialog and the page closed while their replies are held back.
    void closedWhileTheReplyIsHeld()
    {
        auto p = page();
        // Captures only this and builds its replies on the spot. It can therefore go on answering
        // after the page and the dialogs of this test are gone.
        service->respond(kSube, [this](const FakeService::Request &r) {
            const QString a = r.queryValue(QStringLiteral("action"));
            FakeService::Reply y;
            if (a == QStringLiteral("sube_ogrencileri")) {
                y = data(Json::array({subeOgrencisi(41, "Ada Er")}));
                y.heldAs = QStringLiteral("tut");
            } else if (a == QStringLiteral("subesiz_ogrenciler")) {
                y = data(Json::array({subeOgrencisi(50, "Can")}));
            } else if (json::stringAt(r.json, "action") == QStringLiteral("toplu_ogrenci_sube_ata")) {
                y = FakeService::json(Json{{"success", true}});
                y.heldAs = QStringLiteral("ata");
            } else {
                y = scenario->answer(r);
            }
            return y;
        });
        QPointer<OfisListeDialog> d = KurumSubelerView::subeOgrencileriAc(c(), sube(*p, QStringLiteral("Sayısal")), p.get());
        QTRY_COMPARE(service->heldCount(QStringLiteral("tut")), 1);
        // Opened with the first dialog as its parent, so that both go away together further down.
        QPointer<OfisListeDialog> ata = KurumSubelerView::ogrenciAtaAc(c(), sube(*p, QStringLiteral("Sayısal")), d);
        QTRY_COMPARE(ata->sayfa()->model()->rowCount(), 1);
        ata->sayfa()->isaretliler()->sec(50, true);
        ata->onayDugmesi()->click();
        // The assignment must already be on its way when the dialogs are destroyed. A request
        // never sent would leave the case untested.
        QTRY_COMPARE(service->heldCount(QStringLiteral("ata")), 1);
        // Destroying the students dialog takes the assignment dialog with it, although its button
        // is still busy.
        delete d;
        QVERIFY(!ata);
        p.reset();
        // Both replies now arrive with no dialog or page left. A callback that still reached for
        // one of those widgets would do so here.
        service->release(QStringLiteral("tut"));
        service->release(QStringLiteral("ata"));
        // The controller, still registered, reports and reloads for no page.
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Öğrenciler atandı"));
        // Lets the reload that follows the assignment run out before the test ends.
        settle(10);
    }

    // Signed in as the second institution, the page and its dialogs show
    // only that institution's branches, classes and students.
    void secondInstitutionSeesOnlyItsOwn()
    {
        {
            // The first page lives in its own scope, so it is gone before the sign-in changes.
            // Opening the classes here fills the controller with data of the first institution.
            auto p = page();
            QPointer<OfisListeDialog> d = KurumSubelerView::siniflarAc(c(), sube(*p, QStringLiteral("Sayısal")), p.get());
            QTRY_COMPARE(d->sayfa()->model()->rowCount(), 1);
            delete d;
        }
        signInSecond();
        // Checked before a new page is opened: the classes loaded above must be dropped by the
        // change of institution itself, not just overwritten by a later load.
        QVERIFY(c()->siniflar().isEmpty());
        auto p = page();
        QTRY_COMPARE(subeBasliklari(*p->model()), QStringList{"Fen Bilimleri"});
        QPointer<OfisListeDialog> d = KurumSubelerView::siniflarAc(c(), p->model()->row(0), p.get());
        QTRY_COMPARE(subeBasliklari(*d->sayfa()->model()), (QStringList{"10-F", "10-G"}));
        delete d;
        // The same pointer is used for the next dialog, which is why the previous one is deleted
        // first.
        d = KurumSubelerView::subeOgrencileriAc(c(), p->model()->row(0), p.get());
        QTRY_VERIFY(d->sayfa()->model()->rowCount() > 0);
        QVERIFY(subeBasliklari(*d->sayfa()->model()).contains(QStringLiteral("Ece Karaca")));
        delete d;
    }

    // Saves pictures and compares nothing. The light theme is held for the whole test so that the
    // pictures share one look.
    void screenshots()
    {
        ScopedLightTheme tema;
        auto p = page();
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(p.get(), QStringLiteral("subeler"), width, 800);
        p->resize(900, 800);
        p->formAc(QStringLiteral("ekle"));
        settle(5);
        TestSupport::saveScreenshot(formDialog(p.get()), QStringLiteral("sube_formu"));
        // The form is removed before the list dialogs are opened, so each picture is taken with
        // one dialog at a time.
        delete formDialog(p.get());
        const Json s = sube(*p, QStringLiteral("Sayısal"));
        // Waits up to 3 seconds for the list to leave its spinner, saves the picture either way,
        // then deletes the dialog it was given. Callers must not use the dialog afterwards.
        const auto goruntu = [&](OfisListeDialog *d, const QString &ad) {
            (void)QTest::qWaitFor([&] { return listeAlani(d->sayfa()) != QStringLiteral("yukleniyor"); }, 3000);
            settle(5);
            TestSupport::saveScreenshot(d, ad);
            delete d;
        };
        goruntu(KurumSubelerView::subeOgrencileriAc(c(), s, p.get()), QStringLiteral("sube_ogrencileri"));
        goruntu(KurumSubelerView::siniflarAc(c(), s, p.get()), QStringLiteral("siniflar"));
        goruntu(KurumSubelerView::ogretmenAtaAc(c(), s, p.get()), QStringLiteral("ogretmen_ata"));
        goruntu(KurumSubelerView::ogrenciAtaAc(c(), s, p.get()), QStringLiteral("ogrenci_ata"));
        // The class row is written by hand with just an id and a name, which spares opening the
        // classes dialog first. The 1 after it is the branch id.
        goruntu(KurumSubelerView::sinifaAtaAc(c(), Json{{"id", 1}, {"sinif_adi", "11-A"}}, 1, p.get()),
                QStringLiteral("sinifa_ata"));
    }
};

// Registers the class with the shared test main, and the .moc include below is needed because a
// Q_OBJECT class is defined in a .cpp file.
NUVELA_REGISTER_TEST(KurumSubelerViewTest);
#include "kurum_subeler_view_test.moc"
