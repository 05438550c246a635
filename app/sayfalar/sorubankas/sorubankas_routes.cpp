/*
 * Maps route paths to factories that build the question bank's pages, and holds the embedded
 * variant that swaps its screens in place. A role page goes through SoruBankasiRolSayfasi, which
 * settles on a login notice, the child's report, the standalone editor or a SoruBankasiHost. The
 * host redraws itself when the shared SoruBankasiNavController reports a new section, so code
 * switches screens by writing to that controller, not by calling the host. Pages opened as routes
 * take their typed input from the arguments of the active AppNavigator while the factory runs. The
 * signed-in user comes from a lookup function passed in from outside, asked at the time a page is
 * built.
 */
#include "sorubankas_routes.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "sorubankas_ai_onizleme_view.h"
#include "sorubankas_atama_view.h"
#include "sorubankas_calis_view.h"
#include "sorubankas_csv_import_view.h"
#include "sorubankas_editor_view.h"
#include "sorubankas_heatmap_view.h"
#include "sorubankas_istatistik_view.h"
#include "sorubankas_marketplace_view.h"
#include "sorubankas_ogrenci_sayfalari.h"
#include "sorubankas_ogrenci_view.h"
#include "sorubankas_pdf_import_view.h"
#include "sorubankas_soru_coz_view.h"
#include "sorubankas_test_olusturucu_view.h"
#include "sorubankas_timeline_view.h"
#include "sorubankas_ui.h"
#include "sorubankas_veli_view.h"
#include "sorubankas_yaris_view.h"
#include "sorubankas_zirve_view.h"
#include "widgets/app_shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString label(const QString &rol)
{
    if (rol == u"admin")
        return QStringLiteral("Admin");
    if (rol == u"danisman")
        return QStringLiteral("Danışman");
    if (rol == u"ogretmen")
        return QStringLiteral("Öğretmen");
    if (rol == u"kurum")
        return QStringLiteral("Kurum");
    if (rol == u"ogrenci")
        return QStringLiteral("Öğrenci");
    // There is no test for "veli": any code not matched above also lands here, so a new role needs
    // its own branch.
    return QStringLiteral("Veli");
}

// "<label> oturumu bulunamadı." under an app bar titled "Soru Bankası".
QWidget *notLoggedIn(const QString &rol, QWidget *page)
{
    auto *body = new SBEmptyState(Fa::lock,
                                  label(rol) + QStringLiteral(" oturumu bulunamadı."),
                                  QStringLiteral("Soru bankasını açmak için giriş yapın."));
    body->setObjectName(QStringLiteral("oturumYok"));
    // The braces fill the aggregate by position, so the values have to keep the order of its
    // fields.
    AppShell::fill(page,
                   {QStringLiteral("Soru Bankası"),
                    {},
                    SorubankasEditorView::rolFromString(rol),
                    body,
                    {},
                    nullptr,
                    true,
                    nullptr});
    return body;
}

// Read when the standalone editor is built, to tell it whether the route asked for the assignments
// tab. It needs a map argument with "tab" set to "atamalar".
bool atamalarArgumani()
{
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return false;
    // An argument that does not convert to a map becomes an empty one, the lookup then gives an
    // empty string, and the comparison is simply false.
    return nav->currentArguments().toMap().value(QStringLiteral("tab")).toString() == u"atamalar";
}

// A page that leaves through the whole-window navigator.
void back(const QVariant &result = {})
{
    // With no active navigator the request is dropped. A caller that passes nothing sends an
    // invalid QVariant as the result.
    if (AppNavigator *nav = AppNavigator::active())
        nav->back(result);
}

// Reads the current route's arguments as a T. QVariant::value returns a default-constructed T when
// the stored type neither matches nor converts, so a route opened without arguments, or with those
// of another page, still builds its page from default values. T must therefore be
// default-constructible and known to the meta-type system.
template<typename T>
T argument()
{
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments().value<T>() : T{};
}

