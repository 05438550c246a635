#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class RoleAuthController;
class QBoxLayout;
class QLabel;
class QLineEdit;
class StepStack;
class ResponsiveAuthLayout;

// The three-step password reset of a member role: phone, SMS code, new password.
class RolePasswordResetView : public QWidget
{
    Q_OBJECT
public:
    // One step's header and button.
    struct StepText
    {
        IconGlyph icon;
        QString title;
        QString line;
        QString button;
        IconGlyph buttonIcon;
    };
    // A role's own texts for the three steps; where a role gives none, the
    // member roles' texts, step marks and six-box code field stand.
    struct OwnTexts
    {
        QList<StepText> steps; // phone, code, new password
        QString back;
        QString codeHint;           // the code's plain field
        QStringList passwordHints;  // new password, its repetition
        bool padMinutes = true;     // "Tekrar gönder (05:00)"
    };

    struct Config
    {
        QString image = QStringLiteral("assets/images/1.png");
        QString title = QStringLiteral("Şifre Yenileme");
        QString subtitle = QStringLiteral("SMS doğrulama ile şifrenizi\ngüvenle yenileyin");
        QList<QColor> frameGradient;
        // The form's tiles and buttons; empty: the brand blues.
        QList<QColor> accent;
        // 3: phone, code, new password; 2: phone, then code and new password.
        int steps = 3;
        std::optional<OwnTexts> own; // three steps only
    };

    RolePasswordResetView(Config config,
                          std::shared_ptr<RoleAuthController> controller,
                          QWidget *parent = nullptr);

    ResponsiveAuthLayout *frame() const { return m_frame; }

    // The progress marks of a stepped form: the current one wide, those
    // reached in `color`.
    static QWidget *stepMarks(int step, int count, const QColor &color, QWidget *parent);

private:
    QWidget *buildSteps();
    QWidget *stepPage(int step);
    // The code's field, added to `column`; its line edit.
    QLineEdit *codeInput(QWidget *page, QBoxLayout *column);
    QWidget *passwordInputs(QWidget *page);
    void syncStep();
    void syncResend();

    std::shared_ptr<RoleAuthController> m_controller;
    std::optional<OwnTexts> m_own;
    QList<QColor> m_accent;
    int m_stepCount = 3;
    ResponsiveAuthLayout *m_frame = nullptr;
    StepStack *m_steps = nullptr;
    QLabel *m_codeLine = nullptr;
    QWidget *m_resendButton = nullptr;
    QLabel *m_resendText = nullptr;
};
