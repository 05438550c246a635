/*
 * Shows a programme as a PDF page under a bar of actions, and prints, saves or shares the same
 * bytes. The first show starts build, which creates the document on a worker thread and passes the
 * result to goster on the widget's thread. goster keeps the bytes in m_belge and emits belgeHazir,
 * which enables the buttons. The three outputs fetch the bytes through belge, so they normally
 * reuse what the preview shows. m_kusak numbers the builds, and a result from any but the latest
 * is dropped.
 */
#include "ders_programi_pdf_preview.h"

#include "core/navigation/app_navigator.h"
#include "core/paths.h"
#include "core/user_notifier.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/services/ders_programi_pdf.h"
#include "platform/file_dialogs.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_file.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/network_image_cache.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrentRun>

namespace {
using namespace std::chrono_literals;

QColor previewFill()
{
    return AppTheme::isDark() ? QColor(0x16, 0x16, 0x22) : QColor(0xEE, 0xF2, 0xF6);
}

// The colours are fixed light tints with dark text, so the message looks the same in the dark
// theme.
void report(const QString &title,
            const QString &message,
            bool ok,
            std::chrono::milliseconds duration)
{
    UserNotifier::Snackbar s;
    s.kind = ok ? UserNotifier::Kind::success : UserNotifier::Kind::error;
    s.title = title;
    s.message = message;
    s.duration = duration;
    s.background = ok ? QColor(0xE8, 0xF5, 0xE9) : QColor(0xFF, 0xEB, 0xEE);
    s.foreground = ok ? QColor(0x1B, 0x5E, 0x20) : QColor(0xB7, 0x1C, 0x1C);
    UserNotifier::show(s);
}
} // namespace

// Only lays out the page; no document is made until showEvent. The argument is moved into
// m_program, so the body must read the member and not the emptied parameter.
DersProgramiPdfPreview::DersProgramiPdfPreview(DersProgrami program, QWidget *parent)
    : QWidget(parent)
    , m_program(std::move(program))
{
    setObjectName(QStringLiteral("dersProgramiPdfPreview"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("onizlemeBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#onizlemeBar { background: #005DA9; }"));
    bar->setFixedHeight(60);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 12, 6);
    const auto action = [&](const IconGlyph &glyph, const QString &tip, const QString &name) {
        QToolButton *b = DanismanUi::iconButton(glyph, Qt::white, tip, bar);
        b->setObjectName(name);
        return b;
    };
    auto *back = action(Fa::arrowLeft, QStringLiteral("Geri"), QStringLiteral("geri"));
    connect(back, &QToolButton::clicked, this, [] {
        // Without an active navigator the button does nothing.
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    row->addWidget(back);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto *title = new QLabel(QStringLiteral("Program Önizleme"), bar);
    title->setFont(AppTypography::font(16, 700));
    title->setStyleSheet(QStringLiteral("color: white;"));
    titles->addWidget(title);
    auto *student = new QLabel(m_program.ogrenciAd, bar);
    student->setObjectName(QStringLiteral("ogrenciAdi"));
    student->setFont(AppTypography::font(12, 500));
    student->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.85);"));
    titles->addWidget(student);
    row->addLayout(titles, 1);
    auto *print = action(Fa::print, QStringLiteral("Yazdır"), QStringLiteral("yazdir"));
    connect(print, &QToolButton::clicked, this, [this] { yazdir(); });
    row->addWidget(print);
    auto *save = action(
        Fa::download, QStringLiteral("Belgelere kaydet"), QStringLiteral("belgelereKaydet"));
    connect(save, &QToolButton::clicked, this, [this] { belgelereKaydet(); });
    row->addWidget(save);
    auto *share = action(Fa::shareFromSquare,
                         QStringLiteral("Farklı kaydet / paylaş"),
                         QStringLiteral("farkliKaydet"));
    connect(share, &QToolButton::clicked, this, [this] { farkliKaydet(); });
    row->addWidget(share);
    column->addWidget(bar);
    // Print, save and share use the worker's document: offered once it is here.
    for (QToolButton *b : {print, save, share}) {
        b->setEnabled(false);
        // The button is also the context object, so the connection ends with it. The signal comes
        // again when the document is rebuilt with the photo, and enabling twice changes nothing.
        connect(this, &DersProgramiPdfPreview::belgeHazir, b, [b] { b->setEnabled(true); });
    }

    m_view = new PdfBytesView(previewFill(), this);
    m_view->setObjectName(QStringLiteral("onizleme"));
    m_view->setAutoFillBackground(true);
    column->addWidget(m_view, 1);
}

QString DersProgramiPdfPreview::dosyaAdi() const
{
    return DersProgramiPdf::dosyaAdi(m_program);
}

// Looks only in the image cache and never waits for a download; without a URL the result is a null
// image. It returns a QImage because that, unlike a QPixmap, may be handed to a worker thread. The
// width 96 has to match the one showEvent requests, or the fetched photo would not be found here.
QImage DersProgramiPdfPreview::foto() const
{
    QPixmap photo;
    if (!m_program.ogrenciFotoUrl.isEmpty())
        NetworkImageCache::instance().find(m_program.ogrenciFotoUrl, 96, &photo);
    return photo.toImage();
}

// Builds on the calling thread when nothing is kept yet, which blocks the window for that time. If
// building throws, m_belge stays empty and the next call tries again.
QByteArray DersProgramiPdfPreview::belge()
{
    if (m_belge.isEmpty())
        m_belge = DersProgramiPdf::olustur(m_program, foto());
    return m_belge;
}

void DersProgramiPdfPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it becomes visible again, so the flag keeps the
    // connection and the first build to one.
    if (m_built)
        return;
    m_built = true;
    // The student's photo that is not cached yet is fetched; when it
    // arrives the document is made again with it in place of the initial.
    const QString url = m_program.ogrenciFotoUrl;
    QPixmap cached;
    if (!url.isEmpty() && !NetworkImageCache::instance().find(url, 96, &cached)) {
        // Connected before the request so that a quick answer is not missed. The cache is shared
        // and reports every image it finishes, hence the check of URL and width; a failed download
        // leaves the first document in place.
        connect(&NetworkImageCache::instance(),
                &NetworkImageCache::finished,
                this,
                [this, url](const QString &done, int width, bool ok) {
                    if (ok && done == url && width == 96)
                        build();
                });
        NetworkImageCache::instance().request(url, 96, &cached);
    }
    // The first frame shows the page; the document follows at once.
    QTimer::singleShot(0, this, &DersProgramiPdfPreview::build);
}

