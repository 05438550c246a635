/*
 * Turns a section's declaration into a widget by handing it to the one builder that fits. Builders
 * of live sections also give back an update function, which asks the declaration's own function
 * for fresh data and puts it into the widgets; `kur` runs it once and then on each signal the
 * section names. The update functions copy what they need from the declaration, but they use this
 * object for the page's context, so it has to outlive the widgets. Buttons are made in one place
 * for all sections and look after their own busy state, text and icon.
 */
#include "ofis_ozel_bolum.h"

#include "ofis_deger_satiri.h"
#include "ofis_onizleme.h"
#include "ofis_oran_karti.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_formlari.h"
#include "ofis_sayfa_view.h"
#include "ofis_zaman_satiri.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/views/kart/liste_parcalari.h"
#include "modules/kurum/views/kurum_ui.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/busy_button.h"
#include "widgets/decorated_box.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/wrap_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Ofis;
using OfisParcalari::inceCubuk;
using OfisParcalari::kenarliKutu;

QWidget *OfisOzelBolum::kur(const Bolum &b, QWidget *parent)
{
    QWidget *w = nullptr;
    // Filled in by the chosen builder through a reference; the branch without live data returns
    // before it is called, as an empty function would throw.
    std::function<void()> guncelle;
    // The first match wins, so the order is part of the meaning: a section with both `oran` and
    // `kutular` is drawn as a share card. `kutular` comes before the fixed sections, so there
    // `isDugmesi` becomes a button in the heading and not a section of its own.
    if (b.degerGruplari)
        w = degerBolumu(b, parent, guncelle);
    else if (b.oran)
        w = oranKarti(b, parent, guncelle);
    else if (!b.cipSecimi.degerler.isEmpty())
        w = cipSecimi(b, parent, guncelle);
    else if (b.canliSatir)
        w = canliSatir(b, parent, guncelle);
    else if (b.formHesabi)
        w = formBolumu(b, parent, guncelle);
    else if (b.kutular)
        w = ozetKutulariKur(b, parent, guncelle);
    else
        return sabitKur(b, parent);
    // Fills the widget before it is handed out; the signals below only report later changes.
    guncelle();
    if (b.degisimler) {
        // The widget is the receiver, so these connections end with it. Each one holds its own
        // copy of the update function.
        for (const RxSignal *degisim : b.degisimler(m_b.k()))
            QObject::connect(degisim, &RxSignal::changed, w, guncelle);
    }
    return w;
}

QWidget *OfisOzelBolum::degerBolumu(const Bolum &b, QWidget *parent, std::function<void()> &guncelle)
{
    auto *bolumler = new OfisDegerBolumleri(b.degerGonder, parent);
    // Connected only when there is a handler, since calling an empty function would throw.
    if (b.yazildi)
        QObject::connect(bolumler, &OfisDegerBolumleri::yazildi, bolumler, b.yazildi);
    guncelle = [this, bolumler, fn = b.degerGruplari] { bolumler->goster(fn(m_b.k())); };
    return bolumler;
}

QWidget *OfisOzelBolum::oranKarti(const Bolum &b, QWidget *parent, std::function<void()> &guncelle)
{
    // The fallback makes sure the card gets a function it can call, which its constructor does at
    // once.
    const auto renk = b.oranRengi ? b.oranRengi : [](double) { return RoleColorScheme::of(UserRole::kurum).primary; };
    auto *kart = new OfisOranKarti(b.oranHalka ? OfisOranKarti::Bicim::halka : OfisOranKarti::Bicim::kare, renk,
                                   b.oranIpucu, parent);
    guncelle = [this, kart, fn = b.oran] {
        const OranDurumu d = fn(m_b.k());
        kart->setDurum(d.n, d.toplam, d.metin);
    };
    return kart;
}

