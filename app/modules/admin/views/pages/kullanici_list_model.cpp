/*
 * Serves user records as a flat list model and paints each one as a table row with an
 * active/passive switch. KullaniciSutunlari::of() is the one source of column positions: paint()
 * and switchRect() both start from it, and editorEvent() tests clicks against switchRect(), so
 * drawing and hit area stay together. The delegate reads a row through the model's roles and
 * leaves the flag alone; a click only emits the wanted state, and the switch moves when setRows()
 * brings new records.
 */
#include "kullanici_list_model.h"

#include "models/model_json.h"
#include "modules/admin/views/admin_boya.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

int KullaniciListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a row is being asked for its children; a flat list must answer 0 there.
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool KullaniciListModel::aktif(const Json &row)
{
    return ModelJson::strictFlag(row, "aktif");
}

bool KullaniciListModel::online(const Json &row)
{
    return ModelJson::strictFlag(row, "is_online");
}

QVariant KullaniciListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Json &r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return json::stringAt(r, "ad_soyad");
    case IdRole:
        return ModelJson::safeInt(json::member(r, "id"));
    case TelefonRole:
        return json::stringAt(r, "telefon", QStringLiteral("-"));
    case EmailRole:
        return json::stringAt(r, "email", QStringLiteral("-"));
    case FotoRole:
        return json::stringAt(r, "foto_url");
    case AktifRole:
        return aktif(r);
    case OnlineRole:
        return online(r);
    default:
        return {};
    }
}

void KullaniciListModel::setRows(const QList<Json> &rows)
{
    // The reset tells attached views to drop every index they hold, so the new list may differ
    // from the old one in length and order. References handed out by row() must not be kept across
    // this call.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

KullaniciSutunlari KullaniciSutunlari::of(const QRect &row)
{
    // Works inwards from both ends: avatar at the left, switch and status at the right, and the
    // text columns share what is left. With a row 800 wide starting at 0, avatar covers 12 to 61,
    // islem 728 to 787 and durum 664 to 723, which leaves 664 - 8 - 62 = 594 for text.
    // QRect::right() is the last pixel inside, hence the + 1 and the 59 for a width of 60.
    KullaniciSutunlari c;
    const QRect r = row.adjusted(12, 0, -12, 0);
    c.avatar = QRect(r.left(), r.top(), 50, r.height());
    c.islem = QRect(r.right() - 59, r.top(), 60, r.height());
    c.durum = QRect(c.islem.left() - 64, r.top(), 60, r.height());
    const int left = c.avatar.right() + 1;
    // Clamped so that a very narrow row gives zero-width text columns instead of negative ones.
    const int space = qMax(0, c.durum.left() - 8 - left);
    // Shares 3 : 2 : 2, the e-mail going first on narrow rows, then the phone.
    int shares = 7;
    bool withEmail = space >= 420;
    bool withPhone = space >= 260;
    if (!withEmail)
        shares -= 2;
    if (!withPhone)
        shares -= 2;
    // Integer division leaves a remainder. For 594 the unit is 84: ad gets 252, telefon 168, and
    // email takes the rest up to the gap, 174. For 194 only ad remains with 3 shares of 64, and
    // the 2 left over are added to it. With ad and telefon alone the remainder stays blank.
    const int unit = shares > 0 ? space / shares : 0;
    int x = left;
    c.ad = QRect(x, r.top(), unit * 3 + (shares == 3 ? space - unit * 3 : 0), r.height());
    x = c.ad.right() + 1;
    if (withPhone) {
        c.telefon = QRect(x, r.top(), unit * 2, r.height());
        x = c.telefon.right() + 1;
    }
    // A dropped column keeps its default empty rectangle, whose width of 0 makes the painting code
    // skip it.
    if (withEmail)
        c.email = QRect(x, r.top(), c.durum.left() - 8 - x, r.height());
    return c;
}

QSize KullaniciDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), kRowHeight};
}

QRect KullaniciDelegate::switchRect(const QRect &row)
{
    const QRect cell = KullaniciSutunlari::of(row).islem;
    return QRect(cell.center().x() - 18, cell.center().y() - 10, 36, 20);
}

