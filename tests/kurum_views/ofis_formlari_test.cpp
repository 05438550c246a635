/*
 * Exercises a declaratively described form, as a bare panel, in a dialog and in a sheet, and then
 * a two-pane container, through simulated keys, clicks and resizes. The small builders at the top
 * return form descriptions; a test hands one to a widget together with a sender that records each
 * confirmed body, then reads back the widgets found by object name, the collected input, the sent
 * bodies and the last notification. The first class fixes the clock and makes a new notifier
 * before every test function and data row, and drops both afterwards. Sending is a coroutine, so
 * most checks on the recorded bodies wait, while refusals are read straight away. The second class
 * needs neither clock nor sender: it changes widths and compares layout, widget identity, scroll
 * positions and painted pixels.
 */
#include "support/json_metatype.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/scoped_theme.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_form_paneli.h"
#include "modules/kurum/views/ofis/ofis_form_tabakasi.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_ogeler_alani.h"
#include "modules/kurum/models/ofis/ofis_oge_durumu.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/time_picker.h"

#include <QAbstractItemView>
#include <QImage>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

using namespace Ofis;

namespace {
// These names are the data values of the width test and become part of the screenshot names;
// formOf turns them back into forms.
const QString kEtkinlik = QStringLiteral("etkinlik");
const QString kDuyuru = QStringLiteral("duyuru");
const QString kGenis = QStringLiteral("genis");

// The event form: a date with its time beside it.
Form etkinlikFormu()
{
    // Tests find this form's widgets by names built from the keys: "baslik" becomes "alan_baslik"
    // and the time of "baslangic_tarihi" becomes "saat_baslangic_tarihi". Changing a key here
    // breaks those lookups. No field has a required text, so the sheet test can send with just the
    // title typed.
    Form f;
    f.baslik = QStringLiteral("Etkinlik Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama")},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Tarih"),
         .saatli = true},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum"), .kirp = true},
    };
    return f;
}

// The announcement form: two choices side by side, the priority's last one "acil".
Form duyuruFormu()
{
    // The priority choices leave their label empty. Such a choice shows its code, as the position
    // test also relies on, so the list rows read "normal", "onemli" and "acil".
    Form f;
    f.baslik = QStringLiteral("Duyuru Ekle");
    f.onay = QStringLiteral("Yayınla");
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("icerik"), .etiket = QStringLiteral("İçerik"), .satir = 4},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("hedef_kitle"), .etiket = QStringLiteral("Hedef Kitle"),
         .secenekler = {{QStringLiteral("tumu"), QStringLiteral("Tümü")}, {QStringLiteral("veliler"), QStringLiteral("Veliler")}}},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("oncelik"), .etiket = QStringLiteral("Öncelik"),
         .secenekler = {{QStringLiteral("normal"), {}}, {QStringLiteral("onemli"), {}}, {QStringLiteral("acil"), {}}},
         .yanYana = true},
    };
    return f;
}

// A form with a field wider than the default and a period bounded by its start.
Form genisForm()
{
    // The 600 on the first field is what the width test counts on when it expects a dialog of at
    // least 640 on the 1400 window.
    Form f;
    f.baslik = QStringLiteral("Görev Ata");
    f.onay = QStringLiteral("Kaydet");
    f.alanlar = {
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("personel"), .etiket = QStringLiteral("Personel"),
         .secenekler = {{QStringLiteral("1"), QStringLiteral("Ayşe Kaya - Matematik Öğretmeni")}},
         .genislik = 600},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic"), .etiket = QStringLiteral("Başlangıç")},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis"), .etiket = QStringLiteral("Bitiş"),
         .yanYana = true, .enErkenAlan = QStringLiteral("baslangic")},
    };
    return f;
}

Form formOf(const QString &name)
{
    // A name that is neither of the first two ends up at the wide form, so a mistyped name does
    // not fail here; a new form needs its own branch.
    return name == kEtkinlik ? etkinlikFormu() : name == kDuyuru ? duyuruFormu() : genisForm();
}

OfisFormPaneli::Gonderen kaydeden(QList<Json> &gonderilen)
{
    // The sender keeps a reference to the caller's list, so the list has to outlive the form. The
    // tests get this by declaring the list before the panel or dialog, as locals are destroyed in
    // reverse order. Answering true means the body was accepted.
    return [&gonderilen](Json govde) -> QCoro::Task<bool> {
        gonderilen.append(std::move(govde));
        co_return true;
    };
}

// A window of `width` holding nothing: what a dialog opens over.
std::unique_ptr<QWidget> pencere(int width)
{
    // The caller owns the window and must keep it longer than the dialog or sheet opened over it.
    // A dialog declared after it on the stack is destroyed first and takes itself off its parent,
    // so it is not deleted twice. The height of 800 gives the sheet test its limit of 720, nine
    // tenths of it.
    auto w = std::make_unique<QWidget>();
    w->resize(width, 800);
    w->show();
    return w;
}

// A form whose items come and go: each a text, a kind, and texts of its
// own while its kind is "liste"; at least one item.
Form ogeliForm()
{
    // The least number of items is one, yet the form opens with none, which lets the item test see
    // the refusal first. Only the kind "liste" is named as having texts, so "serbest" hides them.
    // The member in ekUyeler is added at the end of each item in the body.
    Form f;
    f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad")}};
    f.uyariUstte = true;
    Ogeler &o = f.ogeler;
    o.anahtar = QStringLiteral("maddeler");
    o.baslik = QStringLiteral("Maddeler");
    o.ekle = QStringLiteral("Madde Ekle");
    o.ogeBasligi = QStringLiteral("Madde %1");
    o.metinAnahtari = "metin";
    o.metinEtiketi = QStringLiteral("Metin");
    o.turAnahtari = "tur";
    o.turEtiketi = QStringLiteral("Tür");
    o.turler = {{QStringLiteral("liste"), QStringLiteral("Liste")}, {QStringLiteral("serbest"), QStringLiteral("Serbest")}};
    o.ilkTur = QStringLiteral("liste");
    o.altAnahtari = "secenekler";
    o.altBaslik = QStringLiteral("Seçenekler:");
    o.altIpucu = QStringLiteral("Seçenek %1");
    o.altEkle = QStringLiteral("+ Seçenek Ekle");
    o.altliTurler = {QStringLiteral("liste")};
    o.ekUyeler = Json{{"zorunlu", true}};
    o.enAz = 1;
    o.enAzMetni = QStringLiteral("En az bir madde gerekli");
    return f;
}

QList<QLineEdit *> altMetinleri(QWidget *kart)
{
    // The row around each text field decides, not the field itself: a hidden row is left out even
    // while its field can still be found. isVisibleTo asks whether the row would show if the card
    // did, so the answer does not depend on the window being on screen. The order is that of the
    // child widgets, and callers index into it as first, second and third text.
    QList<QLineEdit *> out;
    for (QLineEdit *e : kart->findChildren<QLineEdit *>(QStringLiteral("altMetni"))) {
        if (e->parentWidget()->isVisibleTo(kart))
            out << e;
    }
    return out;
}
// Pixels of `image` inside `area` that stand apart from `zemin`: the ink of
// a text drawn there.
int formMurekkebi(const QImage &image, const QRect &area, const QColor &zemin)
{
    // The three channel differences are added up and must exceed 90. Against white, a grey of 225
    // gives 30 + 30 + 30 = 90 and does not count, while 224 gives 93 and does. Faint smoothing at
    // the edges of letters is thus ignored. QRect's bottom and right are inclusive, hence the <=
    // in the loops; the area must lie inside the image and is in image pixels.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - zemin.red()) + std::abs(c.green() - zemin.green())
                    + std::abs(c.blue() - zemin.blue())
                > 90)
                ++n;
        }
    }
    return n;
}
} // namespace

