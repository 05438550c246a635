#pragma once

#include "ofis/kurum_liste_controller.h"

#include <optional>

// The institution's branches and the classes inside them: the branch and
// teacher lists, the classes and students of one branch or class asked on
// demand, the two edit forms and every change of kurum_subeler.php.
class KurumSubeController : public KurumListeController
{
public:
    KurumSubeController();
    static std::shared_ptr<KurumSubeController> bul() { return bulVeyaKaydet<KurumSubeController>(); }

    // The lists on demand, by the id they are asked with.
    static inline const QString kSiniflar = QStringLiteral("siniflar");
    static inline const QString kSubeOgrencileri = QStringLiteral("subeOgrencileri");
    static inline const QString kSubesizOgrenciler = QStringLiteral("subesizOgrenciler");
    static inline const QString kSinifOgrencileri = QStringLiteral("sinifOgrencileri");
    static inline const QString kSinifsizOgrenciler = QStringLiteral("sinifsizOgrenciler");

    Rx<Rows> &subeler = liste(QStringLiteral("subeler"));
    Rx<Rows> &ogretmenler = liste(QStringLiteral("ogretmenler"));
    Rx<Rows> &siniflar = liste(kSiniflar);
    Rx<Rows> &subeOgrencileri = liste(kSubeOgrencileri);
    Rx<Rows> &subesizOgrenciler = liste(kSubesizOgrenciler);
    Rx<Rows> &sinifOgrencileri = liste(kSinifOgrencileri);
    Rx<Rows> &sinifsizOgrenciler = liste(kSinifsizOgrenciler);

    // The branch form.
    Rx<QString> subeAdiController;
    Rx<QString> sinifSeviyesiController;
    Rx<QString> aciklamaController;
    Rx<std::optional<qint64>> seciliOgretmenId;
    // The class form.
    Rx<QString> sinifAdiController;
    Rx<QString> sinifAciklamaController;
    Rx<std::optional<qint64>> seciliSinifOgretmenId;

    QCoro::Task<> loadSubeler();
    QCoro::Task<> loadOgretmenler();
    QCoro::Task<> loadSiniflar(qint64 subeId);
    QCoro::Task<> loadSubeOgrencileri(qint64 subeId);
    QCoro::Task<> loadSubesizOgrenciler();
    QCoro::Task<> loadSinifOgrencileri(qint64 sinifId);
    QCoro::Task<> loadSinifsizOgrenciler(qint64 subeId);

    QCoro::Task<bool> subeEkle();
    QCoro::Task<bool> subeGuncelle(qint64 subeId);
    QCoro::Task<bool> subeSil(qint64 subeId);
    QCoro::Task<bool> sinifEkle(qint64 subeId);
    QCoro::Task<bool> sinifGuncelle(qint64 sinifId, qint64 subeId);
    QCoro::Task<bool> sinifSil(qint64 sinifId, qint64 subeId);
    QCoro::Task<bool> topluOgrenciSubeAta(QList<qint64> ogrenciIds, qint64 subeId);
    QCoro::Task<bool> topluOgrenciSinifAta(QList<qint64> ogrenciIds, qint64 sinifId, qint64 subeId);
    QCoro::Task<bool> ogrenciSubeCikar(qint64 ogrenciId, qint64 subeId);
    QCoro::Task<bool> ogrenciSinifCikar(qint64 ogrenciId, qint64 sinifId, qint64 subeId);
    QCoro::Task<bool> ogretmenSubeAta(qint64 ogretmenId, qint64 subeId);
    QCoro::Task<bool> ogretmenSubeCikar(qint64 subeId);

    void fillForm(const Json &sube);
    void clearForm();
    void fillSinifForm(const Json &sinif);
    void clearSinifForm();

protected:
    void sifirla() override;

private:
    // Sends one change of the endpoint; a success starts `sonra` (its reloads).
    QCoro::Task<bool> degistir(Json govde, Gonderim g, std::function<void()> sonra);
    // An add without an id, an update with one.
    QCoro::Task<bool> subeKaydet(std::optional<qint64> subeId);
    QCoro::Task<bool> sinifKaydet(std::optional<qint64> sinifId, qint64 subeId);
    void subeleriVeOgretmenleriYenile();
    void subeleriYenile();
    void sinifYenile(qint64 sinifId, qint64 subeId);
};
