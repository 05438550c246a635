/*
 * Turns a chosen PDF into question drafts, one page after another, and hands them to the preview.
 * A run checks its inputs, counts the pages on a worker thread, then for each page renders a PNG
 * on a worker and awaits the AI's reading of it. The member fields hold the progress, and ciz
 * derives the state of the controls from them, so it has to be called after they change.
 * Cancelling only sets a flag, which the loop looks at between its steps.
 */
#include "sorubankas_pdf_import_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "platform/file_dialogs.h"
#include "services/ai_exception.h"
#include "services/pdf/pdf_metin.h"
#include "sorubankas_ai_onizleme_view.h"
#include "sorubankas_kategori.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_ui.h"
#include "widgets/app_shell.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrentRun>

using namespace std::chrono_literals;

namespace {
constexpr int kMaxSide = 2600;

// What a worker hands back for one page. An empty png means failure, and error then holds the text
// to show.
struct Sayfa
{
    QByteArray png;
    QString error;
};
} // namespace

int SorubankasPdfImportView::sayfaSayisi(const QString &path, QString *error)
{
    return PdfMetin::sayfaSayisi(path, error);
}

// Opens the document anew on each call, so worker threads share no open document. `page` counts
// from 0, and `error` must point to a string, since the failure paths write to it unchecked; on
// success it is left untouched.
QByteArray SorubankasPdfImportView::sayfaPng(const QString &path, int page, int dpi, QString *error)
{
    PdfOpenError loaded = PdfOpenError::none;
    const std::unique_ptr<PdfPages> doc = PdfReader::open(path, loaded);
    if (!doc) {
        *error = PdfMetin::acmaHatasi(loaded);
        return {};
    }
    QSizeF points = doc->pagePointSize(page);
    // PDF points are 1/72 inch, so a page 720 points wide becomes 1500 pixels at 150 dpi.
    QSize px = (points * dpi / 72.0).toSize();
    if (px.isEmpty()) {
        *error = QStringLiteral("Sayfa okunamadı.");
        return {};
    }
    // Limits the longer side and keeps the proportions: 3000 x 2250 becomes 2600 x 1950. Smaller
    // pages are not enlarged.
    if (std::max(px.width(), px.height()) > kMaxSide)
        px.scale(kMaxSide, kMaxSide, Qt::KeepAspectRatio);
    QImage image = doc->render(page, px);
    if (image.isNull()) {
        *error = QStringLiteral("Sayfa çizilemedi.");
        return {};
    }
    // Transparent areas are laid over white, so the PNG does not depend on how a reader treats
    // alpha.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so painting on `flat` is
        // finished before it is assigned.
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG")) {
        *error = QStringLiteral("Sayfa PNG olarak kodlanamadı.");
        return {};
    }
    return png;
}

SorubankasPdfImportView::SorubankasPdfImportView(SoruSahibi sahip, bool route, QWidget *parent)
    : QWidget(parent)
    , m_sahip(std::move(sahip))
    , m_filtre(new SoruKategoriSecimi(this))
{
    setObjectName(QStringLiteral("pdfImportView"));
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(12);
    QLabel *hint = SB::hintBox(
        QStringLiteral("PDF dosyasını Claude Vision sayfa sayfa analiz eder. Her sayfadaki "
                       "soruları otomatik çıkarır, sonra onaylayarak kaydedersin."),
        inner);
    column->addWidget(hint);
    column->addWidget(
        new SoruKategoriAlanlari(m_filtre, SoruKategoriAlanlari::Dizilim::column, true, inner));
    m_sec = SB::outlinedButton(Fa::filePdfRegular, QStringLiteral("PDF Seç"), inner);
    m_sec->setObjectName(QStringLiteral("pdfSec"));
    connect(m_sec, &QPushButton::clicked, this, &SorubankasPdfImportView::pdfSec);
    column->addWidget(m_sec);
    m_bar = new QProgressBar(inner);
    m_bar->setObjectName(QStringLiteral("pdfIlerleme"));
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(8);
    m_bar->setStyleSheet(SB::sheet(
        QStringLiteral("QProgressBar { background: #F3F4F6; border: none; border-radius: 4px; }"
                       "QProgressBar::chunk { background: #A435F0; border-radius: 4px; }")));
    column->addWidget(m_bar);
    m_durum = SB::secondary({}, inner);
    m_durum->setObjectName(QStringLiteral("pdfDurum"));
    m_durum->setAlignment(Qt::AlignCenter);
    column->addWidget(m_durum);
    m_durdur = SB::outlinedButton(Fa::stop, QStringLiteral("İptal"), inner);
    m_durdur->setObjectName(QStringLiteral("pdfIptal"));
    connect(m_durdur, &QPushButton::clicked, this, &SorubankasPdfImportView::iptal);
    column->addWidget(m_durdur);
    m_basla = SB::accentButton(Fa::wandMagicSparkles, QStringLiteral("AI Analizini Başlat"), inner);
    m_basla->setObjectName(QStringLiteral("pdfBasla"));
    connect(m_basla, &QPushButton::clicked, this, [this] { Guarded::start(basla()); });
    column->addWidget(m_basla);
    m_uyari = SB::warningBox(QStringLiteral("pdfUyari"), inner);
    column->addWidget(m_uyari);
    column->addStretch(1);
    QScrollArea *scroll = SB::scrollArea(inner);
    AppShell::fill(this,
                   {QStringLiteral("PDF'den AI ile Soru Çıkar"),
                    {QStringLiteral("Soru Bankası"), QStringLiteral("İçe Aktar")},
                    UserRole::kurum,
                    scroll,
                    {},
                    nullptr,
                    route,
                    nullptr});
    // Runs on its own while the constructor goes on; the ciz call after it puts the controls into
    // their idle state.
    Guarded::start(m_filtre->seviyeleriYukle());
    ciz();
}

