#pragma once

#include "models/kurum/kurum_model.h"

#include <QWidget>

#include <memory>
#include <optional>

class KurumAuthController;
class KurumDetayController;
class KurumDetayDuzenleView;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

// The signed-in institution's own profile: the header card (avatar that
// opens the logo sheet, name, type, location, and above 1024 px the rating
// and completeness cards), the four-tab bar and its bodies: the read-only
// overview with the logout, the detail editor, the gallery and the
// features, all over the one detail controller. The header and the
// overview follow the signed-in record.
class KurumProfilView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumProfilView(QWidget *parent = nullptr);
    ~KurumProfilView() override;

    // Wider than 1024 px.
    bool genis() const { return m_genis; }
    QTabBar *sekmeler() const { return m_sekmeler; }
    QStackedWidget *govdeler() const { return m_govdeler; }
    // The logo sheet (`_showFotoSecenekleri`).
    void fotoSecenekleriniAc();
    // The logout question (`_showLogoutDialog`).
    void cikisSor();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void yenidenKur();
    QWidget *ustKur(const std::optional<KurumModel> &k, QWidget *parent);
    QWidget *bilgiKur(const std::optional<KurumModel> &k, QWidget *parent);
    void genisligiDenetle();

    std::shared_ptr<KurumAuthController> m_auth;
    std::shared_ptr<KurumDetayController> m_c;
    bool m_genis = false;
    QVBoxLayout *m_ustYeri = nullptr;
    QWidget *m_ust = nullptr;
    QTabBar *m_sekmeler = nullptr;
    QStackedWidget *m_govdeler = nullptr;
    QVBoxLayout *m_bilgiYeri = nullptr;
    QWidget *m_bilgi = nullptr;
    QList<std::function<void(bool)>> m_genislikler;
};
