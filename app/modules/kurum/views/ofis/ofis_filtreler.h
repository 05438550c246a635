#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QHash>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;
struct OfisSayfaBaglami;

// The page's filters (`Sayfa::filtreler`): rows of chips or drop-downs, the
// value chosen in each (a local filter's is the page's own) and choosing.
class OfisFiltreler
{
public:
    explicit OfisFiltreler(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // The filters' rows into `col`, but those an action's menu chooses.
    void satirlariKur(QWidget *body, QVBoxLayout *col);
    const Ofis::Filtre *filtre(const QString &ad) const;
    // The filter's declared values, then those of its loaded list.
    QList<Ofis::FiltreDegeri> degerler(const Ofis::Filtre &f) const;
    QString secim(const QString &ad) const;
    // A local filter narrows the rows shown, another asks the controller to load again.
    void sec(const QString &ad, const QString &kod);

private:
    // A filter's row; a drop-down declared beside the one before it goes
    // into that one's row (`yanina`).
    QWidget *satirKur(QWidget *parent, const Ofis::Filtre &f, QScrollArea *yanina = nullptr);
    QScrollArea *acilirKur(const Ofis::Filtre &f, QWidget *row, QHBoxLayout *layout, QScrollArea *scroll,
                           QScrollArea *yanina);
    QScrollArea *ciplerKur(const Ofis::Filtre &f, QWidget *row, QHBoxLayout *layout, QScrollArea *scroll);

    OfisSayfaBaglami &m_b;
    QHash<QString, QString> m_yereller; // local filters' values
};
