#pragma once

#include "widgets/icons/icons.h"
#include "widgets/overlay/bottom_sheet.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;
class QTabBar;
class QLayout;
class QScrollArea;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

// The common look of the question-bank screens.
namespace SB {
inline constexpr QRgb kAccent = 0xFFA435F0;
inline constexpr QRgb kAccentTint = 0xFFF3E8FF;
inline constexpr QRgb kLine = 0xFFE6E8EB;
inline constexpr QRgb kField = 0xFFFAFBFC;
inline constexpr QRgb kText = 0xFF111827;
inline constexpr QRgb kSecondary = 0xFF6B7280;
inline constexpr QRgb kHint = 0xFF9CA3AF;
inline constexpr QRgb kSuccess = 0xFF22C55E;
inline constexpr QRgb kCard = 0xFFFFFFFF;
inline constexpr QRgb kAccentInk = 0xFF4C1D95;
inline constexpr QRgb kSuccessTint = 0xFFE8F5E9;
inline constexpr QRgb kSuccessInk = 0xFF1B5E20;
inline constexpr QRgb kErrorTint = 0xFFFEF2F2;
inline constexpr QRgb kErrorInk = 0xFF991B1B;

// One of the colours above as the mode in use shows it: the value itself in
// light mode, the matching theme token in dark mode.
QColor color(QRgb rgb);
// "#rrggbb" or "rgba(...)" of `color(rgb)` for style sheets.
QString css(QRgb rgb);
// A style sheet written with the colours above ("#111827", "background:
// white", ...) in the colours of the mode in use.
QString sheet(const QString &lightSheet);

// A filled accent push button with a glyph.
QPushButton *accentButton(const IconGlyph &icon, const QString &text, QWidget *parent = nullptr);
// An outlined button with main-text content.
QPushButton *outlinedButton(const IconGlyph &icon, const QString &text, QWidget *parent = nullptr);
// A flat text button in secondary text.
QPushButton *textButton(const IconGlyph &icon, const QString &text, QWidget *parent = nullptr);
// A white card with rounded corners and a line border.
QFrame *card(QWidget *parent = nullptr);
// A bold heading in main text.
QLabel *heading(const QString &text, int pixelSize = 15, QWidget *parent = nullptr);
QLabel *secondary(const QString &text, QWidget *parent = nullptr);
// A field under its label in secondary text; the label names the field for
// assistive technology.
QWidget *labelled(const QString &label, QWidget *input, QWidget *parent = nullptr);
// The same, the field made by `make` in the box it stands in (moved in, a
// field with a popup is styled again with its whole tree).
QWidget *labelled(const QString &label,
                  const std::function<QWidget *(QWidget *box)> &make,
                  QWidget *parent = nullptr);
// The accent-tinted hint box at the top of the import screens.
QLabel *hintBox(const QString &text, QWidget *parent = nullptr);
// The red box listing what was left out (rows, pages).
QLabel *warningBox(const QString &name, QWidget *parent = nullptr);
// A list screen's centred spinner page, and its centred empty text.
QWidget *loadingPage();
QLabel *emptyText(const QString &text, const QString &objectName);
// A frameless vertical scroll area around `inner`.
QScrollArea *scrollArea(QWidget *inner, QWidget *parent = nullptr);
// A scrolling column of cards: the area, and the layout cards go into.
QScrollArea *cardColumn(QVBoxLayout **column, int bottomMargin = 12);
// The white-on-colour tab bar that stands under an app bar.
void styleAppBarTabs(QTabBar *tabs);
// Removes and deletes every item of `layout`.
void clearLayout(QLayout *layout);

// The snackbars of the screens: green with white text, red with white text,
// and the kit's white confirmation.
void snackSuccess(const QString &title, const QString &message, int ms = 3000);
void snackError(const QString &title, const QString &message, int ms = 3000);
void snackInfo(const QString &title, const QString &message, int ms = 3000);
} // namespace SB

// A white floating confirmation with a check mark, title over message.
void showSBSnack(const QString &message, const QString &title);

// A top-bar action: shown as a button, or as a white icon button in an app bar.
struct SBTopAction
{
    IconGlyph icon;
    QString label;
    std::function<void()> action;
    bool primary = false;

    QPushButton *button(QWidget *parent = nullptr) const;
    QToolButton *appBarButton(QWidget *parent = nullptr) const;
};

// The search box: a search glyph and a borderless field; Enter submits.
class SBSearchField : public QFrame
{
    Q_OBJECT
public:
    explicit SBSearchField(const QString &hint = QStringLiteral("Soru metni ara…"),
                           QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);
    QLineEdit *field() const { return m_field; }

Q_SIGNALS:
    void submitted(const QString &text);

private:
    QLineEdit *m_field;
};

// Centred: an accent-tint square with the glyph, the title, the message and
// an optional action below.
class SBEmptyState : public QWidget
{
    Q_OBJECT
public:
    SBEmptyState(const IconGlyph &icon,
                 const QString &title,
                 const QString &message,
                 QWidget *action = nullptr,
                 QWidget *parent = nullptr);
    QString title() const;

private:
    QLabel *m_title;
};

// Centred: an accent spinner over a text.
class SBLoading : public QWidget
{
    Q_OBJECT
public:
    explicit SBLoading(const QString &text, QWidget *parent = nullptr);
};

// A rounded chip: accent when selected, field colours otherwise.
class SBFilterChip : public QAbstractButton
{
    Q_OBJECT
public:
    SBFilterChip(const QString &label, const IconGlyph &icon = {}, QWidget *parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_icon;
    bool m_selected = false;
};

// The small square close button of the sheet and dialog headers.
class SBCircleIconBtn : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SBCircleIconBtn(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The centred question-bank dialog: a warning tile, title and subtitle, the
// close button, the scrollable body and, when given, a right-aligned row of
// actions. A tap outside (Esc) or the close button ends it without a result.
class SBDialog : public QDialog
{
    Q_OBJECT
public:
    SBDialog(const QString &title,
             const QString &subtitle,
             QWidget *body,
             const QList<QWidget *> &actions,
             QWidget *parent);
    // The value the dialog ended with; invalid when none.
    QVariant sonuc() const { return m_result; }
    void finishWith(const QVariant &value);

private:
    QVariant m_result;
};

// The scroll-controlled bottom sheet with a header row (plus tile, title,
// close button) over its body. `chosen` carries the value it closed with;
// an invalid value when it was dismissed.
class SBBottomSheet : public BottomSheet
{
    Q_OBJECT
public:
    SBBottomSheet(QWidget *window, const QString &title, QWidget *body);
    void finishWith(const QVariant &value);
    void show() { open(); }

Q_SIGNALS:
    void chosen(const QVariant &value);

protected:
    int panelHeight(int width, int available) const override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_done = false;
    QScrollArea *m_scroll = nullptr;
};

// A modal card with a spinner and a text; Esc and taps outside do nothing.
class SBProgressDialog : public QDialog
{
    Q_OBJECT
public:
    SBProgressDialog(const QString &text, QWidget *parent);

protected:
    void reject() override {}
};
