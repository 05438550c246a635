#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>

// The live race of one assignment, polled while someone watches it: one
// poll at a time (a tick while one runs is skipped), a failed poll keeps the
// last standings, and a reply for another assignment is dropped.
class YarisState : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAralik{3000};

    explicit YarisState(qint64 atamaId,
                        std::chrono::milliseconds aralik = kAralik,
                        QObject *parent = nullptr);

    qint64 atamaId() const { return m_atamaId; }
    // Another assignment: the standings start again.
    void setAtamaId(qint64 atamaId);
    const QList<Json> &kayitlar() const { return m_kayitlar; }
    bool yukleniyor() const { return m_yukleniyor; }
    bool calisiyor() const { return m_timer.isActive(); }
    bool sorguSuruyor() const { return m_suruyor; }
    int tamamlayan() const;

    // Polls at once and then every interval; stop() ends it.
    void start();
    void stop();
    QCoro::Task<> yukle();

Q_SIGNALS:
    void degisti();

private:
    qint64 m_atamaId;
    QTimer m_timer;
    QList<Json> m_kayitlar;
    bool m_yukleniyor = true;
    bool m_suruyor = false;
};
