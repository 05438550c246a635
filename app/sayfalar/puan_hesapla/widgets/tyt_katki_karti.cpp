/*
 * Draws the card that switches the TYT nets in or out of another exam's score. govde derives one
 * of three states from the switch flag and the TYT entries, and the height, the status line and
 * the body branch on it. A click only sends toggled; the card's own flag changes when setTytDahil
 * is called. As the body is painted by hand, yukseklik repeats the vertical sums of cizDetay and
 * cizUyari, and these have to change together. Both exams are held by reference and must outlive
 * the card.
 */
#include "tyt_katki_karti.h"

#include "puan_cizim.h"
#include "sayfalar/puan_hesapla/helpers/puan_bicimi.h"
#include "sayfalar/puan_hesapla/helpers/puan_formulleri.h"
#include "sayfalar/puan_hesapla/models/sinav_turu.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>

using namespace PuanCizim;

namespace {
constexpr int kKatkiPad = 16;
constexpr int kBaslikH = 64;
constexpr int kOzetH = 86;
constexpr int kDersH = 52;

const QString kBosBaslik = QStringLiteral("TYT Netleri Girilmedi");
const QString kBosMetin = QStringLiteral(
    "Sınav seçim ekranından TYT'ye gidip netlerinizi girin. TYT katkısı dahil edilmeden hesaplama "
    "eksik kalacaktır.");
const QString kIpucu = QStringLiteral("İpucu: Önce TYT netlerini girin, sonra AYT hesaplayın");

// yukseklik measures this text and cizDetay draws it; taking it from one place keeps the reserved
// height in step with the drawn note.
QString notMetni(const QString &kisaAd)
{
    return QStringLiteral("TYT puanınız ") + kisaAd
           + QStringLiteral(
               " hesaplamasına dahil edilecektir. TYT yaklaşık %40 ağırlıkla katkı sağlar.");
}
} // namespace

TytAnahtari::TytAnahtari(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("TYT Katkısı"));
    setFixedSize(sizeHint());
}

void TytAnahtari::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor mavi = markaMavi();
    const QRectF track = QRectF(rect()).adjusted(2, 4, -2, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? ton(mavi, 0.3) : AppTheme::dividerColor());
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // At 42 by 24 the knob is 20 across and jumps from x = 1 to x = 42 - 20 - 1 = 21, standing 2
    // out of the 16 high track above and below.
    const double d = height() - 4;
    const double x = isChecked() ? width() - d - 1 : 1;
    p.setBrush(isChecked() ? mavi : QColor::fromRgba(0xFF9E9E9E));
    p.drawEllipse(QRectF(x, 2, d, d));
    // The button paints itself entirely, so it also has to show keyboard focus itself.
    if (hasFocus()) {
        p.setPen(QPen(ton(mavi, 0.5), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 11, 11);
    }
}

