#pragma once

#include <QDialog>

#include <memory>

class DanismanDashboardController;
class QPushButton;

// "Yeni Randevu": the add-appointment form bound to the dashboard
// controller (client, day, time, kind, notes); "Oluştur" submits.
class RandevuEkleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RandevuEkleDialog(std::shared_ptr<DanismanDashboardController> controller,
                               QWidget *parent = nullptr);
    // Clears the form and opens the dialog.
    static RandevuEkleDialog *showFor(std::shared_ptr<DanismanDashboardController> controller,
                                      QWidget *parent);

    void submit();

private:
    void pickDay();
    void pickTime();
    void refresh();

    std::shared_ptr<DanismanDashboardController> m_ctrl;
    QPushButton *m_day = nullptr;
    QPushButton *m_time = nullptr;
    QPushButton *m_online = nullptr;
    QPushButton *m_inPerson = nullptr;
    QPushButton *m_create = nullptr;
};
