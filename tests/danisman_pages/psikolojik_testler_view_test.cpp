#include "services/await_task.h"
#include "support/open_dialog.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"
#include "support/unwritable_preferences.h"

#include "core/clock.h"
#include "core/navigation/ui_animations.h"
#include "core/paths.h"
#include "core/preferences.h"
#include "modules/danisman/services/psikolojik_test_kutuphanesi.h"
#include "modules/danisman/services/psikolojik_test_service.h"
#include "modules/danisman/views/pages/danisman_psikolojik_testler_view.h"
#include "modules/danisman/views/pages/psikolojik_test_sayfalari.h"
#include "platform/file_copy.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPdfWriter>
#include <QTabBar>
#include <QTemporaryDir>

namespace {
// Opening with WriteOnly truncates, so tests can reuse a name such as a.pdf in the shared
// directory without leftovers from an earlier one. The QFile is closed when the function returns,
// so the bytes are flushed by the time the caller uses the path.
QString writeFile(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Builds a real one-page PDF in memory, which lets the viewer test expect a page count of exactly
// 1.
QByteArray samplePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(100, 100, QStringLiteral("Test"));
    // Ending the painter completes the PDF in the buffer. Reading the buffer before this would
    // return a truncated document.
    painter.end();
    return buffer.data();
}

} // namespace

// The temporary directory and the clock counter live as long as the test object, so they carry
// over from test to test; the notifier is replaced for each one.
class PsikolojikTestlerViewTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<RecordingNotifier> m_notifier;
    // Fake time in microseconds. It only moves forward, by one second per add, and is not reset
    // between tests.
    qint64 m_micros = 1741168800000000;

    // Adds an entry through the library, including the file copy, and waits for the result.
    // QVERIFY2 returns only from this helper, so after a failed add the calling test still runs
    // on, though it is marked as failed.
    void add(const QString &name,
             const QString &file,
             const QString &category = QStringLiteral("Zeka Testleri"),
             const QString &description = {})
    {
        // Entries added back to back need distinct times for newest-first sorting to be
        // predictable. The first add yields 1741168801000 ms, the second 1741168802000 ms.
        m_micros += 1000000;
        // The lambda reads the counter on each call, so time stands still between two adds. It
        // captures this, which is why cleanup() clears the source.
        Clock::setSource([this] { return QDateTime::fromMSecsSinceEpoch(m_micros / 1000); });
        const auto done
            = awaitTask(PsikolojikTestKutuphanesi::ekle({name, category, description, file}));
        QVERIFY2(!done.hata, qPrintable(done.hata.value_or(QString())));
    }

