/*
 * Paints programme search results as cards in an item view and turns clicks on them into signals.
 * The model holds the programmes plus two sets of codes, favourites and selected, from which the
 * state of the two toggle buttons on a card is read. Height calculation and painting follow the
 * same vertical layout and have to be changed together. Painting and hit testing share the button
 * rectangles, so what is drawn is also what reacts. The delegate changes nothing itself: it
 * reports the row, and the receiver updates the model.
 */
#include "arama_karti_delegate.h"

#include "atlas_ui.h"
#include "services/favori_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kGap = 5;  // above and below each card
constexpr int kPad = 14; // inside the card
constexpr int kToggle = 32;
constexpr int kChipHeight = 22;
constexpr int kFigureHeight = 52;

// Decides in heightFor and in paint alike whether there is a figures box, so the space reserved
// matches what is drawn.
bool hasFigures(const YokatlasProgram &p)
{
    return p.sonTabanPuan() || p.sonTbs() || p.sonKontenjan();
}

// A pill with an optional glyph; returns its width.
int paintChip(
    QPainter &p, int x, int y, const IconGlyph &glyph, const QString &text, const QColor &color)
{
    const QFont font = AppTypography::font(11, 600);
    const QFontMetrics fm(font);
    // The glyph takes 14 pixels and the padding 8 on either side: a text 40 wide gives a pill of
    // 70 with a glyph and 56 without.
    const int iconW = glyph.isNull() ? 0 : 14;
    const int w = 16 + iconW + fm.horizontalAdvance(text);
    const QRectF pill(x, y, w, kChipHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(color, 0.1));
    p.drawRoundedRect(pill, 8, 8);
    if (!glyph.isNull())
        Icons::paint(p, QRectF(x + 6, y, 12, kChipHeight), glyph, color, 10);
    p.setFont(font);
    p.setPen(color);
    // The text box is 2 pixels wider than the measured advance, which leaves some slack before
    // drawText would clip the last letter.
    p.drawText(QRectF(x + 8 + iconW, y, w - 16 - iconW + 2, kChipHeight), Qt::AlignVCenter, text);
    return w;
}

void paintToggle(QPainter &p,
                 const QRect &r,
                 bool on,
                 const IconGlyph &onGlyph,
                 const IconGlyph &offGlyph,
                 const QColor &onFill,
                 const QColor &onIcon)
{
    const AppColors &c = AppTheme::colors();
    p.setPen(Qt::NoPen);
    p.setBrush(on ? onFill : c.surfaceMid);
    p.drawRoundedRect(QRectF(r), 8, 8);
    Icons::paint(p, QRectF(r), on ? onGlyph : offGlyph, on ? onIcon : c.textMuted, 14);
}
} // namespace

// The list is flat, so a valid parent, meaning one of the rows, has no children.
int ProgramListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_programs.size());
}

// Serves what the view asks for by role, such as tooltips and accessible text. The card itself is
// painted from the programme object, not from these values.
QVariant ProgramListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_programs.size())
        return {};
    const YokatlasProgram &p = m_programs.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return p.programAdi;
    case Qt::ToolTipRole:
        return p.uniAdi;
    case Qt::AccessibleTextRole:
        return QString(p.programAdi + QStringLiteral(", ") + p.uniAdi);
    default:
        return {};
    }
}

// The favourites are reloaded inside the reset, so views that read again afterwards find rows and
// hearts that agree. The selected codes are left as they are.
void ProgramListModel::setPrograms(const QList<YokatlasProgram> &programs)
{
    beginResetModel();
    m_programs = programs;
    m_favorites.clear();
    for (const FavoriProgram &f : FavoriService::getFavoriler())
        m_favorites.insert(f.yopKodu);
    endResetModel();
}

// The rows stay the same, so dataChanged is enough for a repaint; a model reset would also make
// the views drop their current item and selection.
void ProgramListModel::refreshFavorites()
{
    m_favorites.clear();
    for (const FavoriProgram &f : FavoriService::getFavoriler())
        m_favorites.insert(f.yopKodu);
    // With no rows the last index would be row -1, which is not valid, so nothing is sent.
    if (!m_programs.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_programs.size()) - 1));
}

void ProgramListModel::setSelected(const QSet<QString> &codes)
{
    m_selected = codes;
    if (!m_programs.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_programs.size()) - 1));
}

