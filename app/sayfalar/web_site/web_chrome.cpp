#include "web_chrome.h"

#include "web_sections.h"
#include "web_tokens.h"

#include "core/navigation/app_navigator.h"
#include "core/operator_contact.h"
#include "core/paths.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "core/settings_keys.h"
#include "platform/url_launcher.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

void WebChrome::push(const QString &route)
{
    AppNavigator *navigator = AppNavigator::active();
    if (!navigator
        || (!navigator->stackNames().isEmpty() && navigator->stackNames().last() == route))
        return;
    navigator->push(route);
}

void WebChrome::footLaunch(const QString &text)
{
    UrlLauncher::launch(text, UrlLauncher::Schemes::webMailPhone);
}

QString WebChrome::whatsAppLink()
{
    return OperatorContact::fromSettings().chatLink(
        QStringLiteral("Nuvela hakkında bilgi almak istiyorum."));
}

QString WebChrome::mapSearchLink(const QString &address)
{
    QUrl url(SettingsKeys::mapSearchBaseUrl.value());
    url.setPath(QStringLiteral("/maps/search/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("query"),
                       QString::fromLatin1(QUrl::toPercentEncoding(address)));
    url.setQuery(query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

QList<WebChrome::FootColumn> WebChrome::footColumns()
{
    const OperatorContact contact = OperatorContact::fromSettings();
    const QString address = contact.addressLine();
    return {
        {QStringLiteral("Ürün"),
         {{QStringLiteral("Özellikler"), QStringLiteral("/web/ozellikler"), {}},
          {QStringLiteral("Roller"), QStringLiteral("/web/roller"), {}},
          {QStringLiteral("Kurum Modülü"), QStringLiteral("/web/kurum"), {}},
          {QStringLiteral("Fiyatlandırma"), QStringLiteral("/web/fiyat"), {}}}},
        {QStringLiteral("Kaynaklar"),
         {{QStringLiteral("SSS"), QStringLiteral("/web/sss"), {}},
          {QStringLiteral("Blog"), QStringLiteral("/web/blog"), {}},
          {QStringLiteral("Kullanım Kılavuzu"), QStringLiteral("/web/kullanim-kilavuzu"), {}},
          {QStringLiteral("Geliştirici Belgeleri"),
           QStringLiteral("/web/gelistirici-belgeleri"),
           {}}}},
        {QStringLiteral("Yasal"),
         {{QStringLiteral("KVKK Aydınlatma Metni"), QStringLiteral("/web/kvkk"), {}},
          {QStringLiteral("Gizlilik Politikası"), QStringLiteral("/web/gizlilik"), {}},
          {QStringLiteral("Kullanım Şartları"), QStringLiteral("/web/kullanim-sartlari"), {}},
          {QStringLiteral("Çerez Politikası"), QStringLiteral("/web/cerez-politikasi"), {}}}},
        {QStringLiteral("İletişim"),
         {{contact.email, {}, OperatorContact::mailtoUrl(contact.email)},
          {contact.phone, {}, contact.phoneLink()},
          {address, {}, mapSearchLink(address)}}},
    };
}

namespace {

QColor rgba(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

// The logo tile (the asset, else the brand gradient with an "N").
void paintLogo(QPainter &painter, const QRectF &box)
{
    static const QPixmap logo(Paths::asset(QStringLiteral("assets/images/web/logo.png")));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!logo.isNull()) {
        painter.drawPixmap(box.toRect(), logo);
        return;
    }
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setStops(W::brandStops());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, box.width() * 0.28, box.width() * 0.28);
    painter.setPen(Qt::white);
    painter.setFont(W::display(box.height() * 0.55, 900, 0));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("N"));
}

// The two-colour product word-mark.
QLabel *wordMark(double size, QRgb first, QRgb last, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(
        QStringLiteral("<span style=\"color:%1\">Nu</span><span style=\"color:%2\">vela</span>")
            .arg(rgba(first).name(), rgba(last).name()));
    label->setFont(W::display(size, 800));
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}

class LogoTile : public QWidget
{
public:
    LogoTile(int side, bool whiteTile, QWidget *parent)
        : QWidget(parent)
        , m_whiteTile(whiteTile)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QRectF box = rect();
        if (m_whiteTile) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(box, 12, 12);
            box.adjust(6, 6, -6, -6);
        }
        paintLogo(painter, box);
    }

private:
    bool m_whiteTile;
};

