/*
 * Shows a PDF file from disk in the shared office viewer page. The constructor describes the
 * viewer to the base class, puts a PDF view inside it and connects the two: the base's buttons
 * turn pages, and the view reports the page reached. `ac()` loads the file both for the first
 * opening and for a retry, and ends in either the ready or the failure state.
 */
#include "deneme_pdf_sayfasi.h"

#include "core/user_notifier.h"
#include "platform/share_service.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "widgets/icons/icons.h"

#include <QFile>
#include <QTimer>

namespace {
const QColor kPdfArkaPlan = QColor::fromRgb(0xFFEEEEEE);

// Describes the page for the base class. The share action receives a plain `QWidget`, and its cast
// holds only because this description is given to no other class than `DenemePdfSayfasi`.
Ofis::Goruntuleyici goruntuleyici(const QString &baslik, const DenemePdfSayfasi::Ayar &ayar)
{
    Ofis::Goruntuleyici g;
    g.baslik = baslik;
    g.renk = ayar.bar;
    g.zemin = kPdfArkaPlan;
    g.hataBasligi = QStringLiteral("PDF yüklenemedi");
    g.eylemler.append({MaterialIcon::share, ayar.paylasIpucu, QStringLiteral("paylas"), [](QWidget *sayfa) {
                           static_cast<DenemePdfSayfasi *>(sayfa)->paylas();
                       }});
    return g;
}
} // namespace

DenemePdfSayfasi::Ayar DenemePdfSayfasi::denemeAyari()
{
    return {QColor::fromRgb(0xFF00695C), QStringLiteral("Paylaş / İndir"), QStringLiteral("Deneme Sınavı")};
}

DenemePdfSayfasi::Ayar DenemePdfSayfasi::lgsAyari()
{
    return {QColor::fromRgb(0xFF1976D2), {}, QStringLiteral("LGS Deneme Sınavı")};
}

// The title is needed twice. The base class is initialised first and must still find
// `sinavBasligi` intact, so only the later `m_baslik` may move from it. An empty title falls back
// to the variant's default in both places.
DenemePdfSayfasi::DenemePdfSayfasi(QString pdfPath, QString sinavBasligi, Ayar ayar, QWidget *parent)
    : OfisGoruntuleyici(goruntuleyici(sinavBasligi.isEmpty() ? ayar.varsayilanBaslik : sinavBasligi, ayar), parent)
    , m_pdfPath(std::move(pdfPath))
    , m_baslik(sinavBasligi.isEmpty() ? ayar.varsayilanBaslik : std::move(sinavBasligi))
{
    setObjectName(QStringLiteral("denemePdfSayfasi"));
    m_gorunum = new PdfBytesView(kPdfArkaPlan, this);
    m_gorunum->setTekSayfa(true);
    setIcerik(m_gorunum);
    // Keeps the page number and the base's display together when the page is turned in the view.
    connect(m_gorunum, &PdfBytesView::currentPageChanged, this, [this](int sayfa) {
        m_currentPage = sayfa;
        setSayfa(m_currentPage, m_totalPages);
    });
    connect(this, &OfisGoruntuleyici::onceIstendi, m_gorunum, &PdfBytesView::onceki);
    connect(this, &OfisGoruntuleyici::sonrakiIstendi, m_gorunum, &PdfBytesView::sonraki);
    connect(this, &OfisGoruntuleyici::tekrarIstendi, this, &DenemePdfSayfasi::ac);
    yukleniyor();
    // The document opens after the page has been shown.
    QTimer::singleShot(0, this, &DenemePdfSayfasi::ac);
}

// Either step can fail, opening the file or reading it as a PDF, and both leave their text in
// `neden`. An empty optional means success.
void DenemePdfSayfasi::ac()
{
    QFile dosya(m_pdfPath);
    std::optional<QString> neden;
    if (!dosya.open(QIODevice::ReadOnly))
        neden = dosya.errorString();
    else
        neden = m_gorunum->open(dosya.readAll());
    if (neden) {
        // A failed retry must not leave the page count of an earlier opening behind.
        m_totalPages = 0;
        hata(*neden);
        return;
    }
    m_totalPages = m_gorunum->pageCount();
    m_currentPage = 1;
    setSayfa(m_currentPage, m_totalPages);
    hazir();
}

// Shares the file by its path, not the bytes loaded, so it does not depend on the document having
// opened.
void DenemePdfSayfasi::paylas()
{
    const QString neden = ShareService::current().share({m_pdfPath}, m_baslik);
    if (!neden.isEmpty())
        UserNotifier::error(QStringLiteral("Hata"), neden);
}
