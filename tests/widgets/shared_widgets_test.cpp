/*
 * Builds small shared widgets in bare windows, drives them with simulated input and reads back
 * geometry, fonts, palettes or grabbed pixels. A slot ending in _data supplies rows, and Qt Test
 * runs the slot of the same name once per row. The image cases share state: initTestCase() starts
 * a local HTTP server and hands BlogImage a counting network manager, and cleanupTestCase() takes
 * it away again. Server and tests live on one thread, so an answer can arrive only while a wait
 * macro runs the event loop. That lets a case read the loading state straight after construction
 * and the final state after a QTRY check.
 */
#include "support/test_main.h"

#include "support/drawer_host_fake.h"
#include "support/filled_widget.h"
#include "support/scoped_theme.h"

#include "theme/app_theme.h"
#include "widgets/auth_widgets.h"
#include "widgets/blog_image.h"
#include "widgets/card_box.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/hover_card.h"
#include "widgets/icon_tab_bar.h"
#include "widgets/text_lines.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/layout_items.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/plain_text_labels.h"
#include "widgets/profile_menu_item.h"
#include "widgets/quick_action.h"
#include "widgets/role_header.h"
#include "widgets/stat_card.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QHBoxLayout>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {
// Counts the requests BlogImage makes while still sending them. The count is never reset, so a
// case takes it before its own work and compares the difference.
class CountingNetwork : public QNetworkAccessManager
{
public:
    int requests = 0;

protected:
    // QNetworkAccessManager passes get, head and the other calls through this virtual, so one
    // override sees them whatever the caller used. It counts before delegating, so a request that
    // later fails is counted too.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *data) override
    {
        ++requests;
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// Encodes a plain image in memory for the server to send. The format has to be named because a
// QBuffer has no file suffix from which QImage could choose one.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

class SharedWidgetsTest : public QObject
{
    Q_OBJECT
private:
    // Created in initTestCase() and deleted in cleanupTestCase(). It has no parent, so nothing
    // else frees it.
    CountingNetwork *m_network = nullptr;
    QHttpServer m_server;
    QString m_base;

private Q_SLOTS:
    // A field made N lines high inside the program's padded, bordered field
    // style shows N whole lines and, empty, no scroll bar.
    void textFieldIsItsLinesHigh_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }
    // The viewport height is the measure, since border and padding lie outside it. It must fall in
    // the range from N line heights up to, but not including, N + 1: for three lines of 18 px that
    // is 54 to 71 px.
    void textFieldIsItsLinesHigh()
    {
        QFETCH(int, lines);
        QWidget page;
        // Both states take the same room, so focus must not change the viewport: 1 + 17 = 18 px
        // above and below without focus, 2 + 16 = 18 px with it, and 20 px at each side in both.
        page.setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid grey; border-radius: 12px;"
                                          " padding: 17px 19px; font-size: 15px; }"
                                          "QPlainTextEdit:focus { border: 2px solid blue; padding: 16px 18px; }"));
        auto *edit = new QPlainTextEdit(&page);
        edit->setPlaceholderText(QStringLiteral("Açıklama (opsiyonel)"));
        TextLines::fitLines(edit, lines);
        (new QVBoxLayout(&page))->addWidget(edit);
        page.resize(400, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Read only after the page is shown, when the style sheet's 15 px font has reached the
        // field. Metrics taken earlier could belong to the default font and give the wrong line
        // height.
        const int line = edit->fontMetrics().lineSpacing();
        QCOMPARE(edit->font().pixelSize(), 15);
        QVERIFY2(edit->viewport()->height() >= line * lines,
                 qPrintable(QStringLiteral("%1 < %2").arg(edit->viewport()->height()).arg(line * lines)));
        QVERIFY(edit->viewport()->height() < line * (lines + 1));
        QVERIFY(!edit->verticalScrollBar()->isVisible());
        // Focus switches the field to the thicker border rule, so the scroll bar is checked again
        // in that state.
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(!edit->verticalScrollBar()->isVisible());
    }

