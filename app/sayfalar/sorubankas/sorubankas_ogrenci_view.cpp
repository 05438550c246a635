/*
 * Shows a student's question bank as four tabs: assignments, practice, wrong answers and
 * favourites. yukle() fetches the three lists and ciz() rebuilds the pages from them, so a change
 * on screen goes through a new load rather than through editing widgets in place. A load is
 * started by the constructor, by a question card's callback and by a solving page that returns
 * true. Above the assignments stands a banner of upcoming due dates, which loads its own data and
 * stays hidden until there is some.
 */
#include "sorubankas_ogrenci_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_calis_view.h"
#include "sorubankas_cevap.h"
#include "sorubankas_ogrenci_parcalari.h"
#include "sorubankas_ogrenci_sayfalari.h"
#include "sorubankas_onizleme_kart.h"
#include "sorubankas_soru_coz_view.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/elided_label.h"
#include "widgets/icons/glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr QRgb kDeepOrange = 0xFFE64A19;
constexpr QRgb kRed = 0xFFC62828;

// A card that reports a click.
class TiklanirKart : public QFrame
{
public:
    using QFrame::QFrame;
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // A release counts just for the left button and inside the card, so a press that is
        // dragged off the card before letting go does nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onTap)
            onTap();
    }
};

QLabel *miniBadge(const QString &label, qint64 value, QRgb color, QWidget *parent)
{
    // The fill is a lighter shade of the text colour, so a caller passes one colour for both.
    QLabel *b = SBParca::chip(label + QStringLiteral(": ") + QString::number(value),
                              color,
                              QColor::fromRgba(color).lighter(185).rgba(),
                              parent,
                              true);
    b->setObjectName(QStringLiteral("badge_") + label);
    return b;
}

QLabel *centred(const QString &text, const QString &name)
{
    auto *l = new WrapLabel(text);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; padding: 40px 16px;")
                         .arg(SB::css(SB::kSecondary)));
    return l;
}
} // namespace

YaklasanSinavlarBanner::YaklasanSinavlarBanner(qint64 ogrenciId, QWidget *parent)
    : QWidget(parent)
    , m_ogrenciId(ogrenciId)
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("yaklasanBanner"));
    m_column->setContentsMargins(0, 0, 0, 0);
    hide(); // no space until there is something to show
    Guarded::start(yukle());
}

QCoro::Task<> YaklasanSinavlarBanner::yukle()
{
    // The banner can be destroyed while the request runs, for instance when the view rebuilds its
    // pages, so `this` may be used after the await only if `self` is still set. If the request
    // throws, setKayitlar() is not reached and the banner stays hidden.
    QPointer<YaklasanSinavlarBanner> self(this);
    QCoro::Task<QList<Json>> call = SoruBankasiApiService::yaklasanSinavlar(m_ogrenciId);
    QList<Json> list = co_await std::move(call);
    if (self)
        setKayitlar(std::move(list));
}

