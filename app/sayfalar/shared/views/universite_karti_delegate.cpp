/*
 * Fetches university logos, offers universities to views as a flat list and paints each one as a
 * list row, a grid card or a picker row. Painting drives the fetching: the delegate asks LogoCache
 * for a logo and draws an icon while there is none. When a logo arrives, the cache signals the
 * models, and their change notice makes the views paint again. The delegate reads records from its
 * own model by row number, so the view must show that same model with no sorting or filtering
 * proxy between them.
 */
#include "universite_karti_delegate.h"

#include "atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/blog_image.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace {
constexpr int kListHeight = 92;
constexpr int kPickerHeight = 76;

// With "Ankara Bilim Merkezi" and room for ten characters, the cut falls inside "Bilim". The last
// space before it is at 6, so the lines are "Ankara" and "Bilim Merkezi", the second shortened if
// it is still too wide.
QString elided2(const QString &text, const QFont &font, int width)
{
    // Two lines at most: the first full line, the rest cut with an ellipsis.
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) <= width)
        return text;
    // Shortens from the end until the prefix fits, so `cut` is the length of the longest prefix
    // that fits.
    int cut = int(text.size());
    while (cut > 0 && fm.horizontalAdvance(text.left(cut)) > width)
        --cut;
    // The search starts at the first character that did not fit. If that is a space, the whole
    // prefix can stay on the first line.
    int space = int(text.lastIndexOf(u' ', cut));
    // Without a usable space the first word alone is too wide, and it is split in the middle.
    if (space <= 0)
        space = cut;
    return text.left(space) + u'\n'
           + fm.elidedText(text.mid(space).trimmed(), Qt::ElideRight, width);
}
} // namespace

LogoCache &LogoCache::instance()
{
    // Allocated once and not deleted, so its pixmaps are not destroyed during static cleanup, when
    // the application object may already be gone.
    static LogoCache *cache = new LogoCache;
    return *cache;
}

// Accepts web addresses with a real file name. A path ending in "/" has an empty file name and is
// refused, as is one whose last part is just ".png".
bool LogoCache::namesALogo(const QString &url)
{
    const QUrl u(url);
    return u.isValid()
           && (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http"))
           && u.fileName() != QLatin1String(".png") && !u.fileName().isEmpty();
}

// Returns at once and does not wait for the network. A null pixmap means that the logo is not here
// yet, could not be loaded or has no usable address; the caller draws something else.
QPixmap LogoCache::logo(const QString &url)
{
    if (const auto it = m_logos.constFind(url); it != m_logos.constEnd())
        return *it;
    if (m_asked.contains(url) || !namesALogo(url))
        return {};
    // Marked before the request goes out, because painting may ask again many times before the
    // reply. The mark stays after a failure, so a broken address is requested once per run.
    m_asked.insert(url);
    QNetworkReply *reply = BlogImage::network()->get(QNetworkRequest(QUrl(url)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        QPixmap pixmap;
        // A network error or bytes that are no readable image store nothing and send no signal.
        if (reply->error() == QNetworkReply::NoError && pixmap.loadFromData(reply->readAll())) {
            m_logos.insert(url, pixmap);
            // Sent after the insert, so a repaint triggered by it finds the logo in the hash.
            Q_EMIT arrived(url);
        }
    });
    return {};
}

UniversiteListModel::UniversiteListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The signal carries an address, but the model does not look up which rows use it and reports
    // its whole list as changed. The empty check avoids an invalid index for row -1.
    connect(&LogoCache::instance(), &LogoCache::arrived, this, [this] {
        if (!m_list.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_list.size()) - 1));
    });
}

int UniversiteListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: items have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_list.size());
}

QVariant UniversiteListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_list.at(index.row()).ad;
    if (role == Qt::ToolTipRole)
        return m_list.at(index.row()).toString();
    return {};
}

// The reset makes views drop their old indexes. References obtained from universite() earlier must
// not be used after this call.
void UniversiteListModel::setUniversiteler(const QList<Universite> &list)
{
    beginResetModel();
    m_list = list;
    endResetModel();
}