// The model is kept as a plain pointer and asked by index.row(). The view must therefore show this
// very model; a sorting or filtering proxy in between would shift the rows.
AramaKartiDelegate::AramaKartiDelegate(ProgramListModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{}

int AramaKartiDelegate::heightFor(const YokatlasProgram &p)
{
    // The parts follow paint from top to bottom: 10 + 28 + 44 + 8 + 22 = 112 for the plain card.
    // The detail line adds 20 and the figures box 62, so a full card is 194 high.
    int h = 2 * kGap + 2 * kPad + 44 + 8 + kChipHeight;
    if (!p.programDetay.isEmpty())
        h += 20;
    if (hasFigures(p))
        h += 10 + kFigureHeight;
    return h;
}

QSize AramaKartiDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    return {option.rect.width(), heightFor(m_model->program(index.row()))};
}

// Takes the whole row rectangle, not the card, and adds the gap itself. For a row at 0,0 that is
// 400 wide, right() is 399, so the button starts at x = 353 and y = 23; the compare button lies 38
// further left, at 315.
QRect AramaKartiDelegate::favoriteRect(const QRect &rect)
{
    return {rect.right() - kPad - kToggle, rect.top() + kGap + kPad + 4, kToggle, kToggle};
}

QRect AramaKartiDelegate::compareRect(const QRect &rect)
{
    return favoriteRect(rect).translated(-kToggle - 6, 0);
}

