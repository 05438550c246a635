#pragma once

#include <QWidget>

#include <memory>

class VeliAuthController;
class QComboBox;

// The parent's profile editor ("/veli/profil-duzenle"): photo, personal,
// identity, family and place fields and an optional new password. The
// fields live in the parent controller; a save that worked closes the page.
class VeliProfilDuzenleView : public QWidget
{
    Q_OBJECT
public:
    explicit VeliProfilDuzenleView(QWidget *parent = nullptr);

    QComboBox *genderBox() const { return m_gender; }

private:
    QWidget *buildBody();

    std::shared_ptr<VeliAuthController> m_auth;
    QComboBox *m_gender = nullptr;
};
