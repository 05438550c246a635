#pragma once

#include "kurum_liste_state.h"

// The complaints and suggestions page's state: the member's own messages
// (tab "Geçmiş") and the form of a new one (tab "Yeni Mesaj").
class KurumSikayetState : public KurumListeState
{
    Q_OBJECT
public:
    static inline const QString kKonuZorunlu = QStringLiteral("Konu zorunlu");
    static inline const QString kEnAz10 = QStringLiteral("En az 10 karakter");

    explicit KurumSikayetState(KurumModuluArgs args, QObject *parent = nullptr);

    Rx<int> sekme{0};
    Rx<QString> kategori{QStringLiteral("sikayet")};
    Rx<bool> anonim{false};
    Rx<bool> gonderiliyor{false};
    Rx<QString> konu;
    Rx<QString> mesaj;
    // The field rules' messages after the last press of "Gönder"; empty when met.
    Rx<QString> konuHatasi;
    Rx<QString> mesajHatasi;

    QCoro::Task<> gonder();
};