void AramaKartiDelegate::paint(QPainter *painter,
                               const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const int row = index.row();
    const YokatlasProgram &prog = m_model->program(row);
    const bool selected = m_model->isSelected(row);
    const bool favorite = m_model->isFavorite(row);
    const AppColors &c = AppTheme::colors();
    QPainter &p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Each card leaves 5 pixels free above and below, which makes 10 between neighbours.
    const QRect card = option.rect.adjusted(0, kGap, 0, -kGap);
    BoxDecoration deco{c.card,
                       14,
                       selected ? AtlasUi::orange() : c.divider,
                       selected ? 1.5 : 1,
                       {{c.cardShadow, {0, 2}, 8}}};
    BoxPainter::paint(p, QRectF(card), deco);
    // The tint is inset by 1 and its radius reduced from 14 to 13, so that it follows the card's
    // rounded edge from the inside.
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(AtlasUi::orange(), 0.05));
        p.drawRoundedRect(QRectF(card).adjusted(1, 1, -1, -1), 13, 13);
    }

    const int x = card.left() + kPad;
    int y = card.top() + kPad;
    const QColor kind = prog.isDevlet() ? AtlasUi::blue() : AtlasUi::orange();
    const QRectF iconRect(x, y + 2, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(kind, 0.12));
    p.drawRoundedRect(iconRect, 10, 10);
    Icons::paint(
        p, iconRect, prog.isDevlet() ? Fa::buildingColumns : Fa::buildingRegular, kind, 18);

    const QRect cmp = compareRect(option.rect);
    const int textLeft = x + 52;
    // The text stops 8 pixels before the compare button: in a 400 wide row at x = 0 that is 315 -
    // 8 - 66 = 241. The minimum of 20 keeps the width positive in very narrow rows.
    const int textWidth = qMax(20, cmp.left() - 8 - textLeft);
    const QFont nameFont = AppTypography::font(14, 700);
    p.setFont(nameFont);
    p.setPen(c.textPrimary);
    p.drawText(QRect(textLeft, y, textWidth, 22),
               Qt::AlignVCenter,
               QFontMetrics(nameFont).elidedText(prog.programAdi, Qt::ElideRight, textWidth));
    const QFont uniFont = AppTypography::font(12);
    p.setFont(uniFont);
    p.setPen(c.textMuted);
    p.drawText(QRect(textLeft, y + 22, textWidth, 20),
               Qt::AlignVCenter,
               QFontMetrics(uniFont).elidedText(prog.uniAdi, Qt::ElideRight, textWidth));

    paintToggle(
        p, cmp, selected, Fa::scaleBalanced, Fa::scaleBalanced, AtlasUi::orange(), Qt::white);
    paintToggle(p,
                favoriteRect(option.rect),
                favorite,
                Fa::heartSolid,
                Fa::heart,
                withOpacity(AtlasUi::red(), 0.15),
                AtlasUi::red());

    // Moves past the header, where the icon and the two text lines both end at 42 of the 44
    // pixels, and past the gap of 8 counted in heightFor.
    y += 44 + 8;
    const int innerWidth = card.width() - 2 * kPad;
    if (!prog.programDetay.isEmpty()) {
        const QFont f = AppTypography::font(12, 500);
        p.setFont(f);
        p.setPen(AtlasUi::cyan());
        // Drawn 4 pixels higher, closer to the header, while y still advances by the full 20 that
        // heightFor reserves.
        p.drawText(QRect(x, y - 4, innerWidth, 20),
                   Qt::AlignVCenter,
                   QFontMetrics(f).elidedText(prog.programDetay, Qt::ElideRight, innerWidth));
        y += 20;
    }

    // Chips on one line; those that do not fit are left out.
    p.save();
    // A chip that crosses the inner right edge is cut off there. The restore after the chips lifts
    // the clip again; without it the figures box below would not show.
    p.setClipRect(QRect(x, y, innerWidth, kChipHeight));
    // Runs along the line: paintChip returns the width it used, and 6 more pixels separate the
    // next chip.
    int cx = x;
    cx += paintChip(p, cx, y, Fa::locationDot, prog.sehirAdi, c.textMuted) + 6;
    cx += paintChip(p,
                    cx,
                    y,
                    {},
                    prog.universiteTuru,
                    prog.isDevlet() ? AtlasUi::green() : AtlasUi::orange())
          + 6;
    if (!prog.ucretBurs.isEmpty())
        cx += paintChip(p, cx, y, {}, prog.ucretBurs, AtlasUi::cyan()) + 6;
    if (!prog.ogretimTuru.isEmpty())
        paintChip(p, cx, y, {}, prog.ogretimTuru, c.textMuted);
    p.restore();
    y += kChipHeight + 10;

    if (hasFigures(prog)) {
        const QRectF box(x, y, innerWidth, kFigureHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(AtlasUi::blue(), 0.05));
        p.drawRoundedRect(box, 10, 10);
        struct Figure
        {
            QString caption;
            std::optional<QString> value;
            QColor color;
        };
        QList<Figure> shown;
        for (const Figure &f :
             {Figure{QStringLiteral("Taban Puan"), prog.sonTabanPuan(), AtlasUi::blue()},
              Figure{QStringLiteral("Başarı Sırası"), prog.sonTbs(), AtlasUi::orange()},
              Figure{QStringLiteral("Kontenjan"), prog.sonKontenjan(), AtlasUi::green()}}) {
            // Missing figures take no cell, so those present share the full width.
            if (f.value)
                shown.append(f);
        }
        // hasFigures tests the same three values, so there is at least one cell and no division by
        // zero. An inner width of 372 gives 124 per cell for three figures and 186 for two.
        const double w = box.width() / shown.size();
        for (int i = 0; i < shown.size(); ++i) {
            const QRectF cell(box.left() + i * w, box.top(), w, box.height());
            p.setFont(AppTypography::font(11));
            p.setPen(c.textMuted);
            // In the 52 high box the caption is centred between 6 and 26, the value below between
            // 22 and 46.
            p.drawText(
                cell.adjusted(4, 6, -4, -box.height() / 2), Qt::AlignCenter, shown[i].caption);
            p.setFont(AppTypography::font(14, 700));
            p.setPen(shown[i].color);
            p.drawText(
                cell.adjusted(4, box.height() / 2 - 4, -4, -6), Qt::AlignCenter, *shown[i].value);
            // Lines are drawn between cells only, none after the last.
            if (i + 1 < shown.size()) {
                p.setPen(QPen(c.divider, 1));
                p.drawLine(QPointF(cell.right(), cell.top() + 10),
                           QPointF(cell.right(), cell.bottom() - 10));
            }
        }
    }
    p.restore();
}

bool AramaKartiDelegate::editorEvent(QEvent *event,
                                     QAbstractItemModel *,
                                     const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    // The cast relies on the type test above: a MouseButtonRelease event is a QMouseEvent.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint pos = mouse->position().toPoint();
    // The buttons lie inside the card, so they are tested first; otherwise a click on them would
    // also count as a click on the card. In the gap between cards no signal is sent.
    if (compareRect(option.rect).contains(pos))
        Q_EMIT compareClicked(index.row());
    else if (favoriteRect(option.rect).contains(pos))
        Q_EMIT favoriteClicked(index.row());
    else if (option.rect.adjusted(0, kGap, 0, -kGap).contains(pos))
        Q_EMIT cardClicked(index.row());
    // Any left release that gets here is reported as handled, including one in the gap.
    return true;
}
