/*
 * Exercises a page of two panes, levels in the first and sections in the second, both fed by one
 * controller that the tests reach through bul(). A test scripts the server's answer if it needs
 * its own, builds the page with page(), acts through list signals, row actions or buttons, and
 * then compares the controller's selection with what the panes show. Answers to confirmation
 * questions are queued in the notifier before the action that asks. Both panes use the same object
 * names for their parts, so each lookup starts from a pane and not from the page.
 */
#include "kurum_sayfa_fixture.h"
#include "support/scoped_theme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/controllers/kurum_sinif_duzeyi_controller.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_dialoglari.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/pages/kurum_sinif_duzeyleri_view.h"
#include "widgets/busy_button.h"
#include "widgets/empty_state.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <chrono>

namespace {
// One answer from this path carries both the levels ("duzeyler") and the sections ("subeler"), so
// a scripted answer gives both lists.
const QString kDuzey = QStringLiteral("kurum/kurum/kurum_sinif_yonetimi.php");

// Flattens a list into one line so that a single comparison covers grouping, order and names: a
// group header stands in brackets and a card gives its "ad", as in "[Lise] 9. Sınıf 10. Sınıf".
// Headers take up a row of their own, so the first level in such a list is row 1 and not row 0.
QString basliklar(const OfisKartModel &m)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i)
        out << (m.grupMu(i) ? u'[' + m.at(i).grupBaslik + u']' : json::stringAt(m.row(i), "ad"));
    return out.join(u' ');
}
} // namespace

