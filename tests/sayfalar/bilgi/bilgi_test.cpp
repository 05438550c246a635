/*
 * Checks the information pages (about, contact, questions, privacy and terms) and the phone links
 * built for the contact data. initTestCase() writes the operator's details to the settings before
 * a page exists, and several expected texts depend on those values. The recording launcher and
 * notifier take in what the pages open or announce while they are in scope, although they are not
 * passed to a page. Layout and navigation are checked on real widgets, some alone and some inside
 * a whole NuvelaApp.
 */
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/operator_contact.h"
#include "core/settings_keys.h"
#include "nuvela_app.h"
#include "sayfalar/bilgi/about_view.h"
#include "sayfalar/bilgi/contact_view.h"
#include "sayfalar/bilgi/faq_view.h"
#include "sayfalar/bilgi/info_page_layout.h"
#include "sayfalar/bilgi/privacy_view.h"
#include "sayfalar/bilgi/terms_view.h"
#include "theme/app_theme.h"
#include "widgets/hover_card.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/navigator_host.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class BilgiTest : public QObject
{
    Q_OBJECT

    static HoverCard *card(QWidget *root, const QString &label)
    {
        // The cards share one object name, so the accessible name tells them apart. The result is
        // null if no card has that label, which callers must check.
        for (auto *c : root->findChildren<HoverCard *>(QStringLiteral("contactCard")))
            if (c->accessibleName() == label)
                return c;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fonts and theme are set up before the first widget is built.
        AppFonts::registerAll();
        AppTheme::apply(AppTheme::lightTheme());
        // Without animations, a check can read the end state right after a click or a page change.
        UiAnimations::setEnabled(false);
        // The contact form and the privacy page are expected to use this address further down, so
        // a change here has to be made there too.
        SettingsKeys::supportEmail.set(QStringLiteral("destek@nuvela.com.tr"));
        SettingsKeys::contactPhone.set(QStringLiteral("+90 850 123 45 67"));
        SettingsKeys::officeAddressLine1.set(QStringLiteral("İstanbul, Türkiye"));
        SettingsKeys::officeAddressLine2.set(QStringLiteral("Kadıköy, İstanbul"));
        SettingsKeys::courtsCity.set(QStringLiteral("Ankara"));
    }

    void phoneDigits_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("whatsapp");
        QTest::newRow("international") << "+90 850 123 45 67"
                                       << "tel:+908501234567"
                                       << "https://wa.me/908501234567";
        // The leading 0 of a national number gives way to the country code: 0532... becomes
        // 90532...
        QTest::newRow("national") << "0532 123 45 67"
                                  << "tel:+905321234567"
                                  << "https://wa.me/905321234567";
        // Ten digits without any prefix get 90 in front.
        QTest::newRow("no prefix") << "(532) 123 45 67"
                                   << "tel:+905321234567"
                                   << "https://wa.me/905321234567";
        QTest::newRow("brackets") << "+90 (312) 231 7360"
                                  << "tel:+903122317360"
                                  << "https://wa.me/903122317360";
        // What follows the dash is dropped. Simply collecting the digits would add 74 to the end
        // and give a number that doesn't exist.
        QTest::newRow("a range after the number") << "02164557770 - 74"
                                                  << "tel:+902164557770"
                                                  << "https://wa.me/902164557770";
        // Of two numbers in one field, the first is used.
        QTest::newRow("two numbers") << "03122331000 - 03122844500"
                                     << "tel:+903122331000"
                                     << "https://wa.me/903122331000";
        // Seven digits are accepted as they are and just get the country code.
        QTest::newRow("444 number") << "444 1 264"
                                    << "tel:+904441264"
                                    << "https://wa.me/904441264";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // Text without digits gives an empty link, not a bare "tel:+", just as an empty field
        // does.
        QTest::newRow("letters") << "yok"
                                 << ""
                                 << "";
    }
    void phoneDigits()
    {
        QFETCH(QString, phone);
        QFETCH(QString, tel);
        QFETCH(QString, whatsapp);
        // The two links hold the same digits; the tel form has a plus sign and the wa.me form has
        // none.
        QCOMPARE(OperatorContact::telUrl(phone), tel);
        QCOMPARE(OperatorContact::whatsappUrl(phone), whatsapp);
    }

    // The contact cards are display only: a click opens nothing, and the
    // page offers no call or chat buttons.
    void contactCardsOpenNothing_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("mail") << "E-posta";
        QTest::newRow("phone") << "Telefon / WhatsApp";
        QTest::newRow("map") << "Adres";
    }
    void contactCardsOpenNothing()
    {
        QFETCH(QString, label);
        // Declared before the page, so it is in place when the click comes and would record a link
        // being opened.
        RecordingUrlLauncher launcher;
        ContactView view;
        view.resize(900, 900);
        view.show();
        HoverCard *c = card(&view, label);
        // Without this check a renamed card would end in a click on a null widget.
        QVERIFY(c);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(launcher.opened().isEmpty());
        // The check is on the object name, so it covers such buttons anywhere on the page.
        QVERIFY(view.findChildren<QPushButton *>(QStringLiteral("contactLink")).isEmpty());
    }

    void contactFormOpensTheMailClient()
    {
        RecordingUrlLauncher launcher;
        RecordingNotifier notifier;
        ContactView view;
        // The test takes one form through its stages: empty, with a bad address, complete, and
        // with a mail client that fails to open. Each stage builds on the text left by the one
        // before.
        auto *send = view.findChild<QPushButton *>(QStringLiteral("contactSend"));
        auto *message = view.findChild<QPlainTextEdit *>(QStringLiteral("contactMessage"));
        auto *email = view.findChild<QLineEdit *>(QStringLiteral("contactEmail"));
        // Nothing is filled in yet, so a warning appears and no mail is opened.
        send->click();
        QCOMPARE(launcher.opened().size(), 0);
        QCOMPARE(notifier.last().title, QStringLiteral("Uyarı"));

        message->setPlainText(QStringLiteral("Merhaba & selam"));
        email->setText(QStringLiteral("bozuk-adres"));
        send->click();
        // The message is there by now, so it is the malformed address that stops the form.
        QCOMPARE(launcher.opened().size(), 0);

        email->setText(QStringLiteral("ali@ornek.com"));
        view.findChild<QLineEdit *>(QStringLiteral("contactName"))
            ->setText(QStringLiteral("Ali Veli"));
        view.findChild<QLineEdit *>(QStringLiteral("contactSubject"))
            ->setText(QStringLiteral("Soru"));
        send->click();
        QCOMPARE(launcher.opened().size(), 1);
        const QUrl url = launcher.opened().first();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // In a mailto link the recipient is the path, and subject and body are in the query.
        QCOMPARE(url.path(), QStringLiteral("destek@nuvela.com.tr"));
        // Decoded in full, so that the text can be compared as it was typed, with its spaces, "&"
        // and angle brackets.
        const QString query = url.query(QUrl::FullyDecoded);
        QVERIFY(query.contains(QStringLiteral("subject=Soru")));
        QVERIFY(query.contains(QStringLiteral("Merhaba & selam")));
        QVERIFY(query.contains(QStringLiteral("Ali Veli <ali@ornek.com>")));
        // Never claims the message arrived; the form keeps its text.
        QVERIFY(!notifier.last().message.contains(QStringLiteral("alındı")));
        // Handing the text to a mail client doesn't prove that it was sent, so the user must still
        // have it in the form.
        QCOMPARE(message->toPlainText(), QStringLiteral("Merhaba & selam"));

        // The next launch is made to fail. The notice must then name the support address, so that
        // the user can still write to it.
        launcher.failNext();
        send->click();
        QCOMPARE(notifier.last().title, QStringLiteral("Hata"));
        QVERIFY(notifier.last().message.contains(QStringLiteral("destek@nuvela.com.tr")));
    }

    void headingBlockFromDesktopWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<int>("cardWidth");
        // A card width of -1 stands for "as wide as the row of cards", which is how the narrowest
        // page lays them out.
        QTest::newRow("500") << 500 << false << -1;
        QTest::newRow("700") << 700 << false << 340;
        // 1023 and 1024 lie on either side of the limit: the heading block appears at 1024, and
        // the cards grow from 340 to 460.
        QTest::newRow("1023") << 1023 << false << 340;
        QTest::newRow("1024") << 1024 << true << 460;
    }
    void headingBlockFromDesktopWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, heading);
        QFETCH(int, cardWidth);
        AboutView view;
        view.resize(width, 900);
        view.show();
        // Lets pending layout and show events run before visibility is read.
        QCoreApplication::processEvents();
        auto *layout = view.findChild<InfoPageLayout *>();
        QCOMPARE(layout->headingBlock()->isVisible(), heading);
        auto *cards = view.findChild<QWidget *>(QStringLiteral("valueCards"));
        const auto values = view.findChildren<HoverCard *>(QStringLiteral("valueCard"));
        QCOMPARE(values.size(), 4);
        // Retried, because the card widths may settle a little later than the first round of
        // events. At 500 the card is compared with the width of its container.
        QTRY_COMPARE(values.first()->width(), cardWidth > 0 ? cardWidth : cards->width());
    }

    // Every part of a page lets its parents paint under it: a child without a
    // background of its own (no system background) leaves whatever was on
    // the screen there, such as the page it was pushed over, and trails
    // when it scrolls.
    void pagesPaintUnderEveryChild_data()
    {
        QTest::addColumn<QString>("route");
        for (const char *route : {"/about", "/contact", "/faq", "/privacy-policy", "/terms"})
            QTest::newRow(route) << QString::fromLatin1(route);
    }
    void pagesPaintUnderEveryChild()
    {
        QFETCH(QString, route);
        // The whole app is started at the route, so the page is checked as the navigator hosts it,
        // frame included.
        NuvelaApp app(route);
        app.resize(1400, 900);
        app.show();
        QWidget *page = app.host()->topPage();
        QVERIFY(page);
        // findChildren() goes through all levels, so widgets nested deep in a page are covered as
        // well.
        for (QWidget *child : page->findChildren<QWidget *>()) {
            // A child that is a window of its own, such as a popup, isn't painted over the page
            // and is left out.
            if (child->isWindow())
                continue;
            // The message names the object and its class, as the failing widget is otherwise hard
            // to find among so many.
            QVERIFY2(!child->testAttribute(Qt::WA_NoSystemBackground),
                     qPrintable(child->objectName() + u' ' + child->metaObject()->className()));
        }
    }

    void logoButtonClearsTheStack()
    {
        NuvelaApp app(QStringLiteral("/faq"));
        app.resize(1200, 800);
        app.show();
        QVERIFY(app.navigator()->push(QStringLiteral("/about")));
        // Two pages are on the stack, so the logo has something to clear.
        QCOMPARE(app.navigator()->depth(), 2);
        auto *logo
            = app.host()->topPage()->findChild<QPushButton *>(QStringLiteral("infoLogoButton"));
        QVERIFY(logo);
        logo->click();
        // The role selection is the single entry left: the stack was replaced, not added to, and
        // going back can't return to the information pages.
        QCOMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/role-selection")});
    }

    void faqTilesAndSearch()
    {
        FaqView view;
        view.resize(900, 900);
        view.show();
        const auto tiles = view.tiles();
        QCOMPARE(tiles.size(), 12);
        for (auto *tile : tiles)
            QVERIFY(!tile->isExpanded());
        // Two tiles are opened one after the other, and both must stay open: opening a tile
        // doesn't close the others.
        tiles[0]->findChild<QPushButton *>(QStringLiteral("faqQuestion"))->click();
        tiles[3]->findChild<QPushButton *>(QStringLiteral("faqQuestion"))->click();
        QVERIFY(tiles[0]->isExpanded());
        QVERIFY(tiles[3]->isExpanded());
        QVERIFY(!tiles[1]->isExpanded());

        // Every question shows; the page has no search field.
        QVERIFY(!view.findChild<QLineEdit *>());
        // isVisibleTo() asks whether a tile is hidden within the view; one that is merely scrolled
        // out of sight still counts as visible.
        for (auto *tile : tiles)
            QVERIFY(tile->isVisibleTo(&view));
    }

    void settingsFillTheTexts()
    {
        // This address differs from the one in the settings, so finding it in the result shows
        // that the text is built from the argument.
        const auto privacy = PrivacyView::sections(QStringLiteral("yardim@ornek.com"));
        QCOMPARE(privacy.size(), 8);
        QCOMPARE(privacy.last().email, QStringLiteral("yardim@ornek.com"));
        const auto terms = TermsView::sections(QStringLiteral("Ankara"));
        QCOMPARE(terms.size(), 9);
        QVERIFY(terms.last().text.contains(QStringLiteral("Ankara mahkemeleri")));
        const auto faq = FaqView::categories(QStringLiteral("yardim@ornek.com"));
        // Picks the first question of the fifth category, whose answer has the address inside a
        // sentence.
        QVERIFY(faq.at(4).items.at(0).answer.contains(
            QStringLiteral("Hâlâ çözülmezse yardim@ornek.com adresine yazın.")));
    }

    void supportAddressIsAMailLink()
    {
        RecordingUrlLauncher launcher;
        PrivacyView view;
        auto *label = view.findChild<QLabel *>(QStringLiteral("mailLinkText"));
        QVERIFY(label);
        // Signals can be called by name through the meta-object. This one stands for a click on
        // the link, and the label's own "url" property supplies the target.
        QMetaObject::invokeMethod(
            label, "linkActivated", Q_ARG(QString, label->property("url").toString()));
        // value(0) gives an empty address if nothing was opened, so the test fails with a readable
        // comparison and not on a missing element.
        QCOMPARE(launcher.opened().value(0).toString(),
                 QStringLiteral("mailto:destek@nuvela.com.tr"));
    }

    void screenshots()
    {
        // The pages are saved at a narrow, a middle and a wide size. Nothing is compared here; the
        // pictures are for looking at.
        for (int width : {500, 900, 1400}) {
            const QList<QPair<QString, QWidget *>> pages
                = {{QStringLiteral("about"), new AboutView},
                   {QStringLiteral("contact"), new ContactView},
                   {QStringLiteral("faq"), new FaqView},
                   {QStringLiteral("privacy"), new PrivacyView},
                   {QStringLiteral("terms"), new TermsView}};
            for (const auto &[name, page] : pages) {
                page->resize(width, 900);
                page->show();
                // A short turn of the event loop lets layout and painting finish before the page
                // is captured.
                QTest::qWait(20);
                TestSupport::saveScreenshot(page, QStringLiteral("%1_%2").arg(name).arg(width));
                // The pages have no parent, so the loop owns them and has to delete each one.
                delete page;
            }
        }
    }
};

NUVELA_REGISTER_TEST(BilgiTest);
#include "bilgi_test.moc"
