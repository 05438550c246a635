#include "ogrenci_profil_duzenle_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/profile_form_parts.h"
#include "sayfalar/shared/views/universite_secici_widget.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/auth_widgets.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/avatar_circle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QColor kGreen = QColor::fromRgba(0xFF2E7D32);

constexpr const char *kBloodTypes[] = {"0+", "0-", "A+", "A-", "B+", "B-", "AB+", "AB-"};

QColor pale(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}

// A titled card of the editor in the student's green.
QWidget *sectionCard(const IconGlyph &icon,
                     const QString &title,
                     const QString &subtitle,
                     const QList<QWidget *> &content,
                     QWidget *parent)
{
    return ProfileFormParts::sectionCard(icon, title, subtitle, content, kGreen, parent);
}
} // namespace

OgrenciProfilDuzenleView::OgrenciProfilDuzenleView(QWidget *parent)
    : QWidget(parent)
    , m_auth(OgrenciAuthController::bul())
{
    setObjectName(QStringLiteral("ogrenciProfilDuzenleView"));
    // Filled once: later rebuilds keep what the student typed.
    m_auth->loadEditProfileData();
    auto *save = new QPushButton(QStringLiteral("Kaydet"));
    save->setObjectName(QStringLiteral("kaydetAksiyon"));
    save->setCursor(Qt::PointingHandCursor);
    save->setStyleSheet(
        QStringLiteral("QPushButton { color: white; font-weight: 700; border: none; "
                       "border-radius: 14px; padding: 6px 14px; "
                       "background: rgba(255,255,255,0.22); } "
                       "QPushButton:disabled { color: rgba(255,255,255,0.6); }"));
    connect(save, &QPushButton::clicked, this, [this] { Guarded::start(m_auth->updateProfile()); });
    m_auth->isSavingProfile.subscribe(save, [save, this] {
        save->setEnabled(!m_auth->isSavingProfile());
        save->setText(m_auth->isSavingProfile() ? QStringLiteral("…") : QStringLiteral("Kaydet"));
    });
    AppShell::Config config;
    config.title = QStringLiteral("Profili Düzenle");
    config.breadcrumb = {QStringLiteral("Öğrenci"), QStringLiteral("Hesap")};
    config.role = UserRole::ogrenci;
    config.body = buildBody();
    config.actions = {save};
    AppShell::fill(this, config);
    connect(m_auth.get(), &OgrenciAuthController::profileSaved, this, [this] {
        if (AppNavigator *nav = AppNavigator::active(); nav && nav->canBack())
            nav->back();
    });
}

