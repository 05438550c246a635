/*
 * Exercises the student screen, its painted cards and its dialogs with the shared controller
 * against a scripted service. Before each test init fixes the clock, starts the scenario, points
 * the city directory at it and signs in, in that order. Most tests then follow one path: open the
 * page or a dialog, clear the service's request log, act, wait for the visible effect, and count
 * or read the requests sent. The notifier's last message tells how an action ended. Forms may
 * delete themselves on closing, so they are often held in a QPointer and tested for null.
 */
#include "kurum_sayfa_fixture.h"
#include "support/json_metatype.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/guarded.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_ogrenciler_gelismis_view.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_csv_dialog.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_detay_sheet.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_dialoglari.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_form_dialog.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_form_secicileri.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_kart_delegate.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_karti.h"
#include "modules/kurum/views/kullanici_yonetimi/ogrenci_list_model.h"
#include "modules/kurum/views/kullanici_yonetimi/sehir_ilce_secici.h"
#include "modules/kurum/views/kullanici_yonetimi/text_utils.h"
#include "modules/kurum/views/kurum_ui.h"
#include "services/diyanet_location_service.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/overlay/dialog_driver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The student screen, its cards and dialogs against the scenario service.
class KurumOgrencilerViewTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    QDateTime now{QDate(2025, 12, 1), QTime(12, 0)};

    // Path of the student service, used to script replies and to pick this service's requests out
    // of the log. The function-local static builds the string once, so the returned reference
    // stays valid.
    static const QString &kOgrenci()
    {
        static const QString path = QStringLiteral("kurum/kurum/kurum_ogrenci_yonetimi.php");
        return path;
    }
    // Clicks the card of `row` where the delegate puts `alan`.
    static void click(KurumOgrencilerGelismisView &v, int row, OgrenciKartDelegate::Alan alan)
    {
        const QModelIndex index = v.model()->index(row);
        const QRect rect = v.list()->visualRect(index);
        // Tick box and menu are painted, not widgets, so their places come from the delegate's own
        // geometry for the row's current rectangle.
        const auto g = OgrenciKartDelegate::geometri(rect, v.model()->kart(row));
        // Any other value than secim hits the menu.
        const QRect target = alan == OgrenciKartDelegate::Alan::secim ? g.secim : g.menu;
        // visualRect counts in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself.
        QTest::mouseClick(v.list()->viewport(), Qt::LeftButton, {}, target.center());
    }

