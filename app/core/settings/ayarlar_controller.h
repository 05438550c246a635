#pragma once

#include "core/controller.h"
#include "core/rx.h"

#include <QCoroTask>
#include <QString>


// The account settings of the counsellor, student and parent: six stored
// switches, the theme toggle, the password change and the notices.
class AyarlarController : public Controller
{
    Q_OBJECT
public:
    Rx<bool> pushBildirim{true};
    Rx<bool> emailBildirim{true};
    Rx<bool> smsBildirim{false};
    Rx<bool> calismaHatirlatma{true};
    Rx<bool> cevrimiciDurum{true};
    Rx<bool> konumPaylasimi{false};

    Rx<bool> hideCurrentPassword{true};
    Rx<bool> hideNewPassword{true};
    Rx<bool> hideNewPasswordAgain{true};
    Rx<bool> passwordChangeInProgress{false};
    Rx<QString> currentPassword;
    Rx<QString> newPassword;
    Rx<QString> newPasswordAgain;

    void setPushBildirim(bool on);
    void setEmailBildirim(bool on);
    void setSmsBildirim(bool on);
    void setCalismaHatirlatma(bool on);
    void setCevrimiciDurum(bool on);
    void setKonumPaylasimi(bool on);

    void toggleTheme();

    // Empties the three fields and hides them (the dialog opens).
    void preparePasswordDialog();
    // Whether a password service is there; says so when not, before any
    // field is asked for.
    bool canChangePassword() const;
    // Checks the fields, then asks the registered PasswordChanger; true only
    // when the service confirmed the change.
    QCoro::Task<bool> changePassword();

    void shareApp();
    void rateApp();
    void showFontSizeInfo();
    void showLanguageInfo();

protected:
    void onInit() override;
    void onClose() override;

private:
    // One stored switch: its short key and its value.
    struct Switch
    {
        const char *key;
        Rx<bool> AyarlarController::*value;
    };
    static const Switch kSwitches[6];

    void loadPrefs();
    void setSwitch(Rx<bool> AyarlarController::*value, bool on);
};
