#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class QStackedWidget;
class SBLazyList;

// One student's success per topic, grouped by course and coloured by band.
class SorubankasHeatmapView : public QWidget
{
    Q_OBJECT
public:
    SorubankasHeatmapView(qint64 ogrenciId,
                          std::optional<QString> ogrenciAd,
                          bool standalone = true,
                          QWidget *parent = nullptr);

    struct Grup
    {
        qint64 dersId = 0;
        QString dersAd;
        QList<Json> konular;
    };
    // Rows grouped by course in order of first appearance; the last row of a
    // course names it.
    static QList<Grup> grupla(const QList<Json> &rows);
    // Green from 70, orange from 40, red below.
    static QRgb bantRengi(double yuzde);

    bool yukleniyor() const { return m_yukleniyor; }
    const QList<Json> &satirlar() const { return m_satirlar; }
    QCoro::Task<> yukle();

private:
    void ciz();
    qint64 m_ogrenciId;
    QList<Json> m_satirlar;
    bool m_yukleniyor = true;
    quint64 m_okuma = 0;
    QStackedWidget *m_stack;
    SBLazyList *m_liste;
};