UniversiteKartiDelegate::UniversiteKartiDelegate(UniversiteListModel *model,
                                                 Mode mode,
                                                 QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_mode(mode)
{}

bool UniversiteKartiDelegate::isCurrent(const Universite &u) const
{
    // Either name may match, and a missing short name simply does not count.
    return u.ad == m_currentName || (u.kisaAd && *u.kisaAd == m_currentName);
}

QColor UniversiteKartiDelegate::badgeColor(const Universite &u)
{
    return u.isDevlet() ? AtlasUi::green() : AtlasUi::orange();
}

QColor UniversiteKartiDelegate::bandColor(const Universite &u)
{
    return u.isDevlet() ? AtlasUi::blue() : AtlasUi::orange();
}

QSize UniversiteKartiDelegate::sizeHint(const QStyleOptionViewItem &option,
                                        const QModelIndex &) const
{
    switch (m_mode) {
    case Mode::list:
        return {option.rect.width(), kListHeight};
    case Mode::picker:
        return {option.rect.width(), kPickerHeight};
    case Mode::grid:
        break;
    }
    // The grid has one size for all cards, set from outside through setGridSize; the other modes
    // take the width of the option and a fixed height.
    return m_gridSize;
}

void UniversiteKartiDelegate::paintLogo(QPainter &p, const QRectF &box, const Universite &u) const
{
    const AppColors &c = AppTheme::colors();
    QPainterPath clip;
    // The corner radius grows with the box: 52 pixels wide gives about 11.4.
    clip.addRoundedRect(box, box.width() * 0.22, box.width() * 0.22);
    p.save();
    p.setPen(QPen(c.divider, 1));
    p.setBrush(c.surfaceLow);
    p.drawPath(clip);
    // The first paint of a logo is also what starts its download.
    const QPixmap logo = LogoCache::instance().logo(u.logoImageUrl());
    if (!logo.isNull()) {
        p.setClipPath(clip);
        // The logo keeps its proportions inside 86 percent of the box. In a box of 52, an image of
        // 144 by 72 is drawn at about 44.7 by 22.4, centred.
        const QSizeF fitted = QSizeF(logo.size()).scaled(box.size() * 0.86, Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted),
                     logo,
                     QRectF(logo.rect()));
    } else {
        Icons::paint(p, box, Fa::buildingColumns, bandColor(u), box.height() * 0.42);
    }
    p.restore();
}

// Changes font, pen and brush without restoring them, so callers set their own again before
// drawing text afterwards. The text width plus 16 is also computed in paint() for placing the
// badge, and the two must stay equal.
void UniversiteKartiDelegate::paintBadge(QPainter &p, double x, double y, const Universite &u) const
{
    const QColor color = badgeColor(u);
    const QFont f = AppTypography::font(11, 700);
    const QRectF pill(x, y, QFontMetrics(f).horizontalAdvance(u.tur) + 16, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(color, 0.1));
    p.drawRoundedRect(pill, 8, 8);
    p.setFont(f);
    p.setPen(color);
    p.drawText(pill, Qt::AlignCenter, u.tur);
}

