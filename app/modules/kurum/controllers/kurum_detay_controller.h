#pragma once

#include "modules/kurum/controllers/ofis/kurum_ofis_controller.h"
#include "models/kurum/kurum_model.h"
#include "modules/kurum/models/ofis/ofis_form.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The institution's public profile: its gallery, its features (grouped by
// category) and the detail form's seventeen texts. The gallery and the
// features show their local copy first and are fetched again when the
// profile's change marker moved. Shared by the profile page and its
// detail, gallery and feature pages.
class KurumDetayController : public KurumOfisController
{
    Q_OBJECT
public:
    using Kategori = QPair<QString, QList<KurumOzellikModel>>;

    // The gallery's own limit, below the uploads' general one.
    static constexpr qint64 kFotoEnFazla = 5LL * 1024 * 1024;

    Rx<bool> ozellikYukleniyor{false};
    Rx<bool> kaydediliyor{false};
    // Above zero uploads running; each upload holds its own count.
    Rx<bool> fotoYukleniyor{false};
    Rx<QList<KurumOzellikModel>> ozellikler;
    // Categories in the order of their first feature.
    Rx<QList<Kategori>> kategoriOzellikleri;
    Rx<QList<KurumFotografModel>> fotograflar;
    // A feature's text typed and not sent yet, by code; kept across reloads
    // and sent with the save of all features.
    Rx<QHash<QString, QString>> yazilanlar;

    Rx<QString> kisaAciklamaCtrl;
    Rx<QString> tanitimYazisiCtrl;
    Rx<QString> sloganCtrl;
    Rx<QString> webSitesiCtrl;
    Rx<QString> instagramCtrl;
    Rx<QString> facebookCtrl;
    Rx<QString> twitterCtrl;
    Rx<QString> youtubeCtrl;
    Rx<QString> linkedinCtrl;
    Rx<QString> whatsappCtrl;
    Rx<QString> kurulusYiliCtrl;
    Rx<QString> egitimDiliCtrl;
    Rx<QString> ogrenciKapasitesiCtrl;
    Rx<QString> sinifSayisiCtrl;
    Rx<QString> egitimKadroSayisiCtrl;
    Rx<QString> mezunSayisiCtrl;
    Rx<QString> akreditasyonCtrl;

    // The editor of a detail field by its request key; none for another key.
    Rx<QString> *editor(const QString &anahtar);

    // Where the detail form stands: the profile's tab or its own page.
    enum class Yer { sekme, sayfa };
    // The detail form's fields in their sections' order, keyed by request key.
    static Ofis::Form detayFormu(Yer yer);

    // The detail body in the service's key order, and the labels of the
    // year and counts that were typed but cannot be sent.
    struct DetayGovdesi
    {
        Json govde;
        QStringList disarida;
    };
    DetayGovdesi detayGovdesi(int buYil) const;

    QCoro::Task<> load() override;
    QCoro::Task<> loadFotograflar(bool forceRefresh = false);
    // A read of the photos is on its way (the newest one asked).
    bool fotoOkunuyor() const { return m_fotoOkunan != 0 && m_fotoOkunan == m_fotoNesli; }
    QCoro::Task<> loadOzellikler(bool forceRefresh = false);
    // A read of the features is on its way (the newest one asked).
    bool ozellikOkunuyor() const { return m_ozellikOkunan != 0 && m_ozellikOkunan == m_ozellikNesli; }
    // A switch sends the state with the feature's current value (a yes/no
    // feature "1" or "0"); an option or a submitted text sends its value, on.
    QCoro::Task<bool> ozellikGuncelle(QString kod, bool aktif, std::optional<QString> deger = std::nullopt);
    QCoro::Task<bool> ozelliklerTopluKaydet();
    // Size and image checked before anything is sent.
    QCoro::Task<bool> fotografYukle(QString yol, QString fotoTipi);
    QCoro::Task<bool> fotografSil(qint64 fotoId);
    QCoro::Task<bool> kapakFotoAyarla(qint64 fotoId);
    QCoro::Task<bool> detayBilgileriKaydet();
    // The signed-in institution's record read again from the service; a
    // failure keeps the one held.
    QCoro::Task<> kurumuYenile();

protected:
    void onInit() override;
    void sifirla() override;

private:
    void formuDoldur();
    void fotograflariUygula(const Json &liste);
    void ozellikleriUygula(const Json &liste);
    // A write of ours moves the marker: the copy's seen marker is dropped so
    // that the next load fetches even within the marker's second.
    void isaretiUnut(bool fotograf) const;
    // The one photo write (delete, cover) by the photo's id.
    QCoro::Task<bool> fotoYaz(QString eylem, qint64 fotoId,
                              std::function<QCoro::Task<ApiResponse>(qint64, qint64)> istek);
    Gonderim yazim(QString eylem, Ofis::Yazma istek, QString basari = {});

    qint64 m_kurum = 0;
    quint64 m_fotoNesli = 0;
    quint64 m_fotoOkunan = 0; // the read on its way; 0: none
    quint64 m_ozellikNesli = 0;
    quint64 m_ozellikOkunan = 0; // the read on its way; 0: none
    int m_yuklemeler = 0;
};
