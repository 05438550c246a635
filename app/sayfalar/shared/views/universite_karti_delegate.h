#pragma once

#include "sayfalar/shared/models/universite.h"

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QStyledItemDelegate>

// University logos fetched once per address and kept for the run. Addresses
// that name no logo (the folder's bare ".png" of a university without a code)
// are never asked for.
class LogoCache : public QObject
{
    Q_OBJECT
public:
    static LogoCache &instance();
    // The logo when it has arrived; starts the fetch on the first ask.
    QPixmap logo(const QString &url);
    static bool namesALogo(const QString &url);

Q_SIGNALS:
    void arrived(const QString &url);

private:
    using QObject::QObject;
    QHash<QString, QPixmap> m_logos;
    QSet<QString> m_asked;
};

class UniversiteListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit UniversiteListModel(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setUniversiteler(const QList<Universite> &list);
    const Universite &universite(int row) const { return m_list.at(row); }

private:
    QList<Universite> m_list;
};

// Paints a university as a list row, a grid card or a picker row.
class UniversiteKartiDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Mode { list, grid, picker };

    UniversiteKartiDelegate(UniversiteListModel *model, Mode mode, QObject *parent = nullptr);
    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    void setGridSize(const QSize &size) { m_gridSize = size; }
    // The picker marks the universities whose name or short name is this.
    void setCurrentName(const QString &name) { m_currentName = name; }
    bool isCurrent(const Universite &u) const;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Type colours: the badge, and the fallback icon and header band.
    static QColor badgeColor(const Universite &u);
    static QColor bandColor(const Universite &u);

private:
    void paintLogo(QPainter &p, const QRectF &box, const Universite &u) const;
    void paintBadge(QPainter &p, double x, double y, const Universite &u) const;

    UniversiteListModel *m_model;
    Mode m_mode;
    QString m_currentName;
    QSize m_gridSize{200, 240};
};
