/*
 * Builds the parent's profile form inside the app shell and connects it to the shared parent
 * controller. The constructor has the controller load its edit fields, creates the save action and
 * lets buildBody() bind the inputs to those same fields. The view keeps no copy of what is typed,
 * so saving is just a call of updateProfile(). Busy states come back through the controller's
 * observables, and its profileSaved signal closes the page. Photo changes take a separate path,
 * pickAndUploadPhoto(), and do not wait for a save.
 */
#include "veli_profil_duzenle_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/views/profile_form_parts.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/auth/veli_login_view.h"
#include "modules/veli/views/veli_parcalari.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/auth_widgets.h"
#include "widgets/busy_button.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/shell/avatar_circle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
namespace P = VeliParcalari;

using ProfileFormParts::field;

// A titled card of the editor in the parent's orange.
QWidget *section(const IconGlyph &icon,
                 const QString &title,
                 const QString &subtitle,
                 const QList<QWidget *> &content,
                 QWidget *parent)
{
    // Fixes the accent colour in one place, so the cards below state only their icon, texts and
    // content.
    return ProfileFormParts::sectionCard(icon, title, subtitle, content, P::kTuruncu, parent);
}
} // namespace

VeliProfilDuzenleView::VeliProfilDuzenleView(QWidget *parent)
    : QWidget(parent)
    , m_auth(VeliAuthController::bul())
{
    setObjectName(QStringLiteral("veliProfilDuzenleView"));
    // Comes before buildBody(), which binds the inputs to the controller's edit fields and expects
    // them to hold the record's values.
    m_auth->loadEditProfileData();
    auto *save = new BusyButton(Icons::icon(Fa::check, Qt::white), QStringLiteral("Kaydet"));
    save->setObjectName(QStringLiteral("kaydetAksiyonu"));
    save->setSolidColor(P::kTuruncu, 34);
    connect(save, &QPushButton::clicked, this, [this] {
        // The flag belongs to the controller and not to this button, so a click here is also
        // ignored while a save started by the button at the end of the form is running.
        if (!m_auth->isSavingProfile())
            Guarded::start(m_auth->updateProfile());
    });
    // The busy look follows the controller's flag and not the click, so it is right whichever
    // button began the save and ends when the flag is cleared.
    m_auth->isSavingProfile.subscribe(save,
                                      [save, this] { save->setBusy(m_auth->isSavingProfile()); });
    AppShell::Config config;
    config.title = QStringLiteral("Profili Düzenle");
    config.breadcrumb = {QStringLiteral("Veli"), QStringLiteral("Hesap")};
    config.role = UserRole::veli;
    config.body = buildBody();
    config.actions = {save};
    AppShell::fill(this, config);
    // A save that worked closes the editor.
    connect(m_auth.get(), &VeliAuthController::profileSaved, this, [this] {
        // Going back can destroy this view, so it waits until the signal has been delivered. The
        // timer is dropped if the view goes first, and canBack() covers the case where the editor
        // has no page beneath it.
        QTimer::singleShot(0, this, [] {
            if (AppNavigator *nav = AppNavigator::active(); nav && nav->canBack())
                nav->back();
        });
    });
}