private Q_SLOTS:
    void init()
    {
        // The page clock is fixed before any page exists. It reads the member each time, so times
        // such as "3 sa önce" and the picker's limits come out the same on any day.
        setUpPages([this] { return now; });
        setUpScenario();
        // Provinces and districts from the scenario's directory.
        qputenv("NUVELA_KONUM_DIZINI_BASE_URL",
                (service->baseUrl() + QStringLiteral("/konum")).toUtf8());
        // A value from the environment or from an earlier test would fill the quick-parent
        // password, and the tests that expect an empty field would fail.
        qunsetenv("NUVELA_KURUM_HIZLI_VELI_SIFRESI");
        // The directory answer is remembered within the process; without this a test could get the
        // answer of an earlier test's address.
        DiyanetLocationService::clearMemory();
        // Signing in comes last, when the service and its scenario are there to answer.
        signIn();
    }
    void cleanup() { tearDownPages(); }
    // The student form opened from the screen: a new student, or the row of `id`.
    QPointer<OgrenciIslemDialog> openForm(KurumOgrencilerGelismisView &view, qint64 id = 0)
    {
        // Although it stands among the slots this is no test: Qt Test runs only slots without
        // parameters.
        if (id == 0) {
            view.fab()->click();
        } else {
            // A row number is not an id, so the rows are searched. When no row has the id nothing
            // opens and the caller gets a null pointer, which it has to check.
            for (int r = 0; r < view.model()->rowCount(); ++r) {
                if (view.model()->kart(r).id == id)
                    view.handleOgrenciMenu(r, QStringLiteral("duzenle"));
            }
        }
        return view.findChild<OgrenciIslemDialog *>(QStringLiteral("ogrenciFormu"));
    }

    void titleCase_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Outer blanks go and inner runs shrink to one; each word then gets one capital and small
        // letters after it.
        QTest::newRow("blanks and capitals") << "  fen   LİSESİ "
                                             << "Fen Lisesi";
        QTest::newRow("dotted i") << "istanbul"
                                  << "İstanbul";
        QTest::newRow("dotless I") << "IŞIK"
                                   << "Işık";
        QTest::newRow("dotted capital") << "İZMİR"
                                        << "İzmir";
        QTest::newRow("dotless small") << "ılgın"
                                       << "Ilgın";
        // Text of digits, blanks and hyphens passes through unchanged.
        QTest::newRow("phone") << "0532 123-45 67"
                               << "0532 123-45 67";
        // Treated as words, "TR33" would become "Tr33"; the groups of an IBAN keep their capitals.
        QTest::newRow("iban groups") << "TR33 0006 1005"
                                     << "TR33 0006 1005";
        // An address is trimmed and otherwise left alone, capitals included.
        QTest::newRow("e-mail") << " Ali.Veli@Ornek.com "
                                << "Ali.Veli@Ornek.com";
        QTest::newRow("web") << "http://ORNEK.com"
                             << "http://ORNEK.com";
        // The web rule looks for the small-letter prefix. With a capital H the text counts as a
        // word, so ORNEK is lowered.
        QTest::newRow("Http is text") << "Http://ORNEK"
                                      << "Http://ornek";
        QTest::newRow("one letter") << "i"
                                    << "İ";
        // A run of line breaks counts as one gap and comes out as a single blank.
        QTest::newRow("tabs and line breaks split words") << "ali\tVELİ\n\nkaya"
                                                          << "Ali Veli Kaya";
        // The no-break space does not split words, so the V after it is lowered as if in mid-word.
        QTest::newRow("a no-break space stays in its word") << "ali\u00a0VELİ"
                                                            << "Ali\u00a0veli";
        // One letter is enough to leave the phone rule: the digits stay the same, but ABC becomes
        // Abc.
        QTest::newRow("digits with a letter are text") << "0532 ABC"
                                                       << "0532 Abc";
    }
    void titleCase()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(KullaniciMetin::tCase(in), out);
        // The JSON form accepts values that are no text: a number is written out, and null gives
        // an empty string.
        QCOMPARE(KullaniciMetin::tCase(Json(42)), QStringLiteral("42"));
        QCOMPARE(KullaniciMetin::tCase(Json()), QString());
    }

    // Ten digits are grouped 3-3-2-2 whatever marks stood between them; any other count of digits
    // comes back as typed.
    void phoneForms_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("ten digits") << "5321234567"
                                    << "532 123 45 67";
        // Brackets, blank and hyphen are dropped before counting, which leaves ten digits.
        QTest::newRow("brackets and hyphen") << "(532) 123-4567"
                                             << "532 123 45 67";
        QTest::newRow("grouped") << "532 123 45 67"
                                 << "532 123 45 67";
        // Eleven digits with the leading zero, so the text is not regrouped. The zero is not
        // stripped to reach ten.
        QTest::newRow("leading zero kept as typed") << "0532 123 45 67"
                                                    << "0532 123 45 67";
        // Twelve digits: the country code is not taken off either, and the typed grouping stays.
        QTest::newRow("country code kept as typed") << "+90 532 123 4567"
                                                    << "+90 532 123 4567";
        QTest::newRow("short") << "12345"
                               << "12345";
    }
    void phoneForms()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(KullaniciMetin::formatTelefon(in), out);
    }

    // Ages are measured from the fixed clock, 1 December 2025 at 12:00.
    void lastSeen_data()
    {
        QTest::addColumn<Json>("value");
        QTest::addColumn<QString>("text");
        // No value, the word "null" and unreadable text all count as never seen and give the
        // offline label.
        QTest::newRow("none") << Json() << "Çevrimdışı";
        QTest::newRow("null text") << Json("null") << "Çevrimdışı";
        QTest::newRow("unreadable") << Json("dün akşam") << "Çevrimdışı";
        // Five minutes ahead of the clock, as when two clocks differ, reads as just now and not as
        // a negative age.
        QTest::newRow("future") << Json("2025-12-01 12:05:00") << "Az önce";
        // 90 seconds are cut down to one full minute, not rounded to two. The T between date and
        // time is read like a blank.
        QTest::newRow("90 s") << Json("2025-12-01T11:58:30") << "1 dk önce";
        QTest::newRow("3 h") << Json("2025-12-01 09:00:00") << "3 sa önce";
        QTest::newRow("25 h") << Json("2025-11-30 11:00:00") << "Dün";
        // The label goes by elapsed hours, not by calendar days: the 29th is two dates back, but
        // 47 hours are still "Dün".
        QTest::newRow("47 h") << Json("2025-11-29 13:00:00") << "Dün";
        // One hour earlier than the row above makes 48 hours, and the count of days begins.
        QTest::newRow("48 h") << Json("2025-11-29 12:00:00") << "2 gün önce";
        // After eight days the date itself is shown, with a two-digit year.
        QTest::newRow("8 days") << Json("2025-11-23 12:00:00") << "23.11.25";
    }
    void lastSeen()
    {
        QFETCH(Json, value);
        QFETCH(QString, text);
        QCOMPARE(KullaniciMetin::sonGorulmeKisa(value, now), text);
    }

    // One JSON row in, and the parts of the card out; an empty class line or chip list means the
    // card leaves it out.
    void cardFromRow_data()
    {
        QTest::addColumn<Json>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("classLine");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("chips");
        // A null name gets the placeholder and its initial. A row without a tag counts as "Yeni".
        QTest::newRow("null name") << Json{{"id", 1}, {"ad_soyad", nullptr}} << "İsimsiz"
                                   << "İ"
                                   << ""
                                   << "Yeni" << QStringList{};
        // An empty name is not a null one: it stays empty and the initial becomes "?". A tag code
        // without a built-in name is shown as it is.
        QTest::newRow("empty name, custom tag")
            << Json{{"id", 1}, {"ad_soyad", ""}, {"etiket", "burslu"}} << ""
            << "?"
            << ""
            << "burslu" << QStringList{};
        // The class comes as a number and the branch as a small letter; the line joins them and
        // raises the letter.
        QTest::newRow("class and branch")
            << Json{{"id", 1}, {"ad_soyad", "ALİ"}, {"sinif", 10}, {"sinif_subesi_adi", "a"}}
            << "Ali"
            << "A"
            << "10 • A Şubesi"
            << "Yeni" << QStringList{};
        // Three parents share one chip: the first name, then +2 for the others. The phone, shown
        // for a single parent, is left out here.
        QTest::newRow("three parents")
            << Json{{"id", 1},
                    {"ad_soyad", "x"},
                    {"etiket", "iyi"},
                    {"veliler",
                     Json::array({Json{{"ad_soyad", "AYŞE KAYA"}, {"telefon", "5321234567"}},
                                  Json{{"ad_soyad", "B"}},
                                  Json{{"ad_soyad", "C"}}})}}
            << "X"
            << "X"
            << ""
            << "İyi" << QStringList{"Ayşe Kaya +2"};
        // Without a list of parents the flat name and phone fields serve as the one parent, and
        // the phone is grouped.
        QTest::newRow("one parent with phone, null parent name ignored")
            << Json{{"id", 1},
                    {"ad_soyad", "x"},
                    {"veli_adi", "Derya"},
                    {"veli_telefon", "5321234567"}}
            << "X"
            << "X"
            << ""
            << "Yeni" << QStringList{"Derya · 532 123 45 67"};
        // The word "null" sent as text counts as no name, so there is no chip.
        QTest::newRow("no parent when its name is null")
            << Json{{"id", 1}, {"ad_soyad", "x"}, {"veli_adi", "null"}} << "X"
            << "X"
            << ""
            << "Yeni" << QStringList{};
        // The note has 41 characters, one over the limit, so 40 remain and an ellipsis follows.
        // The expected list also fixes the order of grade, family status and note.
        QTest::newRow("long note, grade and status")
            << Json{{"id", 1},
                    {"ad_soyad", "x"},
                    {"obp_puani", 88.5},
                    {"anne_baba_durumu", "ayri"},
                    {"bilgi_notu", std::string(41, 'n')}}
            << "X"
            << "X"
            << ""
            << "Yeni" << QStringList{"OBP 88.5", "Anne-Baba Ayrı", QString(40, u'n') + u'…'};
    }
    void cardFromRow()
    {
        QFETCH(Json, row);
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QFETCH(QString, classLine);
        QFETCH(QString, tag);
        QFETCH(QStringList, chips);
        // The clock is passed in because the card also works out its last-seen text.
        const OgrenciKarti k = OgrenciKarti::from(row, now);
        QCOMPARE(k.ad, name);
        QCOMPARE(k.bas, initial);
        QCOMPARE(k.sinifSatiri, classLine);
        QCOMPARE(k.etiketAdi, tag);
        QStringList texts;
        for (const auto &c : k.cipler)
            texts.append(c.text);
        QCOMPARE(texts, chips);
    }

    void onlineOnlyWhenExactlyTrue()
    {
        // Numbers and text that look like true must not light the online mark; the JSON value has
        // to be the boolean.
        for (const Json &value : {Json(1), Json("1"), Json("true")})
            QVERIFY(!OgrenciKarti::from(Json{{"id", 1}, {"is_online", value}}, now).online);
        // An online student reads as online even though the row has no last-seen time.
        QCOMPARE(OgrenciKarti::from(Json{{"id", 1}, {"is_online", true}}, now).sonGorulme,
                 QStringLiteral("Çevrimiçi"));
    }

    // The floating button is a leaf-green pill 44 px high with a bold label
    // in both modes, after a switch to dark and back.
    void floatingButtonKeepsItsLookInBothModes()
    {
        // The view is built under a known theme, whatever the test before left behind.
        AppTheme::apply(AppTheme::lightTheme());
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        view.show();
        QPushButton *fab = view.fab();
        // Light comes a second time so that a colour or font kept from the dark pass would show
        // up.
        for (const bool dark : {false, true, false}) {
            AppTheme::apply(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
            // The height is retried because a theme switch may need a turn of the event loop to
            // reach the layout.
            QTRY_COMPARE(fab->height(), 44);
            QVERIFY(fab->font().bold());
            const QImage image = fab->grab().toImage();
            // The colour is read from the painted image, at a point near the left end at half
            // height, since a styled background need not appear in the palette.
            QCOMPARE(image.pixelColor(12, image.height() / 2).rgb(), KurumUi::leaf().rgb());
            QCOMPARE(fab->palette().color(QPalette::ButtonText).rgb(), QColor(Qt::white).rgb());
        }
    }

    // The cards of the scenario's students; ticking one turns the floating
    // button into the bulk button; the bulk tag dialog says how many and
    // sends once.
    void screenShowsStudentsAndBulkTags()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        // The scenario has nine students, and the page is ready when all nine are rows of the
        // model.
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("kurum_ogrenciler"), width, 900);
        QCOMPARE(view.fab()->text(), QStringLiteral("Öğrenci Ekle"));

        // The ticks go through real clicks on the painted boxes, so the delegate's hit areas are
        // tested along with the count.
        click(view, 0, OgrenciKartDelegate::Alan::secim);
        click(view, 3, OgrenciKartDelegate::Alan::secim);
        QCOMPARE(view.fab()->text(), QStringLiteral("Toplu İşlem (2)"));
        QVERIFY(!view.fab()->isHidden());
        TestSupport::saveScreenshot(&view, QStringLiteral("kurum_ogrenciler_secili"), 900, 900);

        auto c = KurumKullaniciController::bul();
        // A ticked student the filter hides is counted in the confirmation.
        c->filterByEtiket(QStringLiteral("iyi"));
        // The filter leaves one row, yet both ticks survive: two chosen less one visible gives the
        // one hidden student named in the dialog.
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 1; }));
        QCOMPARE(c->seciliOgrenciler().size(), 2);

        // No single student is given, so the dialog works on the ticked ones.
        auto *dialog = OgrenciDialoglari::etiket(c, std::nullopt, QString(), &view);
        dialog->show();
        bool summarised = false;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            summarised
                |= label->text()
                   == QStringLiteral("2 öğrenci seçili (1 tanesi şu anki filtrede görünmüyor)");
        QVERIFY(summarised);
        dialog->findChild<QPushButton *>(QStringLiteral("etiket_riskli"))->click();
        TestSupport::saveScreenshot(dialog, QStringLiteral("kurum_ogrenci_toplu_etiket"));
        // The log is emptied just before sending, so the count below contains nothing from loading
        // the page.
        service->clear();
        dialog->onayButonu()->click();
        // Checked without running the event loop in between: the button must be busy before the
        // click returns, or a second press could slip through.
        QVERIFY(dialog->onayButonu()->isBusy());
        dialog->gonder(); // a second press while busy sends nothing
        QVERIFY(waitUntil([&] { return !dialog->isVisible(); }));
        // Both students go in one request.
        QCOMPARE(actions(kOgrenci(), QStringLiteral("etiket_guncelle")).size(), 1);
        QCOMPARE(notifier->last().message, QStringLiteral("2 öğrenci için etiket güncellendi"));
        // A bulk action that succeeded also drops the ticks.
        QVERIFY(c->seciliOgrenciler().isEmpty());
        delete dialog;
    }

    // A tag made from a student's tag dialog: the dialog gives way to the
    // new tag's, whose name field has the focus, and opens again for the
    // same student with the new tag at the end.
    void newTagReopensTheTagDialog()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        // The name is kept from before the dialogs, to recognise that the reopened one belongs to
        // the same student.
        const QString ad = view.model()->kart(0).ad;
        view.handleOgrenciMenu(0, QStringLiteral("etiket"));
        // A guarded pointer, because the dialog may be deleted when it gives way to the next one.
        QPointer<QDialog> tags = view.findChild<QDialog *>(QStringLiteral("etiketDialog"));
        QVERIFY(tags);
        QTRY_VERIFY(tags->isVisible());
        tags->findChild<QPushButton *>(QStringLiteral("yeniEtiket"))->click();
        // Hidden or already deleted both count as having given way.
        QTRY_VERIFY(!tags || !tags->isVisible());
        QPointer<OgrenciIslemDialog> create
            = view.findChild<OgrenciIslemDialog *>(QStringLiteral("ozelEtiketDialog"));
        QVERIFY(create);
        QTRY_VERIFY(create->isVisible());
        auto *name = create->findChild<QLineEdit *>(QStringLiteral("etiketAdi"));
        // Focus arrives only when the window has become active, so it is retried before the keys
        // are typed.
        QTRY_COMPARE(QApplication::focusWidget(), name);
        QTest::keyClicks(name, QStringLiteral("Burslu Yeni"));
        create->onayButonu()->click();
        // This waits until the dialog is destroyed, not just hidden; by then the tag has been sent
        // and accepted.
        QVERIFY(waitUntil([&] { return !create; }, 5000));
        OgrenciIslemDialog *again = nullptr;
        QVERIFY(waitUntil([&] {
            // The first dialog may still be among the children under the same name, so the visible
            // one is taken.
            for (auto *d : view.findChildren<OgrenciIslemDialog *>(QStringLiteral("etiketDialog")))
                if (d->isVisible())
                    again = d;
            return again != nullptr;
        }));
        QStringList rows;
        for (QPushButton *b : again->findChildren<QPushButton *>()) {
            // Tag buttons carry their code in the "kod" property; the other buttons have none and
            // stay out of the list.
            if (!b->property("kod").toString().isEmpty())
                rows.append(b->text());
        }
        QVERIFY2(!rows.isEmpty() && rows.last().contains(QStringLiteral("Burslu Yeni")),
                 qPrintable(rows.join('|')));
        bool forTheSameStudent = false;
        // The student's name stands only in the heading, so the labels are searched for the full
        // text.
        for (QLabel *l : again->findChildren<QLabel *>())
            forTheSameStudent |= l->text() == QStringLiteral("Etiket — ") + ad;
        QVERIFY(forTheSameStudent);
        again->reject();
    }

    void passwordDialogRefusesShortPasswords()
    {
        KurumOgrencilerGelismisView view(true);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() > 0; }));
        auto c = KurumKullaniciController::bul();
        auto *d = OgrenciDialoglari::sifre(c, 101, QStringLiteral("Mert Kaya"), &view);
        d->show();
        auto *field = d->findChild<QLineEdit *>(QStringLiteral("yeniSifre"));
        // Seven characters as typed but three without the blanks: the length is judged after
        // trimming.
        field->setText(QStringLiteral("  abc  "));
        service->clear();
        d->gonder();
        QCOMPARE(notifier->last().message, QStringLiteral("Şifre en az 4 karakter olmalı"));
        QVERIFY(d->isVisible());
        // The refusal happens in the dialog, before any request.
        QCOMPARE(service->requests().size(), 0);
        field->setText(QStringLiteral(" abcd "));
        // Return in the field sends just like the button.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return !d->isVisible(); }));
        // Passwords go to the user service, not to the student service that most other actions
        // here use.
        const auto sent = actions(QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php"),
                                  QStringLiteral("sifre_guncelle"));
        QCOMPARE(sent.size(), 1);
        // What is sent is the trimmed text, the same that was measured.
        QCOMPARE(json::stringAt(sent[0].json, "yeni_sifre"), QStringLiteral("abcd"));
        delete d;
    }

    // The form checks before it sends, sends once while busy, and an edit
    // sends an emptied phone as cleared.
    void studentFormAddsAndEdits()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        view.fab()->click();
        // The dialog deletes itself once it closes.
        QPointer<OgrenciIslemDialog> d
            = view.findChild<OgrenciIslemDialog *>(QStringLiteral("ogrenciFormu"));
        QVERIFY(d);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(d, QStringLiteral("kurum_ogrenci_formu"), width, 760);
        // The name is filled in first, so the only complaint left is the password, and nothing may
        // be sent.
        d->findChild<QLineEdit *>(QStringLiteral("adSoyad"))->setText(QStringLiteral(" Ela Su "));
        service->clear();
        d->gonder();
        QCOMPARE(notifier->last().message, QStringLiteral("Şifre en az 4 karakter olmalı"));
        QCOMPARE(actions(kOgrenci(), QStringLiteral("ogrenci_ekle")).size(), 0);
        d->findChild<QLineEdit *>(QStringLiteral("sifre"))->setText(QStringLiteral("abcd"));
        // The class takes the institution's class level of its name and offers its branches.
        auto *kademe = d->findChild<QComboBox *>(QStringLiteral("kademe"));
        auto *sinif = d->findChild<QComboBox *>(QStringLiteral("sinif"));
        auto *sube = d->findChild<QComboBox *>(QStringLiteral("sube"));
        // The boxes are set from the outside in: level, then class, then branch. The choices of a
        // box depend on the one before it, so another order would look up entries that are not
        // there yet.
        kademe->setCurrentIndex(kademe->findData(QStringLiteral("lise")));
        sinif->setCurrentIndex(sinif->findData(QStringLiteral("9. Sınıf")));
        // The branches of the class are loaded, so the box has to fill before B can be found in
        // it.
        QVERIFY(waitUntil([&] { return sube->count() == 3; })); // none, A, B
        sube->setCurrentIndex(sube->findText(QStringLiteral("B")));
        d->gonder();
        d->gonder(); // a second press while busy sends nothing
        // The form may already be deleted when the condition is looked at again, so the guarded
        // pointer is tested first.
        QVERIFY(waitUntil([&] { return !d || !d->isVisible(); }));
        const auto added = actions(kOgrenci(), QStringLiteral("ogrenci_ekle"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(json::stringAt(added[0].json, "ad_soyad"), QStringLiteral("Ela Su"));
        // For a new student an empty phone is left out of the request; the edit below treats it
        // differently.
        QVERIFY(!json::has(added[0].json, "telefon"));
        // The class is sent both as the id of the institution's class level and as its name, the
        // branch as its id.
        QCOMPARE(json::intAt(added[0].json, "sinif_duzeyi_id"), 1);
        QCOMPARE(json::intAt(added[0].json, "sinif_subesi_id"), 12);
        QCOMPARE(json::stringAt(added[0].json, "sinif"), QStringLiteral("9. Sınıf"));
        QCOMPARE(notifier->last().message, QStringLiteral("Öğrenci eklendi"));

        view.handleOgrenciMenu(0, QStringLiteral("duzenle"));
        d = view.findChild<OgrenciIslemDialog *>(QStringLiteral("ogrenciFormu"));
        QVERIFY(d && d->isVisible());
        auto *ad = d->findChild<QLineEdit *>(QStringLiteral("adSoyad"));
        // Compared with the raw record, not with the card, because the card changes the case of
        // the name for display.
        QCOMPARE(ad->text(), ModelJson::text(view.model()->row(0), "ad_soyad"));
        d->findChild<QLineEdit *>(QStringLiteral("telefon"))->clear();
        service->clear();
        d->gonder();
        QVERIFY(waitUntil([&] { return !d || !d->isVisible(); }));
        const auto edited = actions(kOgrenci(), QStringLiteral("ogrenci_guncelle"));
        QCOMPARE(edited.size(), 1);
        // Here the key has to be there with null: that is how an emptied field differs from one
        // that is not mentioned.
        QVERIFY(json::has(edited[0].json, "telefon"));
        QVERIFY(json::member(edited[0].json, "telefon").is_null());
        // An edit does not need a password, and a field left empty is not sent as a new one.
        QVERIFY(!json::has(edited[0].json, "sifre"));
        QCOMPARE(notifier->last().message, QStringLiteral("Öğrenci güncellendi"));
    }

    // The birth-date picker opens on the day fourteen years ago, from
    // 1 January 1980 to today; the picked day is sent, an untouched one is not
    // changed.
    void birthDatePickerOpensFourteenYearsAgo()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        QPointer<OgrenciIslemDialog> d = openForm(view);
        QVERIFY(d);
        auto *dogum = d->findChild<DatePicker *>(QStringLiteral("dogumGunu"));
        QVERIFY(dogum);
        QCOMPARE(dogum->text(), QStringLiteral("Tarih seçin"));
        // The page clock, fixed to 1 December 2025, so the picker should open on 1 December 2011.
        const QDate today = Clock::now().date();
        // The answer is queued before the picker opens; no value stands for a cancelled choice.
        DatePicker::answerNext(std::nullopt);
        dogum->openPicker();
        QCOMPARE(DatePicker::lastRequest()->initial, today.addYears(-14));
        QCOMPARE(DatePicker::lastRequest()->first, QDate(1980, 1, 1));
        QCOMPARE(DatePicker::lastRequest()->last, today);
        // Cancelling leaves the date unset, not set to the day the picker opened on.
        QCOMPARE(dogum->date(), std::nullopt);
        DatePicker::answerNext(QDate(2011, 4, 3));
        dogum->openPicker();
        // The button shows day and month without leading zeros, while the request below carries
        // the ISO form 2011-04-03.
        QCOMPARE(dogum->text(), QStringLiteral("3/4/2011"));
        d->findChild<QLineEdit *>(QStringLiteral("adSoyad"))->setText(QStringLiteral("Ela Su"));
        d->findChild<QLineEdit *>(QStringLiteral("sifre"))->setText(QStringLiteral("abcd"));
        auto *kademe = d->findChild<QComboBox *>(QStringLiteral("kademe"));
        auto *sinif = d->findChild<QComboBox *>(QStringLiteral("sinif"));
        // A level and a class are chosen along with name and password, so that nothing but the
        // date is at issue when the form is sent.
        kademe->setCurrentIndex(kademe->findData(QStringLiteral("lise")));
        sinif->setCurrentIndex(sinif->findData(QStringLiteral("9. Sınıf")));
        service->clear();
        d->gonder();
        QVERIFY(waitUntil([&] { return !d || !d->isVisible(); }));
        const auto added = actions(kOgrenci(), QStringLiteral("ogrenci_ekle"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(json::stringAt(added[0].json, "dogum_gunu"), QStringLiteral("2011-04-03"));
    }

    // Saved with no change, an edit sends the stored city, district and phone
    // as stored, though the directory spells them in capitals.
    void untouchedEditKeepsTheStoredSpelling()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        view.show();
        auto c = KurumKullaniciController::bul();
        // The record is made by hand, with mixed-case places, a phone with a leading zero and a
        // parent without an id, and goes straight into the form.
        const Json row{{"id", 101},
                       {"ad_soyad", "Ela Su"},
                       {"telefon", "0532 111 22 33"},
                       {"sehir", "İstanbul"},
                       {"ilce", "Kadıköy"},
                       {"veliler", Json::array({Json{{"ad_soyad", "Ayşe Su"}}})}};
        QPointer<OgrenciIslemDialog> d = OgrenciDialoglari::ogrenciFormu(c, row, &view);
        d->open();
        auto *ilce = d->findChild<QComboBox *>(QStringLiteral("ilce"));
        QVERIFY(waitUntil([&] {
            // Looked up again on each turn, because the box may be made only when the directory
            // has arrived.
            ilce = d->findChild<QComboBox *>(QStringLiteral("ilce"));
            return ilce && ilce->currentIndex() >= 0;
        }));
        // The box shows the directory's capitals, which is why the body below is checked for the
        // stored spelling.
        QCOMPARE(ilce->currentText(), QStringLiteral("KADIKÖY"));
        service->clear();
        d->gonder();
        QVERIFY(waitUntil([&] { return !d || !d->isVisible(); }));
        const auto edited = actions(kOgrenci(), QStringLiteral("ogrenci_guncelle"));
        QCOMPARE(edited.size(), 1);
        const Json &body = edited[0].json;
        QCOMPARE(json::stringAt(body, "sehir"), QStringLiteral("İstanbul"));
        QCOMPARE(json::stringAt(body, "ilce"), QStringLiteral("Kadıköy"));
        // Eleven digits stay as stored; sending the field unchanged must not regroup them.
        QCOMPARE(json::stringAt(body, "telefon"), QStringLiteral("0532 111 22 33"));
        QVERIFY(!json::has(body, "veli_ids")); // parents named without ids stay linked
        // The record had no notes, and an empty field that was empty before is not sent.
        QVERIFY(!json::has(body, "notlar"));
    }

    void deleteAsksFirstAndReloads()
    {
        KurumOgrencilerGelismisView view(true);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        // The row of the student is found by id, since the position in the list is not fixed by
        // it.
        int row = -1;
        for (int r = 0; r < view.model()->rowCount(); ++r) {
            if (view.model()->kart(r).id == 104)
                row = r;
        }
        QVERIFY(row >= 0);
        service->clear();
        // The menu action only opens the question; the request waits for its button.
        view.handleOgrenciMenu(row, QStringLiteral("sil"));
        auto *d = view.findChild<OgrenciIslemDialog *>(QStringLiteral("ogrenciSilDialog"));
        QVERIFY(d);
        QCOMPARE(service->requests().size(), 0); // nothing before the answer
        d->onayButonu()->click();
        // The count falls from nine to eight once the list has been renewed after the deletion.
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 8; }, 5000));
        QCOMPARE(notifier->last().title, QStringLiteral("Silindi"));
    }

    // Nothing is sent before "Ekle"; then the kept rows go in one request
    // and the list shows them.
    void csvImportConfirmsAndSendsOnce()
    {
        KurumOgrencilerGelismisView view(true);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("yeni_ogrenciler.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ad_soyad;sifre;telefon;etiket\r\nSelin Koç;abcd;05321112233;iyi\r\n"
                   "Baran Uç;12;;\r\nNil Su;efgh;;\r\n");
        file.close();
        // The recorder has to exist, with its answer queued, before the import asks for a file; no
        // native dialog then opens.
        RecordingFileDialogs pickers;
        pickers.setNextOpen({path});
        service->clear();
        OgrenciCsvDialog *d = OgrenciCsvDialog::ac(KurumKullaniciController::bul(), &view);
        QVERIFY(d);
        // Three rows less the refused one leave two. A bad row does not stop the others.
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("csvSayisi"))->text(),
                 QStringLiteral("2 öğrenci eklenecek. Devam edilsin mi?"));
        QVERIFY(d->findChild<QPlainTextEdit *>(QStringLiteral("csvHatalari"))
                    ->toPlainText()
                    .contains(QStringLiteral("Satır 3: şifre en az 4 karakter olmalı")));
        QCOMPARE(service->requests().size(), 0);
        TestSupport::saveScreenshot(d, QStringLiteral("kurum_ogrenci_csv_onay"));
        d->onayButonu()->click();
        // Right after the click, so the dialog is still busy and this second send must not lead to
        // a second request.
        d->gonder();
        // Nine students plus the two imported ones.
        QVERIFY(waitUntil([&] { return view.model()->rowCount() == 11; }, 5000));
        const auto sent = actions(kOgrenci(), QStringLiteral("toplu_ogrenci_ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::listAt(sent[0].json, "ogrenciler").size(), size_t(2));
        // Only the file's name is sent, without its folder.
        QCOMPARE(json::stringAt(sent[0].json, "dosya_adi"), QStringLiteral("yeni_ogrenciler.csv"));
        // The number goes out as it stands in the file, without the grouping used for display.
        QCOMPARE(json::stringAt(json::listAt(sent[0].json, "ogrenciler")[0], "telefon"),
                 QStringLiteral("05321112233"));
        QCOMPARE(notifier->last().title, QStringLiteral("Tamamlandı ✅"));
        QCOMPARE(notifier->last().message, QStringLiteral("2 öğrenci eklendi"));
    }

    void csvWithAWrongHeaderOpensNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header has no ad_soyad column, so the rows below it cannot be used and the file is
        // refused as a whole.
        file.write("isim,sifre\nAli,abcd\n");
        file.close();
        RecordingFileDialogs pickers;
        pickers.setNextOpen({path});
        // A bare widget will do as parent, since no dialog is to appear.
        QWidget parent;
        service->clear();
        // A null result tells the caller that there is nothing to show; the reason went to the
        // notifier.
        QVERIFY(!OgrenciCsvDialog::ac(KurumKullaniciController::bul(), &parent));
        QCOMPARE(notifier->last().message,
                 QStringLiteral("CSV başlık satırında \"ad_soyad\" sütunu yok."));
        QCOMPARE(service->requests().size(), 0);
    }

    void cardsFollowTheWidth()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(500, 900);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        // One student is followed by id, so both heights belong to the same card.
        int row = -1;
        for (int r = 0; r < view.model()->rowCount(); ++r) {
            if (view.model()->kart(r).id == 101)
                row = r;
        }
        // Measured afresh on each call, because the row's rectangle changes with the layout after
        // a resize.
        const auto height = [&] {
            return view.list()->visualRect(view.model()->index(row)).height();
        };
        const int narrow = height();
        view.resize(1400, 900);
        // More width lets the card's contents share lines, so the row must get lower. The wait
        // covers the delayed layout.
        QVERIFY(waitUntil([&] { return height() < narrow; }));
        const QRect rect = view.list()->visualRect(view.model()->index(row));
        // A row is the card plus a gap of 10, so a card 120 high sits in a row of 130.
        QCOMPARE(rect.height(),
                 OgrenciKartDelegate::geometri(rect, view.model()->kart(row)).kart.height() + 10);
    }

    // A dialog closed while its request is in flight: the late reply
    // touches nothing that is gone, and the next page works.
    void dialogDroppedWhileItsRequestRuns()
    {
        auto c = KurumKullaniciController::bul();
        FakeService::Reply slow = FakeService::json(Json{{"success", true}});
        // The delay keeps the request open long enough for the page to be destroyed while it runs.
        slow.delay = std::chrono::milliseconds(400);
        service->enqueue(QStringLiteral("kurum/kurum/kurum_ogrenci_yonetimi.php"), slow);
        // Made with new, because it is destroyed in the middle of the test.
        auto *page = new KurumOgrencilerGelismisView(true);
        page->show();
        auto *d = OgrenciDialoglari::dersAta(c, 101, QStringLiteral("Mert Koç"), page);
        d->show();
        d->findChild<QLineEdit *>(QStringLiteral("dersAdi"))->setText(QStringLiteral("Fizik"));
        d->gonder();
        // Proves that the request is under way before its dialog goes.
        QVERIFY(d->onayButonu()->isBusy());
        delete page; // takes the dialog with it
        // 600 ms is more than the reply's 400, so the late reply has arrived when the checks run.
        QTest::qWait(600);
        // The result is still reported although neither dialog nor page is left.
        QCOMPARE(notifier->last().message, QStringLiteral("Ders atandı"));
        KurumOgrencilerGelismisView next(true);
        QVERIFY(openPage(next, [&] { return next.model()->rowCount() == 9; }));
    }

    // "Yeni" adds a parent on the spot and chooses it: busy until the reply,
    // one request per press, and the new id goes with the student.
    void quickParentIsChosenAndSentWithTheStudent()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        QPointer<OgrenciIslemDialog> form = openForm(view);
        QVERIFY(form);
        // Found by its type: the form holds one parent picker.
        auto *veliler = form->findChild<VeliSecici *>();
        // With no parent chosen the form says so in place of the chips.
        QVERIFY(form->findChild<QLabel *>(QStringLiteral("veliYok"))->isVisibleTo(form));
        OgrenciIslemDialog *quick = veliler->hizliEkle();
        // No default password configured: the user has to type one.
        auto *sifre = quick->findChild<QLineEdit *>(QStringLiteral("veliSifre"));
        QVERIFY(sifre->text().isEmpty());
        // The blanks around the name are there to be trimmed; the request further down has them
        // removed.
        quick->findChild<QLineEdit *>(QStringLiteral("veliAd"))
            ->setText(QStringLiteral(" Ayla Kaya "));
        service->clear();
        quick->gonder();
        QCOMPARE(notifier->last().message, QStringLiteral("Şifre en az 4 karakter"));
        // The password is checked in the quick dialog, so nothing is sent and the dialog stays for
        // another try.
        QCOMPARE(service->requests().size(), 0);
        sifre->setText(QStringLiteral("abcd"));
        // After a successful send the dialog may be deleted, so the wait goes through a guarded
        // pointer and not through quick.
        QPointer<OgrenciIslemDialog> guard(quick);
        quick->gonder();
        QVERIFY(quick->onayButonu()->isBusy());
        quick->gonder(); // a second press while busy sends nothing
        QVERIFY(waitUntil([&] { return !guard || !guard->isVisible(); }));
        const auto sent = actions(QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php"),
                                  QStringLiteral("kullanici_ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent[0].json, "ad_soyad"), QStringLiteral("Ayla Kaya"));
        QVERIFY(!json::has(sent[0].json, "telefon"));
        // The new parent is chosen without any tick by the user.
        QCOMPARE(veliler->ids().size(), 1);
        const qint64 yeni = veliler->ids().first();
        // The scenario's own parents are 1 to 3, so a higher id must come from the request just
        // made.
        QVERIFY(yeni > 3);
        // A chip's object name ends in the parent's id, which ties it to the new parent.
        auto *cip = form->findChild<QWidget *>(QStringLiteral("veliCip_%1").arg(yeni));
        QVERIFY(cip);
        TestSupport::saveScreenshot(form, QStringLiteral("kurum_ogrenci_formu_veli"), 500, 900);

        form->findChild<QLineEdit *>(QStringLiteral("adSoyad"))->setText(QStringLiteral("Ela Su"));
        form->findChild<QLineEdit *>(QStringLiteral("sifre"))->setText(QStringLiteral("abcd"));
        service->clear();
        form->gonder();
        QVERIFY(waitUntil([&] { return !form || !form->isVisible(); }));
        const auto added = actions(kOgrenci(), QStringLiteral("ogrenci_ekle"));
        QCOMPARE(added.size(), 1);
        // Comparing the written-out array also rules out a second id or an id sent as text.
        QCOMPARE(json::dumpString(json::member(added[0].json, "veli_ids")),
                 json::dumpString(Json::array({yeni})));
    }

    void quickParentStartsWithTheConfiguredPassword()
    {
        // Set before the dialog is made, since the field is filled from it when the dialog opens.
        qputenv("NUVELA_KURUM_HIZLI_VELI_SIFRESI", "veli2025");
        auto c = KurumKullaniciController::bul();
        VeliSecici secici(c, {});
        QPointer<OgrenciIslemDialog> quick = secici.hizliEkle();
        QCOMPARE(quick->findChild<QLineEdit *>(QStringLiteral("veliSifre"))->text(),
                 QStringLiteral("veli2025"));
        // Taken back for the tests that follow. When the compare above fails this line is not
        // reached, and the next init clears the variable.
        qunsetenv("NUVELA_KURUM_HIZLI_VELI_SIFRESI");
        delete quick;
    }

    // The picker finds parents by any case and by digits inside the phone,
    // and a tick chooses a parent once; the chips follow the parents' order.
    void parentPickerSearchesAndTicks_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty: all") << "" << QStringList{"veli_1", "veli_2", "veli_3"};
        // Capitals find the name in mixed case, with Ü and Y folded as well.
        QTest::newRow("capitals") << "HÜLYA" << QStringList{"veli_1"};
        QTest::newRow("digits inside the phone") << "666" << QStringList{"veli_2"};
        QTest::newRow("nobody") << "zzz" << QStringList{};
    }
    void parentPickerSearchesAndTicks()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        auto c = KurumKullaniciController::bul();
        // The parents have to be in the controller before the picker is built on it.
        run(c->loadVeliler());
        QWidget window;
        window.resize(700, 800);
        // Parent 3 is chosen from the start, as when a student who has a parent is edited.
        auto *secici = new VeliSecici(c, {3}, &window);
        window.show();
        secici->listeyiAc();
        auto *sheet = window.findChild<OgrenciSheet *>(QStringLiteral("veliSecListesi"));
        QVERIFY(sheet);
        sheet->findChild<QLineEdit *>(QStringLiteral("veliAra"))->setText(query);
        auto *liste = sheet->findChild<QListView *>(QStringLiteral("veliListesi"));
        QVERIFY(liste);
        // The lines are read and ticked through the model, so the test does not depend on which of
        // them are scrolled into view.
        QAbstractItemModel *satirlar = liste->model();
        QStringList names;
        // Each line carries its parent's id in the user role.
        for (int r = 0; r < satirlar->rowCount(); ++r)
            names.append(QStringLiteral("veli_%1").arg(
                satirlar->index(r, 0).data(Qt::UserRole).toLongLong()));
        // Sorted, so this compares which parents are shown and not their order.
        names.sort();
        QCOMPARE(names, shown);
        // A tick of a parent: the line of that id, checked or not.
        const auto tikla = [&](qint64 id, bool on) {
            // Writes the check state as a click in the list would, and does nothing when no line
            // has the id.
            for (int r = 0; r < satirlar->rowCount(); ++r) {
                if (satirlar->index(r, 0).data(Qt::UserRole).toLongLong() == id)
                    satirlar->setData(satirlar->index(r, 0),
                                      on ? Qt::Checked : Qt::Unchecked,
                                      Qt::CheckStateRole);
            }
        };
        // A parent without a line counts as unticked.
        const auto tikli = [&](qint64 id) {
            for (int r = 0; r < satirlar->rowCount(); ++r) {
                if (satirlar->index(r, 0).data(Qt::UserRole).toLongLong() == id)
                    return satirlar->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            }
            return false;
        };
        // The notice appears exactly when the search leaves no line.
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("veliBulunamadi"))->isVisibleTo(sheet),
                 shown.isEmpty());
        // The ticking needs the lines of parents 1 and 3 together, and only the empty query shows
        // both.
        if (query.isEmpty()) {
            TestSupport::saveScreenshot(
                &window, QStringLiteral("kurum_veli_sec_listesi"), 500, 800);
            QVERIFY(tikli(3) && !tikli(1));
            tikla(1, true);
            // The tick on the line above has already chosen parent 1, so this call must change
            // nothing.
            secici->ekle(1); // already chosen: not twice
            // The ids keep the order in which they were chosen, 3 before 1, while the chips follow
            // the parents' order. That makes 1 the primary chip.
            QCOMPARE(secici->ids(), (QList<qint64>{3, 1}));
            QVERIFY(tikli(1));
            // The first chip in the parents' order is the primary one.
            QVERIFY(window.findChild<QWidget *>(QStringLiteral("veliCip_1")));
            bool birincil = false;
            for (QLabel *l : window.findChildren<QLabel *>())
                birincil |= l->text() == QStringLiteral("Hülya Arslan (Birincil)");
            QVERIFY(birincil);
            tikla(3, false);
            QCOMPARE(secici->ids(), (QList<qint64>{1}));
            // The link runs both ways: ticking adds a chip, and removing the chip has to untick
            // the line while the list is open.
            secici->cikar(1); // a chip's cross unticks its line
            QVERIFY(!tikli(1));
        }
    }

    // A stored city in another spelling selects its province, the stored
    // district is selected from the directory, a new province empties the
    // district, and an unreadable directory leaves two text inputs.
    void cityAndDistrictFromTheDirectory()
    {
        // Blanks and small letters differ from the directory's İSTANBUL; the match works on the
        // folded form that the folding test covers.
        SehirIlceSecici secici(QStringLiteral(" istanbul "), QStringLiteral("Kadıköy"));
        secici.show();
        // Looked up on each call, because the box does not exist until the directory has been
        // read.
        auto il = [&] {
            return secici.findChild<QComboBox *>(QStringLiteral("sehir"));
        };
        QVERIFY(waitUntil([&] { return il() != nullptr; }));
        QCOMPARE(il()->currentText(), QStringLiteral("İSTANBUL"));
        auto *ilce = secici.findChild<QComboBox *>(QStringLiteral("ilce"));
        // The districts come after the provinces, so a second wait is needed before one can be
        // selected.
        QVERIFY(waitUntil([&] { return ilce->currentIndex() >= 0; }));
        QCOMPARE(ilce->currentText(), QStringLiteral("KADIKÖY"));
        // The two getters differ: the district is already in the directory's spelling, while the
        // province keeps the stored text, blanks included, until another one is picked.
        QCOMPARE(secici.ilce(), QStringLiteral("KADIKÖY"));
        QCOMPARE(secici.sehir(), QStringLiteral(" istanbul "));
        const int ankara = il()->findText(QStringLiteral("ANKARA"));
        il()->setCurrentIndex(ankara);
        QCOMPARE(secici.sehir(), QStringLiteral("ANKARA"));
        // The old district belongs to the old province, so it goes at once and not when the new
        // list arrives.
        QVERIFY(secici.ilce().isEmpty());
        // Waits for all 25 districts of the new province and for the box to be usable again.
        QVERIFY(waitUntil([&] { return ilce->count() == 25 && ilce->isEnabled(); }));
        // No district is preselected; the user has to choose one.
        QCOMPARE(ilce->currentIndex(), -1);

        // A port on which nothing listens makes the directory unreachable. init sets the address
        // again for the next test.
        qputenv("NUVELA_KONUM_DIZINI_BASE_URL",
                QStringLiteral("http://127.0.0.1:%1").arg(FakeService::closedPort()).toUtf8());
        // Without this the directory remembered from the first half would be used and the failure
        // would not show.
        DiyanetLocationService::clearMemory();
        SehirIlceSecici yazili(QStringLiteral("Kars"), QStringLiteral("Merkez"));
        // hazir turns true after a failed load too, which lets the test wait for the text inputs.
        QVERIFY(waitUntil([&] { return yazili.hazir(); }, 5000));
        auto *metin = yazili.findChild<QLineEdit *>(QStringLiteral("ilceMetni"));
        QVERIFY(metin);
        // The stored province survives the failed load, so saving the form would not lose it.
        QCOMPARE(yazili.sehir(), QStringLiteral("Kars"));
        metin->setText(QStringLiteral("Sarıkamış"));
        QCOMPARE(yazili.ilce(), QStringLiteral("Sarıkamış"));
    }

    // Every form of a session shows the drop-downs from the one directory answer.
    void everyLaterFormGetsTheDropDowns()
    {
        // Three rounds, because the first is the one that fetches the directory and the later ones
        // find it remembered.
        for (int form = 0; form < 3; ++form) {
            SehirIlceSecici secici(QStringLiteral("Ankara"), QString());
            QVERIFY(waitUntil([&] { return secici.hazir(); }, 5000));
            auto *il = secici.findChild<QComboBox *>(QStringLiteral("sehir"));
            // The message names the round, so a failure shows whether the first or a later form is
            // affected.
            QVERIFY2(il, qPrintable(QStringLiteral("form %1").arg(form + 1)));
            QCOMPARE(il->currentText(), QStringLiteral("ANKARA"));
            // The text input belongs to the failed load and must not appear beside the drop-down.
            QVERIFY(!secici.findChild<QLineEdit *>(QStringLiteral("sehirMetni")));
        }
    }

    // normTr makes a key for comparing names. Two spellings match when their keys are equal, as
    // Şanlıurfa and Sanliurfa do in two of the rows.
    void folding_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // İ has to become a plain i. A general lower-casing can leave a combining dot behind it,
        // and the keys would then differ.
        QTest::newRow("dotted capital") << "İSTANBUL"
                                        << "istanbul";
        // Outer blanks are dropped and ş and ı lose their marks.
        QTest::newRow("dotless and cedilla") << " Şanlıurfa "
                                             << "sanliurfa";
        QTest::newRow("written plain") << "Sanliurfa"
                                       << "sanliurfa";
        // Blanks between words stay; just letters and case are folded.
        QTest::newRow("soft g, umlauts") << "MUĞLA Gümüşhane Çorum"
                                         << "mugla gumushane corum";
    }
    void folding()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(SehirIlceSecici::normTr(in), out);
    }

    // Removing the photo clears it only when the service accepted it; a new
    // student's camera only asks to save first.
    void photoRemovalNeedsTheServicesYes_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void photoRemovalNeedsTheServicesYes()
    {
        QFETCH(bool, accepted);
        auto c = KurumKullaniciController::bul();
        const QString url = QStringLiteral("https://cdn.nuvela.app/fotograflar/x.jpg");
        FotoSecici foto(c, qint64(101), url, [] { return QString(); });
        foto.show();
        QVERIFY(foto.findChild<QWidget *>(QStringLiteral("fotoSil"))->isVisible());
        // In the accepted case the scenario answers; in the other this queued reply with status
        // 500 takes its place.
        if (!accepted)
            service->enqueue(
                kOgrenci(),
                FakeService::json(Json{{"success", false}, {"message", "Sunucu hatası"}}, 500));
        // The signal comes once when the request starts and once when it ends, so two of them mark
        // the end of the removal.
        QSignalSpy busy(&foto, &FotoSecici::mesgul);
        // This only opens the question; nothing is removed until it is accepted.
        foto.kaldirSor();
        auto *onay = foto.findChild<QDialog *>(QStringLiteral("fotoSilOnay"));
        QVERIFY(onay);
        // Cleared after the question is open, so the one request counted below comes from the
        // acceptance.
        service->clear();
        onay->accept();
        QVERIFY(waitUntil([&] { return busy.size() == 2; }, 5000));
        const auto sent = actions(kOgrenci(), QStringLiteral("ogrenci_guncelle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent[0].json, "foto_url"), QString());
        // A refusal keeps the address, and with it the remove button; otherwise the form would
        // show a photo as gone that the service still has.
        QCOMPARE(foto.fotoUrl(), accepted ? QString() : url);
        QCOMPARE(foto.findChild<QWidget *>(QStringLiteral("fotoSil"))->isVisible(), !accepted);

        // No id means the student is not saved yet, so there is no record that a photo could
        // belong to.
        FotoSecici yeni(c, std::nullopt, QString(), [] { return QString(); });
        yeni.show();
        service->clear();
        yeni.findChild<QToolButton *>(QStringLiteral("fotoKamera"))->click();
        QCOMPARE(notifier->last().title, QStringLiteral("Bilgi"));
        // The hint also stands beside the button, not just in the notice.
        QCOMPARE(yeni.findChild<QLabel *>(QStringLiteral("fotoNotu"))->text(),
                 QStringLiteral("Önce kaydet, sonra foto ekle"));
        QVERIFY(!yeni.findChild<QWidget *>(QStringLiteral("fotoSil"))->isVisible());
        QCOMPARE(service->requests().size(), 0);
    }

    // An upload keeps the form's save button busy and shows the new photo;
    // a file that is not an image is refused before anything is sent.
    void photoUploadFromTheEditForm()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        QPointer<OgrenciIslemDialog> form = openForm(view, 101);
        QVERIFY(form);
        QTemporaryDir dir;
        // The name says jpg but the content is plain text, so the refusal has to come from reading
        // the file and not from its ending.
        const QString bad = dir.filePath(QStringLiteral("foto.jpg"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        file.close();
        const QString good = dir.filePath(QStringLiteral("buyuk.png"));
        QImage big(2000, 1000, QImage::Format_RGB32);
        big.fill(Qt::darkGreen);
        QVERIFY(big.save(good));
        RecordingFileDialogs pickers;
        FakeMediaDevices devices;
        // Without a camera there is no source menu, and the click leads straight to the file
        // picker.
        devices.camera = false; // the gallery at once
        pickers.setNextOpen({bad});
        service->clear();
        form->findChild<QToolButton *>(QStringLiteral("fotoKamera"))->click();
        QCOMPARE(notifier->last().title, QStringLiteral("Hata"));
        // The unreadable picture is refused on this side, before any upload.
        QCOMPARE(service->requests().size(), 0);

        pickers.setNextOpen({good});
        form->findChild<QToolButton *>(QStringLiteral("fotoKamera"))->click();
        // The upload started inside the click, and the form must not be saved before the photo's
        // address is known.
        QVERIFY(form->onayButonu()->isBusy());
        auto *foto = form->findChild<FotoSecici *>();
        // The address is filled from the service's reply, which also ends the busy state.
        QVERIFY(waitUntil([&] { return !foto->fotoUrl().isEmpty(); }, 5000));
        QVERIFY(!form->onayButonu()->isBusy());
        QCOMPARE(foto->fotoUrl(),
                 QStringLiteral("https://cdn.nuvela.app/fotograflar/ogrenci-yeni.jpg"));
        // One upload in all: the refused file added none.
        QCOMPARE(service->count(QStringLiteral("ogrenci_belge_yukle.php")), 1);
        form->close();
    }

    // Where there is a camera the button asks the source; the camera's
    // picture is uploaded like a picked one, a failing camera says "Hata".
    void photoFromTheCamera()
    {
        KurumOgrencilerGelismisView view(true);
        view.resize(900, 800);
        QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
        QPointer<OgrenciIslemDialog> form = openForm(view, 101);
        QVERIFY(form);
        QTemporaryDir dir;
        // This file plays the part of the picture that the camera delivers.
        const QString shot = dir.filePath(QStringLiteral("kamera.jpg"));
        QImage picture(1280, 720, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(shot));
        RecordingFileDialogs pickers;
        FakeMediaDevices devices;
        // Opens the source menu, triggers the camera entry by its label and gets rid of the menu
        // again.
        const auto fromTheCamera = [&] {
            form->findChild<QToolButton *>(QStringLiteral("fotoKamera"))->click();
            auto *menu = form->findChild<QMenu *>(QStringLiteral("fotoKaynagi"));
            // In a lambda QVERIFY returns from the lambda only; the test goes on and notices
            // through the checks after the call.
            QVERIFY(menu);
            for (QAction *a : menu->actions())
                if (a->text() == u"Kameradan Çek")
                    a->trigger();
            menu->close();
            // Deletes the closed menu now. Left to the event loop it could still be a child of the
            // form, and the second call would find it in place of the new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        devices.photo.error = QStringLiteral("Kamera açılamadı");
        service->clear();
        fromTheCamera();
        // Title and message are joined so that one compare covers both.
        QCOMPARE(notifier->last().title + u'|' + notifier->last().message, QStringLiteral("Hata|Kamera açılamadı"));
        QCOMPARE(service->requests().size(), 0);

        // A picture's path and an empty error make the next shot succeed.
        devices.photo = {shot, {}};
        fromTheCamera();
        auto *foto = form->findChild<FotoSecici *>();
        QVERIFY(waitUntil([&] { return !foto->fotoUrl().isEmpty(); }, 5000));
        // The failed attempt counts as well, so two shots stand against one upload.
        QCOMPARE(devices.photosTaken, 2);
        // The camera path must not fall back to the file picker.
        QVERIFY(pickers.openRequests().isEmpty());
        QCOMPARE(service->count(QStringLiteral("ogrenci_belge_yukle.php")), 1);
        form->close();
    }

    // The detail sheet shows only the rows that have values.
    void detailSheetRows_data()
    {
        // A record in, then the object names of the rows in their order on the sheet, the tag's
        // text and the online text.
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("online");
        // An empty record still opens: no rows, and the defaults for tag and state.
        QTest::newRow("nothing") << Json::object() << QStringList{} << "Yeni"
                                 << "Offline";
        // A filled list of parents wins, so the old single name does not show up as a second row.
        QTest::newRow("two parents beat veli_adi")
            << Json{{"ad_soyad", "ılgın su"},
                    {"etiket", "iyi"},
                    {"is_online", true},
                    {"veliler",
                     Json::array(
                         {Json{{"ad_soyad", "Ayla"}, {"telefon", "532"}, {"birincil", true}},
                          Json{{"ad_soyad", "Can"}}})},
                    {"veli_adi", "Eski"},
                    {"dogum_gunu", "2010-05-07"}}
            << QStringList{"detay_dogum", "detay_veliler"} << "İyi"
            << "Online";
        // An empty list falls back to veli_adi. The word "null" hides the status, the number 1 is
        // not online, and a date that cannot be read is shown as it came.
        QTest::newRow("one parent by name, null status, unknown code")
            << Json{{"veliler", Json::array()},
                    {"veli_adi", "Hülya"},
                    {"anne_baba_durumu", "null"},
                    {"etiket", "burslu"},
                    {"is_online", 1},
                    {"dogum_gunu", "bilinmiyor"}}
            << QStringList{"detay_dogum", "detay_veli"} << "burslu"
            << "Offline";
        // An unknown status keeps its row but reads "Belirtilmedi", while an empty phone gets no
        // row.
        QTest::newRow("status shown")
            << Json{{"anne_baba_durumu", "xyz"}, {"grup_adi", "A"}, {"telefon", ""}}
            << QStringList{"detay_grup", "detay_anneBaba"} << "Yeni"
            << "Offline";
    }
    void detailSheetRows()
    {
        QFETCH(Json, kayit);
        QFETCH(QStringList, rows);
        QFETCH(QString, tag);
        QFETCH(QString, online);
        QWidget window;
        window.resize(700, 900);
        window.show();
        OgrenciSheet *sheet = OgrenciDetay::sheet(kayit, &window);
        QStringList found;
        for (QWidget *w : sheet->findChildren<QWidget *>()) {
            // Only rows have the prefix with the underscore; labels such as detayAd do not match.
            // The order of the children makes the compare check the order of the rows too.
            if (w->objectName().startsWith(QLatin1String("detay_")))
                found.append(w->objectName());
        }
        QCOMPARE(found, rows);
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("detayEtiketMetni"))->text(), tag);
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("detayOnlineMetni"))->text(), online);
        // True for the record with two parents only; the labels read here do not exist for the
        // others.
        if (kayit.contains("veliler") && !kayit["veliler"].empty()) {
            // The star marks the parent flagged as primary. The second has neither flag nor phone,
            // so the name stands alone.
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("detayVeli0"))->text(),
                     QStringLiteral("★ Ayla  •  532"));
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("detayVeli1"))->text(),
                     QStringLiteral("Can"));
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("deger_dogum"))->text(),
                     QStringLiteral("07.05.2010"));
        }
        if (json::stringAt(kayit, "veli_adi") == QLatin1String("Hülya")) {
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("deger_veli"))->text(),
                     QStringLiteral("Hülya"));
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("deger_dogum"))->text(),
                     QStringLiteral("bilinmiyor"));
        }
        if (json::stringAt(kayit, "anne_baba_durumu") == QLatin1String("xyz"))
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("deger_anneBaba"))->text(),
                     QStringLiteral("Belirtilmedi"));
        sheet->close();
    }

    // A tap on a card opens the sheet of that student's record; a refused
    // reply says so and opens nothing.
    void cardTapOpensTheDetailSheet()
    {
        KurumOgrencilerGelismisView view(true);
        for (int width : {500, 900, 1400}) {
            view.resize(width, 900);
            QVERIFY(openPage(view, [&] { return view.model()->rowCount() == 9; }));
            // The click needs a window that is really on screen, with its rows laid out.
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            int row = 0;
            for (int r = 0; r < view.model()->rowCount(); ++r) {
                if (view.model()->kart(r).id == 1)
                    row = r;
            }
            // Scrolled to first, because a row outside the viewport has a rectangle that no click
            // can reach; the geometry is taken afterwards.
            view.list()->scrollTo(view.model()->index(row));
            const QRect rect = view.list()->visualRect(view.model()->index(row));
            const auto g = OgrenciKartDelegate::geometri(rect, view.model()->kart(row));
            // The name lies clear of the tick box and the menu, whose clicks have their own
            // meaning.
            QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, g.ad.center());
            OgrenciSheet *sheet = nullptr;
            // The sheet opens once the record has arrived from the service, so it is looked up
            // until it is visible.
            QVERIFY(waitUntil([&] {
                sheet = view.findChild<OgrenciSheet *>(QStringLiteral("ogrenciDetay"));
                return sheet && sheet->isVisible();
            }));
            QVERIFY(!view.findChild<QMenu *>(QStringLiteral("ogrenciSatirMenusu")));
            QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("detayAd"))->text(),
                     QStringLiteral("Zeynep Arslan"));
            // The sheet covers the page and its floating button, even after
            // the page is resized and places its button again.
            QCOMPARE(view.children().last(), sheet);
            // 20 pixels more make the page place its floating button again, which is the moment it
            // could rise above the sheet.
            view.resize(width + 20, 900);
            QTest::qWait(0);
            // A point in the lower right corner, where the button sits. The sheet or something
            // inside it has to be what lies there.
            QWidget *atFab = view.childAt(view.width() - 40, view.height() - 30);
            QVERIFY(atFab == sheet || sheet->isAncestorOf(atFab));
            view.resize(width, 900);
            QTest::qWait(0);
            TestSupport::saveScreenshot(&view, QStringLiteral("kurum_ogrenci_detay"), width, 900);
            sheet->close();
            // Closing the sheet gives the button back, and the next width starts from the plain
            // page.
            QTRY_VERIFY(view.fab()->isVisible());
        }
        // Queued after the loop, so that none of the sheets opened above can use up this refusal.
        service->enqueue(
            kOgrenci(),
            FakeService::json(Json{{"success", false}, {"message", "Öğrenci bulunamadı"}}, 404));
        // Started without waiting for it; the outcome is watched through the notifier.
        Guarded::start(OgrenciDetay::goster(KurumKullaniciController::bul(), 999, view.window()));
        QVERIFY(waitUntil(
            [&] { return notifier->last().message == QStringLiteral("Öğrenci bulunamadı"); }));
        QCOMPARE(notifier->last().title, QStringLiteral("Hata"));
        // The message may come before a sheet would open, so a moment is left for one to appear.
        QTest::qWait(50);
        auto *left = view.findChild<OgrenciSheet *>(QStringLiteral("ogrenciDetay"));
        // A closed sheet from the loop may still exist under this name, hence null or hidden.
        QVERIFY(!left || !left->isVisible());
    }

    void emptyListShowsTheEmptyState()
    {
        // The empty answer is in place before the page is made, so its first load already gets it.
        service->script(kOgrenci(), data(Json::array()));
        KurumOgrencilerGelismisView view(false);
        view.resize(900, 700);
        view.show();
        // Made when first shown.
        QVERIFY(waitUntil([&] {
            // Looked up on each turn, since the widget does not exist until the empty list is
            // known.
            auto *empty = view.findChild<QWidget *>(QStringLiteral("ogrenciBos"));
            return empty && empty->isVisible();
        }));
        TestSupport::saveScreenshot(&view, QStringLiteral("kurum_ogrenciler_bos"), 900, 700);
    }
};

// The .moc include stays below the class, because its generated code needs the full declaration.
NUVELA_REGISTER_TEST(KurumOgrencilerViewTest);
#include "kurum_ogrenciler_view_test.moc"
