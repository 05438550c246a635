#include "sorubankas_marketplace_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_kategori.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_ui.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel *badge(const QString &text, QRgb color, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QColor c = QColor::fromRgba(color);
    QColor fill = c;
    fill.setAlphaF(0.14);
    l->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 6px; padding: 2px "
                                    "8px; font-weight: 600; font-size: 11px;")
                         .arg(fill.name(QColor::HexArgb), c.name()));
    return l;
}
} // namespace

SorubankasMarketplaceView::SorubankasMarketplaceView(SoruSahibi sahip, bool route, QWidget *parent)
    : QWidget(parent)
    , m_sahip(std::move(sahip))
    , m_filtre(new SoruKategoriSecimi(this))
    , m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("marketplaceView"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 14, 16, 0);
    column->setSpacing(10);
    QFrame *filters = SB::card(body);
    auto *fc = new QVBoxLayout(filters);
    fc->setContentsMargins(14, 12, 14, 12);
    fc->addWidget(
        new SoruKategoriAlanlari(m_filtre, SoruKategoriAlanlari::Dizilim::grid, false, filters));
    auto *search = new QHBoxLayout;
    m_arama = new SBSearchField(QStringLiteral("Ara…"), filters);
    connect(m_arama, &SBSearchField::submitted, this, [this] { Guarded::start(yukle()); });
    search->addWidget(m_arama, 1);
    QPushButton *filtrele = SB::accentButton({}, QStringLiteral("Filtrele"), filters);
    filtrele->setObjectName(QStringLiteral("filtrele"));
    connect(filtrele, &QPushButton::clicked, this, [this] { Guarded::start(yukle()); });
    search->addWidget(filtrele);
    fc->addLayout(search);
    column->addWidget(filters);

    m_stack->addWidget(new SBLoading(QStringLiteral("Yükleniyor…")));
    QLabel *none = SB::secondary(QStringLiteral("Sonuç yok"));
    none->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(none);
    m_stack->addWidget(SB::cardColumn(&m_liste));
    column->addWidget(m_stack, 1);
    AppShell::fill(this,
                   {QStringLiteral("Marketplace"),
                    {QStringLiteral("Soru Bankası")},
                    UserRole::kurum,
                    body,
                    {},
                    nullptr,
                    route,
                    nullptr});
    Guarded::start(m_filtre->seviyeleriYukle());
    Guarded::start(yukle());
}

QCoro::Task<> SorubankasMarketplaceView::yukle()
{
    SoruBankasiFiltre f;
    const SoruKategori k = m_filtre->secim();
    f.seviyeId = k.seviyeId();
    f.dersId = k.dersId();
    f.konuId = k.konuId();
    f.q = m_arama->text().trimmed();
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    ciz();
    QPointer<SorubankasMarketplaceView> self(this);
    QCoro::Task<QList<Soru>> call = SoruBankasiApiService::marketplace(f);
    QList<Soru> list = co_await std::move(call);
    if (!self || okuma != m_okuma)
        co_return;
    m_sonuclar = std::move(list);
    m_yukleniyor = false;
    ciz();
}

void SorubankasMarketplaceView::ciz()
{
    SB::clearLayout(m_liste);
    m_stack->setCurrentIndex(m_yukleniyor ? 0 : m_sonuclar.isEmpty() ? 1 : 2);
    if (m_yukleniyor)
        return;
    for (const Soru &s : std::as_const(m_sonuclar)) {
        QFrame *card = SB::card();
        card->setObjectName(QStringLiteral("market_") + QString::number(s.id));
        card->setStyleSheet(
            card->styleSheet().replace(QStringLiteral("#sbCard"), u'#' + card->objectName()));
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(12);
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        auto *badges = new QHBoxLayout;
        badges->setSpacing(6);
        badges->addWidget(badge(SoruTipKod::label(s.tip), 0xFF1565C0, card));
        badges->addWidget(badge(SoruZorlukKod::label(s.zorluk),
                                s.zorluk == SoruZorluk::kolay ? 0xFF2E7D32
                                : s.zorluk == SoruZorluk::zor ? 0xFFC62828
                                                              : 0xFFEF6C00,
                                card));
        badges->addStretch(1);
        QLabel *used = SB::secondary(
            QString::number(s.kullanimSayisi) + QStringLiteral(" kez kullanıldı"), card);
        used->setWordWrap(false);
        badges->addWidget(used);
        column->addLayout(badges);
        auto *text = new QLabel(s.soruMetni, card);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setMaximumHeight(QFontMetrics(text->font()).lineSpacing() * 3 + 2);
        text->setStyleSheet(SB::sheet(QStringLiteral("color: #111827;")));
        column->addWidget(text);
        const QString ad = s.yukleyenAd.value_or(QString());
        if (!ad.isEmpty())
            column->addWidget(SB::secondary(QStringLiteral("Yükleyen: ") + ad, card));
        row->addLayout(column, 1);
        if (m_kopyalanan.contains(s.id)) {
            QLabel *done = badge(QStringLiteral("✓ Eklendi"), 0xFF2E7D32, card);
            done->setObjectName(QStringLiteral("eklendi"));
            row->addWidget(done, 0, Qt::AlignVCenter);
        } else {
            auto *add = new BusyButton(
                Icons::icon(Fa::download, Qt::white), QStringLiteral("Kütüphaneme Ekle"), card);
            add->setObjectName(QStringLiteral("kutuphanemeEkle"));
            add->setSolidColor(SB::color(SB::kAccent), 38);
            add->setBusy(m_kopyalaniyor.contains(s.id), QStringLiteral("Ekleniyor…"));
            connect(add, &QPushButton::clicked, this, [this, s] { Guarded::start(ekle(s)); });
            row->addWidget(add, 0, Qt::AlignVCenter);
        }
        m_liste->addWidget(card);
    }
    m_liste->addStretch(1);
}

QCoro::Task<> SorubankasMarketplaceView::ekle(Soru soru)
{
    if (m_kopyalaniyor.contains(soru.id) || m_kopyalanan.contains(soru.id))
        co_return;
    m_kopyalaniyor.insert(soru.id);
    ciz();
    QPointer<SorubankasMarketplaceView> self(this);
    QCoro::Task<std::optional<qint64>> call
        = SoruBankasiApiService::kutuphaneyeEkle(soru.id, m_sahip.ad, m_sahip.id, m_sahip.rol);
    const std::optional<qint64> id = co_await std::move(call);
    if (!self)
        co_return;
    m_kopyalaniyor.remove(soru.id);
    if (!id) {
        ciz();
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Eklenemedi"));
        co_return;
    }
    m_kopyalanan.insert(soru.id);
    ciz();
    SB::snackSuccess(QStringLiteral("Eklendi"), QStringLiteral("Soru kütüphanene kopyalandı"));
}

void SorubankasMarketplaceView::ac(SoruSahibi sahip, std::function<void()> closed)
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/soru-bankasi/marketplace"),
                  QVariant::fromValue(std::move(sahip)),
                  [closed = std::move(closed)](const QVariant &) {
                      if (closed)
                          closed();
                  });
}
