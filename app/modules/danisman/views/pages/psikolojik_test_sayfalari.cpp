/*
 * Lets the user open, print, download and add psychological tests. The PsikolojikTestIslem
 * functions carry out the actions, the dialog collects a new test and hands it to
 * PsikolojikTestKutuphanesi, and the page shows a PDF inside the app or offers to open a DOCX in
 * the system. Printing, downloading and adding are coroutines, so the widget that started them may
 * be gone when they resume; they work on their own copies or check first. Most failures end in a
 * UserNotifier message, while a PDF that can't be loaded is reported inside its view.
 */
#include "psikolojik_test_sayfalari.h"

#include "core/navigation/app_navigator.h"
#include "core/user_notifier.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/danisman/services/psikolojik_test_kutuphanesi.h"
#include "platform/file_dialogs.h"
#include "platform/print_service.h"
#include "platform/url_launcher.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
using namespace std::chrono_literals;
const QColor kTestPurple(0x6A, 0x1B, 0x9A);

void hataGoster(const QString &message)
{
    UserNotifier::error(QStringLiteral("Hata"), message);
}

// Sets *error only when the file can't be opened, and error must not be null. An empty file
// returns no bytes and leaves error untouched, which is how callers tell the two apart.
QByteArray readAll(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    return file.readAll();
}
} // namespace

