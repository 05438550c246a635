// The online exams page against the scenario service: the two tabs and
// their counts, the bank in folded sections by subject, the add menu, the
// question and exam forms, their refusals and how it looks.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/pages/kurum_online_sinav_view.h"
#include "theme/renkler.h"
#include "widgets/date_picker.h"
#include "widgets/empty_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <utility>

using namespace Ofis;
using namespace std::chrono_literals;

// Opens the online exams page in a signed-in session and compares the requests it sends, the rows
// its model shows, the tab texts and the notices. Most tests wait until the controller is idle and
// rows are there, then work a form opened from the add menu and compare the sent JSON as one
// string, so the order of its keys counts. The two card tests need no page: they hand one record
// to the view's static builders. A reply queued for an opening must be in the service before the
// page opens, because the opening itself sends the reads that use it up.
class OnlineSinavSayfasiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kAnaliz = QStringLiteral("kurum/kurum/kurum_sinav_analiz.php");

    // Gives the tab texts from left to right. A page without a tab bar gives an empty list, so the
    // caller's comparison fails instead of a null pointer being followed.
    static QStringList sekmeler(QWidget &page)
    {
        QStringList out;
        auto *bar = page.findChild<QTabBar *>();
        for (int i = 0; bar && i < bar->count(); ++i)
            out << bar->tabText(i);
        return out;
    }
    // Turns the visible rows into strings: a section becomes its title, a bar and its right-hand
    // text, as "Fizik|1 soru"; a question or an exam is its title alone. The questions of a folded
    // section are not among the model's rows and so do not appear.
    static QStringList satirlar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i) {
            const Kart &k = page.model()->kart(i);
            out << (page.model()->grupMu(i) ? k.baslik + u'|' + k.sagMetin : k.baslik);
        }
        return out;
    }
    // Runs the add menu's entry `etiket`.
    static void menudenSec(QWidget &page, const QString &etiket)
    {
        auto *dugme = page.findChild<QToolButton *>(QStringLiteral("eylem_Ekle"));
        // QVERIFY returns from this helper only. The test that called it goes on, which is why
        // callers check the dialog or the notice right afterwards.
        QVERIFY(dugme && dugme->menu());
        // The entry is matched by its visible text and triggered directly; the menu never pops up,
        // so no popup has to be closed again.
        for (QAction *a : dugme->menu()->actions()) {
            if (a->text() == etiket)
                return a->trigger();
        }
        // Reached only when no entry carries the text; the failure then names the text that was
        // looked for.
        QFAIL(qPrintable(etiket));
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // Difficulty and type on the question card; 10 points when missing.
    void questionCard_data()
    {
        QTest::addColumn<Json>("soru");
        QTest::addColumn<QString>("puan");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("alt");
        // Points 15 go into the avatar's text, "zor" gives both the label and the red, and the
        // line below joins the topic and the type's label with a bullet.
        QTest::newRow("hard") << Json{{"zorluk", "zor"}, {"puan", 15}, {"konu", "Türev"}, {"soru_tipi", "eslestime"}} << "15"
                              << "Zor" << Renkler::kirmizi << "Türev • Eşleştirme";
        // Without a topic the separator stays, so the line begins with a blank and the bullet.
        QTest::newRow("no points") << Json{{"zorluk", "kolay"}, {"soru_tipi", "coktan_secmeli"}} << "10" << "Kolay"
                                   << Renkler::yesil << " • Çoktan Seçmeli";
        // The two unknown codes are treated differently: the difficulty falls back to "Orta" in
        // orange, the type is shown as its own code.
        QTest::newRow("unknown difficulty and type") << Json{{"zorluk", "cokzor"}, {"soru_tipi", "resimli"}} << "10" << "Orta"
                                                     << Renkler::turuncu << " • resimli";
        // Points sent as text count like a number: "20" is shown, not the default 10. With neither
        // topic nor type only the separator is left.
        QTest::newRow("missing difficulty") << Json{{"puan", "20"}} << "20" << "Orta" << Renkler::turuncu << " • ";
    }
    void questionCard()
    {
        QFETCH(Json, soru);
        QFETCH(QString, puan);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        QFETCH(QString, alt);
        const Kart k = KurumOnlineSinavView::soruKarti(soru);
        QCOMPARE(k.basHarfler, puan);
        // The avatar with the points and the difficulty chip must share one colour, so both are
        // compared with the same column.
        QCOMPARE(k.fotoRenk, renk);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.cipRenk, renk);
        QCOMPARE(k.satirlar.front().parcalar.front().metin, alt);
    }

    // Active only for the number 1; 60 and 50 when missing; dates cut to
    // their day, a shorter one as sent.
    void examCard_data()
    {
        QTest::addColumn<Json>("sinav");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<QStringList>("satir");
        QTest::addColumn<QString>("baslangic");
        // The time of day is dropped: "2025-03-10 14:30:00" becomes "2025-03-10", its first ten
        // characters.
        QTest::newRow("active") << Json{{"aktif", 1}, {"ders", "Fizik"}, {"sinif", "10"}, {"sure_dk", 40}, {"gecme_notu", 70},
                                        {"baslangic_tarihi", "2025-03-10 14:30:00"}}
                                << true << QStringList{"Fizik • 10", "40 dk • Geçme: 70"} << "2025-03-10";
        // The text "1" is not the number 1, so this exam is paused. "2025-3" has only six
        // characters and must come through whole.
        QTest::newRow("text 1") << Json{{"aktif", "1"}, {"baslangic_tarihi", "2025-3"}} << false
                                << QStringList{" • ", "60 dk • Geçme: 50"} << "2025-3";
        // A JSON true is not the number 1 either; a looser check of the flag would show this exam
        // as running.
        QTest::newRow("true") << Json{{"aktif", true}} << false << QStringList{" • ", "60 dk • Geçme: 50"} << "";
        QTest::newRow("0") << Json{{"aktif", 0}} << false << QStringList{" • ", "60 dk • Geçme: 50"} << "";
    }
    void examCard()
    {
        QFETCH(Json, sinav);
        QFETCH(bool, aktif);
        QFETCH(QStringList, satir);
        QFETCH(QString, baslangic);
        const Kart k = KurumOnlineSinavView::sinavKarti(sinav);
        QCOMPARE(k.rozet, aktif ? IconGlyph(MaterialIcon::playArrow) : IconGlyph(MaterialIcon::pause));
        QCOMPARE(k.rozetRenk, aktif ? Renkler::yesil : Renkler::gri);
        // Only the first part of each line is compared; the lines themselves are compared as a
        // list, so an extra or a missing one fails too.
        QStringList out;
        for (const Satir &s : k.satirlar)
            out << s.parcalar.front().metin;
        QCOMPARE(out, satir);
        QCOMPARE(k.deger, baslangic);
    }

    // The bank, then the exams; the counts on the tabs; the sections by
    // subject in first-seen order, "Diğer" without one, folded at first.
    void tabsAndSections()
    {
        KurumOnlineSinavView page;
        page.resize(900, 800);
        // The wait asks for rows as well, because "not loading" could also hold before the first
        // read has begun.
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        const auto okunan = requestsTo(kAnaliz);
        // The reads are compared by position: the bank must be asked for first and the exams
        // second. emptyBankAndRefusal relies on the same order when it queues a single reply.
        QCOMPARE(okunan.size(), 2);
        QCOMPARE(okunan[0].queryValue(QStringLiteral("action")), QStringLiteral("soru_bankasi"));
        QCOMPARE(okunan[1].queryValue(QStringLiteral("action")), QStringLiteral("listele"));
        QCOMPARE(sekmeler(page), (QStringList{"Soru Bankası (4)", "Sınavlar (2)"}));
        // The section counts add up to the tab's count: 2 + 1 + 1 = 4.
        QCOMPARE(satirlar(page), (QStringList{"Matematik|2 soru", "Fizik|1 soru", "Diğer|1 soru"}));
        // Opening the first section puts its two questions between its heading and the next one,
        // which makes five rows of three.
        page.model()->grupAcKapa(0);
        QCOMPARE(satirlar(page), (QStringList{"Matematik|2 soru", "f(x) = x² ise f'(2) kaçtır?", "Limitin tanımını yazınız.",
                                              "Fizik|1 soru", "Diğer|1 soru"}));
        // The tab is chosen on the controller, not on the tab bar; the view follows it, hence the
        // waiting comparison.
        page.controller()->seciliSekme = 1;
        QTRY_COMPARE(satirlar(page), (QStringList{"Türev Tarama", "Fizik Ön Test"}));
        page.controller()->seciliSekme = 0;
        // Five rows again, three headings and two questions, show that the opened section stayed
        // open while the other tab was shown.
        QTRY_COMPARE(page.model()->rowCount(), 5);
    }

    // Failed reads leave their lists empty, the tabs count 0 and each tab
    // shows its failure.
    void failedReads()
    {
        FakeService::Reply r;
        // The body is HTML, not JSON, so the read fails on its content.
        r.body = "<html>hata</html>";
        // One bad reply for each of the two reads of the opening. The reload further down finds
        // the queue empty and gets the scenario's usual answers.
        service->enqueue(kAnaliz, r);
        service->enqueue(kAnaliz, r);
        KurumOnlineSinavView page;
        page.resize(900, 800);
        // No rows will come here, so the wait is for the controller's error text.
        QVERIFY(openPage(page, [&] { return !page.controller()->hata().isEmpty(); }));
        QCOMPARE(sekmeler(page), (QStringList{"Soru Bankası (0)", "Sınavlar (0)"}));
        Guarded::start(page.controller()->yukle(true));
        QTRY_COMPARE(sekmeler(page), (QStringList{"Soru Bankası (4)", "Sınavlar (2)"}));
    }

    // The question form: options and the letter answer only for a
    // multiple choice, typed options back after a switch; the options
    // close up over the empty ones; keys in the service's order.
    void addQuestion_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("puan");
        QTest::addColumn<QString>("govde");
        // Options A and C are filled and B is left empty: the sent list is ["Nötr","Bazik"],
        // without a gap, while the answer is still the letter "A".
        QTest::newRow("multiple choice, A and C")
            << "coktan_secmeli" << "15"
            << R"({"kurum_id":%1,"ders":"Kimya","konu":"Asit","sinif":"11","soru_tipi":"coktan_secmeli","zorluk":"orta","soru_metni":"pH 7 nedir?","secenekler":["Nötr","Bazik"],"dogru_cevap":"A","aciklama":"","puan":15,"action":"soru_ekle","tablo":"online"})";
        // Letters typed as points leave the default 10 in the body. The options typed before the
        // switch are not sent for this type, and the "A" is the answer carried over from the
        // letter field.
        QTest::newRow("true or false, letters as points")
            << "dogru_yanlis" << "ab"
            << R"({"kurum_id":%1,"ders":"Kimya","konu":"Asit","sinif":"11","soru_tipi":"dogru_yanlis","zorluk":"orta","soru_metni":"pH 7 nedir?","secenekler":[],"dogru_cevap":"A","aciklama":"","puan":10,"action":"soru_ekle","tablo":"online"})";
    }
    void addQuestion()
    {
        QFETCH(QString, tip);
        QFETCH(QString, puan);
        QFETCH(QString, govde);
        KurumOnlineSinavView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        // Cleared after the opening, so the check for silence at the end speaks only of this form.
        notifier->clear();
        const qint64 kurum = page.controller()->kurumId();
        menudenSec(page, QStringLiteral("Soru Ekle"));
        // The dialog may be deleted once it closes. The QPointer then turns null, and the later
        // wait accepts either a null pointer or a hidden dialog.
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("soru_tipi")), QStringLiteral("coktan_secmeli"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("zorluk")), QStringLiteral("orta"));
        // This pointer is used again after the type switches, so the form has to hide and show the
        // same field; rebuilding it would leave the pointer dangling.
        auto *a = dialog->findChild<QLineEdit *>(QStringLiteral("alan_secenek_a"));
        QVERIFY(a && a->isVisible());
        dialog->setDeger(QStringLiteral("secenek_a"), QStringLiteral("Nötr"));
        dialog->setDeger(QStringLiteral("secenek_c"), QStringLiteral("Bazik"));
        dialog->setDeger(QStringLiteral("dogru_cevap_harf"), QStringLiteral("A"));
        // A switch away and back: the options are hidden, then there again with their texts.
        dialog->setDeger(QStringLiteral("soru_tipi"), QStringLiteral("acik_uclu"));
        QVERIFY(!a->isVisible());
        // The letter chosen for the multiple choice has become the text of the open answer.
        QCOMPARE(dialog->girdi().value(QStringLiteral("dogru_cevap")), QStringLiteral("A"));
        dialog->setDeger(QStringLiteral("soru_tipi"), tip);
        QCOMPARE(a->isVisible(), tip == u"coktan_secmeli");
        if (tip == u"coktan_secmeli")
            QCOMPARE(a->text(), QStringLiteral("Nötr"));
        dialog->setDeger(QStringLiteral("ders"), QStringLiteral("Kimya"));
        dialog->setDeger(QStringLiteral("konu"), QStringLiteral("Asit"));
        dialog->setDeger(QStringLiteral("sinif"), QStringLiteral("11"));
        auto *puanAlani = dialog->findChild<QLineEdit *>(QStringLiteral("alan_puan"));
        // Emptied first so that the default does not mix with the typed text, then typed key by
        // key so that the field's own input rules take part.
        puanAlani->clear();
        QTest::keyClicks(puanAlani, puan);
        settle(); // whatever the typing itself says lands before the count
        // No text yet: nothing is sent, nothing said.
        const qsizetype soylenen = notifier->snackbars().size();
        // Confirmed with the question text still missing; the settle after it gives a wrongly sent
        // request time to show up.
        dialog->onayla();
        settle();
        QVERIFY(requestsTo(kAnaliz, QStringLiteral("soru_ekle")).isEmpty());
        QVERIFY2(notifier->snackbars().size() == soylenen,
                 qPrintable(notifier->last().title + u' ' + notifier->last().message));
        dialog->setDeger(QStringLiteral("soru_metni"), QStringLiteral("pH 7 nedir?"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The refused attempt sent nothing, so the first "soru_ekle" is the one that counts. The
        // body is compared as text, key order included.
        QCOMPARE(json::dumpString(requestsTo(kAnaliz, QStringLiteral("soru_ekle")).front().json), govde.arg(kurum));
        // It shows in its subject's section after the silent reload.
        QTRY_COMPARE(sekmeler(page).front(), QStringLiteral("Soru Bankası (5)"));
        // None of the sections seen at the opening is "Kimya", so the new question must bring its
        // own section with a count of 1.
        QVERIFY(satirlar(page).contains(QStringLiteral("Kimya|1 soru")));
        // A successful add says nothing; if a notice did come, its title and text are printed with
        // the failure.
        QVERIFY2(notifier->snackbars().isEmpty(),
                 qPrintable(notifier->last().title + u' ' + notifier->last().message));
    }

    // A reload's failure is said while its page is open; a page closed
    // while the reload was on its way is gone and nothing is said.
    void reloadFailureOfClosedPage_data()
    {
        QTest::addColumn<bool>("kapanir");
        QTest::newRow("open") << false;
        QTest::newRow("closed") << true;
    }
    void reloadFailureOfClosedPage()
    {
        QFETCH(bool, kapanir);
        // Held by a unique_ptr so that the page can be destroyed in the middle of the reload.
        auto page = std::make_unique<KurumOnlineSinavView>();
        page->resize(900, 800);
        QVERIFY(openPage(*page, [&] { return !page->controller()->yukleniyor() && page->model()->rowCount() > 0; }));
        notifier->clear();
        // The flag is shared with the handler because the handler is stored in the service and is
        // called after this statement.
        auto tutulacak = std::make_shared<bool>(true);
        service->respond(kAnaliz, [tutulacak](const FakeService::Request &) {
            FakeService::Reply r = FakeService::json(Json{{"success", false}, {"message", "Sunucu meşgul"}});
            // std::exchange gives true once and leaves false: the first reply is held back, the
            // later ones are refusals that go out at once.
            if (std::exchange(*tutulacak, false))
                r.heldAs = QStringLiteral("tut");
            return r;
        });
        Guarded::start(page->controller()->yukle(true));
        // One held reply proves that the reload is under way before the page is destroyed.
        QTRY_COMPARE(service->heldCount(QStringLiteral("tut")), 1);
        if (kapanir)
            page.reset();
        service->release(QStringLiteral("tut"));
        if (kapanir) {
            // Silence cannot be waited for, so the events are given time to run before the notices
            // are looked at.
            settle();
            QVERIFY2(notifier->snackbars().isEmpty(), qPrintable(lastSnackbar()));
        } else {
            QTRY_VERIFY(!notifier->snackbars().isEmpty());
            QVERIFY2(lastSnackbar().contains(QStringLiteral("Sunucu meşgul")), qPrintable(lastSnackbar()));
        }
    }

    // The exam form: the whole bank in tick order, the counts, the dates
    // with the end moved by a start past it; the keys in the service's
    // order; the exam shows under "Sınavlar".
    void createExam()
    {
        KurumOnlineSinavView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        notifier->clear();
        const qint64 kurum = page.controller()->kurumId();
        menudenSec(page, QStringLiteral("Sınav Oluştur"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // "Today" is the scenario's day, not the machine's; the form's default dates are measured
        // from it.
        const QDate bugun = senaryoSaati().date();
        QCOMPARE(dialog->girdi().value(QStringLiteral("baslangic_tarihi")), bugun.toString(Qt::ISODate));
        QCOMPARE(dialog->girdi().value(QStringLiteral("bitis_tarihi")), bugun.addDays(7).toString(Qt::ISODate));
        auto *liste = dialog->findChild<QListWidget *>(QStringLiteral("isaretListesi"));
        QVERIFY(liste);
        // All four questions of the bank are offered, whatever their subject.
        QCOMPARE(liste->count(), 4);
        QCOMPARE(liste->item(1)->text(), QStringLiteral("Kuvvetin birimi Newton'dur.\nFizik • 5 puan"));
        // Nothing ticked: "Uyarı", the dialog stays.
        dialog->setDeger(QStringLiteral("sinav_adi"), QStringLiteral("Karma Test"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Uyarı|Sınav adı ve en az 1 soru gerekli"));
        QVERIFY(dialog->isVisible());
        // Ticked in the order 3, 1, 0, then 1 taken back: items 3 and 0 remain, and they are sent
        // as [4,1], in the order of ticking and not of the list.
        liste->item(3)->setCheckState(Qt::Checked);
        liste->item(1)->setCheckState(Qt::Checked);
        liste->item(0)->setCheckState(Qt::Checked);
        liste->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("isaretSayisi"))->text(), QStringLiteral("2 seçili"));
        // A start past the end takes the end with it.
        dialog->setDeger(QStringLiteral("baslangic_tarihi"), bugun.addDays(10).toString(Qt::ISODate));
        // The end stood at today + 7. A start at today + 10 would pass it, so the end becomes
        // today + 10 as well.
        QCOMPARE(dialog->girdi().value(QStringLiteral("bitis_tarihi")), bugun.addDays(10).toString(Qt::ISODate));
        auto *bitis = dialog->findChild<DatePicker *>(QStringLiteral("tarih_bitis_tarihi"));
        // The end picker's lower bound follows the start, while its upper bound stays a year from
        // today.
        QCOMPARE(bitis->first(), bugun.addDays(10));
        QCOMPARE(bitis->last(), bugun.addDays(365));
        auto *sure = dialog->findChild<QLineEdit *>(QStringLiteral("alan_sure_dk"));
        sure->clear();
        // The "x" does not get into the number: the typed "9x0" is sent as 90.
        QTest::keyClicks(sure, QStringLiteral("9x0"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // Both dates use the same placeholder because the end was moved onto the start; the pass
        // mark 50 is the form's untouched default.
        QCOMPARE(json::dumpString(requestsTo(kAnaliz, QStringLiteral("olustur")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"sinav_adi":"Karma Test","ders":"","sinif":"","soru_idler":[4,1],"sure_dk":90,)"
                                R"("baslangic_tarihi":"%2","bitis_tarihi":"%2","gecme_notu":50,"action":"olustur","tablo":"online"})")
                     .arg(kurum)
                     .arg(bugun.addDays(10).toString(Qt::ISODate)));
        QTRY_COMPARE(sekmeler(page).last(), QStringLiteral("Sınavlar (3)"));
        page.controller()->seciliSekme = 1;
        QTRY_VERIFY(satirlar(page).contains(QStringLiteral("Karma Test")));
    }

    // An empty bank: the exam form does not open and says why; a refused
    // question keeps its dialog with "Hata".
    void emptyBankAndRefusal()
    {
        // Only one reply is queued. The bank is read first and takes it; the exams get the
        // scenario's answer.
        service->enqueue(kAnaliz, FakeService::json(Json{{"success", true}, {"data", Json::array()}}));
        KurumOnlineSinavView page;
        page.resize(900, 800);
        // An empty bank never has rows, so the wait counts the two reads instead.
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && requestsTo(kAnaliz).size() == 2; }));
        QCOMPARE(sekmeler(page).front(), QStringLiteral("Soru Bankası (0)"));
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QTRY_VERIFY(bos && bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Soru bankası boş"));
        notifier->clear();
        menudenSec(page, QStringLiteral("Sınav Oluştur"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Uyarı|Önce soru bankasına soru eklemeniz gerekiyor"));
        settle();
        // Looked for only after a settle, so that a form opening late would still be found.
        QVERIFY(!page.window()->findChild<OfisFormDialog *>());
        // Queued only now that the opening is over: the next request on this path is the add
        // itself, and it gets the refusal.
        service->enqueue(kAnaliz, FakeService::json(Json{{"success", false}, {"message", "Soru eklenemedi"}}));
        menudenSec(page, QStringLiteral("Soru Ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("soru_tipi"), QStringLiteral("acik_uclu"));
        dialog->setDeger(QStringLiteral("ders"), QStringLiteral("Tarih"));
        dialog->setDeger(QStringLiteral("soru_metni"), QStringLiteral("İstanbul ne zaman fethedildi?"));
        dialog->setDeger(QStringLiteral("dogru_cevap"), QStringLiteral("1453"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Soru eklenemedi"));
        QVERIFY(dialog && dialog->isVisible());
        // The typed answer is still in the form after the refusal, so the user can send again
        // without filling it in anew.
        QCOMPARE(dialog->girdi().value(QStringLiteral("dogru_cevap")), QStringLiteral("1453"));
        dialog->close();
    }

    void secondInstitutionSeesItsOwn()
    {
        // Signed in before the page is built, so that its first reads already belong to the second
        // institution.
        signInSecond();
        KurumOnlineSinavView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        QCOMPARE(sekmeler(page), (QStringList{"Soru Bankası (1)", "Sınavlar (1)"}));
        QCOMPARE(satirlar(page), QStringList{QStringLiteral("Kimya|1 soru")});
    }

    void closedWhileHeldBack() { closedWhileHeld<KurumOnlineSinavView>(kAnaliz, 3); }

    void screenshots_data() { widths(); }
    void screenshots()
    {
        QFETCH(int, width);
        KurumOnlineSinavView page;
        QVERIFY(ac(page, width));
        // The first section is opened so that the picture shows question cards and not only
        // headings.
        page.model()->grupAcKapa(0);
        settle();
        TestSupport::saveScreenshot(&page, QStringLiteral("online_sinav"), width, 800);
        menudenSec(page, QStringLiteral("Sınav Oluştur"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        TestSupport::saveScreenshot(dialog.data(), QStringLiteral("online_sinav_formu_%1").arg(width));
        dialog->close();
    }
};

NUVELA_REGISTER_TEST(OnlineSinavSayfasiTest);
#include "online_sinav_sayfasi_test.moc"
