/*
 * Draws the study plan from CalismaPlaniState and rebuilds all of its content in guncelle()
 * whenever the chosen day or the set of ticks changes. Clicks never alter the widgets' look
 * directly: they call gunSec or degistir on the state, whose notifiers ask the shared
 * CoalescedUpdate for a rebuild. Days are numbered 1 to 7 from Monday throughout, and lists of day
 * names are read at that number minus one. The page frame, the scroll area and m_icerik itself are
 * made once and outlive the rebuilds.
 */
#include "ogrenci_calisma_plani_view.h"

#include "core/clock.h"
#include "modules/ogrenci/controllers/calisma_plani_state.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/app_shell.h"
#include "widgets/coalesced_update.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/akademi_glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
using S = CalismaPlaniState;
const QColor kPlanMavi = QColor::fromRgba(0xFF005DA9);

// Green, red and amber have a lighter shade for the dark theme; the other colours are the same in
// both. There is no default label, so a compiler with switch warnings on can point out a new Renk
// value. The return after the switch covers a value outside the enum.
QColor renkOf(S::Renk r)
{
    const bool koyu = AppTheme::isDark();
    switch (r) {
    case S::Renk::mavi:
        return kPlanMavi;
    case S::Renk::turuncu:
        return QColor::fromRgba(0xFFF58220);
    case S::Renk::yesil:
        return QColor::fromRgba(koyu ? 0xFF66BB6A : 0xFF43A047);
    case S::Renk::camgobegi:
        return QColor::fromRgba(0xFF00AEEF);
    case S::Renk::mor:
        return QColor::fromRgba(0xFF9C27B0);
    case S::Renk::pembe:
        return QColor::fromRgba(0xFFE91E63);
    case S::Renk::turkuaz:
        return QColor::fromRgba(0xFF009688);
    case S::Renk::kahve:
        return QColor::fromRgba(0xFF795548);
    case S::Renk::griMavi:
        return QColor::fromRgba(0xFF607D8B);
    case S::Renk::kirmizi:
        return QColor::fromRgba(koyu ? 0xFFEF5350 : 0xFFE53935);
    case S::Renk::kehribar:
        return QColor::fromRgba(koyu ? 0xFFFFCA28 : 0xFFFFA000);
    }
    return kPlanMavi;
}

// The table is built on the first call and kept. A name that is not in it gets Fa::book, which
// differs from the open book given for the name "book".
IconGlyph ikonOf(const QString &ad)
{
    static const QHash<QString, IconGlyph> t{{"calculator", Fa::calculator},
                                             {"book", Fa::bookOpen},
                                             {"atom", Fa::atom},
                                             {"flask", Fa::flask},
                                             {"shapes", Fa::shapes},
                                             {"landmark", Fa::landmark},
                                             {"dna", Fa::dna},
                                             {"microscope", Fa::microscope},
                                             {"bolt", Fa::boltSolid},
                                             {"globe", Fa::earthEurope},
                                             {"document", Fa::fileRegular},
                                             {"balance", Fa::scaleBalanced},
                                             {"warning", Fa::triangleExclamation},
                                             {"pie", Fa::chartPie},
                                             {"repeat", Fa::arrowsRotate},
                                             {"search", Fa::magnifyingGlass},
                                             {"calendar", Fa::calendarCheck}};
    return t.value(ad, Fa::book);
}

QLabel *yazi(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    return OgrenciUi::yazi(t, size, weight, color, parent);
}
} // namespace

// The state is a child of the page and is destroyed with it, so the ticks go too. It receives the
// date once, at construction.
OgrenciCalismaPlaniView::OgrenciCalismaPlaniView(bool standalone, QWidget *parent)
    : QWidget(parent)
    , m_state(new CalismaPlaniState(Clock::now().date(), this))
{
    setObjectName(QStringLiteral("ogrenciCalismaPlaniView"));
    QScrollArea *scroll = plainScrollArea();
    m_govde = new QWidget;
    m_govde->setObjectName(QStringLiteral("calismaPlaniGovde"));
    m_icerik = new QVBoxLayout(m_govde);
    m_icerik->setSpacing(16);
    scroll->setWidget(m_govde);
    OgrenciUi::sayfaCercevesi(this, scroll, standalone, QStringLiteral("Çalışma Planı"));
    // Both notifiers share one requester, so choosing a day and ticking a task in quick succession
    // need not cost a rebuild each. The direct call at the end puts the first content in place
    // without waiting for a change.
    auto *guncelleme = new CoalescedUpdate(this, [this] { guncelle(); });
    m_state->seciliGun.subscribe(this, guncelleme->requester());
    m_state->tamamlananlar.subscribe(this, guncelleme->requester());
    guncelle();
}