// Brings the controls in line with the fields. During a run the file button and the category
// choice are locked and the cancel button takes the place of the start button.
void SorubankasPdfImportView::ciz()
{
    m_filtre->kilitli = m_calisiyor;
    m_sec->setText(m_dosya.isEmpty() ? QStringLiteral("PDF Seç") : QFileInfo(m_dosya).fileName());
    m_sec->setEnabled(!m_calisiyor);
    m_bar->setVisible(m_calisiyor);
    m_durum->setVisible(m_calisiyor);
    m_durdur->setVisible(m_calisiyor);
    m_basla->setVisible(!m_calisiyor);
    m_basla->setEnabled(!m_dosya.isEmpty());
    if (m_sayfaSayisi >= 1) {
        m_bar->setRange(0, m_sayfaSayisi);
        // The bar follows finished pages, the text the page in work: while page 4 of 10 is being
        // read, the bar stands at 3 and the text says 4.
        m_bar->setValue(m_tamamlanan);
    } else {
        // A range of 0 to 0 makes QProgressBar show a busy animation, which fits the time before
        // the page count is known.
        m_bar->setRange(0, 0);
    }
    m_durum->setText(QStringLiteral("İşleniyor: Sayfa %1  ·  Bulunan soru: %2")
                         .arg(m_islenen)
                         .arg(m_taslaklar.size()));
    m_uyari->setVisible(!m_atlanan.isEmpty());
    m_uyari->setText(QStringLiteral("Okunamayan sayfalar:\n") + m_atlanan.join(u'\n'));
}

void SorubankasPdfImportView::pdfSec()
{
    const QStringList paths = FileDialogs::current()->openFiles(
        QStringLiteral("PDF seç"), QStringLiteral("PDF (*.pdf)"), false);
    if (!paths.isEmpty())
        setDosya(paths.first());
}

void SorubankasPdfImportView::setDosya(const QString &path)
{
    // A run in progress keeps its file; changing it here would also clear the drafts being
    // collected.
    if (m_calisiyor)
        return;
    m_dosya = path;
    m_taslaklar.clear();
    m_atlanan.clear();
    m_islenen = 0;
    m_tamamlanan = 0;
    m_sayfaSayisi = 0;
    ciz();
}