TytKatkiKarti::TytKatkiKarti(const SinavTuru &tytSinav,
                             const SinavTuru &aktifSinav,
                             double obp,
                             bool tytDahil,
                             QWidget *parent)
    : QWidget(parent)
    , m_tyt(tytSinav)
    , m_aktif(aktifSinav)
    , m_obp(obp)
    , m_dahil(tytDahil)
{
    setObjectName(QStringLiteral("tytKatkiKarti"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setSizePolicy(policy);
    m_anahtar = new TytAnahtari(this);
    m_anahtar->setObjectName(QStringLiteral("tytAnahtari"));
    m_anahtar->setChecked(tytDahil);
    // Connected after the first setChecked, so building the card sends no toggled.
    connect(m_anahtar, &QAbstractButton::toggled, this, &TytKatkiKarti::toggled);
    // The real width is not known yet; 400 stands in until resizeEvent fits the height to the
    // actual one.
    setFixedHeight(yukseklik(400));
}

void TytKatkiKarti::setTytDahil(bool dahil)
{
    m_dahil = dahil;
    // After a click the switch already has this state. When the caller sets it instead, the
    // blocker keeps toggled from being sent back to the caller, while the button still repaints.
    if (m_anahtar->isChecked() != dahil) {
        const QSignalBlocker blocker(m_anahtar);
        m_anahtar->setChecked(dahil);
    }
    // The state decides the height. Apart from a resize, this is the one place that refits it, so
    // a call is also needed when the TYT entries turn from empty to filled or back.
    setFixedHeight(yukseklik(width()));
    update();
}

// Worked out afresh from the TYT exam on each call, so the answer can change without a call to
// this card. The other methods compare these strings literally.
QString TytKatkiKarti::govde() const
{
    if (!m_dahil)
        return {};
    // Field errors stay marked on the entry cards; the contribution uses the
    // nets as they stand.
    return PuanFormulleri::tytVerisiVarMi(m_tyt) ? QStringLiteral("detay") : QStringLiteral("bos");
}

QString TytKatkiKarti::durumMetni() const
{
    if (!m_dahil)
        return m_aktif.kisaAd + QStringLiteral(" puanına dahil edilmiyor");
    const QString g = govde();
    if (g == u"bos")
        return QStringLiteral("TYT netleri henüz girilmedi");
    return QStringLiteral("TYT netleri ") + m_aktif.kisaAd + QStringLiteral(" puanına dahil");
}

int TytKatkiKarti::yukseklik(int width) const
{
    // The same text width as in paintEvent: the padding on both sides and the card's inset of 3 +
    // 3. With another width the texts would be measured with different line breaks than they are
    // drawn with.
    const double w = width - 2 * kKatkiPad - 6;
    const QString g = govde();
    double h = kBaslikH;
    if (g == u"detay") {
        // For 4 subjects this adds 86 + 14 + 24 + 208 + 10 + 24 + 16 = 382 plus the height of the
        // note.
        h += kOzetH + 14 + 24 + int(m_tyt.dersler.size()) * kDersH + 10
             + metinYuksekligi(notMetni(m_aktif.kisaAd), yazi(12), w - 24, 4) + 24 + kKatkiPad;
    } else if (!g.isEmpty()) {
        // One 14 is the gap above the warning box, the rest up to the padding is the box height
        // that cizUyari computes.
        h += 14 + 22 + metinYuksekligi(kBosMetin, yazi(12), w - 28, 6) + 10 + 38 + 14 + kKatkiPad;
    }
    // The 7 is the card's inset, 2 above and 5 below. With the switch off the result is 64 + 7 =
    // 71.
    return int(h) + 7;
}

void TytKatkiKarti::resizeEvent(QResizeEvent *)
{
    // Uses the card inset and padding of paintEvent, so the switch lines up with the header: its
    // top is 2 + (64 - 24) / 2 = 22.
    m_anahtar->move(width() - 3 - kKatkiPad - m_anahtar->width(),
                    2 + (kBaslikH - m_anahtar->height()) / 2);
    // Setting the height causes another resize event, but the result depends on the width and not
    // on the height, so the second pass finds them equal and stops.
    const int h = yukseklik(width());
    if (h != height())
        setFixedHeight(h);
}

void TytKatkiKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor mavi = markaMavi();
    const QRectF card = QRectF(rect()).adjusted(3, 2, -3, -5);
    kartZemini(p, card, m_dahil ? ton(mavi, 0.2) : AppTheme::dividerColor(), 1.5);

    const double x = card.left() + kKatkiPad;
    const double w = card.width() - 2 * kKatkiPad;
    const QColor baslikRenk = m_dahil ? mavi : QColor::fromRgba(0xFF9E9E9E);
    ikonKutusu(p,
               QRectF(x, card.top() + 14, 36, 36),
               Fa::graduationCap,
               baslikRenk,
               ton(baslikRenk, 0.12),
               10,
               16);
    const double tx = x + 46;
    // Keeps the title and status clear of the icon column and of the switch, which is a child
    // widget lying over the painting.
    const double tw = w - 46 - m_anahtar->width() - 8;
    metin(p,
          QRectF(tx, card.top() + 13, tw, 20),
          QStringLiteral("TYT Katkısı"),
          yazi(15, 700),
          baslikRenk);
    const QString g = govde();
    const QColor durumRenk = !m_dahil        ? AppTheme::textGray()
                             : g == u"detay" ? yesil()
                                             : amber().darker(140);
    metin(p, QRectF(tx, card.top() + 34, tw, 18), durumMetni(), yazi(12, 500), durumRenk);

    const double y = card.top() + kBaslikH;
    if (g == u"detay")
        cizDetay(p, x, y, w);
    else if (!g.isEmpty())
        cizUyari(p, x, y, w);
}

double TytKatkiKarti::cizDetay(QPainter &p, double x, double y, double w)
{
    const QColor mavi = markaMavi();
    // Computed at each paint, so the figures follow the present TYT entries, while the diploma
    // grade stays the one given at construction.
    const HesapSonuc tyt = PuanFormulleri::puanHesapla(m_tyt, m_obp);
    const QRectF ozet(x, y, w, kOzetH);
    p.setPen(Qt::NoPen);
    p.setBrush(ton(mavi, 0.06));
    p.drawRoundedRect(ozet, 14, 14);
    Icons::paint(p, QRectF(ozet.left() + 14, ozet.top() + 14, 16, 18), Fa::chartLine, mavi, 13);
    metin(p,
          QRectF(ozet.left() + 36, ozet.top() + 14, 140, 18),
          QStringLiteral("TYT Puanı"),
          yazi(12, 600),
          AppTheme::textGray());
    p.setFont(yazi(28, 800));
    p.setPen(mavi);
    p.drawText(QRectF(ozet.left() + 14, ozet.top() + 36, ozet.width() / 2, 38),
               Qt::AlignLeft | Qt::AlignVCenter,
               PuanBicimi::puan(tyt.puan));
    // The column is 110 wide and ends 10 before the box edge. Each entry is 35 high, so the tops 8
    // and 44 fill 8 to 43 and 44 to 79 of the 86.
    const double sx = ozet.right() - 120;
    const auto mini = [&](double top, const QString &label, const QString &value, const QColor &c) {
        metin(p,
              QRectF(sx, top, 110, 16),
              label,
              yazi(11, 500),
              AppTheme::textGray(),
              1,
              Qt::AlignRight);
        metin(p, QRectF(sx, top + 15, 110, 20), value, yazi(15, 800), c, 1, Qt::AlignRight);
    };
    mini(ozet.top() + 8, QStringLiteral("Toplam Net"), PuanBicimi::net(tyt.toplamNet), mavi);
    mini(ozet.top() + 44,
         QStringLiteral("Başarı"),
         PuanBicimi::basariOrani(tyt.toplamNet, tyt.toplamSoru),
         yesil());
    y += kOzetH + 14;
    metin(p,
          QRectF(x, y, w, 18),
          QStringLiteral("TYT Ders Netleri"),
          yazi(13, 700),
          AppTheme::textDark());
    y += 24;
    for (const auto &d : m_tyt.dersler) {
        ikonKutusu(p, QRectF(x, y + 6, 28, 28), d->ikon, mavi, ton(mavi, 0.08), 8, 12);
        const double right = 86;
        metin(p,
              QRectF(x + 36, y + 4, w - 36 - right, 18),
              d->ad,
              yazi(12, 600),
              AppTheme::textBody());
        const QRectF track(x + 36, y + 26, w - 36 - right, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::dividerColor());
        p.drawRoundedRect(track, 2.5, 2.5);
        // A subject without questions or with a negative net leaves the track bare.
        const double r = d->soruSayisi < 1 ? 0 : qBound(0.0, d->net() / d->soruSayisi, 1.0);
        if (r > 0) {
            p.setBrush(oranRengi(r));
            p.drawRoundedRect(
                QRectF(track.topLeft(), QSizeF(qMax(5.0, track.width() * r), 5)), 2.5, 2.5);
        }
        const QRectF side(x + w - right + 6, y + 2, right - 6, 18);
        const QString dy = QString::number(d->dogru()) + QStringLiteral("D ");
        const QString yy = QString::number(d->yanlis()) + QStringLiteral("Y");
        const QFont f = yazi(12, 700);
        // The two counts differ in colour and are drawn apart: the red one is measured and set at
        // the right edge, and the green one ends where it begins.
        const double yw = QFontMetricsF(f).horizontalAdvance(yy);
        metin(p, side.adjusted(0, 0, -yw, 0), dy, f, yesil(), 1, Qt::AlignRight);
        metin(p, QRectF(side.right() - yw, side.top(), yw + 1, 18), yy, f, kirmizi());
        metin(p,
              QRectF(side.left(), side.top() + 19, side.width(), 16),
              PuanBicimi::net(d->net()) + QStringLiteral(" net"),
              yazi(11, 600),
              mavi,
              1,
              Qt::AlignRight);
        y += kDersH;
    }
    y += 10;
    const QString note = notMetni(m_aktif.kisaAd);
    const double nh = metinYuksekligi(note, yazi(12), w - 24, 4) + 24;
    p.setPen(Qt::NoPen);
    p.setBrush(ton(yesil(), 0.1));
    p.drawRoundedRect(QRectF(x, y, w, nh), 12, 12);
    metin(p, QRectF(x + 12, y + 12, w - 24, nh), note, yazi(12), yesil().darker(130), 4);
    return y + nh;
}

double TytKatkiKarti::cizUyari(QPainter &p, double x, double y, double w)
{
    const QColor a = amber();
    const QColor yaziRengi = a.darker(150);
    y += 14;
    const QString &text = kBosMetin;
    const double th = metinYuksekligi(text, yazi(12), w - 28, 6);
    // The final 38 holds the tip: its pill starts 38 above the bottom and is 26 high, which leaves
    // 12 below it.
    const double h = 14 + 22 + th + 10 + 38;
    const QRectF box(x, y, w, h);
    p.setPen(QPen(ton(a, 0.5), 1));
    p.setBrush(ton(a, 0.12));
    p.drawRoundedRect(box, 12, 12);
    Icons::paint(
        p, QRectF(box.left() + 14, box.top() + 14, 16, 20), Fa::triangleExclamation, yaziRengi, 14);
    metin(p,
          QRectF(box.left() + 38, box.top() + 15, w - 52, 20),
          kBosBaslik,
          yazi(13, 700),
          yaziRengi);
    metin(p,
          QRectF(box.left() + 14, box.top() + 40, w - 28, th),
          text,
          yazi(12),
          AppTheme::textBody(),
          6);
    Hap ipucu{kIpucu, yaziRengi, ton(a, 0.2), Fa::lightbulb};
    ipucu.height = 26;
    ipucu.fontSize = 11;
    // On a narrow card the tip can be wider than the box allows; the clip cuts it at the inner
    // edge, and save and restore keep that clip off later drawing.
    const double hw = qMin(hapGenisligi(ipucu), w - 28);
    p.save();
    p.setClipRect(QRectF(box.left() + 14, box.bottom() - 38, hw, 28));
    hapCiz(p, QPointF(box.left() + 14, box.bottom() - 38), ipucu);
    p.restore();
    return y + h;
}