// The parent's own page: the report of the child in the parent's record.
QWidget *cocukSayfasi(const std::optional<SoruBankasiKullanici> &user)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("veliCocukSorular"));
    if (!user) {
        notLoggedIn(QStringLiteral("veli"), page);
        return page;
    }
    // The child is optional in the parent's record; an empty list is the sign that there is none
    // to report on.
    const QList<VeliCocuk> cocuklar = SorubankasVeliView::cocukListesi(user->cocukId, user->cocukAd);
    if (cocuklar.isEmpty()) {
        auto *none = new QLabel(QStringLiteral("Veli profilinizde tanımlı öğrenci bulunamadı."));
        none->setObjectName(QStringLiteral("cocukYok"));
        none->setAlignment(Qt::AlignCenter);
        AppShell::fill(page,
                       {QStringLiteral("Soru Bankası"),
                        {QStringLiteral("Veli"), QStringLiteral("Çocuğum")},
                        UserRole::veli,
                        none,
                        {},
                        nullptr,
                        true,
                        nullptr});
        return page;
    }
    // Made only after both early returns: those hand the page to AppShell::fill while it has no
    // layout of its own.
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The page of its own passes true here; the host embeds the same view with false.
    column->addWidget(new SorubankasVeliView(cocuklar, true));
    return page;
}
} // namespace

