/*
 * Builds the web site's side menu and runs its entries. The constructor lays out a fixed head, a
 * scrolling list made from a table of entries, and a fixed foot with the login button; the same
 * actions go into m_entries so that activate() can run them by label. Each action closes the
 * drawer first, then calls a handler given by the owner or pushes a route. open() fits the drawer
 * to its parent before showing it, and an event filter on the parent keeps it fitted while
 * visible.
 */
#include "web_chrome.h"

#include "web_chrome_internal.h"
#include "web_tokens.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using WebChrome::detail::HoverButton;
using WebChrome::detail::loginCta;
using WebChrome::detail::LogoTile;
using WebChrome::detail::rgba;
using WebChrome::detail::wordMark;

namespace {
// One row of the menu table. A title row fills just `group`; a link row leaves it empty and needs
// a label and an action.
struct DrawerEntry
{
    QString group; // non-empty: a group title row
    QString label;
    QString icon;
    std::function<void()> action;
    bool active = false;
};

// The painter keeps its own copy of the entry, so the link stays valid after the constructor's
// table is gone. The width of 300 is a hint that the caller lets grow; the height of 44 is kept.
HoverButton *drawerLink(const DrawerEntry &entry, QWidget *parent)
{
    QFont font = W::display(14.5, 600, 0);
    return new HoverButton(
        entry.label,
        QSize(300, 44),
        [entry, font](QPainter &painter, const QRectF &box, bool hovered) {
            double inset = 16;
            painter.setPen(Qt::NoPen);
            // The active look wins over hover, so the current page's row neither shifts nor gains
            // the chevron. It is marked by a filled pill and a white dot near the right edge.
            if (entry.active) {
                QLinearGradient fill(box.topLeft(), box.bottomRight());
                fill.setStops(
                    {{0, rgba(W::brandBlue)}, {0.5, rgba(0xFF1271BF)}, {1, rgba(W::skyBlue)}});
                painter.setBrush(fill);
                painter.drawRoundedRect(box.adjusted(0, 2, 0, -2), 12, 12);
                painter.setBrush(Qt::white);
                painter.drawEllipse(QPointF(box.right() - 16, box.center().y()), 3, 3);
            } else if (hovered) {
                QLinearGradient wash(box.topLeft(), box.topRight());
                wash.setColorAt(0, rgba(0x1A005DA9));
                // Same RGB as the start colour with zero alpha, so the wash fades out without
                // shifting in hue.
                wash.setColorAt(1, QColor(0, 93, 169, 0));
                painter.setBrush(wash);
                painter.drawRoundedRect(box.adjusted(0, 2, 0, -2), 12, 12);
                QLinearGradient bar(0, 0, 0, 1);
                // Object mode maps the 0 to 1 gradient onto the shape being filled, so the brand
                // colours span the bar's 20 px wherever the row lies.
                bar.setCoordinateMode(QGradient::ObjectMode);
                bar.setStops(W::brandStops());
                painter.setBrush(bar);
                painter.drawRoundedRect(
                    QRectF(box.left() + 4, box.center().y() - 10, 3, 20), 1.5, 1.5);
                // Moves icon and label 6 px right of their resting place, clear of the bar, which
                // ends 7 px from the edge.
                inset = 22;
                painter.setPen(rgba(W::brandBlue));
                painter.setFont(W::display(16, 700, 0));
                painter.drawText(box.adjusted(0, 0, -14, 0),
                                 Qt::AlignVCenter | Qt::AlignRight,
                                 QStringLiteral("›"));
            }
            double x = box.left() + inset;
            if (!entry.icon.isEmpty()) {
                painter.setFont(W::body(15));
                painter.setPen(Qt::black);
                painter.drawText(
                    QRectF(x, box.top(), 22, box.height()), Qt::AlignCenter, entry.icon);
                // 22 px for the icon plus an 8 px gap. Rows without an icon start their text at
                // the inset itself.
                x += 30;
            }
            painter.setFont(font);
            painter.setPen(entry.active ? QColor(Qt::white)
                                        : rgba(hovered ? W::brandBlue : W::bodyGrey));
            // The 28 px kept free on the right hold the dot or the chevron. In a row 332 wide with
            // an icon and no hover, the text starts at 46 and gets 332 - 46 - 28 = 258 px before
            // it is elided.
            const QRectF text(x, box.top(), box.right() - x - 28, box.height());
            painter.drawText(
                text,
                Qt::AlignVCenter,
                QFontMetrics(font).elidedText(entry.label, Qt::ElideRight, int(text.width())));
        },
        parent);
}

// Lays out a short gradient bar, the title and a fading rule in one row. Nothing here reacts to
// taps.
QWidget *groupTitle(const QString &title, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);
    auto *bar = new QWidget(row);
    bar->setFixedSize(4, 14);
    bar->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %1, "
                                      "stop:1 %2); border-radius: 2px;")
                           .arg(rgba(W::brandBlue).name(), rgba(W::skyBlue).name()));
    layout->addWidget(bar);
    QFont font = W::display(10.5, 800, 0);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.89);
    auto *label = new QLabel(title, row);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(rgba(W::brandBlue).name()));
    layout->addWidget(label);
    auto *line = new QWidget(row);
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral(
            "background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 %1, stop:1 transparent);")
            .arg(rgba(W::line).name()));
    // The stretch gives the rule whatever width the title leaves.
    layout->addWidget(line, 1);
    return row;
}
} // namespace