void OgrenciCalismaPlaniView::resizeEvent(QResizeEvent *event)
{
    // Margins are set here because they depend on the width: 16 on mobile sizes, 28 otherwise.
    // guncelle() only takes items out of the layout, so the margins survive a rebuild.
    QWidget::resizeEvent(event);
    const int kenar = AppBreakpoints::isMobile(this) ? 16 : 28;
    m_icerik->setContentsMargins(kenar, kenar, kenar, kenar);
}

void OgrenciCalismaPlaniView::guncelle()
{
    // Runs after the event that asked for it, never inside a handler of
    // the widgets it replaces.
    while (QLayoutItem *item = m_icerik->takeAt(0)) {
        // Each entry of m_icerik is a single widget or the final stretch, so deleting the widget
        // also removes its inner layouts and children. For the stretch widget() is null, and
        // deleting null does nothing. The widget has to be fetched before its item is deleted. An
        // entry added as a bare layout would leave its widgets behind, so wrap new rows in a
        // widget.
        delete item->widget();
        delete item;
    }
    QWidget *w = m_govde;
    const AppColors &c = AppTheme::colors();
    // Read again on every rebuild, unlike the date given to the state. If the page stays open past
    // midnight, the next rebuild moves the "today" mark while the chosen day stays as it was.
    const QDate bugun = Clock::now().date();

    auto *alt = new QWidget(w);
    auto *ah = new QHBoxLayout(alt);
    ah->setContentsMargins(0, 0, 0, 0);
    ah->addWidget(new IconLabel(Fa::bookOpen, 15, kPlanMavi, alt));
    ah->addWidget(
        yazi(QStringLiteral("Günlük ve haftalık çalışma programınız"), 14, 500, c.textMuted, alt),
        1);
    m_icerik->addWidget(alt);
    QLabel *not_ = yazi(QStringLiteral("Örnek plan: bu hafta programı herkese aynı gösterilir;"
                                       " danışmanınızın hazırladığı program \"Ders Programım\""
                                       " sayfasındadır. İşaretler kaydedilmez."),
                        12,
                        500,
                        c.textBody,
                        w);
    not_->setObjectName(QStringLiteral("calismaPlaniOrnekNotu"));
    not_->setWordWrap(true);
    not_->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px;"
                                       " padding: 8px 12px;")
                            .arg(AppTheme::css(c.textBody), AppTheme::css(c.infoBackground)));
    m_icerik->addWidget(not_);

    // The week's figures.
    auto *hafta = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF1E88E5),
                                                                   QColor::fromRgba(0xFF005DA9)}),
                                                 16,
                                                 {},
                                                 0,
                                                 {}},
                                   w);
    hafta->setObjectName(QStringLiteral("calismaPlaniHafta"));
    auto *hh = new QHBoxLayout(hafta);
    hh->setContentsMargins(18, 16, 18, 16);
    // Adds one column to the banner. The equal stretch of 1 lets the figures share the width, and
    // the object name goes on the number, not on its caption.
    const auto mini
        = [hafta, hh](const QString &deger, const QString &etiket, const QString &name) {
              auto *col = new QVBoxLayout;
              col->setSpacing(2);
              QLabel *d = OgrenciUi::yazi(deger, 20, 800, Qt::white, hafta);
              d->setObjectName(name);
              d->setAlignment(Qt::AlignCenter);
              col->addWidget(d);
              QLabel *e = OgrenciUi::yazi(etiket, 12, 500, QColor(255, 255, 255, 210), hafta);
              e->setAlignment(Qt::AlignCenter);
              col->addWidget(e);
              hh->addLayout(col, 1);
          };
    mini(QStringLiteral("%1 ders").arg(S::toplamGorev()),
         QStringLiteral("📅 Bu Hafta"),
         QStringLiteral("calismaPlaniBuHafta"));
    // QDate counts Monday as 1 and Sunday as 7, the numbering that gorevler() is also given for
    // the chosen day. On a Wednesday this asks for day 3, whichever day is selected in the strip.
    mini(QStringLiteral("%1 ders").arg(S::gorevler(bugun.dayOfWeek()).size()),
         QStringLiteral("📖 Bugün"),
         QStringLiteral("calismaPlaniBugun"));
    // This is the size of the whole set of ticks, so it does not change when another day is
    // chosen.
    mini(QString::number(m_state->tamamlananlar().size()),
         QStringLiteral("✅ Tamamlanan"),
         QStringLiteral("calismaPlaniTamamlanan"));
    m_icerik->addWidget(hafta);

    // The week strip.
    auto *serit = new QWidget(w);
    serit->setObjectName(QStringLiteral("calismaPlaniSerit"));
    auto *sh = new QHBoxLayout(serit);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->setSpacing(6);
    // The strip adds 0 to 6 days to this date. If today is Wednesday the 1st, it starts on Monday
    // in the previous month, and the button for i = 2 shows 1 and selects day 3.
    const QDate pazartesi = S::haftaBasi(bugun);
    for (int i = 0; i < 7; ++i) {
        const QDate gun = pazartesi.addDays(i);
        const bool secili = m_state->seciliGun() == i + 1;
        // Day and month are enough here: seven dates in a row cannot contain the same pair twice.
        const bool bugunMu = gun.day() == bugun.day() && gun.month() == bugun.month();
        auto *b = new QPushButton(
            S::kisaGunAdlari().at(i) + QLatin1Char('\n') + QString::number(gun.day()), serit);
        b->setObjectName(QStringLiteral("calismaPlaniGun%1").arg(i + 1));
        b->setCursor(Qt::PointingHandCursor);
        b->setFixedHeight(72);
        b->setMinimumWidth(40);
        b->setFont(AppTypography::font(13, 700));
        // The two properties make the button's state readable from outside; the style below is
        // worked out from the same flags. When today is also the chosen day, "bugun" is false and
        // the filled look wins over the outline.
        b->setProperty("secili", secili);
        b->setProperty("bugun", bugunMu && !secili);
        b->setStyleSheet(
            QStringLiteral("QPushButton { border-radius: 12px; background: %1; color: %2;"
                           " border: %3; }")
                .arg(secili ? AppTheme::css(kPlanMavi) : AppTheme::css(c.card),
                     secili ? QStringLiteral("white") : AppTheme::css(c.textPrimary),
                     bugunMu && !secili
                         ? QStringLiteral("1.5px solid %1").arg(AppTheme::css(kPlanMavi))
                         : QStringLiteral("1px solid %1").arg(AppTheme::css(c.divider))));
        // A constant for each pass, captured by value, so every button keeps its own day after the
        // loop has moved on.
        const int g = i + 1;
        connect(b, &QPushButton::clicked, this, [this, g] { m_state->gunSec(g); });
        sh->addWidget(b, 1);
    }
    m_icerik->addWidget(serit);

    // The day's tasks.
    const int secili = m_state->seciliGun();
    // at() does not accept an index out of range, so the state's day must stay within 1 to 7.
    const QString gunAdi = S::gunAdlari().at(secili - 1);
    const QList<S::Gorev> gorevler = S::gorevler(secili);
    // A day without tasks is shown as a rest day, with no heading and no task cards.
    if (gorevler.isEmpty()) {
        m_icerik->addWidget(
            OgrenciUi::bosDurum(Fa::mugHot,
                                QStringLiteral("%1 günü dinlenme zamanı! ☕").arg(gunAdi),
                                {},
                                QStringLiteral("calismaPlaniDinlenme"),
                                w));
    } else {
        QLabel *bas = yazi(QStringLiteral("%1 · %2 ders").arg(gunAdi).arg(gorevler.size()),
                           17,
                           800,
                           c.textPrimary,
                           w);
        bas->setObjectName(QStringLiteral("calismaPlaniGunBasligi"));
        m_icerik->addWidget(bas);
        for (int i = 0; i < gorevler.size(); ++i) {
            const S::Gorev &g = gorevler.at(i);
            // The key is made from the day and the position in the list, so a tick belongs to a
            // place, not to a subject. Reordering a day's tasks while ticks exist would move them
            // to other lessons.
            const int key = S::anahtar(secili, i);
            const bool tamam = m_state->tamamMi(key);
            const QColor renk = renkOf(g.renk);
            QColor zemin = c.card;
            // A finished task fades: its card drops to 75% opacity and its border becomes green at
            // 35%. An open task keeps the plain card and divider colours.
            if (tamam)
                zemin.setAlphaF(0.75);
            QColor kenar = tamam ? QColor::fromRgba(0xFF43A047) : c.divider;
            if (tamam)
                kenar.setAlphaF(0.35);
            auto *k = new DecoratedBox(BoxDecoration{zemin, 14, kenar, 1, {}}, w);
            k->setObjectName(QStringLiteral("calismaPlaniGorev"));
            auto *row = new QHBoxLayout(k);
            // There is no left margin, so the colour strip sits on the card's edge. The vertical
            // padding is on the text column instead, which lets the strip run the full height.
            row->setContentsMargins(0, 0, 14, 0);
            row->setSpacing(12);
            auto *serit2 = new DecoratedBox(BoxDecoration{renk, 2, {}, 0, {}}, k);
            serit2->setFixedWidth(4);
            row->addWidget(serit2);
            // A copy at 12% opacity for the icon's tile; renk itself stays solid for the icon
            // drawn on it.
            QColor acik = renk;
            acik.setAlphaF(0.12);
            auto *kutu = new DecoratedBox(BoxDecoration{acik, 10, {}, 0, {}}, k);
            kutu->setFixedSize(40, 40);
            auto *kl = new QVBoxLayout(kutu);
            kl->setContentsMargins(0, 0, 0, 0);
            kl->addWidget(new IconLabel(ikonOf(g.ikon), 17, renk, kutu), 0, Qt::AlignCenter);
            row->addWidget(kutu);
            auto *col = new QVBoxLayout;
            col->setContentsMargins(0, 12, 0, 12);
            col->setSpacing(3);
            QLabel *ders = yazi(g.ders, 15, 700, c.textPrimary, k);
            ders->setObjectName(QStringLiteral("calismaPlaniDers"));
            // font() returns a copy, so the strike-through takes effect only once the font is set
            // back on the label.
            QFont f = ders->font();
            f.setStrikeOut(tamam);
            ders->setFont(f);
            col->addWidget(ders);
            col->addWidget(yazi(g.konu, 12, 500, c.textBody, k));
            auto *saat = new QHBoxLayout;
            saat->setSpacing(5);
            saat->addWidget(new IconLabel(Fa::clock, 11, c.textMuted, k));
            saat->addWidget(yazi(g.saat, 12, 500, c.textMuted, k));
            saat->addStretch();
            col->addLayout(saat);
            row->addLayout(col, 1);
            auto *dugme = new QPushButton(k);
            dugme->setObjectName(QStringLiteral("calismaPlaniTik"));
            dugme->setFixedSize(32, 32);
            dugme->setCursor(Qt::PointingHandCursor);
            // A click flips the button at once, and the rebuild then replaces it with one drawn
            // from the state. setChecked() does not emit clicked, so restoring a tick here does
            // not toggle the state again.
            dugme->setCheckable(true);
            dugme->setChecked(tamam);
            // The button has no text, so this name is what a screen reader has to go on. It states
            // the result when ticked and the action when not, and the tooltip repeats it.
            dugme->setAccessibleName(tamam ? QStringLiteral("Tamamlandı")
                                           : QStringLiteral("Tamamla"));
            dugme->setToolTip(dugme->accessibleName());
            if (tamam)
                dugme->setIcon(Icons::icon(Fa::check, Qt::white));
            // A radius of 16 is half of the fixed 32 pixel size, which makes the button round.
            dugme->setStyleSheet(
                tamam ? QStringLiteral("QPushButton { border-radius: 16px; background: #43A047;"
                                       " border: none; }")
                      : QStringLiteral("QPushButton { border-radius: 16px; background: transparent;"
                                       " border: 2px solid %1; }")
                            .arg(AppTheme::css(c.textHint)));
            connect(dugme, &QPushButton::clicked, this, [this, key] { m_state->degistir(key); });
            row->addWidget(dugme);
            m_icerik->addWidget(k);
        }
    }
    // Takes up the spare height so that the cards stay at the top. It is removed with the other
    // items at the next rebuild.
    m_icerik->addStretch();
}
