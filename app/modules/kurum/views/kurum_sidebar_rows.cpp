/*
 * Builds the institution side bar as a flat list of rows, in menu order, from a constant table
 * plus groups put together in code. `rows` walks `kRows`, turns each entry into a row through
 * `plain`, and puts the groups in when it meets their anchor labels. An entry with a route gets a
 * tap handler that navigates through `NvNav`; one without selects a home page through
 * `changeTabDesktop`. The handlers hold a bare pointer to the auth controller, so that controller
 * must outlive the returned rows.
 */
#include "kurum_sidebar_rows.h"
#include "widgets/icons/icons.h"

#include "core/shell_navigator/nv_nav.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"

namespace {
// One fixed menu entry, held as an aggregate of literals. `route` stands last with a default, so
// that entries opening a home page can stop after the icon. A non-null `route` decides how the row
// opens; `index` is then not read at all.
struct Plain
{
    // Set on the first entry of a section only, where it carries the caption; the entries after it
    // belong to the same section. EĞİTİM has no entry with a caption here, because its first row
    // is the academy group made in `rows`.
    const char *section; // nullptr: none
    const char *label;
    // The same number opens the page and marks the row as selected, so it has to agree with the
    // home's page numbering.
    int index; // the home's page; -1 for a page of the route table
    IconGlyph icon;
    // A back-office page the route table holds but no page index opens.
    const char *route = nullptr;
};

// The plain rows in menu order; the groups are put in after their anchors.
// A page that only the route table holds is one row in its section:
//     {nullptr, "Kantin", -1, MaterialIcon::restaurantMenu, "/kurum/kantin"},
const Plain kRows[] = {
    {"ANA MENÜ", "Dashboard", 0, MaterialIcon::dashboard},
    {nullptr, "Nuvela AI", 59, MaterialIcon::autoAwesome},
    {nullptr, "Profil", 3, MaterialIcon::accountCircle},
    {nullptr, "Detay Düzenle", 16, MaterialIcon::editNote},
    {nullptr, "Galeri", 17, MaterialIcon::videoLibrary},
    {nullptr, "Özellikler", 18, MaterialIcon::tune},
    {nullptr, "Ayarlar", 9, MaterialIcon::settings},
    {"KULLANICILAR", "Kullanıcı Yönetimi", 1, MaterialIcon::manageAccounts},
    {nullptr, "Öğrenciler", 5, MaterialIcon::school},
    {nullptr, "Veliler", 11, MaterialIcon::familyRestroom},
    {nullptr, "Danışmanlar", 6, MaterialIcon::supportAgent},
    {nullptr, "Öğretmenler", 19, MaterialIcon::coPresent},
    {nullptr, "Personel", 28, MaterialIcon::badge},
    {"SINAVLAR", "LGS Deneme", 57, MaterialIcon::quiz},
    {nullptr, "YKS Deneme", 12, MaterialIcon::quiz},
    {nullptr, "Deneme Sonuçları", 15, MaterialIcon::assessment},
    {nullptr, "Sınav Analizi", 54, MaterialIcon::analytics},
    {nullptr, "Sınav Takvimi", 23, MaterialIcon::eventNote},
    {nullptr, "Online Sınav", -1, MaterialIcon::quiz, "/kurum/online-sinav"},
    // EĞİTİM: the academy group comes first (below).
    {nullptr, "Sınıf Düzeyleri", 58, MaterialIcon::layers},
    {nullptr, "Şube Yönetimi", 13, MaterialIcon::classIcon},
    {nullptr, "Devamsızlık", 14, MaterialIcon::checklist},
    {nullptr, "Ders Programı", 20, MaterialIcon::calendarViewWeek},
    {nullptr, "Ödevler", 21, MaterialIcon::assignment},
    // the question-bank and guidance groups (below)
    {nullptr, "Not Girişi", 22, MaterialIcon::grading},
    {nullptr, "Müfredat", 38, MaterialIcon::menuBook},
    {nullptr, "Eğitim Planları", 55, MaterialIcon::school},
    {nullptr, "Öğrenci Takip", 56, MaterialIcon::manageSearch},
    {nullptr, "Rehberlik", -1, MaterialIcon::psychology, "/kurum/rehberlik"},
    {nullptr, "Sertifikalar", -1, MaterialIcon::emojiEvents, "/kurum/sertifika"},
    {nullptr, "Akademik Takvim", -1, MaterialIcon::calendarMonth, "/kurum/akademik-takvim"},
    {nullptr, "Ön Kayıt", -1, MaterialIcon::personAdd, "/kurum/on-kayit"},
    {"İLETİŞİM", "Mesajlar", 2, MaterialIcon::mail},
    {nullptr, "Duyurular", 25, MaterialIcon::campaign},
    {nullptr, "Duyuru Yönetimi", -1, MaterialIcon::campaign, "/kurum/duyuru"},
    {nullptr, "Toplu Bildirim", 26, MaterialIcon::send},
    {nullptr, "Veli Görüşmeleri", 24, MaterialIcon::people},
    {nullptr, "Etkinlikler", 27, MaterialIcon::event},
    {nullptr, "Etkinlik Yönetimi", -1, MaterialIcon::event, "/kurum/etkinlik"},
    {nullptr, "Toplantı Yönetimi", -1, MaterialIcon::groups, "/kurum/toplanti"},
    {nullptr, "İstatistikler", 8, MaterialIcon::insertChart},
    {"FİNANS", "Gelir", 30, MaterialIcon::trendingUp},
    {nullptr, "Gider", 31, MaterialIcon::trendingDown},
    {nullptr, "Ödeme Takibi", 32, MaterialIcon::payments},
    {nullptr, "Finansal Özet", 34, MaterialIcon::analytics},
    {nullptr, "Harcamalar", 51, MaterialIcon::receiptLong},
    {nullptr, "Ödemeler", -1, MaterialIcon::payments, "/kurum/odeme"},
    {nullptr, "Sözleşmeler", -1, MaterialIcon::description, "/kurum/sozlesme"},
    {nullptr, "Burslar", -1, MaterialIcon::school, "/kurum/burs"},
    {"KURUM", "Envanter", 35, MaterialIcon::inventory},
    {nullptr, "Belgeler", 36, MaterialIcon::folder},
    {nullptr, "Toplantılar", 37, MaterialIcon::groups},
    {nullptr, "Performans", 50, MaterialIcon::barChart},
    {nullptr, "Belge Yönetimi", -1, MaterialIcon::folder, "/kurum/belge"},
    {nullptr, "Anketler", -1, MaterialIcon::barChart, "/kurum/anket"},
    {nullptr, "Portfolyo", -1, MaterialIcon::emojiEvents, "/kurum/portfolyo"},
    {"TESİSLER", "Yemekhane", 39, MaterialIcon::restaurantMenu},
    {nullptr, "Kütüphane", 40, MaterialIcon::localLibrary},
    {nullptr, "Tesisler", 41, MaterialIcon::apartment},
    {nullptr, "Spor", 42, MaterialIcon::sportsSoccer},
    {nullptr, "Kantin", -1, MaterialIcon::restaurantMenu, "/kurum/kantin"},
    {nullptr, "Laboratuvar", -1, MaterialIcon::science, "/kurum/lab"},
    {nullptr, "Kulüpler", 53, MaterialIcon::groups},
    {nullptr, "Kariyer & Staj", 52, MaterialIcon::trendingUp},
    {nullptr, "Staj Takibi", -1, MaterialIcon::work, "/kurum/staj"},
    {nullptr, "Mezunlar", -1, MaterialIcon::school, "/kurum/mezunlar"},
    {"OPERASYON", "Araçlar", 43, MaterialIcon::directionsCar},
    {nullptr, "Bakım", 44, MaterialIcon::build},
    {nullptr, "Servis", 48, MaterialIcon::directionsBus},
    {nullptr, "Temizlik", 45, MaterialIcon::cleaningServices},
    {nullptr, "Güvenlik", 46, MaterialIcon::security},
    {nullptr, "Ziyaretçi", 47, MaterialIcon::badge},
    {nullptr, "Disiplin", -1, MaterialIcon::gavel, "/kurum/disiplin"},
    {nullptr, "Sağlık", -1, MaterialIcon::healthAndSafety, "/kurum/saglik"},
    {nullptr, "Nöbet", -1, MaterialIcon::schedule, "/kurum/nobet"},
    {nullptr, "Personel İzin", 29, MaterialIcon::eventBusy},
    {nullptr, "Dijital Kaynaklar", 49, MaterialIcon::computer},
};

// The side-bar icon of a question-bank entry, chosen by its menu glyph.
IconGlyph bankIcon(const IconGlyph &menu)
{
    // Pairs of menu glyph and side-bar icon, looked through from the top; the first equal glyph
    // wins, so a glyph listed twice would use its upper entry. The store glyph, for example, comes
    // back as `storefront`.
    const std::pair<IconGlyph, IconGlyph> map[] = {
        {Fa::bookOpen, MaterialIcon::menuBook},
        {Fa::plus, MaterialIcon::addCircleOutline},
        {Fa::paperPlaneRegular, MaterialIcon::send},
        {IconGlyph{IconFont::faSolid, 0xF6DD}, MaterialIcon::tableChart},
        {Fa::filePdfRegular, MaterialIcon::pictureAsPdf},
        {Fa::fileLinesRegular, MaterialIcon::description},
        {Fa::store, MaterialIcon::storefront},
        {Fa::trophy, MaterialIcon::emojiEvents},
    };
    for (const auto &[glyph, icon] : map) {
        if (glyph == menu)
            return icon;
    }
    // A glyph without a pair still gets an icon, so a new bank entry shows an empty circle until
    // it has a pair above.
    return MaterialIcon::radioButtonUnchecked;
}

// Turns a table entry into a row. "Profil" gets `selectedOn` 3 and a tap that calls
// `changeTabDesktop(3)`; "Kantin" gets a tap that goes to "/kurum/kantin" and no `selectedOn`.
RoleSidebar::Row plain(const Plain &p, KurumAuthController &auth)
{
    if (p.route) {
        RoleSidebar::Row row = KurumSidebarRows::routeRow(
            QString::fromUtf8(p.label), QString::fromUtf8(p.route), p.icon);
        // `routeRow` knows nothing of sections, so the caption and its gap are added afterwards,
        // by the same rule as for page rows below.
        row.section = p.section ? QString::fromUtf8(p.section) : QString();
        row.collapsedGap = p.section ? 12 : 0;
        return row;
    }
    KurumAuthController *a = &auth;
    const int index = p.index;
    RoleSidebar::Row row;
    row.section = p.section ? QString::fromUtf8(p.section) : QString();
    // The gap goes with the caption: 12 on a row that opens a section, 0 on the others.
    row.collapsedGap = p.section ? 12 : 0;
    row.icon = p.icon;
    row.label = QString::fromUtf8(p.label);
    row.selectedOn = index;
    // Pointer and index are captured by value, as the handler runs long after this call's locals
    // are gone.
    row.onTap = [a, index] {
        a->changeTabDesktop(index);
    };
    return row;
}

// A coloured entry under a group heading. `colour` is 0xAARRGGBB, so it needs its leading FF:
// `fromRgba` keeps the alpha, and 0x00E53935 would be fully transparent.
RoleSidebar::Row
child(const IconGlyph &icon, const QString &label, QRgb colour, std::function<void()> action)
{
    RoleSidebar::Row row;
    row.icon = icon;
    row.label = label;
    row.onTap = std::move(action);
    row.accent = QColor::fromRgba(colour);
    row.subItem = true;
    return row;
}
} // namespace

