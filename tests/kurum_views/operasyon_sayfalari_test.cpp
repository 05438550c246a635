// The operations pages on the back-office kit, against the scenario service:
// their reads and sends in key order, cards and sheets, the questions and
// refusals, and how they look.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_grafik.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_oran_karti.h"
#include "modules/kurum/views/pages/kurum_bakim_view.h"
#include "modules/kurum/views/pages/kurum_disiplin_view.h"
#include "modules/kurum/views/pages/kurum_saglik_view.h"
#include "modules/kurum/views/pages/kurum_guvenlik_view.h"
#include "modules/kurum/views/pages/kurum_envanter_view.h"
#include "modules/kurum/views/pages/kurum_temizlik_view.h"
#include "modules/kurum/views/pages/kurum_ziyaretci_view.h"
#include "modules/kurum/views/pages/kurum_tesisler_view.h"
#include "theme/renkler.h"
#include "widgets/busy_button.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Ofis;

// Runs the maintenance, facilities, discipline, health, security, inventory, cleaning and visitor
// pages against the scenario service. The card and sheet tests pass one record to a view's static
// builders and need no page. The page tests open a view, act through its controller, filters,
// forms and row actions, and compare the requests, the JSON bodies as whole strings, the model's
// rows and the notices. A handler set with respond answers its path from then on, so a test
// changes the service only when the steps needing the scenario are done, or has the handler pass
// them on.
class OperasyonSayfalariTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kBakim = QStringLiteral("kurum/kurum/kurum_bakim.php");
    static inline const QString kTakip = QStringLiteral("kurum/kurum/kurum_ogrenci_takip.php");
    static inline const QString kGuvenlik = QStringLiteral("kurum/kurum/kurum_guvenlik.php");
    static inline const QString kEnvanter = QStringLiteral("kurum/kurum/kurum_envanter.php");
    static inline const QString kTemizlik = QStringLiteral("kurum/kurum/kurum_temizlik.php");
    static inline const QString kZiyaretci = QStringLiteral("kurum/kurum/kurum_ziyaretci.php");


    // Joins the parts of a line without a separator, one string per line. Two times in a line
    // therefore read "14:0515:10", and a part that is only an icon adds nothing.
    static QStringList metinler(const QList<Satir> &satirlar)
    {
        QStringList out;
        for (const Satir &st : satirlar) {
            QString m;
            for (const Parca &p : st.parcalar)
                m += p.metin;
            out << m;
        }
        return out;
    }

    // The page's icon button of this tooltip; null when none.
    static QToolButton *ipucluDugme(QWidget &page, QStringView ipucu)
    {
        // Searches the whole widget tree below the page; the first button with this tooltip wins.
        for (QToolButton *b : page.findChildren<QToolButton *>()) {
            if (b->toolTip() == ipucu)
                return b;
        }
        return nullptr;
    }

    // `path` refuses from now on and the page steps `gun` days: the list
    // area shows the failure with "Tekrar Dene" and no card.
    void gunBasarisiz(OfisSayfaView &page, const QString &path, int gun)
    {
        // The refusal replaces the path's handler, including one that holds replies back, and
        // stays for the rest of the test. That is why the callers do this last.
        service->respond(path, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "Sunucu bakımda"}});
        });
        // The step is relative to the day the page stands on, so callers count from where their
        // test has left it.
        page.controller()->gunGit(gun);
        EmptyState *hata = nullptr;
        // Looked up anew on each try, because the error widget need not exist before the failure
        // has arrived.
        QTRY_VERIFY((hata = page.findChild<EmptyState *>(QStringLiteral("errorState"))) && hata->isVisible());
        // No rows means that the cards of the day before the step are gone and cannot be taken for
        // the new day's.
        QCOMPARE(page.model()->rowCount(), 0);
        QVERIFY(hata->actionButton() && hata->actionButton()->text() == u"Tekrar Dene");
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The chips send their codes, "Tümü" never; the other row keeps its value.
    void maintenanceFilters_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("oncelik");
        QTest::addColumn<QStringList>("basliklar");
        QTest::newRow("running and urgent") << "devam" << "acil" << QStringList{QStringLiteral("Kombi arızası")};
        QTest::newRow("waiting, any priority") << "bekliyor" << kTumu
                                               << QStringList{QStringLiteral("Kırık sıra"), QStringLiteral("Koridor lambaları yanmıyor")};
        // An empty title list stands for "titles not compared"; this row checks only what is sent.
        QTest::newRow("both all") << kTumu << kTumu << QStringList{};
    }
    void maintenanceFilters()
    {
        QFETCH(QString, durum);
        QFETCH(QString, oncelik);
        QFETCH(QStringList, basliklar);
        KurumBakimView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 5); // the first institution's only
        // The filters are set one after the other with a wait between them, so the last request
        // has to carry both values.
        page.filtreSec(QStringLiteral("durum"), durum);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        page.filtreSec(QStringLiteral("oncelik"), oncelik);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        const FakeService::Request son = requestsTo(kBakim, QStringLiteral("listele")).last();
        // For "Tümü" the expected value is empty: the word itself must not reach the service.
        QCOMPARE(son.queryValue(QStringLiteral("durum")), durum == kTumu ? QString() : durum);
        QCOMPARE(son.queryValue(QStringLiteral("oncelik")), oncelik == kTumu ? QString() : oncelik);
        // After the second row has been changed, the first still shows its choice.
        QCOMPARE(page.secim(QStringLiteral("durum")), durum);
        if (!basliklar.isEmpty()) {
            QStringList gorulen;
            for (int i = 0; i < page.model()->rowCount(); ++i)
                gorulen << page.model()->kart(i).baslik;
            QCOMPARE(gorulen, basliklar);
        }
    }

    // What the card and the sheet offer by stage, and the defaults each reads.
    void maintenanceCardAndSheet_data()
    {
        QTest::addColumn<Json>("talep");
        QTest::addColumn<QString>("isaret");
        QTest::addColumn<QColor>("isaretRenk");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<bool>("ata");
        QTest::addColumn<bool>("tamamla");
        QTest::addColumn<QString>("sheetKategori");
        QTest::addColumn<QString>("sheetAlt");
        // The same missing values read differently: the card falls back to "Normal" and "Diğer",
        // the sheet leaves the priority and the category empty. A waiting request offers the
        // assignment on its card and no completion in its sheet.
        QTest::newRow("waiting, nothing set") << Json{{"id", 1}} << "Normal" << Renkler::mavi << "Diğer • -" << true
                                              << false << "" << "Bekliyor · ";
        // Once assigned, the offers change over: no button on the card, the completion in the
        // sheet.
        QTest::newRow("assigned") << Json{{"id", 2}, {"durum", "atandi"}, {"oncelik", "acil"}, {"kategori", "elektrik"}}
                                  << "Acil" << Renkler::kirmizi << "Elektrik • -" << false << true << "Elektrik"
                                  << "Atandı · Acil";
        QTest::newRow("running") << Json{{"id", 3}, {"durum", "devam"}, {"konum", "Bahçe"}} << "Normal" << Renkler::mavi
                                 << "Diğer • Bahçe" << false << true << "" << "Devam Ediyor · ";
        // A finished request offers nothing in either place.
        QTest::newRow("done") << Json{{"id", 4}, {"durum", "tamamlandi"}, {"oncelik", "dusuk"}} << "Düşük" << Renkler::gri
                              << "Diğer • -" << false << false << "" << "Tamamlandı · Düşük";
        // Unknown codes are shown as they came, in grey, and an unknown stage offers no action.
        QTest::newRow("unknown codes") << Json{{"id", 5}, {"durum", "iptal"}, {"oncelik", "kritik"}, {"kategori", "bahce"}}
                                       << "kritik" << Renkler::gri << "bahce • -" << false << false << "bahce"
                                       << "iptal · kritik";
    }
    void maintenanceCardAndSheet()
    {
        QFETCH(Json, talep);
        QFETCH(QString, isaret);
        QFETCH(QColor, isaretRenk);
        QFETCH(QString, alt);
        QFETCH(bool, ata);
        QFETCH(bool, tamamla);
        QFETCH(QString, sheetKategori);
        QFETCH(QString, sheetAlt);
        // sayfa() describes the page by functions; its card and sheet builders can be called on a
        // record without a widget or the service.
        const Sayfa s = KurumBakimView::sayfa();
        const Kart k = s.kart(talep);
        // None of the records has a title, so the dash is expected throughout.
        QCOMPARE(k.baslik, QStringLiteral("-"));
        QCOMPARE(k.isaret, isaret);
        QCOMPARE(k.isaretRenk, isaretRenk);
        QCOMPARE(k.satirlar.front().parcalar.front().metin, alt);
        // The assignment button must be there exactly when the row says so; its label is compared
        // only then.
        QCOMPARE(!k.altDugmeler.isEmpty(), ata);
        if (ata)
            QCOMPARE(k.altDugmeler.front().etiket, QStringLiteral("Teknisyen Ata"));
        // Only a known category has a colour of its own; a missing one and the unknown "bahce"
        // both get a grey badge.
        if (json::stringAt(talep, "kategori").isEmpty() || json::stringAt(talep, "kategori") == u"bahce")
            QCOMPARE(k.rozetRenk, Renkler::gri);
        const Detay d = s.detay(talep);
        QCOMPARE(d.altBaslik, sheetAlt);
        QCOMPARE(!d.eylemler.isEmpty(), tamamla);
        // The category line is found by its icon wherever it stands, so the test does not depend
        // on the order of the sheet's lines. A missing category must still have its line, with an
        // empty text.
        QVERIFY(std::any_of(d.satirlar.begin(), d.satirlar.end(),
                            [&](const Parca &p) { return p.ikon == MaterialIcon::build && p.metin == sheetKategori; }));
    }

    // The technicians sheet: name, speciality and open jobs, or its notice.
    void techniciansSheet_data()
    {
        QTest::addColumn<Json>("liste");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("none") << Json::array() << QStringList{QStringLiteral("Kayıtlı teknisyen yok")};
        // The open jobs may come as text: "3" is shown as 3. An empty record gives dashes for the
        // name and the speciality and 0 for the jobs.
        QTest::newRow("two") << Json::array({{{"ad_soyad", "Ahmet Usta"}, {"uzmanlik", "Elektrik"}, {"aktif_is", "3"}}, Json::object()})
                             << QStringList{QStringLiteral("Ahmet Usta — Elektrik · 3 iş"), QStringLiteral("- — - · 0 iş")};
    }
    void techniciansSheet()
    {
        QFETCH(Json, liste);
        QFETCH(QStringList, satirlar);
        // The builder takes a QList, so the JSON array is copied over through its iterators.
        const Detay d = KurumBakimView::teknisyenlerDetayi(QList<Json>(liste.begin(), liste.end()));
        QCOMPARE(d.baslik, QStringLiteral("Teknisyenler"));
        QStringList out;
        for (const Parca &p : d.satirlar)
            out << p.metin;
        QCOMPARE(out, satirlar);
    }

    // A request made, a technician assigned from the card's button and the
    // request completed from its sheet; each send in the Part's key order.
    void maintenanceRoundTrip()
    {
        KurumBakimView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();

        // The form is opened by its key, without going through the page's button.
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->onayla();
        // Compared without waiting: the form refuses on the spot, before anything is sent.
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Başlık zorunludur"));
        QVERIFY(dialog->isVisible());
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Kapı kolu kırık"));
        dialog->setDeger(QStringLiteral("oncelik"), QStringLiteral("yuksek"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // Fields left alone are sent as empty texts, and the category goes out with its default
        // "diger".
        QCOMPARE(json::dumpString(requestsTo(kBakim, QStringLiteral("ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"baslik":"Kapı kolu kırık","aciklama":"","konum":"","kategori":"diger","oncelik":"yuksek","action":"ekle"})")
                     .arg(kurum));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Talep oluşturuldu"));
        int row = -1;
        // The new request comes with the reload after the send, so its row is looked up by title
        // until it is there; a negative row means not found.
        QTRY_VERIFY((row = satir(page, QStringLiteral("Kapı kolu kırık"))) >= 0);

        page.satirEylemiIste(row, QStringLiteral("ata"));
        dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        auto *box = dialog->findChild<QComboBox *>();
        QCOMPARE(box->count(), 3);
        // The technician is chosen by a text key but sent as the number 2.
        dialog->setDeger(QStringLiteral("teknisyen_id"), QStringLiteral("2"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The id was given by the service, so it is read back from the row instead of being
        // assumed.
        const qint64 id = satirId(page.model()->row(row));
        QCOMPARE(json::dumpString(requestsTo(kBakim, QStringLiteral("atama")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"talep_id":%2,"teknisyen_id":2,"action":"atama"})").arg(kurum).arg(id));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Teknisyen atandı"));
        // The row is looked up inside the wait, because the reload may move it.
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Kapı kolu kırık"))).cip, QStringLiteral("Atandı"));
        row = satir(page, QStringLiteral("Kapı kolu kırık"));
        QVERIFY(page.model()->kart(row).altDugmeler.isEmpty());

        // The sheet's "Tamamla" sends once, however often it is pressed, and asks nothing.
        page.detayAc(row);
        // The sheet is followed by a QPointer, since it can be gone once its action has run.
        QPointer<OfisParcalari::DetaySayfasi> sheet = bekle<OfisParcalari::DetaySayfasi>(&page);
        QVERIFY(sheet);
        auto *b = sheet->findChild<QPushButton *>(QStringLiteral("detayEylemi"));
        QVERIFY(b);
        QCOMPARE(b->text(), QStringLiteral("Tamamla"));
        // The sheet's button and the row action are fired back to back, before any reply can be
        // handled. Both mean the same completion, and only one may be sent.
        QTest::mouseClick(b, Qt::LeftButton);
        page.satirEylemiIste(row, QStringLiteral("tamamla"));
        QTRY_COMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Talep tamamlandı"));
        // The completion asks nothing, unlike closing an alarm or completing a cleaning task.
        QVERIFY(notifier->asked().isEmpty());
        const auto tamam = requestsTo(kBakim, QStringLiteral("tamamla"));
        QCOMPARE(tamam.size(), 1);
        QCOMPARE(json::dumpString(tamam.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"talep_id":%2,"action":"tamamla"})").arg(kurum).arg(id));
        // The chip follows from the reloaded list, which comes after the notice, hence the wait.
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Kapı kolu kırık"))).cip, QStringLiteral("Tamamlandı"));
    }

    // With no technicians the assignment refuses and nothing is sent.
    void maintenanceRefusals()
    {
        // Captured by reference, so changing it later changes what the installed handler answers
        // on the next load.
        bool bos = false;
        service->respond(kBakim, [&](const FakeService::Request &r) -> FakeService::Reply {
            // Reads carry their action in the query and sends in the JSON body; the handler looks
            // at the query first and then at the body.
            const QString a = r.queryValue(QStringLiteral("action")).isEmpty() ? json::stringAt(r.json, "action")
                                                                               : r.queryValue(QStringLiteral("action"));
            if (a == u"teknisyenler")
                return FakeService::json(Json{{"success", true},
                                              {"data", bos ? Json::array() : Json::array({{{"id", 4}, {"ad_soyad", "Can Usta"}}})}});
            // One request without a stage is listed; it counts as waiting, so it can be assigned.
            if (a == u"listele")
                return FakeService::json(Json{{"success", true}, {"data", Json::array({{{"id", 9}, {"baslik", "Çatı"}}})}});
            if (a == u"atama")
                return FakeService::json(Json{{"success", false}, {"message", "Talep bulunamadı"}});
            return FakeService::json(Json{{"success", true}});
        });
        KurumBakimView page;
        QVERIFY(ac(page));
        QPointer<OfisFormDialog> dialog;
        // The page has loaded with one technician. The list is emptied and the page reloaded, so
        // the form is opened on a list that has become empty.
        bos = true;
        page.yenile();
        // liste() gives a function that reads the list at the time of the call, hence the second
        // pair of brackets.
        QTRY_VERIFY(page.controller()->liste(QStringLiteral("teknisyenler"))().isEmpty());
        page.satirEylemiIste(0, QStringLiteral("ata"));
        // The form opens even without technicians; the refusal comes only when it is confirmed.
        QTRY_VERIFY((dialog = page.window()->findChild<OfisFormDialog *>()) && dialog->isVisible());
        // Counted before confirming, so that the equal count afterwards proves that nothing was
        // sent.
        const auto once = requestsTo(kBakim, QStringLiteral("atama")).size();
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Kayıtlı teknisyen bulunamadı"));
        QCOMPARE(requestsTo(kBakim, QStringLiteral("atama")).size(), once);
        dialog->close();
    }

    // The facilities card: the kind's icon, the line, the state's tag.
    void facilityCard_data()
    {
        QTest::addColumn<Json>("tesis");
        QTest::addColumn<IconGlyph>("ikon");
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        // The kind is written as its code, "spor"; only the icon translates it. The state has a
        // label and a colour.
        QTest::newRow("sports hall") << Json{{"ad", "Salon"}, {"tip", "spor"}, {"kapasite", 300}, {"durum", "aktif"}}
                                     << MaterialIcon::sportsSoccer << "spor · Kapasite: 300" << "Aktif" << Renkler::yesil;
        QTest::newRow("under repair") << Json{{"tip", "lab"}, {"durum", "bakim"}} << Fa::flask << "lab · Kapasite: -"
                                      << "Bakımda" << Renkler::turuncu;
        // An unknown state is shown as its code in grey, and a kind without an icon of its own
        // takes the building.
        QTest::newRow("other kind") << Json{{"tip", "diger"}, {"durum", "yikildi"}} << MaterialIcon::apartment
                                    << "diger · Kapasite: -" << "yikildi" << Renkler::gri;
        // A missing state gives an empty tag in grey; it is not taken for "Aktif", as the
        // inventory card does.
        QTest::newRow("nothing") << Json::object() << MaterialIcon::apartment << " · Kapasite: -" << "" << Renkler::gri;
    }
    void facilityCard()
    {
        QFETCH(Json, tesis);
        QFETCH(IconGlyph, ikon);
        QFETCH(QString, satir);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        const Kart k = KurumTesislerView::kart(tesis);
        QCOMPARE(k.rozet, ikon);
        QCOMPARE(k.satirlar.front().parcalar.front().metin, satir);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.cipRenk, renk);
        // A facility card has nothing to open.
        QVERIFY(!k.acilir);
    }

    // The header counts both lists; the add hands the controller its trimmed
    // fields and the line follows; a failed first load is the failure state,
    // never two zeros.
    void facilities()
    {
        auto page = std::make_unique<KurumTesislerView>();
        QVERIFY(ac(*page));
        // The page stands alone here, without a shell around it.
        QVERIFY(!page->shell());
        auto *alt = page->findChild<QLabel *>(QStringLiteral("ustKartAlt"));
        QVERIFY(alt);
        // The line needs both lists, so it is waited for even after the page has opened.
        QTRY_COMPARE(alt->text(), QStringLiteral("5 tesis · 2 lab"));
        page->formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(page.get());
        QVERIFY(dialog);
        // The blanks around the name and the capacity are there on purpose: both must be gone in
        // the body below.
        dialog->setDeger(QStringLiteral("ad"), QStringLiteral("  Resim Atölyesi "));
        dialog->setDeger(QStringLiteral("kapasite"), QStringLiteral(" 20 "));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(QStringLiteral("kurum/kurum/kurum_tesisler.php"), QStringLiteral("kaydet"));
        QCOMPARE(sent.size(), 1);
        // The capacity stays a text, "20", and the institution's id comes after the fields, unlike
        // in the other forms tested here, where it comes first.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"ad":"Resim Atölyesi","tip":"sinif","kapasite":"20","kurum_id":%1,"action":"kaydet"})")
                     .arg(page->controller()->kurumId()));
        QCOMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Tesis eklendi"));
        // The form's default kind is "sinif", so the facilities rise from 5 to 6 while the
        // laboratories stay at 2.
        QTRY_COMPARE(alt->text(), QStringLiteral("6 tesis · 2 lab"));
    }
    void facilitiesDown()
    {
        // In place before the page is built, so that the very first load fails.
        service->respond(QStringLiteral("kurum/kurum/kurum_tesisler.php"), [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "Sunucu bakımda"}});
        });
        KurumTesislerView page;
        page.resize(900, 800);
        page.show();
        EmptyState *hata = nullptr;
        QTRY_VERIFY((hata = page.findChild<EmptyState *>(QStringLiteral("errorState"))) && hata->isVisible());
        QCOMPARE(hata->message(), QStringLiteral("Sunucu bakımda"));
        // The header line stays empty after a failed load; "0 tesis · 0 lab" would claim that the
        // institution has none.
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QString());
    }

    // The kind's label, colour and icon; a missing kind is a warning, an
    // unknown one itself in grey with the information icon.
    void disciplineCard_data()
    {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<IconGlyph>("ikon");
        // A record without a kind is a warning in orange, so it looks like a known kind and not
        // like an unknown one.
        QTest::newRow("missing kind") << Json{{"ogrenci_adi", "Ali"}} << "Uyarı" << Renkler::turuncu << MaterialIcon::warning;
        QTest::newRow("award") << Json{{"olay_turu", "odul"}} << "Ödül" << Renkler::yesil << MaterialIcon::emojiEvents;
        QTest::newRow("suspension") << Json{{"olay_turu", "uzaklastirma"}} << "Uzaklaştırma" << Renkler::kirmizi
                                    << MaterialIcon::block;
        // The unknown code itself is the label, so the record can still be told apart.
        QTest::newRow("unknown") << Json{{"olay_turu", "sozlu_ihtar"}} << "sozlu_ihtar" << Renkler::gri << MaterialIcon::info;
    }
    void disciplineCard()
    {
        QFETCH(Json, kayit);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        QFETCH(IconGlyph, ikon);
        const Kart k = KurumDisiplinView::sayfa().kart(kayit);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.cipRenk, renk);
        // The chip and the badge share the kind's colour, so one column checks both.
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(k.rozet, ikon);
    }

    // The counters come with the rows of the one read; the kind chip sends
    // `tip`, "Tümü" none; a record goes out with today's date in the Part's
    // key order, and an empty required field is refused with its label.
    void discipline()
    {
        KurumDisiplinView page;
        QVERIFY(ac(page));
        const QString yol = QStringLiteral("kurum/kurum/kurum_iletisim.php");
        // The summary cards carry their title in their object name, after "ozet_".
        auto deger = [&](const QString &ad) { return page.findChild<StatCard *>(QStringLiteral("ozet_") + ad); };
        QVERIFY(deger(QStringLiteral("Disiplin Cezası")) && deger(QStringLiteral("Ödül/Teşekkür")));
        QTRY_COMPARE(page.controller()->tam(QStringLiteral("ceza_sayisi"))(), 2);
        QCOMPARE(page.controller()->tam(QStringLiteral("odul_sayisi"))(), 1);
        // Four rows against two penalties and one award: the counters need not add up to the
        // length of the list.
        QCOMPARE(page.model()->rowCount(), 4);
        const auto ilk = requestsTo(yol).size();
        // A single request has brought both the rows and the counters, and the counts further down
        // start from it.
        QCOMPARE(ilk, 1);

        page.filtreSec(QStringLiteral("tip"), QStringLiteral("odul"));
        // The count is part of the condition, because "not loading" alone could still be the state
        // from before the click.
        QTRY_VERIFY(!page.controller()->yukleniyor() && requestsTo(yol).size() == ilk + 1);
        QCOMPARE(requestsTo(yol).last().queryValue(QStringLiteral("tip")), QStringLiteral("odul"));
        QTRY_COMPARE(page.model()->rowCount(), 0);
        page.filtreSec(QStringLiteral("tip"), kTumu);
        QTRY_VERIFY(!page.controller()->yukleniyor() && requestsTo(yol).size() == ilk + 2);
        // The key itself has to be missing from the query; an empty value would not pass.
        QVERIFY(!requestsTo(yol).last().queryKeys().contains(QStringLiteral("tip")));

        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Deniz Ak"));
        dialog->onayla();
        // The student's name is filled, so the refusal names the next required field by its label.
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Açıklama zorunludur"));
        QVERIFY(dialog->isVisible());
        dialog->setDeger(QStringLiteral("aciklama"), QStringLiteral("Satranç turnuvası"));
        dialog->setDeger(QStringLiteral("olay_turu"), QStringLiteral("odul"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = actions(yol, QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        // The date is the scenario's day, 2026-03-02, and was not typed; the fields left alone go
        // out as empty texts.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ogrenci_adi":"Deniz Ak","sinif":"","olay_turu":"odul","aciklama":"Satranç turnuvası","karar":"","olay_tarihi":"2026-03-02","action":"ekle","tablo":"disiplin"})")
                     .arg(page.controller()->kurumId()));
        // The award just recorded raises its counter from 1 to 2 with the reload.
        QTRY_COMPARE(page.controller()->tam(QStringLiteral("odul_sayisi"))(), 2);
    }

    // The card by what the record holds: its fill, the avatar's colour and
    // text, the subtitle's icons and the opened part.
    void healthCard_data()
    {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<bool>("kirmiziZemin");
        QTest::addColumn<QColor>("avatar");
        QTest::addColumn<QString>("harfler");
        QTest::addColumn<QList<IconGlyph>>("ikonlar");
        QTest::addColumn<QStringList>("acilan");
        const QString sigortasiz = QStringLiteral("Sigorta: -");
        // With both an allergy and a chronic illness the avatar is orange: the allergy decides the
        // colour, while both icons and both blocks are shown. Without a contact the last line
        // reads "Acil: - (-)".
        QTest::newRow("allergy and chronic")
            << Json{{"id", 1}, {"ogrenci_adi", "Ali"}, {"kan_grubu", "A+"}, {"alerjiler", "Fıstık"}, {"kronik_hastaliklar", "Astım"},
                    {"sigorta_no", "S-1"}}
            << true << Renkler::turuncu << "A+" << QList<IconGlyph>{MaterialIcon::warning, MaterialIcon::medicalInformation}
            << QStringList{"🚨 Alerjiler:", "Fıstık", "🏥 Kronik Hastalıklar:", "Astım", "Acil: - (-)"};
        // Medicines alone do not mark the card: no fill, a green avatar and no icon in the
        // subtitle; they appear only in the opened part.
        QTest::newRow("medicines only")
            << Json{{"id", 2}, {"kan_grubu", "0 Rh+"}, {"surekli_ilaclar", "Vitamin D"}, {"acil_kisi_adi", "Gül"},
                    {"acil_kisi_telefon", "0532"}}
            << false << Renkler::yesil << "0 Rh+" << QList<IconGlyph>{}
            << QStringList{"💊 Sürekli İlaçlar:", "Vitamin D", "Acil: Gül (0532)"};
        // The allergy key is there with an empty text and counts as no allergy, so the chronic
        // illness sets the avatar to red. Without a blood group it shows "?".
        QTest::newRow("chronic only, no blood group")
            << Json{{"id", 3}, {"kronik_hastaliklar", "Diyabet"}, {"alerjiler", ""}} << true << Renkler::kirmizi << "?"
            << QList<IconGlyph>{MaterialIcon::medicalInformation}
            << QStringList{"🏥 Kronik Hastalıklar:", "Diyabet", "Acil: - (-)"};
    }
    void healthCard()
    {
        QFETCH(Json, kayit);
        QFETCH(bool, kirmiziZemin);
        QFETCH(QColor, avatar);
        QFETCH(QString, harfler);
        QFETCH(QList<IconGlyph>, ikonlar);
        QFETCH(QStringList, acilan);
        const Kart k = KurumSaglikView::kart(kayit);
        // Only whether the card has a fill is checked, not its shade.
        QCOMPARE(k.zemin.isValid(), kirmiziZemin);
        QCOMPARE(k.fotoRenk, avatar);
        QCOMPARE(k.basHarfler, harfler);
        QList<IconGlyph> gorulen;
        // Parts without a text are the subtitle's icons; those with a text are skipped here, and
        // the last of them is compared below.
        for (const Parca &p : k.satirlar.front().parcalar) {
            if (p.metin.isEmpty())
                gorulen << p.ikon;
        }
        QCOMPARE(gorulen, ikonlar);
        // The insurance text closes the subtitle, with a dash when the record has no number.
        QCOMPARE(k.satirlar.front().parcalar.last().metin,
                 json::stringAt(kayit, "sigorta_no").isEmpty() ? QStringLiteral("Sigorta: -") : QStringLiteral("Sigorta: S-1"));
        QCOMPARE(metinler(k.acilan), acilan);
    }

    // The badge and the strip say the allergy count; eight typed characters
    // send one read, trimmed, after the pause, the field keeping its focus
    // and text; a held-back older reply does not overwrite the newer one;
    // cleared, no search is sent.
    void healthSearch()
    {
        KurumSaglikView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 3); // the first institution's only
        QCOMPARE(page.arama()->rozetMetni(), QStringLiteral("2"));
        auto *bant = page.findChild<QLabel *>(QStringLiteral("bantMetni"));
        QVERIFY(bant && bant->isVisible());
        QCOMPARE(bant->text(), QStringLiteral("2 öğrencinin alerji kaydı var"));
        // The scenario still answers, but the reply is kept under the search text it was asked
        // with, so the test can decide the order in which replies arrive.
        service->respond(kTakip, [this](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            reply.heldAs = r.queryValue(QStringLiteral("arama"));
            return reply;
        });
        // Counted after the opening, so that the reads of the search can be told from it.
        const auto ilk = requestsTo(kTakip).size();
        page.activateWindow();
        // Focus is given only in an active window; without this wait the focus checks below could
        // fail for a reason that has nothing to do with the page.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        OfisArama *arama = page.arama();
        arama->setFocus();
        QTRY_VERIFY(arama->hasFocus());
        QTest::keyClicks(arama, QStringLiteral("  Mert D"));
        // Right after the last key the field is still waiting for its pause and nothing has been
        // sent.
        QVERIFY(arama->bekliyor());
        QCOMPARE(requestsTo(kTakip).size(), ilk);
        // The reply is held under "Mert D", without the two leading blanks, so the text was
        // trimmed before it was sent.
        QTRY_COMPARE(service->heldCount(QStringLiteral("Mert D")), 1);
        settle();
        // Eight keys, one more request; a read for each key would have made eight.
        QCOMPARE(requestsTo(kTakip).size(), ilk + 1);
        QVERIFY(arama->hasFocus());
        // Trimming concerns only the request: the field keeps the blanks, or the cursor would jump
        // under the user's hands.
        QCOMPARE(arama->text(), QStringLiteral("  Mert D"));

        // With everything selected the next key replaces the old text instead of adding to it.
        arama->selectAll();
        QTest::keyClicks(arama, QStringLiteral("ali"));
        // Now two searches are on their way at once, the older one still held back.
        QTRY_COMPARE(service->heldCount(QStringLiteral("ali")), 1);
        // The newer reply is let go first, so the older one arrives last, which is the order that
        // could overwrite the result.
        service->release(QStringLiteral("ali"));
        QTRY_COMPARE(page.model()->rowCount(), 1);
        QCOMPARE(page.model()->kart(0).baslik, QStringLiteral("Ali Vural"));
        service->release(QStringLiteral("Mert D"));
        // The late reply is given time to be handled; only then does the unchanged row mean
        // anything.
        settle();
        QCOMPARE(page.model()->kart(0).baslik, QStringLiteral("Ali Vural"));
        QVERIFY(arama->hasFocus());

        arama->selectAll();
        QTest::keyClick(arama, Qt::Key_Backspace);
        // With the field emptied, the key has to be gone from the query.
        QTRY_VERIFY(!requestsTo(kTakip).last().queryKeys().contains(QStringLiteral("arama")));
        service->release(QString());
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QCOMPARE(page.arama()->rozetMetni(), QStringLiteral("2"));
    }

    // A count of 0 hides the strip while the badge still says 0.
    void healthNoAllergies()
    {
        // The count comes as the text "0" beside one student, so the strip is hidden because of
        // the count and not because the list is empty.
        service->respond(kTakip, [](const FakeService::Request &) {
            return FakeService::json(
                Json{{"success", true}, {"alerji_sayisi", "0"}, {"data", Json::array({{{"id", 5}, {"ogrenci_adi", "Can"}}})}});
        });
        KurumSaglikView page;
        QVERIFY(ac(page));
        QCOMPARE(page.arama()->rozetMetni(), QStringLiteral("0"));
        auto *bant = page.findChild<QLabel *>(QStringLiteral("bantMetni"));
        QVERIFY(bant);
        // The label still exists and is only not shown, so it can come back when a later count is
        // above 0.
        QVERIFY(!bant->isVisible());
    }

    // An opened card stays open over a reload; adding asks for the name
    // first, sends the Part's keys in order, says nothing on success, and the
    // count rises; a refusal keeps the dialog with "Hata".
    void healthAddAndOpenCards()
    {
        KurumSaglikView page;
        QVERIFY(ac(page));
        const int mert = satir(page, QStringLiteral("Mert Demir"));
        QVERIFY(mert >= 0);
        // Opened before the add, so that the reload after it has an open card to keep.
        page.model()->acKapa(mert);
        QVERIFY(page.model()->acik(mert));

        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Öğrenci Adı zorunludur"));
        QVERIFY(dialog->isVisible());
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Deniz Ak"));
        dialog->setDeger(QStringLiteral("kan_grubu"), QStringLiteral("B+"));
        dialog->setDeger(QStringLiteral("alerjiler"), QStringLiteral("Arı sokması"));
        dialog->setDeger(QStringLiteral("acil_kisi_telefon"), QStringLiteral("05321234567"));
        // The refusal above has already been said, so silence is measured from here and not from
        // zero.
        const auto once = notifier->snackbars().size();
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(kTakip, QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ogrenci_adi":"Deniz Ak","kan_grubu":"B+","alerjiler":"Arı sokması","kronik_hastaliklar":"","surekli_ilaclar":"","acil_kisi_adi":"","acil_kisi_telefon":"05321234567","sigorta_no":"","action":"ekle","tablo":"saglik"})")
                     .arg(page.controller()->kurumId()));
        // The new record has an allergy, so the count goes from 2 to 3 on the badge and in the
        // strip.
        QTRY_COMPARE(page.arama()->rozetMetni(), QStringLiteral("3"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("bantMetni"))->text(), QStringLiteral("3 öğrencinin alerji kaydı var"));
        QTRY_VERIFY(satir(page, QStringLiteral("Deniz Ak")) >= 0);
        QCOMPARE(notifier->snackbars().size(), once);
        // Looked up by name again, because the new student may have moved the row: the open state
        // must belong to the student and not to the position.
        QVERIFY(page.model()->acik(satir(page, QStringLiteral("Mert Demir"))));

        // Only the add is refused; the other requests still get the scenario's answers.
        service->respond(kTakip, [this](const FakeService::Request &r) {
            if (json::stringAt(r.json, "action") == u"ekle")
                return FakeService::json(Json{{"success", false}, {"message", "Kayıt eklenemedi"}});
            return scenario->answer(r);
        });
        page.formAc(QStringLiteral("ekle"));
        dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ece"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kayıt eklenemedi"));
        // The dialog is still there with its input, so the user can correct it and send again.
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    // The security cards: the alarm by its state and type, the camera by its
    // flag (only the number 1 is on), the entry by its kind with the time cut
    // after the last blank, the event by its type and severity; unknown codes
    // take the fallback icon and grey.
    void securityCards_data()
    {
        QTest::addColumn<int>("tur"); // 0 alarm, 1 camera, 2 entry, 3 event
        QTest::addColumn<Json>("satir");
        QTest::addColumn<IconGlyph>("ikon");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("ek"); // the chip, the time, the foot button or the lines
        // An active alarm has a red badge, a fill and the button that closes it.
        QTest::newRow("active fire alarm") << 0 << Json{{"id", 1}, {"tip", "yangin"}, {"durum", "aktif"}}
                                           << MaterialIcon::localFireDepartment << Renkler::kirmizi << "Kapat";
        // An unknown kind of alarm takes the warning icon; being past it is grey and has no
        // button.
        QTest::newRow("past unknown alarm") << 0 << Json{{"id", 2}, {"tip", "deprem"}, {"durum", "kapali"}}
                                            << MaterialIcon::warning << Renkler::gri << "";
        QTest::newRow("camera on") << 1 << Json{{"aktif", 1}} << MaterialIcon::videocam << Renkler::yesil << "Aktif";
        // The text "1" is not the number 1, so the camera counts as off.
        QTest::newRow("camera flag as text") << 1 << Json{{"aktif", "1"}} << MaterialIcon::videocam << Renkler::kirmizi << "Pasif";
        QTest::newRow("camera flag missing") << 1 << Json::object() << MaterialIcon::videocam << Renkler::kirmizi << "Pasif";
        // "2025-03-07 08:05:33" is cut after its blank and down to hours and minutes: "08:05".
        QTest::newRow("entry") << 2 << Json{{"islem", "giris"}, {"zaman", "2025-03-07 08:05:33"}} << MaterialIcon::login
                               << Renkler::yesil << "08:05";
        QTest::newRow("exit without time") << 2 << Json{{"islem", "cikis"}} << MaterialIcon::logout << Renkler::kirmizi << "-";
        // Without a blank there is nothing to cut, so "8:5" is shown whole. A kind other than
        // "giris" is shown as an exit.
        QTest::newRow("unknown kind is an exit") << 2 << Json{{"islem", "x"}, {"zaman", "8:5"}} << MaterialIcon::logout
                                                 << Renkler::kirmizi << "8:5";
        // The description makes the first line and the next shows a dash.
        QTest::newRow("critical fight") << 3 << Json{{"olay_tipi", "kavga"}, {"onem_derecesi", "kritik"}, {"aciklama", "Bahçe"}}
                                        << MaterialIcon::sportsMma << Renkler::kirmizi << "Bahçe|-";
        // "yangin" is known among alarms but not among events, so the event falls back to the note
        // icon. Without a description its line is left out, and only the dash remains.
        QTest::newRow("event of unknown codes") << 3 << Json{{"olay_tipi", "yangin"}, {"onem_derecesi", "acil"}}
                                                << MaterialIcon::eventNote << Renkler::gri << "-";
    }
    void securityCards()
    {
        QFETCH(int, tur);
        QFETCH(Json, satir);
        QFETCH(IconGlyph, ikon);
        QFETCH(QColor, renk);
        QFETCH(QString, ek);
        // One table serves four builders; the number in the first column picks the one to call.
        const Kart k = tur == 0   ? KurumGuvenlikView::alarmKarti(satir)
                       : tur == 1 ? KurumGuvenlikView::kameraKarti(satir)
                       : tur == 2 ? KurumGuvenlikView::girisKarti(satir)
                                  : KurumGuvenlikView::olayKarti(satir);
        QCOMPARE(k.rozet, ikon);
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(k.baslik, QStringLiteral("-"));
        switch (tur) {
        case 0:
            QCOMPARE(k.altDugmeler.isEmpty() ? QString() : k.altDugmeler.front().etiket, ek);
            // An alarm has its fill exactly when it has its button, so the expected button text
            // decides both.
            QCOMPARE(k.zemin.isValid(), !ek.isEmpty());
            break;
        case 1:
            QCOMPARE(k.cip, ek);
            // The watch action is on the card whether the camera is on or off.
            QCOMPARE(k.dugmeEylemi, QStringLiteral("izle"));
            break;
        case 2:
            QCOMPARE(k.sagMetin, ek);
            break;
        default:
            // The event's lines are joined with a bar, so that their number and order are checked
            // too.
            QCOMPARE(metinler(k.satirlar).join(u'|'), ek);
        }
    }

    // The camera gauge: active over all, empty without a total.
    void cameraShare_data()
    {
        QTest::addColumn<Json>("istatistik");
        QTest::addColumn<double>("pay");
        // 3 active of 5 gives 0.6.
        QTest::newRow("three of five") << Json{{"kamera_durumu", {{"aktif", 3}, {"toplam", 5}}}} << 0.6;
        QTest::newRow("as text") << Json{{"kamera_durumu", {{"aktif", "1"}, {"toplam", "4"}}}} << 0.25;
        // A total of 0 has to be caught before the division; the share is then 0, even with 2
        // cameras reported as active.
        QTest::newRow("no total") << Json{{"kamera_durumu", {{"aktif", 2}, {"toplam", 0}}}} << 0.0;
        QTest::newRow("missing") << Json::object() << 0.0;
    }
    void cameraShare()
    {
        QFETCH(Json, istatistik);
        QFETCH(double, pay);
        QCOMPARE(KurumGuvenlikView::kameraPayi(istatistik), pay);
    }

    // The alarms shown: every active one and the first ten past ones, in the
    // service's order.
    void alarmsShown_data()
    {
        QTest::addColumn<QString>("durumlar"); // a = active, p = past, in the service's order
        QTest::addColumn<QList<int>>("gosterilen"); // the ids (1-based positions) kept
        QTest::newRow("none") << "" << QList<int>{};
        // Twelve past alarms and no active one: the last two are cut.
        QTest::newRow("twelve past") << "pppppppppppp" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("ten past kept whole") << "pppppppppp" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Eleven past alarms, then two active ones: only the eleventh past alarm falls out, and
        // the active ones behind it stay.
        QTest::newRow("active never cut") << "pppppppppppaa" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
        // The past ones are at 2 and at 4 to 13, eleven in all. The tenth of them is at 12, so 13
        // is cut, while the active 1, 3 and 14 do not use up any of the ten.
        QTest::newRow("active among past") << "apappppppppppa" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
    }
    void alarmsShown()
    {
        QFETCH(QString, durumlar);
        QFETCH(QList<int>, gosterilen);
        QList<Json> alarmlar;
        // The position becomes the id, starting at 1, so the kept ids show at once which alarms
        // were dropped and in what order the rest stand.
        for (qsizetype i = 0; i < durumlar.size(); ++i)
            alarmlar.append(Json{{"id", i + 1}, {"durum", durumlar[i] == u'a' ? "aktif" : "kapali"}});
        QList<int> ids;
        for (const Json &a : KurumGuvenlikView::gosterilenAlarmlar(alarmlar))
            ids.append(int(json::toInt(json::member(a, "id"))));
        QCOMPARE(ids, gosterilen);
    }

    // Five reads together; the alarm count on its tab; active alarms under
    // their heading before the past ones; the cameras' ring on its tab, the
    // day and today's totals on the entries tab; yesterday's entries while
    // today's totals stay; the other institution's rows never show.
    void security()
    {
        KurumGuvenlikView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        QStringList okunan;
        for (const auto &r : requestsTo(kGuvenlik))
            okunan << r.queryValue(QStringLiteral("action"));
        okunan.sort(); // started together, they may arrive in any order
        QCOMPARE(okunan, (QStringList{"alarmlar", "giris_cikis", "istatistik", "kameralar", "olaylar"}));
        // The entries are asked for by day, beginning with the scenario's own.
        QCOMPARE(requestsTo(kGuvenlik, QStringLiteral("giris_cikis")).front().queryValue(QStringLiteral("tarih")),
                 QStringLiteral("2026-03-02"));
        auto *tabs = page.findChild<QTabBar *>(QStringLiteral("sekmeler"));
        QVERIFY(tabs);
        // The tab counts the active alarms only: 1, although three are listed.
        QCOMPARE(tabs->tabText(0), QStringLiteral("Alarmlar (1)"));
        // A "#" stands for a heading: one active alarm under the first, two past ones under the
        // second.
        QCOMPARE(kartBasliklari(page), (QStringList{"#", "Duman dedektörü", "#", "Su kaçağı", "Kapı sensörü"}));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Giriş")), QStringLiteral("2"));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Çıkış")), QStringLiteral("1"));
        // The cameras' share is the cameras tab's ring; the day and today's
        // totals are the entries tab's.
        auto *oran = page.findChild<OfisOranKarti *>(QStringLiteral("oranKarti"));
        // The three widgets exist from the start and are only shown or hidden with their tab, so
        // the pointers taken here hold for the whole test.
        auto *gun = page.findChild<QWidget *>(QStringLiteral("gunAdimi"));
        auto *giris = page.findChild<QWidget *>(QStringLiteral("ozet_Giriş"));
        QVERIFY(oran && gun && giris);
        // The alarms tab is the first one, and none of the three belongs to it.
        QVERIFY(!oran->isVisible() && !gun->isVisible() && !giris->isVisible());
        tabs->setCurrentIndex(1);
        QTRY_VERIFY(oran->isVisible());
        QVERIFY(oran->findChild<QWidget *>(QStringLiteral("oranHalkasi")));
        QCOMPARE(oran->findChild<QLabel *>(QStringLiteral("oranMetni"))->text(), QStringLiteral("2 / 3 Kamera Aktif"));
        // Two of three cameras; the ring is filled with the exact share and not with a rounded
        // one.
        QCOMPARE(oran->oran(), 2.0 / 3.0);
        QVERIFY(!gun->isVisible());

        tabs->setCurrentIndex(2);
        QTRY_VERIFY(gun->isVisible() && giris->isVisible());
        QVERIFY(!oran->isVisible());
        // Three rows match today's totals of two entries and one exit.
        QTRY_COMPARE(kartBasliklari(page), (QStringList{"Murat Keskin", "Selin Öz", "Murat Keskin"}));
        page.controller()->gunGit(-1);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QTRY_COMPARE(kartBasliklari(page), QStringList{QStringLiteral("Okan Tek")});
        QCOMPARE(requestsTo(kGuvenlik, QStringLiteral("giris_cikis")).last().queryValue(QStringLiteral("tarih")),
                 QStringLiteral("2026-03-01"));
        // Still today's 2 although the list shows yesterday: the totals do not follow the day
        // step.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Giriş")), QStringLiteral("2"));
        // The reload must not send the user back to the first tab.
        QCOMPARE(tabs->currentIndex(), 2);
    }

    // Closing an active alarm asks first, naming it, not in red; a double
    // press sends once with the alarm's id; then the count goes; a refusal
    // says "Hata" with the reply's message.
    void securityCloseAlarm()
    {
        KurumGuvenlikView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        const int row = satir(page, QStringLiteral("Duman dedektörü"));
        QVERIFY(row >= 0);
        // The answer has to be set before the action, because the question is answered as soon as
        // it is asked.
        notifier->setNextAnswer(true);
        // Asked twice without a pause, so the second call comes while the first is still being
        // handled.
        page.satirEylemiIste(row, QStringLiteral("kapat"));
        page.satirEylemiIste(row, QStringLiteral("kapat"));
        QTRY_COMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Alarm kapatıldı"));
        QCOMPARE(notifier->asked().front().title, QStringLiteral("Alarm kapatılsın mı?"));
        // The message names the alarm and its place, so the user can tell two alarms with the same
        // title apart.
        QCOMPARE(notifier->asked().front().message, QStringLiteral("Duman dedektörü (Kimya laboratuvarı) alarmı kapatılacak."));
        QCOMPARE(notifier->asked().front().confirmLabel, QStringLiteral("Kapat"));
        QCOMPARE(notifier->asked().front().action, UserNotifier::Action::plain);
        const auto sent = requestsTo(kGuvenlik, QStringLiteral("alarm_kapat"));
        QCOMPARE(sent.size(), 1);
        // The body holds the alarm's own id, not its row, which also counts the heading above it.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"alarm_id":1,"action":"alarm_kapat"})").arg(page.controller()->kurumId()));
        auto *tabs = page.findChild<QTabBar *>(QStringLiteral("sekmeler"));
        QTRY_COMPARE(tabs->tabText(0), QStringLiteral("Alarmlar (0)"));
        // One heading is gone: nothing is active any more, and the closed alarm now stands first
        // among the past ones.
        QCOMPARE(kartBasliklari(page), (QStringList{"#", "Duman dedektörü", "Su kaçağı", "Kapı sensörü"}));

        // The close is refused and the alarm list is replaced by one active alarm; the other reads
        // still go to the scenario.
        service->respond(kGuvenlik, [this](const FakeService::Request &r) {
            if (json::stringAt(r.json, "action") == u"alarm_kapat")
                return FakeService::json(Json{{"success", false}, {"message", "Alarm bulunamadı"}});
            FakeService::Reply reply = scenario->answer(r);
            if (r.queryValue(QStringLiteral("action")) == u"alarmlar")
                reply = FakeService::json(Json{{"success", true},
                                               {"data", Json::array({{{"id", 7}, {"baslik", "Gaz"}, {"durum", "aktif"}}})}});
            return reply;
        });
        page.yenile();
        // Waiting for "Gaz" makes sure that the action below meets the new list and not a row of
        // the old one.
        QTRY_VERIFY(satir(page, QStringLiteral("Gaz")) >= 0);
        // Set again, since the earlier answer was meant for the first question.
        notifier->setNextAnswer(true);
        page.satirEylemiIste(satir(page, QStringLiteral("Gaz")), QStringLiteral("kapat"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Alarm bulunamadı"));
    }

    // Recording an event: the title is asked for, then the fields go in the
    // Part's order with the chosen codes, and the list follows.
    void securityRecordEvent()
    {
        KurumGuvenlikView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }));
        page.formAc(QStringLiteral("olay"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Başlık zorunludur"));
        QVERIFY(dialog->isVisible());
        auto *box = dialog->findChildren<QComboBox *>().front();
        // The box shows the event types as their codes.
        QCOMPARE(box->itemText(0), QStringLiteral("kaza"));
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Cam kırıldı"));
        dialog->setDeger(QStringLiteral("olay_tipi"), QStringLiteral("kaza"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(kGuvenlik, QStringLiteral("olay_kaydet"));
        QCOMPARE(sent.size(), 1);
        // The severity was not touched and goes out as "normal"; the description is sent even
        // though it is empty.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"baslik":"Cam kırıldı","aciklama":"","olay_tipi":"kaza","onem_derecesi":"normal","action":"olay_kaydet"})")
                     .arg(page.controller()->kurumId()));
        QCOMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Olay kaydedildi"));
        auto *tabs = page.findChild<QTabBar *>(QStringLiteral("sekmeler"));
        // Events have the fourth tab; the model shows only the chosen tab's rows, so it has to be
        // opened before looking.
        tabs->setCurrentIndex(3);
        QTRY_VERIFY(satir(page, QStringLiteral("Cam kırıldı")) >= 0);
    }

    // Of two entry replies held back over a day change only the newer one
    // shows; with the service down after a day change the tab shows the
    // failure with "Tekrar Dene", never the other day's rows.
    void securityDays()
    {
        // Only the entries are held back, each reply under the day it was asked for; the page's
        // other reads are answered at once.
        service->respond(kGuvenlik, [this](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (r.queryValue(QStringLiteral("action")) == u"giris_cikis")
                reply.heldAs = r.queryValue(QStringLiteral("tarih"));
            return reply;
        });
        KurumGuvenlikView page;
        page.resize(900, 800);
        // Shown by hand, without waiting for the load to end: it cannot end while the entries are
        // held back.
        page.show();
        auto *tabs = page.findChild<QTabBar *>(QStringLiteral("sekmeler"));
        tabs->setCurrentIndex(2);
        // The first day's request must be on its way before the day is changed, or there would be
        // no older reply to arrive late.
        QTRY_COMPARE(service->heldCount(QStringLiteral("2026-03-02")), 1);
        page.controller()->gunGit(1);
        QTRY_COMPARE(service->heldCount(QStringLiteral("2026-03-03")), 1);
        // The newer day is answered first and shown.
        service->release(QStringLiteral("2026-03-03"));
        QTRY_COMPARE(kartBasliklari(page), QStringList{QStringLiteral("Nil Ak")});
        service->release(QStringLiteral("2026-03-02"));
        // The late reply for the day before gets time to be handled; the rows must still be the
        // newer day's.
        settle();
        QCOMPARE(kartBasliklari(page), QStringList{QStringLiteral("Nil Ak")});

        // The page stands on 2026-03-03, so this goes back a day with the service refusing.
        gunBasarisiz(page, kGuvenlik, -1);
    }

    // The item card: the condition's badge and colour (a missing one is
    // "Aktif", an unknown one itself in grey), the quantity and total value,
    // the barcode or else the serial number, and the category icon.
    void inventoryCard_data()
    {
        QTest::addColumn<Json>("esya");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("adet");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<IconGlyph>("ikon");
        // An item without a quantity counts as one, without a price as ₺0, and the line of make
        // and model stays even when it is empty.
        QTest::newRow("nothing set") << Json::object() << "Aktif" << Renkler::yesil << "1 adet" << "₺0" << QStringList{""}
                                     << MaterialIcon::inventory;
        // 12500.4 for one piece is shown as "₺12.500": whole lira, with the dot between the
        // thousands.
        QTest::newRow("no quantity") << Json{{"birim_fiyat", 12500.4}, {"durum", "hurda"}, {"marka", "Epson"}}
                                     << "Hurda" << Renkler::kirmizi << "1 adet" << "₺12.500" << QStringList{"Epson"}
                                     << MaterialIcon::inventory;
        // 3 pieces at 100 make ₺300. Without a barcode the serial number takes the second line,
        // and a category that names both furniture and office gets the chair, so furniture is
        // looked at first.
        QTest::newRow("serial only, furniture and office")
            << Json{{"adet", 3}, {"birim_fiyat", 100}, {"durum", "bakim"}, {"seri_no", "S-9"}, {"model", "X1"},
                    {"kategori_adi", "MOBİLYA VE OFİS"}}
            << "Bakımda" << Renkler::mavi << "3 adet" << "₺300" << QStringList{"X1", "S-9"} << MaterialIcon::chair;
        // With both numbers there, only the barcode is shown.
        QTest::newRow("unknown condition, technology")
            << Json{{"durum", "kayip"}, {"barkod", "B-1"}, {"seri_no", "S-1"}, {"kategori_adi", "Bilgisayar"}}
            << "kayip" << Renkler::gri << "1 adet" << "₺0" << QStringList{"", "B-1"} << MaterialIcon::computer;
        // Two words fit this category, and the order in which they are looked at decides: office
        // comes before sport.
        QTest::newRow("office before sport") << Json{{"kategori_adi", "Ofis ve spor"}} << "Aktif" << Renkler::yesil
                                             << "1 adet" << "₺0" << QStringList{""} << MaterialIcon::work;
    }
    void inventoryCard()
    {
        QFETCH(Json, esya);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        QFETCH(QString, adet);
        QFETCH(QString, deger);
        QFETCH(QStringList, satirlar);
        QFETCH(IconGlyph, ikon);
        const Kart k = KurumEnvanterView::kart(esya);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.cipRenk, renk);
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(k.degerAlt, adet);
        QCOMPARE(k.deger, deger);
        QCOMPARE(metinler(k.satirlar), satirlar);
        QCOMPARE(k.rozet, ikon);
        // Unlike a facility card, an item's card can be opened.
        QVERIFY(k.acilir);
    }

    // The sheet: a missing condition is an empty chip; optional lines only
    // when their key is there.
    void inventorySheet()
    {
        const Detay bos = KurumEnvanterView::detay(Json{{"ad", "Masa"}});
        // The sheet leaves a missing condition empty, while the card reads it as "Aktif".
        QCOMPARE(bos.altBaslik, QString());
        QStringList satirlar;
        for (const Parca &p : bos.satirlar)
            satirlar << p.metin;
        // The category, the quantity and the price have their lines with defaults; the make, the
        // barcode and the holder get none.
        QCOMPARE(satirlar, (QStringList{"Kategori: -", "Adet: 1", "Birim Fiyat: ₺0"}));
        const Detay dolu = KurumEnvanterView::detay(
            Json{{"durum", "arizali"}, {"marka", "Lenovo"}, {"barkod", "B"}, {"adet", 2}, {"birim_fiyat", 1500}, {"zimmetli_kisi", "Ali"}});
        QCOMPARE(dolu.altBaslik, QStringLiteral("Arızalı"));
        satirlar.clear();
        for (const Parca &p : dolu.satirlar)
            satirlar << p.metin;
        // The sheet shows the price of one piece, ₺1.500, although there are two; the total of
        // quantity and price stands on the card.
        QCOMPARE(satirlar, (QStringList{"Kategori: -", "Marka: Lenovo", "Barkod: B", "Adet: 2", "Birim Fiyat: ₺1.500", "Zimmetli: Ali"}));
        QCOMPARE(dolu.eylemler.size(), 2);
        // The first action carries only a notice.
        QCOMPARE(dolu.eylemler.front().bilgi, QStringLiteral("Zimmet işlemi geliştiriliyor"));
    }

    // Three reads; the service's categories as chips by id beside the
    // conditions, both sent together and each kept when the other goes back
    // to "Tümü"; the search goes on Enter and on clearing, not while typing.
    void inventory()
    {
        KurumEnvanterView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 6); // the first institution's only
        QStringList okunan;
        for (const auto &r : requestsTo(kEnvanter))
            okunan << r.queryValue(QStringLiteral("action"));
        // Sorted, because only the set of reads matters here and not the order in which they
        // arrive.
        okunan.sort();
        QCOMPARE(okunan, (QStringList{"istatistik", "kategoriler", "listele"}));
        // The scanner button only says it is not there yet.
        QCOMPARE(KurumEnvanterView::sayfa().eylemler.front().ikon, MaterialIcon::qrCodeScanner);
        // The button is found by its tooltip, since it shows an icon and no text.
        QToolButton *tara = ipucluDugme(page, u"Barkod Tara");
        QVERIFY(tara);
        tara->click();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Bilgi|Barkod tarama geliştiriliyor"));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Toplam")), QStringLiteral("6"));
        // Every row has its state and total, so the figures add up the list.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Aktif")), QStringLiteral("3"));
        // The value is taken over the whole list and written in whole lira like a card's.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Değer")), QStringLiteral("₺809.600"));
        // The category chips are built from the service's reply, so they are waited for; the end
        // of each name is the category's id.
        QTRY_VERIFY(page.findChild<QPushButton *>(QStringLiteral("filtre_kategori_1")));
        QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("filtre_kategori_2"))->text(), QStringLiteral("MOBİLYA VE OFİS"));
        // No chip may exist for id 11.
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("filtre_kategori_11")));

        page.filtreSec(QStringLiteral("durum"), QStringLiteral("hurda"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        page.filtreSec(QStringLiteral("kategori"), QStringLiteral("1"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        auto son = requestsTo(kEnvanter, QStringLiteral("listele")).last();
        QCOMPARE(son.queryValue(QStringLiteral("kategori")), QStringLiteral("1"));
        QCOMPARE(son.queryValue(QStringLiteral("durum")), QStringLiteral("hurda"));
        // Both filters hold at the same time: of the scrapped items only the one in category 1 is
        // left.
        QTRY_COMPARE(kartBasliklari(page), QStringList{QStringLiteral("Projeksiyon cihazı")});
        page.filtreSec(QStringLiteral("kategori"), kTumu);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        son = requestsTo(kEnvanter, QStringLiteral("listele")).last();
        // "Tümü" takes its own key out of the query and leaves the other filter's key alone.
        QVERIFY(!son.queryKeys().contains(QStringLiteral("kategori")));
        QCOMPARE(son.queryValue(QStringLiteral("durum")), QStringLiteral("hurda"));
        // Without the category the other scrapped item is listed again, so the condition was
        // indeed kept.
        QTRY_COMPARE(kartBasliklari(page), (QStringList{"Öğretmen masası", "Projeksiyon cihazı"}));
        page.filtreSec(QStringLiteral("durum"), kTumu);
        QTRY_COMPARE(page.model()->rowCount(), 6);

        const auto once = requestsTo(kEnvanter, QStringLiteral("listele")).size();
        OfisArama *arama = page.arama();
        QTest::keyClicks(arama, QStringLiteral("EP-77"));
        // A pause long enough for a search that starts by itself to show up; the count must not
        // have moved.
        QTest::qWait(400);
        QCOMPARE(requestsTo(kEnvanter, QStringLiteral("listele")).size(), once);
        QTest::keyClick(arama, Qt::Key_Return);
        QTRY_COMPARE(kartBasliklari(page), QStringList{QStringLiteral("Projeksiyon cihazı")});
        QCOMPARE(requestsTo(kEnvanter, QStringLiteral("listele")).last().queryValue(QStringLiteral("arama")), QStringLiteral("EP-77"));
        arama->selectAll();
        // Backspace on the selected text empties the field, and that alone brings the full list
        // back, without Enter.
        QTest::keyClick(arama, Qt::Key_Backspace);
        QTRY_COMPARE(page.model()->rowCount(), 6);
        QVERIFY(!requestsTo(kEnvanter, QStringLiteral("listele")).last().queryKeys().contains(QStringLiteral("arama")));

        // Opens the sheet from the row, looked up by title because its position depends on the
        // service's order.
        page.detayAc(satir(page, QStringLiteral("Dizüstü bilgisayar")));
        QPointer<OfisParcalari::DetaySayfasi> sheet = bekle<OfisParcalari::DetaySayfasi>(&page);
        QVERIFY(sheet);
        sheet->close();
    }

    // Adding: the name is asked for, an unreadable price is refused, then
    // the body goes to the other endpoint in the Part's order with the
    // category's id, the Turkish price read and the quantity's default.
    void inventoryAdd()
    {
        KurumEnvanterView page;
        QVERIFY(ac(page));
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Ad zorunludur"));
        dialog->setDeger(QStringLiteral("ad"), QStringLiteral("Tablet"));
        dialog->setDeger(QStringLiteral("birim_fiyat"), QStringLiteral("on iki"));
        dialog->onayla();
        // Only the notice's title is compared, as the wording for the price is not what matters
        // here.
        QCOMPARE(lastSnackbar().section(u'|', 0, 0), QStringLiteral("Uyarı"));
        QVERIFY(dialog->isVisible());
        // Neither refusal may have let a request through.
        QVERIFY(requestsTo(QStringLiteral("kurum/kurum/kurum_kurumsal.php"), QStringLiteral("ekle")).isEmpty());
        // Turkish writing: the dot separates thousands and the comma decimals, so "1.250,50" must
        // be sent as 1250.5.
        dialog->setDeger(QStringLiteral("birim_fiyat"), QStringLiteral("1.250,50"));
        // An emptied quantity is sent as 1, the same default that the card uses.
        dialog->setDeger(QStringLiteral("adet"), QString());
        dialog->setDeger(QStringLiteral("kategori_id"), QStringLiteral("3"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(QStringLiteral("kurum/kurum/kurum_kurumsal.php"), QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        // The add goes to another path than the list, and "modul" tells that path which records
        // are meant. The category is the number 3, not a text.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ad":"Tablet","kategori_id":3,"barkod":"","seri_no":"","marka":"","model":"","birim_fiyat":1250.5,"adet":1,"konum":"","action":"ekle","modul":"envanter"})")
                     .arg(page.controller()->kurumId()));
        QCOMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Envanter eklendi"));
        QTRY_VERIFY(satir(page, QStringLiteral("Tablet")) >= 0);
        // The icon is taken from the category's name, so the new row shows that the chosen id came
        // back with its category.
        QCOMPARE(page.model()->kart(satir(page, QStringLiteral("Tablet"))).rozet, MaterialIcon::sportsSoccer);
        QVERIFY(requestsTo(QStringLiteral("kurum/kurum/kurum_kurumsal.php"), QStringLiteral("ekle")).size() == 1);
    }

    // A search of blanks alone goes out unchanged.
    void inventorySearchAsTyped()
    {
        KurumEnvanterView page;
        QVERIFY(ac(page));
        const auto once = requestsTo(kEnvanter, QStringLiteral("listele")).size();
        OfisArama *arama = page.arama();
        QTest::keyClicks(arama, QStringLiteral("   "));
        QTest::keyClick(arama, Qt::Key_Return);
        // Three blanks are a search of their own: Enter sends exactly one more read.
        QTRY_COMPARE(requestsTo(kEnvanter, QStringLiteral("listele")).size(), once + 1);
        // The blanks arrive as typed, whereas the health page trims its search.
        QCOMPARE(requestsTo(kEnvanter, QStringLiteral("listele")).last().queryValue(QStringLiteral("arama")), QStringLiteral("   "));
    }

    // An add left without a category sends null for it.
    void inventoryAddWithoutCategory()
    {
        KurumEnvanterView page;
        QVERIFY(ac(page));
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("ad"), QStringLiteral("Projeksiyon"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(QStringLiteral("kurum/kurum/kurum_kurumsal.php"), QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        // The key has to be there with the value null; leaving it out would be a different message
        // to the service, so its presence is checked before its value is read.
        QVERIFY(sent.front().json.contains("kategori_id"));
        QVERIFY(sent.front().json.at("kategori_id").is_null());
    }

    // The task card by its status: a missing one waits, an unknown one is
    // itself in grey without the complete button.
    void cleaningCard_data()
    {
        QTest::addColumn<Json>("gorev");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<bool>("tamamla");
        QTest::addColumn<QStringList>("satirlar");
        // Without a status the task waits and can be completed, just like one that says so.
        QTest::newRow("no status") << Json{{"gorev_tipi", "cam"}} << "Bekliyor" << Renkler::turuncu << true
                                   << QStringList{"Cam Temizliği"};
        // The staff member makes a second line, which is left out when no name is there.
        QTest::newRow("running, with staff") << Json{{"durum", "devam"}, {"gorev_tipi", "cop"}, {"personel_adi", "Ayşe"}}
                                             << "Devam Ediyor" << Renkler::mavi << true << QStringList{"Çöp Toplama", "Ayşe"};
        QTest::newRow("done") << Json{{"durum", "tamamlandi"}, {"gorev_tipi", "genel"}} << "Tamamlandı" << Renkler::yesil
                              << false << QStringList{"Genel Temizlik"};
        // Neither unknown code is translated, and a status the page does not know offers no
        // completion.
        QTest::newRow("unknown codes") << Json{{"durum", "iptal"}, {"gorev_tipi", "boya"}} << "iptal" << Renkler::gri << false
                                       << QStringList{"boya"};
    }
    void cleaningCard()
    {
        QFETCH(Json, gorev);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        QFETCH(bool, tamamla);
        QFETCH(QStringList, satirlar);
        const Kart k = KurumTemizlikView::kart(gorev);
        QCOMPARE(k.baslik, QStringLiteral("-"));
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.cipRenk, renk);
        // The button is recognised by its action, so a card with some other action would count as
        // having no complete button.
        QCOMPARE(k.dugmeEylemi == u"tamamla", tamamla);
        QCOMPARE(metinler(k.satirlar), satirlar);
    }

    // The summary worked out from the tasks: done over all, rounded.
    void cleaningRatio_data()
    {
        QTest::addColumn<QStringList>("durumlar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("none") << QStringList{} << "%0";
        // 2 of 3 is 66.7, which is rounded to 67 and not cut.
        QTest::newRow("two of three") << QStringList{"tamamlandi", "tamamlandi", "devam"} << "%67";
        // A task without a status still counts in the total: 1 of 2 gives 50.
        QTest::newRow("missing status waits") << QStringList{"", "tamamlandi"} << "%50";
    }
    void cleaningRatio()
    {
        QFETCH(QStringList, durumlar);
        QFETCH(QString, metin);
        QList<Json> gorevler;
        // An empty text in the table stands for a record that has no status key at all.
        for (const QString &d : durumlar)
            gorevler << (d.isEmpty() ? Json::object() : Json{{"durum", d.toStdString()}});
        QCOMPARE(KurumTemizlikView::oranMetni(gorevler), metin);
    }

    // The sheets: an area without tasks today shows "-", no staff says so.
    void cleaningSheets()
    {
        // The three areas cover no figures at all, a total that comes as text, and more done than
        // planned.
        const QList<Cubuk> bolumler = KurumTemizlikView::bolumHalkalari(
            {Json{{"ad", "Bahçe"}}, Json{{"ad", "WC"}, {"bugun_toplam", "4"}, {"bugun_tamamlanan", 1}},
             Json{{"ad", "Spor Salonu"}, {"bugun_toplam", 2}, {"bugun_tamamlanan", 5}}});
        QCOMPARE(bolumler.size(), 3);
        QCOMPARE(bolumler.at(0).etiket, QStringLiteral("Bahçe"));
        QCOMPARE(bolumler.at(0).deger, QStringLiteral("-"));
        // Without tasks the share is 0, so the ring stays empty and no division by zero takes
        // place.
        QCOMPARE(bolumler.at(0).pay, 0.0);
        QCOMPARE(bolumler.at(1).deger, QStringLiteral("1 / 4"));
        // 1 of 4, with the 4 read from a text.
        QCOMPARE(bolumler.at(1).pay, 0.25);
        // 5 done of 2 would be 2.5; the share is held at 1, a full ring.
        QCOMPARE(bolumler.at(2).pay, 1.0);
        const Detay bos = KurumTemizlikView::personelDetayi({});
        QCOMPARE(bos.satirlar.front().metin, QStringLiteral("Personel bulunamadı"));
        const Detay biri = KurumTemizlikView::personelDetayi({Json{{"ad_soyad", "Ali"}, {"bugun_gorev", 3}}});
        // The completed count is missing from the record and is shown as 0.
        QCOMPARE(biri.satirlar.front().metin, QStringLiteral("Ali — Bugün: 3 görev · 0 tamamlandı"));
    }

    // The day's tasks and the summary; a task added for tomorrow carries that
    // day; completing asks first, naming the area and the type, sends once
    // and "%" follows; the failure state after a day change.
    void cleaning()
    {
        KurumTemizlikView page;
        QVERIFY(ac(page));
        QCOMPARE(kartBasliklari(page), (QStringList{"A Blok Koridor", "Spor Salonu WC", "Yemekhane"}));
        QCOMPARE(requestsTo(kTemizlik, QStringLiteral("gorevler")).last().queryValue(QStringLiteral("tarih")),
                 QStringLiteral("2026-03-02"));
        // Three tasks, one done and one waiting; the third is neither, so the two figures do not
        // add up to the total.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Toplam")), QStringLiteral("3"));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Tamamlanan")), QStringLiteral("1"));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Bekleyen")), QStringLiteral("1"));
        auto *oran = page.findChild<QLabel *>(QStringLiteral("ustKartAlt"));
        // 1 of 3 done, rounded to 33.
        QTRY_COMPARE(oran->text(), QStringLiteral("%33"));

        // The areas sheet: a ring each, filled to today's completed share.
        QToolButton *bolumDugmesi = ipucluDugme(page, u"Bölümler");
        QVERIFY(bolumDugmesi);
        bolumDugmesi->click();
        // The sheet is a dialog of its own, and its rings are looked for inside it and not on the
        // page.
        QPointer<OfisListeDialog> alanlar = bekle<OfisListeDialog>(&page);
        QVERIFY(alanlar);
        QCOMPARE(alanlar->objectName(), QStringLiteral("temizlikBolumleri"));
        auto *halkalar = alanlar->findChild<OfisHalkaKartlari *>(QStringLiteral("halkaKartlari"));
        QVERIFY(halkalar);
        // Four areas although only three tasks are listed: the one without a task today is shown
        // too, with a dash.
        QTRY_COMPARE(halkalar->cubuklar().size(), 4);
        QCOMPARE(halkalar->cubuklar()[0].etiket, QStringLiteral("A Blok Koridor"));
        QCOMPARE(halkalar->cubuklar()[0].pay, 1.0);
        QCOMPARE(halkalar->cubuklar()[1].deger, QStringLiteral("0 / 1"));
        QCOMPARE(halkalar->cubuklar()[3].deger, QStringLiteral("-"));
        TestSupport::saveScreenshot(alanlar.data(), QStringLiteral("operasyon_temizlik_bolumler"), 500, 600);
        // Closed before the day changes, so that the form opened next is the only dialog.
        alanlar->close();

        page.controller()->gunGit(1);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        // Nothing is planned for tomorrow, so the row that appears later can only be the added
        // task.
        QCOMPARE(page.model()->rowCount(), 0);
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Bölüm seçiniz"));
        QVERIFY(dialog->isVisible());
        // Areas are chosen by id; 3 is the one that appears below as "Yemekhane".
        dialog->setDeger(QStringLiteral("bolum_id"), QStringLiteral("3"));
        dialog->setDeger(QStringLiteral("saat"), QStringLiteral("15:30"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto eklenen = requestsTo(kTemizlik, QStringLiteral("gorev_ekle"));
        QCOMPARE(eklenen.size(), 1);
        const qint64 kurum = page.controller()->kurumId();
        // The date is the day the page stands on, 2026-03-03, and not today. A staff member who
        // was not chosen is sent as null, and the type goes out with its default.
        QCOMPARE(json::dumpString(eklenen.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"bolum_id":3,"personel_id":null,"tarih":"2026-03-03","saat":"15:30","gorev_tipi":"genel","action":"gorev_ekle"})")
                     .arg(kurum));
        QTRY_COMPARE(kartBasliklari(page), QStringList{QStringLiteral("Yemekhane")});
        // The summary follows the day shown: one task, none done.
        QTRY_COMPARE(oran->text(), QStringLiteral("%0"));

        // One answer for one question: the second call below must not ask again.
        notifier->setNextAnswer(true);
        page.satirEylemiIste(0, QStringLiteral("tamamla"));
        page.satirEylemiIste(0, QStringLiteral("tamamla"));
        QTRY_COMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Görev tamamlandı"));
        // The double press is stopped before the question, not only before the send.
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().front().title, QStringLiteral("Görev tamamlansın mı?"));
        QCOMPARE(notifier->asked().front().message,
                 QStringLiteral("Yemekhane — Genel Temizlik görevi tamamlandı olarak işaretlenecek."));
        QCOMPARE(notifier->asked().front().action, UserNotifier::Action::plain);
        const auto tamam = requestsTo(kTemizlik, QStringLiteral("tamamla"));
        QCOMPARE(tamam.size(), 1);
        QCOMPARE(json::stringAt(tamam.front().json, "kurum_id").toLongLong(), kurum);
        // The day's only task is done, 1 of 1.
        QTRY_COMPARE(oran->text(), QStringLiteral("%100"));

        // The page is on 2026-03-03, and the step back leads to a day that has loaded before; its
        // old tasks must still not be shown.
        gunBasarisiz(page, kTemizlik, -1);
    }

    // The visit card: inside while the check-out time is missing (an empty
    // text is out), the times cut after the first blank or shown whole.
    void visitorCard_data()
    {
        QTest::addColumn<Json>("ziyaret");
        QTest::addColumn<bool>("ic");
        QTest::addColumn<QString>("saatler");
        QTest::addColumn<QString>("sag");
        // A visitor who is still inside has no card number on the right, even though the record
        // has one.
        QTest::newRow("inside") << Json{{"giris_zamani", "2025-03-07 14:05:33"}, {"kart_no", "Z-1"}} << true << "14:05" << "";
        // The entry and exit times are two parts of one line and are joined without a gap here,
        // hence "14:0515:10".
        QTest::newRow("out") << Json{{"giris_zamani", "2025-03-07 14:05:33"}, {"cikis_zamani", "2025-03-07 15:10:00"}, {"kart_no", "Z-1"}}
                             << false << "14:0515:10" << "Z-1";
        // Being inside depends on whether the exit time is there at all: an empty text already
        // means out, but adds no time to the line. "14:05" has no blank and is shown whole.
        QTest::newRow("empty exit counts as out") << Json{{"giris_zamani", "14:05"}, {"cikis_zamani", ""}} << false << "14:05" << "";
    }
    void visitorCard()
    {
        QFETCH(Json, ziyaret);
        QFETCH(bool, ic);
        QFETCH(QString, saatler);
        QFETCH(QString, sag);
        QCOMPARE(KurumZiyaretciView::iceride(ziyaret), ic);
        const Kart k = KurumZiyaretciView::kart(ziyaret);
        QCOMPARE(k.rozetRenk, ic ? Renkler::turuncu : Renkler::yesil);
        // The check-out button is offered only to those inside.
        QCOMPARE(!k.altDugmeler.isEmpty(), ic);
        // The times are on the card's second line.
        QCOMPARE(metinler(k.satirlar).at(1), saatler);
        QCOMPARE(k.sagMetin, sag);
        QCOMPARE(k.baslik, QStringLiteral("-"));
    }

    // The average stay cut towards zero.
    void visitorAverageStay_data()
    {
        QTest::addColumn<double>("dk");
        QTest::addColumn<QString>("metin");
        // 12.7 is cut to 12; rounding would give 13.
        QTest::newRow("fraction") << 12.7 << "12 dk";
        QTest::newRow("none") << 0.0 << "0 dk";
    }
    void visitorAverageStay()
    {
        QFETCH(double, dk);
        QFETCH(QString, metin);
        QCOMPARE(KurumZiyaretciView::ortalamaSure(dk), metin);
    }

    // The sheet: optional rows only when their key is there, the times whole.
    void visitorSheet()
    {
        // The phone's key is there with an empty text, so its row stays. The reason's key is
        // missing, yet its row is shown with a dash.
        const Detay d = KurumZiyaretciView::detay(Json{{"ad_soyad", "Ali"}, {"telefon", ""}, {"giris_zamani", "2025-03-07 14:05:33"}});
        QStringList satirlar;
        for (const Parca &p : d.satirlar)
            satirlar << p.metin;
        QCOMPARE(satirlar, (QStringList{"Neden: -", "Telefon: ", "Giriş: 2025-03-07 14:05:33"}));
        // The sheet has no action, even for a visitor who is still inside.
        QVERIFY(d.eylemler.isEmpty());
    }

    // Checking in (the card number in the message), the visitor in the
    // strip of those inside, checked out from it after the question; the
    // day's list moves while today's figures stay.
    void visitors()
    {
        KurumZiyaretciView page;
        QVERIFY(ac(page));
        QCOMPARE(kartBasliklari(page), (QStringList{"Derya Şen", "Baran Usta"}));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Giriş")), QStringLiteral("2"));
        // Two entries and one visitor inside, so one visit is finished; the average below rests on
        // that one alone.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Aktif")), QStringLiteral("1"));
        // The one finished visit of the day took an hour.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Ort. Süre")), QStringLiteral("60 dk"));
        QCOMPARE(page.controller()->liste(QStringLiteral("icerdekiler"))().size(), 1);

        page.formAc(QStringLiteral("giris"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("ad_soyad"), QStringLiteral("Can Ak"));
        dialog->onayla();
        // One notice covers both required fields, although only the reason is missing here.
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Ad soyad ve ziyaret nedeni zorunludur"));
        QVERIFY(dialog->isVisible());
        dialog->setDeger(QStringLiteral("ziyaret_nedeni"), QStringLiteral("Toplantı"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto giris = requestsTo(kZiyaretci, QStringLiteral("giris"));
        QCOMPARE(giris.size(), 1);
        const qint64 kurum = page.controller()->kurumId();
        // Optional fields left empty are sent as empty texts, not left out.
        QCOMPARE(json::dumpString(giris.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ad_soyad":"Can Ak","tc_kimlik":"","telefon":"","ziyaret_nedeni":"Toplantı","ziyaret_edilen_kisi":"","plaka":"","action":"giris"})")
                     .arg(kurum));
        QVERIFY(lastSnackbar().startsWith(QStringLiteral("Başarılı|Ziyaretçi kaydı oluşturuldu\nKart No: ")));
        // The card number comes from the service, so only its being there is checked, by the
        // message being longer than the fixed text.
        QVERIFY(lastSnackbar().size() > QStringLiteral("Başarılı|Ziyaretçi kaydı oluşturuldu\nKart No: ").size());
        // The new visitor is inside as well, so the list of those inside goes from 1 to 2 and the
        // strip counts with it.
        QTRY_COMPARE(page.controller()->liste(QStringLiteral("icerdekiler"))().size(), 2);
        auto *banner = page.findChild<QLabel *>(QStringLiteral("bantMetni"));
        QVERIFY(banner && banner->isVisible());
        QCOMPARE(banner->text(), QStringLiteral("2 Aktif Ziyaretçi"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("bantAlti"))->text(),
                 QStringLiteral("Henüz çıkış yapmamış ziyaretçiler var"));

        // Checked out from the banner's sheet, which stays open.
        auto *goruntule = page.findChild<QPushButton *>(QStringLiteral("bantDugmesi"));
        // The strip's button opens the same list of those inside as a sheet of its own.
        QVERIFY(goruntule);
        QCOMPARE(goruntule->text(), QStringLiteral("Görüntüle"));
        QTest::mouseClick(goruntule, Qt::LeftButton);
        QPointer<OfisListeDialog> sheet = bekle<OfisListeDialog>(&page);
        QVERIFY(sheet);
        QCOMPARE(sheet->objectName(), QStringLiteral("aktifZiyaretciler"));
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Aktif Ziyaretçiler"));
        QTRY_COMPARE(sheet->sayfa()->model()->rowCount(), 2);
        TestSupport::saveScreenshot(sheet.data(), QStringLiteral("operasyon_ziyaretci_aktif"), 500, 600);
        notifier->setNextAnswer(true);
        const Json &derya = page.controller()->liste(QStringLiteral("icerdekiler"))().front();
        const qint64 id = satirId(derya);
        // The row is looked up in the sheet's own page: its positions are not those of the page
        // behind it.
        sheet->sayfa()->satirEylemiIste(satir(*sheet->sayfa(), QStringLiteral("Derya Şen")), QStringLiteral("cikis"));
        QTRY_COMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Çıkış kaydı yapıldı"));
        QCOMPARE(notifier->asked().front().title, QStringLiteral("Çıkış yapılsın mı?"));
        QCOMPARE(notifier->asked().front().message, QStringLiteral("Derya Şen için çıkış kaydı yapılacak."));
        QCOMPARE(notifier->asked().front().action, UserNotifier::Action::plain);
        // The visit's id is sent, read before the check-out while the visitor was still in the
        // list.
        QCOMPARE(json::dumpString(requestsTo(kZiyaretci, QStringLiteral("cikis")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"id":%2,"action":"cikis"})").arg(kurum).arg(id));
        QTRY_COMPARE(page.controller()->liste(QStringLiteral("icerdekiler"))().size(), 1);
        QTRY_COMPARE(banner->text(), QStringLiteral("1 Aktif Ziyaretçi"));
        // The sheet stays open, so several visitors can be checked out one after the other.
        QVERIFY(sheet && sheet->isVisible());
        QTRY_COMPARE(sheet->sayfa()->model()->rowCount(), 1);
        sheet->close();

        page.controller()->gunGit(-1);
        QTRY_COMPARE(kartBasliklari(page), QStringList{QStringLiteral("Gökhan Er")});
        // 3 is today's figure, the two entries from the beginning and the one just made, while the
        // list already shows yesterday.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Giriş")), QStringLiteral("3"));
        page.controller()->gunGit(-1);
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(page.model()->rowCount(), 0);
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QTRY_VERIFY(bos && bos->isVisible());
        // A day without visits is a normal empty state with its own text, not the failure state.
        QCOMPARE(bos->message(), QStringLiteral("Bu tarihte ziyaretçi kaydı yok"));

        // Two steps back lead to 2026-02-28, so this step goes forward to 2026-03-01.
        gunBasarisiz(page, kZiyaretci, 1);
    }

    // The pages closed while their replies are held back: nothing is
    // touched, and the next one loads.
    void pagesClosedWhileHeldBack_data()
    {
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<int>("tutulan");
        QTest::newRow("health") << QStringLiteral("saglik") << 1;
        // The number is how many replies are held back; for security it equals the five reads that
        // its page sends together.
        QTest::newRow("security") << QStringLiteral("guvenlik") << 5;
        QTest::newRow("inventory") << QStringLiteral("envanter") << 3;
        QTest::newRow("cleaning") << QStringLiteral("temizlik") << 3;
        QTest::newRow("visitors") << QStringLiteral("ziyaretci") << 3;
    }
    void pagesClosedWhileHeldBack()
    {
        QFETCH(QString, sayfa);
        QFETCH(int, tutulan);
        // The lambda receives the page opened after the closed one: it has to load normally in the
        // same session.
        const auto acilir = [](OfisSayfaView &next) { return ac(next); };
        if (sayfa == u"saglik") {
            // The health page gets a stricter check of its own: the next page must show the three
            // students and the allergy count 2.
            closedWhileHeld<KurumSaglikView>(kTakip, [](KurumSaglikView &next) {
                return ac(next) && next.model()->rowCount() == 3 && next.arama()->rozetMetni() == u"2";
            });
        } else if (sayfa == u"guvenlik") {
            closedWhileHeld<KurumGuvenlikView>(kGuvenlik, acilir, tutulan);
        } else if (sayfa == u"envanter") {
            closedWhileHeld<KurumEnvanterView>(kEnvanter, acilir, tutulan);
        } else if (sayfa == u"temizlik") {
            closedWhileHeld<KurumTemizlikView>(kTemizlik, acilir, tutulan);
        } else {
            closedWhileHeld<KurumZiyaretciView>(kZiyaretci, acilir, tutulan);
        }
    }

    // Each page as the first institution sees it, at three widths.
    void pictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void pictures()
    {
        QFETCH(int, width);
        // The pages are built one after another and all stay alive until the end of the row, so
        // none is closed between the pictures.
        KurumBakimView bakim;
        QVERIFY(ac(bakim, width));
        TestSupport::saveScreenshot(&bakim, QStringLiteral("operasyon_bakim"), width, 800);
        KurumTesislerView tesisler;
        QVERIFY(ac(tesisler, width));
        TestSupport::saveScreenshot(&tesisler, QStringLiteral("operasyon_tesisler"), width, 800);
        KurumDisiplinView disiplin;
        QVERIFY(ac(disiplin, width));
        TestSupport::saveScreenshot(&disiplin, QStringLiteral("operasyon_disiplin"), width, 800);
        KurumSaglikView saglik;
        QVERIFY(ac(saglik, width));
        // One card is opened, so that the picture shows the part below the fold as well.
        saglik.model()->acKapa(satir(saglik, QStringLiteral("Mert Demir")));
        TestSupport::saveScreenshot(&saglik, QStringLiteral("operasyon_saglik"), width, 800);
        KurumGuvenlikView guvenlik;
        guvenlik.resize(width, 800);
        // Opened with its own condition: the picture is taken only when the alarms are in the
        // list.
        QVERIFY(openPage(guvenlik, [&] { return !guvenlik.controller()->yukleniyor() && guvenlik.model()->rowCount() > 0; }));
        TestSupport::saveScreenshot(&guvenlik, QStringLiteral("operasyon_guvenlik"), width, 800);
        // The security page is pictured on three of its tabs, because the cameras' ring and the
        // day's totals are hidden on the first.
        guvenlik.controller()->seciliSekme = 1;
        TestSupport::saveScreenshot(&guvenlik, QStringLiteral("operasyon_guvenlik_kameralar"), width, 800);
        guvenlik.controller()->seciliSekme = 2;
        TestSupport::saveScreenshot(&guvenlik, QStringLiteral("operasyon_guvenlik_girisler"), width, 800);
        KurumEnvanterView envanter;
        QVERIFY(ac(envanter, width));
        TestSupport::saveScreenshot(&envanter, QStringLiteral("operasyon_envanter"), width, 800);
        KurumTemizlikView temizlik;
        QVERIFY(ac(temizlik, width));
        TestSupport::saveScreenshot(&temizlik, QStringLiteral("operasyon_temizlik"), width, 800);
        KurumZiyaretciView ziyaretci;
        QVERIFY(ac(ziyaretci, width));
        TestSupport::saveScreenshot(&ziyaretci, QStringLiteral("operasyon_ziyaretci"), width, 800);
    }
};

// As with any Q_OBJECT class in a .cpp, the .moc include below brings in the generated code that
// lets Qt find the test slots by name.
NUVELA_REGISTER_TEST(OperasyonSayfalariTest);
#include "operasyon_sayfalari_test.moc"
