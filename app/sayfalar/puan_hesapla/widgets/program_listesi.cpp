/*
 * Presents one year's programmes as a list whose row 0 is a banner and whose row n is the card of
 * programme n - 1. The model holds the data; the delegate reads it through its model pointer,
 * measures rows in sizeHint and draws them in paint. Measuring and drawing are separate passes
 * over the same layout, so a spacing changed in cizKart has to change in kartYuksekligi too. The
 * colours, icons and texts of a card follow from the score minus the programme's base score for
 * that year.
 */
#include "program_listesi.h"

#include "puan_cizim.h"
#include "sayfalar/puan_hesapla/helpers/puan_bicimi.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"
#include "widgets/icons/icons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace PuanCizim;

// Swaps all data inside a model reset, which makes the view drop its rows and ask for sizes again.
void ProgramListesiModel::setVeri(ProgramListesiVerisi veri)
{
    beginResetModel();
    m_veri = std::move(veri);
    endResetModel();
}

// Adds one row for the banner, so 5 programmes give 6 rows. An empty list gives 0 and no banner,
// which YilSayfasi uses to detect the empty state.
int ProgramListesiModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_veri.programlar.isEmpty() ? 0 : int(m_veri.programlar.size()) + 1;
}

QVariant ProgramListesiModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    if (index.row() == 0)
        return ProgramKartiDelegate::bannerSatirlari(m_veri).join(u'\n');
    const YokatlasProgram &p = m_veri.programlar.at(index.row() - 1);
    return QString(p.uniAdi + u'\n' + p.programAdi);
}

// ---- ProgramKartiDelegate -------------------------------------------------

namespace {
constexpr double kListePad = 12;
constexpr double kListeCipH = 40;
constexpr double kEtiketH = 22;

QColor modRengi(bool hedef)
{
    return hedef ? turuncu() : yesil();
}

Hap etiketHapi(const QString &text, const QColor &c, const IconGlyph &icon)
{
    Hap h{text, c, ton(c, 0.1), icon};
    h.height = kEtiketH;
    h.fontSize = 10;
    h.weight = 600;
    h.radius = 8;
    return h;
}

// Builds the tags in a fixed order and leaves out those without data. Measuring, drawing and
// bilgiEtiketleri all use this list, so they agree on which tags exist.
QList<Hap> etiketler(const YokatlasProgram &p, int yil)
{
    QList<Hap> out;
    const QString y = QString::number(yil);
    if (const auto k = p.kontenjan[y])
        out.append(etiketHapi(*k + QStringLiteral(" kontenjan"), markaMavi(), Fa::users));
    if (!p.ucretBurs.isEmpty())
        out.append(etiketHapi(p.ucretBurs, yesil(), Fa::moneyBillWave));
    if (!p.ogretimTuru.isEmpty())
        out.append(etiketHapi(p.ogretimTuru, turuncu(), Fa::book));
    return out;
}

// Rows of wrapped tags; returns the height.
double etiketSatirlari(QPainter *p, const QList<Hap> &tags, double x, double y, double w)
{
    // No tags take no height at all; callers also skip the gap of 8 above them.
    if (tags.isEmpty())
        return 0;
    double cx = x;
    double cy = y;
    for (const Hap &h : tags) {
        // A tag wider than the row is cut to the row's width, and the clip below hides the rest.
        const double hw = qMin(hapGenisligi(h), w);
        // The first tag of a row never wraps, or a full-width one would leave an empty row above
        // it. With w = 300 and tags of 120, 110 and 90, the third would end at 242 + 90 = 332, so
        // it moves to a second row and the result is 28 + 22 = 50.
        if (cx > x && cx + hw > x + w) {
            cx = x;
            cy += kEtiketH + 6;
        }
        // A null painter only measures; kartYuksekligi calls it that way so that wrapping is
        // decided by the same code as in drawing.
        if (p) {
            p->save();
            p->setClipRect(QRectF(cx, cy, hw, kEtiketH));
            hapCiz(*p, QPointF(cx, cy), h);
            p->restore();
        }
        cx += hw + 6;
    }
    return cy - y + kEtiketH;
}

// Height of the head strip: 56 with a faculty line, 40 without.
double basHeight(const YokatlasProgram &p)
{
    return kListePad + 18 + (p.fakulte.isEmpty() ? 0 : 16) + 10;
}
} // namespace

