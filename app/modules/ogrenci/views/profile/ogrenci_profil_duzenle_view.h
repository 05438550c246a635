#pragma once

#include <QWidget>

#include <memory>

class OgrenciAuthController;
class QComboBox;
class QLabel;
class QPushButton;

// "/ogrenci/profil-duzenle": the student edits the profile record. The
// inputs are the controller's editor fields, filled from the record once
// when the page opens (a resize or another rebuild keeps what was typed);
// the photo uploads at once, the rest goes with "Kaydet".
class OgrenciProfilDuzenleView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciProfilDuzenleView(QWidget *parent = nullptr);

    QComboBox *genderBox() const { return m_gender; }
    QComboBox *bloodBox() const { return m_blood; }
    void openUniversityPicker();

private:
    QWidget *buildBody();
    QWidget *photoBlock(QWidget *parent);
    void updatePhoto();

    std::shared_ptr<OgrenciAuthController> m_auth;
    QWidget *m_avatarHost = nullptr;
    QPushButton *m_camera = nullptr;
    QComboBox *m_gender = nullptr;
    QComboBox *m_blood = nullptr;
};
