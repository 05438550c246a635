#pragma once

#include "uzmanlik_kart_delegate.h"

#include <QWidget>

#include <memory>

class AdminDashboardController;
class AdminSatirModel;
class QListView;
class QStackedWidget;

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

    QListView *list() const { return m_list; }
    AdminSatirModel *model() const { return m_model; }

private:
    void fillList();
    void openCertificate(const QString &title, const QString &url);
    // A press on a card's part, or the same entry of its menu.
    void act(int row, UzmanlikKartDelegate::Alan alan);

    std::shared_ptr<AdminDashboardController> m_ctrl;
    QStackedWidget *m_states = nullptr;
    QListView *m_list = nullptr;
    AdminSatirModel *m_model = nullptr;
};
