#pragma once

#include "core/json.h"
#include "core/rx.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The teacher's trial exams: the institution's exam list and the results of
// the exam tapped last. Only the newest load of each list applies; a reply
// after the page closed changes nothing.
class OgretmenDenemeSonucState : public QObject
{
    Q_OBJECT
public:
    explicit OgretmenDenemeSonucState(QObject *parent = nullptr);

    Rx<bool> sinavlarYukleniyor{true};
    Rx<bool> sonuclarYukleniyor{false};
    Rx<Json> sinavlar{Json::array()};
    Rx<Json> sonuclar{Json::array()};
    Rx<std::optional<Json>> seciliSinav;
    Rx<QString> hataMesaji;

    // The exams of the signed-in teacher (nothing without one).
    QCoro::Task<> loadSinavlar(qint64 ogretmenId);
    // The results of `sinav`; an exam without a readable id does nothing.
    QCoro::Task<> loadSonuclar(Json sinav);

    // An exam's id: an integer, or a text holding one; else 0.
    static qint64 sinavId(const Json &sinav);
    bool isSecili(const Json &sinav) const;

    // What a result card shows.
    struct SonucSatiri
    {
        QString adSoyad;
        QString sube;
        double puan = 0;
        double net = 0;
        QStringList dersler; // "Mat: 12/2 (11.5)"
        QString siralama;    // empty: no ranking line
    };
    static SonucSatiri satir(const Json &sonuc);
    // "<label>: <net>" or "<label>: <d>/<y> (<net>)"; empty when the chip is not shown.
    static QString
    dersChip(const QString &label, const Json &net, const Json &dogru, const Json &yanlis);

private:
    quint64 m_sinavToken = 0;
    quint64 m_sonucToken = 0;
};
