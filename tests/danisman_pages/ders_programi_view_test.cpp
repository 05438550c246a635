/*
 * Drives the weekly programme page through real widget events: topics are dragged from the palette
 * onto a day, then a slot dialog and a target dialog turn the drop into a block. The tests read
 * the outcome back from the page's state object, from the day rows and, after a save, from the
 * programme service, so widget, state and storage are checked against each other. Saves and
 * deletions finish later than the click that starts them and are therefore polled or awaited. Each
 * test gets its own fixture and recording notifier, and most begin with editingView(), which
 * enters student 42 and selects a palette subject.
 */
#include "../danisman_services/program_fixture.h"
#include "support/recording_share_service.h"
#include "api_services/api_fixture.h"
#include "support/open_dialog.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/recording_print_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "core/paths.h"
#include "modules/ortak/views/ders_programi/danisman_ders_programi_view.h"
#include "modules/ortak/views/ders_programi/ders_programi_dialoglar.h"
#include "modules/ortak/views/ders_programi/ders_programi_hafta.h"
#include "modules/ortak/views/ders_programi/ders_programi_kart_delegate.h"
#include "modules/ortak/views/ders_programi/ders_programi_palet.h"
#include "modules/ortak/views/ders_programi/ders_programi_pdf_preview.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "widgets/empty_state.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace {
// Counsellor 7 without an institution. Programmes saved from these views carry danismanId 7, and
// the empty institution is what puts the student dialog into its typed-in mode.
std::optional<DersProgramiDanisman> ayse()
{
    return DersProgramiDanisman{7, QStringLiteral("Ayşe Kaya"), std::nullopt};
}

// A real drag of `blok` entering `row` and dropped there; whether the row took it.
bool dropOn(QWidget *row, const DersBlok &blok, GunSatiri::Hover *hover = nullptr)
{
    // The drag events hold only a plain pointer to the mime data, so this owner has to live until
    // the last event has been delivered.
    std::unique_ptr<QMimeData> mime(BlokSurukle::mimeData(blok));
    const QPoint at = row->rect().center();
    // Qt gives a widget drag moves only after an enter event, so the same order is kept here.
    // sendEvent() delivers at once, which lets the accepted flags be read right after each call.
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &move);
    // Read while the drag is still over the row, before the leave or drop below ends it.
    if (hover)
        *hover = static_cast<GunSatiri *>(row)->hover();
    // Qt does not deliver a drop to a target that refused the last move; the drag leaves instead.
    // Sending the drop anyway would exercise a path that users cannot reach.
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(row, &leave);
        return false;
    }
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &drop);
    return drop.isAccepted();
}

// Looks the chip up by its full slot text and returns straight after the click, because the click
// can close the dialog that owns the chips being looped over. QFAIL ends this helper alone, not
// the test that called it.
void clickSlot(QDialog *dialog, const QString &saat)
{
    for (SaatChip *chip : dialog->findChildren<SaatChip *>()) {
        if (chip->saat() == saat) {
            QTest::mouseClick(chip, Qt::LeftButton);
            return;
        }
    }
    QFAIL("slot chip not found");
}