// A tap target that paints itself from its hover state.
class HoverButton : public QAbstractButton
{
public:
    using Painter = std::function<void(QPainter &, const QRectF &, bool hovered)>;
    HoverButton(QString label, QSize size, Painter paint, QWidget *parent)
        : QAbstractButton(parent)
        , m_size(size)
        , m_paint(std::move(paint))
    {
        setText(label);
        setAccessibleName(label);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return m_size; }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        m_hovered = true;
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        m_hovered = false;
        update();
        QAbstractButton::leaveEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_paint(painter, rect(), m_hovered);
    }

private:
    QSize m_size;
    Painter m_paint;
    bool m_hovered = false;
};

QGradientStops orangeStops(bool hovered)
{
    if (hovered)
        return {{0, rgba(0xFFFFA94D)}, {0.55, rgba(0xFFFFB36B)}, {1, rgba(0xFFFFC58A)}};
    return {{0, rgba(0xFFF58220)}, {0.55, rgba(0xFFFB923C)}, {1, rgba(0xFFF9A825)}};
}

// "Giriş Yap" with an arrow on the orange gradient.
HoverButton *
loginCta(double fontSize, bool fullWidth, std::function<void()> action, QWidget *parent)
{
    QFont font = W::display(fontSize, 800, 0);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    const QString label = QStringLiteral("Giriş Yap");
    const int textWidth = QFontMetrics(font).horizontalAdvance(label + QStringLiteral("  →"));
    auto *button = new HoverButton(
        label,
        QSize(textWidth + 36, int(fontSize * 3)),
        [font, label](QPainter &painter, const QRectF &box, bool hovered) {
            const QRectF pill = box.adjusted(2, 4, -2, -2).translated(0, hovered ? -2 : 0);
            QColor glow = rgba(W::orange);
            glow.setAlphaF(hovered ? 0.35 : 0.22);
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawRoundedRect(pill.translated(0, 3), 10, 10);
            QLinearGradient fill(pill.topLeft(), pill.bottomRight());
            fill.setStops(orangeStops(hovered));
            painter.setBrush(fill);
            painter.setPen(QPen(QColor(255, 255, 255, 71), 1));
            painter.drawRoundedRect(pill, 10, 10);
            painter.setPen(Qt::white);
            painter.setFont(font);
            const QString arrow = hovered ? QStringLiteral("   →") : QStringLiteral("  →");
            painter.drawText(pill, Qt::AlignCenter, label + arrow);
        },
        parent);
    if (fullWidth)
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(action));
    button->setObjectName(QStringLiteral("loginCta"));
    return button;
}

} // namespace

// ---- WebNavBar

