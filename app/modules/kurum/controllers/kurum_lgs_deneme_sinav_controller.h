#pragma once

#include "deneme_sinav_tabani.h"

// The LGS trial exams of the institution: the trial-exam state over the LGS
// service file and its own PDF folder, with the upload's own texts; no sort
// labels, stored-PDF download, history or reports. Only its page registers it.
class KurumLgsDenemeSinavController : public DenemeSinavTabani
{
    Q_OBJECT
public:
    KurumLgsDenemeSinavController();
    static std::shared_ptr<KurumLgsDenemeSinavController> bul()
    {
        return bulVeyaKaydet<KurumLgsDenemeSinavController>();
    }

    // A refused upload's text: the format text when the reply's data holds a
    // "debug" object, the server's at status 500, else the reply's message.
    static QString yuklemeHatasi(const ApiResponse &r);
    // "<toplam_ogrenci> öğrenci sonucu yüklendi (<yeni_ogrenci> yeni öğrenci)".
    static QString yuklemeBasarisi(const Json &veri);
};
