/*
 * Builds the public site's pages as real widgets and checks their layout at the width limits,
 * their texts, their links and their keyboard and accessibility behaviour. Most tests get a page
 * from shown(), which sizes it, makes its lazy sections and lets the layout settle; tests about
 * the lazy making itself build the page by hand. A test that follows links creates an AppNavigator
 * or a RecordingUrlLauncher on its own stack before the action, and reads afterwards what was
 * pushed or opened. Pictures are written only on request through an environment variable, and the
 * checks do not depend on them.
 */
#include "support/recording_platform.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/turkish_text.h"
#include "routes/app_pages.h"
#include "sayfalar/web_site/legal_rich_text.h"
#include "sayfalar/web_site/sayfalar/website_blog_view.h"
#include "sayfalar/web_site/sayfalar/website_fiyat_view.h"
#include "sayfalar/web_site/sayfalar/website_gelistirici_view.h"
#include "sayfalar/web_site/sayfalar/website_kilavuz_view.h"
#include "sayfalar/web_site/sayfalar/website_legal_view.h"
#include "sayfalar/web_site/sayfalar/website_sss_view.h"
#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_chrome.h"
#include "sayfalar/web_site/web_hero.h"
#include "sayfalar/web_site/web_legal_data.h"
#include "sayfalar/web_site/web_sections.h"
#include "sayfalar/web_site/web_tokens.h"
#include "sayfalar/web_site/website_ana_sayfa_view.h"
#include "sayfalar/web_site/website_giris_rol_view.h"
#include "sayfalar/web_site/yakinda_view.h"
#include "widgets/navigation/route_not_found_page.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {
// Writes what `widget` shows to $NUVELA_SCREENSHOTS/<name>.png when set.
void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("NUVELA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // grab() renders the whole widget, not just the part on screen, so passing the inner widget of
    // a scroll area yields the full page.
    const QPixmap picture = widget->grab();
    // Long pages go in slices that stay readable.
    const int slice = 1600;
    // A picture of exactly 1600 pixels still goes into one file without a number in its name.
    if (picture.height() <= slice) {
        picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return;
    }
    // A page 3500 pixels high gives the parts _1 and _2 with 1600 pixels each and _3 with the
    // remaining 300; the minimum keeps the last copy inside the picture.
    for (int top = 0, part = 1; top < picture.height(); top += slice, ++part)
        picture.copy(0, top, picture.width(), std::min(slice, picture.height() - top))
            .save(QDir(folder).filePath(name + QStringLiteral("_%1.png").arg(part)));
}

bool routeRegistered(const QString &name)
{
    // The name has to match an entry exactly; a prefix or a longer path does not count as
    // registered.
    const QList<RouteEntry> &table = AppPages::pages();
    return std::any_of(
        table.cbegin(), table.cend(), [&](const RouteEntry &entry) { return entry.name == name; });
}

// Word-wrapped labels shown shorter than their text needs at their width.
QStringList cutLabels(QWidget *root)
{
    QStringList cut;
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // Labels that are hidden, empty or on a single line are passed over, since only wrapped
        // text can need more height than its label was given.
        if (!label->isVisibleTo(root) || !label->wordWrap() || label->text().isEmpty())
            continue;
        // One missing pixel is tolerated as rounding: a label that needs 40 pixels passes at 39
        // and is reported at 38. The first 40 characters are enough to find it.
        if (label->height() + 1 < label->heightForWidth(label->width()))
            cut.append(label->text().left(40));
    }
    return cut;
}

// Calls the entry's page factory, so each call makes a new widget that the caller has to own. The
// result is null for a name that is not in the table.
QWidget *routePage(const QString &name)
{
    for (const RouteEntry &entry : AppPages::pages()) {
        if (entry.name == name)
            return entry.page();
    }
    return nullptr;
}

// A "width" column with the widths pages are looked at.
void addLookedAtWidths()
{
    // For use in _data slots: the rows are named after their width, so a failure report shows at
    // which one it happened.
    QTest::addColumn<int>("width");
    for (int width : {500, 900, 1400})
        QTest::addRow("%d", width) << width;
}

// A page shown at `width` as the window the width classes read.
template<typename Page>
std::unique_ptr<Page> shown(int width, int height = 900)
{
    // The size is set before the page is shown, so that its first layout already uses the width
    // under test. The caller owns the page.
    auto page = std::make_unique<Page>();
    page->resize(width, height);
    page->show();
    // Every section made at once, as the idle turns would.
    if (auto *scroll = page->template findChild<WebScrollArea *>())
        scroll->buildSections();
    // Heights that follow the width settle over a few layout passes.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
    return page;
}
} // namespace

