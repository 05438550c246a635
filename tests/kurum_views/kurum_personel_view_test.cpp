/*
 * Exercises the staff and student lists of user management, from single painted cards and their
 * click areas up to filters, bulk actions, CSV import, forms and the page with its tabs. TekKart
 * runs a delegate and its model alone, without a view; the page cases open real widgets whose
 * requests the fixture's service answers. Pages and dialogs work on the controller that bul()
 * returns, so ticks, filters and statistics set there show up in the widgets. A case usually
 * clears the service's log, acts, and then reads what arrived. The theme is shared by the whole
 * process, so a case that changes it has to put the light one back.
 */
#include "kurum_sayfa_fixture.h"
#include "support/json_metatype.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kullanici_yonetimi/filtre_cipleri.h"
#include "modules/ortak/views/kart/kart_cizimi.h"
#include "modules/kurum/views/kart/kart_delegate.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_kullanici_yonetimi_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_ogrenciler_gelismis_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_personel_sayfalari.h"
#include "modules/kurum/views/kullanici_yonetimi/liste_parcalari.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_dialoglari.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_kart_delegate.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_list_model.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_dialoglari.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_form_dialog.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_kart_delegate.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_karti.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_list_model.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_theme.h"
#include "theme/theme_controller.h"
#include "widgets/busy_button.h"
#include "widgets/empty_state.h"
#include "widgets/network_image_cache.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/tap_target.h"
#include "widgets/stat_card.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QStringListModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>
#include <QWheelEvent>

// Makes the struct known to Qt's meta types, since filterBand_data hands it over in a test column;
// the macro has to stand at global scope.
Q_DECLARE_METATYPE(FiltreCipleri::Durum)

