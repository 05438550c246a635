#pragma once

#include "core/json.h"

#include <QWidget>

#include <memory>

class AdminDashboardController;
class QVBoxLayout;

// Tab 2 of the admin home: the expertise applications that wait for a
// decision, each with its certificate (an image or a PDF file).
class UzmanlikOnayView : public QWidget
{
    Q_OBJECT
public:
    explicit UzmanlikOnayView(QWidget *parent = nullptr);

    // A ".pdf" address, whatever the case of its extension.
    static bool pdfSertifika(const QString &url);
    // Only http(s) addresses are loaded.
    static bool yuklenebilir(const QString &url);

private:
    void fillList();
    QWidget *card(const Json &row);
    void openCertificate(const QString &title, const QString &url);

    std::shared_ptr<AdminDashboardController> m_ctrl;
    QVBoxLayout *m_list = nullptr;
};
