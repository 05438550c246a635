/*
 * Draws and lays out the pieces of the exam selection page: the exam card, the wrapping grid, the
 * category heading and the grade input box. The grid asks its width callback for a card width and
 * each card for its height, then places the cards row by row. The cards, heading and input box
 * hold no rules of their own about grades; their owner pushes lock, badge and validity state in
 * through setters, which trigger a repaint. Fixed offsets in the paint code have to agree with the
 * sizes the widgets report.
 */
#include "sinav_secim_parcalari.h"

#include "puan_cizim.h"
#include "sayfalar/puan_hesapla/models/sinav_turu.h"
#include "theme/app_theme.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"
#include "widgets/wrap_label.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace PuanCizim;

// ---- SinavKarti -----------------------------------------------------------

namespace {
// Pixel sizes of a card variant. heightForWidth and paintEvent both read them, which keeps the
// reported height and the painted content in agreement.
struct KartOlcu
{
    double pad, tile, name, desc, bar;
};
KartOlcu olcu(bool masaustu)
{
    return masaustu ? KartOlcu{18, 42, 17, 12, 36} : KartOlcu{14, 36, 15, 11, 32};
}
} // namespace

SinavKarti::SinavKarti(const SinavTuru &sinav,
                       bool masaustu,
                       std::function<void()> onTap,
                       QWidget *parent)
    : QAbstractButton(parent)
    , m_sinav(sinav)
    , m_masaustu(masaustu)
{
    connect(this, &QAbstractButton::clicked, this, std::move(onTap));
    setObjectName(QStringLiteral("sinavKarti_") + sinav.id);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(sinav.kisaAd);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Affects painting alone; the button stays enabled so that its owner can react to a click on a
// locked card. The early return spares a repaint when an edit leaves the lock unchanged.
void SinavKarti::setKilitli(bool kilitli)
{
    if (m_kilitli == kilitli)
        return;
    m_kilitli = kilitli;
    update();
}

// The width is ignored because the text is limited to one name line and two description lines.
// Cards of one variant therefore share a height and line up in a row.
int SinavKarti::heightForWidth(int) const
{
    const KartOlcu o = olcu(m_masaustu);
    const double nameH = QFontMetricsF(yazi(int(o.name), 700)).height();
    const double descH = 2 * QFontMetricsF(yazi(int(o.desc))).height();
    // Follows the vertical steps of paintEvent and must change with them. The fixed parts add up
    // to 138 px on desktop and 120 px otherwise; the font heights come on top.
    return int(o.pad + o.tile + 10 + nameH + 2 + descH + 12 + o.bar + o.pad);
}

QSize SinavKarti::sizeHint() const
{
    return {200, heightForWidth(200)};
}

void SinavKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const KartOlcu o = olcu(m_masaustu);
    const QColor renk = m_sinav.renk;
    // Opacity set here fades everything painted afterwards, including what the shared helpers
    // draw.
    if (m_kilitli)
        p.setOpacity(0.5);
    // The outline is 1.5 px wide and reaches 0.75 px beyond its path, so the 1 px inset keeps it
    // from being clipped at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(m_kilitli ? AppTheme::dividerColor() : ton(renk, 0.15), 1.5));
    p.setBrush(AppTheme::surfaceColor());
    p.drawRoundedRect(r, 16, 16);
    // The ring lies 1 px further in, with the corner radius reduced by the same amount to stay
    // parallel to the card's outline.
    if (hasFocus()) {
        p.setPen(QPen(ton(renk, 0.6), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 15, 15);
    }

    const double x = r.left() + o.pad;
    const double w = r.width() - 2 * o.pad;
    double y = r.top() + o.pad;
    QLinearGradient g(0, 0, 1, 1);
    // Object mode maps 0 to 1 onto the bounding box of the shape being filled, so the gradient
    // fits the tile wherever it is drawn.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, ton(renk, 0.15));
    g.setColorAt(1, ton(renk, 0.05));
    ikonKutusu(p, QRectF(x, y, o.tile, o.tile), m_sinav.ikon, renk, g, 10, o.tile * 0.48);
    Hap soru{QString::number(m_sinav.toplamSoru()) + QStringLiteral(" soru"), renk, ton(renk, 0.1)};
    // Height and font size have to be set before hapGenisligi is called, since the width used for
    // right alignment depends on both.
    soru.height = 22;
    soru.fontSize = m_masaustu ? 11 : 10;
    hapCiz(p, QPointF(r.right() - o.pad - hapGenisligi(soru), y + (o.tile - 22) / 2), soru);
    y += o.tile + 10;

    const QFont nameFont = yazi(int(o.name), 700);
    y += metin(p, QRectF(x, y, w, 100), m_sinav.kisaAd, nameFont, AppTheme::textDark());
    y += 2;
    const QFont descFont = yazi(int(o.desc));
    metin(p, QRectF(x, y, w, 100), m_sinav.kisaAciklama(), descFont, AppTheme::textGray(), 2);
    // Reserves two lines even if the description fills one, so the action bar sits at the same
    // height on neighbouring cards.
    y += 2 * QFontMetricsF(descFont).height() + 12;

    const QRectF bar(x, y, w, o.bar);
    QLinearGradient bg(bar.topLeft(), bar.topRight());
    if (m_kilitli) {
        bg.setColorAt(0, QColor::fromRgba(0xFF9E9E9E));
        bg.setColorAt(1, QColor::fromRgba(0xFFBDBDBD));
    } else {
        bg.setColorAt(0, renk);
        bg.setColorAt(1, ton(renk, 0.8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(bar, 10, 10);
    const QString label = m_kilitli ? QStringLiteral("OBP Girin") : QStringLiteral("Hesapla");
    const QFont barFont = yazi(m_masaustu ? 13 : 12, 700);
    const double textW = QFontMetricsF(barFont).horizontalAdvance(label);
    const double iconW = 14;
    // Text, a 6 px gap and the icon are centred as one block. In a 170 px bar with a 50 px label
    // the block is 70 px wide and starts 50 px from the left. The lock precedes its label, whereas
    // the arrow follows it.
    const double total = textW + 6 + iconW;
    double cx = bar.center().x() - total / 2;
    p.setFont(barFont);
    p.setPen(Qt::white);
    if (m_kilitli) {
        Icons::paint(p, QRectF(cx, bar.top(), iconW, bar.height()), Fa::lock, Qt::white, 12);
        // The 2 px of slack keep rounding in the measured width from clipping the last letter.
        p.drawText(
            QRectF(cx + iconW + 6, bar.top(), textW + 2, bar.height()), Qt::AlignVCenter, label);
    } else {
        p.drawText(QRectF(cx, bar.top(), textW + 2, bar.height()), Qt::AlignVCenter, label);
        Icons::paint(p,
                     QRectF(cx + textW + 6, bar.top(), iconW, bar.height()),
                     Fa::arrowRight,
                     Qt::white,
                     12);
    }
}

// ---- KartIzgarasi ---------------------------------------------------------

KartIzgarasi::KartIzgarasi(std::function<double(double)> kartGenisligi, QWidget *parent)
    : QWidget(parent)
    , m_kartGenisligi(std::move(kartGenisligi))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Takes ownership of the card. Add cards before the grid is shown: positions are assigned in
// resizeEvent, and Qt keeps a child added to an already visible parent hidden until show() is
// called.
void KartIzgarasi::ekle(QWidget *kart)
{
    kart->setParent(this);
    m_kartlar.append(kart);
    updateGeometry();
}

// One pass serves both measuring and placing, so the height promised to the layout is the height
// used. With width 400 and cards of 194, the second card starts at 206 and ends exactly at 400, so
// it fits; the third would start at 412 and wraps. An empty grid yields 0.
int KartIzgarasi::yerlestir(int width, bool apply) const
{
    constexpr int kAra = 12;
    const int kartW = int(m_kartGenisligi(width));
    int x = 0;
    int y = 0;
    int rowH = 0;
    for (QWidget *kart : m_kartlar) {
        // The x > 0 test lets the first card of a row stay even when it is wider than the grid;
        // without it a narrow grid would begin with an empty row.
        if (x > 0 && x + kartW > width) {
            x = 0;
            y += rowH + kAra;
            rowH = 0;
        }
        const int h = kart->heightForWidth(kartW);
        if (apply)
            kart->setGeometry(x, y, kartW, h);
        // Rows may mix heights, so the next row starts below the tallest card of this one.
        rowH = qMax(rowH, h);
        x += kartW + kAra;
    }
    return y + rowH;
}

int KartIzgarasi::heightForWidth(int width) const
{
    return yerlestir(width, false);
}

QSize KartIzgarasi::sizeHint() const
{
    // The width is a nominal value for layouts that ask before a real width is known; the height
    // is computed to match it.
    return {600, heightForWidth(600)};
}

QSize KartIzgarasi::minimumSizeHint() const
{
    // Lets the grid shrink to the narrowest card width that SinavSecimEkrani::kartGenisligi
    // returns.
    return {150, 0};
}

void KartIzgarasi::resizeEvent(QResizeEvent *)
{
    yerlestir(width(), true);
}

// ---- KategoriBaslik -------------------------------------------------------

KategoriBaslik::KategoriBaslik(const QString &baslik,
                               const IconGlyph &icon,
                               const QColor &renk,
                               QWidget *parent)
    : QWidget(parent)
    , m_baslik(baslik)
    , m_icon(icon)
    , m_renk(renk)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void KategoriBaslik::setRozet(bool visible)
{
    m_rozet = visible;
    update();
}

QSize KategoriBaslik::sizeHint() const
{
    // The painting below assumes this height of 36: the 32 px tile starts at 2 and the 22 px badge
    // at 7, which centres both.
    return {300, 36};
}

void KategoriBaslik::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ikonKutusu(p, QRectF(0, 2, 32, 32), m_icon, m_renk, ton(m_renk, 0.1), 9, 15);
    const QFont f = yazi(16, 700);
    p.setFont(f);
    p.setPen(m_renk);
    const double textW = QFontMetricsF(f).horizontalAdvance(m_baslik);
    // The text starts at 42, after the 32 px tile and a 10 px gap. The badge position further down
    // repeats the same offset.
    p.drawText(QRectF(42, 0, width() - 42, 36), Qt::AlignVCenter, m_baslik);
    if (m_rozet) {
        const QColor a = amber();
        // The plain amber serves as a faint fill, while the text and lock use a darker shade to
        // stand out against it.
        Hap rozet{QStringLiteral("OBP gerekli"), a.darker(150), ton(a, 0.18), Fa::lock};
        rozet.height = 22;
        rozet.fontSize = 10;
        hapCiz(p, QPointF(42 + textW + 10, 7), rozet);
    }
}

// ---- ObpGirisAlani --------------------------------------------------------

ObpGirisAlani::ObpGirisAlani(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("obpGirisAlani"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 14);
    column->setSpacing(10);

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    m_ikon = new QLabel(this);
    m_ikon->setFixedSize(40, 40);
    m_ikon->setAlignment(Qt::AlignCenter);
    top->addWidget(m_ikon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new WrapLabel(QStringLiteral("Ortaöğretim Başarı Puanı (OBP)"), this);
    title->setObjectName(QStringLiteral("obpBaslik"));
    title->setFont(yazi(15, 700));
    auto *subtitle = new QLabel(QStringLiteral("Lise diploma notunuz • 50-100 arası"), this);
    subtitle->setObjectName(QStringLiteral("obpAltBaslik"));
    subtitle->setFont(yazi(12));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    top->addLayout(titles, 1);
    m_chip = new QLabel(this);
    m_chip->setObjectName(QStringLiteral("obpChip"));
    m_chip->setFont(yazi(13, 700));
    top->addWidget(m_chip, 0, Qt::AlignVCenter);
    column->addLayout(top);

    m_alan = new QLineEdit(this);
    m_alan->setObjectName(QStringLiteral("obpAlani"));
    m_alan->setPlaceholderText(QStringLiteral("Diploma notunuzu girin (ör: 85)"));
    m_alan->setAlignment(Qt::AlignCenter);
    // Three digits are enough for 100, and the validator admits digits alone, so decimals and
    // signs cannot be typed. Whether the number lies in range is decided by the owner, not here.
    m_alan->setMaxLength(3);
    m_alan->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_alan));
    m_alan->setInputMethodHints(Qt::ImhDigitsOnly);
    m_alan->setMinimumHeight(46);
    m_alan->setFont(yazi(18, 700));
    column->addWidget(m_alan);

    // Icon and message share one container so that they are hidden and shown together and the row
    // takes no space when there is nothing to say.
    m_altSatirKutu = new QWidget(this);
    auto *line = new QHBoxLayout(m_altSatirKutu);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    m_altIkon = new IconLabel(Fa::circleInfo, 13, amber(), m_altSatirKutu);
    line->addWidget(m_altIkon, 0, Qt::AlignTop);
    m_altSatir = new WrapLabel(m_altSatirKutu);
    m_altSatir->setObjectName(QStringLiteral("obpAltSatir"));
    m_altSatir->setFont(yazi(12, 500));
    line->addWidget(m_altSatir, 1);
    column->addWidget(m_altSatirKutu);

    // Colours are baked into style sheets and pixmaps, so a theme change has to apply the current
    // state again.
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, [this] {
        setDurum(m_gecerli, m_hata);
    });
    // Needs the child widgets created above, and gives them their first colours and texts.
    setDurum(false, std::nullopt);
}

QString ObpGirisAlani::ipucuMetni() const
{
    // isHidden reports an explicit hide, whereas isVisible would also be false while the window
    // has not been shown yet.
    return m_altSatirKutu->isHidden() ? QString() : m_altSatir->text();
}

// Restyles the whole box for one of three states: valid, in error, or still waiting for input. The
// theme handler passes m_hata itself as hata, so the assignment below must tolerate being given
// its own value.
void ObpGirisAlani::setDurum(bool gecerli, const std::optional<QString> &hata)
{
    m_gecerli = gecerli;
    m_hata = hata;
    const QColor mavi = markaMavi();
    // Validity wins over an error for the border colour, and the error over the neutral blue. The
    // icon and the field's text ignore the error and stay blue until the grade is valid.
    const QColor renk = gecerli ? yesil() : hata ? kirmizi() : mavi;
    const IconGlyph icon = gecerli ? Fa::circleCheck : Fa::graduationCap;
    m_ikon->setPixmap(Icons::pixmap(icon, 20, gecerli ? yesil() : mavi, devicePixelRatioF()));
    m_ikon->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                              .arg(AppTheme::css(ton(gecerli ? yesil() : mavi, 0.1))));
    m_chip->setVisible(gecerli);
    // Reads the field's current text, so the owner has to fill the field before calling this: 85
    // gives "✓ 85".
    m_chip->setText(QStringLiteral("✓ ") + m_alan->text());
    m_chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 10px; "
                                         "padding: 4px 10px;")
                              .arg(AppTheme::css(yesil()), AppTheme::css(ton(yesil(), 0.12))));
    m_alan->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1.5px solid %1; border-radius: 12px; color: %2; "
                       "background: %3; padding: 6px; }")
            .arg(AppTheme::css(renk),
                 AppTheme::css(gecerli ? yesil() : mavi),
                 AppTheme::css(AppTheme::surfaceColor())));
    const QString textColor = AppTheme::css(AppTheme::textDark());
    // The labels are looked up by object name, so these strings must stay in step with the names
    // set in the constructor.
    const auto title = findChild<QLabel *>(QStringLiteral("obpBaslik"));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(textColor));
    findChild<QLabel *>(QStringLiteral("obpAltBaslik"))
        ->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));

    QString metin;
    QColor satirRenk;
    IconGlyph satirIkon;
    // An error message takes precedence over the general hint. A valid grade without an error
    // leaves the text empty, which hides the row.
    if (hata) {
        metin = *hata;
        satirRenk = kirmizi();
        satirIkon = Fa::circleExclamation;
    } else if (!gecerli) {
        metin = QStringLiteral("YKS sınavlarını seçebilmek için OBP girmeniz gerekiyor");
        satirRenk = amber().darker(135);
        satirIkon = Fa::circleInfo;
    }
    m_altSatirKutu->setVisible(!metin.isEmpty());
    m_altSatir->setText(metin);
    if (!metin.isEmpty()) {
        m_altIkon->setGlyph(satirIkon);
        m_altIkon->setColor(satirRenk);
        m_altSatir->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(satirRenk)));
    }
    update();
}

void ObpGirisAlani::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor border = m_gecerli ? ton(yesil(), 0.4)
                          : m_hata  ? ton(kirmizi(), 0.3)
                                    : ton(markaMavi(), 0.15);
    // The inset leaves room for the card's soft shadow, with more space at the bottom because the
    // shadow is shifted 2 px downwards.
    kartZemini(p, QRectF(rect()).adjusted(3, 2, -3, -5), border, 1.5);
}
