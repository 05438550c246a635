#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"
#include "widgets/overlay/bottom_sheet.h"

#include <QDialog>

#include <functional>
#include <memory>

class KurumListeController;
class OfisSayfaView;
class QScrollArea;
class QVBoxLayout;
class RxSignal;

namespace OfisParcalari {

// The detail of one row: a picture with its chip line, title, subtitle, its
// rows and, at the end, the row's action buttons. A detail with a read of
// its own shows a spinner under the rows while it runs, its failure with
// "Tekrar Dene", then what was read.
class DetayIcerigi : public QWidget
{
    Q_OBJECT
public:
    explicit DetayIcerigi(const Ofis::Detay &detay, QWidget *parent = nullptr);

    // Shows `detay` in place of what is shown.
    void goster(const Ofis::Detay &detay);
    void okunuyor();
    void okunamadi(const QString &hata);

Q_SIGNALS:
    void eylemSecildi(const Ofis::DetayEylemi &eylem);
    void tekrarIstendi();
    // The content changed its height.
    void degisti();

private:
    void kur(const Ofis::Detay &detay);
    void eskiyiKaldir();
    void basligiKur(QVBoxLayout *col, const Ofis::Detay &detay);
    void satirlariKur(QVBoxLayout *col, const Ofis::Detay &detay);
    void cipleriKur(QVBoxLayout *col, const Ofis::Detay &detay);
    void eylemleriKur(QVBoxLayout *col, const Ofis::Detay &detay);
    // The read's state under the detail: a spinner, a failure, or nothing.
    void durumKoy(QWidget *durum);

    QVBoxLayout *m_durum = nullptr;
};

// The detail as a sheet from the window's foot. `eylem` gets the pressed
// action after the sheet closed.
class DetaySayfasi : public BottomSheet
{
    Q_OBJECT
public:
    DetaySayfasi(QWidget *window, const Ofis::Detay &detay,
                 std::function<void(const Ofis::DetayEylemi &)> eylem);
    void ac() { open(); }
    DetayIcerigi *icerik() const { return m_icerik; }
    void goster(const Ofis::Detay &detay) { m_icerik->goster(detay); }
    void okunuyor() { m_icerik->okunuyor(); }
    void okunamadi(const QString &hata) { m_icerik->okunamadi(hata); }

protected:
    int panelHeight(int width, int available) const override;

private:
    QScrollArea *m_kaydirma;
    DetayIcerigi *m_icerik;
};

// The detail as a centred dialog (`Detay::pencere`); `eylem` as above.
class DetayPenceresi : public QDialog
{
    Q_OBJECT
public:
    DetayPenceresi(QWidget *parent, const Ofis::Detay &detay,
                   std::function<void(const Ofis::DetayEylemi &)> eylem);
    DetayIcerigi *icerik() const { return m_icerik; }

private:
    DetayIcerigi *m_icerik;
};

// A detail sheet over `window` that shows `detay()` and draws it again
// whenever one of `degisimler` changes while it is open (a live summary).
DetaySayfasi *canliDetay(QWidget *window, std::function<Ofis::Detay()> detay,
                         const QList<const RxSignal *> &degisimler);

// The detail of `satir` declared by `sayfa`'s page (`Sayfa::detay`), in
// place of any shown: it follows its read or its changes while open, and
// runs its actions as the row's.
void satirDetayiAc(OfisSayfaView *sayfa, const std::shared_ptr<KurumListeController> &c, const Json &satir);

} // namespace OfisParcalari
