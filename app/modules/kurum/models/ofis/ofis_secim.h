#pragma once

#include <QList>
#include <QObject>
#include <QSet>

// The rows a page has ticked, by id, in the order they were ticked (a roll
// call, the recipients of a message). A new context (a class, a day, a
// filter) clears it.
class OfisSecim : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool secili(qint64 id) const { return m_kume.contains(id); }
    qsizetype sayi() const { return m_sirali.size(); }
    const QList<qint64> &secilenler() const { return m_sirali; }

    // Ticks or unticks one row; ids not above 0 are never ticked.
    void sec(qint64 id, bool secili);
    void degistir(qint64 id) { sec(id, !secili(id)); }
    // Ticks every row of `ids` not ticked yet, after those already ticked.
    void hepsiniSec(const QList<qint64> &ids);
    // Whether every row of `ids` is ticked (false for none).
    bool hepsiSecili(const QList<qint64> &ids) const;
    void temizle();
    // Drops the ticks of rows no longer shown (after a reload).
    void yalnizca(const QList<qint64> &ids);

Q_SIGNALS:
    void degisti();
    // One row ticked or unticked by `sec` (a row's own change).
    void isaretlendi(qint64 id, bool secili);

private:
    QList<qint64> m_sirali;
    QSet<qint64> m_kume;
};
