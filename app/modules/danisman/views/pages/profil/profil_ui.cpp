/*
 * Turns stored profile values into what the user sees: approval codes into a colour, an icon and a
 * label, ISO dates into Turkish text, ratings into a star row. Expertise data takes two steps:
 * uzmanlikCipleri merges three lists into ordered chip records, and uzmanlikCipKutusu builds a
 * widget for each through cip. The functions share no mutable state. Colours are read from the
 * theme during the call and written into style sheets and pixmaps, so a theme change needs the
 * widgets built again. Each widget is created under the parent it is given, and the caller places
 * it in a layout.
 */
#include "profil_ui.h"

#include "modules/ortak/models/danisman_uzmanlik_model.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/flow_layout.h"

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace ProfilUi {

Onay onayOf(const QString &code)
{
    // The match is exact and case-sensitive. An empty or unknown code falls through to bekliyor,
    // so an unexpected value shows as waiting and not as approved.
    if (code == u"onaylandi")
        return Onay::onaylandi;
    if (code == u"reddedildi")
        return Onay::reddedildi;
    return Onay::bekliyor;
}

QColor amber()
{
    return AppTheme::isDark() ? QColor(0xFF, 0xCA, 0x28) : QColor(0xFF, 0xC1, 0x07);
}

QColor renk(Onay onay)
{
    // No default label: each enumerator is named, so a compiler can warn when Onay grows. The
    // waiting case breaks out to the shared return below, which also serves any value outside the
    // enum. ikon and etiket are built the same way, and the three must stay in step.
    switch (onay) {
    case Onay::onaylandi:
        return DanismanUi::green();
    case Onay::reddedildi:
        return DanismanUi::red();
    case Onay::bekliyor:
        break;
    }
    return amber();
}

IconGlyph ikon(Onay onay)
{
    switch (onay) {
    case Onay::onaylandi:
        return MaterialIcon::verified;
    case Onay::reddedildi:
        return Fa::ban;
    case Onay::bekliyor:
        break;
    }
    return Fa::hourglass;
}

QString etiket(Onay onay)
{
    switch (onay) {
    case Onay::onaylandi:
        return QStringLiteral("Onaylandı");
    case Onay::reddedildi:
        return QStringLiteral("Reddedildi");
    case Onay::bekliyor:
        break;
    }
    return QStringLiteral("Onay Bekliyor");
}

QString cinsiyetMetni(const QString &code)
{
    if (code == u"erkek")
        return QStringLiteral("Erkek");
    if (code == u"kadin")
        return QStringLiteral("Kadın");
    return QStringLiteral("Belirtilmemiş");
}

QString tarihMetni(const QDate &date)
{
    // The locale is fixed, so month names stay Turkish whatever the system language is: 2024-03-05
    // gives "05 Mart 2024". An invalid date gives an empty string; the text overload checks
    // validity before it calls this one.
    return QLocale(QLocale::Turkish, QLocale::Turkey)
        .toString(date, QStringLiteral("dd MMMM yyyy"));
}

QString tarihMetni(const QString &text)
{
    // Up to three parses, each tried when the one before gave no valid date: plain ISO date, ISO
    // date-time, ISO date-time with milliseconds. The day is taken as written, without time zone
    // conversion, so "2024-03-05T23:30:00Z" stays on 5 March.
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODateWithMs).date();
    return date.isValid() ? tarihMetni(date) : text;
}

int doluYildiz(double rating)
{
    // Clamping happens before the cast, because converting a double outside the range of int is
    // undefined. 4.9 gives 4, -1 gives 0 and 7.2 gives 5; there are no half stars.
    return int(std::clamp(std::floor(rating), 0.0, 5.0));
}

QString puanMetni(double rating, int count)
{
    // The number is rounded to one decimal while doluYildiz rounds down, so 4.96 reads "5.0"
    // beside four filled stars.
    return QString::number(rating, 'f', 1) + QStringLiteral(" (") + QString::number(count) + u')';
}

