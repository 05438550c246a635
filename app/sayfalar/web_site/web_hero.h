#pragma once

#include <QPixmap>
#include <QTextLayout>
#include <QWidget>

class FlowRow;
class GradientTitle;
class HeroStats;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The landing page's first section: chip, headline, pitch, store buttons and
// the four numbers; from 980 wide the staged phones beside the text.
class WebHero : public QWidget
{
    Q_OBJECT
public:
    explicit WebHero(QWidget *parent = nullptr);

    bool showsPhones() const;
    GradientTitle *headline() const { return m_headline; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyWidth(int windowWidth);
    QVBoxLayout *m_outer;
    QWidget *m_phones;
    QWidget *m_chip;
    GradientTitle *m_headline;
    QLabel *m_pitch;
    QHBoxLayout *m_pitchRow;
    FlowRow *m_buttons;
    HeroStats *m_stats;
    QVBoxLayout *m_text;
};

// The hero's figures over their captions in equal cells 24 apart, a cell
// never narrower than its figure or caption; painted in one widget.
class HeroStats : public QWidget
{
    Q_OBJECT
public:
    struct Figure
    {
        QString value;
        QString caption;
    };
    explicit HeroStats(QList<Figure> figures, QWidget *parent = nullptr);

    void setFigureSize(double pixelSize);
    void setAlignment(Qt::Alignment alignment);
    // The cells at the current width, and where each figure is drawn in its cell.
    QList<QRect> cells() const;
    QList<QRectF> figureBoxes() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<int> cellWidths(int width) const;
    int figureHeight() const;
    int captionHeight() const;
    QList<Figure> m_figures;
    QFont m_figureFont;
    QFont m_captionFont;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QList<int> m_minimum;
    QList<int> m_preferred;
};

// The white pill over the headline: green dot and the platform's tagline.
class HeroChip : public QWidget
{
public:
    explicit HeroChip(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QTextLayout m_layout;
    QSizeF m_textSize;
};

// The staged picture of two phones with floating cards (470 x 600, scaled
// down to fit).
class HeroPhones : public QWidget
{
public:
    explicit HeroPhones(QWidget *parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {470, 600}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The platforms section's drawing: laptop, tablet and phone (300 high,
// scaled to fit).
class DevicesArt : public QWidget
{
public:
    explicit DevicesArt(QWidget *parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {460, 300}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A screen photograph at 16:11, cropped to fill; without the asset a drawn
// stand-in in the card's colours.
class ScreenPicture : public QWidget
{
public:
    ScreenPicture(const QString &image, const QString &title, int index, QWidget *parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 11 / 16; }
    QSize sizeHint() const override { return {320, 220}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QString m_title;
    int m_index;
    QPixmap m_scaled;
    QSize m_scaledFor;
};
