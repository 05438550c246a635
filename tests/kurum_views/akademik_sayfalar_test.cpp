/*
 * Drives five page views against a fake service and checks two ends: the JSON they send and the
 * cards they show. Before each test function or data row, init signs in and registers sample rows
 * per path; a test that needs other replies registers or queues its own over them. Pages are built
 * by short name through sayfa(), so one test body can serve several pages from a data table. Card
 * building is checked apart from the pages, by handing a Json row to a view's static kart
 * function. Replies come in later, so page tests wait for a condition or settle before they
 * compare.
 */
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_ders_programi_controller.h"
#include "modules/kurum/controllers/kurum_kariyer_controller.h"
#include "modules/kurum/controllers/kurum_not_controller.h"
#include "modules/kurum/controllers/kurum_ogrenci_takip_controller.h"
#include "modules/kurum/controllers/kurum_sinav_takvimi_controller.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_ders_programi_view.h"
#include "modules/kurum/views/pages/kurum_kariyer_view.h"
#include "modules/kurum/views/pages/kurum_not_girisi_view.h"
#include "modules/kurum/views/pages/kurum_ogrenci_takip_view.h"
#include "modules/kurum/views/pages/kurum_sinav_takvimi_view.h"
#include "widgets/busy_button.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "widgets/empty_state.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

using namespace Ofis;
using namespace std::chrono_literals;

