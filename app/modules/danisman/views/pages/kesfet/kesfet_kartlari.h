#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPainter;
class QRectF;
class QVariantAnimation;

// The fixed sample content of the discovery page and its cards.
namespace KesfetIcerik {
struct Gradyan
{
    QColor from;
    QColor to;
    bool operator==(const Gradyan &) const = default;
};
struct TrendKonu
{
    QString title;
    QString cat;
    IconGlyph icon;
    Gradyan gradient;
};
struct Kategori
{
    IconGlyph icon;
    QString label;
    Gradyan gradient;
};
struct PopulerDanisman
{
    QString name;
    QString spec;
    double rating;
    int exp;
    int seans;
    Gradyan gradient;
    QStringList tags;
};
const QList<TrendKonu> &trendKonular();
const QList<Kategori> &kategoriler();
const QList<PopulerDanisman> &populerDanismanlar();
// The icon and gradient of a tag chip, by exact text; other texts get the
// tag icon on blue-grey.
IconGlyph etiketIkonu(const QString &tag);
Gradyan etiketGradyani(const QString &tag);
} // namespace KesfetIcerik

// Brings its child in with a fade and a rise of 8 % of the child's height
// (400 ms), starting position × 50 ms after it is first shown.
class AnimatedCardItem : public QWidget
{
    Q_OBJECT
public:
    AnimatedCardItem(int position, QWidget *child, QWidget *parent = nullptr);
    QWidget *child() const { return m_child; }
    double progress() const { return m_progress; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(double t);

    int m_position;
    QWidget *m_child;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QVariantAnimation *m_controller = nullptr;
    double m_progress = 0;
    bool m_started = false;
};

// A 200 px trend topic card: gradient bar, icon tile, category pill, title.
class TrendKarti : public QWidget
{
public:
    explicit TrendKarti(const KesfetIcerik::TrendKonu &konu, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KesfetIcerik::TrendKonu m_konu;
};

// An 80 px category tile: icon tile over the label.
class KategoriKutusu : public QWidget
{
public:
    explicit KategoriKutusu(const KesfetIcerik::Kategori &kategori, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KesfetIcerik::Kategori m_kategori;
};

// The card frame of the page: card colour, rounded corners, outline, a
// shadow and the gradient bar along the left edge.
void kesfetKartCercevesi(QPainter &p,
                         const QRectF &r,
                         const KesfetIcerik::Gradyan &gradient,
                         double borderWidth,
                         const QColor &border,
                         double shadowBlur);
// Room around a card for its shadow.
inline constexpr int kKesfetGolge = 4;
