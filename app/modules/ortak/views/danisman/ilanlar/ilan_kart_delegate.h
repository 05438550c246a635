#pragma once

#include "ilan_gorunum.h"
#include "modules/ortak/models/danisman_ilan_model.h"

#include "widgets/record_list_model.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStyledItemDelegate>

class QVariantAnimation;

// The listings of a listing page, with the ids of the open cards (their
// opening animated), the ids whose change is on its way and the cards'
// entrance clock: a position shown for the first time waits position ×
// 50 ms, then enters over 400 ms.
class IlanListModel : public RecordListModel<DanismanIlanModel>
{
    Q_OBJECT
public:
    explicit IlanListModel(IlanGorunum::Kip kip, QObject *parent = nullptr);

    IlanGorunum::Kip kip() const { return m_kip; }
    const DanismanIlanModel &ilan(int row) const { return at(row); }
    // `yenidenGiris` lets every position enter again (after a load);
    // otherwise only positions not shown before enter.
    void setIlanlar(const QList<DanismanIlanModel> &ilanlar, bool yenidenGiris);

    bool isAcik(qint64 id) const { return m_acik.contains(id); }
    // 0 closed .. 1 open, following the opening animation.
    double acikOran(qint64 id) const;
    void toggle(qint64 id);
    const QSet<qint64> &acikIdler() const { return m_acik; }

    void setMesgul(const QSet<qint64> &ids);
    bool isMesgul(qint64 id) const { return m_mesgul.contains(id); }

    // Entrance progress 0..1 of the card at `row` (1 when animations are off).
    double giris(int row) const;
    bool girisSuruyor() const;

Q_SIGNALS:
    void oranDegisti(qint64 id);

protected:
    QString title(const DanismanIlanModel &i) const override { return i.baslik; }

private:
    IlanGorunum::Kip m_kip;
    QSet<qint64> m_acik;
    QHash<qint64, double> m_oran;
    QHash<qint64, QVariantAnimation *> m_animasyon;
    QSet<qint64> m_mesgul;
    QElapsedTimer m_saat;
    QList<qint64> m_baslangic; // per position, ms on m_saat
};

// One listing card: kind stripe, avatar or kind tile, title, subtitle,
// price and duration badges and chevron; open, the description, figures,
// tags and the page's actions (the counsellor's profile on the all-listings
// page; status change and delete on the own listings).
class IlanKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Alan { kart, profil, durum, sil };
    struct Etiket
    {
        QString text;
        QColor color;
        IconGlyph icon;
    };
    struct Figur
    {
        QString caption;
        QString value;
        IconGlyph icon;
        QColor from;
        QColor to;
    };
    struct Geometri
    {
        QRect kart;
        QRect avatar;
        QRect metin;
        QRect sag;
        QRect chevron;
        int acikUst = 0;
        QRect aciklama;
        QRect figurler;
        QList<QRect> etiketler;
        QRect eylem;
        QRect sil;
        int acikYukseklik = 0;
    };
    static constexpr int kGap = 6;
    static constexpr int kKapali = 72;
    // Free space below the last card.
    static constexpr int kSonBosluk = 80;

    using QStyledItemDelegate::QStyledItemDelegate;

    static QList<Etiket> etiketler(const DanismanIlanModel &i, int row, IlanGorunum::Kip kip);
    static QList<Figur> figurler(const DanismanIlanModel &i, int row, IlanGorunum::Kip kip);
    static Geometri
    geometri(const QRect &row, const DanismanIlanModel &i, int position, IlanGorunum::Kip kip);
    static Alan alan(const Geometri &g, const QPoint &point, bool acik, IlanGorunum::Kip kip);
    // The part of a row the card takes (the last row also holds the free space).
    static QRect kartSatiri(const QRect &row, const QModelIndex &index);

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
    void tiklandi(int row, IlanKartDelegate::Alan alan);

private:
    void paintBas(QPainter &g,
                  const Geometri &geo,
                  const DanismanIlanModel &i,
                  int row,
                  const IlanListModel &model) const;
    void paintAcik(QPainter &g,
                   const Geometri &geo,
                   const DanismanIlanModel &i,
                   int row,
                   const IlanListModel &model) const;
};