// The academic controller pages: their add bodies, the timetable's day
// chips, cards by colour, band and date, tabs, and the failure state.
class AkademikSayfalarTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kDers = QStringLiteral("kurum/kurum/kurum_ders_programi.php");
    // Each path serves twice: as the key a reply is registered under and as the filter requestsTo
    // counts by. A test that overrides a path changes what the page gets for its reads as well as
    // its writes.
    static inline const QString kNot = QStringLiteral("kurum/kurum/kurum_notlar.php");
    static inline const QString kSinav = QStringLiteral("kurum/kurum/kurum_sinav_takvimi.php");
    static inline const QString kKariyer = QStringLiteral("kurum/kurum/kurum_kariyer.php");
    static inline const QString kTakip = QStringLiteral("kurum/kurum/kurum_ogrenci_takip.php");

    // Wraps rows in the envelope of a successful reply. The failure tests build theirs by hand,
    // with success false and a message that the page is expected to show.
    static Json veri(Json rows) { return Json{{"success", true}, {"data", std::move(rows)}}; }
    static FakeService::Reply yanit(Json rows) { return FakeService::json(veri(std::move(rows))); }
    // An action can travel in the query or in the JSON body, and the query wins when both carry
    // one. The delete test uses this to tell a "sil" request from a plain list load on the same
    // path.
    static QString eylemi(const FakeService::Request &r)
    {
        const QString q = r.queryValue(QStringLiteral("action"));
        return q.isEmpty() ? json::stringAt(r.json, "action") : q;
    }
    // Finds a chip by object name, so the day must be spelled as the page sends it, without
    // Turkish letters: "Sali" looks for "filtre_gun_Sali". An unknown day gives null, which the
    // callers do not check.
    static AtlasChip *gunCipi(QWidget *page, const QString &day)
    {
        return page->findChild<AtlasChip *>(QStringLiteral("filtre_gun_") + day);
    }
    // Chooses the tab whose title starts with `title`.
    static bool sekmeSec(QWidget *page, const QString &title)
    {
        auto *tabs = page->findChild<QTabBar *>(QStringLiteral("sekmeler"));
        // A page without a tab bar leaves tabs null, which ends the loop at once and gives false,
        // so callers wrap the call in QVERIFY.
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            // A prefix is enough and the first match wins, so no title passed in may also begin an
            // earlier tab's title. Choosing the tab that is already current still gives true,
            // though Qt then signals no change.
            if (tabs->tabText(i).startsWith(title)) {
                tabs->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }
    static OfisKartModel *kartlar(OfisSayfaView &page) { return page.model(); }
    static void yaz(OfisFormDialog *dialog, const QStringList &typed)
    {
        for (const QString &pair : typed) {
            // Splits at the first equals sign only and trims nothing: "ders_adi= Matematik " sets
            // ders_adi to " Matematik " with both blanks, which lets addBodies prove that the
            // blanks are gone from the sent body. Every entry needs an equals sign; without one
            // the whole text would be taken as key and as value.
            const qsizetype at = pair.indexOf(u'=');
            dialog->setDeger(pair.left(at), pair.mid(at + 1));
        }
    }
    // Reads through the current institution without a null check, so it may be called only while
    // someone is signed in, as init arranges.
    qint64 kurumId() const { return KurumAuthController::bul()->currentKurum()->id; }

    // Rows for every page, so the pictures show filled pages.
    void ornekSatirlar()
    {
        // Only Monday has lessons; any other day gets an empty list, which dayChipSendsItsDay
        // relies on for its Wednesday. The second row leaves out teacher and room and has a
        // three-digit colour, so the pictures also show a card with fallbacks.
        service->respond(kDers, [](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("gun")) != u"Pazartesi")
                return yanit(Json::array());
            return yanit(Json::array({
                {{"id", 1}, {"ders_adi", "Matematik"}, {"ogretmen_adi", "Ayşe Kaya"}, {"baslangic_saati", "09:00"},
                 {"bitis_saati", "09:40"}, {"derslik", "B-12"}, {"renk", "#2E7D32"}},
                {{"id", 2}, {"ders_adi", "Türk Dili ve Edebiyatı"}, {"baslangic_saati", "09:50"},
                 {"bitis_saati", "10:30"}, {"renk", "#FFF"}},
                {{"id", 3}, {"ders_adi", "Fizik"}, {"ogretmen_adi", "Mehmet Demir"}, {"baslangic_saati", "10:40"},
                 {"bitis_saati", "11:20"}, {"derslik", "Lab 2"}, {"renk", "#C62828"}},
            }));
        });
        // The scores come once as a whole number, once as text and once as a fraction, one for
        // each colour band: 92, "69.9" and 49.5. The last row has an exam type outside the ones
        // the other tests use.
        service->respond(kNot, [](const FakeService::Request &) {
            return yanit(Json::array({
                {{"id", 1}, {"ogrenci_adi", "Ali Demir"}, {"ders_adi", "Matematik"}, {"puan", 92},
                 {"sinav_turu", "yazili_1"}, {"tarih", "2026-02-27"}},
                {{"id", 2}, {"ogrenci_adi", "Zeynep Çelik"}, {"ders_adi", "Fizik"}, {"puan", "69.9"},
                 {"sinav_turu", "sozlu"}, {"tarih", "2026-02-25"}},
                {{"id", 3}, {"ogrenci_adi", "Can Öztürk"}, {"ders_adi", "Kimya"}, {"puan", 49.5},
                 {"sinav_turu", "deneme_x"}, {"tarih", "2026-02-20"}},
            }));
        });
        // The second exam carries a time after its date and has no class or hours, so a card with
        // gaps is drawn next to full ones. Row 0 must stay "Matematik" with id 1, because
        // deleteSendsOnce checks both.
        service->respond(kSinav, [](const FakeService::Request &) {
            return yanit(Json::array({
                {{"id", 1}, {"ders_adi", "Matematik"}, {"tarih", "2026-03-07"}, {"sinav_turu", "yazili"},
                 {"sinif_adi", "9-A"}, {"baslangic_saati", "10:00"}, {"bitis_saati", "10:40"}},
                {{"id", 2}, {"ders_adi", "TYT Deneme"}, {"tarih", "2026-03-14 09:30:00"}, {"sinav_turu", "deneme"}},
                {{"id", 3}, {"ders_adi", "Kelime testi"}, {"tarih", "2026-04-02"}, {"sinav_turu", "quiz"},
                 {"sinif_adi", "10-B"}},
            }));
        });
        // The page reads one table per tab from the same path, told apart by the "tablo" query
        // value. The last return answers whatever is neither staj nor mezunlar, so a misspelt
        // table name would get the events and not an error.
        service->respond(kKariyer, [](const FakeService::Request &r) {
            const QString tablo = r.queryValue(QStringLiteral("tablo"));
            if (tablo == u"staj")
                return yanit(Json::array({{{"id", 1}, {"ad_soyad", "Ece Yıldız"}, {"sirket", "Nuvela Yazılım"}},
                                          {{"id", 2}, {"ad_soyad", "Burak Şahin"}}}));
            if (tablo == u"mezunlar")
                return yanit(Json::array({{{"id", 1}, {"ad_soyad", "Selin Acar"}, {"mezuniyet_yili", 2021}}}));
            return yanit(Json::array({{{"id", 1}, {"baslik", "Meslek tanıtım günü"}, {"tarih", "2026-03-20"}},
                                      {{"id", 2}, {"baslik", "Üniversite fuarı"}, {"tarih", "2026-04-11"}}}));
        });
        // As with the career path, the last return is the fallback, here for the portfolio rows.
        // The first row of each table is compared word for word in tabsSwitchWithoutRequest, so a
        // change here needs one there.
        service->respond(kTakip, [](const FakeService::Request &r) {
            const QString tablo = r.queryValue(QStringLiteral("tablo"));
            if (tablo == u"rehberlik")
                return yanit(Json::array({{{"id", 1}, {"konu", "Sınav kaygısı"}, {"ogrenci_adi", "Ali Demir"}}}));
            if (tablo == u"saglik")
                return yanit(Json::array({{{"id", 1}, {"kan_grubu", "A Rh+"}, {"ogrenci_adi", "Zeynep Çelik"}}}));
            if (tablo == u"sertifika")
                return yanit(Json::array({{{"id", 1}, {"sertifika_adi", "Bilim Olimpiyatı"}, {"ogrenci_adi", "Can Öztürk"}}}));
            return yanit(Json::array({{{"id", 1}, {"baslik", "Robotik projesi"}, {"ogrenci_adi", "Ece Yıldız"}},
                                      {{"id", 2}, {"baslik", "Resim sergisi"}}}));
        });
    }

    static std::unique_ptr<OfisSayfaView> sayfa(const QString &ad)
    {
        if (ad == u"ders")
            return std::make_unique<KurumDersProgramiView>();
        if (ad == u"not")
            return std::make_unique<KurumNotGirisiView>();
        if (ad == u"sinav")
            return std::make_unique<KurumSinavTakvimiView>();
        if (ad == u"kariyer")
            return std::make_unique<KurumKariyerView>();
        // The tracking page is the fallback: "takip" lands here, but so does any name not matched
        // above. A typo in a data row therefore tests the wrong page instead of failing at this
        // point.
        return std::make_unique<KurumOgrenciTakipView>();
    }

