/*
 * Shows uploads as painted cards in a list view and reports clicks on the bin of a card. The model
 * holds the records and hands out a whole record under IcerikRole; the delegate draws from that
 * and keeps no state. The cards have no child widgets, so the bin is only a painted icon:
 * painting, clicking and the tooltip all take its place from silRect. Row heights come from
 * yukseklik, whose numbers must agree with the steps that paint takes downwards.
 */
#include "akademi_icerik_listesi.h"

#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {
constexpr int kPad = 12;
constexpr int kTile = 48;
constexpr int kGap = 10;
constexpr int kSil = 32;

QColor saydam(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

QColor vurgu(AkademiTip tip)
{
    return tip == AkademiTip::video ? QColor(0xE53935) : QColor(0x2E7D32);
}

// Keeps the order level, course, topic and skips names that are missing or empty.
QStringList cipler(const AkademiIcerik &i)
{
    QStringList out;
    for (const std::optional<QString> &name : {i.seviyeAd, i.dersAd, i.konuAd}) {
        if (name && !name->isEmpty())
            out << *name;
    }
    return out;
}

// Title 20, gap 6, chip row 20 + 6 when there is one, views 18: 70 with chips, 44 without. The
// tile sets the minimum of 48. With padding and the gap under the card a row is 104 or 82 pixels
// high.
int yukseklik(const AkademiIcerik &i)
{
    const int content = 20 + 6 + (cipler(i).isEmpty() ? 0 : 20 + 6) + 18;
    return std::max(content, kTile) + 2 * kPad + kGap;
}

// A row of 400 by 104 at the origin has a card 94 high, and its bin starts at x 355, y 30. The gap
// is taken off first so that the bin is centred on the card and not on the row.
QRect silRect(const QRect &row)
{
    const QRect card = row.adjusted(0, 0, 0, -kGap);
    return {card.right() - kPad - kSil, card.center().y() - kSil / 2, kSil, kSil};
}

class AkademiIcerikDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {option.rect.width(),
                yukseklik(index.data(AkademiIcerikModel::IcerikRole).value<AkademiIcerik>())};
    }

    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto i = index.data(AkademiIcerikModel::IcerikRole).value<AkademiIcerik>();
        const AppColors &pal = AppTheme::colors();
        const QColor c = vurgu(i.tip);
        const QRect card = option.rect.adjusted(0, 0, 0, -kGap);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        p->fillPath(shape.translated(0, 1), saydam(pal.cardShadow, 0.5));
        p->fillPath(shape, pal.surface);
        if (option.state & QStyle::State_MouseOver)
            p->fillPath(shape, saydam(pal.textMuted, 0.04));
        // The strip is clipped to the rounded card; the inner save and restore keep the clip off
        // everything painted after it.
        p->save();
        p->setClipPath(shape);
        p->fillRect(QRect(card.left(), card.top(), 4, card.height()), c);
        p->restore();

        const QRectF tile(card.left() + 4 + kPad, card.top() + kPad, kTile, kTile);
        QLinearGradient g(tile.topLeft(), tile.bottomRight());
        g.setColorAt(0, saydam(c, 0.18));
        g.setColorAt(1, saydam(c, 0.06));
        QPainterPath tilePath;
        tilePath.addRoundedRect(tile, 12, 12);
        p->fillPath(tilePath, g);
        Icons::paint(*p, tile, i.tip == AkademiTip::video ? Fa::play : Fa::filePdf, c, 20);

        const QRect sil = silRect(option.rect);
        Icons::paint(*p, QRectF(sil), Fa::trash, QColor(0xE53935), 16);

        const int x = int(tile.right()) + 12;
        // Text ends 8 pixels before the bin. The floor of 40 keeps the width positive in a very
        // narrow list.
        const int w = std::max(40, sil.left() - 8 - x);
        int y = card.top() + kPad;
        QFont f = option.font;
        f.setPixelSize(14);
        f.setBold(true);
        p->setFont(f);
        p->setPen(pal.textPrimary);
        p->drawText(QRect(x, y, w, 20),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(f).elidedText(i.baslik, Qt::ElideRight, w));
        y += 26;

        const QStringList chips = cipler(i);
        if (!chips.isEmpty()) {
            QFont cf = option.font;
            cf.setPixelSize(11);
            p->setFont(cf);
            const QFontMetrics fm(cf);
            int cx = x;
            for (const QString &chip : chips) {
                // A chip takes its text plus 14 pixels, or what is left of the line if that is
                // less. A result under 24 ends the row, and later chips are not drawn.
                const int cw = std::min(fm.horizontalAdvance(chip) + 14, x + w - cx);
                if (cw < 24)
                    break;
                QPainterPath path;
                path.addRoundedRect(QRectF(cx, y, cw, 20), 6, 6);
                p->fillPath(path, saydam(pal.textMuted, 0.10));
                p->setPen(pal.textBody);
                p->drawText(QRect(cx, y, cw, 20),
                            Qt::AlignCenter,
                            fm.elidedText(chip, Qt::ElideRight, cw - 10));
                cx += cw + 6;
            }
            y += 26;
        }

        QFont sf = option.font;
        sf.setPixelSize(12);
        p->setFont(sf);
        const QFontMetrics sm(sf);
        Icons::paint(*p, QRectF(x, y, 16, 18), Fa::eye, pal.textMuted, 12);
        const QString views = QString::number(i.goruntulenme);
        p->setPen(pal.textMuted);
        p->drawText(QRect(x + 20, y, w, 18), Qt::AlignLeft | Qt::AlignVCenter, views);
        if (i.sureSaniye > 0) {
            const int sx = x + 20 + sm.horizontalAdvance(views) + 14;
            Icons::paint(*p, QRectF(sx, y, 16, 18), Fa::clock, pal.textMuted, 12);
            p->drawText(
                QRect(sx + 20, y, w, 18), Qt::AlignLeft | Qt::AlignVCenter, i.sureFormatli());
        }
        p->restore();
    }
};
} // namespace