// Builds the form from top to bottom and returns it in a scroll area. The inputs receive addresses
// of the controller's members, so an edit lands directly in the controller. It also sets m_gender,
// so genderBox() returns null until this has run.
QWidget *VeliProfilDuzenleView::buildBody()
{
    VeliAuthController &c = *m_auth;
    QScrollArea *scroll = plainScrollArea();
    auto *outer = new QWidget;
    auto *centre = new QHBoxLayout(outer);
    centre->setContentsMargins(16, 20, 16, 28);
    auto *content = new QWidget(outer);
    // On a wide window the form stops growing at 800 pixels, and the layout centres it in the
    // space left over. On a narrow one it uses the full width between the margins.
    content->setMaximumWidth(800);
    centre->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    using Caps = AuthWidgets::TextCapitalization;

    // Photo.
    auto *photo = new QWidget(content);
    auto *photoColumn = new QVBoxLayout(photo);
    photoColumn->setContentsMargins(0, 0, 0, 0);
    auto *avatarBox = new QWidget(photo);
    // The box has no layout, because the camera button has to overlap the picture. The button is
    // 34 wide and starts at 88, so it ends at 122: past the edge of the 120-pixel circle but
    // inside the 124-pixel box. A change of one of these sizes calls for a check of the others.
    // The button is created after the avatar and is therefore drawn on top of it.
    avatarBox->setFixedSize(124, 124);
    AvatarCircle::Style style;
    style.diameter = 120;
    style.fill = QColor::fromRgba(0xFFFFE0B2);
    style.icon = P::kTuruncu;
    style.glyph = Fa::peopleRoof;
    const auto &user = c.currentUser();
    // Without a signed-in parent the avatar gets an empty address for the photo.
    auto *avatar = new AvatarCircle(user ? user->fotoUrl : QString(), style, avatarBox);
    avatar->setObjectName(QStringLiteral("profilAvatar"));
    auto *camera = new BusyButton(Icons::icon(Fa::camera, Qt::white), QString(), avatarBox);
    camera->setObjectName(QStringLiteral("fotoDegistir"));
    camera->setSolidColor(P::kTuruncu, 34);
    camera->setFixedSize(34, 34);
    camera->move(88, 88);
    connect(camera, &QPushButton::clicked, this, [this] {
        // Prevents a second upload from starting while the first is still running.
        if (!m_auth->isUploadingPhoto())
            Guarded::start(m_auth->pickAndUploadPhoto());
    });
    c.isUploadingPhoto.subscribe(camera,
                                 [camera, this] { camera->setBusy(m_auth->isUploadingPhoto()); });
    // Refreshes the picture whenever the record changes, as after an upload. If the record becomes
    // empty, the last picture stays.
    c.currentUser.subscribe(avatarBox, [avatar, this] {
        if (const auto &u = m_auth->currentUser())
            avatar->setPhotoUrl(u->fotoUrl);
    });
    photoColumn->addWidget(avatarBox, 0, Qt::AlignHCenter);
    QLabel *hint = P::text(QStringLiteral("Fotoğrafınızı değiştirmek için\nkamera ikonuna dokunun"),
                           12,
                           400,
                           AppTheme::colors().textMuted,
                           photo);
    hint->setAlignment(Qt::AlignCenter);
    photoColumn->addWidget(hint);
    column->addWidget(
        section(Fa::camera, QStringLiteral("Profil Fotoğrafı"), {}, {photo}, content));

    column->addWidget(section(
        Fa::user,
        QStringLiteral("Kişisel Bilgiler"),
        {},
        ProfileFormParts::personalFields(
            &c.editAdSoyadController, &c.editEmailController, &c.editTelefonController, nullptr),
        content));

    AuthChoiceField *gender = ProfileFormParts::choiceField(&c.editCinsiyet,
                                                            Fa::venusMars,
                                                            QStringLiteral("Cinsiyet"),
                                                            ProfileFormParts::genders(),
                                                            QStringLiteral("edit_gender"),
                                                            content);
    // Kept so that genderBox() can hand out the combo box; the choice itself is bound to
    // editCinsiyet.
    m_gender = gender->comboBox();

    auto *birthRow = new QWidget(content);
    auto *birthColumn = new QVBoxLayout(birthRow);
    birthColumn->setContentsMargins(0, 0, 0, 0);
    birthColumn->setSpacing(6);
    birthColumn->addWidget(
        P::text(QStringLiteral("Doğum Tarihi"), 13, 600, AppTheme::colors().textMuted, birthRow));
    // Taken from the app's clock when the form is built. The latest selectable day is 1 January 35
    // years back: in 2030 that is 1 January 1995.
    const QDate today = Clock::now().date();
    birthColumn->addWidget(ProfileFormParts::birthDateField(&c.editDogumTarihi,
                                                            QDate(1940, 1, 1),
                                                            QDate(today.year() - 35, 1, 1),
                                                            QStringLiteral("edit_birth"),
                                                            birthRow));
    // Gender and birth date are built beforehand because they are composed widgets, while the
    // number field fits in the list. Its digits-only setting is an input-method hint that
    // influences on-screen keyboards; it does not reject other characters.
    column->addWidget(section(Fa::idCard,
                              QStringLiteral("Kimlik Bilgileri"),
                              {},
                              {field(&c.editTcKimlikController,
                                     QStringLiteral("TC Kimlik No"),
                                     Fa::idCard,
                                     QStringLiteral("edit_tc"),
                                     Caps::none,
                                     Qt::ImhDigitsOnly),
                               gender,
                               birthRow},
                              content));
    column->addWidget(section(Fa::peopleRoof,
                              QStringLiteral("Aile / Meslek"),
                              {},
                              {field(&c.editYakinlikController,
                                     QStringLiteral("Yakınlık (Anne / Baba / Vasi…)"),
                                     Fa::peopleRoof,
                                     QStringLiteral("edit_relation"),
                                     Caps::words),
                               field(&c.editMeslekController,
                                     QStringLiteral("Meslek"),
                                     Fa::briefcase,
                                     QStringLiteral("edit_job"),
                                     Caps::words)},
                              content));
    // The address needs two lines and sentence capitals, so it is built through inputField() with
    // its own options and not through the shorter field() helper.
    AuthWidgets::InputOptions address;
    address.objectName = QStringLiteral("edit_address");
    address.maxLines = 2;
    address.textCapitalization = AuthWidgets::TextCapitalization::sentences;
    column->addWidget(
        section(Fa::locationDot,
                QStringLiteral("Konum Bilgileri"),
                {},
                {field(&c.editSehirController,
                       QStringLiteral("Şehir"),
                       Fa::locationDot,
                       QStringLiteral("edit_city"),
                       Caps::words),
                 field(&c.editIlceController,
                       QStringLiteral("İlçe"),
                       Fa::locationDot,
                       QStringLiteral("edit_district"),
                       Caps::words),
                 AuthWidgets::inputField(
                     &c.editAdresController, QStringLiteral("Açık Adres"), Fa::house, address)},
                content));
    // Both texts of this card promise that an empty field keeps the current password, a rule that
    // updateProfile() has to honour. The input is masked.
    AuthWidgets::InputOptions password;
    password.objectName = QStringLiteral("edit_password");
    password.obscureText = true;
    column->addWidget(
        section(Fa::lock,
                QStringLiteral("Şifre"),
                QStringLiteral("Sadece değiştirmek istiyorsanız doldurun"),
                {AuthWidgets::inputField(&c.editYeniSifreController,
                                         QStringLiteral("Yeni Şifre (boş = değişmez)"),
                                         Fa::lock,
                                         password)},
                content));
    // Takes a function that returns the task, not a finished task, because a coroutine object
    // stands for a single run and every press needs a new one.
    QWidget *button = ProfileFormParts::saveButton(
        m_auth.get(),
        VeliLoginView::look().formGradient(),
        [this] { return m_auth->updateProfile(); },
        content);
    column->addWidget(button);
    column->addStretch(1);
    scroll->setWidget(outer);
    return scroll;
}
