#pragma once

#include "core/controller.h"
#include "core/json.h"
#include "core/logging/nv_logger.h"
#include "core/rx.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

// The state behind the admin home's four working pages: platform counters,
// the counsellors and expertise applications that wait for a decision, all
// counsellors by approval status and the users of one role. Every action
// needs a signed-in administrator; a decision is sent at most once and is
// shown as made only after the service confirmed it.
class AdminDashboardController : public Controller
{
    Q_OBJECT
public:
    using Rows = QList<Json>;

    struct RolSecenegi
    {
        QString key;   // what the service gets as the role
        QString label; // the chip
        QString tablo; // what a status switch names
    };
    // "danisman", "ogretmen", "ogrenci", "veli", in this order.
    static const QList<RolSecenegi> &roller();
    // The table name of a role key; empty for an unknown key.
    static QString tabloAdi(const QString &rol);
    // A counter as the service may send it: 12 and "12" give 12, 3.9 gives 3,
    // anything else ("1.5", null, true) 0.
    static qint64 sayac(const Json &value);

    AdminDashboardController();

    // The registered controller, or a new one (registered until logout).
    static std::shared_ptr<AdminDashboardController> bul();

    Rx<QMap<QString, qint64>> stats;
    Rx<bool> isLoadingStats{false};
    Rx<Rows> bekleyenDanismanlar;
    Rx<bool> isLoadingDanismanlar{false};
    Rx<Rows> bekleyenUzmanliklar;
    Rx<bool> isLoadingUzmanliklar{false};
    Rx<Rows> kullanicilar;
    Rx<bool> isLoadingKullanicilar{false};
    Rx<QString> seciliRol{QStringLiteral("danisman")};
    // The role the shown rows were loaded for; the switches name its table.
    Rx<QString> kullanicilarRol{QStringLiteral("danisman")};
    Rx<QString> aramaMetni;
    // The search field's text; a search runs only when it is submitted.
    Rx<QString> aramaController;
    Rx<Rows> tumDanismanlar;
    Rx<bool> isLoadingTumDanismanlar{false};
    Rx<QString> danismanFiltre;

    // Ids whose decision runs or was confirmed: their buttons are gone.
    Rx<QSet<qint64>> islenenDanismanlar;
    Rx<QSet<qint64>> islenenUzmanliklar;
    // "tablo:id" of the users whose switch runs.
    Rx<QSet<QString>> islenenKullanicilar;

    QCoro::Task<> fetchDashboardStats();
    qint64 getStat(const QString &key) const;
    QCoro::Task<> fetchBekleyenDanismanlar();
    QCoro::Task<> fetchBekleyenUzmanliklar();
    // Counters and both pending lists, one after the other.
    QCoro::Task<> yenile();

    // True when the service confirmed the decision.
    QCoro::Task<bool> approveDanisman(qint64 id, QString note = {});
    QCoro::Task<bool> rejectDanisman(qint64 id, QString note);
    QCoro::Task<bool> approveUzmanlik(qint64 id, QString note = {});
    QCoro::Task<bool> rejectUzmanlik(qint64 id, QString note);
    bool isIslenenDanisman(qint64 id) const { return islenenDanismanlar().contains(id); }
    bool isIslenenUzmanlik(qint64 id) const { return islenenUzmanliklar().contains(id); }

    // With the stored filter, or with `filtre`.
    QCoro::Task<> fetchTumDanismanlar();
    QCoro::Task<> fetchTumDanismanlar(QString filtre);
    void changeDanismanFiltre(const QString &code);

    // The selected role, or `rol`, filtered by the submitted search.
    QCoro::Task<> fetchKullanicilar();
    QCoro::Task<> fetchKullanicilar(QString rol);
    void searchKullanicilar(const QString &text);
    void changeRol(const QString &key);
    // Switches a shown user of the loaded role; true when the service confirmed.
    QCoro::Task<bool> toggleKullaniciDurum(qint64 id, QString tablo, bool aktif);
    bool isIslenenKullanici(qint64 id, const QString &tablo) const;

protected:
    void onInit() override;

private:
    enum class Tur { danisman, uzmanlik };
    // The rows of a successful reply whose "data" is a list; none otherwise.
    static std::optional<Rows> rowsOf(const ApiResponse &response);
    QCoro::Task<bool> karar(Tur tur, qint64 id, QString durum, QString note);
    // The signed-in administrator's id; 0 when none.
    static qint64 adminId();

    TaggedLogger m_log;
    quint64 m_statsToken = 0;
    quint64 m_danismanToken = 0;
    quint64 m_uzmanlikToken = 0;
    quint64 m_tumToken = 0;
    quint64 m_kullaniciToken = 0;
    bool m_tumLoaded = false;
};