    // Stretched tabs keep the icon beside the label in the tab's middle, and
    // a tab's count beside them; a tab too narrow for both keeps its width.
    void iconTabsKeepTheIconWithItsLabel()
    {
        // A pure red icon can be found by pixel colour, because the sheet below gives black text
        // on a transparent background.
        QPixmap red(16, 16);
        red.fill(Qt::red);
        IconTabBar bar;
        bar.setExpanding(true);
        bar.setDrawBase(false);
        bar.setStyleSheet(QStringLiteral("QTabBar::tab { padding: 10px 18px; color: black;"
                                         " background: transparent; border: none; }"));
        bar.addTab(QIcon(red), QStringLiteral("Sorular"));
        bar.addTab(QIcon(red), QStringLiteral("Atamalarım"));
        auto *count = new QLabel(QStringLiteral("5"));
        count->setFixedSize(20, 16);
        // The tab bar becomes the label's parent here, so the count needs no owner of its own. Its
        // fixed size gives labelRect() a known 20 px to include.
        bar.setTabButton(1, QTabBar::RightSide, count);
        bar.resize(800, 48);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage image = bar.grab().toImage();
        for (int i = 0; i < 2; ++i) {
            const QRect tab = bar.tabRect(i);
            const QRect label = bar.labelRect(i);
            QVERIFY(tab.contains(label));
            // One pixel of slack covers integer rounding of the two centres.
            QVERIFY2(qAbs(label.center().x() - tab.center().x()) <= 1, qPrintable(QString::number(i)));
            // Guards against labelRect() simply returning the stretched tab, which would pass the
            // two checks above.
            QVERIFY(label.width() < tab.width() / 2);
            // The icon's first red column stands at the label's start, not the tab's.
            int firstRed = -1;
            // Scans the tab's middle row from the left and stops at the first red pixel. If there
            // is none, firstRed stays -1 and the check below fails, since label.left() cannot be
            // negative inside the tab.
            for (int x = tab.left(); x <= tab.right() && firstRed < 0; ++x) {
                const QColor c = image.pixelColor(x, tab.center().y());
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    firstRed = x;
            }
            QVERIFY2(firstRed >= label.left() && firstRed < label.left() + 30,
                     qPrintable(QStringLiteral("%1 in %2..%3").arg(firstRed).arg(label.left()).arg(label.right())));
        }
        QVERIFY(bar.labelRect(1).contains(count->geometry()));
        // At 120 px for both tabs, icon and text no longer fit with their padding, so the label
        // area must fall back to the full tab.
        bar.resize(120, 48);
        QCoreApplication::processEvents();
        QCOMPARE(bar.labelRect(0), bar.tabRect(0));
    }

    // A row of buttons rebuilt from one of its own click handlers: the
    // tapped button outlives its click, the old row leaves the page at once.
    void rebuildFromAButtonsOwnClick()
    {
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        int builds = 0;
        // Held in a std::function so that the click handlers can call the function that creates
        // them. They capture it by reference, so it has to stay alive for as long as a button can
        // be clicked.
        std::function<void()> build = [&] {
            // Runs while a button of this very row may still be emitting clicked(). Deleting that
            // button here at once would destroy the sender in the middle of its signal, so its
            // deletion must be deferred.
            LayoutItems::clear(layout);
            ++builds;
            for (int i = 0; i < 3; ++i) {
                auto *b = new QPushButton(QString::number(i), &row);
                b->setObjectName(QStringLiteral("b%1").arg(i));
                QObject::connect(b, &QPushButton::clicked, &row, [&] { build(); });
                layout->addWidget(b);
            }
        };
        build();
        row.show();
        // Taken before the click, because afterwards a new button carries the name b1. The
        // QPointer turns null when the button is deleted, which lets the test watch its lifetime
        // without a dangling pointer.
        QPointer<QPushButton> tapped = row.findChild<QPushButton *>(QStringLiteral("b1"));
        QTest::mouseClick(tapped, Qt::LeftButton);
        QCOMPARE(builds, 2);
        QVERIFY(tapped);
        // Three children and not six: the old buttons must have left the row even though the
        // tapped one still exists.
        QCOMPARE(row.findChildren<QPushButton *>().size(), 3);
        // Deferred deletions are delivered explicitly, since the test has not returned to an event
        // loop that would handle them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tapped);
    }

    // Labels on Qt's automatic format show their text as written once
    // polished; a label that asks for rich text keeps it.
    void labelsShowOutsideTextAsWritten()
    {
        // Installed on the application, so it is not tied to the two labels here. The markup in
        // the first label would be taken as rich text under Qt's automatic format.
        PlainTextLabels::install(QCoreApplication::instance());
        QLabel automatic(QStringLiteral("<img src=file:///etc/hosts>"));
        QLabel rich(QStringLiteral("<b>kalın</b>"));
        rich.setTextFormat(Qt::RichText);
        // Showing a label polishes it, and the formats are compared straight after without an
        // event loop turn.
        automatic.show();
        rich.show();
        QCOMPARE(automatic.textFormat(), Qt::PlainText);
        QCOMPARE(rich.textFormat(), Qt::RichText);
    }

