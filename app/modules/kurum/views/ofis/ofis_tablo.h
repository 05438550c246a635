#pragma once

#include "modules/kurum/models/ofis/ofis_izgara.h"

#include <QAbstractTableModel>
#include <QWidget>

class EmptyState;
class KurumListeController;
class QStackedLayout;
class QTableView;

// A table's cells (`Ofis::TabloHucreleri`) as a model: the first row holds
// the headings, the first column the rows' labels; a cell's display text is
// its chips one a line, or the empty cell's text.
class OfisTabloModel : public QAbstractTableModel
{
public:
    enum Rol { TurRolu = Qt::UserRole + 1, AltRolu, VurguRolu, RenkRolu, CiplerRolu };
    enum Tur { kose, sutunBasligi, satirBasligi, hucre };

    OfisTabloModel(Ofis::Tablo tanim, QObject *parent = nullptr);

    void setHucreler(Ofis::TabloHucreleri hucreler);
    const Ofis::TabloHucreleri &hucreler() const { return m_hucreler; }
    const Ofis::Tablo &tanim() const { return m_tanim; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    Ofis::Tablo m_tanim;
    Ofis::TabloHucreleri m_hucreler;
};

// The declared table over the page's controller, worked out again when its
// list or the context changes; scrolls both ways. While it places no row and
// the declaration has a note for the context, the note stands in its place.
class OfisTablo : public QWidget
{
    Q_OBJECT
public:
    OfisTablo(Ofis::Tablo tanim, KurumListeController &c, QWidget *parent = nullptr);

    OfisTabloModel *model() const { return m_model; }
    QTableView *gorunum() const { return m_gorunum; }
    // The note shown in place of the table; empty while the table shows.
    QString not_() const;

private:
    void hesapla();

    KurumListeController &m_c;
    OfisTabloModel *m_model = nullptr;
    QTableView *m_gorunum = nullptr;
    EmptyState *m_not = nullptr;
    QStackedLayout *m_yigin = nullptr;
};