// Drops a topic on a day, picks the slot and ends the target dialog with `button`.
void addBlock(DanismanDersProgramiView &view,
              int gun,
              const QString &saat,
              const QString &target,
              const char *button = "tamam")
{
    // Needs a palette with at least one topic, so a level and a subject must have been selected
    // first, as editingView() does.
    const DersBlok sablon = view.palet()->konular().first()->sablon();
    QVERIFY(dropOn(view.hafta()->satir(gun), sablon));
    auto *slots_ = openDialog<SaatSecDialog>();
    QVERIFY(slots_);
    clickSlot(slots_, saat);
    auto *targetDialog = openDialog<HedefSoruDialog>();
    QVERIFY(targetDialog);
    targetDialog->field()->setText(target);
    // In a QDialog, Enter normally presses the default button. Here it must leave the dialog open,
    // so that the button named by the caller is what ends it.
    QTest::keyClick(targetDialog->field(), Qt::Key_Return);
    QVERIFY2(targetDialog->isVisible(), "Enter must not end the target dialog");
    // The button is found by object name: "tamam" takes the typed target, while "hedefsizEkle"
    // adds the block without one, whatever the field holds.
    QTest::mouseClick(targetDialog->findChild<QPushButton *>(QString::fromLatin1(button)),
                      Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Searches below `root` only, so passing a day row reads that day's label. An absent label gives
// an empty string, which fails the comparison instead of dereferencing null.
QString labelText(QWidget *root, const char *name)
{
    auto *l = root->findChild<QLabel *>(QString::fromLatin1(name));
    return l ? l->text() : QString();
}
} // namespace

// Page tests for the programme editor, its student list, its dialogs and the PDF preview. Qt Test
// calls init() and cleanup() around every slot, so no stored programme should be expected from an
// earlier test.
class DersProgramiViewTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramFixture> m_fixture;
    // Records the notifications shown during a test; the tests read the newest through last(). It
    // is created after the fixture and released before it.
    std::unique_ptr<RecordingNotifier> m_notifier;

    // Gives a shown page that is ready for drops. The manual entry makes 42 the student id, which
    // the save tests use for their lookups, and the two palette selections fill the topic list
    // that addBlock() takes its first entry from.
    std::unique_ptr<DanismanDersProgramiView> editingView(int width = 1200)
    {
        auto view = std::make_unique<DanismanDersProgramiView>(false, [] { return ayse(); });
        view->resize(width, 900);
        view->show();
        QCoreApplication::processEvents();
        view->durum().elleGir(
            QStringLiteral("Ece Yıldız"), QStringLiteral("42"), QStringLiteral("TYT"));
        view->durum().paletDuzeySec(QStringLiteral("TYT"));
        view->durum().paletDersSec(QStringLiteral("Matematik"));
        QCoreApplication::processEvents();
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // With animations off, a dialog's visibility can be checked directly after the click that
        // opens or closes it.
        UiAnimations::setEnabled(false);
        AppFonts::registerAll();
    }
    void init()
    {
        m_fixture = std::make_unique<ProgramFixture>();
        m_notifier = std::make_unique<RecordingNotifier>();
    }
    void cleanup()
    {
        // A dialog left over from one test could be picked up by openDialog() in the next, so
        // leftovers are marked for deletion while the fixture still exists.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        }
        QCoreApplication::processEvents();
        m_notifier.reset();
        m_fixture.reset();
    }

    // Covers adding blocks, the counters that follow, and how odd target texts are read.
    void droppingATopicAddsABlock()
    {
        auto view = editingView();
        QCOMPARE(view->palet()->konular().size(), 12);
        addBlock(*view, 1, QStringLiteral("10:00 - 11:00"), QStringLiteral("20"));
        QCOMPARE(view->durum().bloklar().size(), 1);
        const DersBlok b = view->durum().bloklar().first();
        QCOMPARE(b.gun, 1);
        QCOMPARE(b.saat, QStringLiteral("10:00 - 11:00"));
        QCOMPARE(b.hedefSoru, 20);
        QCOMPARE(b.ders, QStringLiteral("Matematik"));
        QCOMPARE(labelText(view->hafta()->satir(1), "gunSayisi"), QStringLiteral("1 ders"));
        QCOMPARE(labelText(view->hafta(), "toplamBlok"), QStringLiteral("1 blok"));
        QCOMPARE(view->hafta()->satir(1)->chips().size(), 1);

        // "-3" is stored as 0. This block is added after the 10:00 one yet comes first in the
        // day's list, so first() below returns 08:00 with target 0 and not 10:00 with target 20.
        addBlock(*view, 1, QStringLiteral("08:00 - 09:30"), QStringLiteral("-3"));
        addBlock(*view, 2, QStringLiteral("08:00 - 09:30"), QStringLiteral("abc"), "hedefsizEkle");
        QCOMPARE(view->durum().gununBloklari(1).first().hedefSoru, 0);
        // The day's used slot is locked in the next slot dialog.
        QVERIFY(dropOn(view->hafta()->satir(1), view->palet()->konular().first()->sablon()));
        auto *slots_ = openDialog<SaatSecDialog>();
        int locked = 0;
        for (SaatChip *chip : slots_->chips())
            locked += chip->isEnabled() ? 0 : 1;
        // Day 1 holds 10:00 and 08:00, hence two locked chips. The block on day 2 also uses 08:00
        // but does not count, since slots are taken per day.
        QCOMPARE(locked, 2);
        slots_->reject();
    }

    void movingAndEditingBlocks()
    {
        auto view = editingView();
        addBlock(*view, 1, QStringLiteral("10:00 - 11:00"), QStringLiteral("20"));
        addBlock(*view, 3, QStringLiteral("10:00 - 11:00"), QStringLiteral("5"));
        const DersBlok monday = view->durum().gununBloklari(1).first();

        GunSatiri::Hover hover{};
        // Day 3 already has a block at 10:00, the slot of the dragged one, so the row refuses and
        // the block stays on day 1.
        QVERIFY(!dropOn(view->hafta()->satir(3), monday, &hover));
        QCOMPARE(hover, GunSatiri::Hover::refuses);
        QCOMPARE(view->durum().blok(monday.id)->gun, 1);
        // Dropping a block on its own day is accepted: the slot it occupies itself is no clash,
        // and nothing changes.
        QVERIFY(dropOn(view->hafta()->satir(1), monday, &hover));
        QCOMPARE(hover, GunSatiri::Hover::accepts);
        QCOMPARE(view->durum().blok(monday.id)->gun, 1);
        // Day 5 is free at that hour, so the block moves directly, keeping its slot and its target
        // of 20; no dialog is involved.
        QVERIFY(dropOn(view->hafta()->satir(5), monday));
        QCOMPARE(view->durum().blok(monday.id)->gun, 5);
        QCOMPARE(view->durum().blok(monday.id)->hedefSoru, 20);
        QCOMPARE(view->hafta()->satir(5)->chips().size(), 1);
        QVERIFY(view->hafta()->satir(1)->chips().isEmpty());

        // Tapping the chip opens its editor: own slot selected, a free one moves it.
        BlokChip *chip = view->hafta()->satir(5)->chips().first();
        // The point (20, 20) lies on the chip but off its cross, which is what decides between
        // opening the editor here and removing the block further down.
        QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(20, 20));
        auto *editor = openDialog<BlokDuzenleDialog>();
        QVERIFY(editor);
        int selected = 0;
        for (SaatChip *c : editor->chips())
            selected += c->secili() ? 1 : 0;
        QCOMPARE(selected, 1);
        editor->hedefField()->setText(QStringLiteral("-5"));
        // Enter stores the target at once and leaves the editor open, as the slot click that
        // follows depends on it.
        QTest::keyClick(editor->hedefField(), Qt::Key_Return);
        QCOMPARE(view->durum().blok(monday.id)->hedefSoru, 0); // no negative target
        // Picking a free slot, by contrast, both applies the change and closes the editor.
        clickSlot(editor, QStringLiteral("21:00 - 22:00"));
        QVERIFY(!editor->isVisible());
        QCOMPARE(view->durum().blok(monday.id)->saat, QStringLiteral("21:00 - 22:00"));

        // The cross removes it.
        chip = view->hafta()->satir(5)->chips().first();
        // The chip was fetched again from the row after the edit, because a refresh of the row can
        // replace its chip widgets and leave the earlier pointer dangling.
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->crossRect().center());
        QCoreApplication::processEvents();
        QVERIFY(!view->durum().blok(monday.id));
    }

    // Follows one programme from the save button through the student list and back, then deletes
    // it there.
    void saveReloadAndDeleteThroughThePage()
    {
        auto view = editingView();
        addBlock(*view, 2, QStringLiteral("14:00 - 15:00"), QStringLiteral("30"));
        QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("programKaydet")),
                          Qt::LeftButton);
        // The save completes after the click, so the notification is polled for; once it has
        // appeared, the stored programme can be read directly.
        QTRY_COMPARE(m_notifier->last().title, QStringLiteral("Kaydedildi ✅"));
        QVERIFY(DersProgramiService::getirByOgrenci(42));

        // Leaving the student brings back the list of stored programmes, which now holds the one
        // just saved.
        view->durum().ogrenciDegistir();
        QCoreApplication::processEvents();
        DersProgramiListView *list = view->programListesi();
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 1);
        // The badges are computed from the stored programme: one block with target 30 gives "1
        // blok" and "🎯 30".
        const QStringList badges
            = DersProgramiKartDelegate::rozetler(view->durum().programlar().first());
        QCOMPARE(badges, QStringList({"TYT", "1 blok", "🎯 30", "05.03.2025"}));
        const QRect card = list->visualRect(list->model()->index(0, 0));
        // A press on the card outside its delete area loads the programme again: student 42 with
        // its single block.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, card.center() - QPoint(100, 0));
        QCOMPARE(*view->durum().ogrenciId(), 42);
        QCOMPARE(view->durum().bloklar().size(), 1);

        view->durum().ogrenciDegistir();
        QCoreApplication::processEvents();
        const QRect again = list->visualRect(list->model()->index(0, 0));
        // silRect() is given the card's rectangle, which is the item's rectangle less 8 px at the
        // bottom. If the delegate's spacing changes, this offset has to change with it, or the
        // click lands elsewhere.
        QTest::mouseClick(list->viewport(),
                          Qt::LeftButton,
                          {},
                          DersProgramiKartDelegate::silRect(again.adjusted(0, 0, 0, -8)).center());
        auto *confirm = openDialog<QDialog>();
        QVERIFY(confirm);
        // Refusing the question keeps the programme; the second press, answered with yes, removes
        // it.
        confirm->reject();
        QVERIFY(DersProgramiService::getirByOgrenci(42));
        QTest::mouseClick(list->viewport(),
                          Qt::LeftButton,
                          {},
                          DersProgramiKartDelegate::silRect(again.adjusted(0, 0, 0, -8)).center());
        openDialog<QDialog>()->accept();
        QTRY_VERIFY(!DersProgramiService::getirByOgrenci(42));
        QTRY_COMPARE(m_notifier->last().title, QStringLiteral("Silindi"));
    }

    void typedInIdOfAnotherCounsellorAsksBeforeSaving()
    {
        // Student 42 already has a programme under counsellor 99. It is stored before the page
        // exists, so the page's own save runs into it.
        DersProgrami other;
        other.ogrenciId = 42;
        other.ogrenciAd = QStringLiteral("Başka Öğrenci");
        other.danismanId = 99;
        other.danismanAd = QStringLiteral("Mehmet Bey");
        other.guncelleme = kFixtureNow;
        awaitTask(DersProgramiService::kaydet(other));
        auto view = editingView();
        addBlock(*view, 1, QStringLiteral("08:00 - 09:30"), QStringLiteral("10"));
        view->kaydet();
        auto *question = openDialog<QDialog>();
        QVERIFY(question);
        // A refusal must leave the stored programme with its owner 99. Accepting the same question
        // on the second try replaces it, and the owner becomes 7.
        question->reject();
        QCoreApplication::processEvents();
        QCOMPARE(DersProgramiService::getirByOgrenci(42)->danismanId, 99);
        view->kaydet();
        openDialog<QDialog>()->accept();
        QTRY_COMPARE(DersProgramiService::getirByOgrenci(42)->danismanId, 7);
    }

    void studentDialogManualForm()
    {
        auto view = std::make_unique<DanismanDersProgramiView>(false, [] { return ayse(); });
        view->show();
        view->yeniOgrenciDialog();
        auto *dialog = openDialog<OgrenciSecDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->manuel()); // no institution: typed in only
        // An empty name is reported through the notifier, and the dialog stays open for
        // correction.
        dialog->devamEt();
        QCOMPARE(m_notifier->last().message, QStringLiteral("Öğrenci adı boş olamaz"));
        QVERIFY(dialog->isVisible());
        dialog->adAlani()->setText(QStringLiteral(" Can "));
        // An id that is not a number does not block the form: the student gets a negative id,
        // which keeps such entries apart from typed positive ones. The name " Can " is stored
        // without its outer spaces.
        dialog->idAlani()->setText(QStringLiteral("abc"));
        dialog->duzeySec(QStringLiteral("LGS"));
        dialog->devamEt();
        QCOMPARE(view->durum().ogrenciAd(), QStringLiteral("Can"));
        QVERIFY(*view->durum().ogrenciId() < 0);
        // The level chosen in the dialog also limits the palette: LGS is the only level it then
        // offers.
        QCOMPARE(view->durum().paletDuzeyleri(), QStringList{QStringLiteral("LGS")});
    }

    // A failed student list is an error with "Tekrar Dene", not an empty
    // institution; the retry's empty reply then says there are no students.
    void studentListFailureOffersARetry()
    {
        ApiFixture api;
        api.setUp();
        const QString path = QStringLiteral("kurum/kurum/kurum_ogrenci_yonetimi.php");
        // Queued before the page is built, so that the dialog's first request meets the failure.
        api.service->enqueue(
            path, FakeService::json(Json{{"success", false}, {"message", "Sunucu hatası"}}));
        auto view = std::make_unique<DanismanDersProgramiView>(false, [] {
            // Institution 3 makes the dialog load a student list instead of starting in typed-in
            // mode.
            return std::optional<DersProgramiDanisman>(
                DersProgramiDanisman{7, QStringLiteral("Ayşe Kaya"), 3});
        });
        view->show();
        view->yeniOgrenciDialog();
        auto *dialog = openDialog<OgrenciSecDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(!dialog->yukleniyor());
        auto *error = dialog->findChild<EmptyState *>(QStringLiteral("errorState"));
        QVERIFY(error && error->isVisible());
        QCOMPARE(error->message(), QStringLiteral("Sunucu hatası"));
        QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("ogrenciNotu"))->isVisible());
        QVERIFY(!dialog->arama()->isVisible());

        // The second reply has to be queued before the retry is pressed, since the press starts
        // the request.
        api.service->enqueue(path,
                             FakeService::json(Json{{"success", true}, {"data", Json::array()}}));
        QTest::mouseClick(error->actionButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog->yukleniyor() && !error->isVisible());
        QCOMPARE(labelText(dialog, "ogrenciNotu"),
                 QStringLiteral("Kurumda kayıtlı öğrenci bulunamadı"));
        dialog->reject();
        // The page is destroyed before the service it sends its requests to is taken down.
        view.reset();
        api.tearDown();
    }

    void previewSavesWithCounterAndReportsUnwritableFolder()
    {
        // Only the programme is copied out; the temporary page is gone at the end of this
        // statement. Its blocks are then replaced by a single one, which renders to one page.
        DersProgrami p = editingView()->durum().suaProgram();
        p.bloklar = {fixtureBlok("1", 1, "08:00 - 09:30", "Fizik", 10)};
        DersProgramiPdfPreview preview(p);
        preview.resize(900, 800);
        preview.show();
        QTRY_VERIFY(preview.view()->pageCount() == 1);
        const QString dir = Paths::downloads();
        // Starting without the folder makes the file count at the end exact and shows that a save
        // creates the folder itself.
        QDir(dir).removeRecursively();
        // A save folder that cannot be made (a file stands in its place).
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A failed save returns an empty path and reports an error. Only the start of the message
        // is compared, because the rest can depend on the platform.
        QVERIFY(preview.belgelereKaydet().isEmpty());
        QCOMPARE(m_notifier->last().title, QStringLiteral("Hata"));
        QVERIFY(m_notifier->last().message.startsWith(QStringLiteral("PDF kaydedilemedi: ")));
        // The file has to go before the next save, which needs a folder at the same path.
        QVERIFY(blocker.remove());

        const QString first = preview.belgelereKaydet();
        const QString second = preview.belgelereKaydet();
        QCOMPARE(QFileInfo(first).fileName(), preview.dosyaAdi());
        // chopped(4) takes off ".pdf", so the counter goes before the extension: "x.pdf" is
        // followed by "x_(1).pdf", and the first file is not overwritten.
        QCOMPARE(QFileInfo(second).fileName(),
                 preview.dosyaAdi().chopped(4) + QStringLiteral("_(1).pdf"));
        QCOMPARE(m_notifier->last().title, QStringLiteral("Kaydedildi ✅"));
        QCOMPARE(m_notifier->last().message, second);
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 2);

        RecordingFileDialogs dialogs;
        RecordingShareService share;
        const QString target = QDir(dir).filePath(QStringLiteral("secilen.pdf"));
        dialogs.setNextSave(target);
        // Saving elsewhere suggests the download folder with the usual file name, writes to the
        // path that was picked, and then hands that very file to sharing.
        preview.farkliKaydet();
        QCOMPARE(dialogs.saveRequests().first().pathOrFilter,
                 QDir(dir).filePath(preview.dosyaAdi()));
        QVERIFY(QFile::exists(target));
        QCOMPARE(share.shared.first().files, QStringList{target});

        RecordingPrintService printer;
        awaitTask(preview.yazdir());
        QCOMPARE(printer.jobs().size(), 1);
        QCOMPARE(printer.jobs().first().jobName, preview.dosyaAdi());
        // Every PDF starts with this marker, so the print job was given the document's bytes and
        // not a path.
        QVERIFY(printer.jobs().first().pdf.startsWith("%PDF"));
    }

    void screenshots()
    {
        for (int width : {500, 900, 1400}) {
            DersProgrami stored;
            stored.ogrenciId = 12;
            stored.ogrenciAd = QStringLiteral("Zeynep Demir");
            stored.ogrenciOkul = QStringLiteral("Atatürk Anadolu Lisesi");
            stored.ogrenciDuzey = QStringLiteral("12.Sınıf");
            stored.danismanId = 7;
            stored.bloklar = {fixtureBlok("1", 1, "08:00 - 09:30", "Matematik", 20)};
            stored.guncelleme = kFixtureNow;
            // Stored again for each width and awaited, so the chooser has a card to show when its
            // history is loaded.
            awaitTask(DersProgramiService::kaydet(stored));
            DanismanDersProgramiView chooser(true, [] { return ayse(); });
            chooser.durum().yukleGecmis();
            TestSupport::saveScreenshot(&chooser, QStringLiteral("ders_programi_secim"), width);
            auto view = editingView(width);
            // Days 1, 3 and 5 get the first, second and third slot, which spreads the blocks over
            // the week without a clash.
            for (int i = 0; i < 3; ++i)
                addBlock(*view,
                         i * 2 + 1,
                         DersProgramiDurumu::saatDilimleri().at(i),
                         QStringLiteral("20"));
            TestSupport::saveScreenshot(view.get(), QStringLiteral("ders_programi_duzenle"), width);
            DersProgramiPdfPreview preview(view->durum().suaProgram());
            TestSupport::saveScreenshot(&preview, QStringLiteral("ders_programi_onizleme"), width);
        }
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file, after
// the class is complete.
NUVELA_REGISTER_TEST(DersProgramiViewTest);
#include "ders_programi_view_test.moc"
