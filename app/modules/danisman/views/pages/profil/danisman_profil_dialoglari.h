#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class DanismanProfileController;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedLayout;
class QToolButton;

// Adding an expertise area: pick a name of the catalogue (less the areas
// the counsellor has) or type one, then the certificate is asked for.
class UzmanlikEkleDialog : public QDialog
{
    Q_OBJECT
public:
    UzmanlikEkleDialog(std::shared_ptr<DanismanProfileController> controller, QWidget *parent);

    const QString &secilen() const { return m_secilen; }
    QStringList gosterilen() const;
    // The search box as the user edits it, and a tap on a row.
    void ara(const QString &text);
    void sec(const QString &name);
    void ekle();

private:
    void refresh();

    std::shared_ptr<DanismanProfileController> m_controller;
    QStringList m_mevcut;
    QStringList m_gosterilen;
    QString m_secilen;
    QLineEdit *m_search = nullptr;
    QToolButton *m_clear = nullptr;
    QWidget *m_selectedBox = nullptr;
    QLabel *m_selectedText = nullptr;
    QListWidget *m_list = nullptr;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_empty = nullptr;
    QLabel *m_emptyText = nullptr;
    QPushButton *m_add = nullptr;
};

// The 6-digit code sent to the counsellor's e-mail address.
class EmailDogrulamaDialog : public QDialog
{
    Q_OBJECT
public:
    EmailDogrulamaDialog(std::shared_ptr<DanismanProfileController> controller, QWidget *parent);
    ~EmailDogrulamaDialog() override;

    // "Tekrar gönder (mm:ss)" for a countdown above 0.
    static QString geriSayimMetni(int seconds);

private:
    void refresh();

    std::shared_ptr<DanismanProfileController> m_controller;
    QLineEdit *m_code = nullptr;
    QPushButton *m_verify = nullptr;
    QPushButton *m_resend = nullptr;
    QLabel *m_countdown = nullptr;
};

// The birth-date picker: 1 January 1940 to 18 × 365 days before today.
class DogumTarihiDialog : public QDialog
{
    Q_OBJECT
public:
    DogumTarihiDialog(std::shared_ptr<DanismanProfileController> controller, QWidget *parent);
    QCalendarWidget *calendar() const { return m_calendar; }

private:
    std::shared_ptr<DanismanProfileController> m_controller;
    QCalendarWidget *m_calendar = nullptr;
};

namespace DanismanProfilDialoglari {
// Opens the controller's dialogs when it asks for them, once per controller.
void bagla(const std::shared_ptr<DanismanProfileController> &controller);
// The address dialog of the profile page: "Kod Gönder" closes it, then sends.
QDialog *emailAdresi(const std::shared_ptr<DanismanProfileController> &controller, QWidget *parent);
} // namespace DanismanProfilDialoglari