// Every check before m_calisiyor is set may simply return. After that point, an early exit with
// the widget still alive has to reset the flag and redraw, or the view would stay locked.
QCoro::Task<> SorubankasPdfImportView::basla()
{
    if (m_calisiyor)
        co_return;
    if (m_dosya.isEmpty()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("Önce bir PDF seçin"));
        co_return;
    }
    if (!m_filtre->secim().tam()) {
        SB::snackInfo(QStringLiteral("Eksik"), QStringLiteral("Seviye/ders/konu seçin"));
        co_return;
    }
    const QFileInfo info(m_dosya);
    if (!info.isFile() || !info.isReadable()) {
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Dosya okunamadı: ") + m_dosya);
        co_return;
    }
    if (info.size() > kMaxBytes) {
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("PDF çok büyük (en fazla 60 MB)."));
        co_return;
    }
    // The workers get their own copy of the path and touch no member of the widget. The category
    // is also fixed here, so the preview receives the one the run began with.
    const QString pdf = m_dosya;
    const SoruKategori k = m_filtre->secim();
    m_calisiyor = true;
    // Clears a cancel left from an earlier run, which would otherwise stop this one at its first
    // page.
    m_iptal = false;
    m_taslaklar.clear();
    m_atlanan.clear();
    m_islenen = 0;
    m_tamamlanan = 0;
    m_sayfaSayisi = 0;
    ciz();
    QPointer<SorubankasPdfImportView> self(this);
    QFuture<std::pair<int, QString>> counting = QtConcurrent::run([pdf] {
        QString error;
        const int n = sayfaSayisi(pdf, &error);
        return std::pair<int, QString>(n, error);
    });
    const std::pair<int, QString> count = co_await counting;
    if (!self)
        co_return;
    // A count of 100 passes and 101 is refused. A count of 0 also passes: the loop does not run
    // and the empty-result message follows.
    if (count.first < 0 || count.first > kMaxPages) {
        m_calisiyor = false;
        ciz();
        SB::snackError(QStringLiteral("Hata"),
                       count.first < 0
                           ? count.second
                           : QStringLiteral("PDF en fazla %1 sayfa olabilir.").arg(kMaxPages));
        co_return;
    }
    m_sayfaSayisi = count.first;
    for (int page = 0; page < count.first; ++page) {
        if (!self)
            co_return;
        if (m_iptal)
            break;
        m_islenen = page + 1;
        ciz();
        QFuture<Sayfa> rendering = QtConcurrent::run([pdf, page] {
            Sayfa s;
            s.png = sayfaPng(pdf, page, 150, &s.error);
            return s;
        });
        const Sayfa sayfa = co_await rendering;
        if (!self)
            co_return;
        // A page that cannot be rendered ends the whole run without a preview, unlike an AI error
        // below, which costs only that page.
        if (sayfa.png.isEmpty()) {
            m_calisiyor = false;
            ciz();
            SB::snackError(QStringLiteral("Hata"), sayfa.error);
            co_return;
        }
        // Checked again because a cancel may arrive during rendering; stopping here spares the AI
        // request.
        if (m_iptal)
            break;
        try {
            QCoro::Task<QList<AiSoruTaslak>> call = SorubankasAi::analyzeMultipleQuestionImage(
                sayfa.png, QStringLiteral("image/png"));
            const QList<AiSoruTaslak> drafts = co_await std::move(call);
            if (!self)
                co_return;
            m_taslaklar << drafts;
        } catch (const AiException &e) {
            if (!self)
                co_return;
            const QString n = QString::number(page + 1);
            // Kept for the warning box, which stays visible after the brief message is gone.
            m_atlanan << QStringLiteral("Sayfa ") + n + QStringLiteral(": ") + e.message();
            SB::snackError(
                QStringLiteral("Sayfa ") + n, QStringLiteral("Atlandı: ") + e.message(), 2000);
        }
        // Skipped pages count as finished too, so the bar still reaches its end.
        m_tamamlanan = page + 1;
        ciz();
    }
    m_calisiyor = false;
    ciz();
    // Also catches a cancel made during the last page's AI call, after which the loop ends by
    // itself. The drafts stay in m_taslaklar, but no preview opens.
    if (m_iptal) {
        SB::snackInfo(
            QStringLiteral("İptal edildi"),
            QStringLiteral("%1 soru bulunmuştu; önizleme açılmadı.").arg(m_taslaklar.size()));
        co_return;
    }
    if (m_taslaklar.isEmpty()) {
        SB::snackInfo(QStringLiteral("Boş"), QStringLiteral("PDF'den hiç soru çıkarılamadı"));
        co_return;
    }
    AiOnizlemeView::ac(
        {m_taslaklar, k.seviyeId(), k.dersId(), k.konuId(), m_sahip, SoruKaynak::pdf});
}

void SorubankasPdfImportView::ac(SoruSahibi sahip, std::function<void()> closed)
{
    // With no active navigator nothing opens, and `closed` is not called. Otherwise it runs from
    // the route's result callback, whose value is ignored.
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/soru-bankasi/pdf-import"),
                  QVariant::fromValue(std::move(sahip)),
                  [closed = std::move(closed)](const QVariant &) {
                      if (closed)
                          closed();
                  });
}
