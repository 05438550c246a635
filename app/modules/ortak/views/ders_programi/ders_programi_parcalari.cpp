/*
 * Draws the parts that make up one day of the weekly programme: two text helpers, a row of seven
 * day buttons and a card for a single lesson block. The day row creates its buttons once and
 * leaves them blank until setGunler fills in names, counts and colours. A click only emits the
 * weekday, so the owner has to call setGunler again to move the highlight. The card takes its
 * block and tracking record at construction and has no setters, so changed data needs a new card.
 * Weekdays run from 1 to 7 while the arrays start at 0, hence the repeated minus one.
 */
#include "ders_programi_parcalari.h"

#include "modules/ortak/views/ogrenci_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using OgrenciUi::yazi;
const QColor kYesil = QColor::fromRgba(0xFF2E7D32);
const QColor kKirmizi = QColor::fromRgba(0xFFE53935);
const QColor kGri = QColor::fromRgba(0xFF78909C);

// The colour is painted into the pixmap and set on the text here, so a pair made before a theme
// change keeps its old colours until it is built again.
QWidget *oge(const IconGlyph &icon, const QString &text, const QColor &color, QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto *i = new QLabel(w);
    i->setPixmap(Icons::pixmap(icon, 11, color, w->devicePixelRatioF()));
    row->addWidget(i);
    row->addWidget(yazi(text, 12, 600, color, w));
    return w;
}

QLabel *rozet(const QString &text, const QColor &color, QWidget *parent)
{
    QLabel *l = yazi(text, 11, 700, color, parent);
    l->setObjectName(QStringLiteral("miniRozet"));
    // Appends to the style sheet that yazi left on the label, because setStyleSheet replaces the
    // whole text and would drop it.
    l->setStyleSheet(l->styleSheet()
                     + QStringLiteral("QLabel { background: %1; border-radius: 6px; padding: 1px "
                                      "6px; }")
                           .arg(AppTheme::css(saydam(color, 0.12))));
    return l;
}
} // namespace

namespace DersProgramiParcalari {
// A day outside 1 to 7 gives an empty string instead of reading past the table; 3 reads adlar[2],
// "Çar". The names go through fromUtf8 because that one is not plain ASCII.
QString kisaGunAdi(int gun)
{
    static const char *const adlar[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    return gun >= 1 && gun <= 7 ? QString::fromUtf8(adlar[gun - 1]) : QString();
}

// Day and month are padded with zeros to two digits and the year is left as it is, so 9 March 2026
// gives "09.03.2026". The order is fixed and does not follow the system locale.
QString tarihMetni(const QDate &tarih)
{
    return QStringLiteral("%1.%2.%3")
        .arg(tarih.day(), 2, 10, QLatin1Char('0'))
        .arg(tarih.month(), 2, 10, QLatin1Char('0'))
        .arg(tarih.year());
}
} // namespace DersProgramiParcalari

DersGunSecici::DersGunSecici(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("gunSecici"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (int g = 1; g <= 7; ++g) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("gun_%1").arg(g));
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(56);
        b->setMinimumWidth(0);
        // Ignoring the width hint, together with the equal stretch below, keeps all cells the same
        // width whatever their text, and lets the row shrink in a narrow window.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // The day is captured by value, since g changes with each turn of the loop.
        connect(b, &QPushButton::clicked, this, [this, g] { Q_EMIT gunSecildi(g); });
        row->addWidget(b, 1);
        m_hucreler[size_t(g - 1)] = b;
    }
}

// Restyles every cell on each call, which is what clears the previous highlight. Index 0 of
// blokSayilari is Monday. A secili outside 1 to 7 matches no cell, so none is highlighted.
void DersGunSecici::setGunler(const std::array<int, 7> &blokSayilari, int secili)
{
    const AppColors &c = AppTheme::colors();
    const QColor mavi = QColor::fromRgba(AppTheme::kBrandBlue);
    for (int g = 1; g <= 7; ++g) {
        QPushButton *b = m_hucreler[size_t(g - 1)];
        const bool on = g == secili;
        b->setText(DersProgramiParcalari::kisaGunAdi(g) + u'\n'
                   + QString::number(blokSayilari[size_t(g - 1)]));
        // Without this a screen reader would take the button text, which also holds the line break
        // and the count.
        b->setAccessibleName(DersProgramiParcalari::kisaGunAdi(g));
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px "
                                        "solid %3; border-radius: 12px; font-weight: 700; "
                                        "font-size: 13px; padding: 4px 0; }")
                             .arg(AppTheme::css(on ? mavi : c.card),
                                  AppTheme::css(on ? QColor(Qt::white) : c.textPrimary),
                                  AppTheme::css(on ? mavi : c.divider)));
    }
}