// `parent` must not be null, as the event filter is installed on it at once. Either handler may be
// empty; the entries check before calling. `active` without a value marks the home entry as
// current.
WebDrawer::WebDrawer(WNavHandler onNav,
                     std::function<void()> onHome,
                     std::optional<WNav> active,
                     QWidget *parent)
    : QWidget(parent)
    , m_onNav(std::move(onNav))
    , m_onHome(std::move(onHome))
    , m_panel(new QWidget(this))
{
    setObjectName(QStringLiteral("webDrawer"));
    setFocusPolicy(Qt::StrongFocus);
    // An explicit hide keeps the drawer closed when its parent is shown; otherwise a child created
    // earlier would appear along with it.
    hide();
    parent->installEventFilter(this);
    // The style sheet below selects by this name, which keeps the background and the rounding off
    // the panel's children. Rename both together; the head and the foot work the same way.
    m_panel->setObjectName(QStringLiteral("webDrawerPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(
        QStringLiteral("#webDrawerPanel { background: #F6F5F3; border-top-right-radius: 24px; "
                       "border-bottom-right-radius: 24px; }"));
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Head
    auto *head = new QWidget(m_panel);
    head->setObjectName(QStringLiteral("webDrawerHead"));
    head->setAttribute(Qt::WA_StyledBackground);
    // Repeats the panel's 24 px top right corner, since the head covers that corner with its own
    // background.
    head->setStyleSheet(QStringLiteral(
        "#webDrawerHead { background: qlineargradient(x1:0,y1:0,x2:1,y2:1, stop:0 #005DA9, "
        "stop:0.5 #1271BF, stop:1 #30A9E0); border-top-right-radius: 24px; }"));
    auto *headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(18, 22, 14, 22);
    headRow->setSpacing(12);
    headRow->addWidget(new LogoTile(44, true, head));
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(wordMark(19, 0xFFFFFFFF, 0xFFFFD43B, head));
    QLabel *tagline
        = webText(QStringLiteral("Eğitim Danışmanlığında Yeni Standart"), 12, 0xE6FFFFFF, head);
    tagline->setWordWrap(false);
    names->addWidget(tagline);
    headRow->addLayout(names, 1);
    auto *closeButton = new HoverButton(
        QStringLiteral("Kapat"),
        QSize(36, 36),
        [](QPainter &painter, const QRectF &box, bool hovered) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, hovered ? 70 : 40));
            painter.drawRoundedRect(box, 10, 10);
            painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            // The cross spans 12 px around the centre: in the 36 px button it runs from 12 to 24
            // both ways.
            const QPointF c = box.center();
            painter.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
            painter.drawLine(c + QPointF(6, -6), c + QPointF(-6, 6));
        },
        head);
    closeButton->setObjectName(QStringLiteral("webDrawerClose"));
    closeButton->setToolTip(QStringLiteral("Kapat"));
    connect(closeButton, &QAbstractButton::clicked, this, &WebDrawer::close);
    headRow->addWidget(closeButton, 0, Qt::AlignTop);
    column->addWidget(head);

    // Entries
    auto goAnchor = [this](WNav nav) {
        // Closing comes first, so no member of the drawer is touched once the handler returns.
        // `nav` is copied because the action runs long after this helper is done.
        return [this, nav] {
            close();
            if (m_onNav)
                m_onNav(nav);
        };
    };
    auto goRoute = [this](const QString &route) {
        // `route` is captured by value: the reference parameter points to a temporary that is gone
        // by the time of a tap.
        return [this, route] {
            close();
            WebChrome::push(route);
        };
    };
    // Rows appear in this order. Comparing an empty `active` with a section is false, so at most
    // one row is marked: the home row without a value, or the section's row with one.
    const QList<DrawerEntry> entries{
        {QStringLiteral("ANA SİTE"), {}, {}, {}, false},
        {{},
         QStringLiteral("Anasayfa"),
         QStringLiteral("🏠"),
         [this] {
             close();
             if (m_onHome)
                 m_onHome();
         },
         !active.has_value()},
        {{},
         QStringLiteral("Özellikler"),
         {},
         goAnchor(WNav::ozellikler),
         active == WNav::ozellikler},
        {{}, QStringLiteral("Roller"), {}, goAnchor(WNav::roller), active == WNav::roller},
        {{}, QStringLiteral("Fiyatlandırma"), {}, goAnchor(WNav::fiyat), active == WNav::fiyat},
        {{}, QStringLiteral("SSS"), {}, goAnchor(WNav::sss), active == WNav::sss},
        {{}, QStringLiteral("İletişim"), {}, goAnchor(WNav::iletisim), active == WNav::iletisim},
        {QStringLiteral("ÜNİVERSİTE & TERCİH"), {}, {}, {}, false},
        {{},
         QStringLiteral("Hub"),
         QStringLiteral("🏠"),
         goRoute(QStringLiteral("/universiteler")),
         false},
        {{},
         QStringLiteral("Program Ara"),
         QStringLiteral("🔍"),
         goRoute(QStringLiteral("/yokatlas/program-arama")),
         false},
        {{},
         QStringLiteral("Üniversiteler"),
         QStringLiteral("🏛️"),
         goRoute(QStringLiteral("/universiteler")),
         false},
        {{},
         QStringLiteral("Puan Hesapla"),
         QStringLiteral("🧮"),
         goRoute(QStringLiteral("/puan-hesaplama")),
         false},
        {{},
         QStringLiteral("Taban Puanlar"),
         QStringLiteral("📊"),
         goRoute(QStringLiteral("/taban-puanlar")),
         false},
        {QStringLiteral("BEP HAZIRLAMA"), {}, {}, {}, false},
        {{},
         QStringLiteral("Genel Bakış"),
         QStringLiteral("📊"),
         goRoute(QStringLiteral("/bep")),
         false},
        {{},
         QStringLiteral("Öğrenciler"),
         QStringLiteral("🎒"),
         goRoute(QStringLiteral("/bep/ogrenciler")),
         false},
        {{},
         QStringLiteral("BEP Listesi"),
         QStringLiteral("📝"),
         goRoute(QStringLiteral("/bep/bepler")),
         false},
        {{},
         QStringLiteral("Ders Katalogu"),
         QStringLiteral("📚"),
         goRoute(QStringLiteral("/bep")),
         false},
        {{},
         QStringLiteral("Raporlar"),
         QStringLiteral("📈"),
         goRoute(QStringLiteral("/bep/raporlar")),
         false},
        {{},
         QStringLiteral("Ayarlar"),
         QStringLiteral("⚙️"),
         goRoute(QStringLiteral("/bep/ayarlar")),
         false},
    };
    auto *scroll = new QScrollArea(m_panel);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list takes the viewport's width, so with the horizontal bar off, long labels are elided
    // by the link's painter instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the panel's colour show through the scroll area and its content.
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *list = new QWidget(scroll);
    auto *listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(14, 14, 14, 14);
    listColumn->setSpacing(2);
    bool firstGroup = true;
    for (const DrawerEntry &entry : entries) {
        if (!entry.group.isEmpty()) {
            // Extra space separates groups, so the first one gets none.
            if (!firstGroup)
                listColumn->addSpacing(14);
            firstGroup = false;
            listColumn->addWidget(groupTitle(entry.group, list));
            // Title rows have an empty action and must not reach the connect below or m_entries.
            continue;
        }
        HoverButton *link = drawerLink(entry, list);
        // Replaces the button's fixed width so the tap target and its background fill the row.
        link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        link->setObjectName(QStringLiteral("drawerLink"));
        connect(link, &QAbstractButton::clicked, this, entry.action);
        listColumn->addWidget(link);
        // Keeps a copy of the action that the tap runs, for activate().
        m_entries.append({entry.label, entry.action});
    }
    // Takes up spare height, so on a tall window the links stay together at the top.
    listColumn->addStretch(1);
    scroll->setWidget(list);
    // Only the list has a stretch, so head and foot stay in view while it shrinks and scrolls.
    column->addWidget(scroll, 1);

    // Foot
    auto *foot = new QWidget(m_panel);
    foot->setObjectName(QStringLiteral("webDrawerFoot"));
    foot->setAttribute(Qt::WA_StyledBackground);
    foot->setStyleSheet(QStringLiteral("#webDrawerFoot { border-top: 1px solid #ECE7E7; }"));
    auto *footRow = new QVBoxLayout(foot);
    footRow->setContentsMargins(14, 14, 14, 14);
    footRow->addWidget(loginCta(
        14.5,
        true,
        [this] {
            close();
            WebChrome::push(QStringLiteral("/giris"));
        },
        foot));
    // The login button is not part of the table, so its action is registered by hand. It repeats
    // the button's action above; change both together.
    m_entries.append({QStringLiteral("Giriş Yap"), [this] {
                          close();
                          WebChrome::push(QStringLiteral("/giris"));
                      }});
    column->addWidget(foot);
}