    // Qt Test runs this before the first case, wherever it stands in the class. A failed check
    // here keeps the cases from running.
    void initTestCase()
    {
        AppFonts::registerAll();
        m_network = new CountingNetwork;
        BlogImage::setNetwork(m_network);
        // The source is 1200 by 600, a 2:1 picture larger than the cache width used below, so a
        // decode at 500 px must give 500 by 250.
        m_server.route(QStringLiteral("/ok.png"), [] {
            return QHttpServerResponse(QByteArrayLiteral("image/png"), pngOf(1200, 600));
        });
        m_server.route(QStringLiteral("/missing.png"), [] {
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        });
        // Answers with success and an image type, so a failure can come only from decoding the
        // body and not from the HTTP status.
        m_server.route(QStringLiteral("/junk.png"), [] {
            return QHttpServerResponse(QByteArrayLiteral("image/png"), QByteArrayLiteral("not an image"));
        });
        // Without a port argument the system picks a free one, so parallel runs do not collide. A
        // result of 0 means that listening failed.
        const quint16 port = m_server.listen(QHostAddress::LocalHost);
        QVERIFY(port != 0);
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    }
    void cleanupTestCase()
    {
        // Detaches the manager before deleting it, or BlogImage would keep a pointer to freed
        // memory.
        BlogImage::setNetwork(nullptr);
        delete m_network;
    }

