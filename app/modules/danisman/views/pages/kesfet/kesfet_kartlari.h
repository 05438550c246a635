#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGraphicsOpacityEffect;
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

// A popular counsellor card that a tap expands to show its figures, tags
// and the "Profili İncele" button, and collapses again (300 ms).
class PopulerKart : public QWidget
{
    Q_OBJECT
public:
    explicit PopulerKart(const KesfetIcerik::PopulerDanisman &danisman, QWidget *parent = nullptr);
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    // 0 collapsed .. 1 expanded, as drawn.
    double openness() const { return m_open; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildDetails();
    void apply(double open);
    int collapsedHeight() const { return 72; }
    int detailsHeight() const;

    KesfetIcerik::PopulerDanisman m_danisman;
    bool m_expanded = false;
    double m_open = 0;
    QWidget *m_row = nullptr;
    QWidget *m_details = nullptr;
    QGraphicsOpacityEffect *m_detailsOpacity = nullptr;
    QVariantAnimation *m_anim = nullptr;
};
