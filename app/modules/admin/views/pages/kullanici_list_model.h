#pragma once

#include "core/json.h"

#include <QAbstractListModel>
#include <QList>
#include <QRect>
#include <QStyledItemDelegate>

#include <functional>

// The users of one role as rows of the admin user list.
class KullaniciListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TelefonRole,
        EmailRole,
        FotoRole,
        AktifRole,
        OnlineRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setRows(const QList<Json> &rows);
    const Json &row(int index) const { return m_rows.at(index); }

    // Active and online read true or the number 1 only.
    static bool aktif(const Json &row);
    static bool online(const Json &row);

private:
    QList<Json> m_rows;
};

// Where the columns of a row of `width` lie: avatar, name, phone, e-mail,
// status and switch. Narrow rows drop the e-mail, then the phone.
struct KullaniciSutunlari
{
    QRect avatar, ad, telefon, email, durum, islem;
    static KullaniciSutunlari of(const QRect &row);
};

// Paints a user row; a press on its switch emits `toggleRequested`.
class KullaniciDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 60;

    using QStyledItemDelegate::QStyledItemDelegate;
    // Whether a row's switch is being changed (drawn dimmed, takes no press).
    std::function<bool(const QModelIndex &)> isBusy;

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    static QRect switchRect(const QRect &row);

Q_SIGNALS:
    void toggleRequested(const QModelIndex &index, bool aktif);
};