// Takes both values by copy and moves them into members, so the host does not notice a later
// change of the signed-in user. The column is created in the initialiser list because build()
// works on it.
SoruBankasiHost::SoruBankasiHost(QString rol, SoruBankasiKullanici kullanici, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
    , m_kullanici(std::move(kullanici))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("soruBankasiHost"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    const auto nav = SoruBankasiNavController::to();
    // A change of section replaces the screen. The first screen does not depend on a change: the
    // build() at the end of the constructor draws whatever section the controller already holds.
    nav->section.subscribe(this, [this] { build(); });
    // The heat map and timeline follow the chosen student.
    const auto student = [this] {
        // The section is read when the notification arrives, not when the subscription is made.
        // Choosing a student while another screen is up leaves that screen, and anything typed
        // into it, alone.
        const SoruBankasiSection s = SoruBankasiNavController::to()->section();
        if (s == SoruBankasiSection::isiHaritasi || s == SoruBankasiSection::timeline)
            build();
    };
    nav->ogrenciId.subscribe(this, student);
    nav->ogrenciAd.subscribe(this, student);
    build();
}

// Empties the column, settles which section this role may see, creates its screen and, where
// needed, puts a strip with a way back above it. Nothing is kept between runs except through the
// controller and the members.
void SoruBankasiHost::build()
{
    // takeAt() only detaches the item, so the item and its widget are released separately. The
    // widget goes through deleteLater() because build() can be running from a click inside it: the
    // strip's own button changes the section and so leads here.
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    const auto nav = SoruBankasiNavController::to();
    // A parent reads the child's report and the leaderboard, nothing that
    // writes to the bank.
    const bool veli = m_rol == u"veli";
    // The role's home section: the strip's button leads to it, and a parent is sent to it from
    // sections that are closed to them.
    const SoruBankasiSection ana = veli ? SoruBankasiSection::cocukSorulari
                                        : SoruBankasiSection::sorular;
    // The controller is shared and may hold a section meant for other roles. Only the local copy
    // is corrected, the controller keeps its value: with pdfImport a parent gets cocukSorulari,
    // with zirve the leaderboard stays.
    SoruBankasiSection section = nav->section();
    if (veli && section != SoruBankasiSection::zirve)
        section = ana;
    // The owner for the import and marketplace screens. Here it is built from the host's own user,
    // while the routes of the same screens take it from their arguments.
    const SoruSahibi sahip{m_rol, m_kullanici.id, m_kullanici.ad};
    QWidget *screen = nullptr;
    // Each case has to set screen, since it goes into the layout below without a null check.
    switch (section) {
    // These three sections share one view, which receives the section among its arguments and
    // shows the matching part.
    case SoruBankasiSection::sorular:
    case SoruBankasiSection::ekle:
    case SoruBankasiSection::atamalarim:
        // Made in the host: moved in later, its whole tree would be styled again.
        screen = new SorubankasEditorView(
            {m_rol, m_kullanici.id, m_kullanici.ad, false, section, false}, this);
        // The section is part of the name, so the three uses of the editor can be told apart when
        // looked up by name.
        screen->setObjectName(QStringLiteral("editor-") + soruBankasiSectionText(section));
        break;
    case SoruBankasiSection::csvImport:
        screen = new SorubankasCsvImportView(sahip, true);
        break;
    case SoruBankasiSection::pdfImport:
        screen = new SorubankasPdfImportView(sahip, true);
        break;
    case SoruBankasiSection::testOlustur:
        screen = new SorubankasTestOlusturucuView(true);
        break;
    case SoruBankasiSection::marketplace:
        screen = new SorubankasMarketplaceView(sahip, true);
        break;
    case SoruBankasiSection::zirve:
        screen = new SorubankasZirveView(m_kullanici.kurumId, false);
        break;
    case SoruBankasiSection::istatistik:
        screen = new SorubankasIstatistikView;
        break;
    case SoruBankasiSection::isiHaritasi:
    case SoruBankasiSection::timeline: {
        // The chosen student, else the signed-in student, else nobody (0).
        const bool student = m_rol == u"ogrenci";
        // With nobody chosen, a student whose id is 7 gets 7 and a teacher gets 0; once the
        // teacher has chosen student 12, the value is 12.
        const qint64 id = nav->ogrenciId().value_or(student ? m_kullanici.id : 0);
        std::optional<QString> ad = nav->ogrenciAd();
        if (!ad && student)
            ad = m_kullanici.ad;
        if (section == SoruBankasiSection::isiHaritasi)
            screen = new SorubankasHeatmapView(id, ad, false);
        else
            screen = new SorubankasTimelineView(id, ad, false);
        break;
    }
    case SoruBankasiSection::cocukSorulari: {
        const QList<VeliCocuk> cocuklar
            = SorubankasVeliView::cocukListesi(m_kullanici.cocukId, m_kullanici.cocukAd);
        if (cocuklar.isEmpty()) {
            // The label has the same object name as the one on the parent's standalone page, so a
            // lookup by name works in both forms.
            auto *none = new QLabel(QStringLiteral("Tanımlı öğrenci bulunamadı."));
            none->setObjectName(QStringLiteral("cocukYok"));
            none->setAlignment(Qt::AlignCenter);
            screen = none;
        } else {
            screen = new SorubankasVeliView(cocuklar, false);
        }
        break;
    }
    case SoruBankasiSection::atanmisSorularim:
        // The host's own user: the signed-in student.
        screen = new SorubankasOgrenciView(m_kullanici.id, false);
        break;
    }
    // Kept apart from the comparison with ana because ekle and atamalarim are not the home
    // section, yet they show the editor and get no strip.
    const bool editor = section == SoruBankasiSection::sorular
                        || section == SoruBankasiSection::ekle
                        || section == SoruBankasiSection::atamalarim;
    // A teacher on csvImport gets a strip reading "Sorular", a parent on zirve one reading
    // "Çocuğumun Sayfası". A parent on cocukSorulari is already at home and gets none.
    if (!editor && section != ana) {
        auto *strip = new QWidget(this);
        strip->setObjectName(QStringLiteral("hostGeri"));
        strip->setStyleSheet(SB::sheet(
            QStringLiteral("#hostGeri { background: white; border-bottom: 1px solid #E6E8EB; }")));
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(10, 4, 10, 4);
        QPushButton *back = SB::textButton(
            Fa::chevronLeft,
            veli ? QStringLiteral("Çocuğumun Sayfası") : QStringLiteral("Sorular"),
            strip);
        back->setObjectName(QStringLiteral("hostSorular"));
        // The click only changes the controller. The subscription from the constructor then runs
        // build(), which removes this very button, so nothing may be done with it after open().
        connect(back, &QPushButton::clicked, this, [ana] {
            SoruBankasiNavController::to()->open(ana);
        });
        row->addWidget(back);
        row->addStretch(1);
        m_column->addWidget(strip);
    }
    // From here screen() returns the new widget; the previous one is only queued for deletion and
    // may still exist.
    m_screen = screen;
    // The stretch gives the screen all the height that the strip leaves.
    m_column->addWidget(screen, 1);
}

// The form is chosen once, at construction. A page built without a user keeps its notice until
// another page is built.
SoruBankasiRolSayfasi::SoruBankasiRolSayfasi(const QString &rol,
                                             std::optional<SoruBankasiKullanici> user,
                                             bool standalone,
                                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("soruBankasi"));
    // notLoggedIn() hands this whole widget to AppShell::fill, so the constructor stops before it
    // makes a layout.
    if (!user) {
        notLoggedIn(rol, this);
        return;
    }
    // Examples of the choice below: a standalone "veli" gets the child's page and a standalone
    // "ogretmen" the editor. "admin" gets the editor whether standalone or not, and an embedded
    // "veli" gets the host, where build() limits the sections.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // A parent's question bank is the child's report, never the editor.
    if (standalone && rol == u"veli")
        column->addWidget(cocukSayfasi(user));
    // The administrator has no embedded form.
    else if (standalone || rol == u"admin")
        column->addWidget(new SorubankasEditorView(
            {rol, user->id, user->ad, true, std::nullopt, atamalarArgumani()}));
    else
        column->addWidget(new SoruBankasiHost(rol, *user, this));
}

