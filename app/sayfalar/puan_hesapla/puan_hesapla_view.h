/*
 * Keeps the state of the score page next to guarded pointers to the widgets that show it. The
 * state is the exam list, the selected index, the OBP, the TYT switch and an optional result, and
 * it lives in plain members, so it does not depend on which widgets exist. An empty `m_sonuc`
 * means there is no result to show.
 */
#pragma once

#include "core/responsive/device_type.h"
#include "sayfalar/puan_hesapla/models/hesap_sonuc.h"
#include "sayfalar/puan_hesapla/models/sinav_turu.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class BilgiKarti;
class DersGirisKarti;
class HesaplaButonKarti;
class KazanilabilecekProgramlar;
class NetDetayKarti;
class QScrollArea;
class QVBoxLayout;
class SinavSecimEkrani;
class SonucKarti;
class TytKatkiKarti;

// The exam score calculator: choose an exam, type the answers per subject,
// compute, and see the result with the programmes within reach. Nothing is
// stored; leaving the page forgets every entry.
class PuanHesaplaView : public QWidget
{
    Q_OBJECT
public:
    // `gomulu`: a role home frames the page; otherwise it frames itself.
    explicit PuanHesaplaView(bool gomulu = false, QWidget *parent = nullptr);
    ~PuanHesaplaView() override;

    bool gomulu() const { return m_gomulu; }
    const SinavListesi &sinavlar() const { return m_sinavlar; }
    // Indexes without a range check, so `m_seciliIndex` must point into a filled list. The method
    // is const yet hands out a mutable exam, which is how a caller can write answers into it.
    SinavTuru &aktifSinav() const { return *m_sinavlar[size_t(m_seciliIndex)]; }
    bool sinavSecildi() const { return m_sinavSecildi; }
    double obp() const { return m_obp; }
    bool obpGirildi() const { return m_obpGirildi; }
    bool tytDahil() const { return m_tytDahil; }
    const std::optional<HesapSonuc> &sonuc() const { return m_sonuc; }
    DeviceType yerlesim() const { return m_yerlesim; }

    // The parts on screen (none when not shown).
    SinavSecimEkrani *secimEkrani() const;
    DersGirisKarti *girisKarti() const;
    HesaplaButonKarti *hesaplaKarti() const;
    TytKatkiKarti *tytKarti() const;
    SonucKarti *sonucKarti() const;
    NetDetayKarti *netDetayKarti() const;
    KazanilabilecekProgramlar *programlarPaneli() const;
    QScrollArea *kaydirma() const;

    void sinavSec(int index);
    void sinavSecimeGeriDon();
    void puanHesapla();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void obpDegisti(double obp);
    void temizle();
    void tytDahilDegisti(bool dahil);
    void sonucuTemizle();
    void sonucuGoster();
    void secimiKur();
    void girisiKur();
    void icerigiDegistir(QWidget *yeni);
    DeviceType genislikSinifi() const;

    bool m_gomulu;
    SinavListesi m_sinavlar;
    int m_seciliIndex = 0;
    // Reads as 75 from the start, so `m_obpGirildi` is what tells a typed value from this initial
    // one.
    double m_obp = 75;
    bool m_obpGirildi = false;
    std::optional<HesapSonuc> m_sonuc;
    bool m_sinavSecildi = false;
    bool m_tytDahil = true;
    DeviceType m_yerlesim = DeviceType::mobile;

    QVBoxLayout *m_govde = nullptr;
    // QPointer turns null by itself when its widget is destroyed, so a replaced screen leaves no
    // dangling pointer here. Test for null before each use.
    QPointer<QWidget> m_icerik;
    QPointer<SinavSecimEkrani> m_secim;
    QPointer<QScrollArea> m_kaydirma;
    QPointer<DersGirisKarti> m_giris;
    QPointer<HesaplaButonKarti> m_hesapla;
    QPointer<TytKatkiKarti> m_tyt;
    QPointer<SonucKarti> m_sonucKarti;
    QPointer<NetDetayKarti> m_netDetay;
    QPointer<KazanilabilecekProgramlar> m_panel;
    QPointer<QVBoxLayout> m_sonucYuvasi;
    QPointer<QVBoxLayout> m_panelYuvasi;
};