WebNavBar::WebNavBar(WNavHandler onNav, std::optional<WNav> active, QWidget *parent)
    : QWidget(parent)
    , m_onNav(std::move(onNav))
    , m_active(active)
{
    setObjectName(QStringLiteral("webNavBar"));
    setFixedHeight(72);
    setAttribute(Qt::WA_StyledBackground, false);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(24, 0, 24, 0);
    auto *content = new QWidget(this);
    content->setMaximumWidth(1240);
    outer->addWidget(content);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_burger = new HoverButton(
        QStringLiteral("Menü"),
        QSize(42, 42),
        [](QPainter &painter, const QRectF &box, bool) {
            painter.setPen(QPen(rgba(W::line), 1));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(rgba(W::ink));
            for (int i = -1; i <= 1; ++i)
                painter.drawRoundedRect(
                    QRectF(box.center().x() - 9, box.center().y() + i * 6 - 1, 18, 2), 1, 1);
        },
        content);
    m_burger->setObjectName(QStringLiteral("webBurger"));
    m_burger->setToolTip(QStringLiteral("Menü"));
    connect(static_cast<QAbstractButton *>(m_burger),
            &QAbstractButton::clicked,
            this,
            &WebNavBar::burgerClicked);
    row->addWidget(m_burger);
    row->addSpacing(10);

    auto *brand = new HoverButton(
        QStringLiteral("Nuvela"),
        QSize(160, 44),
        [](QPainter &painter, const QRectF &box, bool) {
            paintLogo(painter, QRectF(box.left(), box.center().y() - 20, 40, 40));
            painter.setFont(W::display(21, 800));
            const QRectF text(box.left() + 50, box.top(), box.width() - 50, box.height());
            painter.setPen(rgba(W::ink));
            painter.drawText(text, Qt::AlignVCenter, QStringLiteral("Nu"));
            const int first
                = QFontMetrics(W::display(21, 800)).horizontalAdvance(QStringLiteral("Nu"));
            painter.setPen(rgba(W::brandBlue));
            painter.drawText(
                text.adjusted(first, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("vela"));
        },
        content);
    brand->setObjectName(QStringLiteral("webBrand"));
    connect(brand, &QAbstractButton::clicked, this, [] {
        WebChrome::push(QStringLiteral("/anasayfa"));
    });
    row->addWidget(brand);
    row->addStretch(1);

    for (const WebSiteData::NavLabel &item : WebSiteData::navLabels()) {
        QFont font = W::display(15, 600, 0);
        const int width = QFontMetrics(font).horizontalAdvance(item.label) + 28;
        const bool isActive = m_active == item.nav;
        auto *link = new HoverButton(
            item.label,
            QSize(width, 38),
            [font, label = item.label, isActive](
                QPainter &painter, const QRectF &box, bool hovered) {
                const double r = box.height() / 2;
                painter.setPen(Qt::NoPen);
                if (isActive) {
                    QLinearGradient fill(box.topLeft(), box.bottomRight());
                    fill.setStops(W::brandStops());
                    painter.setBrush(fill);
                    painter.drawRoundedRect(box, r, r);
                } else if (hovered) {
                    painter.setBrush(QColor(0, 0, 0, 13));
                    painter.drawRoundedRect(box, r, r);
                }
                painter.setPen(isActive ? QColor(Qt::white) : rgba(hovered ? W::ink : W::bodyGrey));
                painter.setFont(font);
                painter.drawText(box, Qt::AlignCenter, label);
            },
            content);
        link->setObjectName(QStringLiteral("navLink"));
        connect(link, &QAbstractButton::clicked, this, [this, nav = item.nav] { handleNav(nav); });
        row->addWidget(link);
        m_links.append(link);
    }
    row->addSpacing(16);
    row->addWidget(loginCta(
        13.5, false, [] { WebChrome::push(QStringLiteral("/giris")); }, content));
    applyWidth();
}

bool WebNavBar::showsSectionLinks() const
{
    return !m_links.isEmpty() && !m_links.first()->isHidden();
}

void WebNavBar::handleNav(WNav nav)
{
    if (m_onNav)
        m_onNav(nav);
    else
        WebChrome::push(QStringLiteral("/anasayfa"));
}

void WebNavBar::setScrolled(bool scrolled)
{
    if (m_scrolled == scrolled)
        return;
    m_scrolled = scrolled;
    update();
}

void WebNavBar::applyWidth()
{
    const bool wide = AppBreakpoints::windowWidth(this) >= 1024;
    m_burger->setHidden(wide);
    for (QWidget *link : std::as_const(m_links))
        link->setHidden(!wide);
}

void WebNavBar::resizeEvent(QResizeEvent *event)
{
    applyWidth();
    QWidget::resizeEvent(event);
}

bool WebNavBar::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        applyWidth();
    return QWidget::event(event);
}

void WebNavBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_scrolled) {
        painter.fillRect(rect(), QColor(255, 255, 255, 245));
        painter.fillRect(QRect(0, height() - 1, width(), 1), rgba(W::line));
    } else {
        QColor background = rgba(W::pageBackground);
        background.setAlphaF(0.92);
        painter.fillRect(rect(), background);
    }
}

// ---- WebDrawer

namespace {
struct DrawerEntry
{
    QString group; // non-empty: a group title row
    QString label;
    QString icon;
    std::function<void()> action;
    bool active = false;
};

HoverButton *drawerLink(const DrawerEntry &entry, QWidget *parent)
{
    QFont font = W::display(14.5, 600, 0);
    return new HoverButton(
        entry.label,
        QSize(300, 44),
        [entry, font](QPainter &painter, const QRectF &box, bool hovered) {
            double inset = 16;
            painter.setPen(Qt::NoPen);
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
                wash.setColorAt(1, QColor(0, 93, 169, 0));
                painter.setBrush(wash);
                painter.drawRoundedRect(box.adjusted(0, 2, 0, -2), 12, 12);
                QLinearGradient bar(0, 0, 0, 1);
                bar.setCoordinateMode(QGradient::ObjectMode);
                bar.setStops(W::brandStops());
                painter.setBrush(bar);
                painter.drawRoundedRect(
                    QRectF(box.left() + 4, box.center().y() - 10, 3, 20), 1.5, 1.5);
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
                x += 30;
            }
            painter.setFont(font);
            painter.setPen(entry.active ? QColor(Qt::white)
                                        : rgba(hovered ? W::brandBlue : W::bodyGrey));
            const QRectF text(x, box.top(), box.right() - x - 28, box.height());
            painter.drawText(
                text,
                Qt::AlignVCenter,
                QFontMetrics(font).elidedText(entry.label, Qt::ElideRight, int(text.width())));
        },
        parent);
}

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
    layout->addWidget(line, 1);
    return row;
}
} // namespace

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
    hide();
    parent->installEventFilter(this);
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
        return [this, nav] {
            close();
            if (m_onNav)
                m_onNav(nav);
        };
    };
    auto goRoute = [this](const QString &route) {
        return [this, route] {
            close();
            WebChrome::push(route);
        };
    };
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
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *list = new QWidget(scroll);
    auto *listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(14, 14, 14, 14);
    listColumn->setSpacing(2);
    bool firstGroup = true;
    for (const DrawerEntry &entry : entries) {
        if (!entry.group.isEmpty()) {
            if (!firstGroup)
                listColumn->addSpacing(14);
            firstGroup = false;
            listColumn->addWidget(groupTitle(entry.group, list));
            continue;
        }
        HoverButton *link = drawerLink(entry, list);
        link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        link->setObjectName(QStringLiteral("drawerLink"));
        connect(link, &QAbstractButton::clicked, this, entry.action);
        listColumn->addWidget(link);
        m_entries.append({entry.label, entry.action});
    }
    listColumn->addStretch(1);
    scroll->setWidget(list);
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
    m_entries.append({QStringLiteral("Giriş Yap"), [this] {
                          close();
                          WebChrome::push(QStringLiteral("/giris"));
                      }});
    column->addWidget(foot);
}

