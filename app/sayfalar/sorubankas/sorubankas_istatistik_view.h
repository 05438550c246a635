/*
 * The statistics page reads questions and levels in a coroutine, counts them into one value and
 * rebuilds its cards from it. Courses are read by level when a card is opened and they are not
 * held yet; they and the open state are kept by level id, so both outlast a rebuild.
 */
#pragma once

#include "models/akademi/akademi_models.h"
#include "models/soru/soru_models.h"
#include "sorubankas_istatistik_sayim.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class IstatistikIzgara;
class SeviyeKart;

// The question bank's statistics: every figure counted from the whole
// question list and the academy's levels; a level card opens to its courses.
class SorubankasIstatistikView : public QWidget
{
    Q_OBJECT
public:
    explicit SorubankasIstatistikView(QWidget *parent = nullptr);

    // Two columns below 700 px, three from there.
    static int sutunSayisi(int width) { return width < 700 ? 2 : 3; }

    bool yukleniyor() const { return m_yukleniyor; }
    const SoruIstatistikSayim &sayim() const { return m_sayim; }
    const QList<AkademiSeviye> &seviyeler() const { return m_seviyeler; }
    bool acik(qint64 seviyeId) const { return m_acik.contains(seviyeId); }
    bool derslerGeldi(qint64 seviyeId) const { return m_dersler.contains(seviyeId); }
    QCoro::Task<> yukle();
    void seviyeAcKapat(qint64 seviyeId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ciz();
    void yerlestir();
    QCoro::Task<> dersleriYukle(qint64 seviyeId);
    QWidget *baslikKarti();
    QWidget *zorlukKarti();
    QWidget *seviyeKarti();

    bool m_yukleniyor = true;
    // Number of the latest read; a read that resumes with an older one drops its result.
    quint64 m_okuma = 0;
    QList<Soru> m_sorular;
    QList<AkademiSeviye> m_seviyeler;
    // Level cards refer to this member, so they see a new count as soon as it is assigned.
    SoruIstatistikSayim m_sayim;
    QHash<qint64, QList<AkademiDers>> m_dersler;
    QSet<qint64> m_acik;
    // The cards belong to the widget tree; ciz() refills this hash.
    QHash<qint64, SeviyeKart *> m_kartlar;
    QStackedWidget *m_stack;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_column = nullptr;
    IstatistikIzgara *m_izgara = nullptr;
};
