#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class QStackedWidget;
class SBLazyList;

// One student's latest answers in the service's order, grouped by day under
// a summary of totals.
class SorubankasTimelineView : public QWidget
{
    Q_OBJECT
public:
    SorubankasTimelineView(qint64 ogrenciId,
                           std::optional<QString> ogrenciAd,
                           bool standalone = true,
                           QWidget *parent = nullptr);

    struct Ozet
    {
        int toplam = 0;
        int dogru = 0;
        int yanlis = 0;
        qint64 saniye = 0;
        QString sure() const; // "<minutes> dk"
    };
    static Ozet ozet(const QList<Json> &rows);
    // "Bugün", "Dün" or "5.03.2025" of `when` against `now`.
    static QString gunEtiketi(const QDateTime &when, const QDateTime &now);
    // The chips of one row, in order.
    static QStringList cipler(const Json &row);

    int limit() const { return m_limit; }
    void setLimit(int limit);
    bool yukleniyor() const { return m_yukleniyor; }
    const QList<Json> &satirlar() const { return m_satirlar; }
    QCoro::Task<> yukle();

private:
    void ciz();
    qint64 m_ogrenciId;
    int m_limit = 100;
    QList<Json> m_satirlar;
    bool m_yukleniyor = true;
    quint64 m_okuma = 0;
    QStackedWidget *m_stack;
    SBLazyList *m_liste;
};
