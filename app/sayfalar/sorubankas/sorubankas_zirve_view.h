#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QStackedWidget;
class SBLazyList;

// "Zirve": the top 100 students of a period, optionally of one institution,
// in the service's order with medals for the first three.
class SorubankasZirveView : public QWidget
{
    Q_OBJECT
public:
    explicit SorubankasZirveView(std::optional<qint64> kurumId,
                                 bool standalone = true,
                                 QWidget *parent = nullptr);

    QString periyot() const { return m_periyot; }
    void setPeriyot(const QString &kod);
    const QList<Json> &kayitlar() const { return m_kayitlar; }
    bool yukleniyor() const { return m_yukleniyor; }
    QCoro::Task<> yukle();

    // The row of one place (0-based), public for tests.
    static QWidget *zirveKart(int sira, const Json &kayit, QWidget *parent = nullptr);
    // "18/20 · %90.0"
    static QString altSatir(const Json &kayit);
    // The name, or "#<ogrenci_id>" without one.
    static QString ad(const Json &kayit);

private:
    void ciz();

    std::optional<qint64> m_kurumId;
    QString m_periyot = QStringLiteral("tum");
    QList<Json> m_kayitlar;
    bool m_yukleniyor = true;
    quint64 m_okuma = 0;
    QButtonGroup *m_grup;
    QStackedWidget *m_stack;
    SBLazyList *m_liste;
};
