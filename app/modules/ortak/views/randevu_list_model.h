/*
 * Declares the list model that a page and its card delegate share: the delegate reads the roles to
 * size and paint the cards, while the page toggles cards and fetches appointments by row.
 */
#pragma once

#include "models/randevu/randevu.h"

#include <QAbstractListModel>
#include <QSet>

#include <memory>

class RandevuController;

// One box of the controller (incoming or outgoing) as a model; remembers
// which cards are open.
class RandevuListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { RandevuRole = Qt::UserRole + 1, AcikRole, MesgulRole };

    RandevuListModel(std::shared_ptr<RandevuController> controller,
                     bool gelen,
                     QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    bool gelen() const { return m_gelen; }
    // No range check: `row` must be from 0 to below rowCount(). The reference lasts only until the
    // list is read again, so copy what has to be kept.
    const Randevu &at(int row) const { return m_rows[row]; }
    void acKapat(int row);
    bool acik(int row) const;

private:
    void yenidenOku();

    std::shared_ptr<RandevuController> m_controller;
    bool m_gelen;
    QList<Randevu> m_rows;
    QSet<qint64> m_acik;
};