// Nine tenths of the parent's width, capped at 360: a parent 390 wide gives 351, and from 400 up
// the cap applies. The strip left over is where a tap closes the menu.
int WebDrawer::panelWidth() const
{
    const int windowWidth = parentWidget() ? parentWidget()->width() : width();
    return std::min(360, int(windowWidth * 0.9));
}

// Matches the exact label and runs the first hit, so labels have to stay distinct. Group titles
// and the close button are not registered and return false. The drawer need not be open.
bool WebDrawer::activate(const QString &label)
{
    for (const auto &[entryLabel, action] : std::as_const(m_entries)) {
        if (entryLabel == label) {
            action();
            return true;
        }
    }
    return false;
}

void WebDrawer::fitParent()
{
    if (!parentWidget())
        return;
    // The drawer is sized first because the panel takes its height from it.
    setGeometry(parentWidget()->rect());
    m_panel->setGeometry(0, 0, panelWidth(), height());
}

// Fits first, since resizes of the parent are ignored while the drawer is hidden. raise() puts it
// above sibling widgets, and the focus lets Escape reach keyPressEvent().
void WebDrawer::open()
{
    fitParent();
    show();
    raise();
    setFocus();
}

// Shadows QWidget::close(): the drawer is just hidden, with no close event, and can be opened
// again.
void WebDrawer::close()
{
    hide();
}

bool WebDrawer::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the resize event after the parent has its new size, so fitParent() reads current
    // values. The base result is returned so the parent still handles the event itself.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        fitParent();
    return QWidget::eventFilter(watched, event);
}

void WebDrawer::mousePressEvent(QMouseEvent *event)
{
    // Presses that the panel's children ignore arrive here too, so the position is checked: a
    // press on an empty part of the panel leaves the menu open, one on the scrim closes it.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
}

void WebDrawer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void WebDrawer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The alpha 0x8C is 140 of 255, about 55 %, so the page stays visible but dimmed. The fill
    // runs under the panel as well and shows at its rounded corners.
    painter.fillRect(rect(), QColor::fromRgba(0x8C080F28));
}