ProgramKartiDelegate::ProgramKartiDelegate(const ProgramListesiModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{}

// Yields 0 when the year has no base score or its text is not a number. The conversion expects a
// decimal point, so "345.67" is read and "345,67" becomes 0.
double ProgramKartiDelegate::tabanPuani(const YokatlasProgram &p, int yil)
{
    const std::optional<QString> t = p.taban[QString::number(yil)];
    if (!t)
        return 0;
    bool ok = false;
    const double v = t->trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// In target mode the sign is written by hand in front of the absolute value, so a score of 500
// against a base of 520.5 shows a minus and the formatted 20.5.
QString ProgramKartiDelegate::farkMetni(bool hedefModu, double diff)
{
    return hedefModu ? u'-' + PuanBicimi::net(std::fabs(diff)) : u'+' + PuanBicimi::net(diff);
}

// The limits belong to the better band: a lead of exactly 20 gets the shield and exactly 5 the
// check mark, while a target gap of exactly 10 still gets the flame and 25 the arrow.
ProgramKartiDelegate::Bant ProgramKartiDelegate::farkBandi(bool hedefModu, double diff)
{
    if (!hedefModu) {
        if (diff >= 20)
            return {yesil(), Fa::shieldHalved};
        if (diff >= 5)
            return {QColor::fromRgba(0xFF66BB6A), Fa::circleCheck};
        return {amber(), Fa::triangleExclamation};
    }
    const double gap = std::fabs(diff);
    if (gap <= 10)
        return {turuncu(), Fa::fire};
    if (gap <= 25)
        return {QColor::fromRgba(0xFFFF7043), Fa::arrowTrendUp};
    return {QColor::fromRgba(0xFFE53935), Fa::mountain};
}

// Expects a gap without sign. Its steps differ from those of farkBandi: a gap of 8 has the flame
// icon there but already the second text here.
QPair<QString, QColor> ProgramKartiDelegate::motivasyon(double gap)
{
    if (gap <= 5)
        return {QStringLiteral("🔥 Çok yakınsın! Sadece birkaç net fark var!"), turuncu()};
    if (gap <= 15)
        return {QStringLiteral("💪 Ulaşılabilir bir hedef! Her gün düzenli çalış."),
                QColor::fromRgba(0xFFFF7043)};
    if (gap <= 30)
        return {QStringLiteral("📚 Odaklanarak bu hedefe ulaşabilirsin!"),
                QColor::fromRgba(0xFFE65100)};
    return {QStringLiteral("🎯 İddialı bir hedef! Programlı çalışma ile mümkün."),
            QColor::fromRgba(0xFFE53935)};
}

QStringList ProgramKartiDelegate::bannerSatirlari(const ProgramListesiVerisi &v)
{
    const QString first = QString::number(v.yil) + QStringLiteral(" yılı verileriyle ")
                          + QString::number(v.sayi) + QStringLiteral(" program");
    QString second;
    if (v.hedefModu) {
        second = QStringLiteral("🎯 +50 puana kadar ulaşabileceğiniz programlar");
    } else {
        second = QStringLiteral("✅ Kazanabilirsiniz");
        // The list may hold fewer programmes than were counted: with 50 listed out of 120, the
        // line says that the first 50 are shown. Target mode does not mention this.
        if (v.programlar.size() < v.sayi)
            second += QStringLiteral(" (ilk %1 gösteriliyor)").arg(v.programlar.size());
    }
    return {first, second};
}

QStringList ProgramKartiDelegate::bilgiEtiketleri(const YokatlasProgram &p, int yil)
{
    QStringList out;
    for (const Hap &h : etiketler(p, yil))
        out.append(h.text);
    return out;
}

// Adds up the same steps cizKart walks through. With a faculty, one row of tags and target mode,
// the fixed parts come to 190, and the height of the name, up to two lines, is added to that.
double ProgramKartiDelegate::kartYuksekligi(const YokatlasProgram &program, double width) const
{
    const ProgramListesiVerisi &v = m_model->veri();
    // Has to match the text width in cizKart: 4 for the card's side insets of 2 and 24 for the
    // padding, so 600 leaves 572.
    const double w = width - 4 - 2 * kListePad;
    double h = 8 + basHeight(program) + 10;
    h += metinYuksekligi(program.programAdi, yazi(14, 700), w, 2) + 8;
    h += kListeCipH;
    const QList<Hap> tags = etiketler(program, v.yil);
    if (!tags.isEmpty())
        h += 8 + etiketSatirlari(nullptr, tags, 0, 0, w);
    if (v.hedefModu)
        h += 8 + 18;
    return h + kListePad;
}

QSize ProgramKartiDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // The floor of 200 keeps the text width positive while the view is still very narrow.
    const int width = qMax(200, option.rect.width());
    if (index.row() == 0)
        return {width, 76};
    // Rounded up, so that a fractional height does not cut off the bottom of the card.
    return {width,
            int(std::ceil(kartYuksekligi(m_model->veri().programlar.at(index.row() - 1), width)))};
}

void ProgramKartiDelegate::paint(QPainter *painter,
                                 const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // The painter is shared by all rows, so fonts, pens and brushes set here must not leak into
    // the next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.row() == 0)
        cizBanner(*painter, QRectF(option.rect));
    else
        cizKart(*painter,
                QRectF(option.rect),
                m_model->veri().programlar.at(index.row() - 1),
                index.row() - 1);
    painter->restore();
}

void ProgramKartiDelegate::cizBanner(QPainter &p, const QRectF &r) const
{
    const ProgramListesiVerisi &v = m_model->veri();
    const QColor c = modRengi(v.hedefModu);
    const QRectF box = r.adjusted(2, 6, -2, -8);
    p.setPen(QPen(ton(c, 0.3), 1));
    p.setBrush(ton(c, 0.08));
    p.drawRoundedRect(box, 12, 12);
    const QFont bold = yazi(13, 800);
    const QFont normal = yazi(13, 500);
    double x = box.left() + 14;
    const double y = box.top() + 10;
    // Draws one piece and moves x past it, so the order of the calls is the order of the words.
    // Together the pieces give the first line of bannerSatirlari, split up because the fonts and
    // colours differ.
    const auto parca = [&](const QString &text, const QFont &f, const QColor &color) {
        p.setFont(f);
        p.setPen(color);
        const double tw = QFontMetricsF(f).horizontalAdvance(text);
        p.drawText(QRectF(x, y, tw + 2, 20), Qt::AlignVCenter, text);
        x += tw;
    };
    parca(QString::number(v.yil) + u' ', bold, AppTheme::textDark());
    parca(QStringLiteral("yılı verileriyle "), normal, AppTheme::textBody());
    parca(QString::number(v.sayi) + QStringLiteral(" program"), bold, c);
    metin(p,
          QRectF(box.left() + 14, y + 24, box.width() - 28, 18),
          bannerSatirlari(v).at(1),
          yazi(12, 600),
          c.darker(115));
}

void ProgramKartiDelegate::cizKart(QPainter &p,
                                   const QRectF &r,
                                   const YokatlasProgram &program,
                                   int sira) const
{
    const ProgramListesiVerisi &v = m_model->veri();
    const QColor renk = v.renk;
    const double base = tabanPuani(program, v.yil);
    // Positive when the score is above the base score, negative when it falls short.
    const double diff = v.puan - base;
    const Bant bant = farkBandi(v.hedefModu, diff);

    QColor border;
    double borderW = 1;
    if (v.hedefModu) {
        border = ton(bant.color, 0.2);
        borderW = 1.5;
    } else {
        // Uses the limit of 5 from farkBandi, so an amber border comes with the amber warning
        // band.
        border = diff >= 5 ? ton(renk, 0.08) : ton(amber(), 0.3);
    }
    const QRectF card = r.adjusted(2, 4, -2, -4);
    kartZemini(p, card, border, borderW);

    // Head strip: the university, its faculty, the trophy and the city.
    const bool devlet = program.isDevlet();
    const QColor turRenk = devlet ? yesil() : turuncu();
    const double hs = basHeight(program);
    const QRectF head(card.left(), card.top(), card.width(), hs);
    p.fillPath(BoxPainter::roundedPath(head, 16, BoxDecoration::topLeft | BoxDecoration::topRight),
               ton(turRenk, 0.08));
    ikonKutusu(p,
               QRectF(head.left() + kListePad, head.top() + (hs - 30) / 2, 30, 30),
               devlet ? Fa::landmark : Fa::building,
               turRenk,
               ton(turRenk, 0.14),
               9,
               13);
    // Moves left as the city and the trophy take their space; the names get what remains. In a
    // head 596 wide, a city tag of 80 and a trophy leave 420 for them.
    double right = head.right() - kListePad;
    Hap sehir{program.sehirAdi, AppTheme::textBody(), AppTheme::surfaceColor(), Fa::locationDot};
    sehir.height = 22;
    sehir.fontSize = 10;
    // A long city name is held to 35% of the head and clipped, so the university name keeps its
    // room.
    const double sw = qMin(hapGenisligi(sehir), head.width() * 0.35);
    right -= sw;
    p.save();
    p.setClipRect(QRectF(right, head.top(), sw, hs));
    hapCiz(p, QPointF(right, head.top() + (hs - 22) / 2), sehir);
    p.restore();
    // The first three programmes in list order get gold, silver and bronze, outside target mode
    // only. The check also keeps the index within the three colours.
    if (!v.hedefModu && sira < 3) {
        static const QRgb kupalar[] = {0xFFFFD700, 0xFFC0C0C0, 0xFFCD7F32};
        right -= 24;
        Icons::paint(
            p, QRectF(right, head.top(), 18, hs), Fa::trophy, QColor::fromRgba(kupalar[sira]), 15);
    }
    const double tx = head.left() + kListePad + 40;
    const double tw = right - 8 - tx;
    metin(p,
          QRectF(tx, head.top() + kListePad, tw, 18),
          program.uniAdi,
          yazi(13, 700),
          AppTheme::textDark());
    if (!program.fakulte.isEmpty())
        metin(p,
              QRectF(tx, head.top() + kListePad + 18, tw, 16),
              program.fakulte,
              yazi(11),
              AppTheme::textGray());

    // Body: programme name, score chips, info tags and the motivation line.
    const double x = card.left() + kListePad;
    const double w = card.width() - 2 * kListePad;
    double y = head.bottom() + 10;
    y += metin(p, QRectF(x, y, w, 40), program.programAdi, yazi(14, 700), AppTheme::textDark(), 2)
         + 8;

    const QString yil = QString::number(v.yil);
    // Draws a chip as wide as the longer of label and value plus 20, and returns that width for
    // placing the next one. It reads y by reference, so it has to be called before y moves on.
    const auto cip = [&](double cx, const QString &label, const QString &value, const QColor &c) {
        const QFont vf = yazi(13, 800);
        const double cw = qMax(QFontMetricsF(yazi(10, 600)).horizontalAdvance(label),
                               QFontMetricsF(vf).horizontalAdvance(value))
                          + 20;
        const QRectF cr(cx, y, cw, kListeCipH);
        p.setPen(Qt::NoPen);
        p.setBrush(ton(c, 0.08));
        p.drawRoundedRect(cr, 10, 10);
        metin(p,
              QRectF(cr.left() + 10, cr.top() + 4, cw - 20, 15),
              label,
              yazi(10, 600),
              ton(c, 0.8));
        metin(p, QRectF(cr.left() + 10, cr.top() + 19, cw - 20, 18), value, vf, c);
        return cw;
    };
    Hap fark{farkMetni(v.hedefModu, diff), Qt::white, bant.color, bant.icon};
    fark.height = 28;
    fark.fontSize = 12;
    fark.weight = 800;
    fark.radius = 14;
    // Measured before the chips are drawn, because the rank chip depends on the space this
    // right-aligned pill leaves.
    const double fw = hapGenisligi(fark);
    double cx = x;
    cx += cip(cx,
              QStringLiteral("Taban Puan"),
              program.taban[yil].value_or(QStringLiteral("-")),
              renk)
          + 8;
    // The rank chip appears only if more than 60 pixels remain before the pill. With x = 14, w =
    // 572 and a pill of 80, cx has to be below 446.
    if (const auto tbs = program.tbs[yil]; tbs && cx + 60 < x + w - fw)
        cip(cx, QStringLiteral("Başarı Sırası"), PuanBicimi::tbs(*tbs), markaMavi());
    hapCiz(p, QPointF(x + w - fw, y + (kListeCipH - 28) / 2), fark);
    y += kListeCipH;

    const QList<Hap> tags = etiketler(program, v.yil);
    if (!tags.isEmpty()) {
        y += 8;
        // Takes the same tags and width as kartYuksekligi, so the rows wrap where they were
        // measured.
        y += etiketSatirlari(&p, tags, x, y, w);
    }
    if (v.hedefModu) {
        y += 8;
        const auto [text, color] = motivasyon(std::fabs(diff));
        metin(p, QRectF(x, y, w, 18), text, yazi(12, 600), color);
    }
}