// Starts a build without cancelling one that is still running. The worker gets copies of the
// programme and photo and never touches the widget, so the page may be closed meanwhile.
void DersProgramiPdfPreview::build()
{
    DersProgramiPdf::log(QStringLiteral("🖼  PdfPreview.build çağrıldı | format=595x842"));
    // If build 1 starts without the photo and build 2 follows when it arrives, m_kusak is 2.
    // Should build 1 finish last, its kusak of 1 no longer matches and the page with the photo
    // stays.
    const int kusak = ++m_kusak;
    // The photo is read here: pixmaps belong to this thread.
    QtConcurrent::run([program = m_program, photo = foto()] {
        // Holds the bytes and an error text. Exceptions are turned into text on the worker,
        // because one that escaped would skip the continuation below and the page would show no
        // error.
        std::pair<QByteArray, QString> built;
        try {
            built.first = DersProgramiPdf::olustur(program, photo);
        } catch (const PdfError &e) {
            built.second = e.message();
        } catch (const std::exception &e) {
            built.second = QString::fromUtf8(e.what());
        }
        return built;
    }).then(this, [this, kusak](const std::pair<QByteArray, QString> &built) {
        // This runs on the widget's thread, so m_kusak needs no lock, and it is not called once
        // the widget is gone.
        if (kusak == m_kusak)
            goster(built.first, built.second);
    });
}

// An empty document counts as an error even without a message. That path returns before m_belge is
// touched, so bytes from an earlier build remain and no signal is sent.
void DersProgramiPdfPreview::goster(const QByteArray &bytes, const QString &error)
{
    if (!error.isEmpty() || bytes.isEmpty()) {
        m_view->showError(QStringLiteral("PDF oluşturulamadı: ")
                          + (error.isEmpty() ? QStringLiteral("boş belge") : error));
        return;
    }
    // Kept before the view opens it, because the buttons depend on the bytes and not on the
    // display: if the view cannot open them, its error is shown and belgeHazir is still emitted.
    m_belge = bytes;
    if (const auto failure = m_view->open(m_belge))
        m_view->showError(QStringLiteral("PDF gösterilemedi: ") + *failure);
    Q_EMIT belgeHazir();
}