void YaklasanSinavlarBanner::setKayitlar(QList<Json> kayitlar)
{
    m_kayitlar = std::move(kayitlar);
    // Gone at once: the banner is never inside an event of its own box.
    delete m_kutu;
    // A hidden widget takes no room in its layout, so an empty list leaves no gap above the
    // assignments.
    setVisible(!m_kayitlar.isEmpty());
    if (m_kayitlar.isEmpty())
        return;
    auto *box = new QFrame(this);
    m_kutu = box;
    box->setObjectName(QStringLiteral("yaklasanKutu"));
    box->setStyleSheet(QStringLiteral("#yaklasanKutu { background: #FFF3E0; border: 1px solid "
                                      "#FFCC80; border-radius: 14px; }"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->addWidget(new IconLabel(Fa::clock, 16, QColor::fromRgba(kDeepOrange), box));
    head->addWidget(SB::heading(QStringLiteral("Yaklaşan Teslim Tarihleri"), 15, box), 1);
    column->addLayout(head);
    // Taken once, so that all rows count their days from the same moment.
    const QDateTime now = Clock::now();
    // Shows the first three records in the order they were given; no sorting is done here. Five
    // records give three rows and, below them, "+ 2 daha".
    for (qsizetype i = 0; i < std::min<qsizetype>(3, m_kayitlar.size()); ++i) {
        const Json &k = m_kayitlar.at(i);
        auto *row = new QHBoxLayout;
        row->addWidget(
            new IconLabel(MaterialIcon::assignment, 16, QColor::fromRgba(kDeepOrange), box));
        auto *title = new ElidedLabel(json::stringAt(k, "baslik"), box);
        row->addWidget(title, 1);
        const int gun = SoruCevap::kalanGun(json::stringAt(k, "son_tarih"), now);
        // Two days or more are orange; one day, today and a date already past (1, 0 or negative)
        // are red.
        const QRgb color = gun > 1 ? kDeepOrange : kRed;
        QLabel *chip = SBParca::chip(SoruCevap::kalanGunMetni(gun), color, 0xFFFFFFFF, box, true);
        chip->setObjectName(QStringLiteral("kalanGun"));
        row->addWidget(chip);
        column->addLayout(row);
    }
    if (m_kayitlar.size() > 3) {
        QLabel *more = SB::secondary(QStringLiteral("+ ") + QString::number(m_kayitlar.size() - 3)
                                         + QStringLiteral(" daha"),
                                     box);
        more->setObjectName(QStringLiteral("dahaFazla"));
        column->addWidget(more);
    }
    m_column->addWidget(box);
}

SorubankasOgrenciView::SorubankasOgrenciView(qint64 ogrenciId, bool standalone, QWidget *parent)
    : QWidget(parent)
    , m_ogrenciId(ogrenciId)
    , m_tabs(new QTabBar)
    , m_body(new QStackedWidget)
{
    setObjectName(QStringLiteral("sorubankasOgrenciView"));
    m_tabs->setObjectName(QStringLiteral("ogrenciSekmeleri"));
    // The tabs start without text because ciz() writes their labels, three of them with counts. It
    // addresses them by index, so their number and order must match the pages it adds.
    for (int i = 0; i < 4; ++i)
        m_tabs->addTab(QString());
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    SB::styleAppBarTabs(m_tabs);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
        // Page 0 of the stack is the spinner, so tab i belongs to page i + 1. During a load just
        // the spinner page exists; the choice then stays in the tab bar, and ciz() reads it from
        // there once the pages are built.
        if (!m_yukleniyor && m_body->count() > 1)
            m_body->setCurrentIndex(i + 1);
    });
    auto *loading = new QWidget;
    auto *ll = new QVBoxLayout(loading);
    ll->addWidget(new ProgressSpinner(32, SB::color(SB::kAccent), loading), 0, Qt::AlignCenter);
    // This page stays at index 0 for the life of the view; ciz() removes only what comes after it.
    m_body->addWidget(loading);

    const auto action = [this](const IconGlyph &icon, const QString &tip, const QString &route) {
        const SBTopAction a{
            icon, tip, [this, route] {
                // The navigator is looked up at the moment of the tap, not when the button is
                // made; without an active one the tap does nothing.
                if (AppNavigator *nav = AppNavigator::active())
                    nav->push(route, QVariant::fromValue(SoruOgrenciArgs{m_ogrenciId, {}}));
            }};
        QToolButton *b = a.appBarButton();
        // The last part of the route becomes the name: "/soru-bankasi/isi-haritasi" gives
        // "isi-haritasi".
        b->setObjectName(route.section(u'/', -1));
        return static_cast<QWidget *>(b);
    };
    QList<QWidget *> actions{
        action(MaterialIcon::trendingUp,
               QStringLiteral("Performans"),
               SoruOgrenciSayfalari::kIsiHaritasi),
        action(Fa::clockRotateLeft, QStringLiteral("Geçmiş"), SoruOgrenciSayfalari::kTimeline),
        action(Fa::trophy, QStringLiteral("Zirve"), SoruOgrenciSayfalari::kZirve)};
    AppShell::fill(this,
                   {QStringLiteral("Soru Bankası"),
                    {QStringLiteral("Öğrenci"), QStringLiteral("Akademik")},
                    UserRole::ogrenci,
                    m_body,
                    actions,
                    m_tabs,
                    standalone,
                    nullptr});
    ciz();
    Guarded::start(yukle());
}

QCoro::Task<> SorubankasOgrenciView::yukle()
{
    QPointer<SorubankasOgrenciView> self(this);
    // Numbers the loads so that the newest one wins. If load 5 starts while load 4 is still
    // waiting, load 4 later finds m_okuma at 5 and drops its lists, even if its answers arrive
    // last.
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    ciz();
    // All three calls are made before the first await. QCoro tasks start running when they are
    // called, so the requests overlap instead of waiting for one another.
    QCoro::Task<QList<OgrenciAtama>> a = SoruBankasiApiService::ogrenciAtamalari(m_ogrenciId);
    QCoro::Task<QList<Soru>> y = SoruBankasiApiService::yanlisDefteri(m_ogrenciId);
    QCoro::Task<QList<Soru>> f = SoruBankasiApiService::favoriler(m_ogrenciId);
    QList<OgrenciAtama> atamalar = co_await std::move(a);
    QList<Soru> yanlislar = co_await std::move(y);
    QList<Soru> favoriler = co_await std::move(f);
    // `self` is tested first because m_okuma is a member and must not be read once the view is
    // gone.
    if (!self || okuma != m_okuma)
        co_return;
    m_atamalar = std::move(atamalar);
    m_yanlislar = std::move(yanlislar);
    m_favoriler = std::move(favoriler);
    // Has to be cleared before ciz(), which otherwise shows the spinner again and builds no pages.
    m_yukleniyor = false;
    ciz();
}

