#pragma once

#include "modules/ortak/models/danisman_model.h"

#include "widgets/icons/icons.h"
#include "widgets/record_list_model.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStyledItemDelegate>

// The directory's counsellors, with the ids of the open cards and the clock
// of the cards' entrance (restarted each time a load's list is shown).
class DanismanListModel : public RecordListModel<DanismanModel>
{
    Q_OBJECT
public:
    using RecordListModel::RecordListModel;
    const DanismanModel &danisman(int row) const { return at(row); }

    bool isAcik(qint64 id) const { return m_acik.contains(id); }
    void toggle(qint64 id);
    const QSet<qint64> &acikIdler() const { return m_acik; }
    // How far the card is open, 0..1: it moves over 300 ms after a toggle.
    double acilma(qint64 id) const;
    // The cards still moving; finished moves are dropped.
    QList<qint64> gecenler();

    void restartEntrance() { m_giris.start(); }
    // Entrance progress 0..1 of the card at `row` (1 when animations are off).
    double giris(int row) const;
    bool girisSuruyor(int firstRow, int lastRow) const;

Q_SIGNALS:
    void acikDegisti(qint64 id);

protected:
    QString title(const DanismanModel &d) const override { return d.adSoyad; }

private:
    struct Gecis
    {
        double from;
        QElapsedTimer clock;
    };
    QSet<qint64> m_acik;
    QHash<qint64, Gecis> m_gecis;
    QElapsedTimer m_giris;
};

// One counsellor card: avatar, name, expertise, location, rating and fee,
// the detail button and chevron; open, the statistics, tag chips and the
// message, call, e-mail and WhatsApp buttons.
class DanismanKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Alan { kart, detay, mesaj, ara, eposta, whatsapp };
    struct Etiket
    {
        QString text;
        QColor color;
        IconGlyph icon;
    };
    struct Geometri
    {
        QRect kart;
        QRect avatar;
        QRect metin;
        QRect sag;
        QRect detay;
        QRect chevron;
        // Open part
        int ayirac = 0;
        QRect istatistik;
        QList<QRect> etiketler;
        QRect mesaj;
        QRect ara;
        QRect eposta;
        QRect whatsapp;
    };
    static constexpr int kGap = 6;
    static constexpr int kKapaliYukseklik = 80;

    using QStyledItemDelegate::QStyledItemDelegate;

    static QList<Etiket> etiketler(const DanismanModel &d);
    static Geometri geometri(const QRect &row, const DanismanModel &d, bool acik);
    static Alan alan(const Geometri &g, const QPoint &point, bool acik);
    // "Sınav Kaygısı • Kariyer" (first two areas), or "Danışman".
    static QString uzmanlikSatiri(const DanismanModel &d);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event,
                   QAbstractItemView *view,
                   const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

Q_SIGNALS:
    void tiklandi(int row, DanismanKartDelegate::Alan alan);

private:
    void paintAcikKisim(QPainter &g, const Geometri &geo, const DanismanModel &d, int row) const;
};