void KullaniciDelegate::paint(QPainter *p,
                              const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    // The view uses one painter for all rows, so the font, pen and opacity set below must be
    // undone by the restore() at the end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    const KullaniciSutunlari c = KullaniciSutunlari::of(row);
    if (option.state & QStyle::State_MouseOver)
        p->fillRect(row, AdminUi::tint(AppTheme::textGray(), 0.05));
    p->fillRect(QRect(row.left(), row.bottom(), row.width(), 1), AppTheme::dividerColor());

    // Avatar with the online dot.
    const QRectF face(c.avatar.left() + 4, c.avatar.center().y() - 17, 34, 34);
    AdminBoya::avatar(*p, face, index.data(KullaniciListModel::FotoRole).toString(), Fa::user);
    if (index.data(KullaniciListModel::OnlineRole).toBool()) {
        // The dot sits on the lower right edge of the picture; the pen in the surface colour draws
        // a ring that separates the two.
        const QRectF dot(face.right() - 9, face.bottom() - 9, 10, 10);
        p->setPen(QPen(AppTheme::surfaceColor(), 2));
        p->setBrush(AdminUi::yesil());
        p->drawEllipse(dot);
    }

    // Draws one line of text, shortened with an ellipsis and ending 8 pixels before the next
    // column. The font has to be set first, because the shortening measures with the painter's
    // current font.
    const auto text
        = [&](const QRect &cell, const QString &value, const QColor &color, int size, int weight) {
              if (cell.width() <= 8)
                  return;
              p->setFont(AppTypography::font(size, weight));
              p->setPen(color);
              const QRect box = cell.adjusted(0, 0, -8, 0);
              p->drawText(box,
                          Qt::AlignVCenter | Qt::AlignLeft,
                          p->fontMetrics().elidedText(value, Qt::ElideRight, box.width()));
          };
    text(c.ad, index.data(Qt::DisplayRole).toString(), AppTheme::textDark(), 14, 600);
    text(c.telefon,
         index.data(KullaniciListModel::TelefonRole).toString(),
         AppTheme::textBody(),
         13,
         400);
    text(c.email,
         index.data(KullaniciListModel::EmailRole).toString(),
         AppTheme::textBody(),
         13,
         400);

    const bool aktif = index.data(KullaniciListModel::AktifRole).toBool();
    const QColor status = aktif ? AdminUi::yesil() : AdminUi::kirmizi();
    const QString label = aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif");
    p->setFont(AppTypography::font(11, 700));
    // Measured with the badge font set just above: 7 pixels of padding on each side, capped at the
    // column's width.
    const int w = p->fontMetrics().horizontalAdvance(label) + 14;
    const QRectF badge(c.durum.left(), c.durum.center().y() - 11, qMin(w, c.durum.width()), 22);
    QPainterPath pill;
    pill.addRoundedRect(badge, 8, 8);
    p->fillPath(pill, AdminUi::tint(status, 0.1));
    p->setPen(status);
    p->drawText(badge, Qt::AlignCenter, label);

    // An unset isBusy counts as not busy; calling an empty std::function would throw. The opacity
    // changes only now, so the switch alone is dimmed.
    const bool busy = isBusy && isBusy(index);
    p->setOpacity(busy ? 0.45 : 1.0);
    const QRectF track = switchRect(row);
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, 10, 10);
    p->fillPath(trackPath,
                aktif ? AdminUi::tint(AdminUi::yesil(), 0.3)
                      : AdminUi::tint(AppTheme::textLight(), 0.3));
    // The thumb is 16 wide and keeps 2 pixels from the track's end: with a track from 739 to 775
    // it starts at 757 when active and at 741 when passive.
    const QRectF thumb = aktif ? QRectF(track.right() - 18, track.top() + 2, 16, 16)
                               : QRectF(track.left() + 2, track.top() + 2, 16, 16);
    p->setPen(Qt::NoPen);
    p->setBrush(aktif ? AdminUi::yesil() : AppTheme::textLight());
    p->drawEllipse(thumb);
    p->restore();
}

bool KullaniciDelegate::editorEvent(QEvent *event,
                                    QAbstractItemModel *,
                                    const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // The hit area is larger than the drawn 36 by 20 switch: 6 more pixels at each side and 8
    // above and below make it 48 by 36. Returning false leaves any other release to the view.
    if (mouse->button() != Qt::LeftButton
        || !switchRect(option.rect).adjusted(-6, -8, 6, 8).contains(mouse->position().toPoint()))
        return false;
    // Consumes the click without a signal, so a row in progress cannot be toggled a second time.
    if (isBusy && isBusy(index))
        return true;
    Q_EMIT toggleRequested(index, !index.data(KullaniciListModel::AktifRole).toBool());
    return true;
}
