/*
 * Builds the widgets, colours and list behaviour that the console's pages have in common. Colour
 * functions read the theme at the moment of the call. kart and metin therefore hand a function to
 * their widget, while icon tiles, badges, chips and buttons take their colours once, at creation,
 * and must be built again to show others. Larger pieces are made of smaller ones: yenilenenBaslik
 * contains baslik, and kaydirilanSayfa wraps its content with sayfa. Widgets belong to the parent
 * passed in, or to the caller when it is null.
 */
#include "admin_ui.h"

#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/themed_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace AdminUi {

QColor yesil()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFF66BB6A : 0xFF4CAF50);
}

QColor kirmizi()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFFEF5350 : 0xFFE53935);
}

QColor amber()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFFFFCA28 : 0xFFFFC107);
}

QColor gri()
{
    return QColor::fromRgba(AppTheme::isDark() ? 0xFF546E7A : 0xFFB0BEC5);
}

QColor mavi()
{
    // The brand blue is the same in the light and the dark theme.
    return QColor::fromRgba(kMavi);
}

QColor tint(QColor c, double a)
{
    // Replaces the alpha instead of multiplying it: a colour already at 50 % tinted with 0.1 ends
    // at 10 %. `c` is a copy, so the caller's colour is untouched.
    c.setAlphaF(float(a));
    return c;
}

QWidget *ikonKutusu(const IconGlyph &icon, QColor color, int size, int iconSize, QWidget *parent)
{
    // The corner radius follows the size, a quarter of it: a 48 px tile gets 12.
    auto *tile = new DecoratedBox(BoxDecoration{tint(color, 0.1), size / 4.0, {}, 0, {}}, parent);
    tile->setFixedSize(size, size);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 0, 0, 0);
    auto *glyph = new QLabel(tile);
    // Rendered for the tile's pixel ratio at this moment, so the icon is sharp on a scaled screen.
    glyph->setPixmap(Icons::pixmap(icon, iconSize, color, tile->devicePixelRatioF()));
    row->addWidget(glyph, 0, Qt::AlignCenter);
    return tile;
}

BoxDecoration kartSusu(int radius)
{
    return BoxDecoration{AppTheme::surfaceColor(),
                         double(radius),
                         {},
                         0,
                         {BoxShadow{AppTheme::cardShadow(), {0, 4}, 14, 0}}};
}

DecoratedBox *kart(QWidget *parent, int radius)
{
    // Passes the recipe and not a finished decoration, so the box can ask for the current theme's
    // colours again.
    return new DecoratedBox([radius] { return kartSusu(radius); }, parent);
}

QLabel *metin(
    const QString &text, int pixelSize, int weight, std::function<QColor()> color, QWidget *parent)
{
    auto *label
        = new ThemedLabel(text, AppTypography::font(pixelSize, weight), std::move(color), parent);
    return label;
}

QWidget *baslik(const QString &title, const QString &subtitle, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel *t = metin(title, 26, 800, &AppTheme::textDark, box);
    t->setObjectName(QStringLiteral("sayfaBasligi"));
    column->addWidget(t);
    // An empty subtitle adds no label, which also avoids the 4 px spacing under the title.
    if (!subtitle.isEmpty())
        column->addWidget(metin(subtitle, 14, 400, &AppTheme::textGray, box));
    return box;
}

QWidget *yenilenenBaslik(const QString &title,
                         const QString &subtitle,
                         std::function<void()> onRefresh,
                         QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the title all spare width and so pushes the refresh button to the right
    // edge.
    row->addWidget(baslik(title, subtitle, box), 1);
    QToolButton *refresh = ikonButonu(
        MaterialIcon::refresh, AppTheme::textGray(), QStringLiteral("Yenile"), 22, box);
    refresh->setObjectName(QStringLiteral("yenile"));
    QObject::connect(refresh, &QToolButton::clicked, box, std::move(onRefresh));
    row->addWidget(refresh, 0, Qt::AlignTop);
    return box;
}

QWidget *rozet(const IconGlyph &icon, const QString &text, QColor color, QWidget *parent)
{
    auto *box = new DecoratedBox(BoxDecoration{tint(color, 0.1), 8, {}, 0, {}}, parent);
    box->setObjectName(QStringLiteral("rozet"));
    box->setAccessibleName(text);
    auto *row = new QHBoxLayout(box);
    // Same padding and gap as AdminBoya::rozetBoyu (8 and 3 px, 4 px to the text); change both, or
    // painted and widget badges differ in size.
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    auto *glyph = new QLabel(box);
    glyph->setPixmap(Icons::pixmap(icon, 12, color, box->devicePixelRatioF()));
    row->addWidget(glyph);
    auto *label = new QLabel(text, box);
    label->setFont(AppTypography::font(12, 600));
    // name() leaves out the alpha, so the text is opaque even for a translucent colour.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    row->addWidget(label);
    // Maximum keeps the badge from growing past its text when the row has room to spare.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

QPushButton *chip(const QString &label,
                  const IconGlyph *icon,
                  bool selected,
                  std::function<void()> onTap,
                  QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setCheckable(true);
    button->setChecked(selected);
    const QColor fg = selected ? QColor(Qt::white) : AppTheme::textBody();
    if (icon)
        button->setIcon(Icons::icon(*icon, selected ? QColor(Qt::white) : AppTheme::textGray()));
    // The font in the sheet: the application's button rule would write over
    // one set on the widget.
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3;"
                       " border-radius: 16px; padding: 7px 16px; font-size: 13px; font-weight: %4; }")
            .arg(fg.name(),
                 selected ? mavi().name() : AppTheme::css(AppTheme::surfaceColor()),
                 selected ? mavi().name() : AppTheme::css(AppTheme::dividerColor()))
            .arg(selected ? 600 : 500));
    // A click toggles a checkable button before this runs, so the state is put back to match the
    // fixed look. The selection belongs to the caller, whose onTap has to build the chips anew. It
    // is called last because it may delete this button.
    QObject::connect(button, &QPushButton::clicked, button, [button, selected, onTap] {
        button->setChecked(selected);
        onTap();
    });
    return button;
}