// A missing tracking record counts as not done. The state is fixed here and paintEvent reads the
// same m_done and m_renk, so the children and the painted background agree.
DersBlokKarti::DersBlokKarti(const DersBlok &blok,
                             std::optional<DersTakip> takip,
                             Gorunum gorunum,
                             QWidget *parent)
    : TapTarget(parent)
    , m_done(takip && takip->tamamlandi)
    , m_renk(QColor::fromRgba(QRgb(blok.renk)))
    , m_gorunum(gorunum)
{
    setObjectName(QStringLiteral("blokKarti"));
    // Only a card that reacts in onTap gets the hand cursor, keyboard focus and an accessible
    // name.
    if (gorunum == Gorunum::kayitli) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(blok.ders);
    }
    const AppColors &c = AppTheme::colors();
    // Done wins over the block's own colour, here for the icon and in paintEvent for the border,
    // fill and bar.
    const QColor vurgu = m_done ? kYesil : m_renk;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(18, 12, 14, 12);
    row->setSpacing(12);
    auto *ikon = new QLabel(this);
    ikon->setFixedSize(42, 42);
    ikon->setAlignment(Qt::AlignCenter);
    ikon->setPixmap(
        Icons::pixmap(m_done ? Fa::circleCheck : Fa::bookOpen, 18, vurgu, devicePixelRatioF()));
    ikon->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                            .arg(AppTheme::css(saydam(vurgu, 0.12))));
    if (gorunum == Gorunum::kayitli)
        row->addWidget(ikon, 0, Qt::AlignTop);
    else
        ikon->hide(); // read-only cards have no icon box: it would sit over the texts
    auto *metin = new QVBoxLayout;
    metin->setSpacing(4);
    QLabel *ders = yazi(blok.ders, 15, 700, m_done ? kYesil : c.textPrimary, this);
    ders->setObjectName(QStringLiteral("blokDers"));
    QLabel *konu = yazi(blok.konu, 12, 400, c.textMuted, this);
    konu->setWordWrap(true);
    if (m_done) {
        for (QLabel *l : {ders, konu}) {
            QFont f = l->font();
            f.setStrikeOut(true);
            l->setFont(f);
        }
    }
    metin->addWidget(ders);
    if (!blok.konu.isEmpty())
        metin->addWidget(konu);
    else
        konu->hide();
    // The details sit in a flow layout so that they wrap onto further lines when the card is
    // narrow.
    auto *ogeler = new QWidget(this);
    auto *flow = new FlowLayout(ogeler, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(oge(Fa::clock, blok.saat, c.textMuted, ogeler));
    if (blok.hedefSoru > 0)
        flow->addWidget(
            oge(Fa::bullseye, QStringLiteral("Hedef %1").arg(blok.hedefSoru), m_renk, ogeler));
    // Answers need all three: a kayitli card, a record and at least one solved question. A record
    // with cozulen 20, dogru 15, yanlis 3 and bos 2 shows "Çözülen 20", "D:15", "Y:3" and "B:2";
    // the numbers are shown as stored, without checking that they add up.
    if (gorunum == Gorunum::kayitli && takip && takip->cozulen > 0) {
        QWidget *cozulen = oge(
            Fa::clipboardList, QStringLiteral("Çözülen %1").arg(takip->cozulen), kYesil, ogeler);
        cozulen->setObjectName(QStringLiteral("blokCozulen"));
        flow->addWidget(cozulen);
        flow->addWidget(rozet(QStringLiteral("D:%1").arg(takip->dogru), kYesil, ogeler));
        flow->addWidget(rozet(QStringLiteral("Y:%1").arg(takip->yanlis), kKirmizi, ogeler));
        flow->addWidget(rozet(QStringLiteral("B:%1").arg(takip->bos), kGri, ogeler));
    }
    metin->addWidget(ogeler);
    row->addLayout(metin, 1);
    // A done block gets its tick on a saltOkunur card too; the plus appears only on a kayitli one.
    if (gorunum == Gorunum::kayitli || m_done) {
        auto *isaret = new QLabel(this);
        isaret->setObjectName(QStringLiteral("blokIsaret"));
        isaret->setFixedSize(32, 32);
        isaret->setAlignment(Qt::AlignCenter);
        const QColor mavi = QColor::fromRgba(AppTheme::kBrandBlue);
        isaret->setPixmap(Icons::pixmap(m_done ? Fa::check : Fa::plus,
                                        14,
                                        m_done ? QColor(Qt::white) : mavi,
                                        devicePixelRatioF()));
        isaret->setStyleSheet(QStringLiteral("border-radius: 16px; background: %1;")
                                  .arg(AppTheme::css(m_done ? kYesil : saydam(mavi, 0.12))));
        row->addWidget(isaret, 0, Qt::AlignVCenter);
    }
}

void DersBlokKarti::onTap()
{
    if (m_gorunum == Gorunum::kayitli)
        Q_EMIT secildi();
}

void DersBlokKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AppColors &c = AppTheme::colors();
    // The one-pixel pen is centred on the outline, so the half-pixel inset keeps the whole line
    // inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(
        QPen(m_done ? saydam(kYesil, 0.6) : (isHovered() ? saydam(m_renk, 0.5) : c.divider), 1));
    p.setBrush(m_done ? saydam(kYesil, 0.07) : c.card);
    p.drawRoundedRect(r, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(m_done ? kYesil : m_renk);
    // The bar spans 5.5 to 9.5 px from the left edge, clear of the content that starts at the
    // layout's 18 px margin. On a card 80 px high it is 59 px tall: 79 for the inset outline, less
    // 10 at each end.
    p.drawRoundedRect(QRectF(r.left() + 5, r.top() + 10, 4, r.height() - 20), 2, 2);
}
