#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class DanismanAuthController;
class DanismanProfileController;
class QBoxLayout;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
struct DanismanModel;
struct DanismanUzmanlikModel;

// The counsellor's profile editor: approval state and completion of the
// stored record, photo, personal data, province and district, the map
// position, about and education with the graduated university, extra data,
// the two documents and the expertise areas. Every value lives in the
// profile controller; "Kaydet" sends the form.
class DanismanProfilDuzenleView : public QWidget
{
    Q_OBJECT
public:
    explicit DanismanProfilDuzenleView(QWidget *parent = nullptr);

    DanismanProfileController *controller() const { return m_controller.get(); }
    QPushButton *saveButton() const { return m_save; }
    // The column of blocks; nullptr while no counsellor is signed in.
    QWidget *form() const { return m_form; }

    // The controls' actions, as a tap runs them.
    void haritadanSec();
    void universiteSec();
    void sertifikaGoster(const DanismanUzmanlikModel &uzmanlik);
    void uzmanlikSilSor(const DanismanUzmanlikModel &uzmanlik);

protected:
    bool event(QEvent *event) override;

private:
    void rebuild();
    void updateSave();
    void updateMargins();

    QWidget *onayBanner(const DanismanModel &user, QWidget *parent);
    QWidget *tamamlanmaCard(const DanismanModel &user, QWidget *parent);
    QWidget *profilFotoCard(const DanismanModel &user, QWidget *parent);
    QWidget *kisiselBilgilerCard(QWidget *parent);
    QWidget *ilIlceCard(QWidget *parent);
    QWidget *konumCard(QWidget *parent);
    QWidget *hakkindaCard(QWidget *parent);
    QWidget *ekBilgilerCard(QWidget *parent);
    QWidget *belgelerCard(const DanismanModel &user, QWidget *parent);
    QWidget *uzmanlikAlanlariCard(QWidget *parent);
    QWidget *uzmanlikItem(const DanismanUzmanlikModel &uzmanlik, QWidget *parent);

    std::shared_ptr<DanismanProfileController> m_controller;
    std::shared_ptr<DanismanAuthController> m_auth;
    QPushButton *m_save = nullptr;
    QStackedLayout *m_stack = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_form = nullptr;
    QVBoxLayout *m_blocks = nullptr;
    // Web site and working hours: side by side from 600 px.
    QPointer<QBoxLayout> m_ekSatir;
};
