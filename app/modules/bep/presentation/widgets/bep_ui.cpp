/*
 * Builds the small labels, headings, badges and text snippets that pages put together. Most
 * builders go through etiket(), which sets font, colour and wrapping in one place, so a change
 * there reaches headings and value pairs alike. Widgets are created without a parent, and the
 * caller has to place them in a layout or otherwise take ownership. Dates and initials use the
 * Turkish locale whatever the system language is.
 */
#include "bep_ui.h"

#include "modules/bep/core/theme/app_colors.h"
#include "theme/app_typography.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScrollArea>

namespace bep::ui {

QFont yazi(int px, int kalinlik)
{
    return AppTypography::font(px, kalinlik);
}

void renkVer(QLabel *etiket, const QColor &renk)
{
    // Works on a copy of the label's own palette, so its other colour roles stay as they were.
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, renk);
    p.setColor(QPalette::Text, renk);
    etiket->setPalette(p);
}

QLabel *etiket(const QString &metin, int px, int kalinlik, const QColor &renk, bool sar)
{
    auto *l = new QLabel(metin);
    l->setFont(yazi(px, kalinlik));
    // A default-constructed QColor is invalid, so leaving out the colour selects the dark text
    // colour.
    renkVer(l, renk.isValid() ? renk : AppColors::koyuMetin());
    l->setWordWrap(sar);
    // QLabel would otherwise guess the format and could render text that looks like markup as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    if (sar)
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return l;
}

QWidget *kaydirma(QWidget *icerik)
{
    return plainScrollArea(icerik, nullptr);
}

QWidget *yukleniyor()
{
    auto *sayfa = new QWidget;
    auto *kolon = new QVBoxLayout(sayfa);
    auto *donen = new QProgressBar;
    // An equal minimum and maximum of 0 puts QProgressBar in its busy state, with no percentage.
    donen->setRange(0, 0);
    donen->setTextVisible(false);
    donen->setMaximumWidth(160);
    kolon->addStretch();
    kolon->addWidget(donen, 0, Qt::AlignCenter);
    kolon->addStretch();
    return sayfa;
}

QString basHarfler(const QString &ad)
{
    // Skipping empty parts keeps doubled or leading spaces from counting as words; an empty name
    // gives an empty string.
    const QStringList parcalar = ad.split(u' ', Qt::SkipEmptyParts);
    QString sonuc;
    // The Turkish locale matters for the dotted i: "ismail can demir" gives "İC", where plain
    // upper-casing would give "IC".
    for (qsizetype i = 0; i < qMin<qsizetype>(2, parcalar.size()); ++i)
        sonuc += QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(parcalar.at(i).left(1));
    return sonuc;
}

QString tarih(const QDateTime &zaman, const QString &desen)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(zaman, desen);
}

QString tarih(const std::optional<QDateTime> &zaman, const QString &desen, const QString &yoksa)
{
    return zaman ? tarih(*zaman, desen) : yoksa;
}

QWidget *numaraRozeti(int numara)
{
    auto *r = new Rozet(
        28,
        [] {
            QLinearGradient g(0, 0, 1, 1);
            // Coordinates from 0 to 1 are relative to the painted shape, so the gradient needs no
            // knowledge of the badge size.
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, AppColors::primaryNavy());
            g.setColorAt(1, AppColors::primaryNavy());
            return g;
        },
        QString::number(numara));
    // Half of the 28 px side, which rounds the square into a circle.
    r->setYaricap(14);
    return r;
}

QWidget *bolumBasligi(const QString &baslik, const IconGlyph &ikon)
{
    auto *w = new QWidget;
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new Rozet(
        30, [] { return AppColors::aktifPalet().primaryGradient(); }, ikon));
    row->addWidget(etiket(baslik, 16, 700), 1);
    return w;
}

QWidget *renkliBaslik(const QString &baslik, const IconGlyph &ikon)
{
    auto *w = new QWidget;
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new IconLabel(ikon, 20, AppColors::primaryNavy()));
    row->addWidget(etiket(baslik, 15, 700, AppColors::primaryNavy()), 1);
    return w;
}

QWidget *bilgiCifti(const QString &etiketMetni, const QString &deger, int genislik)
{
    auto *w = new QWidget;
    // The fixed width makes long values wrap within the column instead of widening it.
    w->setFixedWidth(genislik);
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    col->addWidget(etiket(etiketMetni, 12, 400, AppColors::sonukMetin()));
    col->addWidget(etiket(deger, 14, 600, AppColors::koyuMetin(), true));
    return w;
}

QColor durumRengi(BepDurum durum)
{
    switch (durum) {
    case BepDurum::taslak:
        return AppColors::amber();
    case BepDurum::aktif:
        return AppColors::yesil();
    case BepDurum::tamamlandi:
        return AppColors::camgobegi();
    // Archived plans leave the switch and share the muted colour below with any value outside the
    // enum.
    case BepDurum::arsiv:
        break;
    }
    return AppColors::sonukMetin();
}

} // namespace bep::ui