// The slots share no members: each makes the page, navigator or launcher it needs, so nothing
// opened or pushed in one test can reach another.
class WebSiteTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The placeholder of a role's sign-in that is not built yet names its role.
    void placeholderSignInNamesItsRole_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("word");
        QTest::newRow("student") << "/ogrenci/login"
                                 << "öğrenci girişi";
        QTest::newRow("admin") << "/admin/login"
                               << "admin girişi";
        // This route is not a sign-in, so no role is named and the general word stands instead.
        QTest::newRow("other page") << "/web/sss"
                                    << "yakinda";
    }
    void placeholderSignInNamesItsRole()
    {
        QFETCH(QString, route);
        QFETCH(QString, word);
        YakindaView page(route);
        // The widget is looked up by its object name first and cast afterwards, so a different
        // kind of widget under that name fails the check below.
        auto *eyebrow
            = dynamic_cast<Eyebrow *>(page.findChild<QWidget *>(QStringLiteral("yakindaEyebrow")));
        QVERIFY(eyebrow);
        // Lower case on both sides keeps the capitals used for display out of the comparison.
        QCOMPARE(TurkishText::simpleLower(eyebrow->shownText()), word);
    }

    void widthClasses_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("vpad");
        // The rows sit on both sides of the two limits, and 980 and 600 themselves already belong
        // to the wider class.
        QTest::newRow("980 desktop") << 980.0 << 3 << 96;
        QTest::newRow("979 tablet") << 979.0 << 2 << 72;
        QTest::newRow("600 tablet") << 600.0 << 2 << 72;
        QTest::newRow("599 mobile") << 599.0 << 1 << 56;
    }
    void widthClasses()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        // The column counts are passed in the order desktop, mobile, tablet: 3, 1, 2 gives 3 at
        // 980, 2 at 979 and 1 at 599.
        QCOMPARE(WBreak::cols(width, 3, 1, 2), columns);
        QFETCH(int, vpad);
        QCOMPARE(sectionVpad(width), vpad);
    }

    void fluidType_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("size");
        // The size is 4 percent of the width, held between 28 and 46: 500 gives 20 and is raised
        // to 28, 1000 gives 40, and 1600 gives 64 and is lowered to 46.
        QTest::newRow("kept at the minimum") << 500.0 << 28.0;
        QTest::newRow("percentage") << 1000.0 << 40.0;
        QTest::newRow("kept at the maximum") << 1600.0 << 46.0;
    }
    void fluidType()
    {
        QFETCH(double, width);
        QFETCH(double, size);
        QCOMPARE(W::clampFont(width, 28, 4, 46), size);
    }

    void stripsHtml_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags and amp") << "<p>Soru &amp; Cevap</p>"
                                      << "Soru & Cevap";
        // The doubly escaped blank takes two steps: &amp; becomes &, which leaves &nbsp;, and that
        // becomes a blank. Replacing them in the other order would leave &nbsp; in the text.
        QTest::newRow("escaped nbsp ends as blank") << "a&amp;nbsp;b"
                                                    << "a b";
        // Entities other than these are left as they are, so this function is no general HTML
        // decoder.
        QTest::newRow("other entities stay") << "1 &lt; 2"
                                             << "1 &lt; 2";
        QTest::newRow("no tags trimmed") << "  düz metin  "
                                         << "düz metin";
    }
    void stripsHtml()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(stripHtml(html), text);
    }

    void eyebrowsAreTurkishCapitals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::newRow("dotless") << "Fiyatlandırma"
                                 << "FİYATLANDIRMA";
        QTest::newRow("dotted capital") << "İletişim"
                                        << "İLETİŞİM";
        QTest::newRow("small i") << "🎓 Akademik"
                                 << "🎓 AKADEMİK";
        QTest::newRow("role chooser") << "Giriş"
                                      << "GİRİŞ";
        QTest::newRow("ı and ö") << "Özellikler ışığı"
                                 << "ÖZELLİKLER IŞIĞI";
    }
    void eyebrowsAreTurkishCapitals()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QCOMPARE(webUpper(text), upper);
    }

    void smallWinsOverBig()
    {
        // Both flags may be set at once, and then the small size of 13.5 applies; the second
        // button shows that big alone gives 16.
        WebButton both(QStringLiteral("A"), {}, WBtnKind::primary, {.big = true, .small = true});
        QCOMPARE(both.labelSize(), 13.5);
        WebButton big(QStringLiteral("A"), {}, WBtnKind::primary, {.big = true});
        QCOMPARE(big.labelSize(), 16.0);
    }

    // A label painted from its kept layout shows what a plain label shows.
    void keptLabelPaintsAsAPlainLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("wrap");
        const QString wrapped = QStringLiteral(
            "Danışman, öğrenci, veli ve kurum için ayrı ayrı tasarlanmış paneller tek bir "
            "uygulamada buluşuyor.");
        QTest::newRow("wrapped left") << wrapped << int(Qt::AlignLeft | Qt::AlignVCenter) << true;
        QTest::newRow("wrapped centred") << wrapped << int(Qt::AlignHCenter) << true;
        QTest::newRow("wrapped right") << wrapped << int(Qt::AlignRight | Qt::AlignBottom) << true;
        QTest::newRow("one line") << QStringLiteral("Hazır Ekran") << int(Qt::AlignLeft) << false;
        QTest::newRow("line break") << QStringLiteral("İlk satır\nikinci satır")
                                    << int(Qt::AlignHCenter | Qt::AlignVCenter) << true;
    }
    void keptLabelPaintsAsAPlainLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(bool, wrap);
        QLabel plain;
        WebLabel kept;
        // The cast gives both list elements the same type. The plain label comes first because the
        // height of both is taken from it, and it must have its text, font and margins by then.
        for (QLabel *label : {&plain, static_cast<QLabel *>(&kept)}) {
            label->setText(text);
            label->setTextFormat(Qt::PlainText);
            label->setFont(W::body(15));
            label->setWordWrap(wrap);
            label->setAlignment(Qt::Alignment(alignment));
            // Four different margins make a swapped or ignored side visible in the picture.
            label->setContentsMargins(6, 4, 10, 2);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor::fromRgba(W::bodyGrey));
            label->setPalette(palette);
            // Taller than the text: the vertical alignment shows.
            label->resize(230, plain.heightForWidth(230) + 14);
        }
        // The pictures are compared pixel by pixel, so a shift of a single pixel in the text
        // already fails.
        QCOMPARE(kept.grab().toImage(), plain.grab().toImage());
    }

    void footerLinksLeadToRegisteredRoutes()
    {
        int inApp = 0;
        for (const WebChrome::FootColumn &column : WebChrome::footColumns()) {
            for (const WebChrome::FootLink &link : column.links) {
                // A link without a route is an outside one, and its address has to pass the
                // launcher's list of web, mail and phone schemes.
                if (link.route.isEmpty()) {
                    QVERIFY2(
                        UrlLauncher::isAllowed(QUrl(link.url), UrlLauncher::Schemes::webMailPhone),
                        qPrintable(link.url));
                    continue;
                }
                ++inApp;
                QVERIFY2(routeRegistered(link.route), qPrintable(link.route));
            }
        }
        // The fixed count notices a link that lost its route: it would otherwise be checked as an
        // outside link and could pass unseen. Adding a footer link to a page means raising this
        // number.
        QCOMPARE(inApp, 12);
    }

    void outsideLinksAreEncoded()
    {
        // The text is percent-encoded as UTF-8: ı becomes %C4%B1 and a blank becomes %20, not a
        // plus sign.
        QVERIFY(WebChrome::whatsAppLink().endsWith(
            QStringLiteral("?text=Nuvela%20hakk%C4%B1nda%20bilgi%20almak%20istiyorum.")));
        const QString map = WebChrome::mapSearchLink(QStringLiteral("Çankaya, Ankara"));
        // The comma has to be encoded too, so that the place stays one query value: "Çankaya,
        // Ankara" becomes %C3%87ankaya%2C%20Ankara.
        QVERIFY2(map.contains(QStringLiteral("/maps/search/?api=1&query=%C3%87ankaya%2C%20Ankara")),
                 qPrintable(map));
        // The recorder has to exist before the calls, since it is what takes down the opened
        // addresses. The file address must leave no entry and the mail address exactly one.
        RecordingUrlLauncher launcher;
        WebChrome::footLaunch(QStringLiteral("file:///etc/passwd"));
        QVERIFY(launcher.opened().isEmpty());
        WebChrome::footLaunch(QStringLiteral("mailto:info@nuvela.com.tr"));
        QCOMPARE(launcher.opened().size(), 1);
    }

    void roleChooserCardsLeadToLogins()
    {
        // The page is not handed the navigator, so the navigator is made first and holds the
        // chooser's route as the entry to come back to.
        AppNavigator navigator(AppPages::pages());
        navigator.push(QStringLiteral("/giris"));
        auto page = shown<WebsiteGirisRolView>(1400);
        const QStringList keys{QStringLiteral("danisman"),
                               QStringLiteral("ogrenci"),
                               QStringLiteral("veli"),
                               QStringLiteral("ogretmen"),
                               QStringLiteral("kurum"),
                               QStringLiteral("admin")};
        for (const QString &key : keys) {
            QWidget *card = page->findChild<QWidget *>(QStringLiteral("roleCard_") + key);
            QVERIFY2(card, qPrintable(key));
            // The cards have a fixed height, so cards with longer and shorter texts line up in a
            // row.
            QCOMPARE(card->height(), 340);
            QTest::mouseClick(card, Qt::LeftButton);
            QCOMPARE(navigator.stackNames().last(), QStringLiteral("/%1/login").arg(key));
            // A role without its login page yet shows the "yakında" page.
            QVERIFY(routeRegistered(navigator.stackNames().last()));
            // Going back restores the chooser's route, so the next card starts from the same stack
            // and its push can be read as the last name.
            navigator.back();
            QCOMPARE(navigator.stackNames().last(), QStringLiteral("/giris"));
        }
    }

    void roleChooserWidthClasses_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("sideBySide");
        // The limits are those of the width classes, checked here on the laid-out page; the two
        // panels stand side by side only in the widest class.
        QTest::newRow("980") << 980 << 3 << true;
        QTest::newRow("979") << 979 << 2 << false;
        QTest::newRow("600") << 600 << 2 << false;
        QTest::newRow("599") << 599 << 1 << false;
    }
    void roleChooserWidthClasses()
    {
        QFETCH(int, width);
        auto page = shown<WebsiteGirisRolView>(width);
        auto *grid = page->findChild<RowsGrid *>(QStringLiteral("rolesGrid"));
        QVERIFY(grid);
        QFETCH(int, columns);
        QCOMPARE(grid->columnCount(), columns);
        QFETCH(bool, sideBySide);
        QCOMPARE(page->panelsSideBySide(), sideBySide);
    }

    void roleChooserScreenshots()
    {
        for (int width : {500, 900, 1400}) {
            auto page = shown<WebsiteGirisRolView>(width, 1000);
            saveScreenshot(page.get(), QStringLiteral("role_selection_%1").arg(width));
            // The first picture shows what fits in the window, the second the whole content of the
            // scroll area.
            if (auto *scroll = page->findChild<WebScrollArea *>())
                saveScreenshot(scroll->widget(),
                               QStringLiteral("role_selection_full_%1").arg(width));
            // The drawer is opened last because it would cover the page in the two pictures
            // before.
            page->drawer()->open();
            QCoreApplication::processEvents();
            saveScreenshot(page.get(), QStringLiteral("role_selection_drawer_%1").arg(width));
        }
    }

    void landingNavScrollsToSections()
    {
        auto page = shown<WebsiteAnaSayfaView>(1400);
        WebScrollArea *scroll = page->scrollArea();
        for (WNav nav : {WNav::ozellikler,
                         WNav::roller,
                         WNav::kurum,
                         WNav::fiyat,
                         WNav::sss,
                         WNav::iletisim}) {
            QVERIFY(page->section(nav));
            // With 0 as the second argument the jump is finished on return, so the scroll bar can
            // be read in the next statement.
            page->scrollTo(nav, 0);
            QCOMPARE(scroll->verticalScrollBar()->value(),
                     scroll->targetOffsetFor(page->section(nav)));
        }
        // The contact section sits near the end: the offset stops at the range's end.
        QVERIFY(scroll->targetOffsetFor(page->section(WNav::iletisim))
                <= scroll->verticalScrollBar()->maximum());
        // The bar changes its look only beyond an offset of 12: 12 still counts as the top and 13
        // does not. Returning to 0 undoes it.
        scroll->verticalScrollBar()->setValue(12);
        QVERIFY(!page->navBar()->isScrolled());
        scroll->verticalScrollBar()->setValue(13);
        QVERIFY(page->navBar()->isScrolled());
        scroll->verticalScrollBar()->setValue(0);
        QVERIFY(!page->navBar()->isScrolled());
    }

    // The landing page makes its first screen only; the rest follows as it
    // comes into view, on idle turns, or before a jump to a section.
    void landingMakesSectionsWhenNeeded()
    {
        // The page is built by hand because shown() would make every section and leave nothing to
        // observe.
        auto page = std::make_unique<WebsiteAnaSayfaView>();
        page->resize(1400, 900);
        page->show();
        QCoreApplication::processEvents();
        auto *contact = qobject_cast<LazySection *>(page->section(WNav::iletisim));
        auto *features = qobject_cast<LazySection *>(page->section(WNav::ozellikler));
        QVERIFY(contact && features);
        QVERIFY(!contact->isBuilt());
        QVERIFY(!page->findChild<QLineEdit *>(QStringLiteral("contactName")));
        page->gonder(); // no form yet: nothing happens
        // The jump needs the final heights of what lies above its target, so the features section
        // has to be made along with the contact form.
        page->scrollTo(WNav::iletisim, 0);
        QVERIFY(contact->isBuilt() && features->isBuilt());
        QVERIFY(page->findChild<QLineEdit *>(QStringLiteral("contactName")));
        QCOMPARE(page->scrollArea()->verticalScrollBar()->value(),
                 page->scrollArea()->targetOffsetFor(contact));

        // This page is neither scrolled nor told to build. The waiting check runs the event loop,
        // whose idle turns have to finish the sections by themselves.
        WebsiteAnaSayfaView idle;
        idle.resize(1400, 900);
        idle.show();
        const QList<LazySection *> lazy = idle.findChildren<LazySection *>();
        // The minimum count matters, because all_of is true for an empty list and the check below
        // would then prove nothing.
        QVERIFY(lazy.size() > 10);
        QVERIFY(!lazy.last()->isBuilt());
        QTRY_VERIFY(std::all_of(
            lazy.cbegin(), lazy.cend(), [](const LazySection *s) { return s->isBuilt(); }));
        QVERIFY(idle.findChild<WebFooter *>());
    }

    // Sections not made yet hold room: in a window taller than the first
    // screen the hero keeps its own height from the first frame on, the
    // scroll range is about as long as once all is made, and a page made
    // again at the same width holds exactly the room it will take.
    void landingHoldsRoomOfSectionsNotMade_data() { addLookedAtWidths(); }
    void landingHoldsRoomOfSectionsNotMade()
    {
        QFETCH(int, width);
        // Opens a fresh page, reports the scroll range of the first frame and the range once all
        // sections exist, and checks the hero's height on the way. It runs twice at one width to
        // compare a first visit with a repeated one.
        auto firstFrames = [width](int *firstRange, int *finalRange) {
            WebsiteAnaSayfaView page;
            page.resize(width, 2400);
            page.show();
            QCoreApplication::processEvents();
            auto *hero = page.findChild<WebHero *>();
            QScrollBar *bar = page.scrollArea()->verticalScrollBar();
            const int heroHeight = hero->height();
            QCOMPARE(heroHeight, hero->heightForWidth(hero->width()));
            *firstRange = bar->maximum();
            const QList<LazySection *> lazy = page.findChildren<LazySection *>();
            // If everything were already made here, the first range would be the final one and the
            // comparison would say nothing.
            QVERIFY(!lazy.last()->isBuilt());
            while (!std::all_of(
                lazy.cbegin(), lazy.cend(), [](const LazySection *s) { return s->isBuilt(); })) {
                // The short wait hands control to the event loop, so the idle turns can make the
                // next sections. The hero is checked after each wait, so a brief jump in its
                // height is caught as well.
                QTest::qWait(5);
                QCOMPARE(hero->height(), heroHeight);
            }
            for (int pass = 0; pass < 4; ++pass)
                QCoreApplication::processEvents();
            QCOMPARE(hero->height(), heroHeight);
            *finalRange = bar->maximum();
        };
        int firstRange = 0;
        int finalRange = 0;
        firstFrames(&firstRange, &finalRange);
        // A failed check inside the lambda returns only from the lambda, so the test has to ask
        // for the failure and stop here itself.
        if (QTest::currentTestFailed())
            return;
        // The first visit works with estimated heights, so a quarter of the final range is allowed
        // as difference: for a final range of 8000 the first may lie between 6000 and 10000.
        QVERIFY2(std::abs(firstRange - finalRange) <= finalRange / 4,
                 qPrintable(QStringLiteral("%1 then %2").arg(firstRange).arg(finalRange)));
        int againFirst = 0;
        int againFinal = 0;
        firstFrames(&againFirst, &againFinal);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(againFinal, finalRange);
        // On the second visit the first range has to be exact, so the heights learnt by the first
        // page must outlive that page.
        QCOMPARE(againFirst, finalRange);
    }

    // In the first frame every section in view is made and has its settled
    // height and the highlights' width class, also those made only after the
    // page was shown.
    void landingFirstFrameShowsSectionsSettled_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("columns");
        QTest::newRow("500") << 500 << 800 << 1;
        QTest::newRow("900") << 900 << 800 << 3;
        QTest::newRow("1400x1000") << 1400 << 1000 << 3;
        QTest::newRow("700x1400") << 700 << 1400 << 3;
    }
    void landingFirstFrameShowsSectionsSettled()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, columns);
        // Inspects the sections at the moment the page gets its first paint event. It only looks
        // on, noting any mismatch as text, because a failing check macro cannot return from a
        // function with a bool result.
        struct FirstFrame : QObject
        {
            WebScrollArea *scroll = nullptr;
            bool painted = false;
            QStringList wrong;
            int inView = 0;
            int highlightColumns = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                // Only the first paint counts; later frames could already hide a section that came
                // too late. Returning false lets the page handle the event as usual.
                if (event->type() != QEvent::Paint || painted)
                    return false;
                painted = true;
                QWidget *viewport = scroll->viewport();
                for (LazySection *section : scroll->findChildren<LazySection *>()) {
                    const int top = section->mapTo(viewport, QPoint(0, 0)).y();
                    // A section that starts exactly at the viewport's lower edge is not visible
                    // yet and may still be unmade.
                    if (top >= viewport->height())
                        continue;
                    ++inView;
                    if (!section->isBuilt()
                        || section->height() != section->heightForWidth(section->width()))
                        wrong.append(QStringLiteral("%1: %2 of %3")
                                         .arg(top)
                                         .arg(section->height())
                                         .arg(section->heightForWidth(section->width())));
                    // Only the first section in view may set the column count; grids further down
                    // the page have their own width classes.
                    if (auto *grid = section->findChild<RowsGrid *>(); grid && inView == 1)
                        highlightColumns = grid->columnCount();
                }
                return false;
            }
        } frame;
        WebsiteAnaSayfaView page;
        page.resize(width, height);
        // The filter follows this pointer at the first paint, so it is set before the filter is
        // installed and before the page is shown.
        frame.scroll = page.scrollArea();
        page.installEventFilter(&frame);
        page.show();
        QTRY_VERIFY(frame.painted);
        page.removeEventFilter(&frame);
        // Without a section in view the list of mismatches would be empty too, so the count is
        // checked first.
        QVERIFY(frame.inView > 0);
        QVERIFY2(frame.wrong.isEmpty(), qPrintable(frame.wrong.join(u", ")));
        QCOMPARE(frame.highlightColumns, columns);
    }

    void landingCallsToActionOpenChooser()
    {
        AppNavigator navigator(AppPages::pages());
        navigator.push(QStringLiteral("/anasayfa"));
        auto page = shown<WebsiteAnaSayfaView>(1400);
        int pushed = 0;
        for (auto *button : page->findChildren<WebButton *>()) {
            const QString label = button->text();
            // The other buttons of the page lead elsewhere or submit the form, so the calls to
            // action are picked by their labels.
            if (label != QStringLiteral("Google Play") && label != QStringLiteral("App Store")
                && label != QStringLiteral("Teklif Al") && label != QStringLiteral("Ücretsiz Başla")
                && label != QStringLiteral("14 Gün Ücretsiz Dene"))
                continue;
            button->click();
            QCOMPARE(navigator.stackNames().last(), QStringLiteral("/giris"));
            // Each button has to start from the landing page's entry; otherwise a button that does
            // nothing would still find the chooser on top.
            navigator.back();
            ++pushed;
        }
        // Five labels make seven buttons, so some labels occur more than once. The count also
        // catches a renamed button, which the filter above would skip without a word.
        QCOMPARE(pushed, 7);
    }

    void contactFormClaimsNothingSent()
    {
        RecordingUrlLauncher launcher;
        auto page = shown<WebsiteAnaSayfaView>(900);
        auto *name = page->findChild<QLineEdit *>(QStringLiteral("contactName"));
        auto *email = page->findChild<QLineEdit *>(QStringLiteral("contactEmail"));
        auto *note = page->findChild<QLabel *>(QStringLiteral("contactNote"));
        // A name made of blanks only has to count as missing, although the field is not empty.
        name->setText(QStringLiteral("   "));
        email->setText(QStringLiteral("a@b.c"));
        page->gonder();
        QVERIFY(launcher.opened().isEmpty());
        QVERIFY(note->text().startsWith(QStringLiteral("Eksik bilgi")));
        name->setText(QStringLiteral("Ayşe K."));
        page->gonder();
        // One entry in all: the first attempt opened nothing and the second opened a single mail
        // draft.
        QCOMPARE(launcher.opened().size(), 1);
        QCOMPARE(launcher.opened().first().scheme(), QStringLiteral("mailto"));
        QVERIFY(launcher.opened().first().toString().contains(QStringLiteral("Ayşe")));
        // Opening a draft does not mean the message was sent, so the note must not say that it was
        // received.
        QVERIFY(!note->text().contains(QStringLiteral("alındı")));
    }

    // The hero's figures ("6", "140+", "40+", "5") each keep their whole
    // width and stand apart from the next.
    void landingFiguresStandApart_data() { addLookedAtWidths(); }
    void landingFiguresStandApart()
    {
        QFETCH(int, width);
        auto page = shown<WebsiteAnaSayfaView>(width, 1000);
        auto *stats = page->findChild<HeroStats *>();
        QVERIFY(stats);
        const QList<QRect> cells = stats->cells();
        const QList<QRectF> figures = stats->figureBoxes();
        QCOMPARE(cells.size(), 4);
        QCOMPARE(figures.size(), 4);
        // QRect::right() is the last pixel inside the rectangle, so it has to be smaller than the
        // width.
        QVERIFY(cells.last().right() < stats->width());
        // Starts at -1 so that a first cell at the left edge, with left equal to 0, passes the
        // strict comparison.
        int previousRight = -1;
        for (int i = 0; i < cells.size(); ++i) {
            // The cells have whole pixels and the figures fractions, so the cell is widened by one
            // pixel to the right and below before the test.
            QVERIFY2(QRectF(cells[i]).adjusted(0, 0, 1, 1).contains(figures[i]),
                     qPrintable(QString::number(i)));
            QVERIFY2(cells[i].left() > previousRight, qPrintable(QString::number(i)));
            previousRight = cells[i].right();
        }
    }

    void landingScreenshots()
    {
        for (int width : {500, 900, 1400}) {
            auto page = shown<WebsiteAnaSayfaView>(width, 1000);
            // The window as a visitor first sees it comes first, then the full length of the page.
            saveScreenshot(page.get(), QStringLiteral("landing_%1").arg(width));
            saveScreenshot(page->scrollArea()->widget(),
                           QStringLiteral("landing_full_%1").arg(width));
        }
    }

    void contentPagesLookRight_data()
    {
        QTest::addColumn<QString>("route");
        for (const char *route : {"/anasayfa",
                                  "/web/ozellikler",
                                  "/web/roller",
                                  "/web/fiyat",
                                  "/web/kurum",
                                  "/web/sss",
                                  "/web/kvkk",
                                  "/web/cerez-politikasi",
                                  "/web/blog",
                                  "/web/kullanim-kilavuzu",
                                  "/web/gelistirici-belgeleri"})
            QTest::newRow(route) << QString::fromLatin1(route);
    }
    void contentPagesLookRight()
    {
        QFETCH(QString, route);
        for (int width : {500, 900, 1400}) {
            // The factory hands over a plain pointer, so the page is owned here and deleted before
            // the next width is tried.
            std::unique_ptr<QWidget> page(routePage(route));
            QVERIFY(page);
            page->resize(width, 1000);
            page->show();
            auto *scroll = page->findChild<WebScrollArea *>();
            QVERIFY(scroll);
            // Labels may be too short while their sections are still being made and laid out, so
            // this and the layout passes come before the search for cut text.
            scroll->buildSections();
            for (int pass = 0; pass < 4; ++pass)
                QCoreApplication::processEvents();
            // Turns the route into a file name: "/web/sss" loses its first slash and becomes
            // web_sss, and the picture at 500 is web_sss_500.
            const QString name = route.mid(1).replace(QLatin1Char('/'), QLatin1Char('_'));
            saveScreenshot(scroll->widget(), QStringLiteral("%1_%2").arg(name).arg(width));
            const QStringList cut = cutLabels(scroll->widget());
            QVERIFY2(
                cut.isEmpty(),
                qPrintable(QStringLiteral("%1 px: ").arg(width) + cut.join(QStringLiteral(" | "))));
        }
    }

    void pricingTextsPerPeriod_data()
    {
        QTest::addColumn<int>("plan");
        QTest::addColumn<bool>("yearly");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("period");
        QTest::newRow("free monthly")
            << 0 << false << QStringLiteral("₺0") << QStringLiteral("/ay");
        QTest::newRow("pro monthly")
            << 1 << false << QStringLiteral("₺249") << QStringLiteral("/ay");
        // The third plan has a word instead of a price, so it shows no period, neither monthly nor
        // yearly.
        QTest::newRow("custom monthly") << 2 << false << QStringLiteral("Özel") << QString();
        QTest::newRow("free yearly")
            << 0 << true << QStringLiteral("₺0") << QStringLiteral("/ay (yıllık)");
        // The yearly choice still shows a price per month, 199 instead of 249, and the period text
        // says that it applies to yearly payment.
        QTest::newRow("pro yearly")
            << 1 << true << QStringLiteral("₺199") << QStringLiteral("/ay (yıllık)");
        QTest::newRow("custom yearly") << 2 << true << QStringLiteral("Özel") << QString();
    }
    void pricingTextsPerPeriod()
    {
        QFETCH(int, plan);
        QFETCH(bool, yearly);
        QFETCH(QString, price);
        QFETCH(QString, period);
        // The rows address the plans by position, so changing their order in the site data changes
        // what 0, 1 and 2 mean here.
        const WPlan &p = WebSiteData::plans()[plan];
        QCOMPARE(WebsiteFiyatView::shownPrice(p, yearly), price);
        QCOMPARE(WebsiteFiyatView::shownPeriod(p, yearly), period);
    }

    void pricingToggleSwitchesTheCards()
    {
        auto page = shown<WebsiteFiyatView>(1000);
        // Reads the prices from the labels' property, not from their text, and searches the page
        // again on every call, so cards that were replaced by a switch are found too.
        auto prices = [&] {
            QStringList shown;
            for (QLabel *label : page->findChildren<QLabel *>(QStringLiteral("planPrice")))
                shown.append(label->property("price").toString());
            return shown;
        };
        QCOMPARE(
            prices(),
            (QStringList{QStringLiteral("₺0"), QStringLiteral("₺249"), QStringLiteral("Özel")}));
        auto segment = [&](const QString &label) {
            for (auto *button : page->findChildren<QAbstractButton *>())
                if (button->text() == label)
                    return button;
            // The cast gives both return statements of the lambda the same pointer type, which the
            // deduced return type requires.
            return static_cast<QAbstractButton *>(nullptr);
        };
        segment(QStringLiteral("Yıllık"))->click();
        // The second click on the chosen period must change nothing; a plain on-off switch would
        // be back at monthly here.
        segment(QStringLiteral("Yıllık"))->click();
        QVERIFY(page->isYearly());
        QCOMPARE(prices().at(1), QStringLiteral("₺199"));
        segment(QStringLiteral("Aylık"))->click();
        QCOMPARE(prices().at(1), QStringLiteral("₺249"));
    }

    void faqCategoriesAndSearch_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("open");
        // Without a query the 24 questions stand in six groups with six of them open. In the rows
        // with a real query every question found is open, so the match can be read at once.
        QTest::newRow("first view") << "all"
                                    << "" << 6 << 24 << 6;
        QTest::newRow("bep") << "all"
                             << "bep" << 2 << 3 << 3;
        // The same counts as for "bep" show that the search ignores case.
        QTest::newRow("BEP") << "all"
                             << "BEP" << 2 << 3 << 3;
        QTest::newRow("kvkk") << "all"
                              << "kvkk" << 1 << 2 << 2;
        // Blanks alone are treated as no query and leave the first view as it was.
        QTest::newRow("blanks") << "all"
                                << "   " << 6 << 24 << 6;
        // The search stays inside the chosen category: the one question found under "all" in the
        // next row does not belong to pricing.
        QTest::newRow("pricing jitsi") << "fiyat"
                                       << "jitsi" << 0 << 0 << 0;
        QTest::newRow("all jitsi") << "all"
                                   << "jitsi" << 1 << 1 << 1;
    }
    void faqCategoriesAndSearch()
    {
        QFETCH(QString, category);
        QFETCH(QString, query);
        QFETCH(int, groups);
        QFETCH(int, questions);
        QFETCH(int, open);
        auto page = shown<WebsiteSssView>(1000);
        page->setCategory(category);
        QTest::keyClicks(page->searchField(), query);
        QCoreApplication::processEvents();
        QCOMPARE(page->findChildren<QWidget *>(QStringLiteral("sssGroup")).size(), groups);
        const QList<WebFaqTile *> tiles = page->findChildren<WebFaqTile *>();
        QCOMPARE(tiles.size(), questions);
        // count_if() returns the list's difference type, so the expected number is cast to match
        // what the comparison macro requires.
        QCOMPARE(
            std::count_if(tiles.cbegin(), tiles.cend(), [](WebFaqTile *t) { return t->isOpen(); }),
            qsizetype(open));
        // The note for an empty result has to exist exactly when no group is left, not merely be
        // hidden.
        QCOMPARE(bool(page->findChild<QLabel *>(QStringLiteral("sssEmpty"))), groups == 0);
    }

    void faqTileStatesResetWithTheQuery()
    {
        auto page = shown<WebsiteSssView>(1000);
        // The tile is searched for on every use, because typing may replace the tiles and a kept
        // pointer would then dangle.
        auto second = [&] {
            return page->findChildren<WebFaqTile *>().at(1);
        };
        second()->toggle();
        QVERIFY(second()->isOpen());
        // One letter typed and deleted leaves the query as empty as before, yet the tile opened by
        // hand has to be closed again.
        QTest::keyClick(page->searchField(), Qt::Key_A);
        QTest::keyClick(page->searchField(), Qt::Key_Backspace);
        QVERIFY(!second()->isOpen());
    }

    void legalContentsFollowTheScroll()
    {
        auto page = std::make_unique<WebsiteLegalView>(LegalDocs::kvkk());
        page->resize(1400, 900);
        page->show();
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
        QCOMPARE(page->activeId(), QStringLiteral("veri-sorumlusu"));
        QWidget *third = page->sectionWidget(QStringLiteral("amaclar"));
        QScrollBar *bar = page->scrollArea()->verticalScrollBar();
        // A section's place in the window is its place in the content, less the scroll value, plus
        // the viewport's top. Scrolling to thirdTop + viewportTop - 199 therefore puts the third
        // section at 199, one pixel above the line.
        const int thirdTop = third->mapTo(page->scrollArea()->widget(), QPoint()).y();
        const int viewportTop = page->scrollArea()->viewport()->mapTo(page.get(), QPoint()).y();
        // Its top just above the 200-pixel line of the window.
        bar->setValue(thirdTop + viewportTop - 199);
        QCOMPARE(page->activeId(), QStringLiteral("amaclar"));
        bar->setValue(0);
        QCOMPARE(page->activeId(), QStringLiteral("veri-sorumlusu"));
        page->goTo(QStringLiteral("basvuru"), 0);
        QCOMPARE(page->activeId(), QStringLiteral("basvuru"));
        const int before = bar->value();
        // An unknown id must leave the page where it is instead of jumping to the top.
        page->goTo(QStringLiteral("yok"), 0);
        QCOMPARE(bar->value(), before);
        // The date is passed in, so the result does not depend on the day of the run. Day and
        // month are filled up to two digits.
        QCOMPARE(WebsiteLegalView::today(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
    }

    void legalDocumentsAreWellFormed()
    {
        for (const WebLegal::LegalDoc *doc : {&LegalDocs::kvkk(),
                                              &LegalDocs::gizlilik(),
                                              &LegalDocs::sartlar(),
                                              &LegalDocs::cerez()}) {
            QVERIFY(!doc->sections.isEmpty());
            QSet<QString> ids;
            for (const WebLegal::LegalSection &section : doc->sections)
                ids.insert(section.id);
            // The set drops repeated ids, so it is smaller than the list as soon as two sections
            // share one. The contents list and goTo() rely on ids that name one section.
            QCOMPARE(ids.size(), doc->sections.size());
        }
        QCOMPARE(LegalDocs::kvkk().sections.size(), 11);
        QCOMPARE(LegalDocs::gizlilik().sections.size(), 12);
        QCOMPARE(LegalDocs::sartlar().sections.size(), 12);
        QCOMPARE(LegalDocs::cerez().sections.size(), 9);
    }

    void legalRichText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("spans"); // kind:text
        // The number before the colon is the kind of the span: 0 for plain text, 1 for bold, 2 for
        // code and 3 for a link. Blanks around a tag stay with the plain spans.
        QTest::newRow("bold") << "a <strong>b</strong> c" << QStringList{"0:a ", "1:b", "0: c"};
        QTest::newRow("code") << "<code>bcrypt/scrypt</code>" << QStringList{"2:bcrypt/scrypt"};
        QTest::newRow("link") << "<a href=\"gizlilik.php\">Gizlilik</a>"
                              << QStringList{"3:Gizlilik"};
        // An opening tag closed by a different one is no markup, so the whole text stays a single
        // plain span with its tags visible.
        QTest::newRow("mismatched") << "<strong>x</code>" << QStringList{"0:<strong>x</code>"};
        // The parser leaves entities undecoded, so the caller still sees &lt; in the span.
        QTest::newRow("entity") << "a &lt; b" << QStringList{"0:a &lt; b"};
    }
    void legalRichText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, spans);
        QStringList got;
        for (const LegalRich::Span &span : LegalRich::parse(text))
            got.append(QString::number(span.kind) + QLatin1Char(':') + span.text);
        QCOMPARE(got, spans);
        QVERIFY(LegalRich::toHtml(QStringLiteral("<code>x</code>"), 15.5)
                    .contains(QStringLiteral("font-size:14px")));
    }

    void legalLinksStayInsideOrOpenSafeSchemes()
    {
        AppNavigator navigator(AppPages::pages());
        navigator.push(QStringLiteral("/web/kvkk"));
        RecordingUrlLauncher launcher;
        LegalRich::open(QStringLiteral("cerez-politikasi.php"));
        QCOMPARE(navigator.stackNames().last(), QStringLiteral("/web/cerez-politikasi"));
        // The part after # is not carried along: the link opens the landing page under its plain
        // route.
        LegalRich::open(QStringLiteral("index.php#fiyat"));
        QCOMPARE(navigator.stackNames().last(), QStringLiteral("/anasayfa"));
        LegalRich::open(QStringLiteral("sss.php"));
        QCOMPARE(navigator.stackNames().last(), QStringLiteral("/web/sss"));
        LegalRich::open(QStringLiteral("file:///etc/passwd"));
        // The empty record covers both cases: the three page links stayed inside the application,
        // and the file address was not opened.
        QVERIFY(launcher.opened().isEmpty());
        LegalRich::open(QStringLiteral("mailto:destek@nuvela.com.tr"));
        QCOMPARE(launcher.opened().size(), 1);
    }

    void unknownWebNamesShowNotFound()
    {
        // The second and third names extend a known route, one by a suffix and one by a further
        // path segment. Neither may be taken for the page it begins with.
        for (const char *name : {"/web/bilinmeyen", "/web/kvkk-eski", "/web/sss/genel"})
            QVERIFY(!routeRegistered(QString::fromLatin1(name)));
        QVERIFY(!LegalDocs::forRoute(QStringLiteral("/web/bilinmeyen")));
        std::unique_ptr<QWidget> page(AppPages::unknownRoute().page());
        QVERIFY(dynamic_cast<RouteNotFoundPage *>(page.get()));
    }

    void compareTableNaturalWidth()
    {
        // Three more columns widen the table by 240 pixels, from 700 to 940.
        QCOMPARE(CompareTable::naturalWidth(4), 700);
        QCOMPARE(CompareTable::naturalWidth(7), 940);
        // At its natural width of 700 the table just fits; one pixel less and it scrolls sideways.
        for (const auto &[width, scrolls] : {std::pair{699, true}, std::pair{700, false}}) {
            // The rows are uneven on purpose: one has five cells for four columns and the other a
            // single cell. The table has to be built and shown with both.
            CompareTable table(
                {"Özellik", "A", "B", "C"}, {{"x", "✓", "—", "1", "extra"}, {"y"}}, 2);
            table.resize(width, 300);
            table.show();
            QCoreApplication::processEvents();
            QCOMPARE(table.scrollsSideways(), scrolls);
        }
    }

    void blogFilterAndNewsletter()
    {
        RecordingUrlLauncher launcher;
        auto page = shown<WebsiteBlogView>(1000);
        QCOMPARE(page->shownTitles().size(), 9);
        // A category without posts is a normal choice and has to leave neither titles nor post
        // widgets behind.
        page->setCategory(QStringLiteral("Eğitim"));
        QVERIFY(page->shownTitles().isEmpty());
        QVERIFY(page->findChildren<QWidget *>(QStringLiteral("blogPost")).isEmpty());
        page->setCategory(QStringLiteral("Teknoloji"));
        QCOMPARE(page->shownTitles().size(), 1);
        page->subscribe();
        QCOMPARE(launcher.opened().size(), 1);
        QCOMPARE(launcher.opened().first().scheme(), QStringLiteral("mailto"));
        auto *note = page->findChild<QLabel *>(QStringLiteral("newsletterNote"));
        // Subscribing only opens a mail draft, so the note must not claim that the subscription
        // was received.
        QVERIFY(!note->text().contains(QStringLiteral("Aboneliğiniz Alındı")));
    }

    void developerSideNavAndTracking()
    {
        // The side navigation appears from 1024 on. The active section is followed at both widths,
        // so the tracking does not depend on the side navigation being there.
        for (const auto &[width, nav] : {std::pair{1023, false}, std::pair{1024, true}}) {
            auto page = shown<WebsiteGelistiriciView>(width);
            QCOMPARE(page->hasSideNav(), nav);
            QCOMPARE(page->activeId(), QStringLiteral("tanitim"));
            page->goTo(QStringLiteral("endpoints"), 0);
            QCOMPARE(page->activeId(), QStringLiteral("endpoints"));
        }
    }

    void guideRoleSelectionAndVideos()
    {
        auto page = shown<WebsiteKilavuzView>(1400);
        QCOMPARE(page->selectedRole(), 0);
        page->selectRole(3);
        QCOMPARE(page->selectedRole(), 3);
        page->scrollToVideos(0);
        const int top = page->videoHeading()->mapTo(page->scrollArea()->viewport(), QPoint()).y();
        // The heading may stand a little below the upper edge, which leaves room for a bar above
        // it, but it must not be scrolled out of view.
        QVERIFY2(top >= 0 && top < 200, qPrintable(QString::number(top)));
    }

    void navBarSwitchesAt1024_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("links");
        QTest::newRow("1024") << 1024 << true;
        QTest::newRow("1023") << 1023 << false;
    }
    void navBarSwitchesAt1024()
    {
        QFETCH(int, width);
        auto page = shown<WebsiteGirisRolView>(width);
        QFETCH(bool, links);
        QCOMPARE(page->navBar()->showsSectionLinks(), links);
        // The burger and the section links exclude each other: at 1023 only "Menü" is there, at
        // 1024 only the links.
        QCOMPARE(page->navBar()->shownLabels().contains(QStringLiteral("Menü")), !links);
        QCOMPARE(page->navBar()->shownLabels().contains(QStringLiteral("Roller")), links);
    }

    // Each target of the bar runs its action from a click and from the
    // keyboard (Tab to it, then Enter).
    void navBarTargetsRun_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("outcome");
        // An outcome that starts with a slash is a route expected on the navigator; any other is
        // the text left by the handler, where "nav 4" is the WNav value as a number. The link of
        // the active section has to run its action too.
        for (bool keyboard : {false, true}) {
            const char *how = keyboard ? "key" : "click";
            QTest::addRow("section link %s", how) << 1400 << "SSS" << keyboard << "nav 4";
            QTest::addRow("active link %s", how) << 1400 << "Fiyatlandırma" << keyboard << "nav 3";
            QTest::addRow("brand %s", how) << 1400 << "Nuvela" << keyboard << "/anasayfa";
            QTest::addRow("login %s", how) << 1400 << "Giriş Yap" << keyboard << "/giris";
            QTest::addRow("burger %s", how) << 500 << "Menü" << keyboard << "burger";
        }
    }
    void navBarTargetsRun()
    {
        QFETCH(int, width);
        QFETCH(QString, label);
        QFETCH(bool, keyboard);
        QFETCH(QString, outcome);
        AppNavigator navigator(AppPages::pages());
        navigator.push(QStringLiteral("/role-selection"));
        QString got;
        QWidget host;
        // Gives the focus a place to start from in front of the bar.
        auto *before = new QLineEdit(&host);
        auto *bar = new WebNavBar(
            [&](WNav nav) { got = QStringLiteral("nav %1").arg(int(nav)); }, WNav::fiyat, &host);
        connect(bar, &WebNavBar::burgerClicked, &host, [&] { got = QStringLiteral("burger"); });
        bar->setGeometry(0, 40, width, 72);
        host.resize(width, 200);
        host.show();
        QApplication::setActiveWindow(&host);
        // Focus and key events go to the active window only, so the test waits for the activation
        // before it sends any.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        const QRect target = bar->targetRect(label);
        QVERIFY(!target.isEmpty());
        if (keyboard) {
            before->setFocus(Qt::OtherFocusReason);
            // The limit of 12 ends the walk when the label is never reached, and the comparison
            // after it then reports the failure. The key goes to whichever widget has the focus,
            // first the line edit and later the bar.
            for (int i = 0; i < 12 && bar->focusedLabel() != label; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(bar->focusedLabel(), label);
            QTest::keyClick(bar, Qt::Key_Return);
        } else {
            // The targets are areas within one widget and not widgets of their own, so the click
            // goes to the bar at the centre of the target.
            QTest::mouseClick(bar, Qt::LeftButton, {}, target.center());
        }
        if (outcome.startsWith(QLatin1Char('/')))
            QCOMPARE(navigator.stackNames().last(), outcome);
        else
            QCOMPARE(got, outcome);
    }

    // Tab walks the shown targets left to right and then leaves the bar;
    // Shift+Tab comes back in at the last one.
    void navBarTabOrder_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("wide") << 1400
                              << QStringList{"Nuvela",
                                             "Özellikler",
                                             "Roller",
                                             "Kurum",
                                             "Fiyatlandırma",
                                             "SSS",
                                             "İletişim",
                                             "Giriş Yap"};
        QTest::newRow("narrow") << 500 << QStringList{"Menü", "Nuvela", "Giriş Yap"};
    }
    void navBarTabOrder()
    {
        QFETCH(int, width);
        QFETCH(QStringList, order);
        QWidget host;
        // Qt's default tab order follows the order of creation, so this field, the bar and the
        // next field have to be made in this sequence.
        auto *before = new QLineEdit(&host);
        auto *bar = new WebNavBar([](WNav) {}, std::nullopt, &host);
        auto *after = new QLineEdit(&host);
        bar->setGeometry(0, 40, width, 72);
        after->move(0, 120);
        host.resize(width, 200);
        host.show();
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QCOMPARE(bar->shownLabels(), order);
        before->setFocus(Qt::OtherFocusReason);
        QStringList walked;
        for (int i = 0; i < order.size(); ++i) {
            // One Tab for each target: the focus stays in the bar while its focused label moves
            // on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.append(bar->focusedLabel());
        }
        QCOMPARE(walked, order);
        QTest::keyClick(bar, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(bar->focusedLabel(), order.last());
        // Space runs the focused target as Enter does.
        bool burger = false;
        connect(bar, &WebNavBar::burgerClicked, &host, [&] { burger = true; });
        // Only the narrow bar has a burger. The focus is on the last of its three targets here, so
        // two steps back reach the first.
        if (order.first() == QStringLiteral("Menü")) {
            for (int i = 1; i < order.size(); ++i)
                QTest::keyClick(bar, Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(bar, Qt::Key_Space);
            QVERIFY(burger);
        }
    }

    // The active section is painted on the brand gradient, another only on
    // hover; the burger keeps its tooltip and every target its name for
    // assistive tools, with a press action that runs it.
    void navBarLooksAndSpeaks()
    {
        // Painted first without an active section: looks are kept per state.
        WebNavBar plain([](WNav) {}, std::nullopt);
        // Painting this bar first would expose a look stored without regard to the active section:
        // the second bar would then show its active link as an ordinary one.
        plain.resize(1400, 72);
        plain.grab();
        QString got;
        WebNavBar bar([&](WNav nav) { got = QString::number(int(nav)); }, WNav::roller);
        bar.resize(1400, 72);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Takes the colour 8 pixels inside a target's left edge at half its height, where the
        // background is to be seen rather than the text.
        auto edge = [&](const QString &label) {
            const QRect box = bar.targetRect(label);
            return bar.grab().toImage().pixelColor(box.left() + 8, box.center().y());
        };
        const QColor rest = edge(QStringLiteral("Kurum"));
        // The gradient is recognised by its blue exceeding its red by more than 60, which leaves
        // room for small changes of shade.
        QVERIFY2(edge(QStringLiteral("Roller")).blue() > edge(QStringLiteral("Roller")).red() + 60,
                 "the active section is on the blue gradient");
        QTest::mouseMove(&bar, bar.targetRect(QStringLiteral("Kurum")).center());
        QVERIFY(edge(QStringLiteral("Kurum")) != rest);
        QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
        // Moves the pointer off every target; the colour has to return to the one taken before the
        // hover.
        QTest::mouseMove(&bar, QPoint(5, 5));
        QCOMPARE(edge(QStringLiteral("Kurum")), rest);

        QAccessibleInterface *speaker = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(speaker);
        // The bar is one widget, so assistive tools can only find its targets as children that the
        // bar's own interface reports.
        QCOMPARE(speaker->childCount(), int(bar.shownLabels().size()));
        QStringList names;
        for (int i = 0; i < speaker->childCount(); ++i) {
            QAccessibleInterface *child = speaker->child(i);
            QCOMPARE(child->role(), QAccessible::Button);
            QCOMPARE(speaker->indexOfChild(child), i);
            names.append(child->text(QAccessible::Name));
        }
        QCOMPARE(names, bar.shownLabels());
        const int sss = int(names.indexOf(QStringLiteral("SSS")));
        // The press action has to go through the same handler as a click, which stores the
        // section's number.
        speaker->child(sss)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(got, QString::number(int(WNav::sss)));

        bar.resize(500, 72);
        const QRect burger = bar.targetRect(QStringLiteral("Menü"));
        QVERIFY(!burger.isEmpty());
        // The tooltip event is made by hand, which spares the test the delay of a resting pointer.
        // It needs the point both in the bar and on the screen.
        QHelpEvent help(QEvent::ToolTip, burger.center(), bar.mapToGlobal(burger.center()));
        QApplication::sendEvent(&bar, &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Menü"));
        // The interface obtained at the wide size has to follow the new layout: the narrow bar has
        // three targets.
        QCOMPARE(speaker->childCount(), 3);
    }

    // A bold run is measured in its own weight: the width the text needs
    // plain is too narrow for it, and the text wraps instead of being cut.
    void spanTextMeasuresItsBoldRun()
    {
        const QString lead = QStringLiteral("dört bir yanındaki ");
        const QString bold = QStringLiteral("okullar ve kurumlar");
        WebSpanText text({{lead}, {bold, 700, W::ink}}, 15, W::mutedGrey);
        QCOMPARE(text.text(), lead + bold);
        QCOMPARE(text.accessibleName(), lead + bold);
        // The width the whole text would take in the normal weight, rounded up. It serves as a
        // width that is slightly too small for the bold run.
        const int plain = int(std::ceil(QFontMetricsF(W::body(15)).horizontalAdvance(lead + bold)));
        // At 4000 pixels nothing wraps, so this is the height of a single line to measure the
        // others against.
        const int oneLine = text.heightForWidth(4000);
        QVERIFY(text.sizeHint().width() > plain);
        QCOMPARE(text.heightForWidth(text.sizeHint().width()), oneLine);
        QVERIFY(text.heightForWidth(plain) > oneLine);
        // The narrowest width the text asks for has to force at least three lines; a minimum as
        // wide as the whole text would keep its column from shrinking.
        QVERIFY(text.heightForWidth(text.minimumSizeHint().width()) >= 3 * oneLine);
    }

    void navBarWithoutHandlerOpensLanding()
    {
        AppNavigator navigator(AppPages::pages());
        navigator.push(QStringLiteral("/giris"));
        // An empty handler means that the page has no sections of its own to scroll to, so the bar
        // falls back to opening the landing page.
        WebNavBar bar({}, std::nullopt);
        bar.handleNav(WNav::fiyat);
        QCOMPARE(navigator.stackNames().last(), QStringLiteral("/anasayfa"));
    }

    void chooserDrawerGoesBackOnlyWhenItCan()
    {
        AppNavigator navigator(AppPages::pages());
        navigator.push(QStringLiteral("/role-selection"));
        auto page = shown<WebsiteGirisRolView>(500);
        page->drawer()->open();
        QVERIFY(page->drawer()->activate(QStringLiteral("Roller")));
        QVERIFY(!page->drawer()->isOpen());
        // The chooser is the only entry here, so going back would leave the stack empty; the
        // drawer just closes.
        QCOMPARE(navigator.depth(), 1);

        // With an entry below it the same kind of choice does go back, and /role-selection alone
        // remains.
        navigator.push(QStringLiteral("/giris"));
        page->drawer()->open();
        QVERIFY(page->drawer()->activate(QStringLiteral("SSS")));
        QCOMPARE(navigator.stackNames(), QStringList{QStringLiteral("/role-selection")});
    }

    void drawerWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("panel");
        // 270 is nine tenths of the window's 300 pixels. At 1200 that share would be 1080, and the
        // panel stops at 360 instead.
        QTest::newRow("300") << 300 << 270;
        QTest::newRow("1200") << 1200 << 360;
    }
    void drawerWidth()
    {
        QFETCH(int, width);
        QWidget host;
        host.resize(width, 600);
        WebDrawer drawer([](WNav) {}, {}, std::nullopt, &host);
        drawer.open();
        QFETCH(int, panel);
        QCOMPARE(drawer.panelWidth(), panel);
    }

    void footerStacksBelow760_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("stacked");
        // The footer has a limit of its own at 760, which lies inside the tablet class; at 760
        // itself the columns already stand side by side.
        QTest::newRow("759") << 759 << true;
        QTest::newRow("760") << 760 << false;
    }
    void footerStacksBelow760()
    {
        QFETCH(int, width);
        auto page = shown<WebsiteGirisRolView>(width);
        auto *footer = page->findChild<WebFooter *>();
        QVERIFY(footer);
        QFETCH(bool, stacked);
        QCOMPARE(footer->isStacked(), stacked);
    }
};

NUVELA_REGISTER_TEST(WebSiteTest);

#include "web_site_test.moc"
