#pragma once

#include "core/rx.h"
#include "date_picker.h"
#include "decorated_box.h"
#include "icons/icons.h"

#include <QAbstractButton>
#include <QList>
#include <QTimer>

#include <functional>

class IconLabel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The box of the auth pages' fields: a surface with a soft shadow and an
// outline that turns brand blue while `editor` has the focus.
class AuthFieldBox : public DecoratedBox
{
    Q_OBJECT
public:
    explicit AuthFieldBox(QWidget *parent = nullptr);

protected:
    void watchFocus(QWidget *editor);
    // Lays the box out as a field that is picked from: `icon`, `editor` (its
    // focus outlines the box) and a chevron, which it returns.
    IconLabel *pickerRow(const IconGlyph &icon, QWidget *editor);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_focused = false;
};

// A text field of the auth pages with an optional prefix and suffix.
class AuthTextField : public AuthFieldBox
{
    Q_OBJECT
public:
    AuthTextField(QWidget *prefix, int maxLines, QWidget *parent = nullptr);

    // The one-line editor, or nullptr when the field takes several lines.
    QLineEdit *lineEdit() const { return m_line; }
    QPlainTextEdit *textEdit() const { return m_multi; }
    QString text() const;
    void setSuffix(QWidget *suffix);
    // Keeps the field and `value` equal both ways while the field lives.
    void bind(Rx<QString> &value);

private:
    void applyColors();

    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
};

// A drop-down in the fields' box: an icon at the start, the current entry's
// text (grey while that entry has no data) and a chevron. A press anywhere
// on the box opens the list.
class AuthChoiceField : public AuthFieldBox
{
    Q_OBJECT
public:
    explicit AuthChoiceField(const IconGlyph &icon, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_combo; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyColors();

    QComboBox *m_combo = nullptr;
    IconLabel *m_chevron = nullptr;
};

// A date in the fields' box: an icon at the start, the shared date picker's
// day (grey while none is chosen) and a chevron. A click anywhere on the box
// opens the calendar.
class AuthDateField : public AuthFieldBox
{
    Q_OBJECT
public:
    // `config` is the picker's, drawn without a frame of its own.
    AuthDateField(const IconGlyph &icon, DatePicker::Config config, QWidget *parent = nullptr);

    DatePicker *datePicker() const { return m_picker; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DatePicker *m_picker = nullptr;
    IconLabel *m_chevron = nullptr;
};

// The submit button of the auth pages: white icon and label on a gradient;
// while loading it cannot be pressed and shows only a white spinner.
class GradientButton : public QAbstractButton
{
    Q_OBJECT
public:
    GradientButton(const IconGlyph &icon, const QString &label, QWidget *parent = nullptr);

    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    // Follows an observable loading flag.
    void bindLoading(const Rx<bool> &loading);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_icon;
    bool m_loading = false;
    int m_angle = 0;
    QTimer m_spin;
};

// Factories of the auth form pieces; colours come from the current mode.
namespace AuthWidgets {

enum class TextCapitalization { none, words, sentences, characters };

struct InputOptions
{
    QString objectName;
    Qt::InputMethodHints keyboardType = Qt::ImhNone;
    int maxLines = 1;
    bool obscureText = false;
    QWidget *suffixIcon = nullptr;
    TextCapitalization textCapitalization = TextCapitalization::none;
};

// Flag, "+90" and a line before the number. The value holds the number
// as typed: "+90" is only shown. It takes digits only, as many as a
// national number has (kNationalPhoneDigits), after an optional leading 0.
inline constexpr int kNationalPhoneDigits = 10;
AuthTextField *phoneInputWithFlag(Rx<QString> *value, const QString &objectName = {},
                                  QWidget *parent = nullptr);
AuthTextField *inputField(Rx<QString> *value, const QString &hint, const IconGlyph &icon,
                          const InputOptions &options = {}, QWidget *parent = nullptr);
QWidget *phoneLoginNote(QWidget *parent = nullptr);
// The outer gradient box; its GradientButton is findChild<GradientButton *>().
QWidget *gradientButton(const QList<QColor> &colors, const IconGlyph &icon, bool loading,
                        const QString &label, std::function<void()> onPressed,
                        QWidget *parent = nullptr);

} // namespace AuthWidgets
