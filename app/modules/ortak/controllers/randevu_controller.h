#pragma once

#include "core/controller.h"
#include "core/logging/nv_logger.h"
#include "core/rx.h"
#include "models/randevu/randevu.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct ApiResponse;

// A new appointment request, as the dialog fills it.
struct RandevuTalebi
{
    QString hedefRol;
    qint64 hedefId = 0;
    QString tarih;          // "YYYY-MM-DD"
    QString baslangicSaati; // "HH:MM"
    int sureDakika = 30;
    QString tur = QStringLiteral("online");
    QString konu; // empty: not sent
    QString mesaj;
    QString adres;
};

// The bound user's incoming and outgoing appointments, cache-first with delta
// refreshes, and every change to them. One instance serves the appointment
// screens, the new-appointment dialog and the link handler.
class RandevuController : public Controller
{
    Q_OBJECT
public:
    RandevuController();

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<RandevuController> bul();
    // The registered controller; null when none.
    static std::shared_ptr<RandevuController> kayitli();

    const QString &rol() const { return m_rol; }
    qint64 id() const { return m_id; }
    const QString &ad() const { return m_ad; }

    Rx<bool> yukleniyor{false};
    Rx<QList<Randevu>> gelenler;
    Rx<QList<Randevu>> gidenler;
    // Appointments with a change under way; their actions stay busy.
    Rx<QSet<qint64>> islemdekiler;
    // A new request is under way.
    Rx<bool> olusturuluyor{false};

    // Binds the user; the same role word and id only update the name.
    void init(const QString &ad, qint64 id, const QString &rol);
    QCoro::Task<> yenile();

    // Each sends once: a second call for the same appointment while the first
    // is under way returns false without sending.
    QCoro::Task<bool> onayla(qint64 randevuId);
    QCoro::Task<bool> reddet(qint64 randevuId, QString neden);
    QCoro::Task<bool> iptal(qint64 randevuId, QString neden = {});
    QCoro::Task<bool> tamamla(qint64 randevuId);
    QCoro::Task<bool> degerlendir(qint64 randevuId, QString yorum, double puan);
    // False at once when unbound or while another request is under way.
    QCoro::Task<bool> olustur(RandevuTalebi talep);
    // Works in any state; none for an unknown code or a failed lookup.
    QCoro::Task<std::optional<Randevu>> kisaKodIleAc(QString kisaKod);

    bool islemde(qint64 randevuId) const { return islemdekiler->contains(randevuId); }

private:
    struct Degisiklik;
    bool bagli() const { return !m_rol.isEmpty() && m_id > 0; }
    void cachetenYukle();
    QCoro::Task<bool>
    degistir(qint64 randevuId, Degisiklik d, std::function<QCoro::Task<ApiResponse>()> istek);

    QString m_rol;
    qint64 m_id = 0;
    QString m_ad;
    TaggedLogger m_log{QStringLiteral("RandevuCtrl")};
};