QPushButton *
buton(const QString &label, const IconGlyph &icon, QColor color, bool filled, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(Icons::icon(icon, filled ? QColor(Qt::white) : color));
    // The disabled colour needs HexArgb, since plain name() would lose the 45 % opacity: brand
    // blue becomes #73005da9, where 73 is the alpha of 115.
    button->setStyleSheet(
        filled ? QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                                " border-radius: 10px; padding: 8px 14px; font-size: 13px; font-weight: 600; }"
                                " QPushButton:disabled { background: %2; }")
                     .arg(color.name(), tint(color, 0.45).name(QColor::HexArgb))
               : QStringLiteral("QPushButton { color: %1; background: transparent;"
                                " border: 1px solid %1; border-radius: 10px; padding: 8px 14px;"
                                " font-size: 13px; font-weight: 600; }"
                                " QPushButton:disabled { color: %2; border-color: %2; }")
                     .arg(color.name(), tint(color, 0.45).name(QColor::HexArgb)));
    return button;
}

QListView *kartListesi(QAbstractItemModel *model, QWidget *parent)
{
    auto *list = new QListView(parent);
    // The view does not take ownership of the model; it has to be kept alive elsewhere.
    list->setModel(model);
    // Without tracking, mouse moves arrive only while a button is held, and painted buttons could
    // not react to hovering.
    list->setMouseTracking(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // Scrolling by item would jump a whole card at a time.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows take the viewport's width, again when a scroll bar comes or goes.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    // A long list is measured a hundred rows per pass, so it shows at once.
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(100);
    list->verticalScrollBar()->setSingleStep(24);
    list->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    return list;
}

void kartMenusu(QListView *list, std::function<QList<KartEylemi>(int row)> eylemler)
{
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list,
                     &QWidget::customContextMenuRequested,
                     list,
                     [list, eylemler = std::move(eylemler)](const QPoint &at) {
                         // For a scroll area this position is in the viewport's coordinates, as
                         // indexAt and visualRect expect, so both cases below can share one
                         // mapToGlobal.
                         QModelIndex index = list->indexAt(at);
                         QPoint where = at;
                         if (!index.isValid()) { // the keyboard: the focused card
                             index = list->currentIndex();
                             where = list->visualRect(index).center();
                         }
                         if (!index.isValid())
                             return;
                         // Asked each time the menu opens, so the entries match the row's present
                         // state.
                         const QList<KartEylemi> entries = eylemler(index.row());
                         if (entries.isEmpty())
                             return;
                         auto *menu = new QMenu(list);
                         menu->setObjectName(QStringLiteral("kartMenusu"));
                         // The menu is a child of the list and would otherwise stay until the list
                         // is destroyed, one more for every opening.
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         for (const KartEylemi &e : entries)
                             menu->addAction(e.etiket, list, e.calistir);
                         // popup returns at once, so the menu must live on the heap; its actions
                         // hold their own copies of the callbacks.
                         menu->popup(list->viewport()->mapToGlobal(where));
                     });
}

QWidget *yukleniyor(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 24, 0, 0);
    column->addWidget(new ProgressSpinner(32, mavi(), box), 0, Qt::AlignHCenter);
    // Takes the remaining height, so the spinner stays 24 px below the top instead of spreading
    // over the page.
    column->addStretch(1);
    return box;
}

QScrollArea *sayfa(QWidget *content, QWidget *parent)
{
    QScrollArea *area = plainScrollArea(parent);
    area->setWidget(content);
    // Makes the content follow the viewport's width; without it the content would keep its own
    // size.
    area->setWidgetResizable(true);
    return area;
}

// `page` must not have a layout yet, as the scroll area is put into a new one.
QVBoxLayout *kaydirilanSayfa(QWidget *page)
{
    auto *content = new QWidget;
    // The layout has to exist before sayfa sets the widget, or children added later would not
    // become visible. The content needs no parent here because the scroll area takes ownership.
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(sayfa(content, page));
    return column;
}

} // namespace AdminUi