QWidget *OfisOzelBolum::cipSecimi(const Bolum &b, QWidget *parent, std::function<void()> &guncelle)
{
    const CipSecimi &cs = b.cipSecimi;
    auto *kutu = new QWidget(parent);
    kutu->setObjectName(QStringLiteral("cipSecimi"));
    auto *col = new QVBoxLayout(kutu);
    // In line with the section titles and the cards.
    col->setContentsMargins(16, 2, 16, 2);
    col->setSpacing(6);
    if (!cs.etiket.isEmpty()) {
        auto *etiket = new QLabel(cs.etiket, kutu);
        etiket->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        col->addWidget(etiket);
    }
    auto *satir = new QWidget(kutu);
    auto *flow = new FlowLayout(satir, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    col->addWidget(satir);
    QList<std::pair<QString, AtlasChip *>> cipler;
    for (const FiltreDegeri &d : cs.degerler) {
        // The chip's own colour comes first, then the group's, then the role's.
        const QColor renk = d.renk.isValid() ? d.renk
                            : cs.renk.isValid() ? cs.renk
                                                : RoleColorScheme::of(UserRole::kurum).primary;
        AtlasChip *cip = ListeParcalari::filtreCip(d.etiket, renk, false, d.ikon, satir);
        cip->setObjectName(QStringLiteral("cip_") + d.kod);
        flow->addWidget(cip);
        // The press only reports the chip's code. Which chip is marked is settled by the update
        // function from `secili`, so the marks follow the stored choice.
        QObject::connect(cip, &QPushButton::clicked, &m_b.sayfa, [this, kod = d.kod, secince = cs.secince] {
            if (secince)
                secince(m_b.k(), kod);
        });
        cipler.append({d.kod, cip});
    }
    guncelle = [this, cipler, secili = cs.secili] {
        const QString kod = secili ? secili(m_b.k()) : QString();
        for (const auto &[k, cip] : cipler)
            cip->setSelected(k == kod);
    };
    // A signal of the chips' own, besides those `kur` connects for the whole section.
    if (cs.tazele)
        QObject::connect(cs.tazele(m_b.k()), &RxSignal::changed, kutu, guncelle);
    return kutu;
}

QWidget *OfisOzelBolum::canliSatir(const Bolum &b, QWidget *parent, std::function<void()> &guncelle)
{
    const auto kutular = kenarliKutu(parent, BoxDecoration{}, QStringLiteral("canliSatir"));
    QWidget *dis = kutular.first;
    DecoratedBox *kutu = kutular.second;
    auto *kutuCol = new QVBoxLayout(kutu);
    kutuCol->setContentsMargins(0, 0, 0, 0);
    kutuCol->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    kutuCol->addLayout(row);
    auto *cubuk = inceCubuk(kutu, QStringLiteral("canliOran"));
    cubuk->hide();
    kutuCol->addWidget(cubuk);
    // Labels made again only when the number of pieces changes.
    auto etiketler = std::make_shared<QList<QLabel *>>();
    // The label list is behind a shared pointer because this function is copied into each
    // connection. With a list per copy, one copy would delete the labels and the others would keep
    // pointers to them.
    guncelle = [this, kutu, kutuCol, row, cubuk, etiketler, fn = b.canliSatir] {
        const CanliSatir cs = fn(m_b.k());
        cubuk->setVisible(cs.oran.has_value());
        if (cs.oran) {
            // The share is limited to 0 to 1 and rounded to the nearest thousandth: 0.6666 becomes
            // 667.
            cubuk->setValue(int(std::clamp(*cs.oran, 0.0, 1.0) * 1000 + 0.5));
            const QColor r = cs.zemin.isValid() ? cs.zemin : RoleColorScheme::of(UserRole::kurum).primary;
            // A sheet set again, even the same, restyles the bar.
            const QString stil = QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: %1; }"
                                                " QProgressBar::chunk { border-radius: 3px; background: %2; }")
                                     .arg(AppTheme::css(withOpacity(r, 0.15)), AppTheme::css(r));
            if (cubuk->styleSheet() != stil)
                cubuk->setStyleSheet(stil);
        }
        // Compares only the number of pieces; names, texts and styles are written below on every
        // update, so a ticking line keeps its labels.
        if (etiketler->size() != cs.parcalar.size()) {
            while (QLayoutItem *it = row->takeAt(0)) {
                // The row also holds a stretch, whose item has no widget; deleting null does
                // nothing.
                delete it->widget();
                delete it;
            }
            etiketler->clear();
            bool sag = false;
            for (const CanliParca &p : cs.parcalar) {
                // One stretch goes in before the first piece meant for the right, and all later
                // pieces follow it: with the second of three marked, the first stays left and the
                // other two stand right.
                if (p.sagda && !sag) {
                    row->addStretch(1);
                    sag = true;
                }
                auto *l = new QLabel(kutu);
                l->setTextFormat(Qt::PlainText);
                row->addWidget(l);
                etiketler->append(l);
            }
            // With nothing on the right, the stretch at the end keeps the pieces together on the
            // left.
            if (!sag)
                row->addStretch(1);
        }
        for (qsizetype i = 0; i < cs.parcalar.size(); ++i) {
            const CanliParca &p = cs.parcalar[i];
            QLabel *l = (*etiketler)[i];
            l->setObjectName(p.ad);
            l->setText(p.metin);
            const QString stil = QStringLiteral("font-size: 12px; font-weight: %1; color: %2;")
                                     .arg(p.kalin ? 700 : 500)
                                     .arg(AppTheme::css(p.renk.isValid() ? p.renk : AppTheme::textGray()));
            if (l->styleSheet() != stil)
                l->setStyleSheet(stil);
        }
        // `zemin` has two uses: beside a share it colours the bar, without one it tints the box,
        // which then needs inner margins.
        if (cs.zemin.isValid() && !cs.oran) {
            kutu->setDecoration(KurumDesign::iconPlate(cs.zemin, 0.10, 10));
            kutuCol->setContentsMargins(12, 8, 12, 8);
        } else {
            kutu->setDecoration(BoxDecoration{});
            kutuCol->setContentsMargins(0, 0, 0, 0);
        }
        const bool gorunur = !cs.parcalar.isEmpty() || cs.oran.has_value();
        kutu->setVisible(gorunur);
        // The parent is hidden along with the box, so a line with nothing to show takes no room in
        // the page.
        kutu->parentWidget()->setVisible(gorunur);
    };
    return dis;
}