private Q_SLOTS:
    // Qt Test calls this before every data row as well as before every plain test, so a reply
    // overridden in one row is registered afresh for the next.
    void init()
    {
        setUpSignedIn();
        ornekSatirlar();
    }
    void cleanup() { tearDownPages(); }

    // What each page's add dialog sends, in the page's key order, with the
    // keys its controller adds after them.
    void addBodies_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("typed"); // key=value
        QTest::addColumn<QString>("path");
        // Compared as dumped text, not as parsed JSON, so key order and number form count: a score
        // of 70 must appear as 70.0. The text may hold no other percent marker, since a single
        // arg() call fills it.
        QTest::addColumn<QString>("body"); // %1: the institution
        // No times are typed, so 09:00 and 09:40 must come from the form itself. The day is not
        // typed either: it follows the chosen chip, and the next row, which clicks none, expects
        // "Pazartesi".
        QTest::newRow("lesson on Wednesday with the default times")
            << "ders" << "Carsamba"
            << QStringList{"ders_adi= Matematik ", "ogretmen_adi=Ayşe Kaya", "derslik=B-12"} << kDers
            << R"({"ders_adi":"Matematik","ogretmen_adi":"Ayşe Kaya","baslangic_saati":"09:00","bitis_saati":"09:40","derslik":"B-12","kurum_id":%1,"gun":"Carsamba","action":"ekle"})";
        QTest::newRow("lesson with picked times")
            << "ders" << ""
            << QStringList{"ders_adi=Fizik", "baslangic_saati=13:10", "bitis_saati=13:50"} << kDers
            << R"({"ders_adi":"Fizik","ogretmen_adi":"","baslangic_saati":"13:10","bitis_saati":"13:50","derslik":"","kurum_id":%1,"gun":"Pazartesi","action":"ekle"})";
        // The typed "85,5" must go out as the number 85.5, not as text. None of the three grade
        // rows types a date, yet each body must carry tarih 2026-03-02, placed after the form's
        // keys and the institution.
        QTest::newRow("grade with a decimal comma")
            << "not" << "" << QStringList{"ogrenci_adi= Ali Demir", "ders_adi=Matematik", "puan=85,5", "sinav_turu=sozlu"}
            << kNot
            << R"({"ogrenci_adi":"Ali Demir","ders_adi":"Matematik","puan":85.5,"sinav_turu":"sozlu","kurum_id":%1,"tarih":"2026-03-02","action":"ekle"})";
        QTest::newRow("grade with the default type")
            << "not" << "" << QStringList{"ogrenci_adi=Can", "puan=70"} << kNot
            << R"({"ogrenci_adi":"Can","ders_adi":"","puan":70.0,"sinav_turu":"yazili_1","kurum_id":%1,"tarih":"2026-03-02","action":"ekle"})";
        // A score left empty is accepted and sent as 0.0. Text that cannot be read as a number is
        // another case: refusedAdds expects "seksen" to be stopped.
        QTest::newRow("grade with an empty score")
            << "not" << "" << QStringList{"ogrenci_adi=Can"} << kNot
            << R"({"ogrenci_adi":"Can","ders_adi":"","puan":0.0,"sinav_turu":"yazili_1","kurum_id":%1,"tarih":"2026-03-02","action":"ekle"})";
        QTest::newRow("exam")
            << "sinav" << "" << QStringList{"ders_adi=Matematik", "tarih=2026-03-07", "sinif_adi=9-A", "sinav_turu=deneme"}
            << kSinav
            << R"({"ders_adi":"Matematik","tarih":"2026-03-07","sinif_adi":"9-A","sinav_turu":"deneme","kurum_id":%1,"action":"ekle"})";
        // Exams and career events have no required field here: empty values go out as empty
        // strings, and only the exam type has a default. Lessons and grades differ, as refusedAdds
        // shows for their names.
        QTest::newRow("exam with every field empty")
            << "sinav" << "" << QStringList{} << kSinav
            << R"({"ders_adi":"","tarih":"","sinif_adi":"","sinav_turu":"yazili","kurum_id":%1,"action":"ekle"})";
        QTest::newRow("career event")
            << "kariyer" << "" << QStringList{"baslik= Meslek günü ", "tarih=2026-03-20"} << kKariyer
            << R"({"baslik":"Meslek günü","tarih":"2026-03-20","kurum_id":%1,"action":"etkinlik_ekle"})";
        QTest::newRow("career event with both fields empty")
            << "kariyer" << "" << QStringList{} << kKariyer
            << R"({"baslik":"","tarih":"","kurum_id":%1,"action":"etkinlik_ekle"})";
    }
    void addBodies()
    {
        QFETCH(QString, page);
        QFETCH(QString, day);
        QFETCH(QStringList, typed);
        QFETCH(QString, path);
        QFETCH(QString, body);
        auto p = sayfa(page);
        // Waits until the page has asked for its rows, so the first load is already on its way
        // before a chip is clicked or the form opened.
        QVERIFY(openPage(*p, [&] { return !requestsTo(path).isEmpty(); }));
        // The chip has to be clicked before the form is opened and confirmed, because the day in
        // the body comes from the page's choice and not from a form field.
        if (!day.isEmpty())
            QTest::mouseClick(gunCipi(p.get(), day), Qt::LeftButton);
        p->formAc(QStringLiteral("ekle"));
        // Searches from the window down, so the dialog is found whether its parent is the page or
        // the window that holds it.
        auto *dialog = p->window()->findChild<OfisFormDialog *>();
        QVERIFY(dialog);
        yaz(dialog, typed);
        // The QPointer turns null when the dialog is destroyed, which is how the test knows that
        // the add went through and the form closed. The raw pointer must not be used after the
        // wait below.
        const QPointer<OfisFormDialog> open(dialog);
        dialog->onayla();
        QVERIFY(QTest::qWaitFor([&] { return !open; }));
        // The career page names its add action differently. Filtering by action also keeps the
        // list loads on the same path out of the count, so exactly one match means one add.
        const QString action = path == kKariyer ? QStringLiteral("etkinlik_ekle") : QStringLiteral("ekle");
        const auto sent = requestsTo(path, action);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::dumpString(sent.front().json), body.arg(kurumId()));
    }

    // What cannot go out is refused before anything is sent; the dialog
    // stays open with what was typed.
    void refusedAdds_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("typed");
        // Holds the snackbar's title and text joined by a bar. The unreadable score is expected as
        // "Uyarı", while a missing name is "Hata".
        QTest::addColumn<QString>("said");
        // Two blanks stand for the name, so the check has to trim before it tests for empty; a
        // plain emptiness test would let this row through.
        QTest::newRow("lesson without a name") << "ders" << QStringList{"ders_adi=  "} << "Hata|Ders adı zorunludur";
        QTest::newRow("grade without a student") << "not" << QStringList{"puan=80"} << "Hata|Öğrenci adı zorunludur";
        QTest::newRow("unreadable score") << "not" << QStringList{"ogrenci_adi=Ali", "puan=seksen"}
                                          << "Uyarı|Puan bir sayı olmalı (ör. 85 veya 85,5)";
    }
    void refusedAdds()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, typed);
        QFETCH(QString, said);
        auto p = sayfa(page);
        p->show();
        // Lets the page's own first load go out before the requests are counted. Otherwise a late
        // load would raise the count and look like an add that was sent.
        settle();
        const auto before = service->requests().size();
        p->formAc(QStringLiteral("ekle"));
        auto *dialog = p->window()->findChild<OfisFormDialog *>();
        QVERIFY(dialog);
        yaz(dialog, typed);
        dialog->onayla();
        QVERIFY(QTest::qWaitFor([&] { return !dialog->onayDugmesi()->isBusy(); }));
        // Runs on a little longer after the button is free again, so that a request sent by
        // mistake would be recorded before the counts are compared.
        settle(3);
        QCOMPARE(lastSnackbar(), said);
        QCOMPARE(service->requests().size(), before);
        QVERIFY(dialog->isVisible());
        // Despite its name this is the value of the last typed pair, taken from after the first
        // equals sign. For the lesson row it is the two blanks, so the form must keep the raw text
        // and not a trimmed one. The typed list may not be empty, since last() needs an entry.
        const QString first = typed.last().section(u'=', 1);
        QCOMPARE(dialog->girdi().value(typed.last().section(u'=', 0, 0)), first);
    }

    // A day chip asks for its own day; another day empties the list at
    // once, and only the newest reply fills it.
    void dayChipSendsItsDay()
    {
        KurumDersProgramiView page;
        QVERIFY(openPage(page, [&] { return kartlar(page)->rowCount() == 3; }));
        QCOMPARE(requestsTo(kDers).front().queryValue(QStringLiteral("gun")),
                 QStringLiteral("Pazartesi"));
        QVERIFY(gunCipi(&page, QStringLiteral("Pazartesi"))->isSelected());

        // This reply carries one row and is held back for 150 ms. If the page took it for the day
        // chosen later, the row count checked further down would be 1 and not 0.
        FakeService::Reply gec = yanit(Json::array({{{"id", 9}, {"ders_adi", "Kimya"}}}));
        gec.delay = 150ms;
        service->enqueue(kDers, gec);
        QTest::mouseClick(gunCipi(&page, QStringLiteral("Sali")), Qt::LeftButton);
        // Compared straight after the click, with no wait: the choice itself has to clear the
        // list. Otherwise Monday's three lessons would stand under Tuesday's chip until a reply
        // came.
        QCOMPARE(kartlar(page)->rowCount(), 0);
        QVERIFY(gunCipi(&page, QStringLiteral("Sali"))->isSelected());
        QVERIFY(!gunCipi(&page, QStringLiteral("Pazartesi"))->isSelected());
        // A quicker choice of Wednesday overtakes Tuesday's held-back reply.
        QTest::mouseClick(gunCipi(&page, QStringLiteral("Carsamba")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return requestsTo(kDers).size() == 3; }));
        // Must be longer than the 150 ms delay above. With a shorter wait the checks below would
        // pass before the late reply had any chance to fill the list.
        QTest::qWait(250);
        QCOMPARE(kartlar(page)->rowCount(), 0);
        const auto sent = requestsTo(kDers);
        // Index 0 is Monday's load from opening the page, so the two clicks are at 1 and 2.
        // Tuesday's request is still sent and recorded; it is only its reply that must have no
        // effect.
        QCOMPARE(sent.at(1).queryValue(QStringLiteral("gun")), QStringLiteral("Sali"));
        QCOMPARE(sent.at(2).queryValue(QStringLiteral("gun")), QStringLiteral("Carsamba"));
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QVERIFY(bos && bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Bu gün için ders yok"));
        // The chips stay while the list area loads.
        QVERIFY(gunCipi(&page, QStringLiteral("Carsamba"))->isVisible());

        // The chosen day again loads it again.
        QTest::mouseClick(gunCipi(&page, QStringLiteral("Carsamba")), Qt::LeftButton);
        // A click on the chip that is already selected must not be ignored: it makes the fourth
        // request, after Monday, Tuesday and Wednesday.
        QVERIFY(QTest::qWaitFor([&] { return requestsTo(kDers).size() == 4; }));
    }

    void lessonColour_data()
    {
        QTest::addColumn<QString>("renk"); // "-": no member
        QTest::addColumn<QColor>("shown");
        // The fallback for anything but a hash sign and six hex digits. QColor by itself would
        // also read "#FFF", and "#802E7D32" as a half-transparent green, so handing the text
        // straight to QColor would break those two rows.
        const QColor mavi(0xFF1565C0);
        QTest::newRow("green") << "#2E7D32" << QColor(0xFF2E7D32);
        QTest::newRow("lower case") << "#c62828" << QColor(0xFFC62828);
        QTest::newRow("three digits") << "#FFF" << mavi;
        QTest::newRow("a word") << "yesil" << mavi;
        QTest::newRow("with alpha") << "#802E7D32" << mavi;
        QTest::newRow("empty") << "" << mavi;
        QTest::newRow("missing") << "-" << mavi;
    }
    void lessonColour()
    {
        QFETCH(QString, renk);
        QFETCH(QColor, shown);
        Json row{{"id", 1}, {"ders_adi", "Matematik"}, {"baslangic_saati", "09:00"}};
        // Keeps two cases apart: "-" leaves the member out of the row, while an empty string is
        // stored as an empty value. Both must end in the fallback colour.
        if (renk != u"-")
            row["renk"] = renk.toStdString();
        const Kart k = KurumDersProgramiView::kart(row);
        QCOMPARE(k.serit, shown);
        QCOMPARE(k.rozetRenk, shown);
        QCOMPARE(k.serit.alpha(), 255);
    }

    // A lesson without a teacher and with an empty room shows only its name.
    void lessonLinesLeftOut()
    {
        const Kart k = KurumDersProgramiView::kart(Json{{"ders_adi", "Müzik"}, {"derslik", ""}});
        QCOMPARE(k.baslik, QStringLiteral("Müzik"));
        QVERIFY(k.satirlar.isEmpty());
        const Kart dolu = KurumDersProgramiView::kart(Json{{"ders_adi", "Müzik"}, {"derslik", "Salon"}});
        // Taking front() twice needs at least one line with one part in it. The filled room gives
        // that line; the card above, with the room empty, has none.
        QCOMPARE(dolu.satirlar.front().parcalar.front().metin, QStringLiteral("📍 Salon"));
    }

    void gradeBand_data()
    {
        QTest::addColumn<QString>("puan"); // JSON
        QTest::addColumn<QColor>("band");
        QTest::addColumn<QString>("shown");
        // Green starts at 70 and orange at 50; anything lower is red. The band is chosen from the
        // full score while the box shows it cut to a whole number, not rounded: 69.9 is orange and
        // reads 69, and 49.5 is red and reads 49.
        const QColor yesil(0xFF4CAF50), turuncu(0xFFFF9800), kirmizi(0xFFF44336);
        QTest::newRow("70") << "70" << yesil << "70";
        QTest::newRow("69.9") << "69.9" << turuncu << "69";
        QTest::newRow("50") << "50" << turuncu << "50";
        QTest::newRow("49.5") << "49.5" << kirmizi << "49";
        QTest::newRow("text 85.5") << R"("85.5")" << yesil << "85";
        QTest::newRow("text 85,5") << R"("85,5")" << yesil << "85";
        // Scores are not capped at 100: the box shows 120 as it is, in the top band.
        QTest::newRow("above 100") << "120" << yesil << "120";
        QTest::newRow("not a number") << R"("iyi")" << kirmizi << "0";
        QTest::newRow("missing") << "null" << kirmizi << "0";
        // Out of any score's range: shown as unreadable, never cast.
        QTest::newRow("1e308") << "1e308" << yesil << "?";
        QTest::newRow("-1e308") << "-1e308" << kirmizi << "?";
        // This value fits an unsigned 64-bit integer but not a signed one, so it tests a route
        // that the two floating-point rows do not. As with them, the band still follows the size
        // of the number while the text becomes a question mark.
        QTest::newRow("2^64-1") << "18446744073709551615" << yesil << "?";
    }
    void gradeBand()
    {
        QFETCH(QString, puan);
        QFETCH(QColor, band);
        QFETCH(QString, shown);
        Json row{{"ogrenci_adi", "Ali"}, {"ders_adi", "Matematik"}, {"sinav_turu", "sozlu"}, {"tarih", "2026-02-27"}};
        // The column holds JSON text, so a quoted entry becomes a string member and an unquoted
        // one a number. The "null" entry is not stored as null: the member is left out, which is
        // what the row named "missing" means.
        const Json v = json::parse(puan);
        if (!v.is_null())
            row["puan"] = v;
        const Kart k = KurumNotGirisiView::kart(row);
        QCOMPARE(k.rozetRenk, band);
        QCOMPARE(k.kutuUst, shown);
        QCOMPARE(k.satirlar.front().parcalar.front().metin, QStringLiteral("Matematik - Sözlü"));
    }

    // Day and month are judged separately, by their place in the text and not as a whole date.
    // "2025-13-07" loses its month but keeps 07, while "2025-03" has a month and no day. Text too
    // short for either leaves both empty.
    void examDateBox_data()
    {
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::newRow("date") << "2025-03-07" << "07" << "Mar";
        QTest::newRow("date and time") << "2025-03-07 14:30:00" << "07" << "Mar";
        QTest::newRow("August") << "2025-08-30" << "30" << "Ağu";
        QTest::newRow("month 00") << "2025-00-07" << "07" << "";
        QTest::newRow("month 13") << "2025-13-07" << "07" << "";
        QTest::newRow("seven characters") << "2025-03" << "" << "Mar";
        QTest::newRow("short") << "2025" << "" << "";
        QTest::newRow("not a month") << "2025-xx-07" << "07" << "";
    }
    void examDateBox()
    {
        QFETCH(QString, tarih);
        QFETCH(QString, day);
        QFETCH(QString, month);
        const Kart k = KurumSinavTakvimiView::kart(Json{{"tarih", tarih.toStdString()}});
        QCOMPARE(k.kutuUst, day);
        QCOMPARE(k.kutuAlt, month);
    }

    void examType_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("deneme") << "deneme" << QColor(0xFF6FA8B8);
        QTest::newRow("quiz") << "quiz" << QColor(0xFFE3A857);
        QTest::newRow("yazili") << "yazili" << QColor(0xFFC56C5B);
        // An unknown type takes the colour of "yazili", and its raw text still appears on the
        // card, as the first line checked in examType shows.
        QTest::newRow("unknown") << "sozlu_2" << QColor(0xFFC56C5B);
    }
    void examType()
    {
        QFETCH(QString, tur);
        QFETCH(QColor, colour);
        const Kart k = KurumSinavTakvimiView::kart(
            Json{{"ders_adi", "Matematik"}, {"sinav_turu", tur.toStdString()}, {"baslangic_saati", "10:00"}});
        QCOMPARE(k.serit, colour);
        QCOMPARE(k.rozetRenk, colour);
        // The row has no class and no end time, and the separators stay all the same: the lines
        // read "deneme - " and "🕐 10:00 - ". Lesson cards behave differently and drop a line that
        // has nothing to show.
        QCOMPARE(k.satirlar.at(0).parcalar.front().metin, tur + QStringLiteral(" - "));
        QCOMPARE(k.satirlar.at(1).parcalar.front().metin, QStringLiteral("🕐 10:00 - "));
    }

    // Tabs switch what is shown and never ask the service.
    void tabsSwitchWithoutRequest_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("path");
        // The length of this list is also the number of requests expected, one read per tab: three
        // for career and four for tracking. The two lists after it match it by position.
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("firstTitles");
        QTest::addColumn<QStringList>("firstLines");
        // The graduation year is the number 2021 in the sample row, so the card has to turn it
        // into text; a reader that takes only strings would show an empty line.
        QTest::newRow("career") << "kariyer" << kKariyer << QStringList{"Staj", "Mezunlar", "Kariyer"}
                                << QStringList{"Ece Yıldız", "Selin Acar", "Meslek tanıtım günü"}
                                << QStringList{"Nuvela Yazılım", "2021", "2026-03-20"};
        QTest::newRow("tracking") << "takip" << kTakip
                                  << QStringList{"Rehberlik", "Sağlık", "Sertifika", "Portfolyo"}
                                  << QStringList{"Sınav kaygısı", "A Rh+", "Bilim Olimpiyatı", "Robotik projesi"}
                                  << QStringList{"Ali Demir", "Zeynep Çelik", "Can Öztürk", "Ece Yıldız"};
    }
    void tabsSwitchWithoutRequest()
    {
        QFETCH(QString, page);
        QFETCH(QString, path);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, firstTitles);
        QFETCH(QStringList, firstLines);
        auto p = sayfa(page);
        QVERIFY(openPage(*p, [&] { return requestsTo(path).size() == tabs.size(); }));
        settle();
        for (int i = 0; i < tabs.size(); ++i) {
            QVERIFY(sekmeSec(p.get(), tabs[i]));
            // Fetched again after every switch, because the model then holds another tab's rows
            // and a reference kept from the tab before could no longer be relied on.
            const Kart &k = kartlar(*p)->kart(0);
            QCOMPARE(k.baslik, firstTitles[i]);
            QCOMPARE(k.satirlar.front().parcalar.front().metin, firstLines[i]);
        }
        // Settling before the second count gives a request set off by a tab change time to show
        // up. Without it the comparison could pass too early.
        settle();
        QCOMPARE(requestsTo(path).size(), tabs.size());
    }

    // The scenario's rows carry what the tabs show: every card of every tab
    // has its title and its second line, for both institutions.
    void scenarioFillsEveryTab_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("phone");
        for (const char *phone : {"2163450012", "3124560021"}) {
            QTest::addRow("career %s", phone) << "kariyer" << kKariyer << phone;
            QTest::addRow("tracking %s", phone) << "takip" << kTakip << phone;
        }
    }
    void scenarioFillsEveryTab()
    {
        QFETCH(QString, page);
        QFETCH(QString, path);
        QFETCH(QString, phone);
        // Puts the scenario's own answers in place of the sample rows that init registered for
        // this path, since those rows are the subject of the test.
        service->respond(path,
                         [this](const FakeService::Request &r) { return scenario->answer(r); });
        auto auth = KurumAuthController::bul();
        auth->telefonController = phone;
        auth->sifreController = QStringLiteral("nuvela123");
        run(auth->login());
        QVERIFY(auth->currentKurum());
        service->clear();
        auto p = sayfa(page);
        p->show();
        // The tab list is read from the page itself, so a tab added there is checked here with no
        // change to the test. It is a reference into the page, which has to outlive the loop.
        const auto &sekmeler = p->sayfa().sekmeler;
        QVERIFY(QTest::qWaitFor([&] { return requestsTo(path).size() == sekmeler.size(); }));
        settle();
        for (const Sekme &s : sekmeler) {
            QVERIFY(sekmeSec(p.get(), s.baslik));
            OfisKartModel *m = kartlar(*p);
            // Needed because the loop over the cards would pass without checking anything if a tab
            // had no rows. The tab's title is the failure message, since one data row walks
            // through several tabs.
            QVERIFY2(m->rowCount() > 0, qPrintable(s.baslik));
            for (int i = 0; i < m->rowCount(); ++i) {
                const Kart &k = m->kart(i);
                QVERIFY2(!k.baslik.isEmpty(), qPrintable(s.baslik));
                QVERIFY2(!k.satirlar.front().parcalar.front().metin.isEmpty(),
                         qPrintable(s.baslik));
            }
        }
    }

    // Missing members show as empty text; a title that is not text is left
    // empty; with no rows the tab says "Kayıt bulunamadı".
    void tabEmptyAndMissing()
    {
        // The one internship row has a number where the name belongs and neither an id nor a
        // company, so it covers the wrong type and the missing member together. The other two
        // tables are empty.
        service->respond(kKariyer, [](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("tablo")) == u"staj")
                return yanit(Json::array({{{"ad_soyad", 7}}}));
            return yanit(Json::array());
        });
        KurumKariyerView page;
        QVERIFY(openPage(page, [&] { return requestsTo(kKariyer).size() == 3; }));
        settle();
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QVERIFY(bos && bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Kayıt bulunamadı"));
        QVERIFY(sekmeSec(&page, QStringLiteral("Staj")));
        // The tab shown on opening has no rows and Staj has one, so the same empty-state widget
        // must hide on the switch, though no new reply arrives.
        QVERIFY(!bos->isVisible());
        QCOMPARE(kartlar(page)->rowCount(), 1);
        QVERIFY(kartlar(page)->kart(0).baslik.isEmpty());
        // The second line exists even though the company is missing; only its text is empty. The
        // model therefore keeps the line, and front() has something to return.
        QVERIFY(kartlar(page)->kart(0).satirlar.front().parcalar.front().metin.isEmpty());
    }

    // One of the tracking page's reads fails: its tab shows its own failure
    // with "Tekrar Dene", the other tabs show their rows; a retry fills it.
    void trackingTabShowsItsOwnFailure()
    {
        // The handler captures this flag by reference, so setting it to false later changes the
        // answer to the next health read without registering a new handler.
        bool down = true;
        service->respond(kTakip, [&down](const FakeService::Request &r) {
            const QString tablo = r.queryValue(QStringLiteral("tablo"));
            if (tablo == u"saglik")
                return down ? FakeService::json(Json{{"success", false}, {"message", "Sağlık kayıtları alınamadı"}})
                            : yanit(Json::array({{{"id", 1}, {"kan_grubu", "0 Rh-"}, {"ogrenci_adi", "Ali Demir"}}}));
            if (tablo == u"rehberlik")
                return yanit(Json::array({{{"id", 1}, {"konu", "Sınav kaygısı"}, {"ogrenci_adi", "Ali Demir"}}}));
            if (tablo == u"sertifika")
                return yanit(Json::array());
            return yanit(Json::array({{{"id", 1}, {"baslik", "Robotik projesi"}, {"ogrenci_adi", "Ece Yıldız"}},
                                      {{"id", 2}, {"baslik", "Resim sergisi"}}}));
        });
        auto p = sayfa(QStringLiteral("takip"));
        p->resize(900, 700);
        // Two rows can only be the portfolio's, as the other tables here give one, none or a
        // failure. Waiting for the end of loading as well makes sure that the failed read has been
        // answered before the tabs are tried.
        QVERIFY(openPage(*p, [&] { return !p->controller()->yukleniyor() && kartlar(*p)->rowCount() == 2; }));
        auto *alan = p->findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
        QVERIFY(alan);
        QVERIFY(alan->currentWidget()->objectName() != QStringLiteral("errorState"));
        QVERIFY(sekmeSec(p.get(), QStringLiteral("Sağlık")));
        EmptyState *failure = nullptr;
        // The lookup is repeated on every try, because the failure widget may not exist until a
        // failed tab is first shown. The pointer it leaves behind is used for the rest of the
        // test.
        QTRY_VERIFY((failure = p->findChild<EmptyState *>(QStringLiteral("errorState"))) && alan->currentWidget() == failure);
        QCOMPARE(failure->message(), QStringLiteral("Sağlık kayıtları alınamadı"));
        QVERIFY(sekmeSec(p.get(), QStringLiteral("Rehberlik")));
        QTRY_COMPARE(kartlar(*p)->rowCount(), 1);
        QVERIFY(alan->currentWidget() != failure);
        QCOMPARE(kartlar(*p)->kart(0).baslik, QStringLiteral("Sınav kaygısı"));
        QVERIFY(sekmeSec(p.get(), QStringLiteral("Sertifika")));
        // A read that succeeds with no rows is not a failure: this tab must leave the error widget
        // even though it has nothing to list.
        QTRY_VERIFY(alan->currentWidget() != failure && kartlar(*p)->rowCount() == 0);
        QVERIFY(sekmeSec(p.get(), QStringLiteral("Sağlık")));
        // Going back shows the failure again, so it is remembered for its tab and not wiped by
        // visits to tabs that loaded well.
        QTRY_COMPARE(alan->currentWidget(), failure);
        down = false;
        QTest::mouseClick(failure->actionButton(), Qt::LeftButton);
        QTRY_COMPARE(kartlar(*p)->rowCount(), 1);
        QVERIFY(alan->currentWidget() != failure);
        QCOMPARE(kartlar(*p)->kart(0).baslik, QStringLiteral("0 Rh-"));
    }

    // A first load that fails is the failure state with the reply's message;
    // "Tekrar Dene" loads again. A failed reload keeps the rows.
    void failureStateAndRetry_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("path");
        QTest::newRow("timetable") << "ders" << kDers;
        QTest::newRow("grades") << "not" << kNot;
        QTest::newRow("exams") << "sinav" << kSinav;
        QTest::newRow("career") << "kariyer" << kKariyer;
        QTest::newRow("tracking") << "takip" << kTakip;
    }
    void failureStateAndRetry()
    {
        QFETCH(QString, page);
        QFETCH(QString, path);
        bool down = true;
        service->respond(path, [&down](const FakeService::Request &) {
            if (down)
                return FakeService::json(Json{{"success", false}, {"message", "Sunucu bakımda"}}, 503);
            // One row serves all five pages: the timetable, grades and exams have "ders_adi" to
            // read, and the others have "baslik". Every read gets this row, so whichever tab is
            // open ends up with a count of 1.
            return yanit(Json::array({{{"id", 1}, {"ders_adi", "Matematik"}, {"baslik", "Kayıt"}}}));
        });
        auto p = sayfa(page);
        p->resize(900, 700);
        p->show();
        EmptyState *failure = nullptr;
        // Finds the widget anew on each try, since it may be created only when the load fails.
        // Later checks go on using the pointer after the retry, so the page has to hide the widget
        // and not delete it.
        QVERIFY(QTest::qWaitFor([&] {
            return (failure = p->findChild<EmptyState *>(QStringLiteral("errorState"))) && failure->isVisible();
        }));
        QCOMPARE(failure->message(), QStringLiteral("Sunucu bakımda"));
        down = false;
        QTest::mouseClick(failure->actionButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !failure->isVisible() && kartlar(*p)->rowCount() == 1; }));

        down = true;
        const auto before = requestsTo(path).size();
        QTest::keyClick(p.get(), Qt::Key_F5);
        // Waits for the reload to be sent, and the settle after it lets the failed reply arrive.
        // Checked any sooner, the old row would be there whatever the page does with a failure.
        QVERIFY(QTest::qWaitFor([&] { return requestsTo(path).size() > before; }));
        settle();
        QVERIFY(!failure->isVisible());
        QCOMPARE(kartlar(*p)->rowCount(), 1);
    }

    // The delete button asks first, naming the lesson or the exam, and sends
    // once however often it is pressed before the reply; "İptal" sends nothing.
    void deleteSendsOnce_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("question");
        QTest::newRow("lesson") << "ders" << kDers << "\"Matematik\" dersi silinecek.";
        QTest::newRow("exam") << "sinav" << kSinav << "\"Matematik\" sınavı silinecek.";
    }
    void deleteSendsOnce()
    {
        QFETCH(QString, page);
        QFETCH(QString, path);
        QFETCH(QString, question);
        auto p = sayfa(page);
        // Three rows come from either sample path, and row 0 is "Matematik" in both, which is why
        // one test body fits the lesson and the exam.
        QVERIFY(openPage(*p, [&] { return kartlar(*p)->rowCount() == 3; }));
        FakeService::Reply gec = FakeService::json(Json{{"success", true}});
        // The delay keeps the first delete unanswered while the other presses arrive. With an
        // instant reply they could count as new deletes, and the test would not show that presses
        // are held off in between.
        gec.delay = 100ms;
        service->respond(path, [&, gec](const FakeService::Request &r) {
            return eylemi(r) == u"sil" ? gec : yanit(Json::array());
        });
        // The refusal is tried first, while no delete is under way, so the empty list of "sil"
        // requests can only come from the answer given.
        notifier->setNextAnswer(false);
        p->dugmeyeBasildi(0, {});
        settle();
        QVERIFY(requestsTo(path, QStringLiteral("sil")).isEmpty());
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Silinsin mi?"));
        QCOMPARE(notifier->asked().first().message, question);
        QCOMPARE(notifier->asked().first().confirmLabel, QStringLiteral("Sil"));
        // Lines up one yes for each of the three presses below. If a press did reach the question
        // it would be confirmed, so a count of one cannot be owed to a missing answer.
        for (int i = 0; i < 3; ++i)
            notifier->setNextAnswer(true);
        p->dugmeyeBasildi(0, {});
        p->dugmeyeBasildi(0, {});
        // Presses another row's button while row 0 is still being deleted. That is held off too,
        // so the block covers the whole page and not just the row in question.
        p->dugmeyeBasildi(1, {});
        QVERIFY(QTest::qWaitFor([&] { return notifier->last().message.endsWith(QStringLiteral("silindi")); }));
        const auto sent = requestsTo(path, QStringLiteral("sil"));
        QCOMPARE(sent.size(), 1);
        // The id has to be that of row 0, the first one pressed; 2 would mean that the press on
        // the next row had got through.
        QCOMPARE(json::intAt(sent.front().json, "id"), 1);
    }

    void screenshots()
    {
        for (const QString &name : {QStringLiteral("ders"), QStringLiteral("not"), QStringLiteral("sinav"),
                                    QStringLiteral("kariyer"), QStringLiteral("takip")}) {
            auto p = sayfa(name);
            p->show();
            settle(40);
            // Takes each of the five pages at three widths, so 15 pictures, plus the lesson form
            // below. Nothing is compared with stored images; the only check is that the form
            // opens.
            for (const int width : {500, 900, 1400})
                TestSupport::saveScreenshot(p.get(), QStringLiteral("akademik_") + name, width, 800);
        }
        KurumDersProgramiView page;
        page.show();
        settle(20);
        page.formAc(QStringLiteral("ekle"));
        auto *dialog = page.window()->findChild<OfisFormDialog *>();
        QVERIFY(dialog);
        settle(5);
        TestSupport::saveScreenshot(dialog, QStringLiteral("akademik_ders_formu"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the output of moc has to be included after it;
// without that its meta-object and test slots would have no definition.
NUVELA_REGISTER_TEST(AkademikSayfalarTest);
#include "akademik_sayfalar_test.moc"
