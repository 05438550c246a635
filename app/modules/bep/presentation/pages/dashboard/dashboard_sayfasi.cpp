/*
 * Shows the home page as a stack of three views: a progress view, an error view and a summary
 * built from the controller's ozet. The constructor adds the first two once and they stay, while
 * the summary is thrown away and rebuilt when ozet, yukleniyor or the device class changes.
 * govdeyiYenile picks the view, looking first at whether ozet holds a value and then at
 * yukleniyor. Taps on counts and quick actions go through m_nav, taps on recent plans through
 * ui::git. The progress view keeps itself current through its own subscriptions to SeedData and to
 * the controller's steps.
 */
#include "dashboard_sayfasi.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/guarded.h"
#include "modules/bep/controllers/dashboard_controller.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/data/database/seed_data.h"
#include "modules/bep/presentation/layouts/menu_parcalari.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/gradient_card.h"
#include "modules/bep/presentation/widgets/istatistik_kart.h"
#include "widgets/icons/icon_label.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// Fixed to Turkish instead of the system locale, so digit grouping, month and day names and
// upper-casing do not change with the machine's settings.
QLocale trYerel()
{
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

// ObjectBoundingMode makes 0..1 span the painted shape, so the blend runs from its top left to its
// bottom right at any size. Callers that pass the same colour twice get a flat fill in the
// gradient type that Rozet takes.
QLinearGradient duzGradyan(QColor a, QColor b)
{
    QLinearGradient g(0, 0, 1, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Takes the colour by value, so setting the alpha changes only this copy. The alpha is a fraction:
// 0.14 leaves the colour 14 percent opaque.
QColor tint(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

// A plain white card without a shadow, used as the phone layout's container. The caller has to
// place it in a layout, since it is created without a parent.
GradientCard *beyazKutu()
{
    auto *w = new GradientCard;
    w->setGolge(GradientCard::Golge::yok);
    w->setDolgu([] { return QBrush(Qt::white); });
    return w;
}

// The range of 1000 gives the bar steps of a tenth of a percent, so callers scale a 0..1 ratio by
// 1000: 0.4375 becomes 437. The corner radius is half the height, 3 for a bar of 6 and 4 for one
// of 8, which rounds the ends fully.
QProgressBar *cubuk(int yukseklik)
{
    auto *b = new QProgressBar;
    b->setRange(0, 1000);
    b->setTextVisible(false);
    b->setFixedHeight(yukseklik);
    // The first arg fills both %1 places with the radius and the second fills %2 with the colour.
    // The colour is written into the style sheet as text, so it stays what it was when the bar was
    // made.
    b->setStyleSheet(u"QProgressBar{background:#E2E8F0;border:none;border-radius:%1px;}"
                     u"QProgressBar::chunk{background:%2;border-radius:%1px;}"_s.arg(yukseklik / 2)
                         .arg(AppColors::primaryNavy().name()));
    return b;
}

// One count card. kisa is the label of the phone layout and uzun that of the wider ones; likewise
// renk tints the phone icon box, while gradyan is handed to IstatistikKart.
struct Sayac
{
    qint64 deger;
    QString kisa, uzun;
    IconGlyph ikon;
    // Holds a function rather than a colour, so the gradient lambdas ask for the colour each time
    // they run instead of keeping the value from when the card was built.
    std::function<QColor()> renk;
    ui::Gradyan gradyan;
    QString yol;
};

// One quick action, drawn as a row on phones and as a card elsewhere. baslik is also part of the
// widget's object name, so changing the title changes that name too.
struct Eylem
{
    QString baslik;
    IconGlyph ikon;
    std::function<QColor()> renk;
    QString yol;
};

// Both layouts read this list, so an entry added here shows up in each, in this order. The colours
// are passed as functions, without call brackets, because Eylem stores a callable.
QList<Eylem> eylemler()
{
    return {
        {u"Yeni Öğrenci"_s, MaterialIcon::personAdd, AppColors::primaryNavy, Rotalar::ogrenciForm},
        {u"Yeni BEP Oluştur"_s,
         MaterialIcon::noteAdd,
         AppColors::accentOrange,
         Rotalar::bepOlustur},
        {u"Amaç Havuzu"_s, MaterialIcon::flag, AppColors::accentCyan, Rotalar::amaclar},
        {u"Raporlar"_s, MaterialIcon::pictureAsPdf, AppColors::kirmizi, Rotalar::raporlar},
    };
}
} // namespace

// The ratio is expected as a fraction, so 0.125 becomes 12.5 and then 13. Nothing is clamped: a
// ratio above 1 gives a figure above 100.
int DashboardSayfasi::yuzde(double oran)
{
    return int(std::round(oran * 100.0));
}

QString DashboardSayfasi::sayiBicimi(qint64 sayi)
{
    return trYerel().toString(sayi);
}

// m_dash is set in the initialiser list because yuklemeGostergesi, called from the body, already
// reads the controller's steps. Either find may come back empty, which is why each use of m_dash
// and m_nav is preceded by a check.
DashboardSayfasi::DashboardSayfasi(QWidget *parent)
    : BepSayfasi(parent)
    , m_dash(Di::instance().find<DashboardController>())
    , m_nav(Di::instance().find<NavigationController>())
    , m_yigin(new QStackedWidget)
{
    setObjectName(u"DashboardSayfasi"_s);
    auto *yenile = new ui::IkonButon(MaterialIcon::refresh, u"Yenile"_s);
    yenile->setObjectName(u"yenileButonu"_s);
    // The click only starts the reload. The page changes later, when the subscriptions to ozet and
    // yukleniyor run govdeyiYenile.
    connect(yenile, &QAbstractButton::clicked, this, [this] {
        if (m_dash)
            Guarded::start(m_dash->yenile());
    });
    // The order of the two addWidget calls on the stack matters: the progress view must get index
    // 0 and the error view index 1, because govdeyiYenile selects them by number. Being the first
    // page added, the progress view is also what the stack shows until govdeyiYenile first runs.
    m_yigin->addWidget(yuklemeGostergesi());
    auto *hataKutusu = new QWidget;
    auto *hCol = new QVBoxLayout(hataKutusu);
    hCol->addStretch();
    auto *hata = ui::etiket(u"Veri yüklenemedi"_s, 16, 600, AppColors::ikincilMetin());
    hata->setObjectName(u"veriYuklenemedi"_s);
    hCol->addWidget(hata, 0, Qt::AlignHCenter);
    auto *ne = ui::etiket(
        u"Veritabanı açılamadı ya da okunamadı. Yenile ile yeniden deneyin; sorun sürerse "
        u"Loglar sayfasındaki hata kaydına bakın."_s,
        13,
        400,
        AppColors::sonukMetin(),
        true);
    ne->setAlignment(Qt::AlignCenter);
    ne->setMaximumWidth(460);
    hCol->addWidget(ne, 0, Qt::AlignHCenter);
    hCol->addStretch();
    m_yigin->addWidget(hataKutusu);
    iskeleKur({u"Anasayfa"_s, u"Genel bakış ve hızlı erişim"_s, m_yigin, {yenile}, nullptr});
    // Without a controller there is nothing to subscribe to, so the view then changes only if
    // sinifDegisti calls govdeyiYenile, which picks the error view.
    if (m_dash) {
        m_dash->ozet.subscribe(this, [this] { govdeyiYenile(); });
        m_dash->yukleniyor.subscribe(this, [this] { govdeyiYenile(); });
    }
}

// The stack index doubles as the view number. The summary is 2 because the previous one is removed
// before a new one is added behind the two fixed pages.
int DashboardSayfasi::gorunum() const
{
    return m_yigin->currentIndex();
}

// The summary's margins, columns and card styles are fixed when it is built, so a new device class
// needs a new summary rather than a relayout. The progress and error views do not depend on the
// class and are kept.
void DashboardSayfasi::sinifDegisti()
{
    if (m_ozet) {
        m_yigin->removeWidget(m_ozet);
        // removeWidget takes the page out of the stack but leaves it alive as the stack's child,
        // so it must be deleted as well. deleteLater waits for the event loop, which matters if
        // the change was set off from a widget inside that page.
        m_ozet->deleteLater();
        m_ozet = nullptr;
    }
    govdeyiYenile();
}

// Safe to call repeatedly: it derives the view from the controller's current values and never from
// what was shown before. A summary that exists wins over yukleniyor, so during a refresh the old
// figures stay visible as long as ozet keeps its value.
void DashboardSayfasi::govdeyiYenile()
{
    const bool ozetVar = m_dash && m_dash->ozet().has_value();
    if (!ozetVar) {
        if (m_ozet) {
            m_yigin->removeWidget(m_ozet);
            m_ozet->deleteLater();
            // Cleared so that a later call does not remove and delete the same page a second time.
            m_ozet = nullptr;
        }
        // The condition groups as (m_dash and yukleniyor) ? 0 : 1, so a missing controller ends at
        // the error view, as does a load that has finished without a summary.
        m_yigin->setCurrentIndex(m_dash && m_dash->yukleniyor() ? 0 : 1);
        return;
    }
    if (m_ozet) {
        m_yigin->removeWidget(m_ozet);
        m_ozet->deleteLater();
    }
    m_ozet = ozetGovdesi();
    m_yigin->addWidget(m_ozet);
    // Needed on each rebuild, because removing the visible page makes the stack fall back to
    // another one, and adding a page does not select it.
    m_yigin->setCurrentWidget(m_ozet);
}

// Builds the whole summary from one reading of ozet and the device class; nothing in it updates
// itself afterwards. The caller must have checked that ozet holds a value, since it is
// dereferenced at once. The content is returned inside the widget made by ui::kaydirma, and that
// wrapper is what m_ozet points to.
QWidget *DashboardSayfasi::ozetGovdesi()
{
    const DashboardOzeti &o = *m_dash->ozet();
    const DeviceType s = sinif();
    // Only mobile gets the compact layout. Every other class shares the wide one and differs just
    // in the number of count columns.
    const bool telefon = s == DeviceType::mobile;
    auto *icerik = new QWidget;
    icerik->setObjectName(u"dashboardOzeti"_s);
    auto *col = new QVBoxLayout(icerik);
    // Phones get narrower sides, 14 against 24, and a deeper bottom margin, 60 against 24.
    col->setContentsMargins(telefon ? 14 : 24, 18, telefon ? 14 : 24, telefon ? 60 : 24);
    col->setSpacing(14);
    const QString bugun = trYerel().toString(Clock::now().date(), u"d MMMM yyyy, dddd"_s);

    // Captures by reference, which is fine only because it is called inside this method while col
    // and telefon still exist. It also adds the heading to the column, so the place of the call
    // decides where the heading appears.
    auto bolumBasligi = [&](const QString &metin) {
        // Upper-casing goes through the Turkish locale so that, where Qt's locale casing is backed
        // by ICU, i turns into İ and not into I.
        auto *l = telefon ? ui::etiket(trYerel().toUpper(metin), 11, 700, AppColors::sonukMetin())
                          : ui::etiket(metin, 20, 700);
        col->addSpacing(6);
        col->addWidget(l);
    };

    // Welcome.
    if (telefon) {
        col->addWidget(ui::etiket(trYerel().toUpper(bugun), 11, 600, AppColors::sonukMetin()));
        col->addWidget(ui::etiket(u"Hoş geldiniz"_s, 26, 800));
        col->addWidget(
            ui::etiket(u"BEP yönetim panelinize özet bakış"_s, 14, 400, AppColors::ikincilMetin()));
    } else {
        auto *kart = new GradientCard;
        // The fill is given as a callable, so the active palette is read when the callable runs
        // and not when the card is made.
        kart->setDolgu([] { return QBrush(AppColors::aktifPalet().primaryGradient()); });
        kart->setKenarRengi(Qt::transparent);
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        row->addWidget(new BepLogo(48), 0, Qt::AlignTop);
        auto *yazilar = new QVBoxLayout;
        yazilar->setSpacing(4);
        yazilar->addWidget(ui::etiket(u"Hoş geldiniz, Öğretmenim 👋"_s, 22, 800, Qt::white));
        yazilar->addWidget(ui::etiket(bugun, 13, 500, QColor(255, 255, 255, 210)));
        yazilar->addWidget(
            ui::etiket(u"Bireyselleştirilmiş Eğitim Programlarınızı çevrimdışı yönetin."_s,
                       14,
                       400,
                       QColor(255, 255, 255, 230),
                       true));
        row->addLayout(yazilar, 1);
        kart->icerik()->addLayout(row);
        col->addWidget(kart);
    }

    // Counts.
    const QList<Sayac> sayaclar{
        {o.ogrenciSayisi,
         u"Öğrenci"_s,
         u"Öğrenci Sayısı"_s,
         MaterialIcon::group,
         AppColors::primaryNavy,
         [] { return AppColors::aktifPalet().primaryGradient(); },
         Rotalar::ogrenciler},
        {o.toplamBep,
         u"Toplam BEP"_s,
         u"Toplam BEP"_s,
         MaterialIcon::assignment,
         AppColors::accentCyan,
         [] { return AppColors::cyanGradient(); },
         Rotalar::bepler},
        {o.aktifBep,
         u"Aktif"_s,
         u"Aktif BEP"_s,
         MaterialIcon::playArrow,
         AppColors::yesil,
         [] { return duzGradyan(QColor(0x55, 0xD1, 0x99), AppColors::yesil()); },
         Rotalar::bepler},
        {o.taslakBep,
         u"Taslak"_s,
         u"Taslak BEP"_s,
         MaterialIcon::editNote,
         AppColors::accentOrange,
         [] { return AppColors::accentGradient(); },
         Rotalar::bepler},
    };
    auto *izgara = new QGridLayout;
    izgara->setSpacing(12);
    // Desktop puts the four counts in one row; the other classes get two rows of two.
    const int sutunlar = s == DeviceType::desktop ? 4 : 2;
    for (int i = 0; i < sayaclar.size(); ++i) {
        const Sayac &c = sayaclar.at(i);
        GradientCard *kart;
        if (telefon) {
            kart = beyazKutu();
            auto *ust = new QHBoxLayout;
            // The lambda copies the colour function, because sayaclar is a local list and is gone
            // once this method returns. Passing the same tint twice gives a flat, 14 percent
            // background behind the icon.
            auto *kutu = new ui::Rozet(
                28, [r = c.renk] { return duzGradyan(tint(r(), 0.14), tint(r(), 0.14)); }, c.ikon);
            kutu->setIkonRengi(c.renk());
            ust->addWidget(kutu);
            ust->addWidget(ui::etiket(trYerel().toUpper(c.kisa), 11, 600, AppColors::sonukMetin()),
                           1);
            kart->icerik()->addLayout(ust);
            auto *deger = ui::etiket(sayiBicimi(c.deger), 24, 800);
            deger->setObjectName(u"istatistikDegeri"_s);
            kart->icerik()->addWidget(deger);
        } else {
            kart = new IstatistikKart(c.uzun, QString::number(c.deger), c.ikon, c.gradyan);
        }
        // The object name carries the position in sayaclar, from sayac_0 to sayac_3, so reordering
        // the list moves the names to other counts.
        kart->setObjectName(u"sayac_"_s + QString::number(i));
        kart->setDokunulabilir(true);
        // The route is copied into the handler for the same reason: the tap comes long after the
        // local list has gone.
        connect(kart, &GradientCard::tiklandi, this, [this, yol = c.yol] {
            if (m_nav)
                m_nav->yolaGit(yol);
        });
        // Division gives the row and the remainder the column. With two columns, card 3 lands at
        // row 1, column 1; with four, at row 0, column 3.
        izgara->addWidget(kart, i / sutunlar, i % sutunlar);
    }
    col->addLayout(izgara);

    // Quick actions.
    bolumBasligi(u"Hızlı Eylemler"_s);
    if (telefon) {
        auto *kart = beyazKutu();
        kart->icerik()->setSpacing(0);
        const QList<Eylem> e = eylemler();
        for (int i = 0; i < e.size(); ++i) {
            auto *satir = new GradientCard;
            // Each row is itself a GradientCard so that it can be tapped. Its shadow and border
            // are switched off to let the rows read as one surface inside the outer white card.
            satir->setGolge(GradientCard::Golge::yok);
            satir->setKenarRengi(Qt::transparent);
            satir->setDolgu([] { return QBrush(Qt::white); });
            satir->setIcBosluk(4);
            satir->setDokunulabilir(true);
            satir->setObjectName(u"eylem_"_s + e.at(i).baslik);
            auto *row = new QHBoxLayout;
            auto *kutu = new ui::Rozet(
                34,
                [r = e.at(i).renk] { return duzGradyan(tint(r(), 0.1), tint(r(), 0.1)); },
                e.at(i).ikon);
            kutu->setIkonRengi(e.at(i).renk());
            row->addWidget(kutu);
            row->addWidget(ui::etiket(e.at(i).baslik, 14, 600), 1);
            row->addWidget(new IconLabel(MaterialIcon::chevronRight, 20, AppColors::sonukMetin()));
            satir->icerik()->addLayout(row);
            connect(satir, &GradientCard::tiklandi, this, [this, yol = e.at(i).yol] {
                if (m_nav)
                    m_nav->yolaGit(yol);
            });
            // The hairline goes before each row except the first, so four actions get three lines
            // and none sits at the top or bottom edge.
            if (i > 0) {
                auto *ay = new QWidget;
                ay->setFixedHeight(1);
                ay->setStyleSheet(u"background:#E2E8F0;"_s);
                kart->icerik()->addWidget(ay);
            }
            kart->icerik()->addWidget(satir);
        }
        col->addWidget(kart);
    } else {
        auto *row = new QGridLayout;
        row->setSpacing(12);
        const QList<Eylem> e = eylemler();
        for (int i = 0; i < e.size(); ++i) {
            auto *kart = new GradientCard;
            kart->setDokunulabilir(true);
            kart->setObjectName(u"eylem_"_s + e.at(i).baslik);
            auto *kutu = new ui::Rozet(
                42,
                [r = e.at(i).renk] { return duzGradyan(tint(r(), 0.1), tint(r(), 0.1)); },
                e.at(i).ikon);
            kutu->setIkonRengi(e.at(i).renk());
            kart->icerik()->addWidget(kutu);
            kart->icerik()->addWidget(
                ui::etiket(e.at(i).baslik, 14, 700, AppColors::koyuMetin(), true));
            connect(kart, &GradientCard::tiklandi, this, [this, yol = e.at(i).yol] {
                if (m_nav)
                    m_nav->yolaGit(yol);
            });
            // All actions share row 0 and take one column each, so another entry in eylemler makes
            // every card narrower instead of starting a second row.
            row->addWidget(kart, 0, i);
        }
        col->addLayout(row);
    }

    // Newest plans.
    bolumBasligi(u"Son BEP Kayıtları"_s);
    if (o.sonBepler.isEmpty()) {
        auto *kart = telefon ? beyazKutu() : new GradientCard;
        auto *row = new QHBoxLayout;
        row->addWidget(new IconLabel(MaterialIcon::inbox, 26, AppColors::sonukMetin()));
        auto *bos = ui::etiket(u"Henüz BEP kaydı yok. Yeni BEP oluşturun."_s,
                               14,
                               500,
                               AppColors::ikincilMetin(),
                               true);
        bos->setObjectName(u"sonBeplerBos"_s);
        row->addWidget(bos, 1);
        kart->icerik()->addLayout(row);
        col->addWidget(kart);
    } else {
        // On phones one white card collects all plans. On wider layouts liste stays null and each
        // plan's card goes straight into the column, so the null check further down selects the
        // layout.
        GradientCard *liste = telefon ? beyazKutu() : nullptr;
        if (liste)
            liste->icerik()->setSpacing(0);
        for (int i = 0; i < o.sonBepler.size(); ++i) {
            const Bep &b = o.sonBepler.at(i);
            auto *kart = new GradientCard;
            // All plan cards carry the same object name, unlike the numbered counts, so a lookup
            // by name has to expect several matches.
            kart->setObjectName(u"sonBep"_s);
            kart->setDokunulabilir(true);
            auto *row = new QHBoxLayout;
            row->setSpacing(12);
            if (telefon) {
                kart->setGolge(GradientCard::Golge::yok);
                kart->setKenarRengi(Qt::transparent);
                kart->setDolgu([] { return QBrush(Qt::white); });
                kart->setIcBosluk(4);
            } else {
                row->addWidget(new ui::Rozet(
                    42,
                    [] { return AppColors::aktifPalet().primaryGradient(); },
                    MaterialIcon::assignment));
            }
            auto *yazilar = new QVBoxLayout;
            yazilar->setSpacing(2);
            yazilar->addWidget(
                ui::etiket(kademe::etiket(b.kademe) + u" • " + b.egitimYili, 14, 700));
            const QString tarih = trYerel().toString(b.olusturmaTarihi, u"d MMM yyyy"_s);
            yazilar->addWidget(ui::etiket(
                telefon ? tarih : u"Oluşturma: "_s + tarih, 12, 400, AppColors::sonukMetin()));
            row->addLayout(yazilar, 1);
            row->addWidget(ui::Chip::durum(bepDurum::etiket(b.durum), ui::durumRengi(b.durum)));
            if (telefon)
                row->addWidget(
                    new IconLabel(MaterialIcon::chevronRight, 20, AppColors::sonukMetin()));
            kart->icerik()->addLayout(row);
            // Only the id is copied, not the plan, since b refers into the summary, which a
            // refresh can replace. A plan with id 12 opens the detail route with ?id=12; one
            // without an id would pass 0.
            connect(kart, &GradientCard::tiklandi, this, [id = b.id.value_or(0)] {
                ui::git(Rotalar::bepDetay + u"?id=" + QString::number(id));
            });
            if (liste) {
                if (i > 0) {
                    auto *ay = new QWidget;
                    ay->setFixedHeight(1);
                    ay->setStyleSheet(u"background:#E2E8F0;"_s);
                    liste->icerik()->addWidget(ay);
                }
                liste->icerik()->addWidget(kart);
            } else {
                col->addWidget(kart);
            }
        }
        // The shared card is added after the loop, once its rows are in; with a null liste the
        // cards are already in the column.
        if (liste)
            col->addWidget(liste);
    }
    // Takes up the spare height, so a short summary stays at the top instead of being spread over
    // the page.
    col->addStretch();
    return ui::kaydirma(icerik);
}

// Called once, from the constructor. It builds the card, then two refresh lambdas that are run by
// the subscriptions and once directly for the starting state. All labels are created empty and get
// their text only from those lambdas.
QWidget *DashboardSayfasi::yuklemeGostergesi()
{
    auto *dis = new QWidget;
    dis->setObjectName(u"yuklemeGostergesi"_s);
    auto *disCol = new QVBoxLayout(dis);
    disCol->addStretch();
    auto *kart = new GradientCard;
    kart->setMaximumWidth(460);
    kart->setMinimumWidth(qMin(460, 300));
    auto *ust = new QHBoxLayout;
    auto *logo = new ui::Rozet(
        40, [] { return AppColors::aktifPalet().primaryGradient(); }, MaterialIcon::school);
    ust->addWidget(logo);
    auto *yazilar = new QVBoxLayout;
    yazilar->addWidget(ui::etiket(u"Anasayfa hazırlanıyor"_s, 16, 700));
    yazilar->addWidget(
        ui::etiket(u"Veriler yükleniyor, lütfen bekleyin…"_s, 12, 400, AppColors::sonukMetin()));
    ust->addLayout(yazilar, 1);
    kart->icerik()->addLayout(ust);

    // The catalogue box of the first run.
    auto *katalog = new GradientCard;
    katalog->setObjectName(u"katalogKutusu"_s);
    katalog->setGolge(GradientCard::Golge::yok);
    katalog->setDolgu([] { return QBrush(tint(AppColors::primaryNavy(), 0.06)); });
    auto *kUst = new QHBoxLayout;
    kUst->addWidget(new IconLabel(MaterialIcon::storage, 18, AppColors::primaryNavy()));
    kUst->addWidget(
        ui::etiket(u"İlk açılış — veritabanı hazırlanıyor"_s, 13, 700, AppColors::primaryNavy()),
        1);
    auto *kYuzde = ui::etiket({}, 13, 700, AppColors::primaryNavy());
    kUst->addWidget(kYuzde);
    katalog->icerik()->addLayout(kUst);
    auto *kDurum = ui::etiket({}, 12, 400, AppColors::ikincilMetin(), true);
    katalog->icerik()->addWidget(kDurum);
    auto *kSayi = ui::etiket({}, 12, 500, AppColors::ikincilMetin());
    katalog->icerik()->addWidget(kSayi);
    auto *kCubuk = cubuk(6);
    katalog->icerik()->addWidget(kCubuk);
    auto *not_ = ui::etiket(
        u"Bu yalnızca ilk açılışta yapılır. Sonraki ziyaretler çok daha hızlı olacak."_s,
        11,
        400,
        AppColors::sonukMetin(),
        true);
    QFont italik = not_->font();
    italik.setItalic(true);
    not_->setFont(italik);
    katalog->icerik()->addWidget(not_);
    kart->icerik()->addWidget(katalog);
    // Rereads all four values whichever one changed, so the order in which they are updated does
    // not matter. The widget pointers are captured by copy and the state is fetched again on each
    // run.
    auto katalogYenile = [=] {
        SeedData::Durum &d = SeedData::durum();
        // An empty status text means no catalogue load is being reported, and the whole box
        // disappears.
        katalog->setVisible(!d.durum().isEmpty());
        kYuzde->setText(u"%"_s + QString::number(yuzde(d.ilerleme())));
        kDurum->setText(d.durum());
        // Hidden until the total is known, which avoids showing 0 / 0. With 3000 of 12000 done and
        // a progress of 0.25, the box reads %25 and 3.000 / 12.000 kayıt, and the bar stands at
        // 250.
        kSayi->setVisible(d.toplam() > 0);
        kSayi->setText(sayiBicimi(d.islenen()) + u" / " + sayiBicimi(d.toplam()) + u" kayıt");
        kCubuk->setValue(int(d.ilerleme() * 1000));
    };
    SeedData::Durum &d = SeedData::durum();
    // Subscribes with kart, which owns the box's labels once the layouts are in place, rather than
    // with the page.
    d.durum.subscribe(kart, katalogYenile);
    d.ilerleme.subscribe(kart, katalogYenile);
    d.islenen.subscribe(kart, katalogYenile);
    d.toplam.subscribe(kart, katalogYenile);
    // Run once by hand so that the box reflects the current state before any value changes, above
    // all being hidden when there is no status.
    katalogYenile();

    // The dashboard's steps.
    auto *adimSatiri = new QHBoxLayout;
    auto *adimMetni = ui::etiket({}, 13, 600, AppColors::ikincilMetin());
    adimMetni->setObjectName(u"adimMetni"_s);
    auto *adimYuzde = ui::etiket({}, 13, 700, AppColors::primaryNavy());
    adimSatiri->addWidget(adimMetni, 1);
    adimSatiri->addWidget(adimYuzde);
    kart->icerik()->addLayout(adimSatiri);
    auto *adimCubuk = cubuk(8);
    kart->icerik()->addWidget(adimCubuk);
    if (m_dash) {
        // Keeps the three widgets of a step together, so the refresh can restyle existing rows
        // rather than rebuild them.
        struct Satir
        {
            IconLabel *isaret;
            QLabel *ad;
            QLabel *durum;
        };
        QList<Satir> satirlar;
        // Rows are made once, from the steps present now. The refresh pairs row i with step i, so
        // the controller's list must keep its order and must not become shorter than the rows.
        for (const auto &a : m_dash->adimlar()) {
            auto *row = new QHBoxLayout;
            Satir s{new IconLabel(MaterialIcon::checkCircle, 18, AppColors::yesil()),
                    ui::etiket(a->baslik, 13),
                    ui::etiket({}, 12, 600)};
            s.durum->setObjectName(u"adimDurumu"_s);
            row->addWidget(s.isaret);
            row->addWidget(s.ad, 1);
            row->addWidget(s.durum);
            kart->icerik()->addLayout(row);
            satirlar.append(s);
        }
        // satirlar is captured by value, as the local list ends with this method; the copied
        // pointers still lead to the same labels.
        auto adimlariYenile = [this, satirlar, adimMetni, adimYuzde, adimCubuk] {
            const auto &adimlar = m_dash->adimlar();
            // aktifAdim counts from 0 and the text from 1: with aktifAdim at 1 and four steps it
            // reads Adım 2 / 4.
            adimMetni->setText(u"Adım "_s + QString::number(m_dash->aktifAdim() + 1) + u" / "
                               + QString::number(adimlar.size()));
            adimYuzde->setText(u"%"_s + QString::number(yuzde(m_dash->ilerleme())));
            adimCubuk->setValue(int(m_dash->ilerleme() * 1000));
            for (int i = 0; i < satirlar.size(); ++i) {
                const Satir &s = satirlar.at(i);
                const bool tamam = adimlar.at(size_t(i))->tamam();
                // Completion takes precedence, so a finished step is struck through even while
                // aktifAdim still points to it. That leaves three exclusive states: done, current
                // and waiting.
                const bool simdiki = !tamam && i == m_dash->aktifAdim();
                // The font is built anew each time, so bold and strike-out vanish when a step goes
                // back to waiting, for instance on another load.
                QFont f = ui::yazi(13, simdiki ? 700 : 400);
                f.setStrikeOut(tamam);
                s.ad->setFont(f);
                if (tamam) {
                    s.isaret->setGlyph(MaterialIcon::checkCircle);
                    s.isaret->setColor(AppColors::yesil());
                    ui::renkVer(s.ad, AppColors::sonukMetin());
                    s.durum->setText(u"Tamamlandı"_s);
                    ui::renkVer(s.durum, AppColors::yesil());
                } else if (simdiki) {
                    s.isaret->setGlyph(MaterialIcon::refresh);
                    s.isaret->setColor(AppColors::primaryNavy());
                    ui::renkVer(s.ad, AppColors::primaryNavy());
                    s.durum->setText(u"İşleniyor…"_s);
                    ui::renkVer(s.durum, AppColors::primaryNavy());
                } else {
                    s.isaret->setGlyph(MaterialIcon::radioButtonUnchecked);
                    s.isaret->setColor(tint(AppColors::sonukMetin(), 0.4));
                    ui::renkVer(s.ad, tint(AppColors::sonukMetin(), 0.6));
                    s.durum->setText(u"Bekleniyor"_s);
                    ui::renkVer(s.durum, AppColors::sonukMetin());
                }
            }
        };
        m_dash->aktifAdim.subscribe(kart, adimlariYenile);
        // Each step is watched separately as well, because a step can complete without aktifAdim
        // changing.
        for (const auto &a : m_dash->adimlar())
            a->tamam.subscribe(kart, adimlariYenile);
        adimlariYenile();
    }
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(kart, 1);
    row->addStretch();
    disCol->addLayout(row);
    disCol->addStretch();
    return dis;
}

} // namespace bep