void UniversiteKartiDelegate::paint(QPainter *painter,
                                    const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const Universite &u = m_model->universite(index.row());
    const AppColors &c = AppTheme::colors();
    QPainter &p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const bool hovered = option.state & QStyle::State_MouseOver;

    if (m_mode == Mode::grid) {
        // The inset of 6 on each side leaves a gap of 12 between neighbours and room for the
        // shadow.
        const QRectF card = QRectF(option.rect).adjusted(6, 6, -6, -6);
        BoxPainter::paint(
            p,
            card,
            BoxDecoration{
                c.card, 16, hovered ? bandColor(u) : c.divider, 1, {{c.cardShadow, {0, 2}, 8}}});
        const QRectF band(card.left(), card.top(), card.width(), 80);
        BoxDecoration bandDeco{
            verticalGradient({withOpacity(bandColor(u), 0.22), withOpacity(bandColor(u), 0.06)}),
            16};
        bandDeco.roundedCorners = BoxDecoration::topLeft | BoxDecoration::topRight;
        BoxPainter::paint(p, band, bandDeco);
        paintLogo(p, QRectF(band.center().x() - 26, band.center().y() - 26, 52, 52), u);
        const QFont nf = AppTypography::font(13, 700);
        const int w = int(card.width()) - 20;
        // Name, place and badge sit in the middle of the space under the band.
        const double top = band.bottom() + qMax(8.0, (card.bottom() - band.bottom() - 92) / 2);
        p.setFont(nf);
        p.setPen(c.textPrimary);
        p.drawText(QRectF(card.left() + 10, top, w, 40),
                   Qt::AlignHCenter | Qt::AlignTop,
                   elided2(u.ad, nf, w));
        const QFont lf = AppTypography::font(11);
        const double ly = top + 44;
        const QString city = QFontMetrics(lf).elidedText(u.sehir, Qt::ElideRight, w - 18);
        // The 16 extra are the pin's share, so that pin and city are centred together as one
        // group.
        const double cw = QFontMetrics(lf).horizontalAdvance(city) + 16;
        const double cx = card.center().x() - cw / 2;
        Icons::paint(p, QRectF(cx, ly, 12, 18), Fa::locationDot, c.textMuted, 10);
        p.setFont(lf);
        p.setPen(c.textMuted);
        p.drawText(QRectF(cx + 16, ly, cw, 18), Qt::AlignVCenter, city);
        const double bw = QFontMetrics(AppTypography::font(11, 700)).horizontalAdvance(u.tur) + 16;
        paintBadge(p, card.center().x() - bw / 2, ly + 24, u);
        p.restore();
        return;
    }

    const bool picker = m_mode == Mode::picker;
    const bool current = picker && isCurrent(u);
    QRectF row = QRectF(option.rect);
    if (!picker) {
        // List rows leave 5 pixels free above and below, so a row of 92 shows a card of 82. Picker
        // rows fill their height and are parted by a line instead.
        row.adjust(0, 5, 0, -5);
        BoxPainter::paint(
            p,
            row,
            BoxDecoration{
                c.card, 14, hovered ? bandColor(u) : c.divider, 1, {{c.cardShadow, {0, 2}, 8}}});
    } else if (hovered) {
        p.fillRect(row, c.hoverOverlay);
    }
    const double logoSide = picker ? 44 : 56;
    const double lx = row.left() + (picker ? 16 : 12);
    paintLogo(p, QRectF(lx, row.center().y() - logoSide / 2, logoSide, logoSide), u);
    const double tx = lx + logoSide + 12;
    // The 40 pixels at the right are kept for the end icon. In a list row 400 wide the text starts
    // at 80 and may take 280.
    const int tw = int(row.right() - 40 - tx);
    const QFont nf = AppTypography::font(14, current ? 800 : 700);
    p.setFont(nf);
    p.setPen(current ? AtlasUi::blue() : c.textPrimary);
    const QString name = elided2(u.ad, nf, tw);
    const int nameLines = name.contains(u'\n') ? 2 : 1;
    const double nameH = nameLines * QFontMetrics(nf).lineSpacing();
    // Name, a gap of 4 and the place line of 20 form one block, centred on the row whether the
    // name takes one line or two.
    const double blockH = nameH + 4 + 20;
    double y = row.center().y() - blockH / 2;
    p.drawText(QRectF(tx, y, tw, nameH), Qt::AlignLeft | Qt::AlignTop, name);
    y += nameH + 4;
    const QFont lf = AppTypography::font(12);
    Icons::paint(p, QRectF(tx, y, 12, 20), Fa::locationDot, c.textMuted, 10);
    p.setFont(lf);
    p.setPen(c.textMuted);
    const double badgeW = QFontMetrics(AppTypography::font(11, 700)).horizontalAdvance(u.tur) + 16;
    // What is left for the place after the pin (16), the badge and a gap of 8. With 280 in total
    // and a badge of 60 that is 196; it does not go below 20.
    const int locW = int(qMax(20.0, tw - 16 - badgeW - 8));
    const QString loc = QFontMetrics(lf).elidedText(u.konumBilgisi(), Qt::ElideRight, locW);
    p.drawText(QRectF(tx + 16, y, locW, 20), Qt::AlignVCenter, loc);
    // The 24 is the text's offset of 16 plus a gap of 8, so the badge follows directly after the
    // place, however short that is.
    paintBadge(p, tx + 24 + QFontMetrics(lf).horizontalAdvance(loc), y, u);
    const QRectF end(row.right() - 36, row.center().y() - 12, 24, 24);
    if (current)
        Icons::paint(p, end, Fa::circleCheck, AtlasUi::blue(), 20);
    else
        Icons::paint(p, end, Fa::chevronRight, c.textHint, 13);
    // The last row gets no dividing line. The line starts under the text, not under the logo.
    if (picker && index.row() + 1 < m_model->rowCount()) {
        p.setPen(QPen(c.divider, 1));
        p.drawLine(QPointF(tx, row.bottom()), QPointF(row.right(), row.bottom()));
    }
    p.restore();
}
