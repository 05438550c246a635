/*
 * Searches the shared questions and copies a chosen one into the user's library. The filter fields
 * feed yukle, which fetches a list into MarketSoruModel; MarketSoruDelegate lays each row out as a
 * card and reports clicks, which start ekle. The model's two id sets hold the state of the copies,
 * and the delegate reads them to choose the button. Fetch and copy are coroutines that may outlive
 * the view, so both check that it still exists after their co_await.
 */
#include "sorubankas_marketplace_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_kategori.h"
#include "sorubankas_kategori_alanlari.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kMarketAra = 10;
constexpr int kMarketPad = 14;

QColor zorlukRenk(SoruZorluk z)
{
    return QColor::fromRgba(z == SoruZorluk::kolay ? 0xFF2E7D32
                            : z == SoruZorluk::zor ? 0xFFC62828
                                                   : 0xFFEF6C00);
}

SBKartDelegate::Cip rozet(const QString &text, const QColor &color)
{
    QColor fill = color;
    fill.setAlphaF(0.14);
    return {text, AppTypography::font(11, 600), color, fill, {}, {}};
}
} // namespace

void MarketSoruModel::kopyaBasladi(qint64 id)
{
    m_kopyalaniyor.insert(id);
    satirDegisti(id);
}

// Both sets are updated before the repaint. After a failure the id is no longer marked as running,
// so the card offers the copy again.
void MarketSoruModel::kopyaBitti(qint64 id, bool basarili)
{
    m_kopyalaniyor.remove(id);
    if (basarili)
        m_kopyalanan.insert(id);
    satirDegisti(id);
}

// An id that is not in the current list repaints nothing, but the sets outlast a new search: a
// copied question that comes back later still shows as copied. The loop goes on after a hit, so a
// repeated id is repainted in each of its rows.
void MarketSoruModel::satirDegisti(qint64 id)
{
    for (int i = 0; i < size(); ++i) {
        if (at(i).id == id)
            Q_EMIT dataChanged(index(i), index(i));
    }
}

// The cast needs an index straight from MarketSoruModel; a proxy model in between would break it.
qint64 MarketSoruDelegate::anahtar(const QModelIndex &index) const
{
    return static_cast<const MarketSoruModel *>(index.model())->at(index.row()).id;
}

void MarketSoruDelegate::yerlestir(Kart &kart,
                                   const QModelIndex &index,
                                   const QRect &row,
                                   QStyle::State state) const
{
    const auto *model = static_cast<const MarketSoruModel *>(index.model());
    const Soru &s = model->at(index.row());
    const QRect card = row.adjusted(0, 0, 0, -kMarketAra);
    kart.kutu(card,
              SB::color(SB::kCard),
              (state & QStyle::State_HasFocus) ? SB::color(SB::kAccent) : SB::color(SB::kLine),
              14);
    const QRect inner = card.adjusted(kMarketPad, 12, -kMarketPad, -12);

    // The copy button (or its "Eklendi") at the right under the badges,
    // centred beside the text once its height is known.
    const QFont dugmeFont = AppTypography::font(13, 600);
    const bool kopyalandi = model->kopyalandi(index.row());
    const bool suruyor = model->kopyalaniyor(index.row());
    const QString dugmeYazi = kopyalandi ? QStringLiteral("Eklendi")
                              : suruyor  ? QStringLiteral("Ekleniyor…")
                                         : QStringLiteral("Kütüphaneme Ekle");
    // Measured from the full label in every state, so the text column keeps its width and line
    // breaks when the button changes.
    const int dugmeW
        = QFontMetrics(dugmeFont).horizontalAdvance(QStringLiteral("Kütüphaneme Ekle")) + 48;
    const int dugmeH = kopyalandi ? 28 : 38;
    const int x = inner.left();
    const int w = std::max(60, inner.width() - dugmeW - 12);

    const QFont alt = AppTypography::font(12);
    const QString kullanim = QString::number(s.kullanimSayisi) + QStringLiteral(" kez kullanıldı");
    const int kullanimW = QFontMetrics(alt).horizontalAdvance(kullanim);
    // The badges share their line with the usage count at the right, so its width and 8 px are
    // taken off the width they may fill.
    const int rozetBitis = kart.akis({rozet(SoruTipKod::label(s.tip), QColor::fromRgba(0xFF1565C0)),
                                      rozet(SoruZorlukKod::label(s.zorluk), zorlukRenk(s.zorluk))},
                                     x,
                                     std::max(60, inner.width() - kullanimW - 8),
                                     inner.top(),
                                     22,
                                     6);
    // Centres the count in the 22 px badge row: a line spacing of 16 starts it 3 px down.
    kart.metin(QRect(x, inner.top() + (22 - QFontMetrics(alt).lineSpacing()) / 2, inner.width(), 0),
               {kullanim},
               alt,
               SB::color(SB::kSecondary),
               Qt::AlignRight | Qt::AlignVCenter);
    int y = rozetBitis + 8;
    const QFont metin = AppTypography::font(14);
    y += kart.metin(
        QRect(x, y, w, 0), satirlar(s.soruMetni, metin, w, 3), metin, SB::color(SB::kText));
    const QString ad = s.yukleyenAd.value_or(QString());
    if (!ad.isEmpty()) {
        y += 6;
        y += kart.metin(
            QRect(x, y, w, 0),
            {QFontMetrics(alt).elidedText(QStringLiteral("Yükleyen: ") + ad, Qt::ElideRight, w)},
            alt,
            SB::color(SB::kSecondary));
    }
    const int govde = rozetBitis + 8; // the text and the button start under the badges
    // With row.top() 0 and rozetBitis 34, govde is 42. Text that ends at 100 gives bottom 112 and
    // a height of 122 with the gap; a 38 px button then starts at 42 + (112 - 12 - 42 - 38) / 2 =
    // 52, leaving 10 px above and below it. With short text the button sets the height.
    const int bottom = std::max(y, govde + dugmeH) + 12;
    kart.yukseklik = bottom - row.top() + kMarketAra;

    // QRect::right() is left + width - 1, hence the + 1.
    const QRect dugme(
        inner.right() - dugmeW + 1, govde + (bottom - 12 - govde - dugmeH) / 2, dugmeW, dugmeH);
    // A copied question gets a chip in place of the button and returns before the target ekle is
    // set.
    if (kopyalandi) {
        const QColor yesil = QColor::fromRgba(0xFF2E7D32);
        QColor dolgu = yesil;
        dolgu.setAlphaF(0.14);
        Cip c{dugmeYazi, AppTypography::font(12, 600), yesil, dolgu, {}, Fa::check};
        const int cw = std::min(dugmeW, cipGenisligi(c, dugmeH));
        kart.cip(QPoint(dugme.right() - cw + 1, dugme.top()), c, dugmeH, dugmeW);
        return;
    }
    QColor accent = SB::color(SB::kAccent);
    if (suruyor)
        accent.setAlphaF(0.55);
    kart.kutu(dugme, accent, {}, 10);
    // Must follow kutu directly, as last() is the box just added. A running copy has target 0, so
    // a click on it does not start ekle.
    kart.parcalar.last().hedef = suruyor ? 0 : ekle;
    const int yaziW = QFontMetrics(dugmeFont).horizontalAdvance(dugmeYazi);
    // The 22 px are the 14 px icon and a gap of 8. In a button 170 px wide with 122 px of text the
    // icon starts 13 px in and the text at 35, which leaves 13 px at the right. A running copy has
    // no icon, and its text is centred on the full width.
    const int bas = dugme.left() + (dugme.width() - yaziW - 22) / 2;
    if (!suruyor)
        kart.ikon(QRect(bas, dugme.top(), 14, dugmeH), Fa::download, Qt::white, 13);
    kart.metin(QRect(suruyor ? dugme.left() : bas + 22,
                     dugme.top() + (dugmeH - QFontMetrics(dugmeFont).lineSpacing()) / 2,
                     suruyor ? dugme.width() : yaziW + 2,
                     0),
               {dugmeYazi},
               dugmeFont,
               Qt::white,
               suruyor ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter));
}