QWidget *OgrenciProfilDuzenleView::buildBody()
{
    OgrenciAuthController &c = *m_auth;
    QScrollArea *scroll = plainScrollArea();
    scroll->setObjectName(QStringLiteral("profilDuzenleScroll"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *outer = new QHBoxLayout(content);
    const int margin = AppBreakpoints::isMobile(AppBreakpoints::windowWidth(this)) ? 16 : 28;
    outer->setContentsMargins(margin, margin, margin, 40);
    auto *holder = new QWidget(content);
    holder->setMaximumWidth(800);
    outer->addWidget(holder);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    const auto field
        = [holder](Rx<QString> *value,
                   const QString &label,
                   const IconGlyph &icon,
                   const QString &name,
                   AuthWidgets::TextCapitalization caps = AuthWidgets::TextCapitalization::none,
                   Qt::InputMethodHints keyboard = Qt::ImhNone,
                   int lines = 1) -> QWidget * {
        return ProfileFormParts::field(value, label, icon, name, caps, keyboard, lines, holder);
    };
    using Caps = AuthWidgets::TextCapitalization;

    column->addWidget(sectionCard(
        Fa::camera, QStringLiteral("Profil Fotoğrafı"), {}, {photoBlock(holder)}, holder));
    column->addWidget(
        sectionCard(Fa::user,
                    QStringLiteral("Kişisel Bilgiler"),
                    {},
                    ProfileFormParts::personalFields(
                        &c.editNameField, &c.editEmailField, &c.editPhoneField, holder),
                    holder));

    const QDate today = Clock::now().date();
    QWidget *birth = ProfileFormParts::birthDateField(&c.editBirthDate,
                                                      QDate(1950, 1, 1),
                                                      QDate(today.year() - 16, 1, 1),
                                                      QStringLiteral("edit_birth_date"),
                                                      holder);
    AuthChoiceField *gender = ProfileFormParts::choiceField(&c.editGender,
                                                            Fa::venusMars,
                                                            QStringLiteral("Cinsiyet"),
                                                            ProfileFormParts::genders(),
                                                            QStringLiteral("edit_gender"),
                                                            holder);
    m_gender = gender->comboBox();
    QList<ProfileFormParts::Choice> bloodTypes;
    for (const char *b : kBloodTypes)
        bloodTypes.append({QString::fromLatin1(b), QString::fromLatin1(b)});
    AuthChoiceField *blood = ProfileFormParts::choiceField(&c.editBloodType,
                                                           Fa::droplet,
                                                           QStringLiteral("Kan Grubu"),
                                                           bloodTypes,
                                                           QStringLiteral("edit_blood"),
                                                           holder);
    m_blood = blood->comboBox();
    column->addWidget(sectionCard(Fa::idCard,
                                  QStringLiteral("Kimlik & Sağlık"),
                                  {},
                                  {field(&c.editIdentityNumberField,
                                         QStringLiteral("TC Kimlik No"),
                                         Fa::idCard,
                                         QStringLiteral("edit_tc"),
                                         Caps::none,
                                         Qt::ImhDigitsOnly),
                                   birth,
                                   gender,
                                   blood},
                                  holder));
    column->addWidget(sectionCard(Fa::school,
                                  QStringLiteral("Eğitim Bilgileri"),
                                  {},
                                  {field(&c.editSchoolField,
                                         QStringLiteral("Okul Adı"),
                                         Fa::school,
                                         QStringLiteral("edit_school"),
                                         Caps::words),
                                   field(&c.editClassField,
                                         QStringLiteral("Sınıf (ör: 9, 10, 11, 12)"),
                                         Fa::graduationCap,
                                         QStringLiteral("edit_class"),
                                         Caps::none,
                                         Qt::ImhDigitsOnly)},
                                  holder));
    column->addWidget(sectionCard(Fa::locationDot,
                                  QStringLiteral("Konum Bilgileri"),
                                  {},
                                  {field(&c.editCityField,
                                         QStringLiteral("Şehir"),
                                         Fa::locationDot,
                                         QStringLiteral("edit_city"),
                                         Caps::words),
                                   field(&c.editDistrictField,
                                         QStringLiteral("İlçe"),
                                         Fa::locationDot,
                                         QStringLiteral("edit_district"),
                                         Caps::words),
                                   field(&c.editAddressField,
                                         QStringLiteral("Açık Adres"),
                                         Fa::house,
                                         QStringLiteral("edit_address"),
                                         Caps::sentences,
                                         Qt::ImhNone,
                                         2)},
                                  holder));
    QLabel *universityText = nullptr;
    QWidget *university = ProfileFormParts::pickerBox(
        Fa::buildingColumns, &universityText, [this] { openUniversityPicker(); }, holder);
    university->setObjectName(QStringLiteral("edit_university"));
    const auto showUniversity = [universityText, this] {
        const QString t = m_auth->editTargetUniversityField();
        universityText->setText(t.isEmpty() ? QStringLiteral("Hedef Üniversite Seçin") : t);
        universityText->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(AppTheme::css(t.isEmpty() ? AppTheme::colors().textHint
                                               : AppTheme::colors().textPrimary)));
    };
    c.editTargetUniversityField.subscribe(universityText, showUniversity);
    showUniversity();
    column->addWidget(sectionCard(Fa::bullseye,
                                  QStringLiteral("Hedefler"),
                                  {},
                                  {university,
                                   field(&c.editTargetDepartmentField,
                                         QStringLiteral("Hedef Bölüm"),
                                         Fa::bookOpen,
                                         QStringLiteral("edit_department"),
                                         Caps::words),
                                   field(&c.editTargetHighSchoolField,
                                         QStringLiteral("Hedef Lise (LGS için)"),
                                         Fa::school,
                                         QStringLiteral("edit_high_school"),
                                         Caps::words)},
                                  holder));
    column->addWidget(
        sectionCard(Fa::heart,
                    QStringLiteral("İlgi Alanları"),
                    QStringLiteral("Virgülle ayırarak yazın (ör: Matematik, Fizik, Yazılım)"),
                    {field(&c.editInterestsField,
                           QStringLiteral("İlgi Alanları (virgülle ayırın)"),
                           Fa::heart,
                           QStringLiteral("edit_interests"),
                           Caps::words)},
                    holder));
    column->addWidget(sectionCard(Fa::noteSticky,
                                  QStringLiteral("Kişisel Notlar"),
                                  QStringLiteral("Hedeflerin / hatırlatıcıların için özel notlar"),
                                  {field(&c.editNotesField,
                                         QStringLiteral("Notlarınız..."),
                                         Fa::noteSticky,
                                         QStringLiteral("edit_notes"),
                                         Caps::sentences,
                                         Qt::ImhNone,
                                         4)},
                                  holder));
    QWidget *button = ProfileFormParts::saveButton(
        m_auth.get(),
        {kGreen, QColor::fromRgba(0xFF66BB6A)},
        [this] { return m_auth->updateProfile(); },
        holder);
    column->addWidget(button);
    column->addStretch(1);
    scroll->setWidget(content);

    c.currentUser.subscribe(this, [this] { updatePhoto(); });
    c.isUploadingPhoto.subscribe(this, [this] { updatePhoto(); });
    updatePhoto();
    return scroll;
}

QWidget *OgrenciProfilDuzenleView::photoBlock(QWidget *parent)
{
    auto *block = new QWidget(parent);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_avatarHost = new QWidget(block);
    m_avatarHost->setFixedSize(124, 124);
    m_camera = new QPushButton(m_avatarHost);
    m_camera->setObjectName(QStringLiteral("editCamera"));
    m_camera->setToolTip(QStringLiteral("Fotoğrafı değiştir"));
    m_camera->setAccessibleName(QStringLiteral("Fotoğrafı değiştir"));
    m_camera->setFixedSize(40, 40);
    m_camera->move(84, 84);
    m_camera->setCursor(Qt::PointingHandCursor);
    m_camera->setStyleSheet(
        QStringLiteral("QPushButton { border-radius: 20px; background: #2E7D32; "
                       "border: 2px solid white; }"));
    connect(m_camera, &QPushButton::clicked, this, [this] {
        Guarded::start(m_auth->pickAndUploadPhoto());
    });
    column->addWidget(m_avatarHost, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(
        QStringLiteral("Fotoğrafınızı değiştirmek için\nkamera ikonuna dokunun"), block);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::colors().textMuted)));
    column->addWidget(hint);
    return block;
}