private Q_SLOTS:
    // Runs once before all tests. With animations off, the checks need not wait for transitions.
    void initTestCase()
    {
        UiAnimations::setEnabled(false);
        AppFonts::registerAll();
    }
    // Runs before each test. Both the stored list and the copied files must go, since either alone
    // would leave entries without files or files without entries. The two folders are deleted with
    // all their contents, so their paths must point to disposable locations when this suite runs.
    void init()
    {
        m_notifier = std::make_unique<RecordingNotifier>();
        Preferences::instance().remove(PsikolojikTestService::kKey);
        QDir(PsikolojikTestKutuphanesi::klasor()).removeRecursively();
        QDir(Paths::downloads()).removeRecursively();
    }
    // Runs after each test, also after a failed one, so neither the fake clock nor the notifier
    // reaches the next test.
    void cleanup()
    {
        Clock::setSource({});
        m_notifier.reset();
    }

    // A test whose entry cannot be saved is not added: the error says so and
    // no copy stays in the library folder.
    void addingThatCannotBeSavedLeavesNoCopy()
    {
        const QString file = writeFile(m_dir.path(), QStringLiteral("beck.pdf"), "%PDF-1.4\n");
        // Stays in scope until the test ends, so the checks below also run while preferences are
        // blocked.
        const UnwritablePreferences blocked;
        const auto error
            = awaitTask(PsikolojikTestKutuphanesi::ekle(
                            {QStringLiteral("Beck"), QStringLiteral("Zeka Testleri"), {}, file}))
                  .hata;
        QVERIFY(error);
        QVERIFY2(error->startsWith(QStringLiteral("Test kaydedilemedi.")), qPrintable(*error));
        QVERIFY(QDir(PsikolojikTestKutuphanesi::klasor()).entryList(QDir::Files).isEmpty());
        QVERIFY(PsikolojikTestService::tumu().isEmpty());
    }

    // Walks the dialog through its refusals in order: the missing name is reported first, then the
    // missing file, and only a complete form is saved.
    void addThroughTheDialog()
    {
        DanismanPsikolojikTestlerView view;
        view.show();
        RecordingFileDialogs files;
        view.ekleDialog();
        auto *dialog = openDialog<PsikolojikTestEkleDialog>();
        QVERIFY(dialog);
        awaitTask(dialog->kaydet());
        QCOMPARE(m_notifier->last().message, QStringLiteral("Test adı gerekli"));
        dialog->kategori()->setCurrentText(QStringLiteral("Depresyon / Anksiyete / Ruh Hali"));
        dialog->test()->setCurrentIndex(0);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand to trigger filling in the name.
        Q_EMIT dialog->test()->activated(0);
        QCOMPARE(dialog->ad()->text(), QStringLiteral("Beck Depresyon Envanteri (BDE)"));
        awaitTask(dialog->kaydet());
        QCOMPARE(m_notifier->last().message, QStringLiteral("PDF veya DOCX dosyası seç"));
        // The upper-case extension checks normalisation: the type becomes "docx" and the stored
        // copy is named after the entry's id plus ".docx".
        const QString picked = writeFile(m_dir.path(), QStringLiteral("form.DOCX"), "docx");
        // The answer has to be queued before dosyaSec() asks for a file.
        files.setNextOpen({picked});
        dialog->dosyaSec();
        awaitTask(dialog->kaydet());
        QCOMPARE(m_notifier->last().title, QStringLiteral("Eklendi"));
        QCOMPARE(view.testler().size(), 1);
        const PsikolojikTest t = view.testler().first();
        QCOMPARE(t.tipi, QStringLiteral("docx"));
        QCOMPARE(t.dosyaPath,
                 PsikolojikTestKutuphanesi::klasor() + u'/' + t.id + QStringLiteral(".docx"));
        QVERIFY(QFile::exists(t.dosyaPath));
        // Adding copies the file, so the user's original must still be there.
        QVERIFY(QFile::exists(picked));

        // The "manual" entry keeps a typed name; changing category clears the choice only.
        view.ekleDialog();
        dialog = openDialog<PsikolojikTestEkleDialog>();
        dialog->ad()->setText(QStringLiteral("Kendi Testim"));
        dialog->kategori()->setCurrentText(QStringLiteral("Diğer"));
        Q_EMIT dialog->test()->activated(0);
        QCOMPARE(dialog->ad()->text(), QStringLiteral("Kendi Testim"));
        dialog->reject();
    }

    // A file over the limit is refused before anything is copied; the dialog
    // stays open with what was typed.
    void oversizedFileIsRefused()
    {
        DanismanPsikolojikTestlerView view;
        view.show();
        RecordingFileDialogs files;
        view.ekleDialog();
        auto *dialog = openDialog<PsikolojikTestEkleDialog>();
        QVERIFY(dialog);
        dialog->ad()->setText(QStringLiteral("Büyük Test"));
        const QString big = m_dir.filePath(QStringLiteral("buyuk.pdf"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused.
        QVERIFY(file.resize(FileCopy::kDocumentLimit + 1)); // sparse
        file.close();
        files.setNextOpen({big});
        dialog->dosyaSec();
        awaitTask(dialog->kaydet());
        QCOMPARE(m_notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(m_notifier->last().message,
                 QStringLiteral("Test eklenemedi: Dosya kopyalanamadı: Dosya çok büyük (en fazla "
                                "50 MB)"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->ad()->text(), QStringLiteral("Büyük Test"));
        // The copying state must be cleared after a failure, not just after a success.
        QVERIFY(!dialog->kopyaliyor());
        QVERIFY(PsikolojikTestService::tumu().isEmpty());
        // entryList() is also empty for a folder that doesn't exist, so this holds whether or not
        // the library folder was created.
        QVERIFY(QDir(PsikolojikTestKutuphanesi::klasor()).entryList(QDir::Files).isEmpty());
        dialog->reject();
    }

    void searchTabsAndFavourites()
    {
        const QString pdf = writeFile(m_dir.path(), QStringLiteral("a.pdf"), samplePdf());
        add(QStringLiteral("Beck Depresyon Envanteri (BDE)"),
            pdf,
            QStringLiteral("Depresyon / Anksiyete / Ruh Hali"));
        add(QStringLiteral("MMPI-2"),
            pdf,
            QStringLiteral("Kişilik Testleri"),
            QStringLiteral("uzun form"));
        add(QStringLiteral("Stroop Testi"),
            pdf,
            QStringLiteral("Dikkat / Bellek / Nöropsikolojik"));
        DanismanPsikolojikTestlerView view;
        view.show();
        QCOMPARE(view.gosterilen().size(), 3);
        QCOMPARE(view.gosterilen().first().ad, QStringLiteral("Stroop Testi")); // newest first
        // The search ignores surrounding spaces and letter case.
        view.aramaAlani()->setText(QStringLiteral("  BECK "));
        QCOMPARE(view.gosterilen().size(), 1);
        view.aramaAlani()->setText(QStringLiteral("depresyon"));
        QCOMPARE(view.gosterilen().size(), 1);
        // "uzun" occurs only in the description of MMPI-2, so a match proves that descriptions are
        // searched too.
        view.aramaAlani()->setText(QStringLiteral("uzun"));
        QCOMPARE(view.gosterilen().first().ad, QStringLiteral("MMPI-2"));
        view.aramaAlani()->clear();
        view.kategoriSecici()->setCurrentText(QStringLiteral("Kişilik Testleri"));
        QCOMPARE(view.gosterilen().size(), 1);
        view.kategoriSecici()->setCurrentText(QStringLiteral("Tümü"));

        // testler() keeps the order of adding while gosterilen() is sorted newest first, so
        // first() here is Beck, not Stroop. The toggle goes straight to the service, so yukle() is
        // needed for the view to pick it up.
        PsikolojikTestService::favoriToggle(view.testler().first().id);
        view.yukle();
        view.sekmeler()->setCurrentIndex(1);
        QCOMPARE(view.gosterilen().size(), 1);
        QCOMPARE(view.gosterilen().first().ad, QStringLiteral("Beck Depresyon Envanteri (BDE)"));
        view.sekmeler()->setCurrentIndex(2);
        QCOMPARE(view.gosterilen().size(), 3);
    }

    void downloadNeverOverwritesAndDeleteAsks()
    {
        const QString pdf = writeFile(m_dir.path(), QStringLiteral("a.pdf"), samplePdf());
        add(QStringLiteral("Beck Depresyon Envanteri (BDE)"), pdf);
        DanismanPsikolojikTestlerView view;
        view.show();
        const PsikolojikTest t = view.testler().first();
        awaitTask(PsikolojikTestIslem::indir(t));
        awaitTask(PsikolojikTestIslem::indir(t));
        QCOMPARE(m_notifier->last().title, QStringLiteral("İndirildi"));
        QStringList names = QDir(Paths::downloads()).entryList(QDir::Files, QDir::Name);
        // In the file name the run " (" becomes one underscore and ")" another, giving "BDE_". The
        // second download appends "_(1)" to that, hence the double underscore.
        QCOMPARE(names,
                 QStringList({"Beck_Depresyon_Envanteri_BDE_.pdf",
                              "Beck_Depresyon_Envanteri_BDE__(1).pdf"}));

        view.sil(t);
        // sil() returns while its question is still open, so the test can answer it. Rejecting
        // must leave the entry in place.
        openDialog<QDialog>()->reject();
        QCOMPARE(PsikolojikTestService::tumu().size(), 1);
        view.sil(t);
        openDialog<QDialog>()->accept();
        // Lets work queued by accepting the dialog run before the result is checked.
        QCoreApplication::processEvents();
        QVERIFY(PsikolojikTestService::tumu().isEmpty());
        QVERIFY(!QFile::exists(t.dosyaPath));
        // Deleting removes the library's copy, never the file it was added from.
        QVERIFY(QFile::exists(pdf));
    }

    void deleteNeverTouchesFilesOutsideTheLibrary()
    {
        const QString outside = writeFile(m_dir.path(), QStringLiteral("kisisel.pdf"), "x");
        PsikolojikTest t;
        t.id = QStringLiteral("t-1");
        t.dosyaPath = outside;
        // Storing through the service skips the copy step, which is how an entry can point outside
        // the library folder. Deleting it must drop the entry and leave the file alone.
        PsikolojikTestService::ekle(t);
        PsikolojikTestKutuphanesi::sil(t);
        QVERIFY(QFile::exists(outside));
        QVERIFY(PsikolojikTestService::tumu().isEmpty());
    }

    void viewerShowsPagesOrAClearMessage()
    {
        const QString pdf = writeFile(m_dir.path(), QStringLiteral("a.pdf"), samplePdf());
        const QString broken = writeFile(m_dir.path(), QStringLiteral("b.pdf"), "bu bir pdf değil");
        add(QStringLiteral("İyi"), pdf);
        add(QStringLiteral("Bozuk"), broken);
        // tumu() lists entries in the order they were added, so index 0 is the readable PDF and
        // index 1 the broken one.
        const QList<PsikolojikTest> all = PsikolojikTestService::tumu();
        PsikolojikTestSayfasi good(all[0]);
        QVERIFY(good.hata().isEmpty());
        QCOMPARE(good.pdf()->pageCount(), 1);
        PsikolojikTestSayfasi bad(all[1]);
        QVERIFY2(bad.hata().startsWith(
                     QStringLiteral("Belge açılamadı: bu dosya okunabilir bir PDF değil")),
                 qPrintable(bad.hata()));
        // Only this local copy gets the missing path; the stored entry is unchanged.
        PsikolojikTest gone = all[0];
        gone.dosyaPath = m_dir.path() + QStringLiteral("/yok.pdf");
        PsikolojikTestSayfasi missing(gone);
        QVERIFY(missing.hata().startsWith(QStringLiteral("Belge açılamadı: dosya bulunamadı")));

        RecordingUrlLauncher launcher;
        PsikolojikTest docx = all[0];
        // Changing the type is enough for this check: the file behind it is still the PDF copy,
        // and only the URL handed to the launcher is compared.
        docx.tipi = QStringLiteral("docx");
        QVERIFY(PsikolojikTestIslem::sistemdeAc(docx));
        QCOMPARE(launcher.opened().first(), QUrl::fromLocalFile(docx.dosyaPath));
    }

    void screenshots()
    {
        const QString pdf = writeFile(m_dir.path(), QStringLiteral("a.pdf"), samplePdf());
        add(QStringLiteral("Beck Depresyon Envanteri (BDE)"),
            pdf,
            QStringLiteral("Depresyon / Anksiyete / Ruh Hali"));
        add(QStringLiteral("WISC-IV"), writeFile(m_dir.path(), QStringLiteral("w.docx"), "d"));
        // The first entry is Beck, the PDF one, so it becomes the favourite and is also the
        // document shown in the viewer screenshots below.
        PsikolojikTestService::favoriToggle(PsikolojikTestService::tumu().first().id);
        // View and page are built afresh for each width, so no layout state carries over from the
        // previous size.
        for (int width : {500, 900, 1400}) {
            DanismanPsikolojikTestlerView view;
            TestSupport::saveScreenshot(&view, QStringLiteral("psikolojik_testler"), width);
            PsikolojikTestSayfasi page(PsikolojikTestService::tumu().first());
            TestSupport::saveScreenshot(&page, QStringLiteral("psikolojik_test_pdf"), width);
        }
    }
};

NUVELA_REGISTER_TEST(PsikolojikTestlerViewTest);
#include "psikolojik_testler_view_test.moc"
