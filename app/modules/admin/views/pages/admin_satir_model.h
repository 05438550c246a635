#pragma once

#include "core/json.h"
#include "widgets/record_list_model.h"

#include <QHash>

#include <functional>

// Rows of the service as the admin lists show them; a row's title is the
// text at `titleKey`. The cards' heights are kept per width until the rows
// change.
class AdminSatirModel : public RecordListModel<Json>
{
public:
    explicit AdminSatirModel(const char *titleKey, QObject *parent = nullptr)
        : RecordListModel(parent)
        , m_titleKey(titleKey)
    {
        connect(this, &QAbstractItemModel::modelReset, this, [this] { m_heights.clear(); });
    }

    int height(int row, int width, const std::function<int(const Json &, int)> &compute) const
    {
        if (width != m_width) {
            m_heights.clear();
            m_width = width;
        }
        auto it = m_heights.constFind(row);
        if (it == m_heights.constEnd())
            it = m_heights.insert(row, compute(at(row), width));
        return *it;
    }

protected:
    QString title(const Json &row) const override { return json::stringAt(row, m_titleKey); }

private:
    const char *m_titleKey;
    mutable QHash<int, int> m_heights;
    mutable int m_width = -1;
};