// The class levels page over its controller and the scenario: grouping,
// the panes at both sides of the width, selection, the dialogs and the
// load's spinner and failure.
class KurumSinifDuzeyleriViewTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    std::unique_ptr<KurumSinifDuzeyleriView> page(int width = 1200)
    {
        // The width is set before show(), so the first layout already uses it. A load still
        // running after 3 seconds only gives a warning and the page is returned all the same; the
        // checks of the test then decide.
        auto p = std::make_unique<KurumSinifDuzeyleriView>();
        p->resize(width, 800);
        p->show();
        if (!QTest::qWaitFor([] { return !KurumSinifDuzeyiController::bul()->yukleniyor(); }, 3000))
            qWarning("the first load is still running");
        settle(10);
        return p;
    }
    // The tests use the same controller as the page, so a selection made in the list can be read
    // here and a reload started here reaches the widgets.
    static std::shared_ptr<KurumSinifDuzeyiController> c() { return KurumSinifDuzeyiController::bul(); }
    static OfisKartListesi *duzeyListesi(KurumSinifDuzeyleriView &p)
    {
        return p.birinci()->findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
    }
    // The sections pane's header card: its title and its line.
    static QString subeBasligi(KurumSinifDuzeyleriView &p)
    {
        // The result is used without a null check, so the header card has to exist even while no
        // level is chosen.
        return p.ikinci()->findChild<QLabel *>(QStringLiteral("ustKartBasligi"))->text();
    }
    static QString subeSatiri(KurumSinifDuzeyleriView &p)
    {
        return p.ikinci()->findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text();
    }
    static QToolButton *varsayilanDugmesi(KurumSinifDuzeyleriView &p)
    {
        return p.birinci()->findChild<QToolButton *>(QStringLiteral("eylem_Varsayılanları Oluştur"));
    }
    // The dialog the page opened last.
    static OfisFormDialog *dialog(QWidget *p)
    {
        // A dialog closed earlier may still be a child of the page, so the last one found is
        // taken. Null when none has been opened.
        const auto all = p->findChildren<OfisFormDialog *>();
        return all.isEmpty() ? nullptr : all.last();
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // Levels fall into groups by their category as received, "Diğer" for a
    // missing or blank one, in the order of their first member.
    void groupsInFirstSeenOrder()
    {
        // The rows are mixed on purpose. "10. Sınıf" arrives third but joins "Lise" ahead of
        // "TYT"; "TYT" has no category and "KPSS" only blanks, so both land under "Diğer"; "
        // Sınav" keeps its leading space in the header, which shows that the name is not trimmed.
        service->script(kDuzey, FakeService::json(Json{
            {"success", true},
            {"duzeyler", Json::array({Json{{"id", 1}, {"ad", "9. Sınıf"}, {"kategori", "Lise"}},
                                      Json{{"id", 2}, {"ad", "TYT"}},
                                      Json{{"id", 3}, {"ad", "10. Sınıf"}, {"kategori", "Lise"}},
                                      Json{{"id", 4}, {"ad", "KPSS"}, {"kategori", "  "}},
                                      Json{{"id", 5}, {"ad", "ALES"}, {"kategori", " Sınav"}}})},
            {"subeler", Json::array()}}));
        auto p = page();
        QCOMPARE(basliklar(*p->birinci()->model()),
                 QStringLiteral("[Lise] 9. Sınıf 10. Sınıf [Diğer] TYT KPSS [ Sınav] ALES"));
    }

    // Without levels the list says how to make the defaults; with levels no
    // empty state is shown and none holds a text.
    void emptyLevelsSayHowToStart_data()
    {
        QTest::addColumn<bool>("duzeysiz");
        QTest::addColumn<QString>("metin");
        QTest::newRow("no levels") << true
                                   << QStringLiteral("Henüz sınıf düzeyi yok. Üstteki ✨ ile varsayılanları "
                                                     "oluşturabilirsiniz.");
        QTest::newRow("levels") << false << QString();
    }
    void emptyLevelsSayHowToStart()
    {
        QFETCH(bool, duzeysiz);
        QFETCH(QString, metin);
        // Only the row without levels needs a scripted answer; the other one uses the scenario's
        // levels.
        if (duzeysiz)
            service->script(kDuzey, FakeService::json(Json{{"success", true}, {"duzeyler", Json::array()},
                                                           {"subeler", Json::array()}}));
        auto p = page();
        auto *durum = p->birinci()->findChild<EmptyState *>(QStringLiteral("bosDurum"));
        // With levels present the widget may be missing or just hidden, and both are accepted;
        // without levels it has to exist and be visible.
        QCOMPARE(durum && durum->isVisible(), duzeysiz);
        QCOMPARE(durum ? durum->message() : QString(), metin);
    }

    // Above the width the panes stand side by side, at it and below one above the other.
    void panesAtBothSidesOfTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("yanYana");
        // 820 and 821 are the two sides of the limit: at 820 the panes are still stacked, and one
        // pixel more puts them side by side.
        QTest::newRow("820") << 820 << false;
        QTest::newRow("821") << 821 << true;
        QTest::newRow("500") << 500 << false;
        QTest::newRow("1400") << 1400 << true;
    }
    void panesAtBothSidesOfTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, yanYana);
        auto p = page(width);
        QCOMPARE(p->paneller()->yanYana(), yanYana);
    }

    // A tap selects a level and shows its sections; deleting it clears the selection.
    void selectionShowsItsSections()
    {
        auto p = page();
        auto *list = duzeyListesi(*p);
        QCOMPARE(basliklar(*list->kartModeli()), QStringLiteral("[Lise] 9. Sınıf 10. Sınıf 11. Sınıf 12. Sınıf"));
        // The section pane's add button. It stays hidden until a level is chosen, since a new
        // section needs a level to belong to.
        auto *ekle = p->ikinci()->findChild<QPushButton *>(QStringLiteral("yuzenButon"));
        QVERIFY(!ekle->isVisible());
        QCOMPARE(p->ikinci()->findChild<EmptyState *>(QStringLiteral("bosDurum"))->message(),
                 QStringLiteral("Soldan bir sınıf düzeyi seçin"));
        Q_EMIT list->dokunuldu(0); // the group header
        // A header is a row like any other in the list, so a tap on it reaches the page and has to
        // be ignored there.
        QVERIFY(!c()->seciliDuzey());
        Q_EMIT list->dokunuldu(1);
        // No wait stands between the signal and these checks, so the selection, the header texts
        // and the section rows must all be updated before the emit returns.
        QVERIFY(c()->seciliDuzey());
        QCOMPARE(subeBasligi(*p), QStringLiteral("9. Sınıf — Şubeler"));
        QCOMPARE(subeSatiri(*p), QStringLiteral("2 şube"));
        QCOMPARE(p->ikinci()->model()->rowCount(), 2);
        QVERIFY(ekle->isVisible());
        // The chosen card is marked by a background of its own; the next card must have none, so
        // that just the selection stands out.
        QVERIFY(list->kartModeli()->kart(1).zemin.isValid());
        QVERIFY(!list->kartModeli()->kart(2).zemin.isValid());

        // Queued first, because the question is asked and answered while the action runs.
        notifier->setNextAnswer(true);
        p->birinci()->satirEylemiIste(1, QStringLiteral("sil"));
        QCOMPARE(notifier->asked().last().title, QStringLiteral("Silme Onayı"));
        QCOMPARE(notifier->asked().last().message, QStringLiteral("9. Sınıf düzeyini sil?"));
        // The deletion goes through the server, so its effects are waited for. Clearing the
        // selection also takes the pane back to its plain title and hides the add button.
        QTRY_VERIFY(!c()->seciliDuzey());
        QTRY_COMPARE(basliklar(*list->kartModeli()), QStringLiteral("[Lise] 10. Sınıf 11. Sınıf 12. Sınıf"));
        QCOMPARE(subeBasligi(*p), QStringLiteral("Şubeler"));
        QVERIFY(!ekle->isVisible());
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Düzey ve şubeleri silindi"));
    }

    // A section added in the dialog shows on its level; a blank name keeps the dialog and its input.
    void sectionDialog()
    {
        auto p = page();
        Q_EMIT duzeyListesi(*p)->dokunuldu(1);
        p->ikinci()->findChild<QPushButton *>(QStringLiteral("yuzenButon"))->click();
        // A QPointer turns null when the dialog is deleted, so the later wait can accept both a
        // dialog that is gone and one that is only hidden.
        QPointer<OfisFormDialog> d = dialog(p.get());
        QVERIFY(d);
        QCOMPARE(d->form().baslik, QStringLiteral("Yeni Şube"));
        // Two blanks are not empty text, so this shows that a name made of spaces is refused like
        // a missing one.
        d->setDeger(QStringLiteral("ad"), QStringLiteral("  "));
        d->setDeger(QStringLiteral("sira"), QStringLiteral("3"));
        d->onayla();
        QTRY_COMPARE(notifier->last().message, QStringLiteral("Şube adı zorunlu"));
        QVERIFY(d->isVisible());
        // The order number typed before the refusal is still there, so the user does not have to
        // enter it again.
        QCOMPARE(d->girdi().value(QStringLiteral("sira")), QStringLiteral("3"));
        d->setDeger(QStringLiteral("ad"), QStringLiteral("C"));
        d->onayla();
        QTRY_VERIFY(!d || !d->isVisible());
        // The level had 2 sections before, so the header line shows that the new one was added to
        // the chosen level.
        QTRY_COMPARE(subeSatiri(*p), QStringLiteral("3 şube"));
        QCOMPARE(notifier->last().message, QStringLiteral("Şube eklendi"));
    }

    // "Düzenle" on a level or a section opens the form filled from its row;
    // the save goes through the controller and the card shows the new name.
    void editsGoThroughTheController_data()
    {
        QTest::addColumn<bool>("sube");
        QTest::addColumn<QString>("eski");
        // Qt Test stores a char literal streamed into a row as a QString, which matches the
        // column's type.
        QTest::newRow("düzey") << false << "9. Sınıf";
        QTest::newRow("şube") << true << "A";
    }
    void editsGoThroughTheController()
    {
        QFETCH(bool, sube);
        QFETCH(QString, eski);
        auto p = page();
        // Needed in both cases: the section pane has rows only for a chosen level, and the last
        // check wants the selection to outlast the save.
        Q_EMIT duzeyListesi(*p)->dokunuldu(1);
        OfisSayfaView *pane = sube ? p->ikinci() : p->birinci();
        // The levels start with the group header, so the first level is row 1; the sections have
        // no header and start at 0.
        const int row = sube ? 0 : 1;
        pane->satirEylemiIste(row, QStringLiteral("duzenle"));
        QPointer<OfisFormDialog> d = dialog(p.get());
        QVERIFY(d);
        QCOMPARE(d->form().baslik, sube ? QStringLiteral("Şube Düzenle") : QStringLiteral("Düzey Düzenle"));
        // The old name must come from the row itself, because the new one is built from it: "A"
        // becomes "A Yeni".
        QCOMPARE(d->girdi().value(QStringLiteral("ad")), eski);
        d->setDeger(QStringLiteral("ad"), eski + QStringLiteral(" Yeni"));
        d->onayla();
        QTRY_VERIFY(!d || !d->isVisible());
        // Read from the pane's model at the same row, so the card must also keep its place after
        // the save.
        QTRY_COMPARE(pane->model()->kart(row).baslik, eski + QStringLiteral(" Yeni"));
        QCOMPARE(notifier->last().message, QStringLiteral("Güncellendi"));
        QVERIFY(c()->seciliDuzey());
    }

    // The level dialog opens empty for a new level even after a cancelled
    // edit; "Sıra" takes digits only.
    void levelDialogOpensEmptyAfterACancelledEdit()
    {
        auto p = page();
        p->birinci()->satirEylemiIste(1, QStringLiteral("duzenle"));
        OfisFormDialog *d = dialog(p.get());
        QCOMPARE(d->form().baslik, QStringLiteral("Düzey Düzenle"));
        QCOMPARE(d->girdi().value(QStringLiteral("ad")), QStringLiteral("9. Sınıf"));
        QCOMPARE(d->girdi().value(QStringLiteral("sira")), QStringLiteral("1"));
        // Leaves the edit without saving, so "9. Sınıf" and its order number are the values that
        // could leak into the next form.
        d->reject();
        p->birinci()->findChild<QPushButton *>(QStringLiteral("yuzenButon"))->click();
        // Looked up again, since the pointer from before belongs to the rejected dialog.
        d = dialog(p.get());
        QCOMPARE(d->form().baslik, QStringLiteral("Yeni Sınıf Düzeyi"));
        QVERIFY(d->girdi().value(QStringLiteral("ad")).isEmpty());
        // This checks the field's declared type and not actual typing. Index 2 depends on the
        // order of the form's fields, so a field put in front of it shifts the check.
        QVERIFY(d->form().alanlar.at(2).tur == Ofis::AlanTuru::tamSayi);
    }

    // The whole page is a spinner while the first load runs with no levels;
    // a failed first load shows its failure with "Tekrar Dene".
    void spinnerThenFailure()
    {
        auto slow = FakeService::json(Json{{"success", false}, {"message", "Sunucuya ulaşılamadı"}}, 500);
        // The delay keeps the load running long enough for the spinner to be seen.
        slow.delay = std::chrono::milliseconds(300);
        service->script(kDuzey, slow);
        // Built by hand, because page() returns only after the load has ended and the spinner
        // would be missed.
        KurumSinifDuzeyleriView p;
        p.resize(900, 700);
        p.show();
        QTRY_VERIFY(c()->yukleniyor());
        QVERIFY(p.gosterilen() != p.paneller());
        QTRY_VERIFY(!c()->yukleniyor());
        auto *e = qobject_cast<EmptyState *>(p.gosterilen());
        QVERIFY(e);
        QVERIFY(e->isFailure());
        // The good answer has to be scripted before the retry is clicked, or the retry would not
        // find it.
        service->script(kDuzey, FakeService::json(Json{{"success", true},
                                                        {"duzeyler", Json::array({Json{{"id", 1}, {"ad", "9"}}})},
                                                        {"subeler", Json::array()}}));
        QPushButton *tekrar = nullptr;
        for (QPushButton *b : e->findChildren<QPushButton *>())
            tekrar = b->text() == u"Tekrar Dene" ? b : tekrar;
        QVERIFY(tekrar);
        tekrar->click();
        // The cast gives both sides the same pointer type, which QTRY_COMPARE needs.
        QTRY_COMPARE(p.gosterilen(), static_cast<QWidget *>(p.paneller()));
    }

    // The default levels are asked first and sent once.
    void defaultLevels()
    {
        auto p = page();
        notifier->setNextAnswer(true);
        service->clear();
        QToolButton *varsayilan = varsayilanDugmesi(*p);
        QVERIFY(varsayilan);
        varsayilan->click();
        QCOMPARE(notifier->asked().last().title, QStringLiteral("Varsayılanları Oluştur"));
        QCOMPARE(notifier->asked().last().confirmLabel, QStringLiteral("Oluştur"));
        // The button is disabled as soon as the click returns, so a second click cannot send the
        // request again while the first is running.
        QVERIFY(!varsayilan->isEnabled());
        QTRY_VERIFY(varsayilan->isEnabled());
        // The count in the message can be zero, and the action still ends with a normal message.
        QCOMPARE(notifier->last().message, QStringLiteral("0 düzey oluşturuldu"));
    }

    // The student form offers the controller's sections of the class's
    // level (ids sent as text too), shows the bar while they load, follows
    // a reload and sends nothing of its own.
    void studentFormFollowsTheController()
    {
        Json subeler = Json::array({Json{{"id", "30"}, {"sinif_duzeyi_id", "7"}, {"ad", "A"}}});
        // Takes the sections by reference, so a section pushed into the array later is part of the
        // next answer built here. The delay is a parameter because the first load must be slow
        // enough to show the bar and the second need not be.
        const auto yanit = [&subeler](std::chrono::milliseconds gecikme) {
            auto r = FakeService::json(Json{{"success", true},
                                            {"duzeyler", Json::array({Json{{"id", "7"}, {"ad", "9. Sınıf"}}})},
                                            {"subeler", subeler}});
            r.delay = gecikme;
            return r;
        };
        service->script(kDuzey, yanit(std::chrono::milliseconds(300)));
        QWidget host;
        host.resize(900, 800);
        host.show();
        QPointer<OgrenciIslemDialog> d = OgrenciDialoglari::ogrenciFormu(KurumKullaniciController::bul(), std::nullopt, &host);
        d->open();
        auto *bar = d->findChild<QProgressBar *>(QStringLiteral("subeBari"));
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        auto *kademe = d->findChild<QComboBox *>(QStringLiteral("kademe"));
        auto *sinif = d->findChild<QComboBox *>(QStringLiteral("sinif"));
        auto *sube = d->findChild<QComboBox *>(QStringLiteral("sube"));
        // The entries are found by their stored data and not by the text shown. findData() gives
        // -1 for an unknown value, which would clear the choice and leave the section box without
        // its entries.
        kademe->setCurrentIndex(kademe->findData(QStringLiteral("lise")));
        sinif->setCurrentIndex(sinif->findData(QStringLiteral("9. Sınıf")));
        QTRY_COMPARE(sube->count(), 2); // none, A
        // The bar must be gone once the sections are offered.
        QVERIFY(!bar->isVisible());
        // This row sends its ids as numbers while the first sends them as text, and both must
        // match the level with the id "7": the box grows from 2 entries to 3.
        subeler.push_back(Json{{"id", 31}, {"sinif_duzeyi_id", 7}, {"ad", "B"}});
        service->script(kDuzey, yanit({}));
        // Empties the request log, so that the count of 1 below covers the reload alone and any
        // request from the form would raise it.
        service->clear();
        run(c()->yukle());
        QTRY_COMPARE(sube->count(), 3);
        QCOMPARE(service->requests().size(), 1); // the controller's reload only
        // A deleted child leaves its parent's list, so host does not delete the dialog a second
        // time when it goes out of scope.
        delete d;
    }

    // "Yeni Düzey Ekle" and, with a level chosen, "Yeni Şube Ekle (A, B, C…)"
    // stand across their pane under its header, above the cards, never over them.
    void addButtonsUnderTheHeader_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void addButtonsUnderTheHeader()
    {
        QFETCH(int, width);
        auto p = page(width);
        // Without a chosen level the section pane's button is hidden and the visibility check in
        // the loop would fail.
        Q_EMIT duzeyListesi(*p)->dokunuldu(1);
        settle(5);
        for (OfisSayfaView *pane : {p->birinci(), p->ikinci()}) {
            auto *fab = pane->findChild<QPushButton *>(QStringLiteral("yuzenButon"));
            auto *ust = pane->findChild<QWidget *>(QStringLiteral("ustKart"));
            auto *list = pane->findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
            QVERIFY(fab && fab->isVisible() && ust && list);
            // Both rectangles are mapped to the pane, since the button and the header card may
            // have different parents.
            const QRect dugme(fab->mapTo(pane, QPoint(0, 0)), fab->size());
            const QRect baslik(ust->mapTo(pane, QPoint(0, 0)), ust->size());
            // QRect::bottom() is the last row inside the rectangle: a header 60 high at the top of
            // the pane ends at 59, so a button starting at 59 passes and one at 58 fails.
            QVERIFY2(dugme.top() >= baslik.bottom(), qPrintable(QStringLiteral("%1 < %2").arg(dugme.top()).arg(baslik.bottom())));
            QVERIFY(dugme.bottom() < list->mapTo(pane, QPoint(0, 0)).y());
            // Leaves 40 pixels for the margins of both sides together: in a pane 500 wide the
            // button has to be at least 460 wide.
            QVERIFY2(dugme.width() >= pane->width() - 40, qPrintable(QString::number(dugme.width())));
        }
    }

    void screenshots()
    {
        // Comes before the page, so the theme is set when the widgets are built and outlives them.
        ScopedLightTheme tema;
        auto p = page();
        Q_EMIT duzeyListesi(*p)->dokunuldu(1);
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(p.get(), QStringLiteral("sinif_duzeyleri"), width, 800);
        // Opens the add form directly through the pane, without going through its button.
        p->birinci()->formAc(QStringLiteral("ekle"));
        settle(5);
        TestSupport::saveScreenshot(dialog(p.get()), QStringLiteral("sinif_duzeyi_dialogu"));
    }
};

// As the class with Q_OBJECT is declared in this .cpp file, its .moc has to be included after it.
NUVELA_REGISTER_TEST(KurumSinifDuzeyleriViewTest);
#include "kurum_sinif_duzeyleri_view_test.moc"
