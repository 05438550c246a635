#pragma once

#include "core/controller.h"
#include "core/logging/nv_logger.h"
#include "core/rx.h"
#include "models/bildirim/bildirim.h"

#include <QCoroTask>
#include <QFuture>
#include <QList>
#include <QPair>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// The notification centre of one role and user: the list read cache-first
// with delta refreshes, and the counters polled every 30 s.
class BildirimController : public Controller
{
    Q_OBJECT
public:
    using KategoriSayilari = QList<QPair<QString, qint64>>;

    BildirimController();

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<BildirimController> bul();

    const QString &rol() const { return m_rol; }
    qint64 id() const { return m_id; }

    Rx<bool> yukleniyor{false};
    Rx<QList<Bildirim>> bildirimler;
    Rx<QString> seciliKategori;
    Rx<qint64> okunmamis{0};
    Rx<qint64> mesajOkunmamis{0};
    // Unread count per category, in the order the service sent them.
    Rx<KategoriSayilari> kategoriSayilari;

    // Sets the user; the same user again changes nothing.
    void init(qint64 id, const QString &rol);
    QCoro::Task<> yenile();
    QCoro::Task<> sayaclariYenile();
    QCoro::Task<> okundu(qint64 bildirimId);
    QCoro::Task<> hepsiniOku();
    QCoro::Task<> sil(qint64 bildirimId);
    QCoro::Task<> kategoriSec(QString kod);

    qint64 kategoriSayisi(const QString &kod) const;
    bool pollCalisiyor() const { return m_pollTimer.isActive(); }

    static void setPollIntervalForTests(std::chrono::milliseconds interval);

    // What the stored list shows for a category (empty: every one): its
    // rows, and the unread counts of the whole list. Pure; any thread.
    struct Gorunum
    {
        QList<Bildirim> gosterilen;
        qint64 okunmamis = 0;
        KategoriSayilari sayilar;
    };
    static Gorunum gorunum(const QList<Json> &liste, const QString &secili);

    // The one shown row changed (read) or removed, said while `bildirimler`
    // notifies of it; a list model moves that row alone instead of resetting.
    struct SatirDegisimi
    {
        qsizetype satir = -1;
        bool silindi = false;
    };
    const std::optional<SatirDegisimi> &satirDegisimi() const { return m_satirDegisimi; }

protected:
    void onClose() override;

private:
    bool kullaniciVar() const { return !m_rol.isEmpty() && m_id > 0; }
    void gorunumuUygula(Gorunum g);
    // A change of a stored list, made on a worker: how many rows it changed.
    using Degisiklik = std::function<qsizetype(QList<Json> &)>;
    // The stored list of `rol`/`id` changed (no change: only read) on a
    // worker, the changes asked one at a time in the order asked. The list
    // shown is rebuilt from it when `goster`, once no later change waits.
    QCoro::Task<qsizetype> depola(QString rol, qint64 id, Degisiklik degisiklik, bool goster);
    // depola() started; the future is done when its change is stored.
    QFuture<void> depolaBaslat(Degisiklik degisiklik, bool goster);
    // The reply's rows merged into the stored list and the list shown.
    QCoro::Task<> birlestir(QString rol, qint64 id, std::shared_ptr<const Json> kayitlar);
    void satiriDegistir(qsizetype satir, bool sil);
    void sayaclariUygula(const Json &cevap, bool okunmamisDahil);
    void pollBaslat();

    QString m_rol;
    qint64 m_id = 0;
    QTimer m_pollTimer;
    // The last change of the stored list asked, done once it is stored.
    QFuture<void> m_sonDepolama;
    quint64 m_depolamaSirasi = 0;
    // A list to show was held back for a later change: that one shows it.
    bool m_gorunumBekliyor = false;
    std::optional<SatirDegisimi> m_satirDegisimi;
    TaggedLogger m_log{QStringLiteral("BildirimCtrl")};
};