SorubankasMarketplaceView::SorubankasMarketplaceView(SoruSahibi sahip, bool route, QWidget *parent)
    : QWidget(parent)
    , m_sahip(std::move(sahip))
    , m_filtre(new SoruKategoriSecimi(this))
    , m_model(new MarketSoruModel(this))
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

    // The order of the pages is the index durumuGoster uses: 0 loading, 1 no result, 2 the list.
    m_stack->addWidget(new SBLoading(QStringLiteral("Yükleniyor…")));
    QLabel *none = SB::secondary(QStringLiteral("Sonuç yok"));
    none->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(none);
    auto *delegate = new MarketSoruDelegate(this);
    m_liste = delegate->liste(m_model, QStringLiteral("marketListesi"));
    m_liste->setAccessibleName(QStringLiteral("Marketplace soruları"));
    connect(delegate, &SBKartDelegate::tiklandi, this, [this](int row, int hedef) {
        // The row is checked against the model, as a new search can leave a shorter list. ekle
        // takes the question by value, so its coroutine keeps it when the records change.
        if (hedef == MarketSoruDelegate::ekle && row < m_model->size())
            Guarded::start(ekle(m_model->at(row)));
    });
    m_stack->addWidget(m_liste);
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
    // Each call takes a number, and only the newest may store its answer. If read 4 is still
    // running when 5 starts, the answer to 4 is dropped and the loading page stays until 5
    // arrives.
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    durumuGoster();
    QPointer<SorubankasMarketplaceView> self(this);
    QCoro::Task<QList<Soru>> call = SoruBankasiApiService::marketplace(f);
    QList<Soru> list = co_await std::move(call);
    // self is tested first, since m_okuma may not be read once the view is gone.
    if (!self || okuma != m_okuma)
        co_return;
    m_model->setRecords(std::move(list));
    m_yukleniyor = false;
    durumuGoster();
}

void SorubankasMarketplaceView::durumuGoster()
{
    m_stack->setCurrentIndex(m_yukleniyor ? 0 : m_model->isEmpty() ? 1 : 2);
}

QCoro::Task<> SorubankasMarketplaceView::ekle(Soru soru)
{
    // A second click finds the id in one of the sets, since kopyaBasladi marks it before the
    // coroutine first waits.
    if (m_model->kopyalaniyorMu(soru.id) || m_model->kopyalanan().contains(soru.id))
        co_return;
    m_model->kopyaBasladi(soru.id);
    QPointer<SorubankasMarketplaceView> self(this);
    QCoro::Task<std::optional<qint64>> call
        = SoruBankasiApiService::kutuphaneyeEkle(soru.id, m_sahip.ad, m_sahip.id, m_sahip.rol);
    const std::optional<qint64> id = co_await std::move(call);
    if (!self)
        co_return;
    m_model->kopyaBitti(soru.id, bool(id));
    if (!id) {
        SB::snackError(QStringLiteral("Hata"), QStringLiteral("Eklenemedi"));
        co_return;
    }
    SB::snackSuccess(QStringLiteral("Eklendi"), QStringLiteral("Soru kütüphanene kopyalandı"));
}

// Without an active navigator nothing opens and closed is not called. The value handed to the
// callback is ignored.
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
