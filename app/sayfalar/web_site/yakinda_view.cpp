#include "yakinda_view.h"

#include "web_chrome.h"
#include "web_tokens.h"

#include "core/navigation/app_navigator.h"
#include "core/user_role.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// The role as people read it on its sign-in page.
QString roleLabel(UserRole role)
{
    switch (role) {
    case UserRole::danisman:
        return QStringLiteral("Danışman");
    case UserRole::ogrenci:
        return QStringLiteral("Öğrenci");
    case UserRole::veli:
        return QStringLiteral("Veli");
    case UserRole::ogretmen:
        return QStringLiteral("Öğretmen");
    case UserRole::admin:
        return QStringLiteral("Admin");
    case UserRole::kurum:
        return QStringLiteral("Kurum");
    }
    return {};
}
} // namespace

YakindaView::YakindaView(const QString &route, QWidget *parent)
    : YakindaView(route, Frame::web, parent)
{}

YakindaView::YakindaView(const QString &route, Frame frame, QWidget *parent)
    : YakindaView(route, frame, QString(), parent)
{}

YakindaView *YakindaView::forPage(const QString &title, const QString &route, QWidget *parent)
{
    return new YakindaView(route, Frame::embedded, title, parent);
}

YakindaView::YakindaView(const QString &route, Frame frame, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    const bool web = frame == Frame::web;
    setObjectName(QStringLiteral("yakindaView"));
    setAccessibleName(route);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(W::pageBackground));
    setPalette(palette);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    WebNavBar *navBar = web ? new WebNavBar({}, std::nullopt, this) : nullptr;
    if (navBar)
        column->addWidget(navBar);
    column->addStretch(1);

    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("yakindaCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral(
        "#yakindaCard { background: white; border: 1px solid #ECE7E7; border-radius: 24px; }"));
    card->setMaximumWidth(560);
    auto *inner = new QVBoxLayout(card);
    inner->setContentsMargins(32, 36, 32, 32);
    inner->setSpacing(14);
    // A role's sign-in that is not built yet names its role.
    const QStringList parts = route.split(u'/', Qt::SkipEmptyParts);
    const std::optional<UserRole> role = parts.size() == 2 && parts.at(1) == u"login"
                                             ? userRoleFromName(parts.at(0))
                                             : std::nullopt;
    const QString roleName = role ? roleLabel(*role) : QString();
    auto *eyebrow = new Eyebrow(roleName.isEmpty() ? QStringLiteral("Yakında")
                                                   : roleName + QStringLiteral(" Girişi"),
                                true,
                                card);
    eyebrow->setObjectName(QStringLiteral("yakindaEyebrow"));
    inner->addWidget(eyebrow, 0, Qt::AlignHCenter);
    auto *heading = new GradientTitle(
        !title.isEmpty() ? titleParts(title, QStringLiteral("yakında eklenecek"))
                         : titleParts(roleName.isEmpty() ? QStringLiteral("Bu sayfa")
                                                         : roleName + QStringLiteral(" girişi"),
                                      QStringLiteral("yakında")),
        card);
    heading->setObjectName(QStringLiteral("yakindaTitle"));
    heading->setAccessibleName(title.isEmpty() ? QStringLiteral("Bu sayfa yakında")
                                               : title + QStringLiteral(" yakında eklenecek"));
    heading->setTitleFont(W::display(30, 800));
    inner->addWidget(heading);
    QLabel *text
        = webText(web ? QStringLiteral("Bu bölüm hazırlanıyor ve yakında kullanıma açılacak. "
                                       "Şimdilik önceki sayfaya dönebilir veya anasayfaya "
                                       "gidebilirsiniz.")
                      : QStringLiteral("Bu bölüm hazırlanıyor ve yakında kullanıma açılacak. "
                                       "Menüden diğer sayfalara geçebilirsiniz."),
                  15,
                  W::bodyGrey,
                  card);
    text->setAlignment(Qt::AlignHCenter);
    inner->addWidget(text);
    if (!web) {
        auto *centre = new QHBoxLayout;
        centre->setContentsMargins(24, 0, 24, 0);
        centre->addWidget(card);
        column->addLayout(centre);
        column->addStretch(2);
        return;
    }
    inner->addSpacing(8);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(new WebButton(
        QStringLiteral("Geri dön"),
        [] {
            if (AppNavigator *navigator = AppNavigator::active(); navigator && navigator->canBack())
                navigator->back();
            else
                WebChrome::push(QStringLiteral("/anasayfa"));
        },
        WBtnKind::outline,
        {},
        {},
        card));
    buttons->addWidget(new WebButton(
        QStringLiteral("Anasayfa"),
        [] { WebChrome::push(QStringLiteral("/anasayfa")); },
        WBtnKind::primary,
        {},
        {},
        card));
    buttons->addStretch(1);
    inner->addLayout(buttons);

    auto *centre = new QHBoxLayout;
    centre->setContentsMargins(24, 0, 24, 0);
    centre->addWidget(card);
    column->addLayout(centre);
    column->addStretch(2);
    auto *drawer = new WebDrawer([](WNav) { WebChrome::push(QStringLiteral("/anasayfa")); },
                                 [] { WebChrome::push(QStringLiteral("/anasayfa")); },
                                 std::nullopt,
                                 this);
    connect(navBar, &WebNavBar::burgerClicked, drawer, &WebDrawer::open);
}
