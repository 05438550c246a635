/*
 * Provides three widgets around the calculation: the card with totals and the compute button, the
 * button for changing the exam, and the title band. Nearly everything is painted by hand; the
 * compute button is the one child widget. The card's height varies with its status lines, so
 * `ustYukseklik` and `paintEvent` must step through the same sizes. Nothing here subscribes to the
 * exam's entries: after they change, `yenile` has to run to update the button and the height.
 */
#include "hesapla_buton_karti.h"

#include "puan_cizim.h"
#include "sayfalar/puan_hesapla/helpers/puan_bicimi.h"
#include "sayfalar/puan_hesapla/helpers/puan_formulleri.h"
#include "sayfalar/puan_hesapla/models/sinav_turu.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>

using namespace PuanCizim;

namespace {
// These sizes are shared by the height calculation, the button's geometry and the painting, so a
// change in one place carries through to the others.
constexpr int kPad = 16;
constexpr int kCipY = 16;
constexpr int kCipH = 60;
constexpr int kSatirH = 30;
constexpr int kButonH = 52;

struct TytOzeti
{
    QString text;
    QColor color;
    IconGlyph icon;
};

// The switch is checked first: with TYT turned off the line says so, even if nets were entered.
// Turned on, it shows the total net if there is TYT data and otherwise asks for it in amber; a
// null `tyt` falls into this last case.
TytOzeti tytOzeti(const SinavTuru *tyt, bool dahil)
{
    if (!dahil)
        return {QStringLiteral("TYT katkısı kapalı"), AppTheme::textGray(), Fa::ban};
    if (tyt && PuanFormulleri::tytVerisiVarMi(*tyt)) {
        return {QStringLiteral("TYT dahil (") + PuanBicimi::net(tyt->toplamNet())
                    + QStringLiteral(" net)"),
                yesil(),
                Fa::circleCheck};
    }
    return {QStringLiteral("TYT netleri girilmedi"), amber().darker(140), Fa::circleInfo};
}
} // namespace

HesaplaButonKarti::HesaplaButonKarti(const SinavTuru &sinav,
                                     const SinavTuru *tytSinav,
                                     bool tytDahil,
                                     QWidget *parent)
    : QWidget(parent)
    , m_sinav(sinav)
    , m_tyt(tytSinav)
    , m_tytDahil(tytDahil)
{
    // A null `tytSinav` means the card has no TYT line at all. A given one is read again at each
    // paint, so it must stay alive as long as the card.
    setObjectName(QStringLiteral("hesaplaButonKarti"));
    // The card sets its own height in `yenile`, so a layout must not stretch it vertically.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_buton = new QPushButton(sinav.kisaAd + QStringLiteral(" Puanımı Hesapla"), this);
    m_buton->setObjectName(QStringLiteral("hesaplaButonu"));
    m_buton->setCursor(Qt::PointingHandCursor);
    m_buton->setFont(yazi(15, 700));
    m_buton->setIcon(Icons::icon(Fa::calculator, Qt::white));
    m_buton->setFixedHeight(kButonH);
    // Validity is checked again on the click, because the enabled state is only as fresh as the
    // last `yenile`.
    connect(m_buton, &QPushButton::clicked, this, [this] {
        if (gecerli())
            Q_EMIT hesapla();
    });
    yenile();
}

void HesaplaButonKarti::setTytDahil(bool dahil)
{
    m_tytDahil = dahil;
    yenile();
}

bool HesaplaButonKarti::gecerli() const
{
    return m_sinav.tumDerslerGecerliMi();
}

// Gives the y position where the button starts: 16 + 60 + 12 = 88 with the chips alone, 124 with
// one status line and 160 with both the TYT line and the error line.
int HesaplaButonKarti::ustYukseklik() const
{
    int h = kCipY + kCipH + 12;
    if (m_tyt)
        h += kSatirH + 6;
    if (!gecerli())
        h += kSatirH + 6;
    return h;
}

void HesaplaButonKarti::yenile()
{
    const bool acik = gecerli();
    // The empty style sheet marks the first call, when the button must be styled even if its
    // enabled state already fits. Later calls restyle it only when that state flips.
    if (m_buton->isEnabled() != acik || m_buton->styleSheet().isEmpty()) {
        m_buton->setEnabled(acik);
        // Must follow `setEnabled`, since the icon's colour depends on `isEnabled`.
        butonStili();
    }
    // Without status lines this is 88 + 52 + 16 + 7 = 163, and each line adds 36.
    setFixedHeight(ustYukseklik() + kButonH + kPad + 7);
    // The button is placed here as well as in `resizeEvent`, so its position does not depend on a
    // resize event arriving.
    m_buton->setGeometry(kPad + 3, ustYukseklik(), width() - 2 * kPad - 6, kButonH);
    update();
}