QWidget *puanSatiri(double rating, int count, const QColor &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("puanSatiri"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    const int dolu = doluYildiz(rating);
    const QColor gold(0xFF, 0xB3, 0x00);
    // Indexes below dolu get the solid star and the rest the outline: a rating of 4.3 fills 0 to 3
    // and leaves 4 empty. The object name records the same choice, so filled and empty stars can
    // be told apart by name.
    for (int i = 0; i < 5; ++i) {
        auto *star = new QLabel(row);
        star->setObjectName(i < dolu ? QStringLiteral("doluYildiz") : QStringLiteral("bosYildiz"));
        const IconGlyph glyph = i < dolu ? Fa::star : Fa::starRegular;
        star->setPixmap(Icons::pixmap(glyph, 15, gold, row->devicePixelRatioF()));
        star->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        line->addWidget(star);
    }
    line->addSpacing(6);
    auto *label = DanismanPage::text(puanMetni(rating, count), 13, 600, text, row);
    label->setObjectName(QStringLiteral("puanMetni"));
    line->addWidget(label);
    return row;
}

QFrame *cip(const IconGlyph &glyph,
            const QString &text,
            const QColor &color,
            QWidget *parent,
            const QString &suffix)
{
    auto *chip = new QFrame(parent);
    chip->setObjectName(QStringLiteral("profilCip"));
    // Keeps the bare text on the frame, without the suffix, so the chip can be identified without
    // searching its labels.
    chip->setProperty("cipMetni", text);
    // The rule is bound to the object name, so the border and tint apply to the frame and are not
    // repeated on the labels inside it. Renaming the object without changing the selector would
    // drop the styling.
    chip->setStyleSheet(
        QStringLiteral("#profilCip { background: %1; border: 1px solid %2; "
                       "border-radius: 14px; }")
            .arg(AppTheme::css(withOpacity(color, 0.12)), AppTheme::css(withOpacity(color, 0.35))));
    auto *line = new QHBoxLayout(chip);
    line->setContentsMargins(10, 5, 12, 5);
    line->setSpacing(6);
    // Without a glyph no label is added at all; an empty one would still cost the layout its 6 px
    // spacing before the text.
    if (!glyph.isNull()) {
        auto *icon = new QLabel(chip);
        icon->setPixmap(Icons::pixmap(glyph, 13, color, chip->devicePixelRatioF()));
        icon->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        line->addWidget(icon);
    }
    // Bright saturated colours (amber) are too pale for text on their tint.
    const bool pale
        = !AppTheme::isDark() && color.lightnessF() > 0.45 && color.hslSaturationF() > 0.8;
    // Only the text is darkened; icon, border and tint keep the given colour. The light theme's
    // amber (255, 193, 7) has lightness 0.51 and saturation 1.0, so it counts as pale, and
    // darker(150) divides its brightness by 1.5, giving about (170, 129, 5).
    const QColor ink = pale ? color.darker(150) : color;
    line->addWidget(DanismanPage::text(text, 13, 600, ink, chip));
    if (!suffix.isEmpty())
        line->addWidget(DanismanPage::text(suffix, 11, 500, AppTheme::colors().textMuted, chip));
    return chip;
}

QList<UzmanlikCipi> uzmanlikCipleri(const QList<DanismanUzmanlikModel> &onayli,
                                    const QList<DanismanUzmanlikModel> &bekleyen,
                                    const QStringList &alanlar)
{
    QList<UzmanlikCipi> out;
    // Collects the names of approved and pending records to filter the plain areas. With A
    // approved, B pending and areas A and C, the result is A onayli, B bekleyen, C duz. The
    // records themselves are not filtered: a name that is both approved and pending gives two
    // chips.
    QSet<QString> adlar;
    for (const auto &u : onayli) {
        out.append({UzmanlikCipi::Tur::onayli, u.uzmanlikAdi});
        adlar.insert(u.uzmanlikAdi);
    }
    for (const auto &u : bekleyen) {
        out.append({UzmanlikCipi::Tur::bekleyen, u.uzmanlikAdi});
        adlar.insert(u.uzmanlikAdi);
    }
    for (const QString &alan : alanlar)
        if (!adlar.contains(alan))
            out.append({UzmanlikCipi::Tur::duz, alan});
    return out;
}

QWidget *uzmanlikCipKutusu(const QList<UzmanlikCipi> &chips, bool narrow, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *flow = new FlowLayout(box, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // Counts plain chips alone, so their colours start from the first palette position however
    // many approved or pending chips come before.
    int plain = 0;
    for (const UzmanlikCipi &c : chips) {
        QFrame *chip = nullptr;
        // Every Tur needs a case here: chip stays null for a value without one, and it goes
        // straight to the layout after the switch.
        switch (c.tur) {
        case UzmanlikCipi::Tur::onayli:
            chip = cip(MaterialIcon::verified, c.ad, DanismanUi::green(), box);
            chip->setProperty("tur", QStringLiteral("onayli"));
            break;
        case UzmanlikCipi::Tur::bekleyen:
            chip = cip(Fa::hourglass,
                       c.ad,
                       amber(),
                       box,
                       narrow ? QString() : QStringLiteral("(Onay Bekliyor)"));
            chip->setProperty("tur", QStringLiteral("bekleyen"));
            break;
        case UzmanlikCipi::Tur::duz:
            chip = narrow ? cip(Fa::circleCheck, c.ad, DanismanUi::konumPaleti(plain).from, box)
                          : cip({}, c.ad, AppTheme::colors().textBody, box);
            chip->setProperty("tur", QStringLiteral("duz"));
            // The position wraps after six, so the seventh plain chip carries 0 again. It is set
            // in the wide layout too, although the chip there uses the body text colour.
            chip->setProperty("palet", plain % 6);
            ++plain;
            break;
        }
        flow->addWidget(chip);
    }
    return box;
}

QFrame *dogrulanmisEtiketi(QWidget *parent)
{
    const QColor green = DanismanUi::green();
    auto *badge = new QFrame(parent);
    badge->setObjectName(QStringLiteral("dogrulanmisEtiketi"));
    badge->setStyleSheet(
        QStringLiteral("#dogrulanmisEtiketi { background: %1; border-radius: 8px; }")
            .arg(AppTheme::css(withOpacity(green, 0.15))));
    // The size hint acts as the smallest width and the height is fixed, so a tight row can't
    // squeeze the badge and a tall one can't stretch it.
    badge->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(badge);
    row->setContentsMargins(4, 1, 5, 1);
    row->setSpacing(2);
    auto *icon = new QLabel(badge);
    icon->setPixmap(Icons::pixmap(MaterialIcon::verified, 11, green, badge->devicePixelRatioF()));
    row->addWidget(icon);
    auto *text = DanismanPage::text(QStringLiteral("Doğrulanmış"), 10, 700, green, badge);
    // Measures the word in the label's own font and adds 2 px of slack, so the layout can't shrink
    // the label below its text.
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(text->text()) + 2);
    row->addWidget(text);
    return badge;
}

QPushButton *dogrulaButonu(QWidget *parent)
{
    // Builds the look alone; whoever asks for the button connects its clicked signal.
    auto *verify = new QPushButton(QStringLiteral("Doğrula"), parent);
    verify->setObjectName(QStringLiteral("dogrulaButton"));
    verify->setCursor(Qt::PointingHandCursor);
    verify->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 8px; padding: 4px 10px; font-weight: 700; "
                       "font-size: 12px; }")
            .arg(AppTheme::css(DanismanUi::blue())));
    return verify;
}

} // namespace ProfilUi
