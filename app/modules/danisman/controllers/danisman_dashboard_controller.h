#pragma once

#include "core/controller.h"
#include "core/json.h"
#include "core/rx.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QTime>

#include <memory>
#include <optional>

class DanismanAuthController;

// What the counsellor's dashboard shows beyond the signed-in record: the
// upcoming appointments, recent activities and weekly figures of one
// dashboard reply, the paged appointment list, the add-appointment form and
// the status change of an appointment.
class DanismanDashboardController : public Controller
{
    Q_OBJECT
public:
    using Rows = QList<Json>;

    DanismanDashboardController();

    std::shared_ptr<DanismanAuthController> authController;
    Rx<Rows> randevular;
    Rx<Rows> aktiviteler;
    Rx<Rows> haftalikStats;
    Rx<bool> isLoading{false};
    Rx<qint64> buAyRandevu{0};
    Rx<qint64> gecenAyRandevu{0};
    Rx<Rows> randevuListesi;
    Rx<bool> isRandevuLoading{false};
    Rx<QString> randevuFiltre{QStringLiteral("tumu")};
    Rx<QString> randevuDurum;
    Rx<QHash<QString, qint64>> randevuIstatistikleri;
    Rx<qint64> randevuToplam{0};
    Rx<int> randevuSayfa{1};
    Rx<QString> danisanAdi;
    Rx<QString> notlar;
    Rx<std::optional<QDate>> randevuTarihi;
    Rx<std::optional<QTime>> randevuSaati;
    Rx<QString> randevuTuru{QStringLiteral("online")};
    Rx<bool> isSubmitting{false};
    // Appointment ids whose status change is on its way.
    Rx<QList<qint64>> durumDegisiyor;

    QCoro::Task<> fetchDashboardData();
    QCoro::Task<> fetchRandevular();
    void clearRandevuForm();
    // Checks the form; true when it is valid and the add has started (the
    // dialog then closes).
    bool submitRandevu();
    QCoro::Task<>
    addRandevu(QString danisanAdi, QString notlar, QString saat, QString tarih, QString tur);
    QCoro::Task<> updateRandevuDurum(qint64 id, QString durum);

    static QColor getDurumColor(const QString &durum);
    static IconGlyph getActivityIcon(const QString &tip);
    static QColor getActivityColor(const QString &tip);
    int maxHaftalikSeans() const;

    // The texts sent for a chosen day and time: 2026-03-07 and 09:05:00.
    static QString dayText(const QDate &day);
    static QString timeText(const QTime &time);

protected:
    void onInit() override;

private:
    std::optional<qint64> counsellorId() const;
};
