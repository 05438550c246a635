#pragma once

#include "models/soru/soru_models.h"

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QList>
#include <QListView>
#include <QSet>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class QTimer;
class SoruIstatistikCache;

// The editor's questions, in the order received, with the selection.
class SoruListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { SeciliRole = Qt::UserRole + 1, SilinebilirRole };

    explicit SoruListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setSorular(QList<Soru> sorular);
    const QList<Soru> &sorular() const { return m_sorular; }
    const Soru &soru(int row) const { return m_sorular.at(row); }
    // The row of a question id, -1 when it is not listed.
    int satir(qint64 id) const { return m_satir.value(id, -1); }

    void setSecili(const QSet<qint64> &secili);
    // Who may delete: the uploader, and the staff roles for every question.
    void setKullanici(const QString &rol, qint64 id);
    bool silinebilir(const Soru &soru) const;
    void yenile(qint64 soruId);

private:
    QList<Soru> m_sorular;
    QHash<qint64, int> m_satir;
    QSet<qint64> m_secili;
    QString m_rol;
    qint64 m_kullaniciId = 0;
};

// One question card painted for the list: badges, title, text, image, tags,
// option chips, a check box and the "Benzer soru üret" and "Sil" buttons.
// A card is laid out once per width and kept; it is drawn once into a
// picture, kept for the cards seen last, so a scroll only copies it.
class SoruKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Hedef { yok, kart, secim, benzer, sil, gorsel };

    SoruKartDelegate(SoruIstatistikCache *istatistik, QObject *parent = nullptr);
    ~SoruKartDelegate() override;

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

    // What a point of a card at `rect` hits (tests and the view).
    Hedef hedef(const Soru &soru, bool silinebilir, const QRect &rect, const QPoint &at) const;

    // The card's texts as drawn (tests).
    static QString istatistikMetni(int yuzde, qint64 toplam);
    static QStringList etiketler(const std::optional<QString> &etiketler);
    static QString yukleyenEtiketi(const QString &rol);

    // Drops the kept layouts (the list was replaced).
    void unut();

Q_SIGNALS:
    void secimDegisti(qint64 soruId);
    void benzerIstendi(qint64 soruId);
    void silIstendi(qint64 soruId);
    void gorselIstendi(const QString &url);
    // A card's height changed: the list lays its rows out again.
    void yukseklikDegisti();

private:
    struct Yerlesim;
    struct Resim;
    Yerlesim yerlesim(const Soru &soru, bool silinebilir, const QRect &rect) const;
    // Draws the card laid out in `y` from its top left corner.
    void ciz(QPainter *p, const Yerlesim &y, bool secili, const QPixmap &gorsel) const;
    // The card laid out at `width` from its top left corner, kept per id.
    const Yerlesim &kart(const Soru &soru, bool silinebilir, int width) const;
    const Yerlesim &kart(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // A card's layout changed for `soruId`: kept anew, and the list told
    // when its height is not the one laid out.
    void yenidenOlc(qint64 soruId);

    SoruIstatistikCache *m_istatistik;
    mutable QHash<qint64, Yerlesim> m_kartlar;
    mutable std::unique_ptr<Yerlesim> m_gecici; // a card without an id
    mutable quint64 m_surum = 0;
    mutable QCache<qint64, Resim> m_resimler{48 * 1024}; // by id, in KB
};

// The list view of the cards: a vertical list with batched layout. Rows are
// laid out again when the width changes (cards wrap to it) or a card's
// height changes, never for a change that only repaints (selection,
// statistics of the same height).
class SoruListView : public QListView
{
    Q_OBJECT
public:
    explicit SoruListView(QWidget *parent = nullptr);
    void yenidenYerlestir();
    // Called for each card that comes into view (after scrolls, resizes and
    // layouts), not for the cards laid out below or above it.
    void setGorunenIstegi(std::function<void(const QModelIndex &)> istek);

protected:
    void dataChanged(const QModelIndex &topLeft,
                     const QModelIndex &bottomRight,
                     const QList<int> &roles = {}) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void reset() override;

private:
    void gorunenleriIste();

    std::function<void(const QModelIndex &)> m_gorunenIstegi;
    QTimer *m_gorunenZamanlayici = nullptr;
    int m_genislik = -1; // viewport width the rows were laid out at
};