// Takes the test by value because the coroutine can outlive the page or record it was started
// from.
QCoro::Task<> PsikolojikTestIslem::yazdir(PsikolojikTest test)
{
    // Only PDFs go to the print service. Any other type is opened in the system's program, where
    // the user can print it, and the message appears just when that opening fails.
    if (!test.isPdf()) {
        if (!sistemdeAc(test))
            hataGoster(QStringLiteral("Yazdırma başarısız: dosya açılamadı"));
        co_return;
    }
    QString error;
    const QByteArray bytes = readAll(test.dosyaPath, &error);
    // An empty error at this point means the file opened but held nothing, hence "dosya boş".
    if (bytes.isEmpty()) {
        hataGoster(QStringLiteral("Yazdırma başarısız: ")
                   + (error.isEmpty() ? QStringLiteral("dosya boş") : error));
        co_return;
    }
    try {
        co_await PrintService::current()->printPdf(bytes, test.ad);
    } catch (const PrintError &e) {
        hataGoster(QStringLiteral("Yazdırma başarısız: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> PsikolojikTestIslem::indir(PsikolojikTest test)
{
    // The test is moved into the library call, so it must not be read after this line; the
    // messages below use the result alone.
    auto downloading = PsikolojikTestKutuphanesi::indir(std::move(test));
    const PsikolojikTestKutuphanesi::Indirme done = co_await std::move(downloading);
    if (done.hata) {
        hataGoster(QStringLiteral("İndirilemedi: ") + *done.hata);
        co_return;
    }
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::success;
    s.title = QStringLiteral("İndirildi");
    s.message = done.path;
    s.duration = 4s;
    UserNotifier::show(s);
}

bool PsikolojikTestIslem::sistemdeAc(const PsikolojikTest &test)
{
    // The existence check comes first, so a missing file gives false without asking the launcher.
    return QFileInfo::exists(test.dosyaPath)
           && UrlLauncher::current().openUrl(QUrl::fromLocalFile(test.dosyaPath));
}

void PsikolojikTestIslem::ac(const PsikolojikTest &test)
{
    const QString route = test.isPdf() ? kPdfRoute : kDocxRoute;
    // The test travels as the route's argument. Without an active navigator, or when push refuses
    // the route, the page opens as a window of its own.
    if (AppNavigator *nav = AppNavigator::active();
        nav && nav->push(route, QVariant::fromValue(test)))
        return;
    auto *page = new PsikolojikTestSayfasi(test);
    // This window has no parent to own it, so closing it is what frees it.
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->resize(900, 800);
    page->show();
}

PsikolojikTestEkleDialog::PsikolojikTestEkleDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("testEkleDialog"));
    setWindowTitle(QStringLiteral("Yeni Test Ekle"));
    setMinimumWidth(380);
    setMaximumWidth(480);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(10);
    // Reads windowTitle(), so the title has to be set before this row is built.
    column->addWidget(AtlasUi::titleRow(Fa::plus, windowTitle(), kTestPurple, this, 17));
    const auto caption = [&](const QString &text) {
        column->addWidget(AtlasUi::label(text, 12, 600, AppTheme::textBody(), this));
    };
    caption(QStringLiteral("Kategori"));
    m_kategori = new QComboBox(this);
    m_kategori->setObjectName(QStringLiteral("kategori"));
    m_kategori->addItems(PsikolojikTestKutuphanesi::kategoriler());
    m_kategori->setStyleSheet(AtlasUi::inputStyle());
    column->addWidget(m_kategori);
    caption(QStringLiteral("Test"));
    m_test = new QComboBox(this);
    m_test->setObjectName(QStringLiteral("bilinenTest"));
    m_test->setPlaceholderText(QStringLiteral("Bilinen testlerden seç…"));
    // Width follows the 20-character minimum and not the longest entry, so a long test name can't
    // widen the dialog.
    m_test->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_test->setMinimumContentsLength(20);
    m_test->setStyleSheet(AtlasUi::inputStyle());
    column->addWidget(m_test);
    m_ad = new QLineEdit(this);
    m_ad->setObjectName(QStringLiteral("testAdi"));
    m_ad->setPlaceholderText(QStringLiteral("Test Adı"));
    m_ad->setStyleSheet(AtlasUi::inputStyle());
    caption(QStringLiteral("Test Adı"));
    column->addWidget(m_ad);
    caption(QStringLiteral("Açıklama (opsiyonel)"));
    m_aciklama = new QLineEdit(this);
    m_aciklama->setObjectName(QStringLiteral("aciklama"));
    m_aciklama->setStyleSheet(AtlasUi::inputStyle());
    column->addWidget(m_aciklama);

    auto *fileRow = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(Icons::pixmap(Fa::upload, 16, kTestPurple, devicePixelRatioF()));
    fileRow->addWidget(icon);
    m_dosya = AtlasUi::label(
        QStringLiteral("PDF veya DOCX seçin"), 13, 500, AppTheme::textGray(), this);
    m_dosya->setObjectName(QStringLiteral("dosyaAdi"));
    fileRow->addWidget(m_dosya, 1);
    auto *pick = AtlasUi::textButton(QStringLiteral("Seç"), kTestPurple, Fa::folderOpen, this);
    pick->setObjectName(QStringLiteral("dosyaSec"));
    connect(pick, &QPushButton::clicked, this, &PsikolojikTestEkleDialog::dosyaSec);
    fileRow->addWidget(pick);
    column->addLayout(fileRow);
    m_ilerleme = new QProgressBar(this);
    m_ilerleme->setObjectName(QStringLiteral("kopyaIlerleme"));
    m_ilerleme->setRange(0, 100);
    m_ilerleme->setTextVisible(false);
    m_ilerleme->setFixedHeight(6);
    m_ilerleme->hide();
    column->addWidget(m_ilerleme);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = AtlasUi::textButton(QStringLiteral("Vazgeç"), AppTheme::textGray(), {}, this);
    // Goes through the overridden reject(), so cancelling has no effect while a copy is running.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    m_kaydet = AtlasUi::filledButton(QStringLiteral("Kaydet"), kTestPurple, {}, this);
    m_kaydet->setObjectName(QStringLiteral("kaydet"));
    // The returned task is dropped and the coroutine runs on by itself; kaydet() therefore guards
    // against repeated starts and against the dialog's deletion.
    connect(m_kaydet, &QPushButton::clicked, this, [this] { kaydet(); });
    buttons->addWidget(m_kaydet);
    column->addLayout(buttons);

    // Connected after the categories were added, so filling that box didn't call fillTests() while
    // m_test was still uncreated. The first fill is the explicit call at the end.
    connect(
        m_kategori, &QComboBox::currentIndexChanged, this, &PsikolojikTestEkleDialog::fillTests);
    // activated fires for a choice by the user, not for changes made in code, so refilling the
    // list leaves a typed name alone. An entry containing "manuel" doesn't overwrite the name
    // either, as the user types that one.
    connect(m_test, &QComboBox::activated, this, [this](int index) {
        const QString name = m_test->itemText(index);
        if (!name.toLower().contains(QLatin1String("manuel")))
            m_ad->setText(name);
    });
    fillTests();
}

void PsikolojikTestEkleDialog::fillTests()
{
    m_test->clear();
    m_test->addItems(PsikolojikTestKutuphanesi::bilinenTestler(m_kategori->currentText()));
    // Adding items to an empty box selects the first one. Resetting to -1 shows the placeholder
    // and keeps a test from looking chosen.
    m_test->setCurrentIndex(-1);
}

void PsikolojikTestEkleDialog::dosyaSec()
{
    const QStringList picked = FileDialogs::current()->openFiles(
        QStringLiteral("Test dosyası seç"), QStringLiteral("PDF veya DOCX (*.pdf *.docx)"), false);
    // Cancelling the file picker keeps the file chosen before.
    if (picked.isEmpty())
        return;
    m_path = picked.first();
    m_dosya->setText(QFileInfo(m_path).fileName());
    m_dosya->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::textDark().name()));
}