namespace SoruBankasiRoutes {

// The factories hold their own copy of kullanici and call it when they run, so the table can be
// built before anybody signs in. The binding is different: it is called here, once per route that
// has one, and its result is stored. An empty binding is tested first because calling an empty
// std::function throws.
QList<RouteEntry> entries(KullaniciBul kullanici, RolBinding binding)
{
    QList<RouteEntry> out;
    for (const char *rol : {"admin", "danisman", "ogretmen", "kurum", "ogrenci", "veli"}) {
        const QString r = QString::fromLatin1(rol);
        // For "ogretmen" the path is "/ogretmen/soru-bankasi". The lambda copies r, so each
        // factory keeps its own role after the loop has moved on.
        out.append({u'/' + r + QStringLiteral("/soru-bankasi"),
                    [r, kullanici] {
                        return static_cast<QWidget *>(
                            new SoruBankasiRolSayfasi(r, kullanici(r), true));
                    },
                    binding ? binding(r) : std::function<void()>(),
                    RouteTransition::slide});
    }
    // The student's pages: the student is always the signed-in one, whatever
    // the route carries.
    out.append({QStringLiteral("/ogrenci/atanmis-sorular"),
                [kullanici] {
                    const auto user = kullanici(QStringLiteral("ogrenci"));
                    auto *page = new QWidget;
                    page->setObjectName(QStringLiteral("ogrenciAtanmisSorular"));
                    if (!user) {
                        notLoggedIn(QStringLiteral("ogrenci"), page);
                        return page;
                    }
                    auto *column = new QVBoxLayout(page);
                    column->setContentsMargins(0, 0, 0, 0);
                    column->addWidget(new SorubankasOgrenciView(user->id, true));
                    return page;
                },
                binding ? binding(QStringLiteral("ogrenci")) : std::function<void()>(),
                RouteTransition::slide});
    // The same page a parent gets at "/veli/soru-bankasi", here without the SoruBankasiRolSayfasi
    // around it. A missing user is handled inside cocukSayfasi().
    out.append({QStringLiteral("/veli/cocuk-sorular"),
                [kullanici] { return cocukSayfasi(kullanici(QStringLiteral("veli"))); },
                binding ? binding(QStringLiteral("veli")) : std::function<void()>(),
                RouteTransition::slide});
    // A student's heat map and timeline: a student sees only their own.
    const auto ogrenciSayfasi = [kullanici](auto make) {
        // Wraps a function that makes a view into a route factory which settles the arguments
        // first. The result owns copies of both functions, since it runs long after entries() has
        // returned.
        return [kullanici, make] {
            SoruOgrenciArgs args = argument<SoruOgrenciArgs>();
            // With student 7 signed in, arguments for student 12 become {7, none}: the name is
            // dropped with the id because it belongs to the other student. Arguments for 7 keep
            // their name, and with no student signed in, as for a teacher, they stand as given.
            if (const auto me = kullanici(QStringLiteral("ogrenci"));
                me && args.ogrenciId != me->id)
                args = {me->id, std::nullopt};
            return static_cast<QWidget *>(make(args));
        };
    };
    out.append({SoruOgrenciSayfalari::kIsiHaritasi,
                ogrenciSayfasi([](const SoruOgrenciArgs &a) {
                    return new SorubankasHeatmapView(a.ogrenciId, a.ogrenciAd);
                }),
                {},
                RouteTransition::slide});
    out.append({SoruOgrenciSayfalari::kTimeline,
                ogrenciSayfasi([](const SoruOgrenciArgs &a) {
                    return new SorubankasTimelineView(a.ogrenciId, a.ogrenciAd);
                }),
                {},
                RouteTransition::slide});
    out.append({SoruOgrenciSayfalari::kCoz,
                [kullanici] {
                    const auto user = kullanici(QStringLiteral("ogrenci"));
                    if (!user) {
                        auto *page = new QWidget;
                        notLoggedIn(QStringLiteral("ogrenci"), page);
                        return page;
                    }
                    // The assignment comes from the route, the student from the sign-in.
                    auto *page = new SoruCozmeView(argument<SoruCozArgs>().atamaId, user->id);
                    // The page is sender and context at once, so the connection ends with it. A
                    // finished assignment goes back with true, and leaving early goes back with an
                    // invalid QVariant, which lets the page below tell the two apart.
                    QObject::connect(page, &SoruCozmeView::bitti, page, [](bool tamamlandi) {
                        back(tamamlandi ? QVariant(true) : QVariant());
                    });
                    // The cast is needed: the return above yields a QWidget pointer, and all
                    // returns of a lambda with a deduced type must agree.
                    return static_cast<QWidget *>(page);
                },
                {},
                RouteTransition::slide});
    out.append({SoruOgrenciSayfalari::kCalis,
                [] {
                    // The questions travel in the arguments themselves, so this page needs no user
                    // lookup.
                    auto *page = new RastgeleCozView(argument<SoruHavuzu>().sorular);
                    // Goes back without a result, unlike the assignment page above.
                    QObject::connect(page, &RastgeleCozView::bitti, page, [] { back(); });
                    return static_cast<QWidget *>(page);
                },
                {},
                RouteTransition::slide});
    out.append({SoruOgrenciSayfalari::kZirve,
                [] {
                    return static_cast<QWidget *>(
                        new SorubankasZirveView(argument<SoruZirveArgs>().kurumId));
                },
                {},
                RouteTransition::slide});
    out.append({SoruOgrenciSayfalari::kYaris,
                [] {
                    const auto args = argument<SoruYarisArgs>();
                    return static_cast<QWidget *>(
                        new SorubankasYarisView(args.atamaId, args.baslik));
                },
                {},
                RouteTransition::slide});
    out.append({QStringLiteral("/soru-bankasi/ai-onizleme"),
                [] {
                    return static_cast<QWidget *>(
                        new AiOnizlemeView(argument<AiOnizlemeView::Girdi>()));
                },
                {},
                RouteTransition::slide});
    out.append({QStringLiteral("/soru-bankasi/atama"),
                [] {
                    return static_cast<QWidget *>(
                        new SorubankasAtamaView(argument<SorubankasAtamaView::Girdi>()));
                },
                {},
                RouteTransition::slide});
    // This route and the two after it take the owner from the caller. Without arguments the view
    // receives a default SoruSahibi.
    out.append(
        {QStringLiteral("/soru-bankasi/csv-import"),
         [] { return static_cast<QWidget *>(new SorubankasCsvImportView(argument<SoruSahibi>())); },
         {},
         RouteTransition::slide});
    out.append(
        {QStringLiteral("/soru-bankasi/pdf-import"),
         [] { return static_cast<QWidget *>(new SorubankasPdfImportView(argument<SoruSahibi>())); },
         {},
         RouteTransition::slide});
    out.append({QStringLiteral("/soru-bankasi/marketplace"),
                [] {
                    return static_cast<QWidget *>(
                        new SorubankasMarketplaceView(argument<SoruSahibi>()));
                },
                {},
                RouteTransition::slide});
    out.append({QStringLiteral("/soru-bankasi/test-olustur"),
                [] { return static_cast<QWidget *>(new SorubankasTestOlusturucuView()); },
                {},
                RouteTransition::slide});
    return out;
}

} // namespace SoruBankasiRoutes