QWidget *OfisOzelBolum::formBolumu(const Bolum &b, QWidget *parent, std::function<void()> &guncelle)
{
    auto *kutu = new QWidget(parent);
    kutu->setObjectName(QStringLiteral("formBolumu"));
    auto *col = new QVBoxLayout(kutu);
    col->setContentsMargins(16, 0, 16, 0);
    // Each update builds the form card anew instead of changing the one shown.
    guncelle = [this, kutu, col, fn = b.formHesabi] {
        while (QLayoutItem *it = col->takeAt(0)) {
            if (QWidget *eski = it->widget()) {
                // Deleted later because the update may have been set off from inside this very
                // form; hidden now because it stays a child of the box until then.
                eski->hide();
                eski->deleteLater();
            }
            delete it;
        }
        std::optional<SayfaFormu> f = fn(m_b.k());
        // No form means the whole section disappears, margins included, until a later update
        // brings one.
        kutu->setVisible(f.has_value());
        if (f)
            col->addWidget(m_b.formlar->formKartiKur(std::move(*f), kutu));
    };
    return kutu;
}

QWidget *OfisOzelBolum::sabitKur(const Bolum &b, QWidget *parent)
{
    // Also decided by order: the single main button comes before the button lists and is taller,
    // 50 against 40.
    if (!b.isDugmesi.etiket.isEmpty()) {
        return bolumDugmesiKur(b.isDugmesi, b, parent, 50);
    } else if (!b.dugmeler.isEmpty() && b.esitDugmeler) {
        auto *kutu = new QWidget(parent);
        kutu->setObjectName(QStringLiteral("bolumDugmeleri"));
        auto *row = new QHBoxLayout(kutu);
        row->setContentsMargins(16, 4, 16, 4);
        row->setSpacing(10);
        for (const BolumDugmesi &d : b.dugmeler) {
            // Equal shares of a narrow row rather than their texts' widths.
            QPushButton *dugme = bolumDugmesiKur(d, b, kutu, 40);
            // The text no longer sets a lower limit, so the stretch alone divides the row: three
            // buttons in 320 pixels get about 89 each, after 32 for the margins and 20 for the
            // gaps.
            dugme->setMinimumWidth(0);
            dugme->setSizePolicy(QSizePolicy::Ignored, dugme->sizePolicy().verticalPolicy());
            row->addWidget(dugme, 1);
        }
        return kutu;
    } else if (!b.dugmeler.isEmpty()) {
        auto *kutu = new QWidget(parent);
        kutu->setObjectName(QStringLiteral("bolumDugmeleri"));
        // Here the buttons keep their natural widths and move to a new line when the row is full.
        auto *flow = new FlowLayout(kutu, 8, 8);
        flow->setContentsMargins(16, 4, 16, 4);
        for (const BolumDugmesi &d : b.dugmeler)
            flow->addWidget(bolumDugmesiKur(d, b, kutu, 40));
        return kutu;
    } else if (b.zamanSatiri.deger) {
        return new OfisZamanSatiri(b.zamanSatiri, m_b.c, parent);
    } else if (b.yalnizBaslik) {
        auto *satir = new QWidget(parent);
        satir->setObjectName(QStringLiteral("bolumBasligiSatiri"));
        auto *row = new QHBoxLayout(satir);
        row->setContentsMargins(16, 8, 16, 2);
        row->setSpacing(10);
        if (!b.ikon.isNull())
            row->addWidget(KurumUi::iconPlate(b.ikon, b.renk.isValid() ? b.renk : RoleColorScheme::of(UserRole::kurum).primary,
                                              satir, 32));
        auto *baslik = new QLabel(b.baslik, satir);
        baslik->setObjectName(QStringLiteral("bolumBasligi"));
        baslik->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
        row->addWidget(baslik, 1);
        return satir;
    }
    // A declaration that matches nothing yields null, and `kur` passes it on, so its caller has to
    // expect that.
    return nullptr;
}