// Escape and the window's close button also arrive here, so the dialog stays open until the copy
// has ended.
void PsikolojikTestEkleDialog::reject()
{
    if (!m_kopyaliyor)
        QDialog::reject();
}

QCoro::Task<> PsikolojikTestEkleDialog::kaydet()
{
    if (m_kopyaliyor)
        co_return;
    // Decided before the wait, from the input as it was submitted; a name of spaces counts as
    // missing. The library is still called and supplies the message; this flag hides the progress
    // bar and turns the error into an "Eksik" warning.
    const bool missing = m_ad->text().trimmed().isEmpty() || m_path.isEmpty();
    // Set before the copy starts, because the event loop can run during the wait: it stops a
    // second save and keeps reject() from closing the dialog.
    m_kopyaliyor = true;
    m_kaydet->setEnabled(false);
    m_ilerleme->setValue(0);
    m_ilerleme->setVisible(!missing);
    // The parent may delete the dialog during the copy. The pointer then becomes null, and both
    // the progress callback and the code after the wait check it before touching a member.
    QPointer<PsikolojikTestEkleDialog> self(this);
    const auto progress = [self](double fraction) {
        // The fraction runs from 0 to 1 on a bar of 0 to 100: 0.426 shows as 43.
        if (self)
            self->m_ilerleme->setValue(qRound(fraction * 100));
    };
    auto adding = PsikolojikTestKutuphanesi::ekle(
        {m_ad->text(), m_kategori->currentText(), m_aciklama->text(), m_path}, progress);
    const PsikolojikTestKutuphanesi::EklemeSonucu done = co_await std::move(adding);
    if (!self)
        co_return;
    // Unlocks the dialog on success and failure alike, so after an error the user can correct the
    // input and save again, or cancel.
    m_kopyaliyor = false;
    m_kaydet->setEnabled(true);
    m_ilerleme->hide();
    if (done.hata) {
        if (missing)
            UserNotifier::warning(QStringLiteral("Eksik"), *done.hata);
        else
            hataGoster(QStringLiteral("Test eklenemedi: ") + *done.hata);
        co_return;
    }
    accept();
    Q_EMIT eklendi();
    // Uses the local result, not the dialog's fields.
    UserNotifier::success(QStringLiteral("Eklendi"), done.test.ad + QStringLiteral(" kaydedildi"));
}