// The staff lists, their cards, dialogs and form, and the four-tab
// user-management page against the scenario service.
class KurumPersonelViewTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kStaff = QStringLiteral("kurum/kurum/kurum_personel_yonetimi.php");

    // Finds requests by the action in their JSON body. List reads carry theirs in the query
    // string, so a page that reloads in the meantime does not disturb the counts made with this.
    QList<FakeService::Request> sent(const QString &action) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : service->requests()) {
            if (r.path.endsWith(kStaff) && json::stringAt(r.json, "action") == action)
                out.append(r);
        }
        return out;
    }
    // Reduces chips to their words; a difference in icon or colour is not noticed by the cases
    // that use it.
    static QStringList texts(const QList<OgrenciKarti::Cip> &chips)
    {
        QStringList out;
        for (const auto &c : chips)
            out << c.text;
        return out;
    }
    // Any role other than "veli" and "danisman" gets the teachers' page. The result is a plain
    // QWidget, enough as a parent for dialogs; cases that need the list model build the page
    // themselves.
    static std::unique_ptr<QWidget> rolSayfasi(const QString &rol)
    {
        if (rol == QLatin1String("veli"))
            return std::make_unique<KurumVelilerView>();
        if (rol == QLatin1String("danisman"))
            return std::make_unique<KurumDanismanlarView>(false);
        return std::make_unique<KurumOgretmenlerView>();
    }
    // The path of a file holding `bytes` in `dir`.
    static QString csvDosyasi(const QTemporaryDir &dir, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("liste.csv"));
        // Written in binary mode, without the Text flag, so line ends such as \r\n reach the
        // reader byte for byte. The file is closed on return and lives as long as `dir`, which
        // must therefore outlast the dialog that reads it.
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        return path;
    }
    // A student or staff card of one row at `width`, painted by its own delegate.
    struct TekKart
    {
        // Both models and both delegates are made in either case; the flag picks the pair the
        // methods below work with.
        explicit TekKart(bool ogrenci)
            : ogrenci(ogrenci)
        {}
        bool ogrenci;
        OgrenciListModel ogrenciler;
        PersonelListModel personeller{PersonelRolKonfig::ogretmen()};
        OgrenciKartDelegate ogrenciKarti;
        PersonelKartDelegate personelKarti;

        KartDelegate &delegate()
        {
            // The cast gives both branches of ?: one type. The two delegates are different
            // classes, and without a common base named here the expression would not compile.
            return ogrenci ? static_cast<KartDelegate &>(ogrenciKarti) : personelKarti;
        }
        QAbstractItemModel &model()
        {
            return ogrenci ? static_cast<QAbstractItemModel &>(ogrenciler) : personeller;
        }
        // Replaces the whole list by one row, so index (0, 0) is the card under test after each
        // call. The student model also takes the current time, the staff model does not.
        void setRow(const Json &row)
        {
            if (ogrenci)
                ogrenciler.setRows({row}, Clock::now());
            else
                personeller.setRows({row});
        }
        void setSecili(const QList<qint64> &ids)
        {
            if (ogrenci)
                ogrenciler.setSecili(ids);
            else
                personeller.setSecili(ids);
        }
        // The height comes from the delegate's sizeHint for this width; the 400 is merely the
        // height of the rectangle offered. The result starts at the origin, as paint needs.
        QRect row(int width)
        {
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, width, 400);
            return QRect(QPoint(0, 0), delegate().sizeHint(option, model().index(0, 0)));
        }
        // One shape for the two delegates' geometry. clickAreas unpacks it with a structured
        // binding, which goes by position, so the order of the fields matters: swapping two of
        // them would compile and test the wrong spot.
        struct Yerler
        {
            QRect kart, secim, avatar, menu, ad;
        };
        // Asks the delegate's static geometri instead of repeating its measures, so the tests
        // follow when the layout of a card changes.
        Yerler yerler(const QRect &row)
        {
            if (ogrenci) {
                const auto g = OgrenciKartDelegate::geometri(row, ogrenciler.kart(0));
                return {g.kart, g.secim, g.avatar, g.menu, g.ad};
            }
            const auto g = PersonelKartDelegate::geometri(row, personeller.kart(0));
            return {g.kart, g.secim, g.avatar, g.menu, g.ad};
        }
        // The image is as large as the row and painted in the row's own coordinates, so `row` has
        // to start at (0, 0); a shifted one would draw outside the image.
        QImage paint(const QRect &row, QStyle::State state = QStyle::State_Enabled)
        {
            QImage shown(row.size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined memory. Without the fill, spots the delegate leaves
            // alone would differ by chance and upset the comparison of two pictures.
            shown.fill(Qt::transparent);
            QPainter p(&shown);
            QStyleOptionViewItem option;
            option.rect = row;
            option.state = state;
            delegate().paint(&p, option, model().index(0, 0));
            return shown;
        }
    };
    // Carries what both cards share plus the lines of its own kind: class and group for a student,
    // branch for a staff member. The id 7 is the one the tick case selects.
    static Json kartSatiri(bool ogrenci)
    {
        Json row{
            {"id", 7}, {"ad_soyad", "Ayşe Yılmaz"}, {"telefon", "05321234567"}, {"etiket", "iyi"}};
        if (ogrenci) {
            row["sinif"] = "10";
            row["grup_adi"] = "Sayısal";
        } else {
            row["brans"] = "Fizik";
        }
        return row;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // A kept card is copied while nothing it shows changed, and drawn again
    // with the new look once its record, width, tick, pointer, photo or the
    // theme changed; the card's frame follows the theme too.
    void keptCardFollowsItsRow_data()
    {
        QTest::addColumn<bool>("ogrenci");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("drawnAgain");
        // Runs the same changes over both lists, so a rule that holds for one delegate and not the
        // other shows up under its own row name.
        for (const bool ogrenci : {false, true}) {
            const char *liste = ogrenci ? "student" : "staff";
            const auto row = [&](const char *name, const char *change, bool drawnAgain) {
                QTest::addRow("%s: %s", liste, name)
                    << ogrenci << QString::fromLatin1(change) << drawnAgain;
            };
            row("nothing", "nothing", false);
            row("same record again", "same", false);
            row("name", "name", true);
            row("tag", "tag", true);
            row("width", "width", true);
            row("tick", "tick", true);
            row("pointer over it", "hover", true);
            row("photo arrives", "photo", true);
            row("dark theme", "dark", true);
        }
    }
    void keptCardFollowsItsRow()
    {
        QFETCH(bool, ogrenci);
        QFETCH(QString, change);
        QFETCH(bool, drawnAgain);
        // A single flat colour stored as PNG, which is lossless: however the photo is scaled or
        // cropped, the middle of the avatar must come out as exactly this blue.
        const QByteArray png = [] {
            QImage face(64, 64, QImage::Format_RGB32);
            face.fill(QColor(0xFF1565C0));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            face.save(&buffer, "PNG");
            return bytes;
        }();
        service->respond(QStringLiteral("/foto/7.png"), [png](const FakeService::Request &) {
            FakeService::Reply reply;
            reply.headers = {{"Content-Type", "image/png"}};
            reply.body = png;
            return reply;
        });
        Json row = kartSatiri(ogrenci);
        // A photo address of its own per run, so none is decoded already.
        static int fotoNo = 0;
        const QString foto = service->baseUrl() + QStringLiteral("/foto/7.png?n=%1").arg(++fotoNo);
        // The photo address is in the row from the start. The first picture is painted before the
        // image has come, and the second after it, with the record itself unchanged.
        if (change == QLatin1String("photo"))
            row["foto_url"] = foto.toStdString();
        TekKart kart(ogrenci);
        kart.setRow(row);
        QRect shown = kart.row(900);
        const QImage before = kart.paint(shown);
        // The counter rises when a card is really drawn and not when a kept one is copied; the
        // first painting must have drawn once.
        QCOMPARE(kart.delegate().cizimSayisi(), 1);
        QStyle::State state = QStyle::State_Enabled;
        std::shared_ptr<ThemeController> theme;
        Json changed = row;
        // Gives the model an equal record again. The kept card has to survive that, since a reload
        // that brings the same data should not cost a new drawing.
        if (change == QLatin1String("same"))
            kart.setRow(row);
        else if (change == QLatin1String("name"))
            changed["ad_soyad"] = "Ayşe Kaya";
        else if (change == QLatin1String("tag"))
            changed["etiket"] = "riskli";
        else if (change == QLatin1String("width"))
            shown = kart.row(700);
        else if (change == QLatin1String("tick"))
            kart.setSecili({7});
        else if (change == QLatin1String("hover"))
            state |= QStyle::State_MouseOver;
        else if (change == QLatin1String("photo")) {
            QPixmap decoded;
            // Waits for the decoded photo in the cache at the size the card asks for, 120 for
            // students and 104 for staff; a copy of another size would not show that this card can
            // be drawn.
            QTRY_VERIFY(NetworkImageCache::instance().find(foto, ogrenci ? 120 : 104, &decoded));
        } else if (change == QLatin1String("dark")) {
            // Put in after the first picture, so `before` is light and only the second painting
            // meets the dark mode.
            theme = Di::instance().put(makeController<ThemeController>());
            theme->setThemeMode(ThemeMode::dark);
            QVERIFY(AppTheme::isDark());
        }
        // True for the name and tag cases alone. The others changed the width, the ticks, the
        // state, the cache or the theme and keep their record.
        if (changed != row)
            kart.setRow(changed);
        const QImage after = kart.paint(shown, state);
        QCOMPARE(kart.delegate().cizimSayisi(), drawnAgain ? 2 : 1);
        // Checks the pixels as well as the counter: a second drawing that looks like the first
        // would mean the change never reached the card. For the width case the images already
        // differ in size.
        QCOMPARE(after != before, drawnAgain);
        const auto at = kart.yerler(shown);
        if (change == QLatin1String("photo")) {
            // The face shows the photo's blue, not the initial over its tint.
            QCOMPARE(after.pixelColor(at.avatar.center()), QColor(0xFF1565C0));
        }
        // A blank spot of the card shows the card colour (a ticked student
        // card is tinted), the margin below it the page.
        if (!(ogrenci && change == QLatin1String("tick")))
            QCOMPARE(after.pixelColor(at.kart.left() + 20, at.kart.bottom() - 4).rgb(),
                     AppTheme::cardColor().rgb());
        // Four pixels below the card's frame lies the margin, which must take the page's colour of
        // the current mode and not keep that of the picture drawn before.
        QCOMPARE(after.pixelColor(at.kart.left() + 20, at.kart.bottom() + 4).rgb(),
                 AppTheme::backgroundColor().rgb());
        // Set in the dark case alone. The light mode goes back in before the controller is
        // removed, as the colours would otherwise stay dark for the cases that follow.
        if (theme) {
            theme->setThemeMode(ThemeMode::light);
            Di::instance().remove<ThemeController>();
        }
    }

    // Spare card images come at the size asked for, in the format a painted
    // pixmap has, each handed out once and never while a card's image is
    // still in use elsewhere; after the size changed, none of the old size
    // is handed out.
    void spareCardImages()
    {
        // The format a pixmap has depends on the platform, so it is measured with a small probe
        // and not written down as a constant.
        QPixmap probe(1, 1);
        probe.fill(Qt::white);
        const QImage::Format format = probe.toImage().format();
        QList<QImage> taken; // held, so no image's memory is reused meanwhile
        QSet<const uchar *> seen;
        for (const QSize size : {QSize(876, 126), QSize(1276, 150)}) {
            // The first call for a size also sets the making of spares going, on the threads of
            // the global pool; its own image is not kept.
            KartCizimi::bosKart(size); // spares of this size are made
            // Makes sure the loop below starts with finished spares, so it covers both images
            // taken from the stock and images made after it ran out.
            QThreadPool::globalInstance()->waitForDone();
            // More than are kept spare: new ones follow.
            for (int i = 0; i < 16; ++i) {
                const QImage image = KartCizimi::bosKart(size);
                QCOMPARE(image.size(), size);
                QCOMPARE(image.format(), format);
                // Compares addresses of pixel memory. `taken` keeps every earlier image alive, so
                // memory cannot be freed and reused, and an address seen twice means one buffer
                // was handed out twice. constBits is used because bits() would detach a shared
                // image and give a new address.
                QVERIFY(!seen.contains(image.constBits()));
                seen.insert(image.constBits());
                // QImage shares its data, so this entry holds a second reference. When `kept` lets
                // go of the card below, the buffer is still in use here and must not return to the
                // spares.
                taken.append(image);
                // A kept card let go while its image is shown elsewhere.
                KartCizimi::KartGoruntusu kept{QImage(image)};
            }
        }
        // Spares ordered last are finished before the case ends, so no background work runs on
        // into the next one.
        QThreadPool::globalInstance()->waitForDone();
    }

    // Where a click on a card lands, at the widths the lists are shown at:
    // the tick box (a few pixels around it too), the menu button, the
    // student's avatar; the right button opens the menu, Ctrl+click and a
    // long press tick; a click beside the card is not the card's.
    void clickAreas_data()
    {
        QTest::addColumn<bool>("ogrenci");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("expected"); // -1: not the card's click
        using A = KartDelegate::Alan;
        for (const bool ogrenci : {false, true}) {
            const char *liste = ogrenci ? "student" : "staff";
            const auto row =
                [&](const char *name, const char *where, Qt::MouseButton button, int held, int a) {
                    QTest::addRow("%s: %s", liste, name)
                        << ogrenci << QString::fromLatin1(where) << int(button) << held << a;
                };
            // Each row names a spot, a button, how long it is held and the area to be reported.
            // The spot words are turned into points in the test body, for every width anew.
            row("tick box", "secim", Qt::LeftButton, 0, int(A::secim));
            row("beside the tick box", "secimYani", Qt::LeftButton, 0, int(A::secim));
            row("menu button", "menu", Qt::LeftButton, 0, int(A::menu));
            // The avatar is an area of its own on the student card; on the staff card the same
            // spot belongs to the card.
            row("avatar", "avatar", Qt::LeftButton, 0, int(ogrenci ? A::avatar : A::kart));
            row("name", "ad", Qt::LeftButton, 0, int(A::kart));
            row("right button on the name", "ad", Qt::RightButton, 0, int(A::menu));
            row("Ctrl+click on the name", "adCtrl", Qt::LeftButton, 0, int(A::secim));
            // Held for 600 ms the press ticks the card, for 300 ms it is a click, so the limit
            // lies between the two.
            row("long press on the name", "ad", Qt::LeftButton, 600, int(A::secim));
            row("short press on the name", "ad", Qt::LeftButton, 300, int(A::kart));
            row("middle button", "ad", Qt::MiddleButton, 0, -1);
            row("beside the card", "disari", Qt::LeftButton, 0, -1);
        }
    }
    void clickAreas()
    {
        QFETCH(bool, ogrenci);
        QFETCH(QString, where);
        QFETCH(int, button);
        QFETCH(int, heldMs);
        QFETCH(int, expected);
        TekKart kart(ogrenci);
        kart.setRow(kartSatiri(ogrenci));
        QSignalSpy clicked(&kart.delegate(), &KartDelegate::tiklandi);
        // The delegate's long press is measured with Clock, so moving this shared time forward
        // between press and release stands for holding the button, without any real waiting.
        auto now = std::make_shared<QDateTime>(QDate(2026, 3, 2), QTime(9, 0));
        Clock::setSource([now] { return *now; });
        for (const int width : {500, 900, 1400}) {
            // Shifted down by 300 like a row further down a list. Areas worked out from the
            // window's origin instead of the row's would be missed here, though they would pass at
            // the top.
            const QRect row = kart.row(width).translated(0, 300);
            const auto [kartRect, secim, avatar, menu, ad] = kart.yerler(row);
            // The areas lie inside the card and apart from each other.
            QVERIFY(kartRect.contains(secim) && kartRect.contains(menu));
            QVERIFY(kartRect.contains(avatar));
            // The tick box also reacts a few pixels outside its frame. Widened by 6 on all sides
            // it must still stay clear of the avatar, or one click could mean two things.
            QVERIFY(!secim.adjusted(-6, -6, 6, 6).intersects(avatar));
            QVERIFY(!menu.intersects(ad) && !avatar.intersects(ad));
            // The default spot, used by the rows "ad" and "adCtrl"; the branches below replace it
            // for the others.
            QPoint at = ad.center();
            if (where == QLatin1String("secim"))
                at = secim.center();
            else if (where == QLatin1String("secimYani"))
                at = secim.topLeft() - QPoint(4, 4);
            else if (where == QLatin1String("menu"))
                at = menu.center();
            else if (where == QLatin1String("avatar"))
                at = avatar.center();
            else if (where == QLatin1String("disari"))
                at = QPoint(kartRect.left() - 4, kartRect.center().y());
            const Qt::KeyboardModifiers mods
                = where == QLatin1String("adCtrl") ? Qt::ControlModifier : Qt::NoModifier;
            QStyleOptionViewItem option;
            option.rect = row;
            const QModelIndex index = kart.model().index(0, 0);
            const auto b = Qt::MouseButton(button);
            // Events go straight to editorEvent, as a view would pass them on. The press starts
            // the time that is measured, and the release decides which area is reported.
            QMouseEvent press(QEvent::MouseButtonPress, at, at, b, b, mods);
            kart.delegate().editorEvent(&press, &kart.model(), option, index);
            *now = now->addMSecs(heldMs);
            // Qt's buttons() on a release no longer includes the button let go, hence NoButton as
            // the second button argument. The return value tells the view whether the card took
            // the click.
            QMouseEvent release(QEvent::MouseButtonRelease, at, at, b, Qt::NoButton, mods);
            QCOMPARE(kart.delegate().editorEvent(&release, &kart.model(), option, index),
                     expected >= 0);
            // For a click that is not the card's, silence is the result: refusing the event and
            // still raising the signal would be wrong too.
            if (expected < 0) {
                QCOMPARE(clicked.size(), 0);
                continue;
            }
            QCOMPARE(clicked.size(), 1);
            // The area is the signal's second argument. takeFirst also empties the spy, so the
            // count of 1 holds again for the next width.
            QCOMPARE(clicked.takeFirst().at(1).value<KartDelegate::Alan>(),
                     KartDelegate::Alan(expected));
        }
    }

    // What the role's record makes of a row: the subtitle and the chips.
    void roleRecords_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<Json>("row");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QStringList>("chips");
        // With nothing to say about the teacher, the subtitle falls back to the role's name and no
        // chip is made.
        QTest::newRow("teacher without own keys")
            << "ogretmen" << Json{{"id", 1}} << "Öğretmen" << QStringList{};
        // A level code the teacher's record has no label for is shown as stored, while school and
        // place are capitalised. The salary "0.00" gives no chip, and neither does the experience
        // of 3.0. With no branch, the subtitle is the school alone.
        QTest::newRow("teacher school only, unknown level, zero salary")
            << "ogretmen"
            << Json{{"okul_adi", "fen lisesi"},
                    {"kademe", "tum_kademeler"},
                    {"maas", "0.00"},
                    {"deneyim_yili", 3.0},
                    {"sehir", "ankara"},
                    {"ilce", "çankaya"}}
            << "Fen Lisesi" << QStringList{"tum_kademeler", "Fen Lisesi", "Çankaya/Ankara"};
        // The salary here is "0.0", which does give a chip while "0.00" above does not: the empty
        // amount is recognised by its text and not by its number. An approved record needs no chip
        // for its state; the parent row with "beklemede" shows one.
        QTest::newRow("teacher branch and school, counts")
            << "ogretmen"
            << Json{{"brans", "matematik"},
                    {"okul_adi", "Fen Lisesi"},
                    {"ogrenci_sayisi", "12"},
                    {"maas", "0.0"},
                    {"onay_durumu", "onaylandi"}}
            << "Matematik • Fen Lisesi"
            << QStringList{"Matematik", "Fen Lisesi", "12 Öğrenci", "0.0₺"};
        // Without relation or job the number of children becomes the subtitle. The contact
        // preference "posta" is capitalised into a chip.
        QTest::newRow("parent with two children")
            << "veli" << Json{{"cocuk_sayisi", 2}, {"iletisim_tercihi", "posta"}} << "2 Çocuk"
            << QStringList{"Posta"};
        // Relation and job make up the subtitle and appear again as chips. Codes become labels
        // with Turkish spelling, "kadin" turning into "Kadın", and "whatsapp" gets its usual
        // capitals.
        QTest::newRow("parent relation and job")
            << "veli"
            << Json{{"yakinlik", "anne"},
                    {"meslek", "mühendis"},
                    {"cinsiyet", "kadin"},
                    {"iletisim_tercihi", "whatsapp"},
                    {"onay_durumu", "beklemede"},
                    {"grup_adi", "aile birliği"}}
            << "Anne • Mühendis"
            << QStringList{"Kadın", "Mühendis", "Anne", "WhatsApp", "Beklemede", "Aile Birliği"};
        // The counsellor's level works differently from the teacher's: a code without a label is
        // dropped and does not appear as stored.
        QTest::newRow("counsellor defaults")
            << "danisman" << Json{{"kademe", "bilinmez"}} << "Rehber Öğretmen" << QStringList{};
        // 3.96 is rounded to one decimal, "4.0". Of the two meeting flags only the online one
        // becomes a chip, a gender not given makes none, and of three fields of work the first two
        // are named.
        QTest::newRow("counsellor title, level, rating and meeting flags")
            << "danisman"
            << Json{{"unvan", "klinik psikolog"},
                    {"kademe", "tum_kademeler"},
                    {"rating", 3.96},
                    {"online_gorusme", 1},
                    {"yuzyuze_gorusme", "1"},
                    {"cinsiyet", "belirtilmemis"},
                    {"uzmanlik_alanlari", Json::array({"aile", "ergen", "sınav"})}}
            << "Klinik Psikolog • Tüm Kademeler" << QStringList{"4.0", "Online", "Aile, Ergen"};
    }
    void roleRecords()
    {
        QFETCH(QString, rol);
        QFETCH(Json, row);
        QFETCH(QString, subtitle);
        QFETCH(QStringList, chips);
        const PersonelRolKonfig k = PersonelRolKonfig::of(rol);
        // Confirms that the lookup found the role asked for, before its results are compared.
        QCOMPARE(k.rol, rol);
        const PersonelKarti kart = PersonelKarti::from(row, k);
        QCOMPARE(kart.altBaslik, subtitle);
        QCOMPARE(texts(kart.cipler), chips);
        // Asked twice, the chips are the same.
        QCOMPARE(texts(k.cipler(row)), chips);
    }

    void emptyLabels_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("singular");
        QTest::newRow("ogretmen") << "ogretmen"
                                  << "öğretmenler"
                                  << "öğretmen";
        QTest::newRow("veli") << "veli"
                              << "veliler"
                              << "veli";
        QTest::newRow("danisman") << "danisman"
                                  << "danışmanlar"
                                  << "danışman";
    }
    void emptyLabels()
    {
        QFETCH(QString, rol);
        QFETCH(QString, lower);
        QFETCH(QString, singular);
        // These forms turn up inside sentences, such as "3 veliler listeleniyor" with the plural
        // and "2 öğretmen için etiket güncellendi" with the singular, so both have to be in lower
        // case.
        const PersonelRolKonfig k = PersonelRolKonfig::of(rol);
        QCOMPARE(k.kucukBaslik(), lower);
        QCOMPARE(k.tekil(), singular);
    }

    void detailLines()
    {
        // Mixes values to be left out with values to be kept. The salary "0.00" and an experience
        // of 0 make no line, but the fee "0.000" does. The registration date loses its time, a
        // district without a city stands without a slash, and the tag shows its label. The order
        // of the lines is the dialog's and does not follow the record.
        const Json row{{"maas", "0.00"},
                       {"deneyim_yili", 0},
                       {"kayit_tarihi", "2024-09-01T08:30:00"},
                       {"dogum_tarihi", "1990-04-05"},
                       {"ilce", "Kadıköy"},
                       {"etiket", "takipte"},
                       {"email", "Ali@Okul.com"},
                       {"seans_ucreti", "0.000"}};
        QStringList lines;
        for (const auto &s : PersonelDialoglari::tumAlanlar(row))
            lines << s.etiket + u'=' + s.deger;
        QCOMPARE(lines,
                 (QStringList{"E-posta=Ali@Okul.com",
                              "Şehir/İlçe=Kadıköy",
                              "Doğum Tarihi=1990-04-05",
                              "Seans Ücreti=0.000",
                              "Etiket=Takipte",
                              "Kayıt Tarihi=2024-09-01"}));
    }

    // Each staff list shows its role's rows, statistics and groups, and
    // keeps its own ticks; the pages are drawn at three widths.
    void staffListsAgainstTheScenario_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<int>("rows");
        QTest::newRow("ogretmen") << "ogretmen" << 3;
        QTest::newRow("veli") << "veli" << 3;
        QTest::newRow("danisman") << "danisman" << 1;
    }
    void staffListsAgainstTheScenario()
    {
        QFETCH(QString, rol);
        QFETCH(int, rows);
        // Held as the common base of the three pages because the case needs model(), which the
        // QWidget that rolSayfasi returns does not offer.
        std::unique_ptr<PersonelYonetimiTemplate> page;
        if (rol == QLatin1String("veli"))
            page = std::make_unique<KurumVelilerView>();
        else if (rol == QLatin1String("danisman"))
            page = std::make_unique<KurumDanismanlarView>(false);
        else
            page = std::make_unique<KurumOgretmenlerView>();
        page->resize(900, 800);
        QVERIFY(openPage(*page, [&] { return page->model()->rowCount() == rows; }));
        auto c = KurumKullaniciController::bul();
        auto *toplam = page->findChild<StatCard *>(QStringLiteral("istatistik_toplam"));
        QVERIFY(toplam);
        // Waited for, since the rows being there does not mean the statistics have arrived too.
        QTRY_COMPARE(toplam->value(), QString::number(rows));
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("cip_tumu")));
        auto *liste = page->findChild<QListView *>(QStringLiteral("personelListesi"));
        auto *fab = page->findChild<QPushButton *>(QStringLiteral("personelFab"));
        // The list must end above the floating button at narrow and wide sizes alike. Both
        // positions are mapped to the page, as the list's viewport and the button have different
        // parents.
        for (int width : {500, 900, 1400}) {
            page->resize(width, 800);
            settle();
            // The list ends above the floating "Yeni Ekle": the last card is never under it.
            const int listeAlti = liste->viewport()->mapTo(page.get(), QPoint(0, liste->viewport()->height())).y();
            QVERIFY2(listeAlti <= fab->mapTo(page.get(), QPoint()).y(),
                     qPrintable(QStringLiteral("%1 px: list to %2, button from %3")
                                    .arg(width).arg(listeAlti).arg(fab->mapTo(page.get(), QPoint()).y())));
            TestSupport::saveScreenshot(page.get(),
                                        QStringLiteral("personel_%1_%2").arg(rol).arg(width));
        }
        // Ticked through the controller and not by a click; the page has to pick the change up
        // from there and show its count line.
        c->togglePersonelSecim(rol, page->model()->kart(0).id);
        auto *count = page->findChild<QLabel *>(QStringLiteral("secimSayisi"));
        QCOMPARE(count->text(), QStringLiteral("1 seçili"));
        QVERIFY(count->isVisibleTo(page.get()));
        // Another role's ticks are its own.
        const QString other
            = rol == QLatin1String("veli") ? QStringLiteral("ogretmen") : QStringLiteral("veli");
        // Ticks are kept per role. If they were shared, a bulk action on one tab would reach
        // people chosen on another.
        QVERIFY(c->personel(other)->secim().isEmpty());
        // Ticks belong to the controller and not to the page, so they are taken back explicitly.
        c->personelSecimiTemizle(rol);
    }

    void filterChipsNarrowTheList()
    {
        KurumOgretmenlerView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return page.model()->rowCount() == 3; }));
        QAbstractButton *grup = nullptr;
        // The chip for a group exists once the groups have been read, which may be after the rows,
        // hence the waiting assignment inside the check.
        QTRY_VERIFY(
            (grup = page.findChild<QAbstractButton *>(QStringLiteral("cip_grup_Fen Zümresi"))));
        grup->click();
        QTRY_COMPARE(page.model()->rowCount(), 1);
        auto *filtre = page.findChild<QLabel *>(QStringLiteral("filtreAktif"));
        QCOMPARE(filtre->text(), QStringLiteral("Filtre: Fen Zümresi"));
        // This button belongs to the filter line and clears the filter; the list has to come back
        // with all three rows.
        page.findChild<QAbstractButton *>(QStringLiteral("filtreTemizle"))->click();
        QTRY_COMPARE(page.model()->rowCount(), 3);
    }

    // Group, tag and search go to the service as typed (Turkish letters
    // untouched), each combination shows its own answer, and "Temizle"
    // brings the whole list back.
    void filterResultsFollowTheService_data()
    {
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QList<qint64>>("ids");
        // A null string stands for a filter not set; the test body skips the setter for it.
        const QString none;
        QTest::newRow("nothing") << none << none << none << QList<qint64>{1, 2, 3};
        QTest::newRow("group") << "Fen Zümresi" << none << none << QList<qint64>{3};
        QTest::newRow("built-in tag") << none << "iyi" << none << QList<qint64>{2};
        QTest::newRow("custom tag") << none << "zumre_baskani" << none << QList<qint64>{1};
        // Here and in the next row the dotless ı has to reach the service as it is. Folded to a
        // plain i on the way, the word would no longer match the name.
        QTest::newRow("dotless small letters") << none << none << "kılıç" << QList<qint64>{3};
        QTest::newRow("dotless in the name only") << none << none << "Aydın" << QList<qint64>{2};
        // The capital İ finds all three teachers, so the case is about the letter being passed on
        // and not about narrowing the list.
        QTest::newRow("dotted capital") << none << none << "İ" << QList<qint64>{1, 2, 3};
        QTest::newRow("group and search") << "Fen Zümresi" << none << "ahmet" << QList<qint64>{3};
        // Both filters exist, but no teacher meets the two together. The answer is an empty list,
        // which is the one row here that leads to the empty state.
        QTest::newRow("group and search, none left")
            << "Sözel Zümre" << none << "ahmet" << QList<qint64>{};
        QTest::newRow("tag and search") << none << "iyi"
                                        << "selin" << QList<qint64>{2};
    }
    void filterResultsFollowTheService()
    {
        QFETCH(QString, grup);
        QFETCH(QString, etiket);
        QFETCH(QString, arama);
        QFETCH(QList<qint64>, ids);
        const QString rol = QStringLiteral("ogretmen");
        KurumOgretmenlerView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return page.model()->rowCount() == 3; }));
        auto c = KurumKullaniciController::bul();
        // Filters are set one after another, as on the screen. With two of them, a request with
        // the first alone may go out too, so the check below looks for one that carries the whole
        // combination.
        if (!grup.isEmpty())
            c->filterPersonelByGrup(rol, grup);
        if (!etiket.isEmpty())
            c->filterPersonelByEtiket(rol, etiket);
        if (!arama.isEmpty())
            c->searchPersonel(rol, arama);
        const auto shown = [&] {
            QList<qint64> out;
            for (int i = 0; i < page.model()->rowCount(); ++i)
                out << page.model()->kart(i).id;
            return out;
        };
        // One list request carried the three values exactly as typed.
        const auto sent = [&] {
            for (const auto &r : service->requests()) {
                // Looks a key up in the query. A missing key gives a null string, which compares
                // equal to an empty one, so a filter that is not set may be left out of the
                // request or sent empty.
                const auto value = [&r](const char *key) {
                    for (const auto &[k, v] : r.query) {
                        if (k == QLatin1String(key))
                            return v;
                    }
                    return QString();
                };
                if (value("action") == QLatin1String("personel_listesi")
                    && value("grup_adi") == grup && value("etiket") == etiket
                    && value("arama") == arama)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(sent());
        // Ids are compared with their order, so the list has to keep the order the service
        // answered in.
        QTRY_COMPARE(shown(), ids);
        // The empty state is made when first shown.
        const auto bos = [&page] {
            auto *state = page.findChild<QWidget *>(QStringLiteral("personelBos"));
            return state && state->isVisible();
        };
        if (ids.isEmpty())
            QTRY_VERIFY(bos());
        // The line with "Temizle" is made when a filter is first set.
        auto *temizle = page.findChild<QAbstractButton *>(QStringLiteral("filtreTemizle"));
        // A null pointer is the expected result when no filter was set, since the line has not
        // been made then; the && keeps the check from reaching into it.
        QCOMPARE(temizle && temizle->isVisibleTo(&page),
                 !grup.isEmpty() || !etiket.isEmpty() || !arama.isEmpty());
        c->personelFiltreleriTemizle(rol, false);
        QTRY_COMPARE(shown(), (QList<qint64>{1, 2, 3}));
        // After clearing, the line may be missing or hidden but must not be in view.
        QVERIFY(!temizle || !temizle->isVisibleTo(&page));
        QCOMPARE(page.findChild<AtlasChip *>(QStringLiteral("cip_tumu"))->isSelected(), true);
    }

    // The student and staff lists share one wiring: statistics read from
    // the service's map (a staff total falls back to "toplam"), and the
    // online poll runs only while a list is on screen.
    void listWiring_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<Json>("stats");
        QTest::addColumn<QStringList>("cards"); // object name after "istatistik_"
        QTest::addColumn<QStringList>("values");
        // The role's own key wins over the plain one: 12 is shown and not 99. Numbers sent as text
        // are read ("7"), while text that is no number ("x") and a key that is missing (online)
        // both show 0.
        QTest::newRow("teacher") << "ogretmen"
                                 << Json{{"toplam_ogretmen", 12},
                                         {"toplam", 99},
                                         {"iyi_ogretmen", "7"},
                                         {"riskli_ogretmen", "x"}}
                                 << QStringList{"toplam", "iyi", "riskli", "online"}
                                 << QStringList{"12", "7", "0", "0"};
        // Without "toplam_ogretmen" the total is taken from "toplam".
        QTest::newRow("teacher total from the plain key")
            << "ogretmen" << Json{{"toplam", 99}} << QStringList{"toplam"} << QStringList{"99"};
        // The student cards have capitalised object names, unlike the staff ones. A null count
        // shows 0.
        QTest::newRow("student") << "ogrenci"
                                 << Json{{"toplam_ogrenci", "15"},
                                         {"online_ogrenci", 3},
                                         {"iyi_ogrenci", nullptr}}
                                 << QStringList{"Toplam", "Online", "İyi"}
                                 << QStringList{"15", "3", "0"};
    }
    void listWiring()
    {
        QFETCH(QString, rol);
        QFETCH(Json, stats);
        QFETCH(QStringList, cards);
        QFETCH(QStringList, values);
        auto c = KurumKullaniciController::bul();
        std::unique_ptr<QWidget> page;
        if (rol == QLatin1String("ogrenci"))
            page = std::make_unique<KurumOgrencilerGelismisView>(false);
        else
            page = std::make_unique<KurumOgretmenlerView>();
        // Polling must not run before a list is on screen; if it did, the check after show would
        // prove nothing.
        QVERIFY(!c->isPolling());
        page->resize(900, 800);
        page->show();
        // Asked directly after show, so the poll has to start with the page becoming visible and
        // not with its first reply.
        QVERIFY(c->isPolling());
        // The page's own statistics have to arrive first. Coming later, they would overwrite the
        // ones set by hand just below.
        settle();
        // Students keep their statistics directly on the controller, staff in the list object of
        // their role.
        if (rol == QLatin1String("ogrenci"))
            c->istatistikler = stats;
        else
            c->personel(rol)->istatistik = stats;
        for (qsizetype i = 0; i < cards.size(); ++i) {
            auto *card = page->findChild<StatCard *>(QStringLiteral("istatistik_") + cards[i]);
            QVERIFY2(card, qPrintable(cards[i]));
            QCOMPARE(card->value(), values[i]);
        }
        page->hide();
        QTRY_VERIFY(!c->isPolling());
        page->show();
        QVERIFY(c->isPolling());
        // Destroyed while shown, without being hidden by the test first; the poll must end then as
        // well, or it would go on for a page that is gone.
        page.reset();
        QTRY_VERIFY(!c->isPolling());
    }

    // The one filter band of the student and staff lists: which chips it
    // builds, which is selected, and the filter line under them.
    void filterBand_data()
    {
        QTest::addColumn<FiltreCipleri::Durum>("durum");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("line"); // empty: hidden
        // The member count is taken from either of two keys and may be text. The third group has
        // no name, and no chip is expected for it.
        const QList<Json> gruplar{Json{{"grup_adi", "Fen"}, {"uye_sayisi", 4}},
                                  Json{{"grup_adi", "Sayısal"}, {"ogrenci_sayisi", "7"}},
                                  Json{{"grup_renk", "mor"}}};
        // The second tag has a label but no code. Since a chip filters by its code, no chip is
        // made for it.
        const QList<Json> ozel{Json{{"etiket_kodu", "nobetci"}, {"etiket_adi", "Nöbetçi"}},
                               Json{{"etiket_adi", "Kodsuz"}}};
        const QStringList fixed{QStringLiteral("cip_etiket_iyi"),
                                QStringLiteral("cip_etiket_takipte"),
                                QStringLiteral("cip_etiket_riskli"),
                                QStringLiteral("cip_etiket_yeni"),
                                QStringLiteral("cip_etiket_ozel")};
        const QStringList base = QStringList{QStringLiteral("cip_tumu"),
                                             QStringLiteral("cip_grup_Fen"),
                                             QStringLiteral("cip_grup_Sayısal")}
                                 + fixed;
        // The struct is filled by position: group, tag, search, groups, custom tags. A new field
        // in between would shift the values of these rows.
        QTest::newRow("nothing set, no custom tags")
            << FiltreCipleri::Durum{{}, {}, {}, gruplar, {}} << base << "cip_tumu"
            << "";
        QTest::newRow("group set")
            << FiltreCipleri::Durum{QStringLiteral("Fen"), {}, {}, gruplar, ozel}
            << base + QStringList{QStringLiteral("cip_ozel_nobetci")} << "cip_grup_Fen"
            << "Filtre: Fen";
        // The line names the stored code "nobetci", while the tag's label is "Nöbetçi". No groups
        // are given, so the row of chips goes from "Tümü" straight to the fixed tags.
        QTest::newRow("custom tag set")
            << FiltreCipleri::Durum{{}, QStringLiteral("nobetci"), {}, {}, ozel}
            << QStringList{QStringLiteral("cip_tumu")} + fixed
                   + QStringList{QStringLiteral("cip_ozel_nobetci")}
            << "cip_ozel_nobetci"
            << "Filtre: nobetci";
        // No chip stands for a search, so "Tümü" stays chosen although a filter is on and the line
        // is shown.
        QTest::newRow("search only keeps Tümü selected")
            << FiltreCipleri::Durum{{}, {}, QStringLiteral("ali"), {}, {}}
            << QStringList{QStringLiteral("cip_tumu")} + fixed << "cip_tumu"
            << "Filtre: ali";
    }
    void filterBand()
    {
        QFETCH(FiltreCipleri::Durum, durum);
        QFETCH(QStringList, chips);
        QFETCH(QString, selected);
        QFETCH(QString, line);
        FiltreCipleri band(QColor(0xFF2196F3), QStringLiteral("Filtre: "));
        band.resize(900, 120);
        band.show();
        band.goster(durum);
        QStringList names;
        // findChildren lists the chips in the order they stand among their parent's children, so
        // comparing the names also checks their order. Exactly one chip may be selected, since
        // each is compared with the expected name.
        for (AtlasChip *chip : band.findChildren<AtlasChip *>()) {
            names << chip->objectName();
            QCOMPARE(chip->isSelected(), chip->objectName() == selected);
        }
        QCOMPARE(names, chips);
        if (!durum.gruplar.isEmpty()) {
            // Name and count together, "Fen (4)" from a number and "Sayısal (7)" from text.
            QCOMPARE(band.findChild<AtlasChip *>(QStringLiteral("cip_grup_Fen"))->text(),
                     QStringLiteral("Fen (4)"));
            QCOMPARE(band.findChild<AtlasChip *>(QStringLiteral("cip_grup_Sayısal"))->text(),
                     QStringLiteral("Sayısal (7)"));
        }
        auto *text = band.findChild<QLabel *>(QStringLiteral("filtreAktif"));
        // Covers a line never made and one made but hidden; for both the expected text is empty.
        QCOMPARE(text && text->isVisibleTo(&band), !line.isEmpty());
        if (!line.isEmpty())
            QCOMPARE(text->text(), line);
        // A click reports the tag's code through the signal and not the words written on the chip.
        QSignalSpy tag(&band, &FiltreCipleri::etiketSecildi);
        band.findChild<AtlasChip *>(QStringLiteral("cip_etiket_riskli"))->click();
        QCOMPARE(tag.size(), 1);
        QCOMPARE(tag[0][0].toString(), QStringLiteral("riskli"));
    }

    // The filter line made with the first filter stands under the chips and
    // where it stood in the tab order when made with the band; it stays,
    // hidden, once the filter is cleared. The band and the line's text take
    // the colours of a new mode.
    void filterLineMadeLate()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        // This button and the one after the band are the fixed points of the tab order; the line
        // made later has to fall between them.
        auto *once = new QPushButton(QStringLiteral("önce"), &window);
        column->addWidget(once);
        auto *band = new FiltreCipleri(QColor(0xFF2196F3), QStringLiteral("Filtre: "), &window);
        column->addWidget(band);
        auto *sonra = new QPushButton(QStringLiteral("sonra"), &window);
        column->addWidget(sonra);
        window.resize(900, 300);
        window.show();
        FiltreCipleri::Durum durum;
        // Nothing is filtered, so the line must not exist yet; the rest of the case depends on it
        // being made late.
        band->goster(durum);
        QVERIFY(!band->findChild<QAbstractButton *>(QStringLiteral("filtreTemizle")));
        durum.arama = QStringLiteral("ali");
        band->goster(durum);
        auto *temizle = band->findChild<QAbstractButton *>(QStringLiteral("filtreTemizle"));
        QVERIFY(temizle);
        QTRY_VERIFY(temizle->isVisible());
        const auto *tumu = band->findChild<AtlasChip *>(QStringLiteral("cip_tumu"));
        // Compares the top of the line's button with the lower edge of a chip, both in window
        // coordinates because their parents differ.
        QVERIFY(temizle->mapTo(&window, QPoint()).y() > tumu->mapTo(&window, QPoint(0, tumu->height())).y());
        QList<QWidget *> order;
        // The focus chain is a ring, so the walk ends when it is back at its start. A widget made
        // late and left where Qt puts it would come after "sonra"; the expected order has it
        // before.
        for (QWidget *w = once->nextInFocusChain(); w != once; w = w->nextInFocusChain()) {
            if (w == temizle || w == sonra)
                order << w;
        }
        QCOMPARE(order, (QList<QWidget *>{temizle, sonra}));
        durum.arama.clear();
        band->goster(durum);
        // The same object as before: clearing the filter hides the line and does not delete it, so
        // a new filter can show it without building it again.
        QCOMPARE(band->findChild<QAbstractButton *>(QStringLiteral("filtreTemizle")), temizle);
        QVERIFY(!temizle->isVisibleTo(band));
        // Shown again because the colours below are checked on the line's text and on a picture of
        // the band.
        durum.arama = QStringLiteral("ali");
        band->goster(durum);

        auto *text = band->findChild<QLabel *>(QStringLiteral("filtreAktif"));
        auto theme = Di::instance().put(makeController<ThemeController>());
        theme->setThemeMode(ThemeMode::light);
        // Connected while the controller is still light; the switch to dark that follows is the
        // first change the widgets have to take over.
        AppTheme::follow(*theme);
        theme->setThemeMode(ThemeMode::dark);
        QVERIFY(AppTheme::isDark());
        QCOMPARE(text->palette().color(QPalette::WindowText), AppTheme::textGray());
        const QImage shown = band->grab().toImage();
        // A spot in the band's corner, away from the chips, where its background shows.
        QCOMPARE(shown.pixelColor(2, 2).rgb(), AppTheme::cardColor().rgb());
        theme->setThemeMode(ThemeMode::light);
        QCOMPARE(text->palette().color(QPalette::WindowText), AppTheme::textGray());
        QCOMPARE(band->grab().toImage().pixelColor(2, 2).rgb(), AppTheme::cardColor().rgb());
        // Removed first, then the light theme applied directly, so the next case starts light and
        // with no controller registered.
        Di::instance().remove<ThemeController>();
        AppTheme::apply(AppTheme::lightTheme());
    }

    // A list stack's spinner and empty state are made in it when first
    // shown, once each; rows show the list.
    void listStatesMadeWhenFirstShown()
    {
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        // Left without rows throughout: what the stack shows follows from the arguments of
        // yiginDurumu and not from this model.
        QStringListModel rows;
        const ListeParcalari::Yigin yigin = ListeParcalari::listeYigini(
            &host, QStringLiteral("deneme"), &rows, new QStyledItemDelegate(&host), Qt::blue,
            QStringLiteral("Henüz kayıt yok"), Fa::tag, 40);
        column->addWidget(yigin.yigin);
        host.resize(500, 400);
        host.show();
        // The stack starts with the list alone. Spinner and empty state are pages added later,
        // which the counts 2 and 3 below follow.
        QCOMPARE(yigin.yigin->count(), 1);
        QVERIFY(!host.findChild<ProgressSpinner *>());
        // The two arguments after the stack are whether it is loading and how many rows there are.
        ListeParcalari::yiginDurumu(yigin.yigin, true, 0);
        auto *spinner = host.findChild<ProgressSpinner *>();
        QVERIFY(spinner && spinner->isVisible());
        QCOMPARE(yigin.yigin->count(), 2);
        QVERIFY(!host.findChild<EmptyState *>());
        ListeParcalari::yiginDurumu(yigin.yigin, false, 0);
        auto *bos = host.findChild<EmptyState *>(QStringLiteral("denemeBos"));
        QVERIFY(bos && bos->isVisible());
        QVERIFY(!spinner->isVisible());
        // Loading again finds the spinner made before: it is the same pointer, and the stack still
        // has three pages.
        ListeParcalari::yiginDurumu(yigin.yigin, true, 0);
        QVERIFY(spinner->isVisible());
        QCOMPARE(yigin.yigin->count(), 3);
        // With four rows reported and no loading the list comes forward, at index 0, where it has
        // been since the stack was built.
        ListeParcalari::yiginDurumu(yigin.yigin, false, 4);
        QVERIFY(yigin.list->isVisible());
        QCOMPARE(yigin.yigin->currentIndex(), 0);
    }

    // The header of the four tabs takes the colours of a new mode.
    void userManagementHeaderFollowsTheMode()
    {
        KurumKullaniciYonetimiView page;
        page.resize(900, 800);
        page.show();
        auto *header = page.findChild<QWidget *>(QStringLiteral("kullaniciYonetimiBaslik"));
        auto *count = page.findChild<QLabel *>(QStringLiteral("kullaniciSayisi"));
        QLabel *title = nullptr;
        // The title is found by its words among the header's labels; if the text changes, `title`
        // stays null and the check below reports it.
        for (QLabel *l : header->findChildren<QLabel *>()) {
            if (l->text() == QStringLiteral("Kullanıcı Yönetimi"))
                title = l;
        }
        QVERIFY(count && title);
        // A spot near the right edge at half height, where no text stands, so the grabbed pixel is
        // the header's background.
        const QPoint blank(header->width() - 30, header->height() / 2);
        QCOMPARE(header->grab().toImage().pixelColor(blank).rgb(), AppTheme::cardColor().rgb());
        auto theme = Di::instance().put(makeController<ThemeController>());
        theme->setThemeMode(ThemeMode::light);
        AppTheme::follow(*theme);
        theme->setThemeMode(ThemeMode::dark);
        QVERIFY(AppTheme::isDark());
        QCOMPARE(header->grab().toImage().pixelColor(blank).rgb(), AppTheme::cardColor().rgb());
        // Two texts with two colours: the count uses the grey of the mode and the title its dark
        // text colour. Both are read from the palette, which needs no search for letters in a
        // picture.
        QCOMPARE(count->palette().color(QPalette::WindowText), AppTheme::textGray());
        QCOMPARE(title->palette().color(QPalette::WindowText), AppTheme::textDark());
        // Going back matters as much as going dark; a header that took its colours over just once
        // would pass the first half.
        theme->setThemeMode(ThemeMode::light);
        QCOMPARE(count->palette().color(QPalette::WindowText), AppTheme::textGray());
        QCOMPARE(header->grab().toImage().pixelColor(blank).rgb(), AppTheme::cardColor().rgb());
        Di::instance().remove<ThemeController>();
        AppTheme::apply(AppTheme::lightTheme());
    }

    // The tab bar's look: as high as its tabs, the chosen one over a bar of
    // the institution's green, the others without one and written in the
    // mode's grey, in both modes and after a switch back.
    void userManagementTabsFollowTheMode()
    {
        // The bar's height depends on the style rules, so the theme is applied before the page is
        // built and measured.
        AppTheme::apply(AppTheme::lightTheme());
        KurumKullaniciYonetimiView page;
        page.resize(900, 800);
        page.show();
        auto *tabs = page.findChild<QTabBar *>(QStringLiteral("kullaniciSekmeleri"));
        QVERIFY(tabs);
        QCOMPARE(tabs->currentIndex(), 0);
        // Measured with its rules: as high as its tabs.
        QCOMPARE(tabs->height(), tabs->tabRect(0).height());
        // Judges one picture of the bar. It is called in light mode, in dark mode and after the
        // return, and reads the grey from AppTheme each time, so it follows the mode while the
        // green stays fixed.
        const auto check = [tabs] {
            const QImage image = tabs->grab().toImage();
            const QRect chosen = tabs->tabRect(0);
            const QRect other = tabs->tabRect(1);
            const QRgb green = QColor::fromRgba(0xFF00695C).rgb();
            // The pixel row just above the lower edge, kept inside the picture. For a tab from 0
            // to 47 in a picture 48 high, bottom() is 47, because QRect counts inclusively, and
            // the row is 46.
            const int bar = std::min(chosen.bottom(), image.height() - 1) - 1;
            if (image.pixelColor(chosen.center().x(), bar).rgb() != green
                || image.pixelColor(other.center().x(), bar).rgb() == green)
                return false;
            // Letters are smoothed at their edges, so no single pixel can be named in advance. The
            // other tab is searched until one pixel has the exact grey; none means its text has
            // another colour.
            bool grey = false;
            for (int y = other.top(); y < image.height() && !grey; ++y) {
                for (int x = other.left(); x <= other.right() && !grey; ++x)
                    grey = image.pixelColor(x, y).rgb() == AppTheme::textGray().rgb();
            }
            return grey;
        };
        QVERIFY(check());
        auto theme = Di::instance().put(makeController<ThemeController>());
        theme->setThemeMode(ThemeMode::light);
        AppTheme::follow(*theme);
        theme->setThemeMode(ThemeMode::dark);
        QVERIFY(AppTheme::isDark());
        QVERIFY(check());
        theme->setThemeMode(ThemeMode::light);
        QVERIFY(check());
        Di::instance().remove<ThemeController>();
        AppTheme::apply(AppTheme::lightTheme());
    }

    // The student screen offers no custom tag chips and names its line its own way.
    void studentScreenUsesTheSameBand()
    {
        auto c = KurumKullaniciController::bul();
        // A custom tag is present on purpose, so its missing chip is the screen's choice and not a
        // lack of data.
        c->ozelEtiketler = KurumKullaniciController::Rows{
            Json{{"etiket_kodu", "burslu"}, {"etiket_adi", "Burslu"}}};
        KurumOgrencilerGelismisView page(false);
        page.resize(900, 800);
        page.show();
        QVERIFY(page.findChild<AtlasChip *>(QStringLiteral("cip_etiket_yeni")));
        QVERIFY(!page.findChild<AtlasChip *>(QStringLiteral("cip_ozel_burslu")));
        page.findChild<AtlasChip *>(QStringLiteral("cip_etiket_takipte"))->click();
        // The chosen tag is optional on the controller: it holds the code after the click and is
        // empty again after "Temizle".
        QCOMPARE(c->seciliEtiket(), std::optional<QString>(QStringLiteral("takipte")));
        auto *text = page.findChild<QLabel *>(QStringLiteral("filtreAktif"));
        QTRY_VERIFY(text->isVisibleTo(&page));
        // The words before the filter are passed to the band by the screen; the staff lists use
        // "Filtre: ".
        QCOMPARE(text->text(), QStringLiteral("Filtre aktif: takipte"));
        page.findChild<QAbstractButton *>(QStringLiteral("filtreTemizle"))->click();
        QVERIFY(!c->seciliEtiket());
    }

    // A bulk tag goes out once for the ticked ids, even when pressed twice.
    void bulkTagIsSentOnce()
    {
        KurumOgretmenlerView page;
        QVERIFY(openPage(page, [&] { return page.model()->rowCount() == 3; }));
        auto c = KurumKullaniciController::bul();
        // Ticked as 2 and then 1, and the request is expected to list [2,1]: the ids go out in the
        // order they were ticked, unsorted.
        c->togglePersonelSecim(QStringLiteral("ogretmen"), 2);
        c->togglePersonelSecim(QStringLiteral("ogretmen"), 1);
        service->clear();
        // Both calls are made before either is run to its end, like two quick presses. The first
        // must succeed, the second report failure, and the service see a single request.
        auto first
            = c->personelTopluEtiketGuncelle(QStringLiteral("ogretmen"), QStringLiteral("riskli"));
        auto second
            = c->personelTopluEtiketGuncelle(QStringLiteral("ogretmen"), QStringLiteral("riskli"));
        QVERIFY(run(std::move(first)));
        QVERIFY(!run(std::move(second)));
        const auto requests = sent(QStringLiteral("etiket_guncelle"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(json::dumpString(json::member(requests[0].json, "ids")), QStringLiteral("[2,1]"));
        QCOMPARE(json::stringAt(requests[0].json, "rol"), QStringLiteral("ogretmen"));
        QCOMPARE(notifier->last().message, QStringLiteral("2 öğretmen için etiket güncellendi"));
        // After success the ticks are gone, so a further bulk action cannot reach the same people
        // unnoticed.
        QVERIFY(c->personel(QStringLiteral("ogretmen"))->secim().isEmpty());
    }

    // The bulk dialogs are as tall as their chips need at the width they
    // open with, not at the width of the widest chip.
    void bulkDialogsFitTheirChips_data()
    {
        QTest::addColumn<bool>("etiket");
        QTest::newRow("tags") << true;
        QTest::newRow("groups") << false;
    }
    void bulkDialogsFitTheirChips()
    {
        QFETCH(bool, etiket);
        KurumOgretmenlerView page;
        page.resize(900, 700);
        auto c = KurumKullaniciController::bul();
        // The rows, and the tags and groups the dialogs show as chips.
        QVERIFY(openPage(page, [&] {
            // Rows alone are not enough here. A dialog opened before the groups and custom tags
            // are read would have fewer chips, and its height would prove little.
            const auto *liste = c->personel(page.konfig().rol);
            return page.model()->rowCount() == 3 && !liste->gruplar().isEmpty()
                   && !liste->ozelEtiketler().isEmpty();
        }));
        std::unique_ptr<QDialog> d(etiket ? PersonelDialoglari::topluEtiket(c, page.konfig(), &page)
                                          : PersonelDialoglari::topluGrup(c, page.konfig(), &page));
        d->show();
        // The final size is known once the window is on screen, so measuring waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        TestSupport::saveScreenshot(d.get(),
                                    etiket ? QStringLiteral("personel_toplu_etiket")
                                           : QStringLiteral("personel_toplu_grup"));
        // The chips wrap, so the height needed depends on the width. For the width the dialog
        // really has, the layout's demand must match exactly, with no empty space and nothing cut
        // off.
        QCOMPARE(d->height(), d->layout()->totalHeightForWidth(d->width()));
    }

    // The role's file is read, confirmed and sent once; only the role's own
    // columns go out, and a phone keeps its leading zero.
    void csvImportConfirmsBeforeSending_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rowErrors");
        // Semicolons and Windows line ends. The columns rol and kurum_id do not belong to a
        // teacher's file and must not be sent, or a file could set them. The second person is
        // refused, which leaves one teacher to add and one error line.
        QTest::newRow("teachers, foreign columns dropped")
            << "ogretmen"
            << QByteArray("ad_soyad;sifre;telefon;rol;kurum_id;brans\r\n"
                          "Ayşe Kaya;abcd;05321234567;admin;99;Fizik\r\nCan;ab;;;;\r\n")
            << "1 öğretmen eklenecek. Devam edilsin mi?" << 1;
        // The same format with commas and plain line ends; there is no password column, and both
        // rows are still accepted.
        QTest::newRow("parents") << "veli"
                                 << QByteArray("ad_soyad,telefon,yakinlik\nFatma Demir,05329876543,"
                                               "anne\nHasan Demir,05321112233,baba\n")
                                 << "2 veli eklenecek. Devam edilsin mi?" << 0;
        // Without a header the values are matched by position, so the empty fields between the
        // commas are needed to keep the last value in its column.
        QTest::newRow("counsellors, no header")
            << "danisman" << QByteArray("Kerem Ak,abcd,05331234567,,Psikolog,lise,,,,,,5\n")
            << "1 danışman eklenecek. Devam edilsin mi?" << 0;
    }
    void csvImportConfirmsBeforeSending()
    {
        QFETCH(QString, rol);
        QFETCH(QByteArray, file);
        QFETCH(QString, count);
        QFETCH(int, rowErrors);
        std::unique_ptr<QWidget> page = rolSayfasi(rol);
        page->show();
        auto c = KurumKullaniciController::bul();
        const PersonelRolKonfig &k = PersonelRolKonfig::of(rol);
        QTemporaryDir dir;
        RecordingFileDialogs pickers;
        // Sets the answer of the file picker beforehand, because gonder asks for the file at once.
        pickers.setNextOpen({csvDosyasi(dir, file)});
        // A QPointer, since the dialog deletes itself on closing; the wait below has to cope with
        // it being gone as well as hidden.
        QPointer<OgrenciIslemDialog> d
            = qobject_cast<OgrenciIslemDialog *>(PersonelDialoglari::csv(c, k, page.get()));
        QVERIFY(d);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->open();
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("csvKolonlari"))->text(),
                 k.tanim->csvKolonlari.join(u','));
        service->clear();
        d->gonder();
        QTRY_VERIFY(!d || !d->isVisible());
        // The confirmation is a second dialog and hangs on the page, so it outlives the first.
        auto *onay = page->findChild<OgrenciIslemDialog *>(QStringLiteral("personelCsvOnay"));
        QVERIFY(onay);
        QCOMPARE(onay->findChild<QLabel *>(QStringLiteral("csvSayisi"))->text(), count);
        auto *errors = onay->findChild<QPlainTextEdit *>(QStringLiteral("csvHatalari"));
        // The error field is missing when there is nothing to report. The case is told apart
        // because splitting an empty text would still give one line.
        QCOMPARE(errors ? int(errors->toPlainText().split(u'\n').size()) : 0, rowErrors);
        // Up to here nothing may have been sent: the file has been read and counted, and the
        // decision is still open.
        QVERIFY(sent(QStringLiteral("toplu_personel_ekle")).isEmpty());
        // Confirmed twice in a row; the second time must not send the people again.
        onay->gonder();
        onay->gonder();
        QTRY_COMPARE(sent(QStringLiteral("toplu_personel_ekle")).size(), 1);
        const Json body = sent(QStringLiteral("toplu_personel_ekle"))[0].json;
        QCOMPARE(json::stringAt(body, "rol"), rol);
        const QStringList allowed = k.tanim->csvKolonlari;
        for (const Json &r : json::listAt(body, "personeller")) {
            // Goes through the keys really sent, so a foreign column is found whatever its name,
            // and the message names it.
            for (auto it = r.begin(); it != r.end(); ++it)
                QVERIFY2(allowed.contains(QString::fromStdString(it.key())), it.key().c_str());
            // Read as text. Treated as a number on the way, 05321234567 would lose its zero and
            // fail here.
            QVERIFY(json::stringAt(r, "telefon").startsWith(u'0'));
        }
        // Gives a second request time to appear before the count is taken once more; the first
        // count may have been made too early to see it.
        QTest::qWait(50);
        QCOMPARE(sent(QStringLiteral("toplu_personel_ekle")).size(), 1);
    }

    void csvWithAWrongHeaderKeepsTheDialog()
    {
        KurumOgretmenlerView page;
        page.show();
        auto c = KurumKullaniciController::bul();
        QTemporaryDir dir;
        RecordingFileDialogs pickers;
        // The header says "isim" where "ad_soyad" is required. The file is refused as a whole, not
        // row by row.
        pickers.setNextOpen({csvDosyasi(dir, "isim,sifre\nAli,abcd\n")});
        auto *d
            = qobject_cast<OgrenciIslemDialog *>(PersonelDialoglari::csv(c, page.konfig(), &page));
        d->open();
        service->clear();
        d->gonder();
        QCOMPARE(notifier->last().message,
                 QStringLiteral("CSV başlık satırında \"ad_soyad\" sütunu yok."));
        QVERIFY(d->isVisible());
        QVERIFY(!page.findChild<OgrenciIslemDialog *>(QStringLiteral("personelCsvOnay")));
        // The log was cleared after opening, so anything in it now would come from the refused
        // file.
        QVERIFY(service->requests().isEmpty());
        // A refused file leaves the dialog open, so it is deleted by hand.
        delete d;
    }

    // A new group or tag: sent once; the name is emptied only when the
    // service took it, and the list shows what the service holds.
    void createDialogsKeepARefusedName_data()
    {
        QTest::addColumn<bool>("grup");
        QTest::addColumn<bool>("refused");
        QTest::newRow("group taken") << true << false;
        QTest::newRow("group refused") << true << true;
        QTest::newRow("tag taken") << false << false;
        QTest::newRow("tag refused") << false << true;
    }
    void createDialogsKeepARefusedName()
    {
        QFETCH(bool, grup);
        QFETCH(bool, refused);
        KurumOgretmenlerView page;
        page.show();
        auto c = KurumKullaniciController::bul();
        const QString rol = QStringLiteral("ogretmen");
        // Waits for the role's groups, so the dialogs open over a list that has been read.
        QTRY_VERIFY(!c->personel(rol)->gruplar().isEmpty());
        std::unique_ptr<QDialog> d(
            grup ? PersonelDialoglari::grupYonet(c, page.konfig(), &page)
                 : PersonelDialoglari::ozelEtiketler(c, page.konfig(), &page));
        d->show();
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("dialogBaslik"))->text(),
                 grup ? QStringLiteral("Grup Yönetimi") : QStringLiteral("Özel Etiketler"));
        QVERIFY(d->findChild<QPushButton *>(QStringLiteral("kapatButonu"))->isVisible());
        auto *name = d->findChild<QLineEdit *>(grup ? QStringLiteral("grupAdi")
                                                    : QStringLiteral("etiketAdi"));
        auto *create = d->findChild<BusyButton *>(grup ? QStringLiteral("grupOlustur")
                                                       : QStringLiteral("etiketOlustur"));
        name->setText(QStringLiteral("Nöbetçiler"));
        const QString action
            = grup ? QStringLiteral("grup_olustur") : QStringLiteral("ozel_etiket_olustur");
        // Refused by action: the page's own reloads may reach the service first.
        if (refused)
            service->respond(kStaff, [this, action](const FakeService::Request &r) {
                // Refuses the one action and lets the scenario answer the rest. A refusal put in a
                // queue could be taken by a reload of the page that comes first.
                if (json::stringAt(r.json, "action") == action)
                    return FakeService::json(
                        Json{{"success", false}, {"message", "Bu ad zaten var"}});
                return scenario->answer(r);
            });
        service->clear();
        // Pressed twice without a pause: the button is busy after the first press, and the count
        // below must stay 1.
        create->click();
        create->click();
        QTRY_VERIFY(!create->isBusy());
        QCOMPARE(sent(action).size(), 1);
        // A refused name stays in the field so that it can be corrected; an accepted one leaves it
        // empty for the next.
        QCOMPARE(name->text(), refused ? QStringLiteral("Nöbetçiler") : QString());
        if (!refused) {
            auto *list = d->findChild<QWidget *>(grup ? QStringLiteral("grupListesi")
                                                      : QStringLiteral("etiketListesi"));
            // The lambda is called inside the macro, so the labels are looked up again on every
            // try; the list is filled anew after the service has answered.
            QTRY_VERIFY([&] {
                for (QLabel *l : list->findChildren<QLabel *>()) {
                    if (l->text() == QStringLiteral("Nöbetçiler"))
                        return true;
                }
                return false;
            }());
        }
    }

    // The wheel over a drop-down the user is not in leaves the choice as
    // it was (it goes on to scroll the form).
    void formWheelScrollsPastChoices_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QString>("alan");
        QTest::newRow("teacher's branch") << "ogretmen"
                                          << "alan_brans";
        QTest::newRow("teacher's level") << "ogretmen"
                                         << "alan_kademe";
        QTest::newRow("counsellor's title") << "danisman"
                                            << "alan_unvan";
    }
    void formWheelScrollsPastChoices()
    {
        QFETCH(QString, rol);
        QFETCH(QString, alan);
        // The rule is the application style's, as in the program.
        AppTheme::apply(AppTheme::lightTheme());
        std::unique_ptr<QWidget> page = rolSayfasi(rol);
        page->resize(900, 700);
        page->show();
        auto c = KurumKullaniciController::bul();
        QPointer<OgrenciIslemDialog> form
            = PersonelFormDialog::ac(c, PersonelRolKonfig::of(rol), std::nullopt, page.get());
        form->open();
        settle();
        auto *box = form->findChild<QComboBox *>(alan);
        QVERIFY(box);
        // The precondition of the case. In a drop-down that has the focus the wheel may well
        // change the choice, so the check would mean nothing.
        QVERIFY(!box->hasFocus());
        const int index = box->currentIndex();
        const QPointF at(box->width() / 2.0, box->height() / 2.0);
        // One notch downwards, the usual 120 units. Left to its default, a QComboBox would go on
        // to the next entry.
        QWheelEvent wheel(at,
                          box->mapToGlobal(at),
                          QPoint(),
                          QPoint(0, -120),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        // Sent to the drop-down itself through the application, so application-wide handling of
        // events takes part, which a direct call of the widget's handler would pass by.
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), index);
        delete form;
    }

    // The form: a new parent with a child, then the same parent edited.
    void formAddsThenEdits()
    {
        KurumVelilerView page;
        page.resize(900, 800);
        page.show();
        auto c = KurumKullaniciController::bul();
        // The form offers the institution's students as children, so it is opened after they have
        // been read; otherwise the list would be empty.
        QTRY_VERIFY(!c->kurumOgrencileri().isEmpty());
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QPointer<OgrenciIslemDialog> form
            = PersonelFormDialog::ac(c, page.konfig(), std::nullopt, &page);
        form->open();
        settle();
        TestSupport::saveScreenshot(form, QStringLiteral("personel_form_veli_yeni"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Yeni Veli"));
        // The blanks around the name are typed on purpose; the request must carry "Derya Koç"
        // without them.
        form->findChild<QLineEdit *>(QStringLiteral("alan_ad_soyad"))
            ->setText(QStringLiteral(" Derya Koç "));
        // Two characters, below the four required. The form must refuse this by itself, so no
        // request may go out and the dialog stays usable for the next try.
        form->findChild<QLineEdit *>(QStringLiteral("alan_sifre"))->setText(QStringLiteral("ab"));
        service->clear();
        form->gonder();
        QCOMPARE(notifier->last().message, QStringLiteral("Şifre en az 4 karakter olmalı"));
        QVERIFY(sent(QStringLiteral("personel_ekle")).isEmpty());
        form->findChild<QLineEdit *>(QStringLiteral("alan_sifre"))->setText(QStringLiteral("abcd"));
        // The x is refused while typing, which leaves "0532". A number this short is still
        // accepted on saving.
        QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("alan_telefon")),
                         QStringLiteral("0532x"));
        auto *children = form->findChild<QListWidget *>(QStringLiteral("cocukListesi"));
        QVERIFY(children && children->count() > 0);
        children->item(0)->setCheckState(Qt::Checked);
        form->gonder();
        QTRY_VERIFY(!form || !form->isVisible());
        const auto added = sent(QStringLiteral("personel_ekle"));
        QCOMPARE(added.size(), 1);
        const Json &body = added[0].json;
        QCOMPARE(json::stringAt(body, "ad_soyad"), QStringLiteral("Derya Koç"));
        QCOMPARE(json::stringAt(body, "telefon"), QStringLiteral("0532"));
        // Never touched in the form, so this is the value a new parent starts with.
        QCOMPARE(json::stringAt(body, "iletisim_tercihi"), QStringLiteral("telefon"));
        QCOMPARE(json::member(body, "ogrenci_ids").size(), size_t(1));
        QVERIFY(notifier->last().message.startsWith(QStringLiteral("Veli eklendi")));

        // Edit: the row fills the form once; a phone emptied is sent as cleared.
        QTRY_COMPARE(page.model()->rowCount(), 4);
        // Found by name, as the place of the new row in the list is not fixed; -1 means it never
        // appeared.
        int row = -1;
        for (int r = 0; r < page.model()->rowCount(); ++r) {
            if (ModelJson::text(page.model()->row(r), "ad_soyad") == QStringLiteral("Derya Koç"))
                row = r;
        }
        QVERIFY(row >= 0);
        QPointer<OgrenciIslemDialog> edit
            = PersonelFormDialog::ac(c, page.konfig(), page.model()->row(row), &page);
        edit->open();
        QCOMPARE(edit->windowTitle(), QStringLiteral("Veli Düzenle"));
        auto *tel = edit->findChild<QLineEdit *>(QStringLiteral("alan_telefon"));
        QCOMPARE(tel->text(), QStringLiteral("0532"));
        tel->clear();
        service->clear();
        edit->gonder();
        QTRY_COMPARE(sent(QStringLiteral("personel_guncelle")).size(), 1);
        const Json update = sent(QStringLiteral("personel_guncelle"))[0].json;
        // An emptied phone goes out as an explicit null so that the service clears it. contains is
        // asked as well, so that a key left out does not pass for a null.
        QVERIFY(json::member(update, "telefon").is_null() && update.contains("telefon"));
        // The password stays empty on editing and must not be sent, not even as an empty text.
        QVERIFY(!update.contains("sifre"));
    }

    // A stored relation shows the option it names in any case, and goes back
    // to the service as it was stored.
    void relationShowsItsOptionAndIsKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("code") << "baba"
                              << "Baba";
        QTest::newRow("label") << "Baba"
                               << "Baba";
        QTest::newRow("capitals") << "KARDEŞ"
                                  << "Kardeş";
        // The Turkish pair İ and i needs its own folding. Ordinary lower-casing turns İ into an i
        // with a combining dot, which is not equal to the i of "Vasi".
        QTest::newRow("capitals with dotted i") << "VASİ"
                                                << "Vasi";
        QTest::newRow("label with soft g") << "diğer"
                                           << "Diğer";
        // "Dede" is no option, so the box can only show its prompt. On saving the stored word must
        // still go back, or opening and saving the form would wipe it.
        QTest::newRow("outside the options") << "Dede"
                                             << "Seçiniz";
    }
    void relationShowsItsOptionAndIsKept()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        KurumVelilerView page;
        page.show();
        auto c = KurumKullaniciController::bul();
        const Json row{{"id", 2}, {"ad_soyad", "Ahmet Demir"}, {"yakinlik", stored.toStdString()}};
        QPointer<OgrenciIslemDialog> form = PersonelFormDialog::ac(c, page.konfig(), row, &page);
        form->open();
        auto *box = form->findChild<QComboBox *>(QStringLiteral("alan_yakinlik"));
        QVERIFY(box);
        QCOMPARE(box->currentText(), shown);
        service->clear();
        form->gonder();
        QTRY_COMPARE(sent(QStringLiteral("personel_guncelle")).size(), 1);
        // Compared with the stored spelling and not with the label: "KARDEŞ" shows as "Kardeş" but
        // is sent as "KARDEŞ".
        QCOMPARE(json::stringAt(sent(QStringLiteral("personel_guncelle"))[0].json, "yakinlik"),
                 stored);
    }

    // A stored value shows whole and goes back unchanged when the user saves
    // without touching it, whatever the field's typing rule.
    void storedValuesShowAndSaveUnchanged_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("parent phone in groups") << "veli"
                                                << "telefon"
                                                << "0532 111 22 33";
        QTest::newRow("teacher phone, international") << "ogretmen"
                                                      << "telefon"
                                                      << "+90 532 111 22 33";
        // Twelve digits, longer than typing would allow. A length limit on the field itself would
        // cut the text when it is set.
        QTest::newRow("parent id number longer than the cap") << "veli"
                                                              << "tc_kimlik"
                                                              << "123456789012";
        QTest::newRow("counsellor id number in groups") << "danisman"
                                                        << "tc_kimlik"
                                                        << "123 456 789 01";
        QTest::newRow("teacher salary with grouping") << "ogretmen"
                                                      << "maas"
                                                      << "25.000,50";
        // The leading zero shows whether the value is kept as text; read as a number and written
        // back it would become "7".
        QTest::newRow("counsellor experience") << "danisman"
                                               << "deneyim_yili"
                                               << "07";
    }
    void storedValuesShowAndSaveUnchanged()
    {
        QFETCH(QString, rol);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        std::unique_ptr<QWidget> page = rolSayfasi(rol);
        page->show();
        auto c = KurumKullaniciController::bul();
        Json row{{"id", 2}, {"ad_soyad", "Ahmet Demir"}};
        // One key per run is added to a minimal record, so the field under test is the sole one
        // with a special value.
        row[key.toStdString()] = stored.toStdString();
        QPointer<OgrenciIslemDialog> form
            = PersonelFormDialog::ac(c, PersonelRolKonfig::of(rol), row, page.get());
        form->open();
        auto *field = form->findChild<QLineEdit *>(QStringLiteral("alan_") + key);
        QVERIFY(field);
        // Filling the form must go around the typing rule; the comparison after saving covers the
        // way back.
        QCOMPARE(field->text(), stored);
        service->clear();
        form->gonder();
        QTRY_COMPARE(sent(QStringLiteral("personel_guncelle")).size(), 1);
        QCOMPARE(
            json::stringAt(sent(QStringLiteral("personel_guncelle"))[0].json, key.toStdString()),
            stored);
    }

    // Typing follows the one phone rule: letters never enter, blanks and
    // hyphens do, and the digits stop at eleven.
    void phoneTypingFollowsTheRule()
    {
        KurumVelilerView page;
        page.show();
        auto c = KurumKullaniciController::bul();
        QPointer<OgrenciIslemDialog> form
            = PersonelFormDialog::ac(c, page.konfig(), std::nullopt, &page);
        form->open();
        auto *tel = form->findChild<QLineEdit *>(QStringLiteral("alan_telefon"));
        // Digits are counted, blanks and hyphens are not: 0532, 111, 22 and 33 make 4 + 3 + 2 + 2
        // = 11. The blank after them is still let in, and the 9, the twelfth digit, is not. That
        // is why the expected text ends in a blank.
        QTest::keyClicks(tel, QStringLiteral("0532 a111-22 33 9"));
        QCOMPARE(tel->text(), QStringLiteral("0532 111-22 33 "));
        delete form;
    }

    void counsellorFormShowsDefaultsOfARowWithout()
    {
        KurumDanismanlarView page(false);
        page.show();
        auto c = KurumKullaniciController::bul();
        // Neither a title nor the online flag is stored. The form shows the online box ticked all
        // the same, as its default.
        const Json row{{"id", 1}, {"ad_soyad", "Elif Yıldırım"}};
        QPointer<OgrenciIslemDialog> form = PersonelFormDialog::ac(c, page.konfig(), row, &page);
        form->open();
        settle();
        TestSupport::saveScreenshot(form, QStringLiteral("personel_form_danisman_duzenle"));
        auto *online = form->findChild<QCheckBox *>(QStringLiteral("alan_online_gorusme"));
        QVERIFY(online && online->isChecked());
        service->clear();
        form->gonder();
        QTRY_COMPARE(sent(QStringLiteral("personel_guncelle")).size(), 1);
        const Json body = sent(QStringLiteral("personel_guncelle"))[0].json;
        // A default that is merely shown is not the record's value. Sending it would write
        // something the user never chose, so both keys have to be missing.
        QVERIFY(!body.contains("online_gorusme"));
        QVERIFY(!body.contains("unvan"));
    }

    // The form's bar: the role's colour, the mode's icon and a close that
    // cancels; a tap on the photo previews it only when there is one.
    void formHeaderAndPhotoPreview_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QString>("foto");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("new teacher") << "ogretmen"
                                     << ""
                                     << "Yeni Öğretmen";
        // Nothing needs to answer at this address: whether a preview opens depends on the record
        // having a photo address and not on the image being loaded.
        QTest::newRow("parent with photo") << "veli"
                                           << "http://127.0.0.1:1/v.png"
                                           << "Veli Düzenle";
        // The word "null" as text counts as no photo, like an empty address.
        QTest::newRow("counsellor, text null") << "danisman"
                                               << "null"
                                               << "Danışman Düzenle";
    }
    void formHeaderAndPhotoPreview()
    {
        QFETCH(QString, rol);
        QFETCH(QString, foto);
        QFETCH(QString, baslik);
        std::unique_ptr<QWidget> page;
        if (rol == QLatin1String("veli"))
            page = std::make_unique<KurumVelilerView>();
        else if (rol == QLatin1String("danisman"))
            page = std::make_unique<KurumDanismanlarView>(false);
        else
            page = std::make_unique<KurumOgretmenlerView>();
        page->resize(900, 800);
        page->show();
        auto c = KurumKullaniciController::bul();
        const PersonelRolKonfig &k = PersonelRolKonfig::of(rol);
        std::optional<Json> row;
        // The title decides between the two modes: "Yeni" opens the form without a record,
        // anything else edits one.
        if (!baslik.startsWith(QLatin1String("Yeni")))
            row = Json{{"id", 7}, {"ad_soyad", "Deniz Ak"}, {"foto_url", foto.toStdString()}};
        QPointer<OgrenciIslemDialog> form = PersonelFormDialog::ac(c, k, row, page.get());
        form->open();
        settle();
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("dialogBaslik"))->text(), baslik);
        auto *bar = form->findChild<QWidget *>(QStringLiteral("baslikCubugu"));
        QVERIFY(bar && bar->isVisible());
        // A pixel near the bar's corner, away from icon and title, must have the role's colour.
        QCOMPARE(bar->grab().toImage().pixelColor(4, 4), k.renk);
        QVERIFY(bar->isAncestorOf(form->findChild<QLabel *>(QStringLiteral("dialogBaslik"))));
        for (int width : {500, 900, 1400}) {
            // Follows the window up to a limit: 500 gives 468, while 900 and 1400 both give 600.
            form->resize(std::min(600, width - 32), 680);
            settle();
            TestSupport::saveScreenshot(
                form, QStringLiteral("personel_form_baslik_%1_%2").arg(rol).arg(width));
        }
        // The footer: two buttons of one width; save follows the busy flag.
        QPushButton *iptal = form->iptalButonu();
        BusyButton *kaydet = form->onayButonu();
        QCOMPARE(kaydet->text(), row ? QStringLiteral("Kaydet") : QStringLiteral("Ekle"));
        QVERIFY(!kaydet->icon().isNull());
        // One pixel of difference is allowed, as an odd width cannot be split evenly.
        QVERIFY(qAbs(iptal->width() - kaydet->width()) <= 1);
        QVERIFY(kaydet->width() > form->width() / 3);
        QVERIFY(!form->mask().isEmpty());
        // The mask leaves the outermost corner out, so the window has rounded corners; an empty
        // mask would mean no shaping at all, which the line before rules out.
        QVERIFY(!form->mask().contains(QPoint(1, 1)));
        // The busy state comes from the controller's flag, so any work of the controller blocks
        // saving. The button must follow at once in both directions.
        c->yukleniyor = true;
        QVERIFY(kaydet->isBusy());
        c->yukleniyor = false;
        QVERIFY(!kaydet->isBusy());

        auto *tap = form->findChild<TapTarget *>(QStringLiteral("fotoDokun"));
        QVERIFY(tap);
        QTest::mouseClick(tap, Qt::LeftButton);
        QDialog *preview = form->findChild<QDialog *>(QStringLiteral("fotoOnizleme"));
        // The same condition the form has to apply: neither empty nor the word "null".
        const bool photo = !foto.isEmpty() && foto != QLatin1String("null");
        QCOMPARE(preview != nullptr, photo);
        if (preview) {
            QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("fotoYazisi"))->text(),
                     QStringLiteral("Deniz Ak"));
            preview->accept();
        }
        // Three hints for three states: a new record has to be saved before it can have a photo, a
        // record with one offers preview and change, a record without one offers to add it.
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("fotoAciklama"))->text(),
                 !row    ? QStringLiteral("Önce kaydet, sonra foto ekle")
                 : photo ? QStringLiteral("Fotoğrafa dokun: önizle • Kamera: değiştir")
                         : QStringLiteral("Profil fotoğrafı ekle"));
        form->findChild<QToolButton *>(QStringLiteral("baslikKapat"))->click();
        QTRY_VERIFY(!form || !form->isVisible());
    }

    // The four tabs: the header follows the tab's list; a tab opens its screen once.
    void fourTabs()
    {
        KurumKullaniciYonetimiView page;
        page.resize(900, 800);
        page.show();
        auto *count = page.findChild<QLabel *>(QStringLiteral("kullaniciSayisi"));
        QCOMPARE(page.tabBar()->count(), 4);
        QCOMPARE(page.tabBar()->tabText(3), QStringLiteral("Danışmanlar"));
        QVERIFY(count->text().endsWith(QStringLiteral(" öğrenciler listeleniyor")));
        // The first tab's screen is there from the start; the others are null until their tab is
        // chosen, so opening the page does not load all the lists.
        QVERIFY(page.page(0) && page.page(0)->objectName() == QLatin1String("emb_ogrenci"));
        QVERIFY(!page.page(1));
        page.setCurrentTab(1);
        QCOMPARE(page.page(1)->objectName(), QStringLiteral("emb_veli"));
        // The header's number comes from the list of the chosen tab and changes when its rows
        // arrive, hence the wait.
        QTRY_COMPARE(count->text(), QStringLiteral("3 veliler listeleniyor"));
        // Changing the tab also changes the role the controller treats as active.
        QCOMPARE(KurumKullaniciController::bul()->aktifRol(), QStringLiteral("veli"));
        page.setCurrentTab(2);
        QTRY_COMPARE(count->text(), QStringLiteral("3 öğretmenler listeleniyor"));
        for (int width : {500, 900, 1400}) {
            page.resize(width, 800);
            settle();
            TestSupport::saveScreenshot(&page, QStringLiteral("kullanici_yonetimi_%1").arg(width));
        }
        // The selected tab again loads nothing.
        service->clear();
        page.setCurrentTab(2);
        // Gives a request time to go out, so the zero below is not just a matter of looking too
        // early.
        settle();
        QCOMPARE(service->requests().size(), 0);
    }

    // In the institution home the window crossing 600 px and back keeps the
    // page on its tab, with the staff form open and what was typed into it.
    void userManagementCrossesTheBreakpoint()
    {
        const auto owner = openHome(1, 900, 800);
        KurumHomeView &home = *owner;
        // Guarded pointers become null when their object is destroyed, so a page built anew after
        // the change of layout is told apart from one that was moved over.
        const QPointer<KurumKullaniciYonetimiView> page
            = qobject_cast<KurumKullaniciYonetimiView *>(home.shell()->currentPage());
        QVERIFY(page);
        page->setCurrentTab(2);
        QWidget *teachers = page->page(2);
        QTRY_COMPARE(teachers->findChild<QListView *>(QStringLiteral("personelListesi"))
                         ->model()
                         ->rowCount(),
                     3);
        QTest::mouseClick(teachers->findChild<QPushButton *>(QStringLiteral("personelFab")),
                          Qt::LeftButton);
        // Searched for below the teachers' tab, which owns the form. If the tab were rebuilt, the
        // form and the typed name would go with it.
        const QPointer<OgrenciIslemDialog> form = teachers->findChild<OgrenciIslemDialog *>();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Yeni Öğretmen"));
        auto *name = form->findChild<QLineEdit *>(QStringLiteral("alan_ad_soyad"));
        QTest::keyClicks(name, QStringLiteral("Deniz Kaya"));
        // The window starts at 900, so the first step goes to the narrow layout and the second
        // back to the wide one. Everything is checked after both.
        for (int width : {500, 900}) {
            home.resize(width, 800);
            settle();
            QCOMPARE(home.shell()->layout(),
                     width < 600 ? RoleHomeShell::Layout::narrow : RoleHomeShell::Layout::wide);
            // isAncestorOf and not equality, since the shell may have the page inside another
            // widget after the change.
            QVERIFY(page && home.shell()->currentPage()->isAncestorOf(page));
            QVERIFY(page->isVisible());
            QCOMPARE(page->currentTab(), 2);
            QCOMPARE(page->page(2), teachers);
            QVERIFY(form && form->isVisible());
            // `name` is a plain pointer; it may be read here because the line before has made sure
            // that the form it belongs to still exists.
            QCOMPARE(name->text(), QStringLiteral("Deniz Kaya"));
        }
    }
};

NUVELA_REGISTER_TEST(KurumPersonelViewTest);
#include "kurum_personel_view_test.moc"
