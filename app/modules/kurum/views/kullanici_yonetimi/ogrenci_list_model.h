#pragma once

#include "ogrenci_karti.h"

#include "widgets/record_list_model.h"

#include <QSet>

#include <optional>

// The student rows of the list and the ticked ids. A row's card is made
// when it is first shown, so a long list paints its first screen at once.
class OgrenciListModel : public RecordListModel<Json>
{
    Q_OBJECT
public:
    using RecordListModel::RecordListModel;

    // A list with the same ids in the same order (the online poll) is
    // repainted in place; any other list replaces the rows.
    void setRows(const QList<Json> &rows, const QDateTime &now);
    const Json &row(int index) const { return at(index); }
    const OgrenciKarti &kart(int index) const;

    // The display and accessible text of a row is its card's name.
    QVariant data(const QModelIndex &index, int role) const override;

    void setSecili(const QList<qint64> &ids);
    bool isSecili(qint64 id) const { return m_secili.contains(id); }

protected:
    QString title(const Json &row) const override;

private:
    QDateTime m_now;
    mutable QList<std::optional<OgrenciKarti>> m_kartlar;
    QSet<qint64> m_secili;
};
