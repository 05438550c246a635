#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's grades: the list, adding one, and the exam-type labels.
class KurumNotController : public KurumListeController
{
public:
    KurumNotController();
    static std::shared_ptr<KurumNotController> bul() { return bulVeyaKaydet<KurumNotController>(); }

    Rx<Rows> &notlar = liste(QStringLiteral("notlar"));

    // `ogrenci_adi`, `ders_adi`, `puan` (a number or typed text, "85,5"
    // included; empty is 0), `sinav_turu`; sent with `tarih` = today.
    QCoro::Task<bool> ekle(Json alanlar);
    // "yazili_1" -> "1. Yazılı" ...; another code as itself, none empty.
    static QString sinavTuruText(const std::optional<QString> &kod);
};
