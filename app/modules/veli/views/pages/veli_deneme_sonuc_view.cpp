/*
 * Loads the trial-exam results of the signed-in parent's child and draws them as a summary card
 * followed by one card per result. The constructor builds the page frame once, draws the waiting
 * state and starts yukle() if a parent is signed in. yukle() changes only the state fields and
 * calls render() before and after the request; render() throws the old body away and builds a new
 * one from those fields. A new state therefore belongs in the fields first and on screen through
 * render(). m_token numbers the loads, so that only the latest one may write its result.
 */
#include "veli_deneme_sonuc_view.h"

#include "core/guarded.h"
#include "models/sinav/deneme_sonucu.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/controllers/veli_cocuk_verisi.h"
#include "modules/veli/views/veli_parcalari.h"
#include "theme/app_theme.h"
#include "widgets/empty_state.h"
#include "widgets/flow_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
namespace P = VeliParcalari;
// The channels are ordered alpha, red, green, blue, so the leading FF makes the colour opaque. The
// page header and both score labels share it.
const QColor kDenemeYesil = QColor::fromRgba(0xFF2E7D32);
} // namespace

VeliDenemeSonucView::VeliDenemeSonucView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("denemeSonuc"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *page = new DanismanPage(false,
                                  {QStringLiteral("Veli")},
                                  {Fa::trophy,
                                   QStringLiteral("Deneme Sonuçları"),
                                   QStringLiteral("Çocuğunuzun deneme sınavı sonuçları"),
                                   kDenemeYesil,
                                   QColor::fromRgba(0xFF66BB6A)},
                                  this,
                                  UserRole::veli);
    column->addWidget(page);
    m_blocks = page->blocks();
    // Runs before the first load starts, while m_yukleniyor is still true and the list empty, so
    // the page opens on the loading row.
    render();
    if (VeliAuthController::bul()->currentUser())
        Guarded::start(yukle());
}

// Runs one load. It works on a copy of the parent record taken before the wait, so a change of the
// record meanwhile cannot alter the id or the fallback name in use here.
QCoro::Task<> VeliDenemeSonucView::yukle()
{
    const std::optional<VeliModel> user = VeliAuthController::bul()->currentUser();
    if (!user)
        co_return;
    // Each load takes the next number. If load 1 is still waiting when load 2 starts, m_token is 2
    // and the late reply of load 1 is dropped.
    const int token = ++m_token;
    QPointer<VeliDenemeSonucView> self(this);
    m_yukleniyor = true;
    // Clearing the message here takes the error row away for as long as the retry runs.
    m_hata.clear();
    render();
    const ApiResponse reply = co_await VeliCocukVerisi::sinavlar(user->id);
    // The view may have been destroyed during the wait. self has to be tested first, because
    // m_token is a member and may only be read while the view exists.
    if (!self || token != m_token)
        co_return;
    m_yukleniyor = false;
    if (const auto s = VeliCocukVerisi::sinavlarOf(reply)) {
        m_sonuclar = s->sonuclar;
        m_cocukAdi = s->cocukAdi.value_or(user->cocukAdi);
    } else {
        // m_sonuclar stays untouched on a failure, so the cards of an earlier load are drawn again
        // below the error row.
        m_hata = reply.message.isEmpty() ? QStringLiteral("Sonuçlar alınamadı") : reply.message;
    }
    render();
}