void OgrenciProfilDuzenleView::updatePhoto()
{
    if (!m_avatarHost)
        return;
    const auto &user = m_auth->currentUser();
    const QString url = user ? user->fotoUrl : QString();
    auto *avatar = m_avatarHost->findChild<AvatarCircle *>();
    if (!avatar) {
        AvatarCircle::Style style;
        style.diameter = 120;
        style.fill = pale(kGreen, 0.12);
        style.icon = kGreen;
        style.glyph = Fa::graduationCap;
        avatar = new AvatarCircle(url, style, m_avatarHost);
        avatar->setObjectName(QStringLiteral("editAvatar"));
        avatar->move(2, 2);
        avatar->lower();
        avatar->show();
    } else {
        avatar->setPhotoUrl(url);
    }
    const bool uploading = m_auth->isUploadingPhoto();
    m_camera->setEnabled(!uploading);
    m_camera->setIcon(Icons::icon(uploading ? Fa::arrowsRotate : Fa::camera, Qt::white));
}

void OgrenciProfilDuzenleView::openUniversityPicker()
{
    UniversiteSeciciWidget::goster(
        this,
        QStringLiteral("Hedef Üniversite Seçin"),
        m_auth->editTargetUniversityField(),
        [guard = QPointer<OgrenciProfilDuzenleView>(this)](const std::optional<Universite> &u) {
            if (guard && u)
                guard->m_auth->editTargetUniversityField = u->ad;
        });
}
