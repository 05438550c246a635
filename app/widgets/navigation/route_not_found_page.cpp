/*
 * Builds a centred column with an icon, a title, a message naming the route and, if the active
 * navigator can go back, a button for that. The constructor does all of this, so whether the
 * button exists is settled once, when the page is created.
 */
#include "route_not_found_page.h"

#include "core/navigation/app_navigator.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icon_label.h"
#include "widgets/wrap_label.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

RouteNotFoundPage::RouteNotFoundPage(const QString &route, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("routeNotFoundPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(12);
    // This stretch and the equal one at the end keep the column centred vertically.
    column->addStretch(1);
    column->addWidget(
        new IconLabel(Fa::circleExclamation, 40, AppTheme::textLight(), this), 0, Qt::AlignHCenter);
    auto *title = new QLabel(QStringLiteral("Sayfa bulunamadı"), this);
    title->setFont(AppTypography::font(20, 700));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto *text = new WrapLabel(this);
    text->setObjectName(QStringLiteral("notFoundMessage"));
    // Makes markup characters in the route appear literally instead of being read as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setText(QStringLiteral("“%1” adresindeki sayfa bu sürümde henüz yok.").arg(route));
    text->setAlignment(Qt::AlignHCenter);
    text->setFont(AppTypography::font(14));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    column->addWidget(text);
    auto *navigator = AppNavigator::active();
    if (navigator && navigator->canBack()) {
        auto *back = new QPushButton(QStringLiteral("Geri Dön"), this);
        back->setObjectName(QStringLiteral("notFoundBack"));
        back->setProperty("variant", QStringLiteral("text"));
        back->setCursor(Qt::PointingHandCursor);
        connect(back, &QPushButton::clicked, this, [] {
            // Looked up again at the click, since the navigator found during construction may no
            // longer be the active one.
            if (auto *nav = AppNavigator::active())
                nav->back();
        });
        column->addWidget(back, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

void RouteNotFoundPage::paintEvent(QPaintEvent *)
{
    // A plain child widget paints no background by default, so what lies beneath would show
    // through without this fill.
    QPainter(this).fillRect(rect(), AppTheme::backgroundColor());
}
