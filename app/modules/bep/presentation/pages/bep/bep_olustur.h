#pragma once

#include "modules/bep/presentation/layouts/bep_sayfasi.h"
#include "modules/bep/presentation/pages/bep/bep_olustur_state.h"

#include <QCoroTask>

#include <memory>

class BusyButton;
class QHBoxLayout;
class QScrollArea;
class QStackedWidget;

namespace bep {

namespace ui {
class Buton;
}

// The six-step plan wizard over one draft, saved on the last step.
class BepOlustur : public BepSayfasi
{
    Q_OBJECT
public:
    static const QStringList &adimAdlari();

    explicit BepOlustur(QWidget *parent = nullptr);
    ~BepOlustur() override;

    BepOlusturState &taslak() { return m_taslak; }
    int adim() const { return m_adim; }
    void adimaGit(int adim);
    QWidget *adimGorunumu(int adim) const;
    bool kaydediliyor() const { return m_kaydediliyor; }
    bool degisti() const { return m_degisti; }
    QCoro::Task<> kaydet();
    // Asks whether to drop unsaved changes; true when leaving may go on.
    bool ayrilmaOnayi();

private:
    void basligiCiz();
    void altBariCiz();
    void mevcutAdimiGoster();
    void basariDialog(int amac, int uye, int hizmet);

    BepOlusturState m_taslak;
    int m_adim = 0;
    bool m_kaydediliyor = false;
    bool m_degisti = false;
    QStackedWidget *m_adimlar;
    QHBoxLayout *m_baslik;
    QScrollArea *m_baslikKaydirma;
    ui::Buton *m_geri;
    ui::Buton *m_ileri;
    BusyButton *m_kaydet;
};

} // namespace bep
