#include "web_chrome.h"

#include "web_chrome_internal.h"
#include "web_tokens.h"

#include "widgets/responsive/widget_breakpoints.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

using WebChrome::detail::HoverButton;
using WebChrome::detail::loginCta;
using WebChrome::detail::paintLogo;
using WebChrome::detail::rgba;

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