PsikolojikTestSayfasi::PsikolojikTestSayfasi(PsikolojikTest test, QWidget *parent)
    : QWidget(parent)
    , m_test(std::move(test))
{
    setObjectName(QStringLiteral("psikolojikTestSayfasi"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("testBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#testBar { background: #6A1B9A; }"));
    bar->setFixedHeight(56);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 12, 6);
    auto *back = DanismanUi::iconButton(Fa::arrowLeft, Qt::white, QStringLiteral("Geri"), bar);
    // Returns through the navigator when it has a page to go back to, else closes. For the
    // separate window made by ac(), closing also deletes the page.
    connect(back, &QToolButton::clicked, this, [this] {
        if (AppNavigator *nav = AppNavigator::active(); nav && nav->canBack())
            nav->back();
        else
            close();
    });
    row->addWidget(back);
    auto *title = AtlasUi::label(m_test.ad, 16, 700, Qt::white, bar);
    title->setObjectName(QStringLiteral("testAdi"));
    row->addWidget(title, 1);
    auto *download = DanismanUi::iconButton(Fa::download, Qt::white, QStringLiteral("İndir"), bar);
    download->setObjectName(QStringLiteral("indir"));
    // The action receives its own copy of m_test, so leaving the page doesn't take the record away
    // from a running download.
    connect(download, &QToolButton::clicked, this, [this] { PsikolojikTestIslem::indir(m_test); });
    row->addWidget(download);
    if (m_test.isPdf()) {
        auto *print = DanismanUi::iconButton(Fa::print, Qt::white, QStringLiteral("Yazdır"), bar);
        print->setObjectName(QStringLiteral("yazdir"));
        connect(
            print, &QToolButton::clicked, this, [this] { PsikolojikTestIslem::yazdir(m_test); });
        row->addWidget(print);
    }
    column->addWidget(bar);

    if (m_test.isPdf()) {
        m_pdf = new PdfBytesView(
            AppTheme::isDark() ? QColor(0x16, 0x16, 0x22) : QColor(0xEE, 0xF2, 0xF6), this);
        column->addWidget(m_pdf, 1);
        QString error;
        const QByteArray bytes = readAll(m_test.dosyaPath, &error);
        // Two different failures: the file couldn't be read, or its bytes are no readable PDF. An
        // empty file sets no read error, so it goes on to open(), which judges it.
        if (!error.isEmpty())
            m_error = QStringLiteral("Belge açılamadı: dosya bulunamadı veya okunamadı (%1).")
                          .arg(error);
        else if (const auto readError = m_pdf->open(bytes))
            m_error = QStringLiteral("Belge açılamadı: bu dosya okunabilir bir PDF değil (%1).")
                          .arg(*readError);
        if (!m_error.isEmpty())
            m_pdf->showError(m_error);
        // The PDF view fills the page; everything below builds the panel for other file types.
        return;
    }
    auto *body = new QWidget(this);
    auto *center = new QVBoxLayout(body);
    center->setSpacing(14);
    // Together with the stretch added last, this keeps the icon, name, note and button vertically
    // centred.
    center->addStretch();
    auto *icon = new QLabel(body);
    icon->setPixmap(Icons::pixmap(Fa::fileWord, 72, DanismanUi::blue(), devicePixelRatioF()));
    center->addWidget(icon, 0, Qt::AlignHCenter);
    auto *name = AtlasUi::label(m_test.ad, 18, 700, AppTheme::textDark(), body);
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    center->addWidget(name);
    auto *note
        = AtlasUi::label(QStringLiteral("DOCX dosyalarını uygulama içinde önizlemek için sistem "
                                        "varsayılan açıcısını kullanın."),
                         13,
                         400,
                         AppTheme::textGray(),
                         body);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    center->addWidget(note);
    auto *open = AtlasUi::filledButton(
        QStringLiteral("Sistemde Aç"), DanismanUi::blue(), Fa::arrowUpRightFromSquare, body);
    open->setObjectName(QStringLiteral("sistemdeAc"));
    connect(open, &QPushButton::clicked, this, [this] {
        if (!PsikolojikTestIslem::sistemdeAc(m_test))
            hataGoster(QStringLiteral("Dosya açılamadı: ")
                       + QFileInfo(m_test.dosyaPath).fileName());
    });
    center->addWidget(open, 0, Qt::AlignHCenter);
    center->addStretch();
    // Fills the panel with the palette's background, since a plain child widget doesn't paint one
    // by itself.
    body->setAutoFillBackground(true);
    column->addWidget(body, 1);
}
