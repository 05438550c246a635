#pragma once

#include "ofis/kurum_liste_controller.h"

#include <QColor>
#include <QDate>

#include <optional>
#include <utility>

// The institution's staff register: the list "personel" (cache-first, then
// the rows changed since the stored copy's newest), its filters and search,
// departments and positions, the writes on one staff member and the figures
// the personnel module shows. Passwords never stay in a row.
class KurumPersonelController : public KurumListeController
{
public:
    KurumPersonelController();
    static std::shared_ptr<KurumPersonelController> bul()
    {
        return bulVeyaKaydet<KurumPersonelController>();
    }

    static inline const QString kOnbellek = QStringLiteral("personel");
    // The on-demand read of one staff member's record by id (`iste`).
    static inline const QString kDetayOkumasi = QStringLiteral("personelDetayi");

    Rx<Rows> &personeller = liste(QStringLiteral("personeller"));
    Rx<Rows> &departmanlar = liste(QStringLiteral("departmanlar"));
    Rx<Rows> &pozisyonlar = liste(QStringLiteral("pozisyonlar"));
    // The service's count of active staff (`toplam_aktif`) when its reply
    // sends a whole number, else the active rows of `personeller`
    // (`Bayrak::etkin`); a change of the rows here counts them again.
    Rx<int> aktifSayisi{0};

    // The staff list's search and filters; empty is none. The status is
    // "aktif", "pasif" or "izinde".
    Rx<QString> arama;
    Rx<QString> departmanFiltre;
    Rx<QString> pozisyonFiltre;
    Rx<QString> durumFiltre;

    Rows filtrelenmis() const;

    // Writes; each says its outcome, and all but the delete reload.
    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> guncelle(Json alanlar);
    QCoro::Task<bool> sil(qint64 id);
    QCoro::Task<bool> aktifPasifDegistir(qint64 id);
    QCoro::Task<bool> kredensiyelGonder(qint64 id);
    QCoro::Task<bool> sifreSifirla(qint64 id);
    QCoro::Task<bool> fotoYukle(qint64 id, QString yol);
    // One staff member as the service has them; none on a failure.
    QCoro::Task<std::optional<Json>> detay(qint64 id);
    std::optional<Json> personelBul(qint64 id) const;

    QCoro::Task<bool> departmanEkle(QString ad);
    QCoro::Task<bool> departmanSil(QString kod);
    QCoro::Task<bool> pozisyonEkle(QString departman, QString ad);
    QCoro::Task<bool> pozisyonSil(qint64 id);

    // Departments and their figures.
    QStringList tumDepartmanlar() const;
    QStringList departmanPozisyonlari(const QString &kod) const;
    QString depText(const QString &kod) const;
    static QColor depRenk(const QString &kod);
    // Counts per department or position in first-seen order.
    QList<std::pair<QString, int>> departmanBazliSayilar() const;
    QList<std::pair<QString, int>> pozisyonBazliSayilar() const;
    int departmansizSayisi() const;
    int pozisyonsuzSayisi() const;

    // Whole years since the start date; 0 for a future or unreadable one.
    static int kidemYili(const Json &satir);
    static int yillikIzinHakki(const Json &satir);
    // On approved leave today (the leave controller's rows).
    bool izindeMi(qint64 id) const;
    // Active staff with a birthday today and with a start anniversary this
    // month; worked out once per staff list and day.
    Rows bugunDogumGunuOlanlar() const;
    Rows buAyYilDonumuOlanlar() const;
    Rows sonEklenenler() const;
    double toplamMaas() const;
    // toplam, aktif, pasif, departmanSayisi, pozisyonsuz, departmansiz,
    // bugunDogumGunu, buAyYilDonumu, toplamMaas.
    Json dashboardOzet() const;

    // The rows' password members, taken out before a row is shown or stored.
    static void sirlariCikar(Json &satir);
    // The credential notice: the title, the login name and the channels.
    static QString kimlikBildirimi(const ApiResponse &r, const QString &baslik);
    // The rows without those of `id` (read leniently).
    static Rows idHaric(Rows satirlar, qint64 id);
    // A stored date ("yyyy-MM-dd", optionally with a time) as a day.
    static std::optional<QDate> gunOku(const Json &deger);

    // The staff list, cache-first; a fresh copy asks nothing. The first
    // load of an institution also asks the departments and positions
    // (never stored) when the copy spares the staff list's request.
    QCoro::Task<> load() override;

protected:
    void sifirla() override;

private:
    struct OzelGunler
    {
        Rows dogumGunu;
        Rows yilDonumu;
    };
    const OzelGunler &ozelGunler() const;

    mutable OzelGunler m_ozelGunler;
    mutable Rows m_ozelGunKaynak;
    mutable QDate m_ozelGunGunu;
    bool m_birimlerIstenecek = true;

    void satirDegisti(qint64 id, const std::function<void(Json &)> &degistir);
    QCoro::Task<bool> kimlikGonder(qint64 id, bool sifirla);
};
