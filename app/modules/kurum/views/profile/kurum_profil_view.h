#pragma once

#include <QWidget>

#include <memory>

class KurumAuthController;
class KurumDetayController;
class KurumListeController;
class OfisModulView;

// The signed-in institution's own profile, a module of four tabs: the
// header shows the record (avatar that opens the logo sheet, name, type,
// location, and above 1024 px the rating and completeness cards); the
// tabs are the read-only overview with the logout, the detail editor, the
// gallery and the features, all over the one detail controller. The header
// and the overview follow the signed-in record.
class KurumProfilView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumProfilView(QWidget *parent = nullptr);
    ~KurumProfilView() override;

    // Wider than 1024 px.
    bool genis() const { return m_genis; }
    OfisModulView *modul() const { return m_modul; }
    // Shows tab `i` ("Kurum Bilgisi", "Düzenle", "Galeri", "Özellikler").
    void sekmeSec(int i);
    // The overview's controller: the signed-in record as the map "kurum".
    KurumListeController *bilgi() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Durum;
    void kaydiKoy();
    void genisligiDenetle();

    std::shared_ptr<KurumAuthController> m_auth;
    std::shared_ptr<KurumDetayController> m_c;
    std::shared_ptr<Durum> m_durum;
    OfisModulView *m_modul = nullptr;
    bool m_genis = false;
};