QString DersProgramiPdfPreview::belgelereKaydet()
{
    QElapsedTimer timer;
    timer.start();
    const QString name = dosyaAdi();
    DersProgramiPdf::log(QStringLiteral("💾 _belgelereKaydet başladı | dosya=") + name);
    try {
        DersProgramiPdf::log(QStringLiteral("  ↳ _pdfBytes çağrılıyor..."));
        const QByteArray bytes = belge();
        DersProgramiPdf::log(QStringLiteral("  ✓ PDF üretildi | byte=%1").arg(bytes.size()));
        QString dir = Paths::downloads();
        DersProgramiPdf::log(QStringLiteral("  ↳ getDownloadsDirectory: ")
                             + (dir.isEmpty() ? QStringLiteral("null") : dir));
        if (dir.isEmpty())
            dir = Paths::documents();
        // Thrown so that a missing folder takes the same log and message path as a failed build or
        // write.
        if (dir.isEmpty())
            throw PdfError(QStringLiteral("Belgeler klasörü bulunamadı"));
        DersProgramiPdf::log(QStringLiteral("  ↳ Hedef dizin: ") + dir);
        // An existing file of that name stays: the new one gets "_(n)".
        const QString path = PdfFile::saveUnique(dir, name, bytes);
        DersProgramiPdf::log(
            QStringLiteral("  ✅ Kaydedildi: %1 | süre=%2ms").arg(path).arg(timer.elapsed()));
        report(QStringLiteral("Kaydedildi ✅"), path, true, 5s);
        return path;
    } catch (const PdfError &e) {
        DersProgramiPdf::log(QStringLiteral("❌ _belgelereKaydet HATA: ") + e.message(),
                             e.message());
        report(
            QStringLiteral("Hata"), QStringLiteral("PDF kaydedilemedi: ") + e.message(), false, 4s);
    }
    return {};
}

// Each step puts its error text into failure, and the end of the method logs and reports it once.
void DersProgramiPdfPreview::farkliKaydet()
{
    const QString name = dosyaAdi();
    DersProgramiPdf::log(QStringLiteral("📤 _farkliKaydet (sharePdf) başladı | dosya=") + name);
    QString failure;
    try {
        const QByteArray bytes = belge();
        DersProgramiPdf::log(
            QStringLiteral("  ✓ PDF üretildi | byte=%1, sharePdf çağrılıyor").arg(bytes.size()));
        QString dir = Paths::downloads();
        if (dir.isEmpty())
            dir = Paths::documents();
        // The save dialog asks before it lets a name be replaced.
        const QString path = FileDialogs::current()->saveFile(QStringLiteral("Farklı kaydet"),
                                                              QDir(dir).filePath(name),
                                                              QStringLiteral("PDF (*.pdf)"));
        // An empty path means the dialog was cancelled, which is no failure, so nothing is
        // reported.
        if (path.isEmpty())
            return;
        QSaveFile file(path);
        // The order matters: open, write every byte, then commit. QSaveFile writes to a temporary
        // file and replaces the target only on commit, so a failed or short write leaves an
        // existing file as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            failure = QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, file.errorString());
        else
            failure = ShareService::current().share({path}, m_program.ogrenciAd);
        // An empty text from share counts as success; anything else is reported below like a write
        // error.
        if (failure.isEmpty())
            DersProgramiPdf::log(QStringLiteral("  ✅ sharePdf tamamlandı"));
    } catch (const PdfError &e) {
        failure = e.message();
    }
    if (!failure.isEmpty()) {
        DersProgramiPdf::log(QStringLiteral("❌ _farkliKaydet HATA: ") + failure, failure);
        report(QStringLiteral("Hata"), QStringLiteral("PDF paylaşılamadı: ") + failure, false, 4s);
    }
}

// The bytes and the job name are locals of the coroutine, so they live on while printing is
// awaited. Nothing after the co_await reads a member, which has to stay so because the page may be
// closed before printing ends.
QCoro::Task<> DersProgramiPdfPreview::yazdir()
{
    QByteArray bytes;
    try {
        bytes = belge();
    } catch (const PdfError &e) {
        report(QStringLiteral("Hata"),
               QStringLiteral("Yazdırma başarısız: ") + e.message(),
               false,
               4s);
        // Without a document there is nothing to print, so the print service is not called.
        co_return;
    }
    const QString job = dosyaAdi();
    try {
        co_await PrintService::current()->printPdf(bytes, job);
    } catch (const PrintError &e) {
        report(QStringLiteral("Hata"),
               QStringLiteral("Yazdırma başarısız: ") + QString::fromUtf8(e.what()),
               false,
               4s);
    }
}
