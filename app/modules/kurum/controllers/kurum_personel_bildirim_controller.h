#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_alt_parcalari.h"
#include "personel_module_controller.h"

// The HR notifications the service raises and the staff's requests with
// the management's answers: cache-first in turn, the two counts, the
// automatic generation, the read mark, a request filed and answered.
class KurumPersonelBildirimController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelBildirimController();
    static std::shared_ptr<KurumPersonelBildirimController> bul()
    {
        return bulVeyaKaydet<KurumPersonelBildirimController>();
    }

    Rx<Rows> &bildirimler = liste(QStringLiteral("bildirimler"));
    Rx<Rows> &talepler = liste(QStringLiteral("talepler"));

    // `okundu` 0, false or "0" shows unread; 1, true or "1" read; none read.
    static bool okunmamis(const Json &bildirim);
    int okunmamisSayisi() const;
    int bekleyenTalepSayisi() const;

    QCoro::Task<bool> otomatikOlustur();
    QCoro::Task<bool> bildirimOkundu(qint64 id);
    QCoro::Task<bool> talepEkle(Json kayit);
    QCoro::Task<bool> talepCevapla(qint64 id, QString cevap, QString durum);

    QCoro::Task<> zorlaYukle() override { return yukle(true); }
    QList<PersonelUyari> uyariSatirlari() const override;
    QList<const RxSignal *> degisimler() const override { return {bildirimler.notifier(), talepler.notifier()}; }
};
