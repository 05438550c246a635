#pragma once

#include "ofis/kurum_liste_controller.h"

#include <optional>

// The institution's class levels and the sections under each level, read
// in one reply; their changes await the reload that follows them.
class KurumSinifDuzeyiController : public KurumListeController
{
public:
    KurumSinifDuzeyiController();
    static std::shared_ptr<KurumSinifDuzeyiController> bul()
    {
        return bulVeyaKaydet<KurumSinifDuzeyiController>();
    }

    // The names the page's declarations show them by.
    static inline const QString kDuzeyListesi = QStringLiteral("duzeyler");
    static inline const QString kSeciliSubeListesi = QStringLiteral("seciliSubeler");

    Rx<Rows> &duzeyler = liste(kDuzeyListesi);
    Rx<Rows> subeler;
    Rx<std::optional<Json>> seciliDuzey;
    // The sections of the selected level, following both.
    Rx<Rows> &seciliSubeler = liste(kSeciliSubeListesi);

    Rx<QString> duzeyAdController;
    Rx<QString> duzeyKategoriController;
    Rx<QString> duzeySiraController;
    Rx<QString> subeAdController;
    Rx<QString> subeSiraController;

    QCoro::Task<> load() override;
    // Reads both lists again; with no institution nothing is asked.
    QCoro::Task<> yukle();

    QCoro::Task<bool> duzeyEkle();
    QCoro::Task<bool> duzeyGuncelle(qint64 id);
    QCoro::Task<bool> duzeySil(qint64 id);
    QCoro::Task<bool> subeEkle(qint64 duzeyId);
    QCoro::Task<bool> subeGuncelle(qint64 id);
    QCoro::Task<bool> subeSil(qint64 id);
    QCoro::Task<bool> varsayilanlariOlustur();

    // The sections of level `duzeyId` in the order of `subeler`; ids are
    // compared leniently (a number or its digits).
    Rows subelerByDuzey(qint64 duzeyId) const;
    static Rows subelerByDuzey(const Rows &subeler, qint64 duzeyId);

    void fillDuzeyForm(const Json &duzey);
    void fillSubeForm(const Json &sube);
    void clearForms();

protected:
    void sifirla() override;

private:
    // The one reply's members made into the two lists.
    void uygula(const Json &tumu);
    // The selected level becomes its row of the new list, or none.
    void seciliyiBul();
    // An add without an id, an update with one.
    QCoro::Task<bool> duzeyKaydet(std::optional<qint64> id);
    QCoro::Task<bool> subeKaydet(std::optional<qint64> id, qint64 duzeyId);
    void duzeyFormunuBosalt();
    void subeFormunuBosalt();
    // Sends a change and, on success, awaits the reload.
    QCoro::Task<bool> degistir(Json govde, Gonderim g, std::function<void()> once);
};