void HesaplaButonKarti::butonStili()
{
    const QColor renk = m_sinav.renk;
    // The style sheet colours the text but not the icon, so a dimmed icon is made for the disabled
    // state.
    m_buton->setIcon(Icons::icon(Fa::calculator,
                                 m_buton->isEnabled() ? QColor(Qt::white) : ton(Qt::white, 0.6)));
    m_buton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: "
                       "14px; } QPushButton:hover { background: %2; }"
                       "QPushButton:disabled { background: %3; color: %4; }")
            .arg(AppTheme::css(renk),
                 AppTheme::css(renk.lighter(112)),
                 AppTheme::css(ton(renk, 0.3)),
                 AppTheme::css(ton(Qt::white, 0.6))));
}

QString HesaplaButonKarti::tytOzeti() const
{
    // The leading :: reaches the free function, which this member of the same name would otherwise
    // hide. The result is empty when there is no TYT line.
    return m_tyt ? ::tytOzeti(m_tyt, m_tytDahil).text : QString();
}

QString HesaplaButonKarti::toplamNetMetni() const
{
    return PuanBicimi::net(m_sinav.toplamNet());
}

void HesaplaButonKarti::resizeEvent(QResizeEvent *)
{
    // Only the width can matter here: the height of the upper part does not depend on it, so no
    // new fixed height is needed.
    m_buton->setGeometry(kPad + 3, ustYukseklik(), width() - 2 * kPad - 6, kButonH);
}

void HesaplaButonKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(3, 2, -3, -5);
    kartZemini(p, card);
    const double x = card.left() + kPad - 3;
    const double w = card.width() - 2 * (kPad - 3);
    // Two chips and the 12 px between them fill the width. A 370 px widget has a card of 364,
    // leaving 364 - 26 = 338, so each chip is 163 wide.
    const double chipW = (w - 12) / 2;
    const auto chip = [&](double cx, const QString &label, const QString &value, const QColor &c) {
        const QRectF r(cx, kCipY, chipW, kCipH);
        p.setPen(Qt::NoPen);
        p.setBrush(ton(c, 0.08));
        p.drawRoundedRect(r, 12, 12);
        p.setFont(yazi(11, 600));
        p.setPen(c);
        // The label is centred in the chip's upper part, from 8 to 30, and the value below it in
        // 24 to 54.
        p.drawText(r.adjusted(0, 8, 0, -kCipH / 2), Qt::AlignCenter, label);
        p.setFont(yazi(20, 800));
        p.drawText(r.adjusted(0, kCipH / 2 - 6, 0, -6), Qt::AlignCenter, value);
    };
    chip(x,
         QStringLiteral("Toplam Soru"),
         QString::number(m_sinav.toplamSoru()),
         AppTheme::textGray());
    chip(x + chipW + 12,
         QStringLiteral("Toplam Net"),
         PuanBicimi::net(m_sinav.toplamNet()),
         markaMavi());
    // Starts at 88, the same base as in `ustYukseklik`.
    double y = kCipY + kCipH + 12;
    const auto satir = [&](const QString &text, const QColor &c, const IconGlyph &icon) {
        const QRectF r(x, y, w, kSatirH);
        p.setPen(Qt::NoPen);
        p.setBrush(ton(c, 0.08));
        p.drawRoundedRect(r, 10, 10);
        Icons::paint(p, QRectF(r.left() + 10, r.top(), 16, r.height()), icon, c, 13);
        metin(p,
              QRectF(r.left() + 34, r.top() + (kSatirH - 17) / 2.0, r.width() - 44, 17),
              text,
              yazi(12, 600),
              c);
        // Moves on for the next line, so a missing TYT line leaves no hole and the error line
        // takes its place. The step must equal the one added in `ustYukseklik`, or the lines run
        // into the button.
        y += kSatirH + 6;
    };
    if (m_tyt) {
        const TytOzeti o = ::tytOzeti(m_tyt, m_tytDahil);
        satir(o.text, o.color, o.icon);
    }
    if (!gecerli())
        satir(QStringLiteral("Giriş hatalarını düzeltin"), kirmizi(), Fa::circleExclamation);
}

// ---- SinavDegistirButonu --------------------------------------------------