// Swaps the whole list inside a model reset, so views drop their old indexes before they read the
// new rows.
void AkademiIcerikModel::setIcerikler(QList<AkademiIcerik> list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

int AkademiIcerikModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.size());
}

// The title also serves as the accessible text, since the painting itself gives screen readers
// nothing to read.
QVariant AkademiIcerikModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    if (role == IcerikRole)
        return QVariant::fromValue(m_list.at(index.row()));
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_list.at(index.row()).baslik;
    return {};
}

AkademiIcerikListesi::AkademiIcerikListesi(QWidget *parent)
    : QListView(parent)
    , m_model(this)
{
    setModel(&m_model);
    setItemDelegate(new AkademiIcerikDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setResizeMode(QListView::Adjust);
    // Clear through the application's sheet: a sheet of its own would style
    // the list and its bars again.
    setProperty("saydamListe", true);
    // Room under the last card for the floating button.
    setViewportMargins(0, 0, 0, 72);
}

QRect AkademiIcerikListesi::silAlani(int row) const
{
    return silRect(visualRect(m_model.index(row)));
}

// A left release on the bin asks for deletion and stops there; anything else goes to the list
// view. The signal passes a reference into the model's list, so a receiver that needs the record
// after a refresh has to copy it.
void AkademiIcerikListesi::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton
        && silAlani(index.row()).contains(event->position().toPoint())) {
        Q_EMIT silIstendi(m_model.icerikler().at(index.row()));
        return;
    }
    QListView::mouseReleaseEvent(event);
}

// Answers the tooltip request for the bin alone; both help->pos() and silAlani are in viewport
// coordinates, so they compare directly.
bool AkademiIcerikListesi::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && silAlani(index.row()).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), QStringLiteral("Sil"), viewport());
            return true;
        }
    }
    return QListView::viewportEvent(event);
}