// Leaves `selectedOn`, `section` and `collapsedGap` at the row's defaults. A caller that wants a
// caption sets it on the result, as `plain` does.
RoleSidebar::Row
KurumSidebarRows::routeRow(const QString &label, const QString &route, const IconGlyph &icon)
{
    RoleSidebar::Row row;
    row.icon = icon;
    row.label = label;
    // The route is copied into the handler, since the caller's string may be a temporary, as it is
    // in `plain`.
    row.onTap = [route] {
        NvNav::go(route);
    };
    return row;
}

// Every call makes the list afresh. The institution's id and name given to the question-bank items
// are those of the moment of the call, while the academy rows look the institution up when tapped.
QList<RoleSidebar::Row> KurumSidebarRows::rows(KurumAuthController &auth)
{
    KurumAuthController *a = &auth;
    // The academy opens only for a signed-in institution.
    const auto academy = [a](std::optional<QString> tip, bool autoOpen) {
        // The inner lambda takes copies of `tip` and `autoOpen`, because it outlives the call that
        // made it. The sign-in check stands inside it, so rows built before an institution is
        // there work once it is, and a tap without one does nothing.
        return [a, tip, autoOpen] {
            if (a->currentKurum())
                a->akademiAc(tip, autoOpen);
        };
    };
    QList<RoleSidebar::Row> out;
    for (const Plain &p : kRows) {
        const QString label = QString::fromUtf8(p.label);
        // The anchor is found by its label text. Renaming the entry in `kRows` without changing
        // this string would drop the academy group and the EĞİTİM caption without any error;
        // moving the entry moves the group with it.
        if (label == QStringLiteral("Sınıf Düzeyleri")) {
            RoleSidebar::Row group;
            // The group heading is the first row of its section, so it takes the caption and the
            // gap that a table entry would otherwise carry.
            group.section = QStringLiteral("EĞİTİM");
            group.collapsedGap = 12;
            group.icon = MaterialIcon::school;
            group.label = QStringLiteral("Akademi");
            // The heading gets neither a tap handler nor a page number; its three children do the
            // work.
            group.group = true;
            out.append(group);
            out.append(child(MaterialIcon::videoLibrary,
                             QStringLiteral("Video Ekle"),
                             0xFFE53935,
                             academy(QStringLiteral("video"), true)));
            out.append(child(MaterialIcon::pictureAsPdf,
                             QStringLiteral("PDF Ekle"),
                             0xFF2E7D32,
                             academy(QStringLiteral("pdf"), true)));
            // The listing entry names no kind and passes false for `autoOpen`, unlike the two
            // adding entries above.
            out.append(child(MaterialIcon::list,
                             QStringLiteral("İçeriklerim"),
                             0xFF7B8794,
                             academy(std::nullopt, false)));
        }
        // Second anchor, matched by label like the first: the question bank and then Dudi go in
        // before "Not Girişi".
        if (label == QStringLiteral("Not Girişi")) {
            RoleSidebar::Row bank;
            bank.icon = MaterialIcon::quiz;
            bank.label = QStringLiteral("Soru Bankası");
            bank.selectedOn = 61;
            bank.group = true;
            // One handler serves the heading and both callbacks of the bank's items, so all of
            // them lead to page 61, the number the heading is marked on.
            const auto showBank = [a] { a->changeTabDesktop(61); };
            bank.onTap = showBank;
            out.append(bank);
            // Without a signed-in institution the menu is still asked for its items, with id 0, an
            // empty name and no optional id.
            const std::optional<KurumModel> &kurum = a->currentKurum();
            for (const SoruBankasiMenuItem &item :
                 SoruBankasiMenu::items(QStringLiteral("kurum"),
                                        kurum ? kurum->id : 0,
                                        kurum ? kurum->kurumAdi : QString(),
                                        kurum ? std::optional<qint64>(kurum->id) : std::nullopt,
                                        showBank,
                                        showBank)) {
                // The bank's menu makes the row; its icon is then replaced by the side bar's own
                // through `bankIcon`.
                RoleSidebar::Row row = SoruBankasiMenu::sidebarRow(item);
                row.icon = bankIcon(item.icon);
                out.append(row);
            }
            RoleSidebar::Row dudi;
            dudi.icon = MaterialIcon::bookmark;
            dudi.label = QStringLiteral("Dudi");
            dudi.selectedOn = 70;
            dudi.group = true;
            out.append(dudi);
            // Of each item only the action is used; label, icon and colour are set here.
            for (const DudiMenuItem &item :
                 DudiMenu::items([a] { a->changeTabDesktop(70); }, QStringLiteral("kurum"))) {
                out.append(child(
                    MaterialIcon::school, QStringLiteral("YKS Özel"), 0xFFE53935, item.action));
            }
        }
        // Comes after the group checks, so that an anchor's own row follows the groups it called
        // in. Moving it above them would put "Sınıf Düzeyleri" before the EĞİTİM caption.
        out.append(plain(p, auth));
    }
    return out;
}
