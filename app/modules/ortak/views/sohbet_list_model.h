/*
 * Declares a flat list model that serves rows from its own copy.
 */
#pragma once

#include "models/mesaj/mesaj_models.h"

#include <QAbstractListModel>

#include <memory>

class MesajlasmaController;

// The controller's conversation list as a model.
class SohbetListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { SohbetRole = Qt::UserRole + 1 };

    explicit SohbetListModel(std::shared_ptr<MesajlasmaController> controller,
                             QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Unchecked: row must lie in 0..rowCount()-1, and the reference holds only until the next
    // reset.
    const MesajSohbet &at(int row) const { return m_rows[row]; }

private:
    // Declared before m_rows, whose initialiser reads the list through it.
    std::shared_ptr<MesajlasmaController> m_controller;
    QList<MesajSohbet> m_rows;
};

Q_DECLARE_METATYPE(MesajSohbet)
