#pragma once

#include "core/json.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <optional>

// Answer statistics of single questions, read once per question id and kept
// for the run of the screen; at most six reads run at a time.
class SoruIstatistikCache : public QObject
{
    Q_OBJECT
public:
    struct Oran
    {
        qint64 toplam = 0;
        qint64 dogru = 0;
        int yuzde = 0; // rounded half away from zero
    };
    static constexpr int kEsZamanli = 6;

    explicit SoruIstatistikCache(QObject *parent = nullptr);

    // The figures when read; starts the read otherwise. None while unknown
    // or when the question has no answers (nothing is shown then).
    std::optional<Oran> oran(qint64 soruId);
    // The figures when read, without starting a read (laying cards out).
    std::optional<Oran> bilinen(qint64 soruId) const { return m_bilinen.value(soruId); }
    void unut();
    int calisan() const { return m_running; }

    // "toplam_cevap" and "dogru_sayisi" as integers (digits only), else 0.
    static std::optional<Oran> oku(const std::optional<Json> &istatistik);

Q_SIGNALS:
    void hazir(qint64 soruId);

private:
    void sonraki();

    QHash<qint64, std::optional<Oran>> m_bilinen;
    QSet<qint64> m_istenen;
    QList<qint64> m_sira;
    int m_running = 0;
    quint64 m_nesil = 0;
};