QWidget *OfisOzelBolum::ozetKutulariKur(const Bolum &b, QWidget *parent, std::function<void()> &guncelle)
{
    auto *dis = new QWidget(parent);
    auto *disCol = new QVBoxLayout(dis);
    disCol->setContentsMargins(16, 0, 16, 0);
    auto *kart = new QWidget(dis);
    kart->setObjectName(QStringLiteral("ozetKutulari"));
    // Makes the widget paint the background and border of its style sheet.
    kart->setAttribute(Qt::WA_StyledBackground);
    kart->setStyleSheet(QStringLiteral("#ozetKutulari { background: %1; border-radius: 16px; border: 1px solid %2; }")
                            .arg(AppTheme::css(AppTheme::cardColor()),
                                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.16))));
    disCol->addWidget(kart);
    auto *col = new QVBoxLayout(kart);
    col->setContentsMargins(16, 12, 16, 14);
    col->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    if (!b.ikon.isNull()) {
        auto *ikon = new QLabel(kart);
        ikon->setPixmap(Icons::pixmap(b.ikon, 20, b.renk.isValid() ? b.renk : AppTheme::textDark(),
                                      kart->devicePixelRatioF()));
        head->addWidget(ikon);
    }
    auto *baslik = new WrapLabel(b.baslik, kart);
    baslik->setObjectName(QStringLiteral("ozetKutulariBasligi"));
    baslik->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
    head->addWidget(baslik, 1);
    // The section's button sits in the heading here, lower than the 50 it has on its own.
    if (!b.isDugmesi.etiket.isEmpty())
        head->addWidget(bolumDugmesiKur(b.isDugmesi, b, kart, 34));
    col->addLayout(head);
    auto *ayrac = new QFrame(kart);
    ayrac->setFixedHeight(1);
    ayrac->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.16))));
    col->addWidget(ayrac);
    auto *satir = new QWidget(kart);
    auto *flow = new FlowLayout(satir, 10, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    col->addWidget(satir);
    guncelle = [this, dis, satir, flow, fn = b.kutular] {
        const std::optional<QList<OzetKutusu>> kutular = fn(m_b.k());
        // No list and an empty list differ: no list hides the whole card, an empty one leaves the
        // heading without boxes.
        dis->setVisible(kutular.has_value());
        while (QLayoutItem *it = flow->takeAt(0)) {
            // Deleted at once, unlike the forms above: the boxes hold only labels, so no press
            // inside them can be under way.
            delete it->widget();
            delete it;
        }
        for (const OzetKutusu &k : kutular.value_or(QList<OzetKutusu>())) {
            auto *kutu = new DecoratedBox(KurumDesign::iconPlate(k.renk, 0.10, 10), satir);
            kutu->setObjectName(QStringLiteral("ozetKutusu"));
            auto *kcol = new QVBoxLayout(kutu);
            kcol->setContentsMargins(12, 8, 12, 8);
            kcol->setSpacing(2);
            auto *etiket = new QLabel(k.etiket, kutu);
            etiket->setTextFormat(Qt::PlainText);
            etiket->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
            auto *deger = new QLabel(k.deger, kutu);
            deger->setObjectName(QStringLiteral("ozetKutusuDegeri"));
            deger->setTextFormat(Qt::PlainText);
            deger->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: %1;").arg(AppTheme::css(k.renk)));
            kcol->addWidget(etiket);
            kcol->addWidget(deger);
            flow->addWidget(kutu);
        }
    };
    return dis;
}

