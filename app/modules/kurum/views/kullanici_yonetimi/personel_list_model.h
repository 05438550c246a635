#pragma once

#include "personel_karti.h"

#include "widgets/record_list_model.h"

#include <QSet>

#include <functional>

#include <optional>

// The accounts of one staff role and the role's ticked ids. A card is made
// when it is first shown, so a list of thousands paints its first screen at once.
class PersonelListModel : public RecordListModel<Json>
{
    Q_OBJECT
public:
    PersonelListModel(PersonelRolKonfig konfig, QObject *parent = nullptr);

    // A list with the same ids in the same order (the online poll) is
    // repainted in place; any other list replaces the rows. The cards and
    // heights of the last few lists stay with them, so a filter switched
    // back to shows its list without measuring its cards again.
    void setRows(const QList<Json> &rows);
    const Json &row(int index) const { return at(index); }
    const PersonelKarti &kart(int index) const;
    const PersonelRolKonfig &konfig() const { return m_konfig; }
    // The card's height at a width, measured once per width.
    int yukseklik(int index, int width, const std::function<int()> &olc) const;

    void setSecili(const QList<qint64> &ids);
    bool isSecili(qint64 id) const { return m_secili.contains(id); }

protected:
    QString title(const Json &row) const override;

private:
    // The cards of one list of rows. The list is held, so its rows stay
    // where they are: the same data means the same rows.
    struct Liste
    {
        QList<Json> rows;
        QList<std::optional<PersonelKarti>> kartlar;
        QList<int> yukseklikler;
        int genislik = -1;
    };
    static constexpr int kListeSayisi = 4;
    PersonelRolKonfig m_konfig;
    mutable QList<Liste> m_listeler; // the shown list first
    QSet<qint64> m_secili;
};
