#include "ogretmen_profil_view.h"

#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/profile_info_item.h"
#include "widgets/profile_menu_item.h"
#include "widgets/progress_spinner.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/avatar_circle.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QColor kPurple = QColor::fromRgba(0xFF6A1B9A);

QString orDash(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}

QLabel *centredLine(const QString &text, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppTypography::font(size, weight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(color)));
    return label;
}
} // namespace

OgretmenProfilView::OgretmenProfilView(QWidget *parent)
    : QWidget(parent)
    , m_auth(OgretmenAuthController::bul())
{
    setObjectName(QStringLiteral("ogretmenProfilView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_auth->currentUser.subscribe(this, [this] {
        if (m_rebuildQueued)
            return;
        m_rebuildQueued = true;
        // The old content may hold the row whose click led here.
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            rebuild();
        });
    });
    rebuild();
}

void OgretmenProfilView::rebuild()
{
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = nullptr;
    m_rows.clear();
    const std::optional<OgretmenModel> &user = m_auth->currentUser();
    if (!user) {
        auto *centre = new QWidget(this);
        auto *v = new QVBoxLayout(centre);
        v->addWidget(new ProgressSpinner(36, kPurple, centre), 0, Qt::AlignCenter);
        m_content = centre;
        layout()->addWidget(centre);
        return;
    }
    const OgretmenModel &o = *user;
    const AppColors &colors = AppTheme::colors();
    QScrollArea *scroll = plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("profilScroll"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *outer = new QHBoxLayout(content);
    const int margin = AppBreakpoints::isMobile(AppBreakpoints::windowWidth(this)) ? 16 : 28;
    outer->setContentsMargins(margin, margin, margin, 100);
    auto *holder = new QWidget(content);
    holder->setMaximumWidth(800);
    outer->addWidget(holder);
    auto *blocks = new QVBoxLayout(holder);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(12);

    auto *header = new DecoratedBox(
        [] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.card, 20, c.divider, 1, {}};
        },
        holder);
    header->setObjectName(QStringLiteral("profilHeader"));
    auto *hv = new QVBoxLayout(header);
    hv->setContentsMargins(20, 24, 20, 20);
    hv->setSpacing(6);
    AvatarCircle::Style style;
    style.diameter = 88;
    QColor pale = kPurple;
    pale.setAlphaF(0.12);
    style.fill = pale;
    style.icon = kPurple;
    style.glyph = Fa::user;
    auto *avatar = new AvatarCircle(o.fotoAdresi, style, header);
    avatar->setObjectName(QStringLiteral("profilAvatar"));
    hv->addWidget(avatar, 0, Qt::AlignHCenter);
    QLabel *name = centredLine(o.adSoyad, 20, 800, colors.textPrimary, header);
    name->setObjectName(QStringLiteral("profilAd"));
    hv->addWidget(name);
    if (!o.brans.isEmpty())
        hv->addWidget(centredLine(o.brans, 14, 600, kPurple, header));
    if (!o.okulAdi.isEmpty())
        hv->addWidget(centredLine(o.okulAdi, 13, 500, colors.textMuted, header));
    blocks->addWidget(header);

    const auto info = [&](const IconGlyph &icon, const QString &label, const QString &value) {
        m_rows.append({label, orDash(value)});
        blocks->addWidget(new ProfileInfoItem(icon, label, orDash(value), holder));
    };
    info(Fa::envelope, QStringLiteral("E-posta"), o.email);
    info(Fa::phone, QStringLiteral("Telefon"), o.telefon);
    info(Fa::bookOpen, QStringLiteral("Branş"), o.brans);
    info(Fa::school, QStringLiteral("Okul"), o.okulAdi);
    info(Fa::locationDot, QStringLiteral("Konum"), o.location());
    auto *line = new QWidget(holder);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(colors.divider)));
    blocks->addSpacing(4);
    blocks->addWidget(line);
    blocks->addSpacing(4);
    OgretmenAuthController *auth = m_auth.get();
    auto *settings = new ProfileMenuItem(
        Fa::gear,
        QStringLiteral("Ayarlar"),
        QColor(0x78909C),
        [auth] { auth->changeTabDesktop(OgretmenAuthController::kAyarlarTab); },
        holder);
    settings->setObjectName(QStringLiteral("profilAyarlar"));
    blocks->addWidget(settings);
    auto *logout = new ProfileMenuItem(
        Fa::rightFromBracket,
        QStringLiteral("Çıkış Yap"),
        QColor(0xE53935),
        [auth] { auth->logout(); },
        holder);
    logout->setObjectName(QStringLiteral("profilCikis"));
    blocks->addWidget(logout);
    blocks->addStretch(1);
    scroll->setWidget(content);
    m_content = scroll;
    layout()->addWidget(scroll);
}
