/*
 * Makes the labels, icon plates and page background that the institution's pages share, and sets a
 * body into an account page. The two label makers differ only in wrapping and both pass through
 * `inTextLook`.
 */
#include "kurum_ui.h"

#include "widgets/app_shell.h"

#include <QVBoxLayout>

#include "theme/app_typography.h"
#include "theme/kurum_design.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/themed_label.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>

namespace KurumUi {

namespace {
// Sets the look on a label made by the caller and hands the same label back. Plain text is forced
// because QLabel would otherwise detect markup: a value such as "<b>" must show as typed.
QLabel *inTextLook(QLabel *label, int size, int weight, const QColor &color)
{
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppTypography::font(size, weight));
    ThemedLabel::setTextColor(label, color);
    return label;
}
} // namespace

QLabel *text(const QString &value, int size, int weight, const QColor &color, QWidget *parent)
{
    return inTextLook(WrapLabel::oneLine(value, parent), size, weight, color);
}

QLabel *wrappedText(const QString &value, int size, int weight, const QColor &color, QWidget *parent)
{
    return inTextLook(new WrapLabel(value, parent), size, weight, color);
}

QWidget *iconPlate(const IconGlyph &icon, const QColor &color, QWidget *parent, int side)
{
    auto *plate = new DecoratedBox(KurumDesign::iconPlate(color), parent);
    plate->setFixedSize(side, side);
    auto *layout = new QHBoxLayout(plate);
    layout->setContentsMargins(0, 0, 0, 0);
    // The icon takes 0.45 of the plate's side, 17.1 for the default 38.
    layout->addWidget(new IconLabel(icon, side * 0.45, color, plate), 0, Qt::AlignCenter);
    return plate;
}

void fillBackground(QWidget *page)
{
    // A plain child widget does not paint its window colour unless auto-fill is on.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, background());
    page->setPalette(palette);
}

QString oneDecimal(double value)
{
    // `QString::number` ignores the locale: 7 gives "7.0".
    return QString::number(value, 'f', 1);
}

} // namespace KurumUi

void KurumUi::hesapSayfasi(QWidget *page, QWidget *body, const QString &title)
{
    if (!title.isEmpty()) {
        AppShell::fill(page, {title, {QStringLiteral("Kurum"), QStringLiteral("Hesap")}, UserRole::kurum, body});
        return;
    }
    fillBackground(page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
}