int WebDrawer::panelWidth() const
{
    const int windowWidth = parentWidget() ? parentWidget()->width() : width();
    return std::min(360, int(windowWidth * 0.9));
}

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
    setGeometry(parentWidget()->rect());
    m_panel->setGeometry(0, 0, panelWidth(), height());
}

void WebDrawer::open()
{
    fitParent();
    show();
    raise();
    setFocus();
}

void WebDrawer::close()
{
    hide();
}

bool WebDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        fitParent();
    return QWidget::eventFilter(watched, event);
}

void WebDrawer::mousePressEvent(QMouseEvent *event)
{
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
    painter.fillRect(rect(), QColor::fromRgba(0x8C080F28));
}

// ---- WebFooter

namespace {
class FootLinkLabel : public QLabel
{
public:
    FootLinkLabel(const WebChrome::FootLink &link, QWidget *parent)
        : QLabel(link.label, parent)
        , m_link(link)
    {
        setFont(W::body(14));
        setWordWrap(true);
        setStyle(false);
        setObjectName(QStringLiteral("footLink"));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(link.label);
    }
    const WebChrome::FootLink &link() const { return m_link; }

protected:
    void enterEvent(QEnterEvent *) override { setStyle(true); }
    void leaveEvent(QEvent *) override { setStyle(false); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        if (!m_link.route.isEmpty())
            WebChrome::push(m_link.route);
        else
            WebChrome::footLaunch(m_link.url);
    }

private:
    void setStyle(bool hovered)
    {
        setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                          .arg(hovered ? QStringLiteral("#FFFFFF") : rgba(W::footerText).name()));
    }
    WebChrome::FootLink m_link;
};
} // namespace

