#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelEgitimController;

// Tab "Eğitim & Belgeler": the training catalogue, the assignments, the
// certificates (about to expire in amber, expired in red), the contracts and
// the document archive, each inner tab with its own add form; deleting,
// completing and terminating ask first.
class EgitimBelgelerTab : public OfisSayfaView
{
    Q_OBJECT
public:
    EgitimBelgelerTab(std::shared_ptr<KurumPersonelEgitimController> c,
                      std::shared_ptr<KurumPersonelController> personel, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelEgitimController> &c,
                             const std::shared_ptr<KurumPersonelController> &personel);
    static Ofis::Kart egitimKarti(const Json &r);
    static Ofis::Kart atamaKarti(const Json &r);
    static Ofis::Kart sertifikaKarti(const Json &r);
    static Ofis::Kart sozlesmeKarti(const Json &r);
    static inline const QString kArsivMetni
        = QStringLiteral("Kayıtlı belgeler bu ekranda henüz listelenemiyor. \"Belge Ekle\" ile eklenen belge "
                         "personelin dosyasına kaydedilir.");
};
