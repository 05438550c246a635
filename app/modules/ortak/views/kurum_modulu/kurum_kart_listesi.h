#pragma once

#include "kurum_kart.h"

#include <QAbstractListModel>
#include <QStackedWidget>

class EmptyState;
class QListView;

// The cards of a list page as a model; the delegate paints KurumKart.
class KurumKartModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int KartRole = Qt::UserRole + 1;
    using QAbstractListModel::QAbstractListModel;

    void setKartlar(QList<KurumKart> kartlar);
    const QList<KurumKart> &kartlar() const { return m_kartlar; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<KurumKart> m_kartlar;
};

// A list page's body: a progress ring while loading, the empty state when
// nothing is held, else the contents. F5 or the context menu's "Yenile"
// asks for a reload, as a pull does on a touch screen.
class KurumListeYigini : public QStackedWidget
{
    Q_OBJECT
public:
    KurumListeYigini(const QString &bosMesaj, const IconGlyph &bosIkon, QWidget *parent = nullptr);

    void setIcerik(QWidget *icerik);
    void durum(bool yukleniyor, bool bos);

Q_SIGNALS:
    void yenileIstendi();
};

// The cards of a list page in a list view.
class KurumKartListesi : public KurumListeYigini
{
    Q_OBJECT
public:
    KurumKartListesi(const QString &bosMesaj, const IconGlyph &bosIkon, QWidget *parent = nullptr);

    void goster(bool yukleniyor, QList<KurumKart> kartlar);
    const KurumKartModel &model() const { return m_model; }
    QListView *liste() const { return m_liste; }

private:
    KurumKartModel m_model;
    QListView *m_liste;
};
