#pragma once

#include <QCoroTask>
#include <QWidget>

class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace bep {

class BepOlusturState;

// Step 2: lessons of the draft's level, their long-term goals and the
// short-term goals of each ticked long-term goal.
class Adim2AmacSecimi : public QWidget
{
    Q_OBJECT
public:
    enum Rol { idRolu = Qt::UserRole + 1, turRolu, ustRolu };
    enum Tur { dersTuru, uzunTuru, kisaTuru, bilgiTuru };

    explicit Adim2AmacSecimi(BepOlusturState &taslak, QWidget *parent = nullptr);
    QStandardItemModel *model() const { return m_model; }
    QTreeView *agac() const { return m_agac; }
    bool yukleniyor() const { return m_yukleniyor; }
    void setArama(const QString &metin);
    // Opens a lesson row (loads its long-term goals once).
    QCoro::Task<> dersAc(int satir);
    // The subtitle of a lesson row.
    QString dersAltBasligi(qint64 dersId) const;

private:
    QCoro::Task<> derslerYukle();
    QCoro::Task<> kisalariYukle(qint64 uzunId);
    void dersleriCiz();
    void uzunlariCiz(QStandardItem *ders);
    void kisalariCiz(QStandardItem *uzun);
    void isaretDegisti(QStandardItem *oge);
    void filtrele();

    BepOlusturState &m_taslak;
    bool m_yukleniyor = true;
    bool m_ciziliyor = false;
    QString m_arama;
    QStandardItemModel *m_model;
    QTreeView *m_agac;
    QStackedWidget *m_yigin;
};

} // namespace bep
