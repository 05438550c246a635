#pragma once

#include "core/json.h"

#include <QAbstractListModel>
#include <QCache>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <memory>

class QDate;
class DanismanDashboardController;
class QLabel;
class QListView;
class QMenu;
class QStackedWidget;
class QTimer;
class QVariantAnimation;

// One upcoming appointment as the table shows it.
struct RandevuSatiri
{
    QString danisanAdi;
    QString tarih;
    QString saat;
    QString tur;
    QString durumText;
    QString durum;
    qint64 id = 0;

    static RandevuSatiri fromJson(const Json &row);
};

// An entry of a row's action menu.
struct RandevuEylemi
{
    QString label;
    QString value; // "onayla", "tamamla", "iptal"; empty for the disabled entry
    bool enabled = true;
};

// The appointments of the dashboard reply, one row each.
class RandevuTableModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(const QList<Json> &rows);
    const RandevuSatiri &rowAt(int row) const { return m_rows.at(row); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<RandevuSatiri> m_rows;
};

// Paints a row in the table's columns: avatar and name (3 shares), day,
// time, kind, status badge (2 each) and a 60 px menu column.
class RandevuRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 56;
    static constexpr int kMenuWidth = 60;
    using QStyledItemDelegate::QStyledItemDelegate;
    // How far a row stands hovered and entered (0..1 each), as the table's
    // transitions go; absent: at rest and in place.
    std::function<double(int row)> hoverOf;
    std::function<double(int row)> entranceOf;
    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The columns' left edges and widths across `width` (6 columns).
    static QList<QPair<double, double>> columns(double width);

private:
    void ciz(QPainter &p,
             const QRect &rect,
             const RandevuSatiri &row,
             double hover,
             double entered) const;

    struct Anahtar
    {
        int satir = 0;
        size_t icerik = 0;
        QSize boyut;
        qreal dpr = 1;
        bool koyu = false;
        bool operator==(const Anahtar &) const = default;
    };
    friend size_t qHash(const Anahtar &a, size_t seed)
    {
        return qHashMulti(seed, a.satir, a.icerik, a.boyut.width(), a.boyut.height(), a.dpr, a.koyu);
    }
    // In KiB: a screen of rows or two.
    mutable QCache<Anahtar, QPixmap> m_satirlar{8 * 1024};
};

// The upcoming-appointments card of the desktop dashboard: title row with
// "Yeni Randevu" and "Yenile", column header, the rows with their action
// menus, a footer, the empty state and the loading placeholder.
class RandevuTable : public QWidget
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> newAppointment;
        std::function<void()> allAppointments;
    };

    explicit RandevuTable(Actions actions, QWidget *parent = nullptr);

    // The menu entries for a status code.
    static QList<RandevuEylemi> actionsFor(const QString &durum);
    // The rows still to come: neither completed, cancelled nor refused, and
    // not dated before `today` (a row without a readable date stays).
    static QList<Json> yaklasanlar(const QList<Json> &rows, const QDate &today);

    RandevuTableModel *model() const { return m_model; }
    QListView *list() const { return m_list; }
    // "loading", "empty", "rows" or "waiting" (no controller registered).
    QString state() const;
    QString footerText() const;
    // Runs a menu entry for an appointment; "iptal" asks first.
    void choose(qint64 id, const QString &value);
    // Opens the action menu of a row at `globalPos` (none for a row that is not there).
    QMenu *openMenu(int row, const QPoint &globalPos);

    // Rows enter one after another: row i after 400 + 80 × i ms (from the
    // twelfth row on with the twelfth), fading in while rising by 6 % of
    // its height over 500 ms.
    double entranceOf(int row) const;
    // The hovered row's transition (150 ms); the row left fades back.
    double hoverOf(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bind();
    void hoverRow(int row);
    void update();
    QWidget *emptyState();
    QWidget *shimmer();

    Actions m_actions;
    std::shared_ptr<DanismanDashboardController> m_ctrl;
    QStackedWidget *m_body = nullptr;
    QWidget *m_waiting = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_empty = nullptr;
    QWidget *m_rows = nullptr;
    QListView *m_list = nullptr;
    RandevuTableModel *m_model = nullptr;
    QLabel *m_footer = nullptr;
    QElapsedTimer m_arrived;
    QTimer *m_entering = nullptr;
    QVariantAnimation *m_hover = nullptr;
    int m_hoverRow = -1;
    int m_leftRow = -1;
};
