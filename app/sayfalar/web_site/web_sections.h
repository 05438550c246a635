#pragma once

#include <QPointer>
#include <QRgb>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QPainter;
class QVBoxLayout;

// Plain text of a short HTML fragment: tags removed, "&amp;" then "&nbsp;"
// decoded, trimmed. No other entity is decoded.
QString stripHtml(const QString &html);

// `child` centred at most `maxWidth` wide inside a full-width row; unlike an
// aligned layout item it keeps the child's height-for-width.
QWidget *centeredRow(QWidget *child, int maxWidth, QWidget *parent = nullptr);

// A section made the first time it comes near the visible part of its
// scroll area, when the event loop is idle, or when asked. Until then it
// holds the room it had when last made at the same width under `key`, or
// else the room `estimate` gives for the width, so the page neither
// stretches what is above it nor jumps when it is made.
class LazySection : public QWidget
{
    Q_OBJECT
public:
    // Room of a section not made yet at a width.
    using Estimate = std::function<int(int width)>;
    // The room a section takes 500, 900 and 1400 wide; linear in between,
    // held beyond.
    static Estimate measuredAt(int at500, int at900, int at1400);
    LazySection(std::function<QWidget *()> build,
                QString key,
                Estimate estimate,
                QWidget *parent = nullptr);

    bool isBuilt() const { return !m_build; }
    // Makes the section now (once); its content.
    QWidget *ensureBuilt();
    QWidget *content() const { return m_content; }
    // The room held while not made yet.
    int placeholderHeight(int width) const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<QWidget *()> m_build;
    QWidget *m_content = nullptr;
    QString m_key;
    Estimate m_estimate;
};

// The one vertical scroll area of a web page: its content always takes the
// viewport's width and the height it needs at that width. Lazy sections of
// the content are made as they come within a screen of the visible part,
// and the rest one per idle turn of the event loop. Sections may be added
// to the content after it is set: set it while it is still empty, and the
// scroll area does not polish what is in it before the page is shown.
class WebScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit WebScrollArea(QWidget *parent = nullptr);
    void setContent(QWidget *content);
    // Makes the lazy sections down to `last` (all of them when null) and
    // lays the content out again.
    void buildSections(const QWidget *last = nullptr);
    // Animated (600 ms, ease in-out) scroll bringing `section` into view with
    // its top at 2 % of the free room; clamped to the scroll range.
    void scrollToSection(QWidget *section, int durationMs = 600, double alignment = 0.02);
    int targetOffsetFor(const QWidget *section, double alignment = 0.02) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitContent();
    void buildNearView();
    void buildNextIdle();
    // The lazy sections of the content, top to bottom.
    const QList<LazySection *> &lazySections();
    // Keeps the section of the last jump at its place while the layout
    // settles, until the user scrolls or for a moment after the jump.
    void holdTarget();
    class QVariantAnimation *m_scroll = nullptr;
    QPointer<QWidget> m_target;
    double m_targetAlignment = 0.02;
    QList<LazySection *> m_lazy;
    bool m_lazyKnown = false;
    bool m_idleQueued = false;
    bool m_settled = false;
    bool m_refitQueued = false;
};

// Vertical section padding by the window width: 96 from 980, 72 from 600, 56 below.
int sectionVpad(double windowWidth);

// A full-width band with its child centred and at most `maxWidth` wide.
class SectionWrap : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        bool tinted = false;
        std::optional<int> top;
        std::optional<int> bottom;
        int maxWidth = 1240;
    };
    SectionWrap(QWidget *child, Options options, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    int topSpacing() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyWidth();
    QWidget *m_child;
    Options m_options;
    QVBoxLayout *m_layout;
};

// Cards in rows of `columns` equal cells with `gap` between them; the cells of
// a row are as tall as the tallest, missing cells of the last row stay empty.
// The column count follows the window width (desktop / tablet / mobile).
class RowsGrid : public QWidget
{
    Q_OBJECT
public:
    struct Columns
    {
        int desktop;
        int tablet;
        int mobile;
    };
    RowsGrid(QList<QWidget *> cells, Columns columns, int gap = 24, QWidget *parent = nullptr);

    int columnCount() const { return m_current; }
    QList<QWidget *> cells() const { return m_cells; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void relayout();
    QList<QWidget *> m_cells;
    Columns m_columns;
    int m_gap;
    int m_current = 0;
    QGridLayout *m_grid;
};

// A white card with a rounded frame that casts a soft shadow and lifts a
// little while the mouse is over it.
class WebCard : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        double radius = 22;
        QRgb border = 0xFFECE7E7;
        bool borderOnlyAtRest = false;
        double lift = 0.03;
        bool shadowAtRest = false;
        int padding = 26;
        QRgb hoverBorder = 0; // border colour while hovered; 0 keeps the resting one
    };
    explicit WebCard(Look look, QWidget *parent = nullptr);
    WebCard(QWidget *parent = nullptr);

    QVBoxLayout *column() const { return m_column; }
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    bool m_hovered = false;
    QVBoxLayout *m_column;
};

// Paints a rounded square of `box`'s width holding an emoji on a diagonal
// gradient from `from` to `to`.
void paintEmojiTile(QPainter &painter, const QRectF &box, const QString &emoji, QRgb from, QRgb to);

// A rounded square holding an emoji on a colour or a diagonal gradient.
class EmojiTile : public QWidget
{
public:
    EmojiTile(const QString &emoji, int side, QRgb from, QRgb to, QWidget *parent = nullptr);
    EmojiTile(const QString &emoji, int side, QRgb tint, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_emoji;
    QRgb m_from;
    QRgb m_to;
};

// An expandable question: tapping the head shows or hides the answer
// (given as plain text or a short HTML fragment).
class WebFaqTile : public QWidget
{
    Q_OBJECT
public:
    WebFaqTile(const QString &question,
               const QString &answer,
               bool startOpen = false,
               QWidget *parent = nullptr);

    bool isOpen() const { return m_open; }
    void toggle();
    QString answerText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_open;
    QWidget *m_head;
    class QLabel *m_plus;
    QLabel *m_answer;
};
