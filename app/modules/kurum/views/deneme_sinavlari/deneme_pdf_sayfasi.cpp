#include "deneme_pdf_sayfasi.h"

#include "core/navigation/app_navigator.h"
#include "core/user_notifier.h"
#include "platform/share_service.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kPdfArkaPlan = QColor::fromRgb(0xFFEEEEEE);

QToolButton *barDugmesi(const IconGlyph &ikon, const QString &ipucu, QWidget *ebeveyn)
{
    auto *b = new QToolButton(ebeveyn);
    b->setIcon(Icons::icon(ikon, Qt::white));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 6px; }"
                                    "QToolButton:disabled { opacity: 0.4; }"));
    return b;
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

DenemePdfSayfasi::DenemePdfSayfasi(QString pdfPath, QString sinavBasligi, Ayar ayar, QWidget *parent)
    : QWidget(parent)
    , m_pdfPath(std::move(pdfPath))
    , m_baslik(sinavBasligi.isEmpty() ? ayar.varsayilanBaslik : std::move(sinavBasligi))
{
    setObjectName(QStringLiteral("denemePdfSayfasi"));
    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(0, 0, 0, 0);
    kolon->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pdfBar"));
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, ayar.bar);
    bar->setPalette(p);
    bar->setFixedHeight(56);
    auto *satir = new QHBoxLayout(bar);
    satir->setContentsMargins(6, 0, 8, 0);
    satir->setSpacing(4);
    auto *geri = barDugmesi(MaterialIcon::arrowBack, QStringLiteral("Geri"), bar);
    geri->setObjectName(QStringLiteral("geri"));
    connect(geri, &QToolButton::clicked, this, [] {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    satir->addWidget(geri);
    auto *baslik = AtlasUi::label(m_baslik, 17, 700, Qt::white, bar);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setMinimumWidth(40);
    satir->addWidget(baslik, 1);
    m_onceki = barDugmesi(MaterialIcon::chevronLeft, QStringLiteral("Önceki sayfa"), bar);
    m_onceki->setObjectName(QStringLiteral("onceki"));
    satir->addWidget(m_onceki);
    m_sayac = AtlasUi::label({}, 14, 600, Qt::white, bar);
    m_sayac->setObjectName(QStringLiteral("sayac"));
    satir->addWidget(m_sayac);
    m_sonraki = barDugmesi(MaterialIcon::chevronRight, QStringLiteral("Sonraki sayfa"), bar);
    m_sonraki->setObjectName(QStringLiteral("sonraki"));
    satir->addWidget(m_sonraki);
    auto *paylasDugmesi = barDugmesi(MaterialIcon::share, ayar.paylasIpucu, bar);
    paylasDugmesi->setObjectName(QStringLiteral("paylas"));
    if (ayar.paylasIpucu.isEmpty())
        paylasDugmesi->setToolTip({});
    connect(paylasDugmesi, &QToolButton::clicked, this, &DenemePdfSayfasi::paylas);
    satir->addWidget(paylasDugmesi);
    kolon->addWidget(bar);

    auto *govde = new QWidget(this);
    govde->setAutoFillBackground(true);
    QPalette gp = govde->palette();
    gp.setColor(QPalette::Window, kPdfArkaPlan);
    govde->setPalette(gp);
    m_govde = new QStackedLayout(govde);
    m_yukleniyor = new QWidget(govde);
    auto *yk = new QVBoxLayout(m_yukleniyor);
    yk->addStretch();
    yk->addWidget(AtlasUi::spinner(m_yukleniyor, ayar.bar), 0, Qt::AlignHCenter);
    yk->addStretch();
    m_hata = new QWidget(govde);
    auto *hk = new QVBoxLayout(m_hata);
    hk->setContentsMargins(24, 24, 24, 24);
    hk->addStretch();
    hk->addWidget(new IconLabel(MaterialIcon::errorOutline, 56, AtlasUi::red(), m_hata), 0, Qt::AlignHCenter);
    auto *hb = AtlasUi::label(QStringLiteral("PDF yüklenemedi"), 17, 700, AtlasUi::red(), m_hata);
    hb->setAlignment(Qt::AlignCenter);
    hk->addWidget(hb);
    m_hataMetni = AtlasUi::label({}, 12, 400, QColor::fromRgb(0xFF757575), m_hata);
    m_hataMetni->setObjectName(QStringLiteral("hataMetni"));
    m_hataMetni->setAlignment(Qt::AlignCenter);
    m_hataMetni->setWordWrap(true);
    hk->addWidget(m_hataMetni);
    hk->addStretch();
    m_gorunum = new PdfBytesView(kPdfArkaPlan, govde);
    m_gorunum->setTekSayfa(true);
    connect(m_gorunum, &PdfBytesView::currentPageChanged, this, [this](int sayfa) {
        m_currentPage = sayfa;
        tazele();
    });
    connect(m_onceki, &QToolButton::clicked, m_gorunum, &PdfBytesView::onceki);
    connect(m_sonraki, &QToolButton::clicked, m_gorunum, &PdfBytesView::sonraki);
    m_govde->addWidget(m_yukleniyor);
    m_govde->addWidget(m_hata);
    m_govde->addWidget(m_gorunum);
    kolon->addWidget(govde, 1);
    tazele();
    // The document opens after the page has been shown.
    QTimer::singleShot(0, this, &DenemePdfSayfasi::ac);
}

QString DenemePdfSayfasi::sayacMetni() const
{
    return m_totalPages > 0 ? QStringLiteral("%1 / %2").arg(m_currentPage).arg(m_totalPages) : QString();
}

QString DenemePdfSayfasi::hataMetni() const
{
    return m_govde->currentWidget() == m_hata ? m_hataMetni->text() : QString();
}

void DenemePdfSayfasi::ac()
{
    QFile dosya(m_pdfPath);
    std::optional<QString> hata;
    if (!dosya.open(QIODevice::ReadOnly))
        hata = dosya.errorString();
    else
        hata = m_gorunum->open(dosya.readAll());
    if (hata) {
        m_hataMetni->setText(*hata);
        m_govde->setCurrentWidget(m_hata);
        m_totalPages = 0;
    } else {
        m_totalPages = m_gorunum->pageCount();
        m_currentPage = 1;
        m_govde->setCurrentWidget(m_gorunum);
        m_gorunum->setFocus();
    }
    tazele();
}

void DenemePdfSayfasi::tazele()
{
    const bool acik = m_totalPages > 0;
    m_sayac->setText(sayacMetni());
    m_sayac->setVisible(acik);
    m_onceki->setVisible(acik && m_totalPages > 1);
    m_sonraki->setVisible(acik && m_totalPages > 1);
    m_onceki->setEnabled(m_currentPage > 1);
    m_sonraki->setEnabled(m_currentPage < m_totalPages);
}

void DenemePdfSayfasi::paylas()
{
    const QString hata = ShareService::current().share({m_pdfPath}, m_baslik);
    if (!hata.isEmpty())
        UserNotifier::error(QStringLiteral("Hata"), hata);
}
