/*
 * Builds the styled widgets a profile editing form is put together from: cards, section titles,
 * captions, text fields, buttons and an upload progress row. Each builder makes its widget under
 * the given parent, so Qt's parent tree owns the result and the caller just places it. The two
 * text fields are bound both ways to an Rx<QString>, and the progress row follows signals of the
 * controller. Colours are read from the theme at build time and baked into style sheets or
 * pixmaps, so a widget already built keeps its colours until it is built again.
 */
#include "profil_duzenle_parcalari.h"

#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace DuzenleUi {

namespace {
QString parcaCss(const QColor &c)
{
    return AppTheme::css(c);
}

// Returns bare declarations without a selector; each caller wraps them in its own widget type, so
// the border does not spread to child widgets of other types.
QString fieldStyle()
{
    const AppColors &colors = AppTheme::colors();
    return QStringLiteral("border: 1px solid %1; border-radius: 10px; background: %2; color: %3; "
                          "padding: 6px 10px; font-size: 14px;")
        .arg(
            parcaCss(colors.inputBorder), parcaCss(colors.inputFill), parcaCss(colors.textPrimary));
}
} // namespace

// The name serves as both object name and "#name" selector, so it must be a valid style sheet id,
// and renaming the frame later drops its look. Children inside keep their own borders because the
// rule matches by id. Callers add their content through the frame's layout().
QFrame *card(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    const AppColors &colors = AppTheme::colors();
    frame->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 16px; }")
            .arg(name, parcaCss(colors.surface), parcaCss(colors.divider)));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(18, 16, 18, 18);
    column->setSpacing(12);
    return frame;
}

QWidget *sectionTitle(const IconGlyph &icon, const QString &title, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("sectionTitle"));
    // All section titles share one object name; this property tells them apart.
    box->setProperty("baslik", title);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *glyph = new QLabel(box);
    // Rendered for the box's pixel ratio at this moment, so the glyph stays sharp on scaled
    // screens.
    glyph->setPixmap(Icons::pixmap(icon, 18, DanismanUi::blue(), box->devicePixelRatioF()));
    row->addWidget(glyph);
    row->addWidget(DanismanPage::text(title, 16, 800, AppTheme::colors().textPrimary, box), 1);
    return box;
}

QLabel *label(const QString &text, QWidget *parent)
{
    return DanismanPage::text(text, 13, 700, AppTheme::colors().textBody, parent);
}

QLabel *help(const QString &text, QWidget *parent)
{
    auto *l = DanismanPage::text(text, 12, 400, AppTheme::colors().textMuted, parent);
    l->setWordWrap(true);
    return l;
}

// The name goes to the inner line edit, not to the returned box. The value is captured by
// reference in both directions of the binding, so it must outlive the field.
QWidget *formField(Rx<QString> &value,
                   const QString &labelText,
                   const IconGlyph &icon,
                   const QString &hint,
                   const QString &name,
                   QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(label(labelText, box));
    auto *edit = new QLineEdit(box);
    edit->setObjectName(name);
    edit->setAccessibleName(labelText);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(42);
    edit->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(fieldStyle()));
    edit->addAction(Icons::icon(icon, AppTheme::colors().textMuted), QLineEdit::LeadingPosition);
    // Filled before textChanged is connected, so showing the initial text does not write back to
    // the value.
    edit->setText(value());
    QObject::connect(
        edit, &QLineEdit::textChanged, edit, [&value](const QString &t) { value = t; });
    // Typing "a" sets the value to "a", and the comparison then finds both equal and leaves the
    // edit alone. Without it, each keystroke could call setText, which moves the cursor to the
    // end.
    value.subscribe(edit, [edit, &value] {
        if (edit->text() != value())
            edit->setText(value());
    });
    column->addWidget(edit);
    return box;
}

// Bound like formField, with the same lifetime rule for the value.
QWidget *multiLineField(Rx<QString> &value,
                        const QString &labelText,
                        const QString &hint,
                        int lines,
                        const QString &name,
                        QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(label(labelText, box));
    auto *edit = new QPlainTextEdit(box);
    edit->setObjectName(name);
    edit->setAccessibleName(labelText);
    edit->setPlaceholderText(hint);
    // Tab moves on to the next field instead of inserting a tab character.
    edit->setTabChangesFocus(true);
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit { %1 }").arg(fieldStyle()));
    // Set before the height is worked out, since fontMetrics() measures the widget's font. With a
    // line spacing of 20 px and 4 lines, the fixed height is 20 * 4 + 26 = 106 px; longer text
    // scrolls.
    edit->setFont(AppTypography::font(14));
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 26);
    edit->setPlainText(value());
    QObject::connect(
        edit, &QPlainTextEdit::textChanged, edit, [edit, &value] { value = edit->toPlainText(); });
    // The comparison matters even more here: setPlainText resets the cursor and clears the undo
    // history.
    value.subscribe(edit, [edit, &value] {
        if (edit->toPlainText() != value())
            edit->setPlainText(value());
    });
    column->addWidget(edit);
    return box;
}

QPushButton *
solidButton(const QString &text, const IconGlyph &icon, const QColor &color, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // A null glyph gives a button with text alone.
    if (!icon.isNull())
        b->setIcon(Icons::icon(icon, Qt::white));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(42);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                    "border-radius: 10px; padding: 6px 14px; font-weight: 700; }"
                                    "QPushButton:disabled { background: %2; }")
                         .arg(parcaCss(color), parcaCss(withOpacity(color, 0.6))));
    return b;
}

QPushButton *outlinedButton(const QString &text, const QColor &color, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(42);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: 1.5px "
                       "solid %1; border-radius: 10px; padding: 6px 14px; "
                       "font-weight: 700; }")
            .arg(parcaCss(color)));
    return b;
}

// The row shows itself while active() returns true. That function must not be empty, as it is
// called before this returns, and it is asked again just when one of the four signals below fires,
// so its answer should depend on those values. Pass a parent, or setVisible(true) would open the
// row as a window of its own.
QWidget *uploadProgress(DanismanProfileController *c,
                        std::function<bool()> active,
                        const QString &name,
                        QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *bar = new QProgressBar(box);
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    const QColor blue = DanismanUi::blue();
    bar->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                       "QProgressBar::chunk { background: %2; border-radius: 3px; }")
            .arg(parcaCss(withOpacity(blue, 0.15)), parcaCss(blue)));
    row->addWidget(bar, 1);
    auto *percent = DanismanPage::text({}, 12, 700, blue, box);
    percent->setObjectName(QStringLiteral("yuzde"));
    percent->setMinimumWidth(36);
    row->addWidget(percent);
    const auto refresh = [c, box, bar, percent, active] {
        // Takes progress as a fraction from 0 to 1 and cuts off decimals: 0.456 becomes 45, and
        // 100% appears only at a full 1.0.
        const int p = int(c->uploadProgress() * 100);
        bar->setValue(p);
        percent->setText(QString::number(p) + u'%');
        box->setVisible(active());
    };
    // With box as the context object, the connections end when the row is destroyed, so refresh
    // never touches deleted widgets.
    for (const RxSignal *s : {c->uploadProgress.notifier(),
                              c->isUploading.notifier(),
                              c->uploadingType.notifier(),
                              c->isAddingUzmanlik.notifier()})
        QObject::connect(s, &RxSignal::changed, box, refresh);
    // Sets the first state by hand, since no signal may have fired yet.
    refresh();
    return box;
}

} // namespace DuzenleUi
