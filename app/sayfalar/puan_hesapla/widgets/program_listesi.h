#pragma once

#include "services/yokatlas_program.h"
#include "widgets/icons/icons.h"

#include <QAbstractListModel>
#include <QColor>
#include <QStyledItemDelegate>

// What a year page of the panel lists: the counter banner, then the cards.
struct ProgramListesiVerisi
{
    int yil = 0;
    bool hedefModu = false;
    double puan = 0;
    qint64 sayi = 0;
    QColor renk;
    QList<YokatlasProgram> programlar;
};

// Row 0 is the counter banner, the rows after it the programmes.
class ProgramListesiModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setVeri(ProgramListesiVerisi veri);
    const ProgramListesiVerisi &veri() const { return m_veri; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    ProgramListesiVerisi m_veri;
};

// Paints the counter banner and the programme cards.
class ProgramKartiDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ProgramKartiDelegate(const ProgramListesiModel *model, QObject *parent = nullptr);
    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    struct Bant
    {
        QColor color;
        IconGlyph icon;
    };
    // The difference chip's text and band of a programme 'diff' = score − base.
    static QString farkMetni(bool hedefModu, double diff);
    static Bant farkBandi(bool hedefModu, double diff);
    // The target mode's motivation line for a gap above the score.
    static QPair<QString, QColor> motivasyon(double gap);
    // The banner lines of a year ("2025 yılı verileriyle 312 program", the second line).
    static QStringList bannerSatirlari(const ProgramListesiVerisi &veri);
    // The info tags of a programme in a year.
    static QStringList bilgiEtiketleri(const YokatlasProgram &p, int yil);
    static double tabanPuani(const YokatlasProgram &p, int yil);

private:
    void cizBanner(QPainter &p, const QRectF &r) const;
    void cizKart(QPainter &p, const QRectF &r, const YokatlasProgram &program, int sira) const;
    double kartYuksekligi(const YokatlasProgram &program, double width) const;

    const ProgramListesiModel *m_model;
};