    // A box's shadow goes under its opaque fill; a box whose own painting
    // leaves its middle clear (a subclass's) still shows the shadow there.
    void boxShadowShowsWhereTheBoxLetsItThrough_data()
    {
        QTest::addColumn<bool>("bos");
        QTest::newRow("own fill") << false;
        QTest::newRow("paints nothing") << true;
    }
    // Both boxes get the same decoration, and only the subclass drops the box's own painting. A
    // shadow in the middle of that one must therefore come from somewhere other than its
    // paintEvent().
    void boxShadowShowsWhereTheBoxLetsItThrough()
    {
        QFETCH(bool, bos);
        struct Clear : DecoratedBox
        {
            using DecoratedBox::DecoratedBox;
            // Painting nothing leaves the box's middle clear, so the grab shows whatever lies
            // beneath the fill.
            void paintEvent(QPaintEvent *) override {}
        };
        BoxDecoration d;
        d.radius = 12;
        d.fill = QColor(250, 250, 250);
        d.shadows = {BoxShadow{QColor(0, 0, 0, 120), {}, 10, 0}};
        QWidget parent;
        parent.resize(260, 160);
        // Makes the parent paint its Window colour, which gives the shadow a known background to
        // darken.
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, QColor(100, 140, 200));
        parent.setPalette(pal);
        DecoratedBox *box = bos ? new Clear(d, &parent) : new DecoratedBox(d, &parent);
        box->setGeometry(30, 30, 200, 100);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QImage image = parent.grab().toImage();
        // The box spans x 30 to 229 and y 30 to 129, so this is its middle. At full strength a
        // black shadow of alpha 120 keeps about 53% of the background: red 100 becomes about 53
        // and blue 200 about 106, well under the limits of 90 and 190.
        const QColor middle = image.pixelColor(130, 80);
        if (bos)
            QVERIFY2(middle.red() < 90 && middle.blue() < 190, qPrintable(middle.name()));
        else
            QCOMPARE(middle, QColor(250, 250, 250));
        // Around the box the shadow darkens the parent's background.
        QVERIFY(image.pixelColor(26, 80).blue() < 200);
    }

    // Loading must block real mouse clicks and click() calls alike, and must lift again both
    // through setLoading() and through a bound value.
    void loadingButtonCannotBePressed()
    {
        int presses = 0;
        // The fourth argument starts the button in the loading state. The call returns a wrapper,
        // so the button itself is looked up as its child.
        std::unique_ptr<QWidget> box(AuthWidgets::gradientButton(
            {QColor::fromRgb(0xFF005DA9), QColor::fromRgb(0xFF00AEEF)}, Fa::lock, true,
            QStringLiteral("Giriş Yap"), [&presses] { ++presses; }));
        box->resize(300, 52);
        box->show();
        auto *button = box->findChild<GradientButton *>();
        QVERIFY(button->isLoading());
        QCOMPARE(box->height(), 52);
        QTest::mouseClick(button, Qt::LeftButton);
        // click() skips the mouse events, so ignoring the mouse alone would not be enough to keep
        // presses at 0.
        button->click();
        QCOMPARE(presses, 0);
        button->setLoading(false);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(presses, 1);

        Rx<bool> loading(false);
        button->bindLoading(loading);
        // The binding has to pass the change on during the assignment, as the state is read on the
        // next line with no event loop turn between.
        loading = true;
        QVERIFY(button->isLoading());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(presses, 1);
    }

    // The value is the number as typed, without the code, bounded to a
    // national number: digits only, ten of them after an optional 0.
    void phoneValueHoldsTheNationalNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << "5321234567" << "5321234567";
        // Digits past the tenth are dropped from the end, so the first ten survive.
        QTest::newRow("twenty digits") << "53212345678901234567" << "5321234567";
        // A leading 0 does not count towards the ten: twelve digits are typed, and the 0 plus the
        // next ten are kept, eleven in all.
        QTest::newRow("leading zero") << "053212345678" << "05321234567";
        QTest::newRow("spaced") << "532 123 45 67" << "5321234567";
        QTest::newRow("letters") << "abc" << "";
    }
    // Typing goes key by key through the line edit, so the filter is tested on partial input as a
    // user produces it. The bound value and the edit must then follow each other in both
    // directions.
    void phoneValueHoldsTheNationalNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // Declared before the field, which receives its address, so that it is destroyed after the
        // field.
        Rx<QString> value;
        std::unique_ptr<AuthTextField> field(
            AuthWidgets::phoneInputWithFlag(&value, QStringLiteral("telefon")));
        field->show();
        QCOMPARE(field->objectName(), QStringLiteral("telefon"));
        QCOMPARE(field->findChild<QLabel *>(QStringLiteral("phoneCode"))->text(), QStringLiteral("+90"));
        QLineEdit *edit = field->lineEdit();
        QCOMPARE(edit->placeholderText(), QStringLiteral("5XX XXX XX XX"));
        QTest::keyClicks(edit, typed);
        QCOMPARE(value.get(), kept);
        // Writing the value updates the edit at once. Three digits are accepted, so the ten digits
        // are an upper bound and not a required length.
        value = QStringLiteral("555");
        QCOMPARE(edit->text(), QStringLiteral("555"));
    }

    // Password echo changes only what is drawn: the bound value still receives the typed text
    // itself.
    void obscuredInput()
    {
        Rx<QString> value;
        AuthWidgets::InputOptions options;
        options.obscureText = true;
        options.objectName = QStringLiteral("sifre");
        std::unique_ptr<AuthTextField> field(
            AuthWidgets::inputField(&value, QStringLiteral("Şifre"), Fa::lock, options));
        QCOMPARE(field->lineEdit()->echoMode(), QLineEdit::Password);
        QTest::keyClicks(field->lineEdit(), QStringLiteral("gizli"));
        QCOMPARE(value.get(), QStringLiteral("gizli"));
    }

    // An empty URL is a state of its own, neither loading nor failed. It is reached in the
    // constructor, and the widget still takes its configured 200 by 120 size.
    void emptyUrlMakesNoRequest()
    {
        // Earlier cases may already have sent requests, so the check at the end is against this
        // count and not against 0.
        const int before = m_network->requests;
        BlogImage image({QString(), 200, 120, 500});
        image.show();
        QCOMPARE(image.state(), BlogImage::State::empty);
        QCOMPARE(image.size(), QSize(200, 120));
        QVERIFY(!image.showsFallback());
        auto *fallback = new QLabel(QStringLiteral("yok"));
        BlogImage withFallback({QString(), 200, 120, 500, fallback});
        withFallback.show();
        QVERIFY(withFallback.showsFallback());
        // isVisible() also requires each parent to be visible, so this shows that the label really
        // sits inside the shown image widget.
        QVERIFY(fallback->isVisible());
        QCOMPARE(m_network->requests, before);
    }

    void failedDownloadShowsTheFallback_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withFallback");
        QTest::newRow("404 with fallback") << "/missing.png" << true;
        QTest::newRow("404 without") << "/missing.png" << false;
        QTest::newRow("undecodable") << "/junk.png" << true;
    }
    // A refused download and an undecodable body must end in the same failed state, and a fallback
    // appears only if one was given.
    void failedDownloadShowsTheFallback()
    {
        QFETCH(QString, path);
        QFETCH(bool, withFallback);
        auto *fallback = withFallback ? new QLabel(QStringLiteral("yedek")) : nullptr;
        BlogImage image({m_base + path, 160, 90, 500, fallback});
        image.show();
        // The request cannot have finished yet, because the event loop has not run since the image
        // was built.
        QCOMPARE(image.state(), BlogImage::State::loading);
        QTRY_COMPARE(image.state(), BlogImage::State::failed);
        QCOMPARE(image.showsFallback(), withFallback);
        if (fallback)
            QVERIFY(fallback->isVisible());
    }

    // The decoded size follows the cache width of 500 and the source's proportions, not the
    // widget's 300 by 150: 600 * 500 / 1200 = 250.
    void downloadDecodesAtCacheWidth()
    {
        BlogImage image({m_base + QStringLiteral("/ok.png"), 300, 150, 500});
        QTRY_COMPARE(image.state(), BlogImage::State::loaded);
        QCOMPARE(image.pixmap().width(), 500);
        QCOMPARE(image.pixmap().height(), 250);
        // The decoded copy serves the next image at once.
        const int before = m_network->requests;
        BlogImage again({m_base + QStringLiteral("/ok.png"), 300, 150, 500});
        // Loaded straight from the constructor, with no wait: a hit in the decoded cache must not
        // go through the event loop.
        QCOMPARE(again.state(), BlogImage::State::loaded);
        QCOMPARE(m_network->requests, before);
    }

    // Without onTap the card keeps the arrow cursor and a click must do no harm, yet hover is
    // still tracked. With no hoverBorder set, the normal red border stays while hovered.
    void hoverCardWithoutTap()
    {
        HoverCard::Config config;
        config.border = HoverCard::Border{Qt::red, 1};
        HoverCard card(new QLabel(QStringLiteral("kart")), config);
        card.setAnimationDuration(0);
        card.resize(200, 100);
        card.show();
        QCOMPARE(card.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&card, Qt::LeftButton);
        // Enter and leave are sent by hand, so the result does not depend on where the real
        // pointer stands.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(&card, &enter);
        QVERIFY(card.isHovered());
        QCOMPARE(card.currentBorder()->color, QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&card, &leave);
        QVERIFY(!card.isHovered());
    }

    // With onTap set the card shows the hand cursor and reports one tap per click.
    void hoverCardWithTap()
    {
        int taps = 0;
        HoverCard::Config config;
        config.onTap = [&taps] { ++taps; };
        config.border = HoverCard::Border{Qt::red, 1};
        config.hoverBorder = HoverCard::Border{Qt::blue, 2};
        config.hoverScale = 1.02;
        HoverCard card(new QLabel(QStringLiteral("kart")), config);
        card.resize(200, 100);
        card.show();
        QCOMPARE(card.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&card, Qt::LeftButton);
        QCOMPARE(taps, 1);
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(&card, &enter);
        // The hover border applies as soon as the pointer enters, while the scale follows the
        // animation and is compared only once progress has reached 1.
        QCOMPARE(card.currentBorder()->color, QColor(Qt::blue));
        QTRY_COMPARE(card.hoverProgress(), 1.0);
        QCOMPARE(card.currentScale(), 1.02);
    }

    // Below 1024 px the plates show only for drawers the home has now (the
    // wide layout from 600 px has none), and each opens its drawer.
    void roleHeaderButtonsFollowTheDrawers_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("drawers");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("500 narrow home") << 500 << true << true;
        QTest::newRow("900 wide home") << 900 << false << false;
        QTest::newRow("1023 narrow home") << 1023 << true << true;
        QTest::newRow("1024") << 1024 << true << false;
        QTest::newRow("1400") << 1400 << true << false;
    }
    // The plates need two things at once: a width below 1024 and a home that has drawers. The 900
    // row fails the second, and the 1024 and 1400 rows fail the first.
    void roleHeaderButtonsFollowTheDrawers()
    {
        QFETCH(int, width);
        QFETCH(bool, drawers);
        QFETCH(bool, buttons);
        DrawerHostFake home;
        // Set before the header is built, so that its first look at the home already finds the
        // right drawers.
        home.start = home.end = drawers;
        auto *layout = new QVBoxLayout(&home);
        auto *header = new RoleHeader(QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Merhaba 👋"),
                                      QStringLiteral("Bugün 3 randevunuz var"), UserRole::ogrenci,
                                      &home, &home);
        layout->addWidget(header);
        layout->addStretch();
        home.resize(width, 400);
        home.show();
        QCOMPARE(header->isDesktop(), width >= 1024);
        auto *menu = header->findChild<QAbstractButton *>(QStringLiteral("roleHeaderMenu"));
        auto *bell = header->findChild<QAbstractButton *>(QStringLiteral("roleHeaderBell"));
        QCOMPARE(menu->isVisible(), buttons);
        QCOMPARE(bell->isVisible(), buttons);
        if (buttons) {
            QTest::mouseClick(menu, Qt::LeftButton);
            QTest::mouseClick(bell, Qt::LeftButton);
            // The order matters: the menu plate opens the start side and the bell the end side,
            // and one click must open one drawer.
            QCOMPARE(home.opened, (QList{DrawerHost::Side::start, DrawerHost::Side::end}));
        }
        // The home losing its drawers (its wide layout) takes the plates away.
        home.start = home.end = false;
        // The flags change first, so the header reads the new answer when this resize reaches it.
        // 500 becomes 499, while 1024 becomes 1000 and crosses below the desktop limit, where
        // plates would appear if the header still believed in the drawers.
        home.resize(width == 1024 ? 1000 : width - 1, 400);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(!bell->isVisible());
    }

    // A caption's own line break gets a line of room, not a cut.
    void quickActionHoldsEveryCaptionLine()
    {
        QuickAction one(Fa::users, QStringLiteral("Mesajlar"), {});
        QuickAction two(Fa::users, QStringLiteral("Danışman\nBul"), {});
        const QFontMetrics fm(two.font());
        // Two full text lines must fit in addition to 58 px for the rest of the action.
        QVERIFY(two.sizeHint().height() >= 58 + 2 * fm.height());
        QVERIFY(two.sizeHint().height() > one.sizeHint().height());
        // The width has to hold the longer of the two lines, not the caption as if it were one
        // line.
        QVERIFY(two.sizeHint().width() >= fm.horizontalAdvance(QStringLiteral("Danışman")));
    }

    // A stat card writes its number in the text colour, or as an option in
    // the card's own colour, and its label in the muted text colour, through
    // a change of mode as well; by palettes, with no sheets of their own.
    // A card box fills itself in the card colour of the mode in use (read
    // when it paints, so a switch of mode shows), square or with its corners
    // left out, and a painter asked to fills a rect the same way.
    void cardBoxTakesTheModesCardColour_data()
    {
        QTest::addColumn<double>("radius");
        QTest::newRow("square") << 0.0;
        QTest::newRow("rounded") << 14.0;
    }
    // Grabs the box in both modes and then repeats the drawing with the static CardBox::paint(),
    // expecting identical pictures.
    void cardBoxTakesTheModesCardColour()
    {
        QFETCH(double, radius);
        const ScopedLightTheme light;
        QWidget host;
        host.resize(140, 80);
        auto *box = new CardBox(radius, &host);
        box->setGeometry(10, 10, 120, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(box->radius(), radius);
        // The same box lives through both switches, so a colour stored at construction would fail
        // the second pass at the latest. Light comes last, which leaves the light theme applied.
        for (const bool dark : {true, false}) {
            AppTheme::apply(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
            const QImage image = box->grab().toImage();
            // The centre of the 120 by 60 box, far from the corners whatever the radius.
            QCOMPARE(image.pixelColor(60, 30).rgb(), AppTheme::cardColor().rgb());
            // Outside a rounded box the grab shows what stands under it.
            const QColor corner = image.pixelColor(0, 0);
            QCOMPARE(corner.rgb() == AppTheme::cardColor().rgb(), radius == 0);
            QImage painted(image.size(), image.format());
            // Filled with the colour found under the box's corner, so that smoothed edge pixels
            // blend with the same background in both pictures. Any other fill would break the
            // exact comparison for the rounded row.
            painted.fill(corner);
            {
                QPainter p(&painted);
                CardBox::paint(p, QRectF(painted.rect()), radius);
            }
            QCOMPARE(painted, image);
        }
    }

    void statCardNumberColour_data()
    {
        QTest::addColumn<bool>("inCardColor");
        QTest::addColumn<bool>("row");
        QTest::newRow("text colour") << false << false;
        QTest::newRow("card colour") << true << false;
        QTest::newRow("row, text colour") << false << true;
        QTest::newRow("row, card colour") << true << true;
    }
    // One card is kept through all the theme changes, and the effective palette colours are read
    // from its two labels. The rows cover both layouts, as each must follow the same colour rule.
    void statCardNumberColour()
    {
        QFETCH(bool, inCardColor);
        QFETCH(bool, row);
        const QColor accent = QColor::fromRgba(0xFF4CAF50);
        StatCard card(QStringLiteral("12"), QStringLiteral("Aktif"), Fa::users, accent, nullptr,
                      row ? StatCard::Layout::row : StatCard::Layout::stacked);
        card.setValueInCardColor(inCardColor);
        auto *value = card.findChild<QLabel *>(QStringLiteral("statValue"));
        auto *label = card.findChild<QLabel *>(QStringLiteral("statLabel"));
        QVERIFY(value && label);
        // Light, dark and light again, so that a change is seen in both directions and the light
        // theme is left applied.
        for (const bool dark : {false, true, false}) {
            AppTheme::apply(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
            card.show();
            // Makes pending style and palette changes take effect before the colours are read.
            value->ensurePolished();
            label->ensurePolished();
            QCOMPARE(value->palette().color(QPalette::WindowText),
                     inCardColor ? accent : AppTheme::colors().textPrimary);
            QCOMPARE(label->palette().color(QPalette::WindowText), AppTheme::colors().textMuted);
        }
        QVERIFY(value->styleSheet().isEmpty());
        QVERIFY(label->styleSheet().isEmpty());
    }

    // The row layout: plate, label and badge on one line, the value under
    // them; a narrow card cuts the label and shrinks the value, whose text
    // stays whole.
    void statCardRowFitsItsWidth()
    {
        const QString amount = QStringLiteral("₺1.234.567,89");
        StatCard card(amount, QStringLiteral("Toplam Harcama Bu Ay"), Fa::users, Qt::red, nullptr,
                      StatCard::Layout::row);
        card.setBadge(QStringLiteral("+12%"), Qt::green, Qt::darkGreen);
        card.resize(360, 90);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        auto *value = card.findChild<QLabel *>(QStringLiteral("statValue"));
        auto *label = card.findChild<QLabel *>(QStringLiteral("statLabel"));
        auto *badge = card.findChild<QLabel *>(QStringLiteral("statBadge"));
        QVERIFY(value && label && badge);
        QCOMPARE(label->text(), QStringLiteral("Toplam Harcama Bu Ay"));
        // Label and badge may differ in height, so their centres are compared, with 2 px of slack.
        QVERIFY(qAbs(badge->geometry().center().y() - label->geometry().center().y()) <= 2);
        QVERIFY(value->geometry().top() >= label->geometry().bottom());
        // The text's width in the font in use at 360 px. It is the measure for shrinking below:
        // the same text must become narrower, which only a smaller font can do.
        const int wide = QFontMetrics(value->font()).horizontalAdvance(amount);
        QVERIFY(wide <= value->width());
        card.resize(150, 90);
        QTRY_VERIFY(QFontMetrics(value->font()).horizontalAdvance(amount) < wide);
        // U+2026 is the ellipsis that ends a shortened label. The amount must never be shortened
        // this way, since a cut number would read as another number.
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(card.value(), amount);
        card.setValue(QStringLiteral("₺0,00"));
        QCOMPARE(card.value(), QStringLiteral("₺0,00"));
    }

    // The row layout's value keeps its full font until the card is laid out,
    // then takes the largest size that fits the width it got, again after
    // each resize, also for a text set before the first one.
    void statCardRowFitsItsValueOnceLaidOut_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("wide, then narrow") << 360 << 150;
        QTest::newRow("narrow, then wide") << 150 << 360;
    }
    // Runs the card through two widths in either order, so the font has to shrink and also grow
    // back. The fit is checked from both sides: the chosen size fits, and one size larger does
    // not.
    void statCardRowFitsItsValueOnceLaidOut()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        const QString amount = QStringLiteral("₺1.234.567,89");
        StatCard card(QStringLiteral("₺0"), QStringLiteral("Toplam"), Fa::users, Qt::red, nullptr,
                      StatCard::Layout::row);
        auto *value = card.findChild<QLabel *>(QStringLiteral("statValue"));
        QVERIFY(value);
        const QFont full = value->font();
        card.setValue(amount);
        QCOMPARE(value->text(), amount);
        // The long amount is already set, but the label has no real width yet. Fitting to a
        // provisional width would shrink the font for no reason.
        QCOMPARE(value->font(), full);
        // A QFont is sized either in pixels or in points, and pixelSize() is -1 when points were
        // used. Both helpers follow whichever unit the font has.
        const auto size = [](const QFont &f) { return f.pixelSize() > 0 ? qreal(f.pixelSize()) : f.pointSizeF(); };
        const auto withSize = [](QFont f, qreal s) {
            f.pixelSize() > 0 ? f.setPixelSize(int(s)) : f.setPointSizeF(s);
            return f;
        };
        card.show();
        for (const int width : {first, second}) {
            card.resize(width, 90);
            // The value gets the card's width less 24 px, so 360 gives 336 and 150 gives 126.
            // Waiting for this makes sure the layout has run before the font is judged.
            QTRY_COMPARE(value->width(), width - 24);
            QCoreApplication::processEvents();
            const QFont fitted = value->font();
            QCOMPARE(value->text(), amount);
            QVERIFY(size(fitted) <= size(full));
            // At size 9 or below the text is allowed to be wider than its label, so that is where
            // shrinking may stop.
            QVERIFY(size(fitted) <= 9 || QFontMetrics(fitted).horizontalAdvance(amount) <= value->width());
            // Shrinking more than needed also counts as a failure: if the font is below full size,
            // the next size up must overflow.
            if (size(fitted) < size(full))
                QVERIFY(QFontMetrics(withSize(fitted, size(fitted) + 1)).horizontalAdvance(amount) > value->width());
        }
        // After the last width, 150 must leave the font reduced and 360 must have brought it back
        // to full size.
        QCOMPARE(size(value->font()) < size(full), second < 200);
    }

    // A row wider than its area scrolls sideways under the theme's thin bar
    // (6 px, not the 8 of other scroll bars); a row that fits shows none.
    void sidewaysRowShowsTheThinBarWhenWider_data()
    {
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<bool>("bar");
        QTest::newRow("fits") << 300 << false;
        QTest::newRow("wider") << 900 << true;
    }
    // The content's minimum width, 300 or 900 against a page of 400, decides whether there is
    // anything to scroll.
    void sidewaysRowShowsTheThinBarWhenWider()
    {
        QFETCH(int, contentWidth);
        QFETCH(bool, bar);
        const ScopedLightTheme theme;
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget;
        content->setMinimumWidth(contentWidth);
        QScrollArea *row = sidewaysScrollArea(content, 48, &page);
        column->addWidget(row);
        // Takes up the rest of the 120 px page, so the row is not stretched beyond its 48 px.
        column->addStretch(1);
        page.resize(400, 120);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(row->height(), 48);
        QVERIFY(row->styleSheet().isEmpty());
        QVERIFY(!row->verticalScrollBar()->isVisible());
        QTRY_COMPARE(row->horizontalScrollBar()->isVisible(), bar);
        if (bar) {
            QCOMPARE(row->horizontalScrollBar()->height(), 6);
            // The bar is part of the fixed height and not added to it, so content of a wider row
            // has 48 - 6 = 42 px.
            QCOMPARE(row->viewport()->height(), 48 - 6);
        }
    }

    // The thin bar is the sideways row's own: a scroll area inside the row,
    // or beside it, keeps the theme's 8 px bar.
    void sidewaysRowKeepsTheThinBarToItself_data()
    {
        QTest::addColumn<bool>("insideRow");
        QTest::newRow("inside the row") << true;
        QTest::newRow("beside the row") << false;
    }
    // Puts an ordinary scroll area inside or beside the row and measures both kinds of bar on one
    // page. A thin-bar rule that reached descendants would show in the first placement, one that
    // reached the whole page in the second.
    void sidewaysRowKeepsTheThinBarToItself()
    {
        QFETCH(bool, insideRow);
        const ScopedLightTheme theme;
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget;
        content->setMinimumWidth(900);
        auto *contentRow = new QHBoxLayout(content);
        contentRow->setContentsMargins(0, 0, 0, 0);
        // 120 px less the 6 px bar leaves 114, enough for the 100 px area placed inside.
        QScrollArea *row = sidewaysScrollArea(content, 120, &page);
        column->addWidget(row);
        auto *other = new QScrollArea(insideRow ? content : &page);
        // The inner area has no content, so its bars would otherwise never appear and could not be
        // measured.
        other->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        other->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        other->setFixedHeight(100);
        if (insideRow)
            contentRow->addWidget(other);
        else
            column->addWidget(other);
        column->addStretch(1);
        page.resize(400, 260);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(row->horizontalScrollBar()->isVisible());
        QCOMPARE(row->horizontalScrollBar()->height(), 6);
        QTRY_VERIFY(other->horizontalScrollBar()->isVisible());
        QCOMPARE(other->horizontalScrollBar()->height(), 8);
        QCOMPARE(other->verticalScrollBar()->width(), 8);
    }

    // A bar made again after the area was marked takes the sheet's rules for
    // the mark (here the panes' see-through track over a red page), where the
    // area's first bar missed them; the area keeps one bar of each orientation.
    void restyledBarTakesTheMarksRules_data()
    {
        QTest::addColumn<bool>("restyled");
        QTest::newRow("bar made again") << true;
        QTest::newRow("first bar") << false;
    }
    // Tells the two cases apart by colour: on a red page a see-through track shows red, while a
    // bar without the mark's rules paints its own track.
    void restyledBarTakesTheMarksRules()
    {
        QFETCH(bool, restyled);
        const ScopedLightTheme theme;
        QWidget page;
        fillWith(page, Qt::red);
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        auto *area = new QScrollArea(&page);
        // The mark must be set before the bar is made again, because the new bar picks up its
        // rules from the property as it stands then.
        area->setProperty("saydamPanel", true);
        if (restyled) {
            QScrollBar *made = restyledScrollBar(area, Qt::Vertical);
            // The new bar has to be the one the area really uses, not just another child.
            QVERIFY(made == area->verticalScrollBar());
        }
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setFrameShape(QFrame::NoFrame);
        area->viewport()->setAutoFillBackground(false);
        auto *content = new QWidget;
        content->setFixedSize(100, 2000);
        area->setWidget(content);
        column->addWidget(area);
        page.resize(300, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // One horizontal and one vertical: a replaced bar left behind as a child would make this
        // three.
        QCOMPARE(area->findChildren<QScrollBar *>().size(), 2);
        QScrollBar *bar = area->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->width(), 8);
        const QImage img = page.grab().toImage();
        // Near the bar's lower end. The 2000 px content is scrolled to the top, so the handle is
        // at the other end and this point shows bare track.
        const QPoint low = bar->mapTo(&page, QPoint(bar->width() / 2, bar->height() - 4));
        // The grab is in device pixels while the point is in logical ones, so it is scaled: on a
        // 2x screen (296, 296) is read at (592, 592).
        QCOMPARE(img.pixelColor((QPointF(low) * img.devicePixelRatio()).toPoint()) == QColor(Qt::red), restyled);
    }

    // A click anywhere on the item's surface must run its callback once. The message of an
    // EmptyState can be read without showing it.
    void menuItemAndEmptyState()
    {
        int taps = 0;
        ProfileMenuItem item(Fa::userGear, QStringLiteral("Ayarlar"), Qt::red, [&taps] { ++taps; });
        item.resize(300, 64);
        item.show();
        QTest::mouseClick(&item, Qt::LeftButton);
        QCOMPARE(taps, 1);
        EmptyState empty(QStringLiteral("Sayfa yakında eklenecek"), Fa::inbox);
        QCOMPARE(empty.message(), QStringLiteral("Sayfa yakında eklenecek"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the .moc include has to follow it to supply the
// meta-object through which Qt Test finds the slots.
NUVELA_REGISTER_TEST(SharedWidgetsTest);
#include "shared_widgets_test.moc"
