#pragma once

#include "ofis/kurum_liste_controller.h"

#include <QDate>
#include <QSet>

// The institution's staff leave requests: cache-first under
// "personel_izin", filtered and counted by status; the writes keep the
// cached copy in step.
class KurumPersonelIzinController : public KurumListeController
{
public:
    KurumPersonelIzinController();
    static std::shared_ptr<KurumPersonelIzinController> bul()
    {
        return bulVeyaKaydet<KurumPersonelIzinController>();
    }

    static inline const QString kOnbellek = QStringLiteral("personel_izin");

    Rx<Rows> &izinler = liste(QStringLiteral("izinler"));
    // "bekliyor", "onaylandi", "reddedildi"; empty: all.
    Rx<QString> durumFiltre;

    Rows filtrelenmis() const;
    int bekleyenSayisi() const { return sayi(QStringLiteral("bekliyor")); }
    int onaylananSayisi() const { return sayi(QStringLiteral("onaylandi")); }
    int reddedilenSayisi() const { return sayi(QStringLiteral("reddedildi")); }

    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> guncelle(Json alanlar);
    QCoro::Task<bool> durumGuncelle(qint64 id, QString durum);
    QCoro::Task<bool> sil(qint64 id);

    // An approved request whose first and last day (both included) hold today.
    static bool bugunIzinde(const Json &izin);
    // A request's staff member, read leniently; 0 when none.
    static qint64 personelId(const Json &izin);
    bool bugunIzinliMi(qint64 personelId) const;
    // The leave rows running today, in list order (read once per list and day).
    const Rows &bugunkuIzinler() const;
    // First and last day plus one; 0 when a day is missing or the end is before the start.
    static int gunSayisi(const QDate &bas, const QDate &bit);

private:
    int sayi(const QString &durum) const;
    // The staff on approved leave today, worked out once per leave list and day.
    mutable QSet<qint64> m_bugunIzinliler;
    mutable Rows m_bugunkuIzinler;
    mutable Rows m_izinliKaynak;
    mutable QDate m_izinliGunu;
    // `degistir` on the row of `id`, then the list stored as it is.
    void satirDegistir(qint64 id, const std::function<void(Json &)> &degistir);
};
