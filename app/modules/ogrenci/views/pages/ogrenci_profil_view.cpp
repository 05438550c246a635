#include "ogrenci_profil_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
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
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kGreen = QColor::fromRgba(0xFF2E7D32);

QString orDash(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}
} // namespace

OgrenciProfilView::OgrenciProfilView(QWidget *parent)
    : QWidget(parent)
    , m_auth(OgrenciAuthController::bul())
{
    setObjectName(QStringLiteral("ogrenciProfilView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_auth->currentUser.subscribe(this, [this] { scheduleRebuild(); });
    m_auth->isUploadingPhoto.subscribe(this, [this] { scheduleRebuild(); });
    rebuild();
}

void OgrenciProfilView::scheduleRebuild()
{
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_rebuildQueued = false;
        rebuild();
    });
}

void OgrenciProfilView::rebuild()
{
    // The old content may hold the button whose click led here.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = nullptr;
    m_rows.clear();
    const std::optional<OgrenciModel> &user = m_auth->currentUser();
    if (!user) {
        auto *centre = new QWidget(this);
        auto *v = new QVBoxLayout(centre);
        v->addWidget(new ProgressSpinner(36, kGreen, centre), 0, Qt::AlignCenter);
        m_content = centre;
        layout()->addWidget(centre);
        return;
    }
    const OgrenciModel &o = *user;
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
    hv->setSpacing(8);
    auto *avatarBox = new QWidget(header);
    avatarBox->setFixedSize(92, 92);
    AvatarCircle::Style style;
    style.diameter = 88;
    QColor pale = kGreen;
    pale.setAlphaF(0.12);
    style.fill = pale;
    style.icon = kGreen;
    style.glyph = Fa::graduationCap;
    auto *avatar = new AvatarCircle(o.fotoUrl, style, avatarBox);
    avatar->setObjectName(QStringLiteral("profilAvatar"));
    avatar->move(0, 0);
    auto *camera = new QToolButton(avatarBox);
    camera->setObjectName(QStringLiteral("profilCamera"));
    camera->setToolTip(QStringLiteral("Fotoğrafı değiştir"));
    camera->setAccessibleName(QStringLiteral("Fotoğrafı değiştir"));
    camera->setFixedSize(30, 30);
    camera->move(62, 62);
    camera->setCursor(Qt::PointingHandCursor);
    const bool uploading = m_auth->isUploadingPhoto();
    camera->setEnabled(!uploading);
    camera->setIcon(Icons::icon(uploading ? Fa::arrowsRotate : Fa::camera, kGreen));
    camera->setStyleSheet(QStringLiteral("QToolButton { border-radius: 15px; background: %1; "
                                         "border: 1px solid %2; }")
                              .arg(AppTheme::css(colors.card), AppTheme::css(colors.divider)));
    connect(camera, &QToolButton::clicked, this, [this] {
        Guarded::start(m_auth->pickAndUploadPhoto());
    });
    hv->addWidget(avatarBox, 0, Qt::AlignHCenter);
    auto *name = new QLabel(o.adSoyad, header);
    name->setObjectName(QStringLiteral("profilAd"));
    name->setFont(AppTypography::font(20, 800));
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(colors.textPrimary)));
    hv->addWidget(name);
    if (!o.okulAdi.isEmpty()) {
        // Without a class the school stands alone.
        const QString line = o.sinif.isEmpty() ? o.okulAdi
                                               : o.okulAdi + QStringLiteral(" · ") + o.sinif
                                                     + QStringLiteral(". Sınıf");
        auto *school = new QLabel(line, header);
        school->setObjectName(QStringLiteral("profilOkul"));
        school->setAlignment(Qt::AlignCenter);
        school->setWordWrap(true);
        school->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(colors.textMuted)));
        hv->addWidget(school);
    }
    blocks->addWidget(header);

    const auto info = [&](const IconGlyph &icon, const QString &label, const QString &value) {
        m_rows.append({label, orDash(value)});
        blocks->addWidget(new ProfileInfoItem(icon, label, orDash(value), holder));
    };
    info(Fa::envelope, QStringLiteral("E-posta"), o.email);
    info(Fa::phone, QStringLiteral("Telefon"), o.telefon);
    info(Fa::school, QStringLiteral("Okul"), o.okulAdi);
    info(Fa::graduationCap,
         QStringLiteral("Sınıf"),
         o.sinif.isEmpty() ? QString() : o.sinif + QStringLiteral(". Sınıf"));
    info(Fa::locationDot, QStringLiteral("Konum"), o.location());
    info(Fa::buildingColumns, QStringLiteral("Hedef Üniversite"), o.hedefUniversite);
    info(Fa::bullseye, QStringLiteral("Hedef Bölüm"), o.hedefBolum);
    if (!o.ilgiAlanlari.isEmpty())
        info(Fa::heart, QStringLiteral("İlgi Alanları"), o.ilgiAlanlari.join(QStringLiteral(", ")));
    auto *line = new QWidget(holder);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(colors.divider)));
    blocks->addSpacing(4);
    blocks->addWidget(line);
    blocks->addSpacing(4);
    OgrenciAuthController *auth = m_auth.get();
    auto *edit = new ProfileMenuItem(
        Fa::pen,
        QStringLiteral("Profil Düzenle"),
        QColor(0x005DA9),
        [] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->push(QStringLiteral("/ogrenci/profil-duzenle"));
        },
        holder);
    edit->setObjectName(QStringLiteral("profilDuzenle"));
    blocks->addWidget(edit);
    // On narrow windows the settings open as their own page, as the drawer does.
    auto *settings = new ProfileMenuItem(
        Fa::gear,
        QStringLiteral("Ayarlar"),
        QColor(0x78909C),
        [this, auth] {
            if (AppBreakpoints::useShellLayout(AppBreakpoints::windowWidth(this)))
                auth->changeTabDesktop(8);
            else
                auth->changeTab(8);
        },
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