QPushButton *OfisOzelBolum::bolumDugmesiKur(const BolumDugmesi &d, const Bolum &b, QWidget *parent, int boy)
{
    const QColor renk = d.renk.isValid() ? d.renk : RoleColorScheme::of(UserRole::kurum).primary;
    // An outlined button writes in its own colour, a filled one in white; the same colour goes to
    // the icon, here and when it is recomputed below.
    const QColor yazi = d.cizgili ? renk : QColor(Qt::white);
    auto *dugme = new BusyButton(Icons::icon(d.ikon, yazi), d.etiket, parent);
    dugme->setObjectName(d.ad);
    dugme->setCursor(Qt::PointingHandCursor);
    if (d.cizgili) {
        dugme->setStyleSheet(QStringLiteral("QPushButton { border: 1.5px solid %1; border-radius: 12px; color: %1;"
                                            " font-weight: 700; padding: 0 14px; background: transparent; }")
                                 .arg(AppTheme::css(renk)));
        dugme->setFixedHeight(boy);
        dugme->setRingColor(renk);
    } else {
        dugme->setSolidColor(renk, boy);
    }
    // Takes a copy of the button's declaration, so the press does not depend on the section's one
    // still being there.
    QObject::connect(dugme, &QPushButton::clicked, &m_b.sayfa, [this, d] {
        // The first call finds the observable, the last pair of brackets reads it. A press during
        // running work is dropped.
        if (d.mesgul && d.mesgul(m_b.k())())
            return;
        // One action per press: a form goes before a preview, and a preview before a task.
        if (!d.form.isEmpty()) {
            m_b.sayfa.formAc(d.form);
        } else if (d.onizleme) {
            // The preview is worked out at the press, from the data of that moment; with no value,
            // nothing opens.
            if (const std::optional<Onizleme> o = d.onizleme(m_b.k()))
                OfisOnizleme::ac(*o, &m_b.sayfa);
        } else if (d.calistir) {
            // The wrapper turns a task with a result into one without, dropping the bool. The task
            // goes in as a parameter and not as a capture, because parameters live in the
            // coroutine's frame while the lambda itself is gone after this statement.
            Guarded::start([](QCoro::Task<bool> is) -> QCoro::Task<> { co_await std::move(is); }(d.calistir(m_b.k())));
        }
    });
    if (d.mesgul) {
        const Rx<bool> &mesgul = d.mesgul(m_b.k());
        // Holds the observable by reference, so it must live at least as long as the button.
        const auto kilit = [dugme, &mesgul, metin = d.mesgulMetni] { dugme->setBusy(mesgul(), metin); };
        mesgul.subscribe(dugme, kilit);
        // Run once by hand, so a button made while the work is already running starts out busy.
        kilit();
    }
    if (d.etiketHesabi || d.ikonHesabi) {
        // Text and icon are each optional; the one without a function keeps what the declaration
        // gave.
        const auto etiket = [this, dugme, fn = d.etiketHesabi, ikon = d.ikonHesabi, yazi] {
            if (fn)
                dugme->setText(fn(m_b.k()));
            if (ikon)
                dugme->setRestingIcon(Icons::icon(ikon(m_b.k()), yazi));
        };
        etiket();
        // The button listens to the section's signals itself, because `kur` connects nothing for
        // the fixed sections it returns early.
        if (b.degisimler)
            for (const RxSignal *degisim : b.degisimler(m_b.k()))
                QObject::connect(degisim, &RxSignal::changed, dugme, etiket);
    }
    return dugme;
}
