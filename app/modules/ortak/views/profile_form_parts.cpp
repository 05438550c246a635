#include "profile_form_parts.h"

#include "core/guarded.h"
#include "modules/ortak/controllers/member_auth_controller.h"

#include <QComboBox>

namespace ProfileFormParts {

AuthTextField *field(Rx<QString> *value,
                     const QString &hint,
                     const IconGlyph &icon,
                     const QString &objectName,
                     AuthWidgets::TextCapitalization caps,
                     Qt::InputMethodHints keyboard,
                     int lines,
                     QWidget *parent)
{
    AuthWidgets::InputOptions o;
    o.objectName = objectName;
    o.textCapitalization = caps;
    o.keyboardType = keyboard;
    o.maxLines = lines;
    return AuthWidgets::inputField(value, hint, icon, o, parent);
}

QList<QWidget *>
personalFields(Rx<QString> *name, Rx<QString> *email, Rx<QString> *phone, QWidget *parent)
{
    using Caps = AuthWidgets::TextCapitalization;
    return {field(name,
                  QStringLiteral("Ad Soyad"),
                  Fa::user,
                  QStringLiteral("edit_name"),
                  Caps::words,
                  Qt::ImhNone,
                  1,
                  parent),
            field(email,
                  QStringLiteral("E-posta"),
                  Fa::envelope,
                  QStringLiteral("edit_email"),
                  Caps::none,
                  Qt::ImhEmailCharactersOnly,
                  1,
                  parent),
            field(phone,
                  QStringLiteral("Telefon"),
                  Fa::phone,
                  QStringLiteral("edit_phone"),
                  Caps::none,
                  Qt::ImhDialableCharactersOnly,
                  1,
                  parent)};
}

void addGenders(QComboBox *box)
{
    box->addItem(QStringLiteral("Cinsiyet"), QString());
    box->addItem(QStringLiteral("Kadın"), QStringLiteral("kadin"));
    box->addItem(QStringLiteral("Erkek"), QStringLiteral("erkek"));
    box->addItem(QStringLiteral("Belirtmek istemiyorum"), QStringLiteral("belirtmek_istemiyor"));
}

QWidget *saveButton(MemberAuthBase *auth,
                    const QList<QColor> &gradient,
                    std::function<QCoro::Task<>()> save,
                    QWidget *parent)
{
    QWidget *button = AuthWidgets::gradientButton(
        gradient,
        Fa::check,
        false,
        QStringLiteral("Değişiklikleri Kaydet"),
        [auth, save = std::move(save)] {
            if (!auth->isSavingProfile())
                Guarded::start(save());
        },
        parent);
    button->setObjectName(QStringLiteral("degisiklikleriKaydet"));
    button->findChild<GradientButton *>()->bindLoading(auth->isSavingProfile);
    return button;
}

} // namespace ProfileFormParts
