#include "website_giris_rol_view.h"

#include "web_chrome.h"
#include "web_sections.h"
#include "web_site_data.h"
#include "web_tokens.h"

#include "core/navigation/app_navigator.h"
#include "core/paths.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QBoxLayout>
#include <QEnterEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollArea>
#include <QVariantAnimation>

namespace {

QColor rgba(QRgb rgb, double opacity = 1)
{
    QColor color = QColor::fromRgba(rgb);
    color.setAlphaF(opacity);
    return color;
}

// One role card: picture, shade, badge, headline, description and "Devam et".
class RoleCard : public QWidget
{
public:
    RoleCard(WLoginRole role, QWidget *parent)
        : QWidget(parent)
        , m_role(std::move(role))
        , m_picture(Paths::asset(m_role.image))
    {
        setObjectName(QStringLiteral("roleCard_") + m_role.key);
        setFixedHeight(340);
        setMinimumWidth(200);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(m_role.headline);
        m_animation.setDuration(300);
        m_animation.setEasingCurve(QEasingCurve::OutCubic);
        connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_progress = v.toDouble();
            update();
        });
    }
    const WLoginRole &role() const { return m_role; }

protected:
    void enterEvent(QEnterEvent *) override { animateTo(1); }
    void leaveEvent(QEvent *) override { animateTo(0); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            WebChrome::push(m_role.route);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double lift = height() * 0.024 * m_progress;
        const QRectF card
            = QRectF(rect()).adjusted(0, 8, 0, 0).translated(0, -lift - 4).adjusted(0, 0, 0, -4);
        // Shadow
        painter.setPen(Qt::NoPen);
        painter.setBrush(rgba(0xFF0A0F1E, 0.10 + 0.10 * m_progress));
        painter.drawRoundedRect(card.translated(0, 4 + 4 * m_progress), 22, 22);
        QPainterPath clip;
        clip.addRoundedRect(card, 22, 22);
        painter.save();
        painter.setClipPath(clip);
        const double scale = 1.0 + 0.06 * m_progress;
        const bool fitted = m_role.image.endsWith(QStringLiteral("logo.png"));
        if (fitted || m_picture.isNull()) {
            QLinearGradient ground(card.topLeft(), card.bottomRight());
            ground.setColorAt(0, rgba(m_role.color));
            ground.setColorAt(1, rgba(m_role.color2));
            painter.fillRect(card, ground);
        }
        painter.save();
        painter.translate(card.center());
        painter.scale(scale, scale);
        painter.translate(-card.center());
        if (!m_picture.isNull()) {
            if (fitted) {
                const QRectF inner = card.adjusted(60, 60, -60, -60);
                const QSizeF size
                    = QSizeF(m_picture.size()).scaled(inner.size(), Qt::KeepAspectRatio);
                painter.drawPixmap(
                    QRectF(inner.center() - QPointF(size.width() / 2, size.height() / 2), size),
                    m_picture,
                    m_picture.rect());
            } else {
                const QSizeF size
                    = QSizeF(m_picture.size()).scaled(card.size(), Qt::KeepAspectRatioByExpanding);
                painter.drawPixmap(
                    QRectF(card.center() - QPointF(size.width() / 2, size.height() / 2), size),
                    m_picture,
                    m_picture.rect());
            }
        } else {
            // No picture shipped: the role's emoji, large, over its gradient.
            painter.setFont(W::body(96));
            painter.setPen(rgba(0xFFFFFFFF, 0.9));
            painter.drawText(
                card.adjusted(0, 0, 0, -card.height() * 0.3), Qt::AlignCenter, m_role.emoji);
        }
        painter.restore();
        QLinearGradient shade(card.topLeft(), card.bottomLeft());
        shade.setColorAt(0, rgba(m_role.color, 0.6));
        shade.setColorAt(0.38, rgba(m_role.color, 0));
        shade.setColorAt(0.70, rgba(0xFF000000, 0.45));
        shade.setColorAt(1, rgba(0xFF0A0F1E, 0.88));
        painter.fillRect(card, shade);
        QRadialGradient glow(card.topLeft(), card.width() * 0.7);
        glow.setColorAt(0, rgba(m_role.color2, 0.28));
        glow.setColorAt(1, rgba(m_role.color2, 0));
        painter.fillRect(card, glow);
        painter.restore();
        painter.setPen(QPen(rgba(0xFFFFFFFF, 0.18), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), 22, 22);

        // Badge
        QFont badgeFont = W::display(11.5, 700, 0);
        const QString badge = m_role.emoji + QLatin1Char(' ') + m_role.title;
        const double badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(badge) + 24;
        const QRectF badgeBox(card.left() + 18, card.top() + 18, badgeWidth, 28);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(badgeBox, 14, 14);
        painter.setPen(rgba(m_role.color));
        painter.setFont(badgeFont);
        painter.drawText(badgeBox, Qt::AlignCenter, badge);

        // Bottom texts, from the bottom up.
        const double inner = card.width() - 36;
        QFont pillFont = W::display(13, 700, 0);
        const QString pillText = QStringLiteral("Devam et");
        const double gap = 8 + 4 * m_progress;
        const double pillWidth
            = QFontMetricsF(pillFont).horizontalAdvance(pillText) + gap + 14 + 28;
        const QRectF pill(card.left() + 18, card.bottom() - 18 - 34, pillWidth, 34);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(pill, 17, 17);
        painter.setPen(rgba(m_role.color));
        painter.setFont(pillFont);
        painter.drawText(pill.adjusted(14, 0, 0, 0), Qt::AlignVCenter, pillText);
        painter.drawText(
            pill.adjusted(0, 0, -14, 0), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("→"));

        QFont descFont = W::body(13);
        const QRectF descBounds = QFontMetricsF(descFont).boundingRect(
            QRectF(0, 0, inner, 1000), Qt::TextWordWrap, m_role.description);
        const QRectF desc(
            card.left() + 18, pill.top() - 12 - descBounds.height(), inner, descBounds.height());
        painter.setFont(descFont);
        painter.setPen(rgba(0xFFFFFFFF, 0.94));
        painter.drawText(desc, Qt::TextWordWrap, m_role.description);

        QFont headFont = W::display(22, 800, 0);
        const QRectF headBounds = QFontMetricsF(headFont).boundingRect(
            QRectF(0, 0, inner, 1000), Qt::TextWordWrap, m_role.headline);
        const QRectF head(
            card.left() + 18, desc.top() - 6 - headBounds.height(), inner, headBounds.height());
        painter.setFont(headFont);
        painter.setPen(rgba(0xFF000000, 0.35));
        painter.drawText(head.translated(0, 1.5), Qt::TextWordWrap, m_role.headline);
        painter.setPen(Qt::white);
        painter.drawText(head, Qt::TextWordWrap, m_role.headline);
    }