// The back-office form as a dialog and as a form in a page, and the two-pane
// part: dates that open on their day, sizes that fit, the declared rules
// driven by keys and clicks.
class OfisFormlariTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ScopedLightTheme> m_theme;
    // Made anew for every test function and data row, so the last notification a test reads cannot
    // stem from an earlier one.
    std::unique_ptr<RecordingNotifier> m_notifier;

    QString sonBildirim() const
    {
        // Title and message are joined so that one comparison covers both, for example "Uyarı|En
        // az bir madde gerekli".
        const auto s = m_notifier->last();
        return s.title + u'|' + s.message;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once, before any widget is made. The fonts come first because several tests measure
        // text and compare it with the room it gets. With animations off, a sheet is expected to
        // be visible immediately after it is opened.
        AppFonts::registerAll();
        UiAnimations::setEnabled(false);
        m_theme = std::make_unique<ScopedLightTheme>();
    }
    void init()
    {
        // The day is fixed at Friday 7 March 2025. No row of the calendar test expects that day,
        // so a calendar that simply opened on today would fail each of them. The weekday row of
        // the label test uses this same date.
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 7), QTime(10, 30)); });
        m_notifier = std::make_unique<RecordingNotifier>();
    }
    void cleanup()
    {
        // The empty source takes the fixed day away again, so tests that run later do not inherit
        // it.
        m_notifier.reset();
        Clock::setSource({});
    }
    // Dropped here rather than left to the destructor, so the theme's scope ends with this class's
    // last test and not whenever the test object itself is destroyed.
    void cleanupTestCase() { m_theme.reset(); }

    // A field that starts a section has its heading above it, a field beside
    // the heading's field stays on its own row; a counted text counts
    // against its limit as typed, also when typing is cut at the limit.
    void sectionsAndCounter()
    {
        // Three fields cover the cases: a section with an icon, a section with a counted text, and
        // a limited text for which no counter is asked.
        Form f;
        Alan a{.tur = AlanTuru::metin, .anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad")};
        a.bolum = QStringLiteral("Genel");
        a.bolumIkonu = Fa::circleInfo;
        Alan b{.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("not"), .etiket = QStringLiteral("Not")};
        b.enFazla = 10;
        b.sayac = true;
        b.bolum = QStringLiteral("Ayrıntı");
        // Asks to stand beside the field before it although it also starts a section. The section
        // wins: the position check below expects this field under the first one, not next to it.
        b.yanYana = true;
        Alan c{.tur = AlanTuru::metin, .anahtar = QStringLiteral("kod"), .etiket = QStringLiteral("Kod")};
        c.enFazla = 4; // no counter asked
        f.alanlar = {a, b, c};
        QList<Json> sent;
        OfisFormPaneli panel(f, kaydeden(sent));
        panel.resize(500, 600);
        panel.show();
        QStringList basliklar;
        // The children come in the order they were made, so comparing the list checks the order of
        // the headings as well as their texts.
        for (QLabel *l : panel.findChildren<QLabel *>(QStringLiteral("formBolumBasligi")))
            basliklar << l->text();
        QCOMPARE(basliklar, (QStringList{QStringLiteral("Genel"), QStringLiteral("Ayrıntı")}));
        auto *ad = panel.findChild<QLineEdit *>(QStringLiteral("alan_ad"));
        auto *not_ = panel.findChild<QPlainTextEdit *>(QStringLiteral("alan_not"));
        // A new section starts a new row.
        QVERIFY(not_->mapTo(&panel, QPoint()).y() > ad->mapTo(&panel, QPoint()).y() + ad->height());
        auto *sayac = panel.findChild<QLabel *>(QStringLiteral("sayac_not"));
        QVERIFY(sayac);
        // The counter has to be right before anything is typed, with the empty text counted as 0.
        QCOMPARE(sayac->text(), QStringLiteral("0/10"));
        QTest::keyClicks(not_, QStringLiteral("abc"));
        QCOMPARE(sayac->text(), QStringLiteral("3/10"));
        // Setting the text bypasses the keyboard, so a limit that merely swallowed keys would miss
        // it. Of the 13 characters the first 10 remain, and the counter has to show the length
        // after the cut, not 13/10.
        not_->setPlainText(QStringLiteral("0123456789XYZ"));
        QCOMPARE(sayac->text(), QStringLiteral("10/10"));
        // The collected input must hold the cut text as well; otherwise the widget and the body
        // would disagree.
        QCOMPARE(panel.girdi().value(QStringLiteral("not")), QStringLiteral("0123456789"));
        QVERIFY(!panel.findChild<QLabel *>(QStringLiteral("sayac_kod")));
    }

    // A form made before it is shown leaves its rows to show with it (not
    // polished on their own while it is built); a row its input hides stays
    // hidden and comes when the input asks for it.
    void rowsShowWithTheForm()
    {
        // The panel is built inside a host that is not yet shown, because the order of building
        // and showing is what is being tested.
        Form f;
        Alan tur{.tur = AlanTuru::metin, .anahtar = QStringLiteral("tur"), .etiket = QStringLiteral("Tür")};
        Alan ad{.tur = AlanTuru::metin, .anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad")};
        Alan neden{.tur = AlanTuru::metin, .anahtar = QStringLiteral("neden"), .etiket = QStringLiteral("Neden")};
        // Evaluated against the current input. Nothing sets "tur" at the start, so the third row
        // begins hidden.
        neden.gorunur = [](const Girdi &g) { return g.value(QStringLiteral("tur")) == u"diger"; };
        f.alanlar = {tur, ad, neden};
        QList<Json> sent;
        // The host is on the stack and is the panel's parent, so it deletes the panel and nothing
        // here does so by hand.
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        auto *panel = new OfisFormPaneli(f, kaydeden(sent), &host);
        column->addWidget(panel);
        auto *adAlani = panel->findChild<QLineEdit *>(QStringLiteral("alan_ad"));
        auto *nedenAlani = panel->findChild<QLineEdit *>(QStringLiteral("alan_neden"));
        QVERIFY(adAlani && nedenAlani);
        // Qt sets this attribute when a widget is first polished, which showing it brings about.
        // Finding it unset proves that no row was shown by itself while the form was being built.
        QVERIFY(!adAlani->testAttribute(Qt::WA_WState_Polished));
        host.resize(500, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Showing the host must bring out the ordinary rows but leave the conditional one hidden.
        // A form that showed all its rows at once would pass the first check and fail the second.
        QVERIFY(adAlani->isVisible());
        QVERIFY(!nedenAlani->isVisible());
        // No events are processed between the change and the check, so the row has to appear
        // within the call that changes the value.
        panel->setDeger(QStringLiteral("tur"), QStringLiteral("diger"));
        QVERIFY(nedenAlani->isVisible());
        panel->setDeger(QStringLiteral("tur"), QStringLiteral("okul"));
        QVERIFY(!nedenAlani->isVisible());
    }

    // A date field's calendar opens on the field's day, on its opening day
    // while empty, or within its bounds (its own, and the day of the field
    // that bounds it); not on today.
    void dateFieldOpensOnItsDay_data()
    {
        // "start" lists key=value pairs for the opening input, "opensOn" is the day the calendar
        // must begin on, "first" the earliest day it may offer, and "kept" the field's input after
        // the calendar was dismissed.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QDate>("opensOn");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QString>("kept");
        QTest::newRow("its value") << "gun" << "gun=2024-11-05" << QDate(2024, 11, 5) << QDate(2024, 11, 1)
                                   << "2024-11-05";
        // This field has no bounds of its own, and 1 January 1900 is expected as its earliest day.
        // The time is not part of the calendar's day but has to survive the dismissal, so "kept"
        // still ends in 14:30.
        QTest::newRow("a value with its time") << "randevu" << "randevu=2025-06-02 14:30" << QDate(2025, 6, 2)
                                               << QDate(1900, 1, 1) << "2025-06-02 14:30";
        // The clock's day, 7 March 2025, lies past the field's last day, so the calendar is
        // expected on that last day, 31 December 2024.
        QTest::newRow("empty, within its bounds") << "gun" << "" << QDate(2024, 12, 31) << QDate(2024, 11, 1) << "";
        // The clock's day lies before the bounding start here, so both the opening day and the
        // earliest day are that start, 10 April 2025.
        QTest::newRow("empty, on the day that bounds it")
            << "bitis" << "baslangic=2025-04-10" << QDate(2025, 4, 10) << QDate(2025, 4, 10) << "";
        // The bound still sets the earliest day, 10 April, but the field's own later value decides
        // where the calendar opens.
        QTest::newRow("its value after the day that bounds it")
            << "bitis" << "baslangic=2025-04-10,bitis=2025-05-01" << QDate(2025, 5, 1) << QDate(2025, 4, 10)
            << "2025-05-01";
        // An opening day is a hint for an empty field and not a value: the input must stay empty
        // after the dismissal. The next row shows a stored value taking precedence over it.
        QTest::newRow("empty, on its opening day") << "dogum" << "" << QDate(2010, 1, 1) << QDate(2000, 1, 1) << "";
        QTest::newRow("its value over its opening day")
            << "dogum" << "dogum=2012-03-05" << QDate(2012, 3, 5) << QDate(2000, 1, 1) << "2012-03-05";
    }
    void dateFieldOpensOnItsDay()
    {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(QDate, opensOn);
        QFETCH(QDate, first);
        QFETCH(QString, kept);
        // All the fields are in the form for every row; the "field" column picks the one whose
        // calendar is opened, and the others serve as bounds or stay unused.
        Form f;
        f.alanlar = {
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("gun"), .etiket = QStringLiteral("Gün"),
             .enErken = QDate(2024, 11, 1), .enGec = QDate(2024, 12, 31)},
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("randevu"), .etiket = QStringLiteral("Randevu"),
             .saatli = true},
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic"), .etiket = QStringLiteral("Başlangıç")},
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis"), .etiket = QStringLiteral("Bitiş"),
             .enErkenAlan = QStringLiteral("baslangic")},
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("dogum"), .etiket = QStringLiteral("Doğum Tarihi"),
             .enErken = QDate(2000, 1, 1), .enGec = QDate(2020, 12, 31), .acilisGunu = QDate(2010, 1, 1)},
        };
        // The starting input is worked out as the form opens.
        f.acilis = [start](Girdi &g, const Json &) {
            // "baslangic=2025-04-10,bitis=2025-05-01" gives two entries. An empty text gives none,
            // since empty parts are skipped, so the form then opens with no dates at all.
            // Everything after the first "=" is the value, spaces included.
            for (const QString &pair : start.split(u',', Qt::SkipEmptyParts))
                g[pair.section(u'=', 0, 0)] = pair.section(u'=', 1);
        };
        QList<Json> sent;
        const auto window = pencere(900);
        OfisFormDialog d(f, kaydeden(sent), window.get());
        d.show();
        auto *picker = d.findChild<DatePicker *>(QStringLiteral("tarih_") + field);
        QVERIFY(picker);
        // Has to be set before the click: it answers the calendar as dismissed, so the click does
        // not leave the test waiting for a choice.
        DatePicker::answerNext(std::nullopt);
        QTest::mouseClick(picker, Qt::LeftButton);
        // The day is part of the awaited condition. Each data row expects a different day, so a
        // request remembered from the row before would not satisfy it.
        QTRY_VERIFY(DatePicker::lastRequest() && DatePicker::lastRequest()->initial == opensOn);
        QCOMPARE(DatePicker::lastRequest()->first, first);
        // Dismissed: the field keeps what it had.
        QCOMPARE(d.girdi().value(field), kept);
    }

    // A date whose label leads its row reads "Tarih: 5/3/2025" (no leading
    // zeros), with no label above it; empty, it still names itself. An empty
    // day says the field's own text where it has one ("Seç"), and a day its
    // own form where it has one (with the weekday).
    void dateRowCarriesItsLabel_data()
    {
        // "start" is the stored day in its ISO form, and "inRow" tells whether the label leads the
        // button's text instead of standing above it. "shown" is the whole text expected on the
        // button.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("empty");  // the field's own empty text
        QTest::addColumn<QString>("format"); // the field's own form of the day
        QTest::addColumn<bool>("inRow");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a day") << "2025-03-05" << "" << "" << true << "Tarih: 5/3/2025";
        QTest::newRow("no day") << "" << "" << "" << true << "Tarih: Seçilmedi";
        // The field's own empty text replaces the word after the label and leaves the label
        // itself; with the label above, in the next row, the button carries that text alone.
        QTest::newRow("no day, its own text") << "" << "Seç" << "" << true << "Tarih: Seç";
        QTest::newRow("no day, its own text, label above") << "" << "Seç" << "" << false << "Seç";
        // The empty text must not leak into a field that has a day.
        QTest::newRow("a day, its own text") << "2025-03-05" << "Seç" << "" << false << "5/3/2025";
        // The day's form is a Qt date pattern; 7 March 2025 was a Friday, so the Turkish day name
        // "Cuma" is expected.
        QTest::newRow("a day with its weekday") << "2025-03-07" << "" << "d/M/yyyy - dddd" << false << "7/3/2025 - Cuma";
    }
    void dateRowCarriesItsLabel()
    {
        QFETCH(QString, start);
        QFETCH(QString, empty);
        QFETCH(QString, format);
        QFETCH(bool, inRow);
        QFETCH(QString, shown);
        Form f;
        Alan tarih{.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih"),
                   .baslangic = start};
        tarih.etiketSatirda = inRow;
        tarih.tarihBos = empty;
        tarih.tarihBicimi = format;
        // The text field in front is there so that the dialog has an ordinary label above a field
        // to compare with.
        f.alanlar = {{.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Açıklama")}, tarih};
        QList<Json> sent;
        const auto window = pencere(900);
        OfisFormDialog d(f, kaydeden(sent), window.get());
        d.show();
        auto *picker = d.findChild<DatePicker *>(QStringLiteral("tarih_tarih"));
        QVERIFY(picker);
        QCOMPARE(picker->text(), shown);
        QStringList labels;
        for (auto *l : d.findChildren<QLabel *>(QStringLiteral("alanEtiketi")))
            labels << l->text();
        // The text field's label must come first. The date adds a second one only when its label
        // is not in the row, hence one label or two.
        QCOMPARE(labels.first(), QStringLiteral("Açıklama"));
        QCOMPARE(labels.size(), inRow ? 1 : 2);
        // The way a day is shown must not reach the input: it stays "2025-03-05" while the button
        // reads "5/3/2025".
        QCOMPARE(d.girdi().value(QStringLiteral("tarih")), start);
    }

    // Tick rows over the choices: only whole-number codes above 0, the
    // ticks in the order they were made with their count, the body their
    // numbers in that order (none: an empty list); set from the input too.
    void tickRowsKeepTheirOrder()
    {
        // Of the five codes "x" is not a number and "0" is not above zero, so both are left out.
        // The list rows are then 0 for code 7, 1 for code 3 and 2 for code 9, and the indexes used
        // further down are these rows, not positions among the declared choices.
        Form f;
        f.alanlar = {{.tur = AlanTuru::isaretler, .anahtar = QStringLiteral("soru_idler"), .etiket = QStringLiteral("Sorular"),
                      .secenekler = {{QStringLiteral("7"), QStringLiteral("Yedi"), QStringLiteral("Fen • 10 puan")},
                                     {QStringLiteral("3"), QStringLiteral("Üç")},
                                     {QStringLiteral("x"), QStringLiteral("Kimliksiz")},
                                     {QStringLiteral("0"), QStringLiteral("Sıfır")},
                                     {QStringLiteral("9"), QStringLiteral("Dokuz")}}}};
        QList<Json> sent;
        OfisFormPaneli panel(f, kaydeden(sent));
        auto *liste = panel.findChild<QListWidget *>(QStringLiteral("isaretListesi"));
        QVERIFY(liste);
        QCOMPARE(liste->count(), 3);
        // A choice's third member becomes a second line under its label.
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Yedi\nFen • 10 puan"));
        auto *sayi = panel.findChild<QLabel *>(QStringLiteral("isaretSayisi"));
        QCOMPARE(sayi->text(), QStringLiteral("0 seçili"));
        // The member has to be present as an empty list when nothing is ticked, not left out.
        // Dereferencing govde presumes that the input could be read.
        QCOMPARE(json::dumpString(*oku(f, panel.girdi()).govde), QStringLiteral(R"({"soru_idler":[]})"));
        // The ticks are made in the order 7, 3, 9 and the 3 is then taken away. What remains is
        // "7,9", so removing a tick from the middle must keep the order of the others.
        liste->item(0)->setCheckState(Qt::Checked);
        liste->item(1)->setCheckState(Qt::Checked);
        liste->item(2)->setCheckState(Qt::Checked);
        liste->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(panel.girdi().value(QStringLiteral("soru_idler")), QStringLiteral("7,9"));
        QCOMPARE(sayi->text(), QStringLiteral("2 seçili"));
        QCOMPARE(json::dumpString(*oku(f, panel.girdi()).govde), QStringLiteral(R"({"soru_idler":[7,9]})"));
        // The new value is given against the order of the list, and the body must follow the
        // value: [9,3] although 3 stands above 9. It also replaces the earlier ticks, so 7 loses
        // its mark.
        panel.setDeger(QStringLiteral("soru_idler"), QStringLiteral("9,3"));
        QCOMPARE(liste->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(liste->item(2)->checkState(), Qt::Checked);
        QCOMPARE(json::dumpString(*oku(f, panel.girdi()).govde), QStringLiteral(R"({"soru_idler":[9,3]})"));
        // The count has to follow a value set from code too, not just ticks made in the list.
        QCOMPARE(sayi->text(), QStringLiteral("2 seçili"));
    }

    // A slider keeps its value on its steps within its range (a stored
    // value off a step or past the end included), its label shows the value,
    // the body holds the number, and a field's worked-out line follows every
    // move of the sliders it reads.
    void sliderOnItsSteps_data()
    {
        // "adim" is a number of arrow key presses, positive to the right and negative to the left.
        // "govde" holds the whole body, with "b" staying at 3 in every row.
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<int>("adim");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("not_");
        // An empty starting text stands for "3.0", set in the test itself. The line averages the
        // two sliders: 3 * 0.5 + 3 * 0.5 = 3.00.
        QTest::addRow("default") << QString() << 0 << "3.0" << R"({"a":3.0,"b":3})" << "Toplam: 3.00";
        QTest::addRow("moved up") << "3.0" << 2 << "4.0" << R"({"a":4.0,"b":3})" << "Toplam: 3.50";
        // 2.7 lies between the steps 2.5 and 3.0 and goes to the nearer one. The line must use the
        // corrected value, (2.5 + 3) / 2 = 2.75, and so must the body.
        QTest::addRow("off a step") << "2.7" << 0 << "2.5" << R"({"a":2.5,"b":3})" << "Toplam: 2.75";
        // A stored 9 is held at the upper end, 5, which makes the line (5 + 3) / 2 = 4.00.
        QTest::addRow("past the end") << "9" << 0 << "5.0" << R"({"a":5.0,"b":3})" << "Toplam: 4.00";
        // Two steps of 0.5 down from 1 reach the lower end, 0. It must be sent as a number and not
        // be taken for a missing value.
        QTest::addRow("down to 0") << "1" << -2 << "0.0" << R"({"a":0.0,"b":3})" << "Toplam: 1.50";
    }
    void sliderOnItsSteps()
    {
        QFETCH(QString, baslangic);
        QFETCH(int, adim);
        Form f;
        // One decimal place gives the texts "3.0" and "4.0" and a number with a fraction in the
        // body. The second slider asks for no places and so shows "3" and sends a whole number.
        Alan a{.tur = AlanTuru::kaydirac, .anahtar = QStringLiteral("a"), .etiket = QStringLiteral("Yönetici:")};
        a.baslangic = baslangic.isEmpty() ? QStringLiteral("3.0") : baslangic;
        a.adim = 0.5;
        a.basamak = 1;
        Alan b{.tur = AlanTuru::kaydirac, .anahtar = QStringLiteral("b"), .etiket = QStringLiteral("Uyum:"),
               .baslangic = QStringLiteral("3"), .enAz = 1.0};
        // The line belongs to the second slider but reads both, so it has to be worked out again
        // when the first one moves, not just its own.
        b.hesapNotu = [](const Girdi &g) {
            return QStringLiteral("Toplam: %1").arg(g.value(QStringLiteral("a")).toDouble() * 0.5
                                                        + g.value(QStringLiteral("b")).toDouble() * 0.5, 0, 'f', 2);
        };
        f.alanlar = {a, b};
        QList<Json> sent;
        OfisFormPaneli panel(f, kaydeden(sent));
        panel.resize(500, 400);
        panel.show();
        auto *k = panel.findChild<QSlider *>(QStringLiteral("alan_a"));
        QVERIFY(k);
        // A QSlider counts whole positions, so the range is divided by the step: from 0 to 5 in
        // steps of 0.5 makes 10 positions. The second slider runs from 1 to 5 in whole steps and
        // has 4.
        QCOMPARE(k->maximum(), 10);
        QCOMPARE(panel.findChild<QSlider *>(QStringLiteral("alan_b"))->maximum(), 4);
        // Each key press moves one position, which is one step of the field's value.
        for (int i = 0; i < std::abs(adim); ++i)
            QTest::keyClick(k, adim > 0 ? Qt::Key_Right : Qt::Key_Left);
        // QTEST compares with the named data column directly, which is why the last three columns
        // are not fetched above.
        QTEST(panel.girdi().value(QStringLiteral("a")), "girdi");
        QString etiket;
        // Both labels are joined to be checked at once; the value stands behind each label's own
        // text and must match what the input holds.
        for (QLabel *l : panel.findChildren<QLabel *>(QStringLiteral("alanEtiketi")))
            etiket += l->text() + u'|';
        QCOMPARE(etiket, QStringLiteral("Yönetici: %1|Uyum: 3|").arg(panel.girdi().value(QStringLiteral("a"))));
        QTEST(json::dumpString(*oku(f, panel.girdi()).govde), "govde");
        QTEST(panel.findChild<QLabel *>(QStringLiteral("hesapNotu_b"))->text(), "not_");
    }

    // An end that follows its start moves with a start picked past it and
    // stays when the start moves back; an end without the rule is left for
    // the confirm's check. Each pick is told to the field's listener.
    void endFollowsItsStart_data()
    {
        // "bitisSonra" is the end expected after the start was moved forward and also after it was
        // moved back again.
        QTest::addColumn<bool>("izler");
        QTest::addColumn<QString>("bitisSonra");
        // The start goes from 1 to 10 April, past the end on 5 April, so the end is taken along to
        // the 10th. Without the rule the end stays on the 5th, before its own start, until the
        // form is confirmed.
        QTest::newRow("follows") << true << "2026-04-10";
        QTest::newRow("left alone") << false << "2026-04-05";
    }
    void endFollowsItsStart()
    {
        QFETCH(bool, izler);
        QFETCH(QString, bitisSonra);
        // The field's listener writes into this list by reference, so it is declared before the
        // form and the panel and outlives both.
        QStringList duyulan;
        Form f;
        f.alanlar = {
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic"), .etiket = QStringLiteral("Başlangıç"),
             .degisince = [&duyulan](const QString &d) { duyulan << d; }},
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis"), .etiket = QStringLiteral("Bitiş"),
             .enErkenAlan = QStringLiteral("baslangic"), .erkenIzler = izler},
        };
        // Both dates are set before the form is shown to the test, with the end four days after
        // the start, so the first move is what breaks their order.
        f.acilis = [](Girdi &g, const Json &) {
            g[QStringLiteral("baslangic")] = QStringLiteral("2026-04-01");
            g[QStringLiteral("bitis")] = QStringLiteral("2026-04-05");
        };
        QList<Json> sent;
        OfisFormPaneli panel(f, kaydeden(sent));
        panel.setDeger(QStringLiteral("baslangic"), QStringLiteral("2026-04-10"));
        QCOMPARE(panel.girdi().value(QStringLiteral("bitis")), bitisSonra);
        // Moving back to 2 April leaves the start before the end again. The end keeps its last
        // value and does not return to the earlier 5 April.
        panel.setDeger(QStringLiteral("baslangic"), QStringLiteral("2026-04-02"));
        QCOMPARE(panel.girdi().value(QStringLiteral("bitis")), bitisSonra);
        // The check asks for the first pick to be among the calls and the second to be the last
        // one, so an additional call while the form is opened would not fail it.
        QVERIFY2(duyulan.endsWith(QStringLiteral("2026-04-02")) && duyulan.contains(QStringLiteral("2026-04-10")),
                 qPrintable(duyulan.join(u',')));
    }

    // A line over the fields made from the row the form opened on; none
    // when the form has no such line or it comes out empty.
    void lineFromTheRow_data()
    {
        // "satirli" decides whether the form has a function for the line at all; "satir" is the
        // row handed to it.
        QTest::addColumn<bool>("satirli");
        QTest::addColumn<Json>("satir");
        QTest::addColumn<QString>("metin"); // empty: no line
        QTest::newRow("row") << true << Json{{"ogrenci_adi", "Ece Yıldız"}} << "Öğrenci: Ece Yıldız";
        QTest::newRow("empty") << true << Json{{"ogrenci_adi", ""}} << "";
        QTest::newRow("no line") << false << Json{{"ogrenci_adi", "Ece Yıldız"}} << "";
    }
    void lineFromTheRow()
    {
        QFETCH(bool, satirli);
        QFETCH(Json, satir);
        QFETCH(QString, metin);
        Form f = etkinlikFormu();
        // The function for the line gets this row, so what it reads does not have to be a field of
        // the form.
        f.satir = satir;
        if (satirli)
            f.ustMetin = [](const Json &r) {
                // An empty text from this function means no line, which keeps the bare prefix
                // "Öğrenci: " from being shown.
                const QString ad = json::stringAt(r, "ogrenci_adi");
                return ad.isEmpty() ? QString() : QStringLiteral("Öğrenci: %1").arg(ad);
            };
        QList<Json> sent;
        OfisFormDialog d(f, kaydeden(sent));
        auto *line = d.findChild<QLabel *>(QStringLiteral("formUstMetni"));
        // A missing label is compared as an empty text, so the rows that expect no line need no
        // separate check.
        QCOMPARE(line ? line->text() : QString(), metin);
        // It stands over the first field.
        if (line) {
            // Positions can be compared only once the dialog is shown and its layout has run. Both
            // points are mapped to the dialog because the two widgets need not share a parent.
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            const auto *alan = d.findChild<QWidget *>(QStringLiteral("alan_baslik"));
            QVERIFY(line->mapTo(&d, QPoint()).y() < alan->mapTo(&d, QPoint()).y());
        }
    }

    // A stored value no longer among the choices is offered after them
    // under its label from the row, stays chosen and is sent unchanged; a
    // field without that shows nothing chosen.
    void aStoredChoiceNoLongerOffered_data()
    {
        // Both rows use the same form and stored value; they differ only in whether the field has
        // a function naming a missing choice.
        QTest::addColumn<bool>("eksikli");
        QTest::newRow("offered") << true;
        QTest::newRow("plain") << false;
    }
    void aStoredChoiceNoLongerOffered()
    {
        QFETCH(bool, eksikli);
        Form f;
        f.baslik = QStringLiteral("İzin");
        Alan a{.tur = AlanTuru::secim, .anahtar = QStringLiteral("personel_id"), .etiket = QStringLiteral("Personel"),
               .secenekler = {{QStringLiteral("1"), QStringLiteral("Ali")}, {QStringLiteral("2"), QStringLiteral("Can")}}};
        // Lets the box stand with nothing chosen. The row without the additional choice depends on
        // it, as the box's text is expected to be empty there.
        a.bosBaslar = true;
        if (eksikli)
            a.eksikSecenek = [](const Json &r, const QString &) { return json::stringAt(r, "personel_adi"); };
        f.alanlar = {a};
        // The stored code is the number 9, which is not among the codes "1" and "2". The name
        // beside it in the row supplies the label for the added choice.
        f.satir = Json{{"personel_id", 9}, {"personel_adi", "Eski Personel"}};
        QList<Json> sent;
        OfisFormPaneli panel(f, kaydeden(sent));
        auto *box = panel.findChild<QComboBox *>(QStringLiteral("alan_personel_id"));
        QVERIFY(box);
        // With the function the missing choice is appended as a third entry; without it the two
        // declared ones remain.
        QCOMPARE(box->count(), eksikli ? 3 : 2);
        QCOMPARE(box->currentText(), eksikli ? QStringLiteral("Eski Personel") : QString());
        // The input holds "9" in both cases, even when the box shows nothing, so opening and
        // saving such a form does not silently change the stored value.
        QCOMPARE(panel.girdi().value(QStringLiteral("personel_id")), QStringLiteral("9"));
    }

    // A choice that follows another field offers what that field's input
    // gives, and is worked out again when it changes: a chosen code still
    // offered stays, one no longer offered gives way to the first choice;
    // the line under it follows the choices offered.
    void choicesFollowTheFieldBefore_data()
    {
        // "sayi" counts the box's entries after the change, including the blank one at the top.
        QTest::addColumn<QString>("pozisyon");
        QTest::addColumn<QString>("yeniDepartman");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<int>("sayi");
        // The position is offered in both departments, so it stays chosen although the choices
        // around it are replaced: blank, "Aşçı" and "Şef" make 3.
        QTest::newRow("kept in both") << QStringLiteral("Şef") << QStringLiteral("mutfak") << QStringLiteral("Şef") << 3;
        // The position is not offered in the new department, so the first choice takes over. That
        // is the blank entry, hence an empty value.
        QTest::newRow("cleared") << QStringLiteral("Müdür") << QStringLiteral("mutfak") << QString() << 3;
        // This department has no positions, which leaves the blank entry alone: a count of 1 and a
        // note of 0.
        QTest::newRow("none offered") << QStringLiteral("Şef") << QStringLiteral("yok") << QString() << 1;
    }
    void choicesFollowTheFieldBefore()
    {
        QFETCH(QString, pozisyon);
        QFETCH(QString, yeniDepartman);
        QFETCH(QString, beklenen);
        QFETCH(int, sayi);
        const QHash<QString, QStringList> adlar{{QStringLiteral("idari"), {QStringLiteral("Müdür"), QStringLiteral("Şef")}},
                                                {QStringLiteral("mutfak"), {QStringLiteral("Aşçı"), QStringLiteral("Şef")}}};
        Form f;
        f.baslik = QStringLiteral("Personel");
        Alan pz{.tur = AlanTuru::secim, .anahtar = QStringLiteral("pozisyon"), .etiket = QStringLiteral("Pozisyon")};
        // Names the field whose changes cause the choices to be worked out again. The function
        // below reads its value from the input, so the key used in both places must be the same.
        pz.izledigiAlan = QStringLiteral("departman");
        pz.girdiSecenekleri = [adlar](const Girdi &g) {
            QList<Secenek> out{{QString(), QStringLiteral("— Seçiniz —")}};
            // Looking up an unknown department in the hash gives an empty list, so only the blank
            // entry is returned and no special case is needed.
            for (const QString &ad : adlar.value(g.value(QStringLiteral("departman"))))
                out.append({ad, {}});
            return out;
        };
        // The blank entry is among the choices passed in and is taken off the count: three entries
        // read "2 kayıtlı".
        pz.secenekNotu = [](const QList<Secenek> &l) { return QStringLiteral("%1 kayıtlı").arg(l.size() - 1); };
        f.alanlar = {{.tur = AlanTuru::secim, .anahtar = QStringLiteral("departman"), .etiket = QStringLiteral("Departman"),
                      .secenekler = {{QStringLiteral("idari"), {}}, {QStringLiteral("mutfak"), {}}, {QStringLiteral("yok"), {}}}},
                     pz};
        // The position is offered only under its department, so the form must know the department
        // before it can match the stored position.
        f.satir = Json{{"departman", "idari"}, {"pozisyon", pozisyon.toStdString()}};
        QList<Json> sent;
        OfisFormPaneli panel(f, kaydeden(sent));
        auto *dep = panel.findChild<QComboBox *>(QStringLiteral("alan_departman"));
        auto *box = panel.findChild<QComboBox *>(QStringLiteral("alan_pozisyon"));
        auto *not_ = panel.findChild<QLabel *>(QStringLiteral("secenekNotu"));
        QVERIFY(dep && box && not_);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), pozisyon);
        QCOMPARE(not_->text(), QStringLiteral("2 kayıtlı"));
        // The entry is looked up by its code, and changing the index makes the box announce the
        // change as it would for a person's choice.
        dep->setCurrentIndex(dep->findData(yeniDepartman));
        QCOMPARE(box->count(), sayi);
        // The input and the box's own data are compared separately; a box that refilled itself
        // without telling the form would pass the second check and fail the first.
        QCOMPARE(panel.girdi().value(QStringLiteral("pozisyon")), beklenen);
        QCOMPARE(box->currentData().toString(), beklenen);
        QCOMPARE(not_->text(), QStringLiteral("%1 kayıtlı").arg(sayi - 1));
        // The blank position is valid here because the field has no required text, so all three
        // rows are sent.
        panel.onayla();
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent.front(), "departman"), yeniDepartman);
        QCOMPARE(json::stringAt(sent.front(), "pozisyon"), beklenen);
    }

    // The button beside a field is given the input; the value it works out
    // is chosen among the choices read again; nothing leaves the field as it was.
    void sideButtonGivesTheFieldAValue_data()
    {
        QTest::addColumn<bool>("ekler");
        QTest::newRow("added") << true;
        QTest::newRow("cancelled") << false;
    }
    void sideButtonGivesTheFieldAValue()
    {
        QFETCH(bool, ekler);
        // Shared by pointer because the function reading the choices and the one behind the button
        // each hold a copy of the captures but must see the same list. The value given to the
        // button goes out of its function in the same manner.
        auto kayitli = std::make_shared<QStringList>(QStringList{QStringLiteral("Aşçı")});
        auto verilen = std::make_shared<QString>();
        Form f;
        f.baslik = QStringLiteral("Personel");
        Alan pz{.tur = AlanTuru::secim, .anahtar = QStringLiteral("pozisyon"), .etiket = QStringLiteral("Pozisyon")};
        pz.izledigiAlan = QStringLiteral("departman");
        pz.girdiSecenekleri = [kayitli](const Girdi &) {
            QList<Secenek> out{{QString(), QStringLiteral("— Seçiniz —")}};
            for (const QString &ad : *kayitli)
                out.append({ad, {}});
            return out;
        };
        pz.yanDugme = Alan::YanDugme{
            .ikon = Fa::plus, .ipucu = QStringLiteral("Yeni ekle"),
            .eylem = [kayitli, verilen, ekler](const Girdi &g, QWidget *, std::function<void(const QString &)> ver) {
                *verilen = g.value(QStringLiteral("departman"));
                // Returning without calling back is how the button's action reports a cancel; the
                // field and its choices must then be untouched.
                if (!ekler)
                    return;
                // The new entry is added before the value is handed back. The form reads the
                // choices again on the call, and a value that was not yet among them could not be
                // chosen.
                kayitli->append(QStringLiteral("Kasiyer"));
                ver(QStringLiteral("Kasiyer"));
            }};
        // The department has a single choice and does not ask to open empty, so it stands on
        // "mutfak" from the start. That is the value the button's action must receive.
        f.alanlar = {{.tur = AlanTuru::secim, .anahtar = QStringLiteral("departman"), .etiket = QStringLiteral("Departman"),
                      .secenekler = {{QStringLiteral("mutfak"), {}}}},
                     pz};
        QList<Json> sent;
        OfisFormPaneli panel(f, kaydeden(sent));
        auto *box = panel.findChild<QComboBox *>(QStringLiteral("alan_pozisyon"));
        auto *b = panel.findChild<QToolButton *>(QStringLiteral("yanDugme"));
        QVERIFY(box && b);
        QCOMPARE(b->toolTip(), QStringLiteral("Yeni ekle"));
        // The blank entry and the one registered position. After adding there are three.
        QCOMPARE(box->count(), 2);
        // The action answers within the click, so the checks that follow need no waiting.
        b->click();
        QCOMPARE(*verilen, QStringLiteral("mutfak"));
        QCOMPARE(box->count(), ekler ? 3 : 2);
        QCOMPARE(panel.girdi().value(QStringLiteral("pozisyon")), ekler ? QStringLiteral("Kasiyer") : QString());
        QCOMPARE(box->currentText(), ekler ? QStringLiteral("Kasiyer") : QStringLiteral("— Seçiniz —"));
    }

    // The dialog is as wide as its fields need, at least the default, and
    // never wider than the window it opens over.
    void dialogWidthFitsItsFieldsAndTheWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("window");
        // Three forms at three window widths make nine rows, named like "genis at 900".
        for (const QString &form : {kEtkinlik, kDuyuru, kGenis}) {
            for (int width : {500, 900, 1400})
                QTest::addRow("%s at %d", qPrintable(form), width) << form << width;
        }
    }
    void dialogWidthFitsItsFieldsAndTheWindow()
    {
        QFETCH(QString, form);
        QFETCH(int, window);
        QList<Json> sent;
        const auto w = pencere(window);
        OfisFormDialog d(formOf(form), kaydeden(sent), w.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The dialog leaves 32 pixels of the window free across its width: 468 at 500, 868 at 900
        // and 1368 at 1400.
        QVERIFY2(d.width() <= window - 32, qPrintable(QString::number(d.width())));
        // The default width is 380. The smaller of the two limits is used so that the check would
        // also hold for a window too narrow for the default.
        QVERIFY(d.width() >= std::min(380, window - 32));
        // The 600 of the widest field plus 40 beside it. The check is made on the widest window,
        // where 1368 pixels are available and the window's limit cannot interfere.
        if (form == kGenis && window == 1400)
            QVERIFY2(d.width() >= 600 + 40, qPrintable(QString::number(d.width())));
        // Every field lies inside the dialog.
        for (auto *field : d.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^alan_")))) {
            // A hidden field has no meaningful place in the layout and is passed over.
            if (!field->isVisible())
                continue;
            // The field's corner is mapped to the dialog since fields may be nested in row
            // widgets. QRect's right edge is the last pixel inside, so it must be below the width
            // and not equal to it.
            const QRect r(field->mapTo(&d, QPoint(0, 0)), field->size());
            QVERIFY2(r.right() < d.width(), qPrintable(field->objectName()));
        }
        // The calculation alone, without a window: 300 is raised to the default 380, 700 fits into
        // 1400 and stays, and 700 in a window of 500 is cut to 500 - 32 = 468.
        QCOMPARE(OfisFormDialog::genislik(300, 1400), 380);
        QCOMPARE(OfisFormDialog::genislik(700, 1400), 700);
        QCOMPARE(OfisFormDialog::genislik(700, 500), 468);
    }

    // Enter confirms a dialog unless its form says otherwise; the cancel
    // button says the form's text.
    void enterConfirmsUnlessTheFormSaysNot_data()
    {
        // The same row also decides which text the cancel button carries.
        QTest::addColumn<bool>("enter");
        QTest::newRow("confirms") << true;
        QTest::newRow("only the button") << false;
    }
    void enterConfirmsUnlessTheFormSaysNot()
    {
        QFETCH(bool, enter);
        Form f;
        f.baslik = QStringLiteral("Yeni Pozisyon");
        f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Pozisyon adı"), .kirp = true}};
        // The form that refuses Enter gets its own cancel text as well; the other one keeps both
        // defaults, so the two rows test default and override together.
        if (!enter) {
            f.vazgec = QStringLiteral("Vazgeç");
            f.enterOnaylar = false;
        }
        QList<Json> sent;
        const auto w = pencere(900);
        OfisFormDialog d(f, kaydeden(sent), w.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *iptal = d.findChild<QPushButton *>(QStringLiteral("iptal"));
        QVERIFY(iptal);
        QCOMPARE(iptal->text(), enter ? QStringLiteral("İptal") : QStringLiteral("Vazgeç"));
        auto *ad = d.findChild<QLineEdit *>(QStringLiteral("alan_ad"));
        QVERIFY(ad);
        ad->setText(QStringLiteral("Şoför"));
        QTest::keyClick(ad, Qt::Key_Return);
        // A short wait before the count, because a send that Enter should not have started would
        // otherwise arrive after the check and go unnoticed.
        QTest::qWait(20);
        QCOMPARE(sent.size(), enter ? 1 : 0);
        if (!enter) {
            // Turning Enter off must leave the button working, so the same input is now sent by a
            // click. Both rows then have one body for the comparison below.
            d.onayDugmesi()->click();
            QTRY_COMPARE(sent.size(), 1);
        }
        QCOMPARE(json::stringAt(sent.front(), "ad"), QStringLiteral("Şoför"));
    }

    // The time beside a date shows whole ("09:00", not a cut "09"), at every width.
    void timeBesideTheDateShowsWhole_data()
    {
        // The narrowest width leaves the date and time the least room, which is where a cut text
        // would show first.
        QTest::addColumn<int>("window");
        for (int width : {500, 900, 1400})
            QTest::addRow("%d", width) << width;
    }
    void timeBesideTheDateShowsWhole()
    {
        QFETCH(int, window);
        QList<Json> sent;
        const auto w = pencere(window);
        OfisFormDialog d(etkinlikFormu(), kaydeden(sent), w.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *time = d.findChild<TimePicker *>(QStringLiteral("saat_baslangic_tarihi"));
        QVERIFY(time);
        // Neither the form nor the test sets a time, and the fixed clock stands at 10:30, so
        // "09:00" is the field's own starting time and not the current one.
        QCOMPARE(time->text(), QStringLiteral("09:00"));
        // The test looks into the line edit inside the time field because the full text can be
        // held there even when it is not fully painted.
        const QLineEdit *edit = time->findChild<QLineEdit *>();
        QVERIFY(edit);
        // The text starts after the clock icon and must fit before the field's end.
        int textStart = 0;
        // Visible children in the left half are taken as standing before the text, and the one
        // reaching furthest right sets where it starts. right() names the last covered pixel, so
        // one is added. Children in the right half are not considered here.
        for (const QWidget *side : edit->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (side->isVisible() && side->x() < edit->width() / 2)
                textStart = std::max(textStart, side->geometry().right() + 1);
        }
        // For instance, an edit 90 wide with an icon ending at pixel 23 and no right margin has 90
        // - 24 = 66 pixels for the text.
        const int room = edit->width() - textStart - edit->textMargins().right();
        // The text's width in the edit's own font plus 4 spare pixels must fit; on failure the
        // message gives the room that was found.
        QVERIFY2(room >= edit->fontMetrics().horizontalAdvance(QStringLiteral("09:00")) + 4,
                 qPrintable(QStringLiteral("%1 px for the time").arg(room)));
    }

    // The priority list opens with every choice whole, "acil" too.
    void choiceListShowsEveryChoice()
    {
        QList<Json> sent;
        // The narrow window leaves the two choices on one row little space, which makes a cut
        // entry most likely.
        const auto w = pencere(500);
        OfisFormDialog d(duyuruFormu(), kaydeden(sent), w.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *box = d.findChild<QComboBox *>(QStringLiteral("alan_oncelik"));
        QVERIFY(box);
        // Guards the closed box before the popup is opened: squeezed below its smallest useful
        // width, it would cut the chosen text too.
        QVERIFY(box->width() >= box->minimumSizeHint().width());
        box->showPopup();
        QAbstractItemView *list = box->view();
        // The popup may take a few turns of the event loop to appear, and its geometry means
        // nothing before that.
        QTRY_VERIFY(list->isVisible());
        // No scroll arrows: the popup is tall enough for every row.
        QWidget *popup = list->parentWidget();
        for (const QWidget *part : popup->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!part->isVisible() || part == list, part->metaObject()->className());
        // A row has to lie inside the list's viewport and inside the popup around it. Both
        // rectangles are brought into the viewport's coordinates, where visualRect answers,
        // because a viewport larger than its popup would still be cut off on screen.
        const QRect inside = list->viewport()->rect();
        const QRect shown(list->viewport()->mapFrom(popup, QPoint(0, 0)), popup->size());
        for (int row = 0; row < box->count(); ++row) {
            const QRect r = list->visualRect(list->model()->index(row, 0));
            QVERIFY2(inside.contains(r) && shown.contains(r), qPrintable(box->itemText(row)));
            // A row may be fully inside and yet too small for its text, so its height and width
            // are compared with the font as well.
            QVERIFY(r.height() >= list->fontMetrics().height());
            QVERIFY(r.width() >= list->fontMetrics().horizontalAdvance(box->itemText(row)));
        }
        TestSupport::saveScreenshot(list->window(), QStringLiteral("ofis_form_oncelik_listesi"));
        // Closed while the dialog still exists, so no open popup is left when the dialog goes at
        // the end of the test.
        box->hidePopup();
    }

    // A choice that opens empty: nothing chosen and the confirm button off
    // until one is; with no choices it says its required text.
    void choiceOpeningEmpty_data()
    {
        // QList<Secenek> can be a data column here, so the rows carry the choices themselves.
        // "ipucu" is the text the empty box must show.
        QTest::addColumn<QList<Secenek>>("secenekler");
        QTest::addColumn<QString>("ipucu");
        QTest::newRow("choices") << QList<Secenek>{{QStringLiteral("4"), QStringLiteral("Can Usta")},
                                                   {QStringLiteral("7"), QStringLiteral("Ali Usta")}}
                                 << QStringLiteral("Seçiniz");
        // Without any choice the hint "Seçiniz" would ask for something impossible, so the
        // required text takes its place.
        QTest::newRow("none") << QList<Secenek>{} << QStringLiteral("Kayıtlı teknisyen bulunamadı");
    }
    void choiceOpeningEmpty()
    {
        QFETCH(QList<Secenek>, secenekler);
        QFETCH(QString, ipucu);
        Form f;
        f.alanlar = {{.tur = AlanTuru::secim, .anahtar = QStringLiteral("teknisyen_id"), .etiket = QStringLiteral("Teknisyen"),
                      .ipucu = QStringLiteral("Seçiniz"), .zorunlu = QStringLiteral("Kayıtlı teknisyen bulunamadı"),
                      .secenekler = secenekler, .bosBaslar = true}};
        QList<Json> sent;
        OfisFormPaneli p(f, kaydeden(sent));
        auto *box = p.findChild<QComboBox *>(QStringLiteral("alan_teknisyen_id"));
        QVERIFY(box);
        // An index of -1 means that nothing is chosen; the hint is then shown as the box's
        // placeholder and is not an entry that could be picked.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->placeholderText(), ipucu);
        QCOMPARE(p.girdi().value(QStringLiteral("teknisyen_id")), QString());
        // The button is off, but confirming can also be started by other means. Calling onayla
        // directly shows that the refusal is made there too and does not rest on the button's
        // state.
        QVERIFY(!p.onayDugmesi()->isEnabled());
        p.onayla();
        QCOMPARE(sonBildirim(), QStringLiteral("Uyarı|Kayıtlı teknisyen bulunamadı"));
        QVERIFY(sent.isEmpty());
        if (secenekler.isEmpty())
            return;
        // Row 1 is the second choice, code "7". Choosing it must turn the button on at once, and
        // the body carries the code as text, not as a number.
        box->setCurrentIndex(1);
        QVERIFY(p.onayDugmesi()->isEnabled());
        p.onayla();
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(json::dumpString(sent.front()), QStringLiteral(R"({"teknisyen_id":"7"})"));
    }

    // The form in a page, driven by keys and clicks: a masked secret left as
    // it opened stays out of the save, typing replaces it; digits only and a
    // character limit hold the keys; Enter saves; the form's check refuses
    // with "Uyarı"; a list that arrives late replaces the choices.
    void inlineFormTypedAndSaved()
    {
        // One form goes through several saves in this test, and each step starts from the state
        // the one before left behind. The counts 1, 2 and 3 of sent bodies therefore depend on the
        // order of the steps.
        Form f;
        f.onay = QStringLiteral("Ayarları Kaydet");
        // The form's source function refers to this variable, so it must outlive the form.
        // Assigning to it later changes what the source returns but does not touch the box by
        // itself.
        QList<Secenek> saglayicilar{{QStringLiteral("netgsm"), QStringLiteral("NetGSM")}};
        f.alanlar = {
            {.tur = AlanTuru::secim, .anahtar = QStringLiteral("provider"), .etiket = QStringLiteral("Sağlayıcı"),
             .secenekKaynagi = [&saglayicilar] { return saglayicilar; }},
            {.tur = AlanTuru::parola, .anahtar = QStringLiteral("api_sifre"), .etiket = QStringLiteral("API Şifresi")},
            {.anahtar = QStringLiteral("gonderici_adi"), .etiket = QStringLiteral("Gönderici Adı"), .enFazla = 11},
            {.anahtar = QStringLiteral("telefon"), .etiket = QStringLiteral("Test Telefonu"), .yalnizRakam = true},
            {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("gunluk_limit"),
             .etiket = QStringLiteral("Günlük SMS Limiti (0=sınırsız)"), .enAz = 0},
        };
        // Runs when the form opens and again when it is started over, which is why the end of the
        // test finds these same texts. The provider is not set here.
        f.acilis = [](Girdi &g, const Json &) {
            g[QStringLiteral("api_sifre")] = QStringLiteral("••••••12");
            g[QStringLiteral("gonderici_adi")] = QStringLiteral("NUVELA");
            g[QStringLiteral("gunluk_limit")] = QStringLiteral("0");
        };
        // Returns the text of the refusal, or an empty one when the input may be sent.
        f.denetle = [](const Girdi &g) {
            return g.value(QStringLiteral("gonderici_adi")).isEmpty() ? QStringLiteral("Gönderici adı girin")
                                                                      : QString();
        };
        QList<Json> sent;
        QWidget page;
        auto *col = new QVBoxLayout(&page);
        auto *form = new OfisFormPaneli(f, kaydeden(sent), &page);
        col->addWidget(form);
        page.resize(700, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // In a page the panel brings no scroll area of its own, unlike in the sheet, where the
        // same call returns one.
        QVERIFY(!form->kaydirma());

        auto *secret = form->findChild<QLineEdit *>(QStringLiteral("alan_api_sifre"));
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        // Nothing was typed before this save, so the secret still equals the text it opened with
        // and its member is missing from the body. An empty phone number is not treated like that
        // and is sent as an empty text.
        QTest::mouseClick(form->onayDugmesi(), Qt::LeftButton);
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(json::dumpString(sent.back()),
                 QStringLiteral(R"({"provider":"netgsm","gonderici_adi":"NUVELA","telefon":"","gunluk_limit":0})"));

        auto *phone = form->findChild<QLineEdit *>(QStringLiteral("alan_telefon"));
        phone->setFocus();
        // The letter and the dash are dropped one by one while the digits around them stay,
        // leaving "05321".
        QTest::keyClicks(phone, QStringLiteral("05a32-1"));
        QCOMPARE(phone->text(), QStringLiteral("05321"));
        auto *sender = form->findChild<QLineEdit *>(QStringLiteral("alan_gonderici_adi"));
        sender->setFocus();
        // Selecting everything first makes the typing replace the opening text; otherwise it would
        // be appended and run into the limit sooner.
        QTest::keyClick(sender, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(sender, QStringLiteral("Nuvela Koleji Merkez"));
        // "Nuvela " takes 7 of the 11 characters, leaving room for 4 more.
        QCOMPARE(sender->text(), QStringLiteral("Nuvela Kole"));
        secret->setFocus();
        QTest::keyClick(secret, Qt::Key_A, Qt::ControlModifier);
        // Once the text differs from the masked one it is a new secret, and the next body contains
        // it at its place in the order of the fields.
        QTest::keyClicks(secret, QStringLiteral("gizli-1"));
        QTest::keyClick(secret, Qt::Key_Return); // Enter saves
        QTRY_COMPARE(sent.size(), 2);
        QCOMPARE(json::dumpString(sent.back()),
                 QStringLiteral(R"({"provider":"netgsm","api_sifre":"gizli-1","gonderici_adi":"Nuvela Kole","telefon":"05321","gunluk_limit":0})"));

        // The form's check refuses before anything is sent.
        sender->setFocus();
        // Deleting the selection leaves the sender empty, the one thing the form's check refuses.
        QTest::keyClick(sender, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(sender, Qt::Key_Delete);
        QTest::keyClick(sender, Qt::Key_Return);
        QCOMPARE(sonBildirim(), QStringLiteral("Uyarı|Gönderici adı girin"));
        // Still two bodies, so the check stopped the input before the sender was called.
        QCOMPARE(sent.size(), 2);

        // The provider list arrives: the choice stays on its code, the new one can be chosen.
        saglayicilar = {{QStringLiteral("iletimerkezi"), QStringLiteral("İletimerkezi")},
                        {QStringLiteral("netgsm"), QStringLiteral("NetGSM")}};
        // The chosen provider moves from the first to the second row in the new list. Keeping the
        // row instead of the code would switch the provider without anyone asking.
        form->setSecenekler(QStringLiteral("provider"), saglayicilar);
        auto *provider = form->findChild<QComboBox *>(QStringLiteral("alan_provider"));
        QCOMPARE(provider->count(), 2);
        QCOMPARE(provider->currentText(), QStringLiteral("NetGSM"));
        QCOMPARE(form->girdi().value(QStringLiteral("provider")), QStringLiteral("netgsm"));
        provider->setFocus();
        // Up goes from the second row to the first, and the form's input must follow a change made
        // from the keyboard.
        QTest::keyClick(provider, Qt::Key_Up);
        QCOMPARE(form->girdi().value(QStringLiteral("provider")), QStringLiteral("iletimerkezi"));

        // The settings come again: the form starts over from them, masked secret included.
        form->yenidenBaslat();
        // The widgets are the same ones as before, now with the opening texts again; the pointers
        // taken earlier in the test remain usable.
        QCOMPARE(secret->text(), QStringLiteral("••••••12"));
        QCOMPARE(sender->text(), QStringLiteral("NUVELA"));
        // The opening function gives no provider. The expected one is both the first in the new
        // list and the last one chosen.
        QCOMPARE(provider->currentText(), QStringLiteral("İletimerkezi"));
        QTest::mouseClick(form->onayDugmesi(), Qt::LeftButton);
        QTRY_COMPARE(sent.size(), 3);
        // The secret typed before was replaced by the masked text, so it counts as untouched again
        // and is left out.
        QVERIFY(!sent.back().contains("api_sifre"));
    }

    // A form in a sheet: Enter sends, a refusal keeps the sheet and its
    // input, only a success closes it; "İptal" closes it sending nothing.
    void sheetClosesOnlyOnSuccess()
    {
        const auto w = pencere(900);
        // The sender reads this by reference at each send, so flipping it turns the same sheet's
        // next attempt from a refusal into a success.
        bool kabul = false;
        QList<Json> sent;
        const auto gonderen = [&](Json govde) -> QCoro::Task<bool> {
            sent.append(std::move(govde));
            co_return kabul;
        };
        // A QPointer becomes null when its object is deleted. The sheet may be deleted as it
        // closes, so the checks for a closed sheet accept either a null pointer or a hidden
        // widget.
        QPointer<OfisFormTabakasi> tabaka = new OfisFormTabakasi(w.get(), etkinlikFormu(), gonderen);
        tabaka->ac();
        QVERIFY(tabaka->isVisible());
        // Its fields show whole, with no scrolling, while the window has room.
        QVERIFY(tabaka->panel()->height() <= int(w->height() * 0.9));
        // A maximum of 0 on the scroll bar means that there is nothing to scroll. The layout may
        // need some turns to settle, hence the waiting form of the check.
        QTRY_COMPARE(tabaka->panel()->kaydirma()->verticalScrollBar()->maximum(), 0);
        auto *baslik = tabaka->findChild<QLineEdit *>(QStringLiteral("alan_baslik"));
        QTest::keyClicks(baslik, QStringLiteral("Kermes"));
        QTest::keyClick(baslik, Qt::Key_Return);
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent.first(), "baslik"), QStringLiteral("Kermes"));
        // The refusal arrives after the body is recorded, so the sheet gets time to react wrongly
        // before it is expected to be still open.
        QTest::qWait(20);
        QVERIFY(tabaka && tabaka->isVisible());
        QCOMPARE(baslik->text(), QStringLiteral("Kermes"));
        kabul = true;
        // The input is sent again without retyping; the sheet kept it after the refusal.
        QTest::mouseClick(tabaka->panel()->onayDugmesi(), Qt::LeftButton);
        QTRY_COMPARE(sent.size(), 2);
        QTRY_VERIFY(!tabaka || !tabaka->isVisible());

        QPointer<OfisFormTabakasi> ikinci = new OfisFormTabakasi(w.get(), etkinlikFormu(), gonderen);
        ikinci->ac();
        auto *iptal = ikinci->findChild<QPushButton *>(QStringLiteral("iptal"));
        QVERIFY(iptal && iptal->isVisible());
        // Equal heights in the sheet show that the two buttons share one row.
        QCOMPARE(iptal->y(), ikinci->panel()->onayDugmesi()->y());
        TestSupport::saveScreenshot(w.get(), QStringLiteral("ofis_form_tabakasi"), 900, 800);
        // Cancelling must close the sheet without calling the sender, so the count stays at the
        // two bodies of the first sheet.
        iptal->click();
        QTRY_VERIFY(!ikinci || !ikinci->isVisible());
        QCOMPARE(sent.size(), 2);
    }

    // The sheet's "İptal" is outlined and grey beside the filled confirm,
    // its label whole inside it, at every width the sheet stands at.
    void sheetCancelOutlinedAndWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("1400") << 1400;
    }
    void sheetCancelOutlinedAndWhole()
    {
        QFETCH(int, width);
        const auto w = pencere(width);
        // Nothing is confirmed in this test; the sheet merely needs a sender to be made.
        const auto gonderen = [](Json) -> QCoro::Task<bool> { co_return false; };
        QPointer<OfisFormTabakasi> tabaka = new OfisFormTabakasi(w.get(), etkinlikFormu(), gonderen);
        tabaka->ac();
        auto *iptal = tabaka->findChild<QPushButton *>(QStringLiteral("iptal"));
        QVERIFY(iptal && iptal->isVisible());
        // The sheet's layout has to be carried out before the sizes of its buttons mean anything.
        QCoreApplication::processEvents();
        QVERIFY(iptal->sizeHint().height() <= iptal->height());
        // Taking the confirm button's height makes the pair look even, while the line above makes
        // sure that this height is enough for the cancel button's own contents.
        QCOMPARE(iptal->height(), tabaka->panel()->onayDugmesi()->height());
        QStyleOptionButton opt;
        opt.initFrom(iptal);
        opt.text = iptal->text();
        // The style is asked which part of the button is left for the contents after border and
        // padding. The label has to fit there, since fitting the button's outer size could still
        // cut letters.
        const QRect icerik = iptal->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, iptal);
        QVERIFY(iptal->fontMetrics().horizontalAdvance(iptal->text()) <= icerik.width());
        QVERIFY(iptal->fontMetrics().height() <= icerik.height());
        // No fill: the sheet's white beside the label; the label grey, not white.
        QWidget *zemin = tabaka->BottomSheet::panel();
        // The sheet's own surface is grabbed, not the button alone, so whatever lies behind an
        // unfilled button is in the picture. The qualified call above is needed because panel() on
        // the sheet returns the form, as used for its buttons.
        const QImage resim = zemin->grab(QRect(iptal->mapTo(zemin, QPoint()), iptal->size())).toImage();
        const QColor kart = AppTheme::cardColor();
        // A point an eighth of the way in and halfway down lies inside the outline but left of the
        // centred label, where a filled button would show its colour.
        const QColor yan = resim.pixelColor(resim.width() / 8, resim.height() / 2);
        QVERIFY2(formMurekkebi(resim, QRect(resim.width() / 8, resim.height() / 2, 1, 1), kart) == 0,
                 qPrintable(yan.name()));
        // A strip of 40 pixels around the middle, 6 short of the top and bottom edges, catches the
        // label and keeps clear of the outline.
        const QRect orta(resim.width() / 2 - 20, 6, 40, resim.height() - 12);
        QVERIFY(formMurekkebi(resim, orta, kart) > 20);
        // Smoothed edges mix the label's colour with the background, so the darkest pixel is taken
        // as the one closest to the real text colour.
        QColor koyu = kart;
        for (int y = orta.top(); y <= orta.bottom(); ++y)
            for (int x = orta.left(); x <= orta.right(); ++x)
                if (resim.pixelColor(x, y).lightness() < koyu.lightness())
                    koyu = resim.pixelColor(x, y);
        // Saturation runs from 0 to 255; a low value means grey, while a label in a strong accent
        // colour would exceed the limit.
        QVERIFY2(koyu.hsvSaturation() < 80, qPrintable(koyu.name()));
        TestSupport::saveScreenshot(w.get(), QStringLiteral("ofis_form_tabakasi_iptal"), width, 800);
        // The sheet was never closed, so it is deleted here while its window still exists; the
        // QPointer becomes null by itself.
        delete tabaka;
    }

    // A character limit holds on a text of several lines too.
    void linesKeepTheirLimit()
    {
        // Needs its own test because a QLineEdit has a built-in maximum length and a
        // QPlainTextEdit has none, so the form must enforce the limit itself here.
        Form f;
        f.alanlar = {{.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("not"), .etiket = QStringLiteral("Not"),
                      .enFazla = 8}};
        QList<Json> sent;
        OfisFormPaneli form(f, kaydeden(sent));
        form.show();
        auto *lines = form.findChild<QPlainTextEdit *>(QStringLiteral("alan_not"));
        lines->setFocus();
        QTest::keyClicks(lines, QStringLiteral("bir iki uc dort"));
        // "bir iki " is exactly 8 characters with its trailing space. The keys that come later are
        // dropped, and the space is kept because the field does not ask for trimming.
        QCOMPARE(lines->toPlainText(), QStringLiteral("bir iki "));
        QCOMPARE(form.girdi().value(QStringLiteral("not")), QStringLiteral("bir iki "));
    }

    // Items come and go: each field stays bound to its own item and text
    // after removals and kind changes; a text is removable only above the
    // fewest; the body carries the items in order, refused below the least.
    void itemsComeAndGo()
    {
        QList<Json> sent;
        auto w = pencere(700);
        // The window is the panel's parent and deletes it. The panel is told that it stands in a
        // dialog, though the test uses a plain window.
        auto *form = new OfisFormPaneli(ogeliForm(), kaydeden(sent), w.get(), OfisFormPaneli::Yer::dialog);
        w->setLayout(new QVBoxLayout);
        w->layout()->addWidget(form);
        QApplication::processEvents();
        // The state object holds the items and their texts, the area shows them as cards. The test
        // compares the two, so both must come from the same form.
        OgeDurumu *d = form->ogeDurumu();
        OfisOgelerAlani *alan = form->ogelerAlani();
        QVERIFY(d && alan);

        // The form starts without items, one below the least, so the confirm is refused before the
        // sender is reached.
        form->onayla();
        QCOMPARE(sonBildirim(), QStringLiteral("Uyarı|En az bir madde gerekli"));
        QVERIFY(sent.isEmpty());

        QTest::mouseClick(alan->findChild<QPushButton *>(QStringLiteral("ogeEkle")), Qt::LeftButton);
        QTest::mouseClick(alan->findChild<QPushButton *>(QStringLiteral("ogeEkle")), Qt::LeftButton);
        QCOMPARE(d->ogeler().size(), 2);
        // Items are addressed by id and not by position, because removing the first one shifts the
        // positions while the second keeps its id and its card.
        const quint64 ilk = d->ogeler()[0].id, ikinci = d->ogeler()[1].id;
        QWidget *kart2 = alan->kart(ikinci);
        QCOMPARE(kart2->findChild<QLabel *>(QStringLiteral("ogeBasligi"))->text(), QStringLiteral("Madde 2"));
        // A new item has the kind "liste" and begins with two empty texts. Two is also the fewest,
        // so no remove button exists yet.
        QCOMPARE(altMetinleri(kart2).size(), 2);
        QVERIFY(kart2->findChildren<QToolButton *>(QStringLiteral("altSil")).isEmpty());
        QCOMPARE(altMetinleri(kart2)[1]->placeholderText(), QStringLiteral("Seçenek 2"));

        // Typing into both cards shows that each field writes to its own item and not to the one
        // made last.
        QTest::keyClicks(alan->kart(ilk)->findChild<QLineEdit *>(QStringLiteral("ogeMetni")), QStringLiteral("Bir"));
        QTest::keyClicks(kart2->findChild<QLineEdit *>(QStringLiteral("ogeMetni")), QStringLiteral("Iki"));
        QTest::keyClicks(altMetinleri(kart2)[0], QStringLiteral("a"));
        QTest::keyClicks(altMetinleri(kart2)[1], QStringLiteral("b"));
        // The third text lifts the item above the fewest, which is when the remove buttons appear
        // on all three rows.
        QTest::mouseClick(kart2->findChild<QPushButton *>(QStringLiteral("altEkle")), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(altMetinleri(kart2).size(), 3);
        QTest::keyClicks(altMetinleri(kart2)[2], QStringLiteral("c"));
        // Only buttons whose row also holds one of the visible text fields are collected, so
        // leftovers of replaced rows cannot be clicked. Their order matches the rows, which makes
        // the first one belong to "a".
        QList<QToolButton *> siller;
        for (QToolButton *b : kart2->findChildren<QToolButton *>(QStringLiteral("altSil")))
            if (altMetinleri(kart2).contains(b->parentWidget()->findChild<QLineEdit *>()))
                siller << b;
        QCOMPARE(siller.size(), 3);
        QTest::mouseClick(siller[0], Qt::LeftButton); // "a" goes
        QApplication::processEvents();
        QCOMPARE(altMetinleri(kart2).size(), 2);
        // The remaining fields move up with their own texts. If the fields were bound to
        // positions, the first would still show "a".
        QCOMPARE(altMetinleri(kart2)[0]->text(), QStringLiteral("b"));
        QCOMPARE(altMetinleri(kart2)[1]->text(), QStringLiteral("c"));
        // The hints are renumbered: "c" was the third text and is now the second.
        QCOMPARE(altMetinleri(kart2)[1]->placeholderText(), QStringLiteral("Seçenek 2"));
        QVERIFY(!d->altSil(ikinci, d->ogeler()[1].altlar[0].id)); // two is the fewest

        // Another kind hides the texts and keeps them; back, they show again.
        auto *tur = kart2->findChild<QComboBox *>(QStringLiteral("ogeTuru"));
        // Row 1 is "serbest", a kind that has no texts of its own.
        tur->setCurrentIndex(1);
        QApplication::processEvents();
        QVERIFY(!kart2->findChild<QWidget *>(QStringLiteral("ogeAltlari"))->isVisibleTo(kart2));

        // The first item goes: the second is renumbered and keeps its text.
        QTest::mouseClick(alan->kart(ilk)->findChild<QToolButton *>(QStringLiteral("ogeSil")), Qt::LeftButton);
        QApplication::processEvents();
        // The removed id no longer has a card, while the pointer to the second card stays valid
        // and is used again below, so that card was not rebuilt.
        QVERIFY(!alan->kart(ilk));
        QCOMPARE(kart2->findChild<QLabel *>(QStringLiteral("ogeBasligi"))->text(), QStringLiteral("Madde 1"));
        QCOMPARE(kart2->findChild<QLineEdit *>(QStringLiteral("ogeMetni"))->text(), QStringLiteral("Iki"));
        form->onayla();
        QTRY_COMPARE(sent.size(), 1);
        // The hidden texts "b" and "c" are still sent for the kind "serbest": changing the kind
        // hides them but does not empty them. The additional member stands last in the item.
        QCOMPARE(json::dumpString(sent.last()),
                 QStringLiteral(R"({"ad":"","maddeler":[{"metin":"Iki","tur":"serbest","secenekler":["b","c"],"zorunlu":true}]})"));
        // Back on row 0, "liste", the two kept texts must return without having been typed again.
        tur->setCurrentIndex(0);
        QApplication::processEvents();
        QCOMPARE(altMetinleri(kart2).size(), 2);
        QCOMPARE(altMetinleri(kart2)[0]->text(), QStringLiteral("b"));
    }

    // Items with fields of their own and no kind or texts: each new item
    // starts from the fields' starting texts; the body carries text then
    // fields in order, a number read with Turkish separators (empty: 0);
    // a number that does not read names the item and the field.
    void itemFieldsReadAndRefuse_data()
    {
        // "govde" is the expected list as text and is compared only when "uyari" is empty.
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("uyari");
        QTest::newRow("whole") << "10" << R"([{"ad":"A","hedef":10.0,"birim":"adet"}])" << "";
        // The point separates thousands and the comma the decimals, so this is 25000.5. Read the
        // English way the text would be 25 with a broken remainder.
        QTest::newRow("separators") << "25.000,5" << R"([{"ad":"A","hedef":25000.5,"birim":"adet"}])" << "";
        // An empty number is accepted and sent as 0, not refused.
        QTest::newRow("empty") << "" << R"([{"ad":"A","hedef":0.0,"birim":"adet"}])" << "";
        // The refusal names the item by its numbered heading, then the field's label, and quotes
        // what was typed.
        QTest::newRow("letters") << "on" << "" << R"(KPI 1: Hedef okunamadı: "on" bir sayı değil)";
    }
    void itemFieldsReadAndRefuse()
    {
        QFETCH(QString, hedef);
        QFETCH(QString, govde);
        QFETCH(QString, uyari);
        // Works on the state alone, without a form or widgets. No key for kinds or nested texts is
        // set, so the body has neither of those members.
        Ogeler t;
        t.anahtar = QStringLiteral("kpi");
        t.ogeBasligi = QStringLiteral("KPI %1");
        t.metinAnahtari = "ad";
        // Each entry gives the key, the label, the starting text and whether it is a number. Just
        // the first is marked as one, so "birim" is sent as text.
        t.alanlar = {{"hedef", QStringLiteral("Hedef"), {}, true}, {"birim", QStringLiteral("Birim"), QStringLiteral("adet")}};
        OgeDurumu d(t);
        const quint64 id = d.ekle();
        // The values stand in the order of the fields, with the starting texts filled in, here
        // nothing and "adet".
        QCOMPARE(d.bul(id)->degerler, (QStringList{QString(), QStringLiteral("adet")}));
        d.metinYaz(id, QStringLiteral("A"));
        // Fields are written by their position, 0 being "hedef".
        d.degerYaz(id, 0, hedef);
        d.degerYaz(id, 5, QStringLiteral("x")); // no such field: nothing
        QCOMPARE(d.uyari(), uyari);
        if (uyari.isEmpty())
            QCOMPARE(json::dumpString(d.json()), govde);
    }

    // A file field: the pick goes through the file dialogs with its filter,
    // the button then names the file, the form fills the name from it while
    // the name is empty, and the body carries the path; nothing picked, a
    // cancelled pick or a file gone since refuse before anything is sent.
    void fileFieldPicksAndSends()
    {
        // The directory and what is left in it are removed at the end of the test.
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("tyt_deneme_3.pdf"));
        {
            // The inner scope closes the file, which flushes it to disk before the form looks at
            // it.
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n");
        }
        Form f;
        f.onay = QStringLiteral("Yükle");
        f.alanlar = {
            {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Sınav Adı"), .kirp = true},
            {.tur = AlanTuru::dosya, .anahtar = QStringLiteral("pdf"), .etiket = QStringLiteral("PDF Dosyası"),
             .ipucu = QStringLiteral("PDF dosyası seçmek için tıklayın"),
             .zorunlu = QStringLiteral("Lütfen bir PDF dosyası seçin"), .dosyaFiltresi = QStringLiteral("PDF (*.pdf)")},
        };
        // Called with the key of the field that changed and free to write other fields of the
        // input. Both conditions matter: without the check for an empty name, picking a file would
        // overwrite one typed by hand.
        f.degisince = [](Girdi &g, const QString &anahtar) {
            if (anahtar == u"pdf" && g.value(QStringLiteral("ad")).isEmpty())
                g[QStringLiteral("ad")] = QFileInfo(g.value(QStringLiteral("pdf"))).completeBaseName();
        };
        QList<Json> sent;
        // Stands in for the file dialogs: it hands back the prepared answer and records what was
        // asked. It has to exist before the first click on the field.
        RecordingFileDialogs dialogs;
        OfisFormPaneli form(f, kaydeden(sent));
        form.resize(500, 300);
        form.show();
        auto *pick = form.findChild<QPushButton *>(QStringLiteral("alan_pdf"));
        auto *name = form.findChild<QLineEdit *>(QStringLiteral("alan_ad"));
        QVERIFY(pick && name);
        QCOMPARE(pick->text(), QStringLiteral("PDF dosyası seçmek için tıklayın"));
        // The hint reads on the box's white.
        QCoreApplication::processEvents();
        const QImage kutu = pick->grab().toImage();
        // The outer 8 pixels are left out so that the box's border does not count as text.
        QVERIFY(formMurekkebi(kutu, kutu.rect().adjusted(8, 8, -8, -8), AppTheme::cardColor()) > 50);

        // Nothing has been picked, so the field's required text is the refusal. The name field is
        // empty too but has no such text.
        QTest::mouseClick(form.onayDugmesi(), Qt::LeftButton);
        QCOMPARE(sonBildirim(), QStringLiteral("Uyarı|Lütfen bir PDF dosyası seçin"));
        // An empty answer is what a cancelled dialog gives. The field must stay empty, and the
        // request is recorded all the same.
        dialogs.setNextOpen({});
        QTest::mouseClick(pick, Qt::LeftButton); // cancelled
        QCOMPARE(form.girdi().value(QStringLiteral("pdf")), QString());
        // The dialog's title is built from the field's label, "PDF Dosyası", and its filter comes
        // unchanged from the field.
        QCOMPARE(dialogs.openRequests().back().title, QStringLiteral("PDF Dosyası Seçin"));
        QCOMPARE(dialogs.openRequests().back().pathOrFilter, QStringLiteral("PDF (*.pdf)"));

        dialogs.setNextOpen({yol});
        QTest::mouseClick(pick, Qt::LeftButton);
        // The button shows the file's name on its first line; the second line is not compared.
        QVERIFY(pick->text().startsWith(QStringLiteral("tyt_deneme_3.pdf\n")));
        // completeBaseName cuts just the last suffix, so "tyt_deneme_3.pdf" becomes
        // "tyt_deneme_3".
        QCOMPARE(name->text(), QStringLiteral("tyt_deneme_3"));
        QTest::mouseClick(form.onayDugmesi(), Qt::LeftButton);
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent.back(), "ad"), QStringLiteral("tyt_deneme_3"));
        // The body carries the absolute path, while the button shows only the name.
        QCOMPARE(json::stringAt(sent.back(), "pdf"), QFileInfo(yol).absoluteFilePath());

        // A name typed first stays when the file is picked again.
        name->setText(QStringLiteral("Kurum Denemesi"));
        dialogs.setNextOpen({yol});
        QTest::mouseClick(pick, Qt::LeftButton);
        // The pick went through the same change function, which left the name alone because it was
        // no longer empty.
        QCOMPARE(name->text(), QStringLiteral("Kurum Denemesi"));

        // The file is gone before the send.
        QVERIFY(QFile::remove(yol));
        QTest::mouseClick(form.onayDugmesi(), Qt::LeftButton);
        // The file existed when it was picked, so its presence has to be checked again at the time
        // of sending. The message shows the file's name and not its path.
        QCOMPARE(sonBildirim(), QStringLiteral("Uyarı|PDF Dosyası bulunamadı: tyt_deneme_3.pdf"));
        QCOMPARE(sent.size(), 1);

        // Starting over empties the pick.
        form.yenidenBaslat();
        // The button returns to its hint and the input to empty, so the missing file does not
        // block a new start.
        QCOMPARE(pick->text(), QStringLiteral("PDF dosyası seçmek için tıklayın"));
        QCOMPARE(form.girdi().value(QStringLiteral("pdf")), QString());
    }

    void screenshots()
    {
        // Saving pictures is left out unless the variable is set; an empty value counts as not
        // set.
        if (qEnvironmentVariableIsEmpty("NUVELA_SCREENSHOTS"))
            QSKIP("NUVELA_SCREENSHOTS not set");
        QList<Json> sent;
        for (int width : {500, 900, 1400}) {
            for (const QString &form : {kEtkinlik, kDuyuru, kGenis}) {
                // Every picture gets its own window of the given width, because the dialog's width
                // depends on the window it opens over.
                const auto w = pencere(width);
                OfisFormDialog d(formOf(form), kaydeden(sent), w.get());
                d.show();
                QVERIFY(QTest::qWaitForWindowExposed(&d));
                TestSupport::saveScreenshot(&d, QStringLiteral("ofis_form_%1_%2").arg(form).arg(width));
            }
            QWidget page;
            // Makes the page paint its own background in the picture instead of leaving the area
            // behind the fields unpainted.
            page.setAutoFillBackground(true);
            auto *col = new QVBoxLayout(&page);
            auto *title = new QLabel(QStringLiteral("Genel Ayarlar"), &page);
            col->addWidget(title);
            // A settings form with starting texts given by the fields themselves, so no opening
            // function is needed. The last two fields ask to stand beside the one before them.
            Form ayar;
            ayar.onay = QStringLiteral("Ayarları Kaydet");
            ayar.alanlar = {
                {.tur = AlanTuru::parola, .anahtar = QStringLiteral("api_sifre"), .etiket = QStringLiteral("API Şifresi"),
                 .baslangic = QStringLiteral("••••••12")},
                {.anahtar = QStringLiteral("gonderici_adi"), .etiket = QStringLiteral("Gönderici Adı"),
                 .baslangic = QStringLiteral("NUVELA"), .enFazla = 11},
                {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("gunluk_limit"),
                 .etiket = QStringLiteral("Günlük SMS Limiti (0=sınırsız)"), .baslangic = QStringLiteral("0"),
                 .yanYana = true},
                {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("birim_ucret"),
                 .etiket = QStringLiteral("SMS Birim Ücreti (₺)"), .baslangic = QStringLiteral("0,09"), .yanYana = true},
            };
            col->addWidget(new OfisFormPaneli(ayar, kaydeden(sent), &page));
            // Takes up the rest of the height, so the form keeps to the top of the page instead of
            // being spread over 520 pixels.
            col->addStretch(1);
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_form_sayfada"), width, 520);
        }
    }
};

// The two panes: side by side from the width the page gives, one above the
// other below it, moved and never made again.
class OfisIkiPanelTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ScopedLightTheme> m_theme;

    // Gives a pane numbered rows at least 40 pixels high. Thirty rows thus need 1200 pixels and
    // more, which forces scrolling in windows of 400 or 600. It installs the pane's layout, so it
    // is meant to be called once for each pane and before anything else is added through that
    // layout.
    static void doldur(QWidget *pane, const QString &ad, int satir)
    {
        auto *col = new QVBoxLayout(pane);
        for (int i = 0; i < satir; ++i) {
            auto *l = new QLabel(QStringLiteral("%1 %2").arg(ad).arg(i + 1), pane);
            l->setMinimumHeight(40);
            col->addWidget(l);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once for the class; neither a clock nor a notifier is set up, as no form is
        // involved here.
        AppFonts::registerAll();
        m_theme = std::make_unique<ScopedLightTheme>();
    }
    void cleanupTestCase() { m_theme.reset(); }

    void threshold_data()
    {
        // "esik" is the width from which the panes stand side by side, "width" what the page
        // reports. The pairs lie one pixel apart because the threshold itself already counts as
        // wide enough.
        QTest::addColumn<int>("esik");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("side");
        QTest::newRow("1023 of 1024") << 1024 << 1023 << false;
        QTest::newRow("1024 of 1024") << 1024 << 1024 << true;
        QTest::newRow("1099 of 1100") << 1100 << 1099 << false;
        QTest::newRow("1100 of 1100") << 1100 << 1100 << true;
        QTest::newRow("820 of 821") << 821 << 820 << false;
    }
    // The width the page gives decides, not the panel's own.
    void threshold()
    {
        QFETCH(int, esik);
        QFETCH(int, width);
        QFETCH(bool, side);
        OfisIkiPanel panel({.esik = esik});
        // At 600 the panel itself is below each tested threshold, so the rows that expect the
        // panes side by side can pass only through the width given below.
        panel.resize(600, 400);
        panel.show();
        panel.setGenislik(width);
        QCOMPARE(panel.yanYana(), side);
        // Now the panel is wider than each threshold, and the rows that expect stacked panes must
        // stay stacked.
        panel.resize(1300, 400); // its own width no longer counts
        QCOMPARE(panel.yanYana(), side);
    }

    // Crossing the width both ways: the same pane widgets, their input and
    // their scroll place kept; each pane scrolls by itself in both layouts.
    void panesAreMovedNotRebuilt()
    {
        OfisIkiPanel panel({.esik = 1024, .birinciGenislik = 320, .ayirici = true});
        // The field is made before the layout exists and joins it two lines further down, after
        // doldur has created it. It ends up below the thirty labels.
        auto *search = new QLineEdit(panel.birinci());
        doldur(panel.birinci(), QStringLiteral("Sınav"), 30);
        panel.birinci()->layout()->addWidget(search);
        doldur(panel.ikinci(), QStringLiteral("Öğrenci"), 40);
        // Connected before the panel is sized and shown, so the first arrangement is counted as
        // well.
        QSignalSpy changed(&panel, &OfisIkiPanel::duzenDegisti);
        panel.resize(1400, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.yanYana());
        // The first pane has the fixed width asked for, and the second takes the space to its
        // right.
        QCOMPARE(panel.birinciKaydirma()->width(), 320);
        QVERIFY(panel.ikinciKaydirma()->x() > panel.birinciKaydirma()->geometry().right());
        // Taken before the first change of layout. A pane that was deleted and made again would
        // leave these pointers null, and the comparisons in the loop would fail.
        const QPointer<QWidget> birinci = panel.birinci(), ikinci = panel.ikinci();
        const QPointer<QScrollArea> a = panel.birinciKaydirma(), b = panel.ikinciKaydirma();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("deneme 3"));
        QScrollBar *bar = panel.ikinciKaydirma()->verticalScrollBar();
        // A scroll bar limits its value to its range, so the position of 300 can be kept only if
        // there is enough to scroll.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(300);
        panel.birinciKaydirma()->verticalScrollBar()->setValue(100);
        const int firstScroll = 100;

        // The panel starts at 1400, so each of these widths lies on the other side of 1024 from
        // the one before and forces a new arrangement.
        for (const int width : {900, 1400, 700}) {
            panel.resize(width, 600);
            QCoreApplication::processEvents();
            QCOMPARE(panel.yanYana(), width >= 1024);
            QCOMPARE(panel.birinci(), birinci.data());
            QCOMPARE(panel.ikinci(), ikinci.data());
            QCOMPARE(panel.birinciKaydirma(), a.data());
            QCOMPARE(panel.ikinciKaydirma(), b.data());
            QCOMPARE(search->text(), QStringLiteral("deneme 3"));
            // The positions are compared as exact values after each move, and both bars must still
            // have a range, as each pane goes on scrolling by itself when stacked.
            QCOMPARE(bar->value(), 300);
            QCOMPARE(panel.birinciKaydirma()->verticalScrollBar()->value(), firstScroll);
            QVERIFY(panel.birinciKaydirma()->verticalScrollBar()->maximum() > 0);
            QVERIFY(bar->maximum() > 0);
            if (width < 1024) {
                QVERIFY(panel.ikinciKaydirma()->y() > panel.birinciKaydirma()->geometry().bottom());
                // Stacked, the first pane gives up its fixed 320 and takes the full width.
                QCOMPARE(panel.birinciKaydirma()->width(), width);
            }
        }
        // One signal for the first arrangement and one for each of the three crossings in the
        // loop. More would mean that it is also sent without a change.
        QCOMPARE(changed.count(), 4);
    }

    // Each pane shows the page's background through it and its bar's track,
    // in either mode and after a switch to it, without a sheet of its own.
    void panesShowThePageThrough_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void panesShowThePageThrough()
    {
        QFETCH(bool, dark);
        // Starts from light in both rows, so that the dark row is a real switch made while the
        // page is already showing.
        AppTheme::apply(AppTheme::lightTheme());
        // A strong green set on the page alone. A pane or bar that painted a background of its own
        // would show another colour at the tested points.
        const QColor zemin(0x12, 0x9A, 0x55);
        QWidget page;
        QPalette pal = page.palette();
        pal.setColor(QPalette::Window, zemin);
        page.setPalette(pal);
        page.setAutoFillBackground(true);
        auto *col = new QVBoxLayout(&page);
        col->setContentsMargins(0, 0, 0, 0);
        auto *panel = new OfisIkiPanel({.esik = 1024, .birinciGenislik = 320}, &page);
        // One row leaves the lower part of the first pane empty, while thirty rows overfill the
        // second at a height of 400 and bring out its scroll bar.
        doldur(panel->birinci(), QStringLiteral("Sınav"), 1);
        doldur(panel->ikinci(), QStringLiteral("Öğrenci"), 30);
        col->addWidget(panel);
        page.resize(1200, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Applied after the page is shown, which tests the switch and not just the first painting.
        AppTheme::apply(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        QCoreApplication::processEvents();
        const QImage resim = page.grab().toImage();
        // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // dark theme would otherwise stay on for later tests.
        AppTheme::apply(AppTheme::lightTheme());
        for (QScrollArea *alan : {panel->birinciKaydirma(), panel->ikinciKaydirma()}) {
            QVERIFY(alan->styleSheet().isEmpty());
            // The middle of the pane, 10 pixels above its lower edge. In the second pane a label
            // may lie there, but its short text stands at the left.
            const QPoint nokta = alan->mapTo(&page, QPoint(alan->width() / 2, alan->height() - 10));
            // The picture is in device pixels, so the point is scaled: with a ratio of 2, (160,
            // 390) becomes (320, 780).
            QCOMPARE(resim.pixelColor(nokta * resim.devicePixelRatio()), zemin);
        }
        QScrollBar *bar = panel->ikinciKaydirma()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        // Near the lower end of the bar. The pane is scrolled to the top, so the handle is at the
        // other end and this point shows the track.
        const QPoint iz = bar->mapTo(&page, QPoint(bar->width() / 2, bar->height() - 4));
        QCOMPARE(resim.pixelColor(iz * resim.devicePixelRatio()), zemin);
    }

    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("NUVELA_SCREENSHOTS"))
            QSKIP("NUVELA_SCREENSHOTS not set");
        // One width above the threshold of 1024 and two below it, so the pictures show both
        // arrangements.
        for (int width : {500, 900, 1400}) {
            QWidget page;
            page.setAutoFillBackground(true);
            auto *col = new QVBoxLayout(&page);
            auto *panel = new OfisIkiPanel({.esik = 1024, .birinciGenislik = 320, .ayirici = true}, &page);
            doldur(panel->birinci(), QStringLiteral("Deneme sınavı"), 20);
            doldur(panel->ikinci(), QStringLiteral("Öğrenci sonucu"), 30);
            col->addWidget(panel);
            TestSupport::saveScreenshot(&page, QStringLiteral("ofis_iki_panel"), width, 600);
        }
    }
};

// Both classes declare Q_OBJECT in a source file, so the generated .moc has to be included below
// them, after their full definitions.
NUVELA_REGISTER_TEST(OfisFormlariTest);
NUVELA_REGISTER_TEST(OfisIkiPanelTest);
#include "ofis_formlari_test.moc"