void VeliDenemeSonucView::render()
{
    // On the first call m_body is null and the delete does nothing. Later it takes the old body,
    // with all its child widgets, out of the layout before the new one is added.
    delete m_body;
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("denemeGovde"));
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(10);
    m_blocks->addWidget(m_body, 1);
    const auto retry = [this] {
        Guarded::start(yukle());
    };
    // The loading row replaces the content only while there is nothing to show. A reload with
    // cards on screen leaves them there.
    if (m_yukleniyor && m_sonuclar.isEmpty()) {
        column->addWidget(P::yukleniyor(m_body, 200));
        column->addStretch(1);
        return;
    }
    if (!m_hata.isEmpty())
        column->addWidget(P::hataSatiri(m_hata, retry, m_body));
    if (m_sonuclar.isEmpty()) {
        // The "no results yet" text would be misleading after a failed load, so an empty list with
        // an error shows the error row alone.
        if (m_hata.isEmpty()) {
            auto *empty = new EmptyState(
                QStringLiteral("Henüz deneme sınavı sonucu bulunamadı\nÇocuğunuzun kurumu deneme "
                               "sınavı yüklediğinde burada görüntülenecek"),
                Fa::trophy,
                m_body);
            empty->setObjectName(QStringLiteral("denemeBos"));
            column->addWidget(empty);
        }
        column->addStretch(1);
        return;
    }
    const AppColors &c = AppTheme::colors();
    QFrame *summary = P::card(m_body, QStringLiteral("denemeOzet"));
    auto *row = new QHBoxLayout(summary);
    row->setContentsMargins(16, 14, 16, 14);
    auto *texts = new QVBoxLayout;
    QLabel *name = P::text(m_cocukAdi, 16, 800, c.textPrimary, summary);
    name->setObjectName(QStringLiteral("denemeCocukAdi"));
    texts->addWidget(name);
    texts->addWidget(P::text(QStringLiteral("%1 deneme sınavı sonucu").arg(m_sonuclar.size()),
                             12,
                             500,
                             c.textMuted,
                             summary));
    row->addLayout(texts, 1);
    auto *last = new QVBoxLayout;
    last->addWidget(
        P::text(QStringLiteral("Son Puan"), 12, 500, c.textMuted, summary), 0, Qt::AlignRight);
    QLabel *score = P::text(DenemeSonucu::sonPuan(m_sonuclar), 20, 800, kDenemeYesil, summary);
    score->setObjectName(QStringLiteral("sonPuan"));
    last->addWidget(score, 0, Qt::AlignRight);
    row->addLayout(last);
    column->addWidget(summary);
    column->addWidget(P::bolumBaslik(QStringLiteral("Sınav Geçmişi"), Fa::clockRotateLeft, m_body));
    for (const Json &sonuc : std::as_const(m_sonuclar))
        column->addWidget(sonucKarti(sonuc, m_body));
    column->addStretch(1);
}

QWidget *VeliDenemeSonucView::sonucKarti(const Json &json, QWidget *parent)
{
    const DenemeSonucu s = DenemeSonucu::fromJson(json);
    const AppColors &c = AppTheme::colors();
    QFrame *card = P::card(parent, QStringLiteral("sonucKarti"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    auto *row = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    QLabel *name = P::text(s.sinavAdi, 15, 700, c.textPrimary, card);
    name->setWordWrap(true);
    texts->addWidget(name);
    // The separator is added only between two filled parts: date and type give "date · type",
    // while a missing date gives just the type. With both empty no label is made.
    QString meta = s.sinavTarihi;
    if (!s.sinavTuru.isEmpty())
        meta += (meta.isEmpty() ? QString() : QStringLiteral(" · ")) + s.sinavTuru;
    if (!meta.isEmpty())
        texts->addWidget(P::text(meta, 12, 500, c.textMuted, card));
    row->addLayout(texts, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    // Fixed decimals keep the cards alike: a score of 412.5 reads "412.50" and a net of 80 reads
    // "80.0 net".
    right->addWidget(
        P::text(QString::number(s.puan, 'f', 2), 20, 800, kDenemeYesil, card), 0, Qt::AlignRight);
    right->addWidget(P::text(QString::number(s.toplamNet, 'f', 1) + QStringLiteral(" net"),
                             12,
                             600,
                             c.textMuted,
                             card),
                     0,
                     Qt::AlignRight);
    row->addLayout(right);
    column->addLayout(row);
    if (!s.dersler.isEmpty()) {
        auto *chips = new QWidget(card);
        auto *flow = new FlowLayout(chips, 6);
        for (const DenemeSonucu::Ders &d : s.dersler) {
            QLabel *chip = P::text(d.chip, 12, 600, QColor::fromRgba(0xFFE65100), chips);
            chip->setObjectName(QStringLiteral("dersChip"));
            // setStyleSheet() replaces the whole sheet, so the chip's box is appended to what the
            // label already carries.
            chip->setStyleSheet(
                chip->styleSheet()
                + QStringLiteral(
                    "QLabel { background: #FFF3E0; border-radius: 8px; padding: 3px 8px; }"));
            flow->addWidget(chip);
        }
        column->addWidget(chips);
    }
    if (!s.siralama.isEmpty()) {
        QLabel *rank = P::text(s.siralama, 12, 500, c.textMuted, card);
        rank->setObjectName(QStringLiteral("siralama"));
        rank->setWordWrap(true);
        column->addWidget(rank);
    }
    return card;
}
