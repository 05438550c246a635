#pragma once

#include <QAbstractListModel>
#include <QList>

#include <algorithm>

// Records shown as rows by a painting delegate; the display and accessible
// text of a row is the record's title, its tooltip what `toolTip` gives.
template<typename T>
class RecordListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_records.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_records.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return title(m_records.at(index.row()));
        if (role == Qt::ToolTipRole) {
            const QString tip = toolTip(m_records.at(index.row()));
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        return {};
    }
    void setRecords(QList<T> records)
    {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }
    // Adds rows after the last one (a next page).
    void appendRecords(const QList<T> &records)
    {
        if (records.isEmpty())
            return;
        const int first = int(m_records.size());
        beginInsertRows({}, first, first + int(records.size()) - 1);
        m_records += records;
        endInsertRows();
    }
    // The same rows with new contents: repainted without a reset, so the
    // view keeps its scroll position and current row.
    void replaceRecords(const QList<T> &records)
    {
        if (records.size() != m_records.size())
            return setRecords(records);
        m_records = records;
        if (!m_records.isEmpty())
            Q_EMIT this->dataChanged(this->index(0), this->index(int(m_records.size()) - 1));
    }
    // Drops the first `n` rows.
    void removeLeading(qsizetype n)
    {
        n = std::min(n, m_records.size());
        if (n <= 0)
            return;
        this->beginRemoveRows({}, 0, int(n) - 1);
        m_records.remove(0, n);
        this->endRemoveRows();
    }
    // One row with new contents, repainted alone.
    void replaceRecord(int row, T record)
    {
        if (row < 0 || row >= m_records.size())
            return;
        m_records[row] = std::move(record);
        Q_EMIT this->dataChanged(this->index(row), this->index(row));
    }
    void removeRecordAt(int row)
    {
        if (row < 0 || row >= m_records.size())
            return;
        this->beginRemoveRows({}, row, row);
        m_records.removeAt(row);
        this->endRemoveRows();
    }
    // Moves row `from` so that it stands before the row that was at `to`
    // (`to` counted before the row is taken out; the size puts it last).
    bool moveRecord(int from, int to)
    {
        const int n = int(m_records.size());
        if (from < 0 || from >= n || to < 0 || to > n || to == from || to == from + 1)
            return false;
        this->beginMoveRows({}, from, from, {}, to);
        m_records.move(from, to > from ? to - 1 : to);
        this->endMoveRows();
        return true;
    }
    // Drops the rows `drop` holds, one removal per run of neighbours.
    template<typename Pred>
    void removeRecordsIf(Pred drop)
    {
        for (int end = int(m_records.size()) - 1; end >= 0; --end) {
            if (!drop(std::as_const(m_records)[end]))
                continue;
            int start = end;
            while (start > 0 && drop(std::as_const(m_records)[start - 1]))
                --start;
            this->beginRemoveRows({}, start, end);
            m_records.remove(start, end - start + 1);
            this->endRemoveRows();
            end = start;
        }
    }
    const T &at(int row) const { return m_records.at(row); }
    const QList<T> &records() const { return m_records; }
    bool isEmpty() const { return m_records.isEmpty(); }
    qsizetype size() const { return m_records.size(); }

protected:
    virtual QString title(const T &record) const = 0;
    virtual QString toolTip(const T &) const { return {}; }

private:
    QList<T> m_records;
};
