#pragma once

#include "core/json.h"

#include <QWidget>

#include <memory>

class AdminAuthController;
class BusyButton;
class QVBoxLayout;

// Tab 4 of the admin home: account rows, sign-out and the administrator's
// invitation codes, refreshed whenever the page is shown.
class AdminAyarlarView : public QWidget
{
    Q_OBJECT
public:
    explicit AdminAyarlarView(QWidget *parent = nullptr);

    // The new code's dialog; `kod` goes to the clipboard with "Kopyala".
    static void kodDialogu(QWidget *parent, const QString &kod);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *settingsCard();
    void fillCodes();
    QWidget *codeRow(const Json &row);

    std::shared_ptr<AdminAuthController> m_auth;
    BusyButton *m_generate = nullptr;
    QVBoxLayout *m_codes = nullptr;
};
