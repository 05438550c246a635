#pragma once

#include "theme/theme_restyle.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QPushButton>
#include <QString>

#include <functional>

class QLabel;
class QLayout;
class QScrollArea;
class QVBoxLayout;

// Shared pieces of the atlas and university screens.
namespace AtlasUi {

// Colours that carry meaning, light or dark as the theme stands.
QColor blue();
QColor orange();
QColor cyan();
QColor green();
QColor red();
QColor amber();
QColor purple();

// A text label of a pixel size, weight and colour (invalid: body text).
QLabel *label(const QString &text,
              int pixelSize,
              int weight = 400,
              const QColor &color = {},
              QWidget *parent = nullptr);
// A card on the surface colour with rounded corners and a soft shadow.
DecoratedBox *card(QWidget *parent = nullptr, double radius = 14);
// A rounded square tinted with `color` holding the glyph in that colour.
QWidget *iconBox(const IconGlyph &glyph,
                 const QColor &color,
                 int side,
                 double iconSize,
                 QWidget *parent = nullptr);
// A small pill: glyph (optional) and text on a light tint of `color`.
QWidget *infoChip(const IconGlyph &glyph,
                  const QString &text,
                  const QColor &color,
                  QWidget *parent = nullptr);
// The row of an icon and a title that heads a card or a page.
QWidget *titleRow(const IconGlyph &glyph,
                  const QString &title,
                  const QColor &color,
                  QWidget *parent = nullptr,
                  int pixelSize = 16);
// A vertical scroll area whose content column has the page background.
QScrollArea *scrollPage(QWidget *content, QWidget *parent = nullptr);
// The style sheet of the text fields and drop-downs of these screens.
QString inputStyle();
// The filled look of filledButton, for a button made elsewhere.
void styleFilled(QPushButton *button, const QColor &color);
// A filled button of `color` with white text (and an optional glyph).
QPushButton *filledButton(const QString &text,
                          const QColor &color,
                          const IconGlyph &glyph = {},
                          QWidget *parent = nullptr);
// A flat text button in `color`.
QPushButton *textButton(const QString &text,
                        const QColor &color,
                        const IconGlyph &glyph = {},
                        QWidget *parent = nullptr);
// A table of a tinted header row and one row per year: the first column in
// bold blue, the other cells centred; columns share the width by `stretches`.
QWidget *yearTable(const QStringList &header,
                   const QList<QStringList> &rows,
                   const QList<int> &stretches,
                   const QColor &tint,
                   QWidget *parent = nullptr);
// Runs `action` whenever `watched` is resized or shown (for as long as it lives).
void onResize(QWidget *watched, std::function<void()> action);
// Shows `part` only while the window of `watched` is a desktop width (from
// 1024), checked whenever `watched` is resized or shown.
void showOnDesktop(QWidget *part, QWidget *watched);
// Removes and deletes every item of a layout.
void clearLayout(QLayout *layout);
// A centred progress indicator of the primary blue.
QWidget *spinner(QWidget *parent = nullptr, const QColor &color = {});
// A large icon over one or two lines of grey text.
QWidget *emptyView(const IconGlyph &glyph,
                   const QString &title,
                   const QString &subtitle,
                   const QColor &iconColor = {},
                   QWidget *parent = nullptr);
// Fills `page` with `body`: bare when embedded in a home, else in the
// student's app frame titled `title` under "Keşfet".
void framePage(QWidget *page, QWidget *body, const QString &title, bool embedded = false);

} // namespace AtlasUi

// A rounded pill that is filled with the primary blue while selected. It
// paints itself and reports its own size, without a style sheet of its own:
// a page holds dozens of them, and a sheet each was parsed and polished on
// every push. A change of mode maps its colours as a sheet's would be.
class AtlasChip : public QPushButton, public ThemeRestyle::Painted
{
    Q_OBJECT
public:
    AtlasChip(const QString &text,
              bool selected,
              QWidget *parent = nullptr,
              const IconGlyph &glyph = {});
    // In `accent`, tinted or not, from the start: its look is worked out once.
    AtlasChip(const QString &text,
              bool selected,
              const QColor &accent,
              bool tinted,
              QWidget *parent,
              const IconGlyph &glyph = {});
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // Selected chips take this colour instead of the primary blue.
    void setAccent(const QColor &color);
    // Unselected, the accent at 10 % with a 30 % border and text in the accent.
    void setTinted(bool tinted);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void restyle(const ThemeRestyle::Palette &from, const ThemeRestyle::Palette &to) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyStyle();
    // 2 px border and bold text while chosen and tinted, else 1 px and semi-bold.
    bool strong() const { return m_selected && m_tinted; }
    bool m_selected;
    IconGlyph m_glyph;
    QColor m_accent;
    bool m_tinted = false;
    QColor m_fill;
    QColor m_text;
    QColor m_border;
};

// A square button with a glyph, filled or plain (the filter buttons).
class AtlasSquareButton : public QPushButton
{
    Q_OBJECT
public:
    AtlasSquareButton(const IconGlyph &glyph,
                      int side,
                      const QString &tooltip,
                      QWidget *parent = nullptr);
    void setFilled(bool filled);
    void setDot(bool dot);
    void setGlyph(const IconGlyph &glyph);
    bool isFilled() const { return m_filled; }
    bool hasDot() const { return m_dot; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_glyph;
    bool m_filled = false;
    bool m_dot = false;
};