WebFooter::WebFooter(QWidget *parent)
    : QWidget(parent)
    , m_brand(new QWidget(this))
{
    setObjectName(QStringLiteral("webFooter"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 72, 24, 0);
    outer->setSpacing(0);
    auto *content = new QWidget;
    outer->addWidget(centeredRow(content, 1240, this));
    m_grid = new QGridLayout(content);
    m_grid->setContentsMargins(0, 0, 0, 48);

    auto *brandColumn = new QVBoxLayout(m_brand);
    brandColumn->setContentsMargins(0, 0, 0, 0);
    brandColumn->setSpacing(14);
    auto *brandRow = new QHBoxLayout;
    brandRow->setSpacing(10);
    brandRow->addWidget(new LogoTile(40, true, m_brand));
    brandRow->addWidget(wordMark(22, 0xFFFFFFFF, W::skyBlue, m_brand));
    brandRow->addStretch(1);
    brandColumn->addLayout(brandRow);
    QLabel *about
        = webText(QStringLiteral("Türkiye'nin eğitim danışmanlığı platformu. Danışman, öğrenci, "
                                 "veli, öğretmen, kurum ve admin için tek çatı."),
                  14,
                  W::footerText,
                  m_brand);
    brandColumn->addWidget(about);
    auto *badges = new QHBoxLayout;
    badges->setSpacing(8);
    for (const char *badge : {"IG", "X", "YT", "in"}) {
        auto *tile = new QLabel(QString::fromLatin1(badge), m_brand);
        tile->setFixedSize(38, 38);
        tile->setAlignment(Qt::AlignCenter);
        tile->setFont(W::display(12, 700, 0));
        tile->setStyleSheet(QStringLiteral(
            "color: white; background: rgba(255,255,255,0.08); border-radius: 10px;"));
        badges->addWidget(tile);
    }
    badges->addStretch(1);
    brandColumn->addLayout(badges);

    for (const WebChrome::FootColumn &column : WebChrome::footColumns()) {
        auto *block = new QWidget(content);
        auto *blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(0, 0, 0, 0);
        blockColumn->setSpacing(10);
        QLabel *title = webText(webUpper(column.title), 13, 0xFFFFFFFF, block, 800);
        blockColumn->addWidget(title);
        blockColumn->addSpacing(4);
        for (const WebChrome::FootLink &link : column.links)
            blockColumn->addWidget(new FootLinkLabel(link, block));
        blockColumn->addStretch(1);
        m_columns.append(block);
    }
    auto *bottom = new QWidget(this);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 18, 0, 18);
    QLabel *copyright
        = webText(QStringLiteral("© Nuvela. Tüm hakları saklıdır."), 13, W::footerBottom, bottom);
    copyright->setObjectName(QStringLiteral("footerCopyright"));
    copyright->setAlignment(Qt::AlignHCenter);
    bottomRow->addWidget(copyright, 1);
    bottom->setObjectName(QStringLiteral("footerBottom"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(
        QStringLiteral("#footerBottom { border-top: 1px solid rgba(255,255,255,0.08); }"));
    outer->addWidget(bottom);
    applyWidth();
}

void WebFooter::applyWidth()
{
    const bool stacked = AppBreakpoints::windowWidth(this) < 760;
    if (stacked == m_stacked && m_grid->count() > 0)
        return;
    m_stacked = stacked;
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0);
    for (int c = 0; c < 6; ++c) {
        m_grid->setColumnStretch(c, 0);
        m_grid->setColumnMinimumWidth(c, 0);
    }
    if (stacked) {
        m_grid->setVerticalSpacing(28);
        m_grid->addWidget(m_brand, 0, 0);
        for (int i = 0; i < m_columns.size(); ++i)
            m_grid->addWidget(m_columns[i], i + 1, 0);
        m_grid->setColumnStretch(0, 1);
        m_brand->setFixedWidth(QWIDGETSIZE_MAX);
        m_brand->setMinimumWidth(0);
    } else {
        m_grid->setHorizontalSpacing(0);
        m_brand->setFixedWidth(300);
        m_grid->addWidget(m_brand, 0, 0, Qt::AlignTop);
        m_grid->setColumnMinimumWidth(1, 36);
        for (int i = 0; i < m_columns.size(); ++i) {
            m_grid->addWidget(m_columns[i], 0, i + 2, Qt::AlignTop);
            m_grid->setColumnStretch(i + 2, 1);
        }
    }
}

void WebFooter::resizeEvent(QResizeEvent *event)
{
    applyWidth();
    QWidget::resizeEvent(event);
}

bool WebFooter::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        applyWidth();
    return QWidget::event(event);
}

void WebFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), rgba(W::footerNavy));
}

// ---- WhatsAppFab

WhatsAppFab::WhatsAppFab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("whatsAppFab"));
    setFixedSize(66, 70);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("WhatsApp"));
    setAccessibleName(QStringLiteral("WhatsApp"));
    parent->installEventFilter(this);
    place();
}

void WhatsAppFab::place()
{
    if (QWidget *host = parentWidget())
        move(host->width() - 20 - 58 - 4, host->height() - 20 - 58 - 8);
    raise();
}

bool WhatsAppFab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, event);
}

void WhatsAppFab::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        WebChrome::footLaunch(WebChrome::whatsAppLink());
}

void WhatsAppFab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(4, 0, 58, 58);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(37, 211, 102, 60));
    painter.drawEllipse(disc.translated(0, 6).adjusted(2, 2, -2, 2));
    painter.setBrush(rgba(W::chatGreen));
    painter.drawEllipse(disc);
    // Speech bubble with a handset, drawn as the chat mark.
    painter.setPen(QPen(Qt::white, 2.6));
    painter.setBrush(Qt::NoBrush);
    const QRectF bubble = disc.adjusted(15, 15, -15, -15);
    painter.drawEllipse(bubble);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    QPolygonF tail{bubble.bottomLeft() + QPointF(2, -6),
                   bubble.bottomLeft() + QPointF(-2, 3),
                   bubble.bottomLeft() + QPointF(8, 0)};
    painter.drawPolygon(tail);
    painter.setFont(W::body(13));
    painter.setPen(Qt::white);
    painter.drawText(bubble, Qt::AlignCenter, QStringLiteral("✆"));
}