private:
    void animateTo(double target)
    {
        m_animation.stop();
        m_animation.setStartValue(m_progress);
        m_animation.setEndValue(target);
        m_animation.start();
    }

    WLoginRole m_role;
    QPixmap m_picture;
    double m_progress = 0;
    QVariantAnimation m_animation;
};

QWidget *altPanel(const QString &icon,
                  const QString &title,
                  const QString &text,
                  const QString &buttonLabel,
                  QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("altPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral(
        "#altPanel { background: white; border: 1px solid #ECE7E7; border-radius: 18px; }"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(18, 16, 18, 16);
    row->setSpacing(14);
    auto *tile = new QLabel(icon, panel);
    tile->setFixedSize(42, 42);
    tile->setAlignment(Qt::AlignCenter);
    tile->setFont(W::body(20));
    tile->setStyleSheet(QStringLiteral("background: #F5FAFE; border-radius: 12px;"));
    row->addWidget(tile, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(webText(title, 14, W::ink, panel, 700));
    texts->addWidget(webText(text, 12.5, W::bodyGrey, panel));
    row->addLayout(texts, 1);
    row->addWidget(new WebButton(
                       buttonLabel, [] {}, WBtnKind::outline, {.small = true}, {}, panel),
                   0,
                   Qt::AlignVCenter);
    return panel;
}

} // namespace

WebsiteGirisRolView::WebsiteGirisRolView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("websiteGirisRolView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(W::pageBackground));
    setPalette(palette);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_navBar = new WebNavBar({}, std::nullopt, this);
    column->addWidget(m_navBar);

    auto *scroll = new WebScrollArea(this);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("loginContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(
        QStringLiteral("#loginContent { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 "
                       "#F8F6F6, stop:1 #EEF2F7); }"));
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);

    auto *block = new QWidget(content);
    block->setMaximumWidth(1100 + 48);
    auto *blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(24, 56, 24, 56);
    blockColumn->setSpacing(0);

    // Decoration behind the block.
    for (auto [rgb, x, y] :
         {std::tuple{0x33005DA9u, -120, -60}, {0x33F58220u, 700, 120}, {0x2634A853u, 200, 700}}) {
        auto *blob = new Blob(360, QColor::fromRgba(rgb), 60, content);
        blob->move(x, y);
        blob->lower();
    }

    auto *heading = new QWidget(block);
    heading->setMaximumWidth(680);
    auto *headingColumn = new QVBoxLayout(heading);
    headingColumn->setContentsMargins(0, 0, 0, 0);
    headingColumn->setSpacing(16);
    headingColumn->addWidget(
        new Eyebrow(QStringLiteral("Giriş"), true, heading), 0, Qt::AlignHCenter);
    m_heading = new GradientTitle({{QStringLiteral("Hoş geldiniz — "), {}},
                                   {QStringLiteral("rolünüzü"), W::headingStops()},
                                   {QStringLiteral(" seçin"), {}}},
                                  heading);
    m_heading->setObjectName(QStringLiteral("rolHeading"));
    headingColumn->addWidget(m_heading);
    QLabel *lead = webText(QStringLiteral("Nuvela, her kullanıcı tipi için ayrı bir panel ve yetki "
                                          "seti sunar. Aşağıdan rolünüzü seçerek devam edin."),
                           16,
                           W::bodyGrey,
                           heading);
    lead->setAlignment(Qt::AlignHCenter);
    headingColumn->addWidget(lead);
    blockColumn->addWidget(centeredRow(heading, 680, block));
    blockColumn->addSpacing(44);

    QList<QWidget *> cards;
    for (const WLoginRole &role : WebSiteData::loginRoles())
        cards.append(new RoleCard(role, nullptr));
    auto *grid = new RowsGrid(cards, {3, 2, 1}, 20, block);
    grid->setObjectName(QStringLiteral("rolesGrid"));
    blockColumn->addWidget(grid);
    blockColumn->addSpacing(40);

    auto *panels = new QWidget(block);
    m_panels = new QBoxLayout(QBoxLayout::LeftToRight, panels);
    m_panels->setContentsMargins(0, 0, 0, 0);
    m_panels->setSpacing(14);
    m_panels->addWidget(
        altPanel(QStringLiteral("🆕"),
                 QStringLiteral("Hesabınız yok mu?"),
                 QStringLiteral(
                     "Mobil veya masaüstü uygulamasını indirerek hızlıca kayıt olabilirsiniz."),
                 QStringLiteral("Uygulamayı indir"),
                 panels),
        1);
    m_panels->addWidget(
        altPanel(
            QStringLiteral("💬"),
            QStringLiteral("Yardıma ihtiyacınız var mı?"),
            QStringLiteral("Destek ekibimiz hafta içi 09:00 – 18:00 arası size yardımcı olur."),
            QStringLiteral("İletişim"),
            panels),
        1);
    blockColumn->addWidget(panels);
    blockColumn->addSpacing(24);

    QLabel *security
        = webText(QStringLiteral("🔒 256-bit SSL şifreleme   ·   🛡️ KVKK uyumlu   "
                                 "·   🇹🇷 Veriler Türkiye'de"),
                  12.5,
                  W::mutedGrey,
                  block,
                  700);
    security->setAlignment(Qt::AlignHCenter);
    security->setObjectName(QStringLiteral("securityLine"));
    blockColumn->addWidget(security);

    contentColumn->addWidget(centeredRow(block, 1100 + 48, content));
    contentColumn->addStretch(1);
    contentColumn->addWidget(new WebFooter(content));
    scroll->setContent(content);
    column->addWidget(scroll, 1);

    // Drawer section links go back to the page below, when there is one.
    m_drawer = new WebDrawer(
        [](WNav) {
            if (AppNavigator *navigator = AppNavigator::active(); navigator && navigator->canBack())
                navigator->back();
        },
        {},
        std::nullopt,
        this);
    connect(m_navBar, &WebNavBar::burgerClicked, m_drawer, &WebDrawer::open);
    applyWidth();
}

bool WebsiteGirisRolView::panelsSideBySide() const
{
    return m_panels->direction() == QBoxLayout::LeftToRight;
}

void WebsiteGirisRolView::applyWidth()
{
    const int width = AppBreakpoints::windowWidth(this);
    m_panels->setDirection(width >= 980 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_heading->setTitleFont(W::display(W::clampFont(width, 28, 4, 42), 900));
}

void WebsiteGirisRolView::resizeEvent(QResizeEvent *event)
{
    applyWidth();
    QWidget::resizeEvent(event);
}

bool WebsiteGirisRolView::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        applyWidth();
    return QWidget::event(event);
}