void SorubankasOgrenciView::ciz()
{
    // During a reload the labels keep the previous counts, as the lists are replaced only when all
    // three answers are in.
    m_tabs->setTabText(0, QStringLiteral("Ödevler (%1)").arg(m_atamalar.size()));
    m_tabs->setTabText(1, QStringLiteral("Çalış"));
    m_tabs->setTabText(2, QStringLiteral("Yanlışlarım (%1)").arg(m_yanlislar.size()));
    m_tabs->setTabText(3, QStringLiteral("Favoriler (%1)").arg(m_favoriler.size()));
    while (m_body->count() > 1) {
        QWidget *w = m_body->widget(1);
        m_body->removeWidget(w);
        // Deletion is deferred because this can run from inside a page being removed: a question
        // card's callback starts yukle(), which calls ciz() before its first await. Deleting at
        // once would destroy the card in the middle of its own call.
        w->deleteLater();
    }
    if (m_yukleniyor) {
        m_body->setCurrentIndex(0);
        return;
    }
    // Built afresh after every load: the banner, practice and cards start again.
    m_body->addWidget(odevlerTab());
    // The pages must be added in the order of the tabs, since nothing but the index ties them
    // together.
    m_body->addWidget(new SoruCalisTab(m_ogrenciId));
    m_body->addWidget(soruListesi(m_yanlislar,
                                  QStringLiteral("Henüz yanlış yaptığın soru yok 🎉"),
                                  QStringLiteral("yanlisListesi")));
    m_body->addWidget(soruListesi(
        m_favoriler, QStringLiteral("Henüz favori sorun yok ⭐"), QStringLiteral("favoriListesi")));
    // Returns to the tab the user had chosen, also when it was changed during the load: tab 2
    // shows page 3.
    m_body->setCurrentIndex(m_tabs->currentIndex() + 1);
}

// The factory reads m_atamalar by index whenever further rows are built, so that list must not
// change under a list on screen. yukle() keeps to this: its first ciz() takes the old page out
// before the new assignments are stored.
QWidget *SorubankasOgrenciView::odevlerTab()
{
    auto *list = new SBLazyList;
    list->setObjectName(QStringLiteral("odevListesi"));
    QPointer<SorubankasOgrenciView> self(this);
    list->reset(
        int(m_atamalar.size()),
        [this, self](int i) {
            QWidget *card = atamaKart(m_atamalar.at(i));
            const qint64 id = m_atamalar.at(i).id;
            // The cast relies on atamaKart() creating a TiklanirKart. The tap gets a copy of the
            // id, so it does not depend on the position in m_atamalar later on.
            static_cast<TiklanirKart *>(card)->onTap = [self, id] {
                if (self)
                    self->atamaAc(id);
            };
            return card;
        },
        new YaklasanSinavlarBanner(m_ogrenciId),
        centred(QStringLiteral("Henüz atanmış ödev yok."), QStringLiteral("odevYok")));
    return list;
}

QWidget *SorubankasOgrenciView::soruListesi(const QList<Soru> &sorular,
                                            const QString &bos,
                                            const QString &ad)
{
    // An empty list gives the message itself as the page, named after the list with "Bos" added,
    // such as "yanlisListesiBos".
    if (sorular.isEmpty())
        return centred(bos, ad + QStringLiteral("Bos"));
    auto *list = new SBLazyList;
    list->setObjectName(ad);
    QPointer<SorubankasOgrenciView> self(this);
    // The factory keeps its own copy, so rows built later while scrolling come from the same list
    // as the first ones. QList shares its data, so the copy is cheap.
    const QList<Soru> copy = sorular;
    list->reset(int(copy.size()), [copy, self, this](int i) {
        // The callback reloads the whole view, so the wrong answers, the favourites and the counts
        // on the tabs are refreshed together.
        return new SoruOnizlemeKart(copy.at(i), m_ogrenciId, [self] {
            if (self)
                Guarded::start(self->yukle());
        });
    });
    return list;
}

