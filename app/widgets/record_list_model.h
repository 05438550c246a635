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
    // `records` in place of the rows shown, without a reset, so the view
    // keeps its scroll position and current row: the rows at both ends that
    // `same` finds again stay (repainted where `equal` says their contents
    // changed), those between are replaced in place, and only the surplus is
    // removed or inserted. True when any row changed.
    template<typename Same, typename Equal>
    bool mergeRecords(QList<T> records, Same same, Equal equal)
    {
        const qsizetype n = m_records.size();
        const qsizetype m = records.size();
        qsizetype head = 0;
        while (head < n && head < m && same(std::as_const(m_records)[head], std::as_const(records)[head]))
            ++head;
        qsizetype tail = 0;
        while (tail < n - head && tail < m - head
               && same(std::as_const(m_records)[n - 1 - tail], std::as_const(records)[m - 1 - tail]))
            ++tail;
        const qsizetype oldMiddle = n - head - tail;
        const qsizetype newMiddle = m - head - tail;
        const qsizetype common = std::min(oldMiddle, newMiddle);
        // Runs of changed rows in place: rows [at, at + count) take the new
        // rows from `from`.
        bool changed = false;
        const auto replace = [&](qsizetype at, qsizetype from, qsizetype count) {
            for (qsizetype i = 0; i < count;) {
                if (equal(std::as_const(m_records)[at + i], std::as_const(records)[from + i])) {
                    ++i;
                    continue;
                }
                const qsizetype start = i;
                while (i < count
                       && !equal(std::as_const(m_records)[at + i], std::as_const(records)[from + i])) {
                    m_records[at + i] = std::move(records[from + i]);
                    ++i;
                }
                changed = true;
                Q_EMIT this->dataChanged(this->index(int(at + start)), this->index(int(at + i - 1)));
            }
        };
        replace(0, 0, head);
        replace(head, head, common);
        if (oldMiddle > newMiddle) {
            this->beginRemoveRows({}, int(head + common), int(head + oldMiddle - 1));
            m_records.remove(head + common, oldMiddle - common);
            this->endRemoveRows();
            changed = true;
        } else if (newMiddle > oldMiddle) {
            this->beginInsertRows({}, int(head + common), int(head + newMiddle - 1));
            m_records.insert(head + common, newMiddle - common, T{});
            for (qsizetype i = head + common; i < head + newMiddle; ++i)
                m_records[i] = std::move(records[i]);
            this->endInsertRows();
            changed = true;
        }
        replace(head + newMiddle, m - tail, tail);
        return changed;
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
