/*
 * Builds the question bank's menu for a role and turns it into a drawer group or sidebar rows.
 * items is the single source, and drawerItem and sidebarRows only convert its result. With
 * onSwitchTab an action sets a section in SoruBankasiNavController and then shows the home's tab;
 * without it the action pushes a route on the active navigator. A given onAnaTap takes over the
 * Sorular entry.
 */
#include "sorubankas_menu.h"

#include "core/navigation/app_navigator.h"
#include "sorubankas_nav.h"
#include "sorubankas_ogrenci_sayfalari.h"
#include "sorubankas_soru_dialog.h"

#include <QVariantMap>

namespace {
constexpr IconGlyph kCsv{IconFont::faSolid, 0xF6DD};
constexpr IconGlyph kStats{IconFont::faSolid, 0xE0E3};
constexpr IconGlyph kTasks{IconFont::faSolid, 0xF46C};
constexpr IconGlyph kChild{IconFont::faSolid, 0xE59D};

void push(const QString &route, const QVariant &args = {})
{
    // With no active navigator the tap does nothing.
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(route, args);
}

QColor c(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}
} // namespace

namespace SoruBankasiMenu {

// An unknown role falls back to admin: "ogretmen" gives "/ogretmen/soru-bankasi", "editor" gives
// "/admin/soru-bankasi".
QString anaRota(const QString &rol)
{
    static const QStringList known{QStringLiteral("admin"),
                                   QStringLiteral("danisman"),
                                   QStringLiteral("ogretmen"),
                                   QStringLiteral("kurum"),
                                   QStringLiteral("ogrenci"),
                                   QStringLiteral("veli")};
    return u'/' + (known.contains(rol) ? rol : QStringLiteral("admin"))
           + QStringLiteral("/soru-bankasi");
}

// args stays an invalid QVariant for the plain home; only atamalarTab adds the map that names the
// tab.
void gitAna(const QString &rol, bool atamalarTab)
{
    QVariant args;
    if (atamalarTab)
        args = QVariantMap{{QStringLiteral("tab"), QStringLiteral("atamalar")}};
    push(anaRota(rol), args);
}

// The items are built whatever the role, and the returns at the end pick from them. Building one
// only stores closures, so nothing opens until an action runs.
QList<SoruBankasiMenuItem> items(const QString &rol,
                                 qint64 kullaniciId,
                                 const QString &kullaniciAd,
                                 std::optional<qint64> kurumId,
                                 std::function<void()> onAnaTap,
                                 std::function<void()> onSwitchTab)
{
    const SoruSahibi sahip{rol, kullaniciId, kullaniciAd};
    // With the home's switch: set the section (and the student), then show it.
    const auto inlineOrPush = [onSwitchTab](SoruBankasiSection section,
                                            std::function<void()> fallback,
                                            bool withStudent,
                                            qint64 id,
                                            const QString &ad) {
        // Copies everything, the text behind ad included, as the action runs after items has
        // returned and its arguments are gone.
        return [=] {
            if (!onSwitchTab) {
                fallback();
                return;
            }
            // id and ad count only with withStudent; the 0 and {} that plain gives are not passed
            // on.
            if (withStudent)
                SoruBankasiNavController::to()->open(section, id, ad);
            else
                SoruBankasiNavController::to()->open(section);
            onSwitchTab();
        };
    };
    // plain and student may hold references because they are called only inside items; the actions
    // they return hold copies.
    const auto plain = [&](SoruBankasiSection s, std::function<void()> fallback) {
        return inlineOrPush(s, std::move(fallback), false, 0, {});
    };
    const auto student = [&](SoruBankasiSection s, std::function<void()> fallback) {
        return inlineOrPush(s, std::move(fallback), true, kullaniciId, kullaniciAd);
    };

    // The caller's onAnaTap comes first, then the switch to the sorular section, then a push of
    // the role's home. The second branch can give an empty fallback because onSwitchTab is set
    // there; calling an empty std::function would throw.
    std::function<void()> ana;
    if (onAnaTap)
        ana = onAnaTap;
    else if (onSwitchTab)
        ana = plain(SoruBankasiSection::sorular, {});
    else
        ana = [rol] {
            gitAna(rol);
        };

    const SoruBankasiMenuItem sorular{Fa::bookOpen, QStringLiteral("Sorular"), c(0xFF1565C0), ana};
    // Without onSwitchTab this entry does the same as Sorular.
    const SoruBankasiMenuItem ekle{Fa::plus,
                                   QStringLiteral("Soru Ekle"),
                                   c(0xFF2E7D32),
                                   onSwitchTab ? plain(SoruBankasiSection::ekle, {}) : ana};
    // sahip is copied into the closure and travels with the route, so the push carries the role,
    // id and name given to items.
    const SoruBankasiMenuItem csv{kCsv,
                                  QStringLiteral("CSV İçe Aktar"),
                                  c(0xFF00897B),
                                  plain(SoruBankasiSection::csvImport, [sahip] {
                                      push(QStringLiteral("/soru-bankasi/csv-import"),
                                           QVariant::fromValue(sahip));
                                  })};
    const SoruBankasiMenuItem pdf{Fa::filePdfRegular,
                                  QStringLiteral("PDF İçe Aktar"),
                                  c(0xFFE53935),
                                  plain(SoruBankasiSection::pdfImport, [sahip] {
                                      push(QStringLiteral("/soru-bankasi/pdf-import"),
                                           QVariant::fromValue(sahip));
                                  })};
    const SoruBankasiMenuItem test{Fa::fileLinesRegular,
                                   QStringLiteral("Test Oluştur"),
                                   c(0xFF6A1B9A),
                                   plain(SoruBankasiSection::testOlustur, [] {
                                       push(QStringLiteral("/soru-bankasi/test-olustur"));
                                   })};
    const SoruBankasiMenuItem market{Fa::store,
                                     QStringLiteral("Marketplace"),
                                     c(0xFFE65100),
                                     plain(SoruBankasiSection::marketplace, [sahip] {
                                         push(QStringLiteral("/soru-bankasi/marketplace"),
                                              QVariant::fromValue(sahip));
                                     })};
    // kurumId may be empty and is passed on as it is.
    const SoruBankasiMenuItem zirve{Fa::trophy,
                                    QStringLiteral("Zirve"),
                                    c(0xFFFFA000),
                                    plain(SoruBankasiSection::zirve, [kurumId] {
                                        push(SoruOgrenciSayfalari::kZirve,
                                             QVariant::fromValue(SoruZirveArgs{kurumId}));
                                    })};
    // Pushed as a page this is the home with the atamalar tab; the fallback of İstatistikler below
    // is the home with no tab named.
    const SoruBankasiMenuItem atamalarim{
        Fa::paperPlaneRegular,
        QStringLiteral("Atamalarım"),
        c(0xFF005DA9),
        plain(SoruBankasiSection::atamalarim, [rol] { gitAna(rol, true); })};
    const SoruBankasiMenuItem istatistik{
        kStats,
        QStringLiteral("İstatistikler"),
        c(0xFF7C4DFF),
        plain(SoruBankasiSection::istatistik, [rol] { gitAna(rol); })};
    // Carries the student's id and name to the timeline and heat map pages; the route of atanmis
    // is pushed without arguments.
    const SoruOgrenciArgs me{kullaniciId, kullaniciAd};
    const SoruBankasiMenuItem atanmis{kTasks,
                                      QStringLiteral("Atanmış Sorularım"),
                                      c(0xFF2E7D32),
                                      student(SoruBankasiSection::atanmisSorularim, [] {
                                          push(QStringLiteral("/ogrenci/atanmis-sorular"));
                                      })};
    const SoruBankasiMenuItem timeline{
        Fa::chartLine,
        QStringLiteral("İlerleme Çizgisi"),
        c(0xFF512DA8),
        student(SoruBankasiSection::timeline,
                [me] { push(SoruOgrenciSayfalari::kTimeline, QVariant::fromValue(me)); })};
    const SoruBankasiMenuItem isi{
        Fa::fire,
        QStringLiteral("Isı Haritası"),
        c(0xFFE53935),
        student(SoruBankasiSection::isiHaritasi,
                [me] { push(SoruOgrenciSayfalari::kIsiHaritasi, QVariant::fromValue(me)); })};
    const SoruBankasiMenuItem cocuk{kChild,
                                    QStringLiteral("Çocuğumun Sayfası"),
                                    c(0xFFE65100),
                                    plain(SoruBankasiSection::cocukSorulari,
                                          [] { push(QStringLiteral("/veli/cocuk-sorular")); })};
    // The order here is the order in the drawer and the sidebar. A student gets atanmis in place
    // of atamalarim, with timeline and isi besides.
    if (rol == u"ogrenci")
        return {sorular, istatistik, ekle, atanmis, market, test, zirve, timeline, isi, csv, pdf};
    // A parent only reads: the child's report and the leaderboard.
    if (rol == u"veli")
        return {cocuk, zirve};
    // Any other role, an unknown one included, gets this list, which matches the admin fallback of
    // anaRota.
    return {sorular, istatistik, ekle, atamalarim, csv, pdf, test, market, zirve};
}

// items is called without onAnaTap and onSwitchTab, so a drawer entry pushes a page.
RoleDrawer::Item drawerItem(const QString &rol,
                            qint64 kullaniciId,
                            const QString &kullaniciAd,
                            std::optional<qint64> kurumId,
                            std::function<void()> close)
{
    RoleDrawer::Item group{
        Fa::bookOpenReader, QStringLiteral("Soru Bankası"), c(0xFF6A1B9A), c(0xFFAB47BC), {}, {}};
    for (const SoruBankasiMenuItem &item : items(rol, kullaniciId, kullaniciAd, kurumId)) {
        // action is copied into the closure because item belongs to a list that ends with the
        // loop. close runs first, so the caller's closing step comes before the new page is
        // pushed.
        group.subItems.append({item.icon, item.label, item.color, [close, action = item.action] {
                                   if (close)
                                       close();
                                   action();
                               }});
    }
    return group;
}

// The -1 stands where the head row has its tab number: such a row has no tab of its own and works
// through its action.
RoleSidebar::Row sidebarRow(const SoruBankasiMenuItem &item)
{
    RoleSidebar::Row row{{}, 0, item.icon, item.label, -1, item.action, item.color, {}, true};
    row.accentOnIcon = true;
    return row;
}

// showTab serves twice, as the head's action and as the onSwitchTab of the items, so an entry sets
// its section and then shows the same tab. If it is empty, the entries push pages instead.
QList<RoleSidebar::Row> sidebarRows(int tab,
                                    std::function<void()> showTab,
                                    const QString &rol,
                                    qint64 kullaniciId,
                                    const QString &kullaniciAd,
                                    std::optional<qint64> kurumId)
{
    RoleSidebar::Row head{
        {}, 0, Fa::bookOpenReader, QStringLiteral("Soru Bankası"), tab, showTab, {}, {}, false};
    head.group = true;
    QList<RoleSidebar::Row> rows{head};
    for (const SoruBankasiMenuItem &item :
         items(rol, kullaniciId, kullaniciAd, kurumId, {}, showTab))
        rows.append(sidebarRow(item));
    return rows;
}

} // namespace SoruBankasiMenu