void SorubankasOgrenciView::atamaAc(qint64 atamaId)
{
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return;
    QPointer<SorubankasOgrenciView> self(this);
    nav->push(SoruOgrenciSayfalari::kCoz,
              QVariant::fromValue(SoruCozArgs{atamaId}),
              [self](const QVariant &result) {
                  // Only a true result reloads. A page closed without a result hands over an
                  // invalid QVariant, which converts to false and leaves the lists as they are.
                  // The view may have been destroyed while the page was open, hence the check of
                  // `self`.
                  if (self && result.toBool())
                      Guarded::start(self->yukle());
              });
}

// Builds the card from the assignment's values alone and leaves onTap unset; odevlerTab() adds the
// tap. The lines for the assigning person, the due date and the results appear just when there is
// something to show.
QWidget *SorubankasOgrenciView::atamaKart(const OgrenciAtama &a, QWidget *parent)
{
    auto *card = new TiklanirKart(parent);
    card->setObjectName(QStringLiteral("atamaKart_") + QString::number(a.id));
    card->setCursor(Qt::PointingHandCursor);
    // The style is bound to the card's own object name, which contains the assignment's id, so the
    // border and background do not spread to the labels inside.
    card->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; "
                                       "border-radius: 14px; }")
                            .arg(card->objectName(), SB::css(SB::kLine)));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    auto *top = new QHBoxLayout;
    QLabel *title = SB::heading(a.baslik, 15, card);
    title->setWordWrap(true);
    top->addWidget(title, 1);
    const QRgb color = SoruCevap::durumRengi(a.durum);
    QLabel *status = SBParca::chip(SoruCevap::durumEtiketi(a.durum),
                                   color,
                                   QColor::fromRgba(color).lighter(190).rgba(),
                                   card,
                                   true);
    status->setObjectName(QStringLiteral("durum"));
    top->addWidget(status, 0, Qt::AlignTop);
    column->addLayout(top);
    if (a.atayanAd && !a.atayanAd->isEmpty())
        column->addWidget(SB::secondary(QStringLiteral("Atayan: ") + *a.atayanAd, card));
    if (a.sonTarih && a.sonTarih->isValid()) {
        QLabel *due
            = SB::secondary(QStringLiteral("Son: ") + SoruCevap::kisaTarih(*a.sonTarih), card);
        due->setObjectName(QStringLiteral("sonTarih"));
        due->setStyleSheet(QStringLiteral("color: #C62828;"));
        column->addWidget(due);
    }
    QString counts = QString::number(a.toplamSoru) + QStringLiteral(" soru");
    // The answered part is left out at zero: 20 questions with 5 answered read "20 soru  ✓ 5
    // cevap", with none answered just "20 soru".
    if (a.cevaplanan > 0)
        counts += QStringLiteral("  ✓ ") + QString::number(a.cevaplanan) + QStringLiteral(" cevap");
    QLabel *c = SB::secondary(counts, card);
    c->setObjectName(QStringLiteral("sayilar"));
    column->addWidget(c);
    auto *bar = new QProgressBar(card);
    bar->setObjectName(QStringLiteral("atamaIlerleme"));
    bar->setTextVisible(false);
    bar->setFixedHeight(5);
    bar->setRange(0, 1000);
    // The share is scaled to thousandths: 5 of 20 gives 250. More answers than questions are held
    // at 1000, and a total of zero gives 0 instead of a division by zero.
    bar->setValue(a.toplamSoru > 0 ? int(
                      std::clamp(double(a.cevaplanan) / double(a.toplamSoru), 0.0, 1.0) * 1000)
                                   : 0);
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: #F3F4F6; border: none; "
                                      "border-radius: 2px; } QProgressBar::chunk { background: "
                                      "%1; border-radius: 2px; }")
                           .arg(SB::css(SB::kAccent)));
    column->addWidget(bar);
    // The numbers of right, wrong and blank answers and the percentage are shown for this exact
    // status text; with any other status the card ends at the progress bar.
    if (a.durum == u"tamamlandi") {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(miniBadge(QStringLiteral("Doğru"), a.dogru, 0xFF2E7D32, card));
        row->addWidget(miniBadge(QStringLiteral("Yanlış"), a.yanlis, 0xFFC62828, card));
        row->addWidget(miniBadge(QStringLiteral("Boş"), a.bos, 0xFF616161, card));
        // Pushes the percentage to the right edge, away from the badges.
        row->addStretch(1);
        QLabel *p = SB::heading(SoruCevap::yuzde1(a.yuzde), 15, card);
        p->setObjectName(QStringLiteral("yuzde"));
        row->addWidget(p);
        column->addLayout(row);
    }
    return card;
}
