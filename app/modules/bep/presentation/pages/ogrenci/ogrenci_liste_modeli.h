#pragma once

#include "modules/bep/data/models/ogrenci.h"

#include <QAbstractTableModel>

namespace bep {

// Students as the table of the student list (and the rows of its cards).
class OgrenciListeModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Kolon { eylem, adSoyad, kademe, okulNo, sinif, okul, ilIlce, eklenme, kolonSayisi };
    using QAbstractTableModel::QAbstractTableModel;

    void setOgrenciler(QList<Ogrenci> ogrenciler);
    const Ogrenci &ogrenci(int satir) const { return m_ogrenciler.at(satir); }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The text of a table cell.
    static QString hucre(const Ogrenci &o, int kolon);

private:
    QList<Ogrenci> m_ogrenciler;
};

} // namespace bep
