#pragma once

#include "core/json.h"

#include <QWidget>

#include <memory>

class AdminDashboardController;
class QHBoxLayout;
class QVBoxLayout;

// Tab 1 of the admin home: every counsellor with an approval-status
// filter, contact data, supplied documents and decisions on pending ones.
class DanismanYonetimView : public QWidget
{
    Q_OBJECT
public:
    explicit DanismanYonetimView(QWidget *parent = nullptr);

    // The badge text of a status code: "Onaylı", "Reddedildi" or "Beklemede".
    static QString durumEtiketi(const QString &code);
    // A row counts as pending when its status is "beklemede" or missing.
    static bool beklemede(const Json &row);

private:
    void fillChips();
    void fillList();
    QWidget *card(const Json &row);

    std::shared_ptr<AdminDashboardController> m_ctrl;
    QHBoxLayout *m_chips = nullptr;
    QVBoxLayout *m_list = nullptr;
};