SinavDegistirButonu::SinavDegistirButonu(const SinavTuru &sinav, QWidget *parent)
    : QAbstractButton(parent)
    , m_sinav(sinav)
{
    setObjectName(QStringLiteral("sinavDegistirButonu"));
    setCursor(Qt::PointingHandCursor);
    // Makes the button reachable by Tab as well as by a click.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Farklı Sınav Seç"));
    setFixedHeight(68);
}

void SinavDegistirButonu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor renk = m_sinav.renk;
    const QRectF card = QRectF(rect()).adjusted(3, 2, -3, -5);
    // As the button is painted by hand, the stronger border is the only sign of keyboard focus.
    kartZemini(p, card, hasFocus() ? ton(renk, 0.5) : ton(renk, 0.15), 1);
    const QRectF tile(card.left() + 12, card.center().y() - 19, 38, 38);
    ikonKutusu(p, tile, Fa::arrowLeft, Qt::white, renk, 11, 15);
    const double tx = tile.right() + 12;
    // The text ends 44 px before the card's edge, 6 px short of the icon that begins at 38.
    const double tw = card.right() - 44 - tx;
    metin(p,
          QRectF(tx, card.top() + 10, tw, 20),
          QStringLiteral("Farklı Sınav Seç"),
          yazi(14, 700),
          renk);
    metin(p,
          QRectF(tx, card.top() + 31, tw, 18),
          QStringLiteral("Şu an: ") + m_sinav.kisaAd + QStringLiteral(" — ")
              + m_sinav.kisaAciklama(),
          yazi(12),
          AppTheme::textGray());
    Icons::paint(p,
                 QRectF(card.right() - 38, card.top(), 24, card.height()),
                 Fa::arrowsRotate,
                 ton(renk, 0.7),
                 15);
}

// ---- SinavBaslikBandi -----------------------------------------------------

SinavBaslikBandi::SinavBaslikBandi(const SinavTuru &sinav, double obp, QWidget *parent)
    : QWidget(parent)
    , m_sinav(sinav)
    , m_obp(obp)
{
    setObjectName(QStringLiteral("sinavBaslikBandi"));
    setFixedHeight(92);
}

QString SinavBaslikBandi::obpCipi() const
{
    // The cast drops the fraction and does not round: 87.6 shows as "OBP: 87". The text is empty
    // for an exam that needs no OBP, and `paintEvent` then leaves the chip out.
    return m_sinav.obpGerekli ? QStringLiteral("OBP: ") + QString::number(qint64(m_obp))
                              : QString();
}

void SinavBaslikBandi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor renk = m_sinav.renk;
    const QRectF card = QRectF(rect()).adjusted(3, 2, -3, -5);
    kartZemini(p, card);
    const QRectF tile(card.left() + 18, card.center().y() - 26, 52, 52);
    ikonKutusu(p, tile, m_sinav.ikon, renk, ton(renk, 0.1), 14, 24);

    // `right` moves leftwards as each chip is placed, and the title gets what remains. The chips
    // therefore have to be measured before the texts are drawn.
    double right = card.right() - 18;
    const QString obp = obpCipi();
    if (!obp.isEmpty()) {
        Hap h{obp, yesil(), ton(yesil(), 0.12)};
        h.height = 28;
        h.radius = 14;
        h.fontSize = 12;
        // The size and font fields are set before this call, because the chip is measured as it
        // will be drawn.
        right -= hapGenisligi(h);
        hapCiz(p, QPointF(right, card.center().y() - 14), h);
        right -= 8;
    }
    Hap soru{QString::number(m_sinav.toplamSoru()) + QStringLiteral(" Soru"), renk, ton(renk, 0.1)};
    soru.height = 28;
    soru.radius = 14;
    soru.fontSize = 12;
    right -= hapGenisligi(soru);
    hapCiz(p, QPointF(right, card.center().y() - 14), soru);

    const double tx = tile.right() + 16;
    // Leaves 12 px before the leftmost chip. Without the OBP chip, `right` stays further out and
    // the title gets that room.
    const double tw = right - 12 - tx;
    metin(p,
          QRectF(tx, card.center().y() - 24, tw, 28),
          m_sinav.kisaAd + QStringLiteral(" Puan Hesaplama"),
          yazi(20, 800),
          AppTheme::textDark());
    metin(p,
          QRectF(tx, card.center().y() + 5, tw, 20),
          m_sinav.altBaslik,
          yazi(13),
          AppTheme::textGray());
}
