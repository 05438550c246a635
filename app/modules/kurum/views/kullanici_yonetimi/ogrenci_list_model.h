#pragma once

#include "ogrenci_karti.h"

#include "widgets/record_list_model.h"

#include <QSet>

// The student rows of the list, the cards made from them and the ticked ids.
class OgrenciListModel : public RecordListModel<OgrenciKarti>
{
    Q_OBJECT
public:
    using RecordListModel::RecordListModel;

    // A list with the same ids in the same order (the online poll) is
    // repainted in place; any other list replaces the rows.
    void setRows(const QList<Json> &rows, const QDateTime &now);
    const Json &row(int index) const { return m_rows.at(index); }
    const OgrenciKarti &kart(int index) const { return at(index); }

    void setSecili(const QList<qint64> &ids);
    bool isSecili(qint64 id) const { return m_secili.contains(id); }

protected:
    QString title(const OgrenciKarti &k) const override { return k.ad; }

private:
    QList<Json> m_rows;
    QSet<qint64> m_secili;
};
