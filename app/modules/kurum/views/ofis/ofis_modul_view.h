#pragma once

#include "core/rx.h"
#include "modules/kurum/models/ofis/ofis_modul.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class AvatarCircle;
class ElidedLabel;
class FadeRise;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// A module of several tabs drawn from its declaration: the gradient header
// card (title, the chosen tab's title, its buttons), the tabs as a side rail
// from the declared window width and as a scrolling chip row under the
// header below it, and the chosen tab's body, made anew on each change and
// faded in. The chosen tab is its owner's (`secili`, changed only through
// `sec`), so it outlives the page.
class OfisModulView : public QWidget
{
    Q_OBJECT
public:
    // `sahip` keeps `secili`'s owner alive as long as the view.
    OfisModulView(Ofis::Modul modul, Rx<int> &secili, std::function<void(int)> sec,
                  std::shared_ptr<void> sahip, QWidget *parent = nullptr);

    const Ofis::Modul &modul() const { return m_modul; }
    // The tab whose body is shown.
    int sekme() const { return m_sekme; }
    // The chosen tab's body (its own, or the not-ready text).
    QWidget *govde() const;
    bool rayda() const { return m_rayda; }
    // The entry of tab `i` in the strip shown (rail or chips).
    QAbstractButton *sekmeDugmesi(int i) const;
    QString altBaslik() const;
    // The record the header shows (`Ofis::Modul::kimlik`).
    void setKimlik(const Ofis::ModulKimligi &kimlik);
    // The space round the header and the body at the sides.
    void setKenar(int yan);
    // Makes the chosen tab's body anew (its layout follows a new width).
    void govdeYenile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *baslikKur();
    // The record's photo, texts and small cards in the header's row.
    void kimlikKur(QWidget *card, QHBoxLayout *row);
    void plakaKur(QWidget *card, QHBoxLayout *row);
    void rozetleriKur(QWidget *card, QHBoxLayout *row);
    QWidget *rayKur();
    // The chips' scroll area and its empty row, under the header.
    void ciplerKur();
    // The row and its chips, once it is first to show.
    void cipleriKur();
    // The chosen tab's entry checked and its icon coloured, in the rail or the chips.
    void dugmeleriIsaretle(const QList<QAbstractButton *> &dugmeler, bool cip);
    // Rail or chips by the window's width.
    void duzenle();
    void sekmeGoster(int i);
    // The header's photo pressed: its declared sheet, else its handler.
    void fotoyaBasildi();

    Ofis::Modul m_modul;
    Rx<int> &m_secili;
    std::function<void(int)> m_sec;
    std::shared_ptr<void> m_sahip;
    int m_sekme = -1;
    bool m_rayda = false;
    QLabel *m_alt = nullptr;
    QWidget *m_ray = nullptr;
    QScrollArea *m_cipler = nullptr;
    QList<QAbstractButton *> m_rayDugmeleri;
    QList<QAbstractButton *> m_cipDugmeleri;
    QVBoxLayout *m_icerik = nullptr;
    QPointer<FadeRise> m_govde;
    QPointer<QWidget> m_izlenen; // the window whose width decides
    QVBoxLayout *m_kolon = nullptr;
    // The header's record parts, where it shows one.
    AvatarCircle *m_foto = nullptr;
    QLabel *m_ad = nullptr;
    QLabel *m_cip = nullptr;
    QWidget *m_konumSatiri = nullptr;
    ElidedLabel *m_konum = nullptr;
    QHBoxLayout *m_kucukKartlar = nullptr;
};
