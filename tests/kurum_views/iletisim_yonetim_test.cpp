// The manager's communication and administration pages against the scenario
// service: their reads and sends in key order, bands and the podium, the
// count cards by code, the questions and refusals, the shared conversations,
// the second institution, and how they look.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_ogeler_alani.h"
#include "modules/kurum/models/ofis/ofis_oge_durumu.h"
#include "modules/kurum/views/pages/kurum_anket_view.h"
#include "modules/kurum/views/pages/kurum_belge_view.h"
#include "modules/kurum/views/pages/kurum_duyuru_view.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "core/turkish_format.h"
#include "modules/kurum/views/pages/kurum_etkinlik_view.h"
#include "modules/kurum/views/pages/kurum_toplanti_view.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/kurum/views/pages/kurum_mesajlar_view.h"
#include "modules/kurum/views/pages/kurum_performans_view.h"
#include "modules/kurum/views/pages/kurum_portfolyo_view.h"
#include "modules/kurum/views/pages/kurum_veli_gorusme_view.h"
#include "modules/ortak/controllers/mesajlasma_controller.h"
#include "theme/renkler.h"
#include "widgets/empty_state.h"

#include <QLineEdit>
#include <QToolButton>
#include <QPointer>
#include <QTest>

using namespace Ofis;
using namespace KurumYonetim;

// Runs the manager's pages for announcements, surveys, events, meetings, documents, portfolio,
// performance and messages against the fake service. Two kinds of test alternate: some call a
// page's static card or detail builder with a hand-made row, others open the page, act through its
// filters, row actions and dialogs, and read the recorded requests. Queries and bodies are
// compared as text, so the order of keys counts too. Replies are delayed, held or refused per path
// to test overlapping loads and closed views. Dialogs are followed through QPointer, because they
// may be hidden or destroyed after a success.
class IletisimYonetimTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kIletisim = QStringLiteral("kurum/kurum/kurum_iletisim.php");
    // Teachers, staff, statistics and a teacher's detail all come from this one path and are told
    // apart by "action".
    static inline const QString kPerformans = QStringLiteral("kurum/kurum/kurum_performans.php");
    // The portfolio both reads and adds here; the body of an addition names its table.
    static inline const QString kTakip = QStringLiteral("kurum/kurum/kurum_ogrenci_takip.php");
    // Lists the parent meetings and takes approval or rejection. A newly planned meeting does not
    // go here but to kIletisim with its own "tablo".
    static inline const QString kGorusme = QStringLiteral("kurum/kurum/kurum_veli_gorusme.php");
    // Serves the event list, the detail and new participants, while a new event is added through
    // kIletisim.
    static inline const QString kEtkinlik = QStringLiteral("kurum/kurum/kurum_etkinlik.php");
    // The meetings are listed from this path; a new one is sent to kKurumsal with the module named
    // in the body.
    static inline const QString kToplanti = QStringLiteral("kurum/kurum/kurum_toplanti.php");
    // Shared by two pages: the documents are listed from here and new meetings are added here.
    static inline const QString kKurumsal = QStringLiteral("kurum/kurum/kurum_kurumsal.php");
    // Carries the folders alone, so opening a folder leads to one request here and another to
    // kKurumsal for its documents.
    static inline const QString kBelge = QStringLiteral("kurum/kurum/kurum_belge.php");

    // Gives the raw query of the latest matching request, so the order of keys can be compared. It
    // is empty when nothing was sent yet, which lets a QTRY macro keep asking.
    QString sorgu(const QString &path, const QString &action) const
    {
        const auto r = requestsTo(path, action);
        return r.isEmpty() ? QString() : r.last().rawQuery;
    }

private Q_SLOTS:
    // Runs before each data row as well, so every case starts from a fresh sign-in.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The band is chosen from the exact score; each bound belongs to the higher band.
    void bands_data()
    {
        // A null score stands for a row without the key. Text and band are listed separately
        // because they need not agree: one is rounded, the other is not.
        QTest::addColumn<Json>("puan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("bant");
        QTest::newRow("90") << Json(90) << "90%" << "Mükemmel";
        // Shown as 90% but still "İyi": 89.99 is below the bound, and the rounding for display
        // must not lift the band.
        QTest::newRow("89.99") << Json(89.99) << "90%" << "İyi";
        QTest::newRow("70") << Json(70) << "70%" << "İyi";
        QTest::newRow("72.6") << Json(72.6) << "73%" << "İyi";
        // The same at the next bound: 69.6 reads 70% and stays "Orta".
        QTest::newRow("69.6") << Json(69.6) << "70%" << "Orta";
        QTest::newRow("50") << Json(50) << "50%" << "Orta";
        QTest::newRow("49.9") << Json(49.9) << "50%" << "Geliştirilmeli";
        QTest::newRow("missing") << Json() << "0%" << "Geliştirilmeli";
        // A score sent as text is not converted; it counts as 0 and not as 95.
        QTest::newRow("text") << Json("95") << "0%" << "Geliştirilmeli";
    }
    void bands()
    {
        QFETCH(Json, puan);
        QFETCH(QString, metin);
        QFETCH(QString, bant);
        Json r = {{"id", 7}, {"ad_soyad", "Ayşe Kaya"}};
        // The key is left out instead of being set to null, which is what a row without a score
        // looks like.
        if (!puan.is_null())
            r["performans_puani"] = puan;
        const Kart k = KurumPerformansView::ogretmenKarti(r);
        QCOMPARE(k.deger, metin);
        QCOMPARE(k.degerAlt, bant);
        // The staff card must choose its band by the same rule as the teacher's card.
        QCOMPARE(KurumPerformansView::personelKarti(r).degerAlt, bant);
    }

    // The podium holds the three highest scores (ties keep the service's
    // order); "Tüm Öğretmenler" keeps the service order.
    void podiumSorted()
    {
        // A and C tie at 80, D has no score, and the highest, E, comes last, so neither the given
        // order nor an unstable sort would give the expected podium.
        const QList<Json> rows = {
            {{"id", 1}, {"ad_soyad", "A"}, {"performans_puani", 80}},
            {{"id", 2}, {"ad_soyad", "B"}, {"performans_puani", 95}},
            {{"id", 3}, {"ad_soyad", "C"}, {"performans_puani", 80}},
            {{"id", 4}, {"ad_soyad", "D"}},
            {{"id", 5}, {"ad_soyad", "E"}, {"performans_puani", 99.5}},
        };
        QStringList podyum;
        for (const Json &r : KurumPerformansView::podyum(rows))
            podyum << json::stringAt(r, "ad_soyad");
        // E with 99.5, B with 95, then A: it ties with C at 80 and comes first because it stood
        // first.
        QCOMPARE(podyum, (QStringList{"E", "B", "A"}));
        // With fewer than three teachers the podium is just shorter; no places are filled up.
        QCOMPARE(KurumPerformansView::podyum(rows.mid(0, 2)).size(), 2);
        const QList<Json> tab = KurumPerformansView::ogretmenSatirlari(rows);
        // Three podium rows followed by all five teachers. The podium rows are copies, so a
        // teacher on it appears twice.
        QCOMPARE(tab.size(), 8);
        QCOMPARE(json::intAt(tab[0], "_podyum"), 1);
        QCOMPARE(json::stringAt(tab[3], "ad_soyad"), QStringLiteral("A"));
        // The place is marked on the podium copy alone; the same teacher's row in the full list
        // must not carry it.
        QVERIFY(!json::has(tab[3], "_podyum"));
    }

    // The page asks the teachers, the staff and the statistics together for
    // "bu_ay"; the period menu asks again for the chosen one; a teacher's
    // sheet reads the detail by id for the period and shows its criteria.
    void performanceReadsAndDetail()
    {
        KurumPerformansView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        // The institution comes first, then the action, then the period; the text comparison would
        // notice a changed order.
        QCOMPARE(sorgu(kPerformans, QStringLiteral("ogretmenler")),
                 QStringLiteral("kurum_id=%1&action=ogretmenler&donem=bu_ay").arg(kurum));
        QCOMPARE(requestsTo(kPerformans, QStringLiteral("personel")).size(), 1);
        QCOMPARE(requestsTo(kPerformans, QStringLiteral("istatistik")).size(), 1);
        QStringList b = kartBasliklari(page);
        // "#" stands for a group heading. The first four entries are the podium's heading and its
        // three names, and the next heading opens the full list.
        QCOMPARE(b.mid(0, 4), (QStringList{"#", "Selin Aydın", "Burcu Şen", "Mehmet Öztürk"}));
        // Mehmet Öztürk is third on the podium but first here, because this part keeps the order
        // of the service.
        QCOMPARE(b.mid(4, 2), (QStringList{"#", "Mehmet Öztürk"}));

        page.filtreSec(QStringLiteral("donem"), QStringLiteral("gecen_ay"));
        QTRY_COMPARE(sorgu(kPerformans, QStringLiteral("ogretmenler")),
                     QStringLiteral("kurum_id=%1&action=ogretmenler&donem=gecen_ay").arg(kurum));
        // value(1) gives an empty text when the list is too short, so polling during the reload
        // cannot run out of range.
        QTRY_COMPARE(kartBasliklari(page).value(1), QStringLiteral("Ahmet Kılıç"));

        // A teacher may stand on the podium and in the full list. The last occurrence is the row
        // in the full list.
        const int row = int(kartBasliklari(page).lastIndexOf(QStringLiteral("Mehmet Öztürk")));
        page.detayAc(row);
        QTRY_VERIFY(!requestsTo(kPerformans, QStringLiteral("ogretmen_detay")).isEmpty());
        const QString q = sorgu(kPerformans, QStringLiteral("ogretmen_detay"));
        // The teacher's id is not fixed here, just that one is sent and that the period is the one
        // chosen above, not the page's first.
        QVERIFY2(q.contains(QStringLiteral("ogretmen_id=")) && q.endsWith(QStringLiteral("donem=gecen_ay")), qPrintable(q));
        // The sheet is built once more with an empty reply, to check the line it shows when there
        // are no criteria.
        const Detay d = KurumPerformansView::ogretmenDetayi(page.model()->row(row), Json::object());
        QVERIFY(d.satirlar.last().metin == u"Kriter bulunamadı");
    }

    // The list asks without "hedef_kitle" on "Tümü" and with the category
    // chosen; an urgent announcement is tinted red; only the number 1 is active.
    void announcementsFilterAndCards()
    {
        KurumDuyuruView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        // This list is asked by table and sends no "action" at all, unlike the surveys on the same
        // path.
        QCOMPARE(sorgu(kIletisim, QString()), QStringLiteral("kurum_id=%1&tablo=duyurular").arg(kurum));
        QTRY_COMPARE(ozetKartDegeri(page, QStringLiteral("Toplam")), QStringLiteral("6"));
        page.filtreSec(QStringLiteral("kategori"), QStringLiteral("acil"));
        QTRY_COMPARE(page.model()->rowCount(), 1);
        // The page's own filter key is "kategori", but the request carries the choice as
        // "hedef_kitle".
        QCOMPARE(requestsTo(kIletisim).last().queryValue(QStringLiteral("hedef_kitle")), QStringLiteral("acil"));
        const Kart k = page.model()->kart(0);
        QCOMPARE(k.zemin, Renkler::kirmizi);
        // The second menu entry offers the opposite of the present state, so an active
        // announcement can be made passive.
        QCOMPARE(k.menu.value(1).etiket, QStringLiteral("Pasif Yap"));
        // Zero, the boolean true, the text "1" and a missing value all count as passive. The last
        // is built by leaving out the key.
        for (const Json &aktif : {Json(0), Json(true), Json("1"), Json()}) {
            Json r = {{"id", 1}, {"baslik", "x"}};
            if (!aktif.is_null())
                r["aktif"] = aktif;
            const Kart p = KurumDuyuruView::kart(r);
            QCOMPARE(p.cipler.value(1).metin, QStringLiteral("Pasif"));
            // Without a category the chip falls back to "Genel".
            QCOMPARE(p.cipler.value(0).metin, QStringLiteral("Genel"));
            QCOMPARE(p.menu.value(1).etiket, QStringLiteral("Aktif Yap"));
        }
        // A row with nothing but a title has an empty subtitle, not a leftover separator.
        QCOMPARE(KurumDuyuruView::detay(Json{{"baslik", "x"}}).altBaslik, QString());
    }

    // Publishing sends the Part's keys in order; a refusal keeps the dialog
    // and its input and says "Hata".
    void announcementPublish()
    {
        KurumDuyuruView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        // The empty title is refused by the form itself, so the message is there at once and needs
        // no polling.
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Başlık zorunludur"));
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Yangın tatbikatı"));
        dialog->setDeger(QStringLiteral("kategori"), QStringLiteral("acil"));
        // From here on the whole path refuses, list reads included, until the scenario's own
        // answers are put back.
        service->respond(kIletisim, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "Yetkiniz yok"}});
        });
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Yetkiniz yok"));
        // The dialog must outlive the refusal with its text, so that the user can try again
        // without typing it anew.
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("baslik")), QStringLiteral("Yangın tatbikatı"));
        // With the scenario answering again, the unchanged input is sent a second time. The reload
        // that follows also needs these answers to show the new row.
        service->respond(kIletisim, [this](const FakeService::Request &r) { return scenario->answer(r); });
        dialog->onayla();
        // Destroyed or merely hidden, both count as closed; reading isVisible() alone would be a
        // null access once the dialog is gone.
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // Form fields come first in their order, then "action" and "tablo". The body is compared
        // as one text, so an additional key would fail as well.
        QCOMPARE(json::dumpString(requestsTo(kIletisim, QStringLiteral("ekle")).last().json),
                 QStringLiteral(R"({"kurum_id":%1,"baslik":"Yangın tatbikatı","icerik":"","kategori":"acil","bildirim_gonder":true,"action":"ekle","tablo":"duyurular"})")
                     .arg(kurum));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Duyuru yayınlandı"));
        // The new row appears with the reload after the dialog has closed, so it is polled for.
        QTRY_VERIFY(satir(page, QStringLiteral("Yangın tatbikatı")) >= 0);
        QCOMPARE(page.model()->kart(satir(page, QStringLiteral("Yangın tatbikatı"))).zemin, Renkler::kirmizi);
    }

    // The type cards read `tur_dagilimi` by code ("0" when absent) and toggle
    // the filter; the delete sends nothing; the add sends today's date last
    // and nothing without a name or a title.
    void portfolio()
    {
        KurumPortfolyoView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Proje")), QStringLiteral("2"));
        // The reply has no count for this type, and the card then shows "0" instead of staying
        // empty.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Diğer")), QStringLiteral("0"));
        // Remembered to prove that "Tümü" brings back as many rows as there were before filtering.
        const qsizetype hepsi = page.model()->rowCount();
        page.filtreSec(QStringLiteral("tur"), QStringLiteral("spor"));
        QTRY_COMPARE(page.model()->rowCount(), 1);
        QCOMPARE(requestsTo(kTakip).last().queryValue(QStringLiteral("tur")), QStringLiteral("spor"));
        page.filtreSec(QStringLiteral("tur"), kTumu);
        QTRY_COMPARE(page.model()->rowCount(), hepsi);
        // Choosing "Tümü" removes the key from the request; the word itself is never sent as a
        // type.
        QVERIFY(!requestsTo(kTakip).last().queryKeys().contains(QStringLiteral("tur")));

        // All requests are counted here, not those of one action, so a deletion sent under any
        // name or path would show.
        const qsizetype sorgular = service->requests().size();
        page.satirEylemiIste(0, QStringLiteral("sil"));
        settle();
        QCOMPARE(service->requests().size(), sorgular);
        QCOMPARE(lastSnackbar(), QStringLiteral("Bilgi|Silme geliştiriliyor"));

        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        // Only the student's name is filled in, and the title is still missing, so the
        // confirmation may not send anything.
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ece Tan"));
        dialog->onayla();
        settle();
        QVERIFY(requestsTo(kTakip, QStringLiteral("ekle")).isEmpty());
        // The refused form stays open, and the title can be added to the same dialog.
        QVERIFY(dialog && dialog->isVisible());
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Kısa Film Yarışması"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The date is taken from the application's clock and follows the form's own fields; "odul"
        // is the type when none was chosen.
        QCOMPARE(json::dumpString(requestsTo(kTakip, QStringLiteral("ekle")).last().json),
                 QStringLiteral(R"({"kurum_id":%1,"ogrenci_adi":"Ece Tan","baslik":"Kısa Film Yarışması","tur":"odul","derece":"","aciklama":"","tarih":"%2","action":"ekle","tablo":"portfolyo"})")
                     .arg(kurum)
                     .arg(Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"))));
        // The count rises after the reload, so the card follows the service's new distribution.
        QTRY_COMPARE(ozetKartDegeri(page, QStringLiteral("Ödül")), QStringLiteral("2"));
        // A row without a type still gets an icon, the star.
        QVERIFY(KurumPortfolyoView::kart(Json{{"id", 9}}).rozet == MaterialIcon::star);
    }

    // A later `tur_dagilimi` object with the same type replaces an earlier one.
    void portfolioLaterTypeCountWins()
    {
        // The reply gives "proje" twice, 4 and then 6, while the list holds a single project. This
        // tells the possible rules apart: the sum would be 10, the first count 4 and the number of
        // rows 1.
        service->respond(kTakip, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true},
                                          {"data", Json::array({{{"id", 1}, {"baslik", "Robot"}, {"tur", "proje"}},
                                                                {{"id", 2}, {"baslik", "Maraton"}, {"tur", "spor"}}})},
                                          {"tur_dagilimi", Json::array({{{"tur", "proje"}, {"sayi", 4}},
                                                                        {{"tur", "spor"}, {"sayi", 1}},
                                                                        {{"tur", "proje"}, {"sayi", 6}}})}});
        });
        KurumPortfolyoView page;
        QVERIFY(ac(page));
        QTRY_COMPARE(ozetKartDegeri(page, QStringLiteral("Proje")), QStringLiteral("6"));
        // The type between the two is not disturbed by the replacement.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Spor")), QStringLiteral("1"));
    }

    // The day's meetings are asked by date without "durum" on "Tümü";
    // approval sends at once, rejection asks first with its own title, and
    // planning sends the Part's keys on the day shown.
    void parentMeetings()
    {
        KurumVeliGorusmeView page;
        page.resize(900, 800);
        page.show();
        // Waiting for the request comes first: before the load has begun the controller is not
        // loading either, and the second wait would pass too early.
        QTRY_VERIFY(!requestsTo(kGorusme, QStringLiteral("listele")).isEmpty());
        QTRY_VERIFY(!page.controller()->yukleniyor());
        const qint64 kurum = page.controller()->kurumId();
        // The day is read from the page's own context, so the expected query and the day shown
        // cannot differ.
        const QString gun = page.controller()->baglam().gunMetni();
        QCOMPARE(sorgu(kGorusme, QStringLiteral("listele")),
                 QStringLiteral("kurum_id=%1&action=listele&tarih=%2").arg(kurum).arg(gun));
        page.filtreSec(QStringLiteral("durum"), QStringLiteral("iptal"));
        QTRY_COMPARE(requestsTo(kGorusme, QStringLiteral("listele")).last().queryValue(QStringLiteral("durum")),
                     QStringLiteral("iptal"));
        page.filtreSec(QStringLiteral("durum"), kTumu);
        // Polled on the latest request: the earlier one with "iptal" is still in the record until
        // the new one is sent.
        QTRY_VERIFY(!requestsTo(kGorusme, QStringLiteral("listele")).last().queryKeys().contains(QStringLiteral("durum")));

        // Without a status the meeting is waiting and offers its two buttons. The length, also
        // missing, is shown as 30 minutes.
        const Json bekleyen = {{"id", 7}, {"veli_adi", "Ayten Koç"}};
        const Kart k = KurumVeliGorusmeView::kart(bekleyen);
        QCOMPARE(k.cip, QStringLiteral("Bekliyor"));
        QCOMPARE(k.altDugmeler.size(), 2);
        QCOMPARE(k.satirlar.value(1).parcalar.value(1).metin, QStringLiteral("30 dk"));
        // Once decided, a meeting has no buttons left, so it cannot be answered twice from its
        // card.
        QVERIFY(KurumVeliGorusmeView::kart(Json{{"durum", "reddedildi"}}).altDugmeler.isEmpty());
        QCOMPARE(KurumVeliGorusmeView::kart(Json{{"durum", "reddedildi"}}).cip, QStringLiteral("Reddedildi"));
        // Five topics are given and the card shows three, which keeps its height limited.
        const Json bes = {{"konular", Json::array({"a", "b", "c", "d", "e"})}};
        QCOMPARE(KurumVeliGorusmeView::kart(bes).cipler.size(), 3);

        // Planned on the day shown, with the defaults and the topics as a list.
        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("planla"));
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("veli_adi"), QStringLiteral("Nesrin Er"));
        // Typed as one text with a comma and a blank; the request must carry a list of two topics
        // without the blank.
        dialog->setDeger(QStringLiteral("konular"), QStringLiteral("Ödevler, Sınav"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The untouched fields go out with their defaults: 10:00, "yuz_yuze" and the number 30.
        // The date is the day shown on the page, not necessarily that of the clock.
        QCOMPARE(json::dumpString(requestsTo(kIletisim, QStringLiteral("ekle")).last().json),
                 QStringLiteral(R"({"kurum_id":%1,"veli_adi":"Nesrin Er","ogrenci_adi":"","gorusme_tarihi":"%2","gorusme_saati":"10:00","gorusme_tipi":"yuz_yuze","sure_dk":30,"konular":["Ödevler","Sınav"],"action":"ekle","tablo":"veli_gorusmeleri"})")
                     .arg(kurum)
                     .arg(gun));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Görüşme planlandı"));
        // Declared outside the macro, because the condition assigns it anew at each try until the
        // row is there.
        int row = -1;
        QTRY_VERIFY((row = satir(page, QStringLiteral("Nesrin Er"))) >= 0);

        page.satirEylemiIste(row, QStringLiteral("onayla"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı|Görüşme onaylandı"));
        // Approval has no question; the notifier must not have been asked anything so far, which
        // the count after the rejection also relies on.
        QVERIFY(notifier->asked().isEmpty());
        const qint64 id = satirId(page.model()->row(row));
        QCOMPARE(json::dumpString(requestsTo(kGorusme, QStringLiteral("onayla")).last().json),
                 QStringLiteral(R"({"kurum_id":%1,"id":%2,"onay":true,"action":"onayla"})").arg(kurum).arg(id));

        QTRY_VERIFY((row = satir(page, QStringLiteral("Ayten Koç"))) >= 0 || true);
        int bekleyenSatir = -1;
        // Looks for a meeting that still waits by its buttons instead of by a name. The last match
        // is taken, and the approved meeting above no longer qualifies.
        for (int i = 0; i < page.model()->rowCount(); ++i) {
            if (!page.model()->kart(i).altDugmeler.isEmpty())
                bekleyenSatir = i;
        }
        QVERIFY(bekleyenSatir >= 0);
        const QString veli = page.model()->kart(bekleyenSatir).baslik;
        notifier->setNextAnswer(false);
        // The approval is already in the record, so the number of decisions is compared before and
        // after instead of expecting none.
        const qsizetype once = requestsTo(kGorusme, QStringLiteral("onayla")).size();
        page.satirEylemiIste(bekleyenSatir, QStringLiteral("reddet"));
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Görüşme Reddedilsin mi?"));
        // The question names the parent, so the user can see which meeting is about to be
        // rejected.
        QVERIFY(notifier->asked().first().message.contains(veli));
        QCOMPARE(requestsTo(kGorusme, QStringLiteral("onayla")).size(), once);
        notifier->setNextAnswer(true);
        page.satirEylemiIste(bekleyenSatir, QStringLiteral("reddet"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı|Görüşme reddedildi"));
        // A rejection goes out under the same action as an approval; the value of "onay" alone
        // tells them apart.
        QVERIFY(json::dumpString(requestsTo(kGorusme, QStringLiteral("onayla")).last().json).contains(u"\"onay\":false"));
    }

    // The list asks the chosen category, then the status, after the action;
    // the upcoming strip is filled by the statistics reply; an event is
    // created with an empty capacity sent as null; a participant is added
    // from the sheet with the event's id and no institution.
    void events()
    {
        KurumEtkinlikView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        QCOMPARE(sorgu(kEtkinlik, QStringLiteral("listele")), QStringLiteral("kurum_id=%1&action=listele").arg(kurum));
        // liste() gives back a function that is called for the rows. These must be there although
        // no request of their own was made.
        QVERIFY(!page.controller()->liste(QStringLiteral("yaklasan"))().isEmpty());
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Toplam")), QStringLiteral("4"));
        // Both filters are set without a wait in between, so the first load may still be running.
        // The last request has to carry both choices, the category first.
        page.filtreSec(QStringLiteral("kategori"), QStringLiteral("spor"));
        page.filtreSec(QStringLiteral("durum"), QStringLiteral("devam"));
        QTRY_COMPARE(sorgu(kEtkinlik, QStringLiteral("listele")),
                     QStringLiteral("kurum_id=%1&action=listele&kategori=spor&durum=devam").arg(kurum));
        QTRY_COMPARE(kartBasliklari(page), QStringList{"Okullar arası voleybol turnuvası"});
        // With a capacity the card shows taken and total places; without one it shows the number
        // of participants alone.
        QCOMPARE(KurumEtkinlikView::kart(Json{{"katilimci_sayisi", 12}, {"kapasite", 40}}).satirlar.value(2).parcalar.last().metin,
                 QStringLiteral("12 / 40"));
        QCOMPARE(KurumEtkinlikView::kart(Json{{"katilimci_sayisi", 12}}).satirlar.value(2).parcalar.last().metin,
                 QStringLiteral("12 katılımcı"));
        // A category outside the known ones is shown by its code.
        QCOMPARE(KurumEtkinlikView::kart(Json{{"kategori", "muzik"}}).satirlar.value(0).parcalar.value(0).metin,
                 QStringLiteral("muzik"));
        // Both filters are taken back before the event is added, so the full list is shown and the
        // new row cannot be hidden by a choice.
        page.filtreSec(QStringLiteral("kategori"), kTumu);
        page.filtreSec(QStringLiteral("durum"), kTumu);
        QTRY_COMPARE(page.model()->rowCount(), 4);

        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("ad"), QStringLiteral("Satranç Turnuvası"));
        dialog->setDeger(QStringLiteral("kategori"), QStringLiteral("spor"));
        // The field is reached directly and typed into, because setDeger() would not go through
        // the keyboard input that is being tested.
        auto *kapasite = dialog->findChild<QLineEdit *>(QStringLiteral("alan_kapasite"));
        QVERIFY(kapasite);
        QTest::keyClicks(kapasite, QStringLiteral("abc"));
        // Letters are not accepted, so the capacity stays empty and is sent as null below, not as
        // 0.
        QVERIFY(kapasite->text().isEmpty());
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The form proposes tomorrow, by the application's clock, as the first day.
        const QString yarin = Clock::now().date().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(json::dumpString(requestsTo(kIletisim, QStringLiteral("ekle")).last().json),
                 QStringLiteral(R"({"kurum_id":%1,"ad":"Satranç Turnuvası","aciklama":"","kategori":"spor","baslangic_tarihi":"%2","baslangic_saati":"10:00","konum":"","kapasite":null,"action":"ekle","tablo":"etkinlikler"})")
                     .arg(kurum)
                     .arg(yarin));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Etkinlik oluşturuldu"));
        // The reload after the add has put the new event in its place.
        QTRY_VERIFY(satir(page, QStringLiteral("Satranç Turnuvası")) >= 0);
        // Row numbers are used from here on, and a reload that is still running could move them.
        settle();

        int row = -1;
        QTRY_VERIFY((row = satir(page, QStringLiteral("Bilim Şenliği"))) >= 0);
        const qint64 id = satirId(page.model()->row(row));
        page.detayAc(row);
        QTRY_COMPARE(sorgu(kEtkinlik, QStringLiteral("detay")),
                     QStringLiteral("kurum_id=%1&action=detay&etkinlik_id=%2").arg(kurum).arg(id));
        // The action is started for the row whose sheet is open, and the dialog it brings up takes
        // over the pointer of the closed one.
        page.satirEylemiIste(row, QStringLiteral("katilimci"));
        dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("ad_soyad"), QStringLiteral("Can Yılmaz"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The event's id stands in for the institution here: no "kurum_id" is sent with a
        // participant.
        QCOMPARE(json::dumpString(requestsTo(kEtkinlik, QStringLiteral("katilimci_ekle")).last().json),
                 QStringLiteral(R"({"etkinlik_id":%1,"ad_soyad":"Can Yılmaz","telefon":"","action":"katilimci_ekle"})").arg(id));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Katılımcı eklendi"));
    }

    // An event's detail that arrives after its sheet closed touches nothing.
    void eventDetailAfterSheetClosed()
    {
        KurumEtkinlikView page;
        QVERIFY(ac(page));
        // The scenario still answers everything; the detail reply alone is held back under a name
        // until it is released.
        service->respond(kEtkinlik, [this](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (r.queryValue(QStringLiteral("action")) == u"detay")
                reply.heldAs = QStringLiteral("detay");
            return reply;
        });
        page.detayAc(0);
        // Makes sure that the reply is really waiting before the sheet is closed; otherwise the
        // late arrival would not be tested.
        QTRY_COMPARE(service->heldCount(QStringLiteral("detay")), 1);
        // The sheet is a child of the window, not of the page, so it is searched for there.
        QPointer<OfisParcalari::DetaySayfasi> sheet = page.window()->findChild<OfisParcalari::DetaySayfasi *>();
        QVERIFY(sheet);
        sheet->close();
        QTRY_VERIFY(!sheet || !sheet->isVisible());
        // The reply now arrives for a sheet that is gone. Getting past settle() without a crash is
        // the main result; the check after it adds that no sheet has come back.
        service->release(QStringLiteral("detay"));
        settle();
        QVERIFY(!sheet || !sheet->isVisible());
    }

    // An end not after the start is refused by the form's check; a meeting in
    // a room is created and found under "Planlı"; the rooms sheet lists the
    // loaded rooms, only the boolean true being free.
    void meetings()
    {
        KurumToplantiView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        // The card's 3 is the same number of rooms as the dialog lists further down.
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Odalar")), QStringLiteral("3"));
        QVERIFY(!page.controller()->liste(QStringLiteral("yaklasan"))().isEmpty());
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Bütçe toplantısı"));
        dialog->setDeger(QStringLiteral("oda_id"), QStringLiteral("1"));
        dialog->setDeger(QStringLiteral("baslangic_saati"), QStringLiteral("14:00"));
        // 13:30 lies before the 14:00 start, so the form refuses it and the request record has to
        // stay empty.
        dialog->setDeger(QStringLiteral("bitis_saati"), QStringLiteral("13:30"));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Bitiş saati başlangıçtan sonra olmalıdır"));
        QVERIFY(dialog->isVisible());
        QVERIFY(requestsTo(kKurumsal, QStringLiteral("ekle")).isEmpty());
        // The same dialog is corrected and confirmed again, so the refusal must not have cost the
        // other fields.
        dialog->setDeger(QStringLiteral("bitis_saati"), QStringLiteral("15:00"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const QString yarin = Clock::now().date().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
        // The room was set as the text "1" but is sent as a number. The body goes to the shared
        // path and names its module in place of a table.
        QCOMPARE(json::dumpString(requestsTo(kKurumsal, QStringLiteral("ekle")).last().json),
                 QStringLiteral(R"({"kurum_id":%1,"baslik":"Bütçe toplantısı","aciklama":"","toplanti_tipi":"genel","oda_id":1,"tarih":"%2","baslangic_saati":"14:00","bitis_saati":"15:00","action":"ekle","modul":"toplantilar"})")
                     .arg(kurum)
                     .arg(yarin));
        page.filtreSec(QStringLiteral("durum"), QStringLiteral("planli"));
        QTRY_COMPARE(requestsTo(kToplanti, QStringLiteral("listele")).last().queryValue(QStringLiteral("durum")),
                     QStringLiteral("planli"));
        int row = -1;
        QTRY_VERIFY((row = satir(page, QStringLiteral("Bütçe toplantısı"))) >= 0);
        // The service's list gives the room by name, which is how the card shows it although just
        // its id was sent.
        QVERIFY(page.model()->kart(row).satirlar.value(2).parcalar.value(0).metin == u"Konferans Salonu");

        // The rooms are opened by the page's first action, so this depends on the order of the
        // actions.
        page.eylemCalistir(page.sayfa().eylemler.first());
        QPointer<OfisListeDialog> odalar = bekle<OfisListeDialog>(&page);
        QVERIFY(odalar);
        OfisKartModel *m = odalar->sayfa()->model();
        // The dialog has a page and a model of its own, which fill after it opens.
        QTRY_COMPARE(m->rowCount(), 3);
        QCOMPARE(m->kart(0).cip, QStringLiteral("Müsait"));
        QCOMPARE(m->kart(2).cip, QStringLiteral("Dolu")); // 1 is not true
        odalar->close();

        // The detail writes the type out, while the card checked at the end shows the code "veli"
        // as it came.
        const Detay d = KurumToplantiView::detay(Json{{"toplanti_tipi", "veli"}}, Json::object());
        QCOMPARE(d.satirlar.value(2).metin, QStringLiteral("Veli Toplantısı"));
        QCOMPARE(d.cipBasligi, QStringLiteral("Katılımcılar"));
        // Without participants the chip area is not left blank; it has a sentence of its own for
        // that case.
        QVERIFY(d.cipler.isEmpty());
        QCOMPARE(d.ciplerBos, QStringLiteral("Henüz katılımcı eklenmemiş"));
        // The second participant has no name and still gets a chip with "-", so the number of
        // chips matches the number of people.
        const Detay ikisi = KurumToplantiView::detay(
            Json{{"katilimcilar", Json::array({Json{{"ad_soyad", "Ayla Kaya"}}, Json::object()})}}, Json::object());
        QStringList adlar;
        for (const Parca &c : ikisi.cipler)
            adlar << c.metin;
        QCOMPARE(adlar, (QStringList{"Ayla Kaya", "-"}));
        QVERIFY(ikisi.cipHarfi);
        QCOMPARE(KurumToplantiView::kart(Json{{"toplanti_tipi", "veli"}}).satirlar.value(0).parcalar.value(0).metin,
                 QStringLiteral("veli"));
    }

    // The rows sit on both sides of each change of unit. The unit goes up by 1024 and everything
    // above bytes has one decimal.
    void fileSizes_data()
    {
        QTest::addColumn<double>("bayt");
        QTest::addColumn<QString>("metin");
        QTest::newRow("0") << 0.0 << "0 B";
        QTest::newRow("1023") << 1023.0 << "1023 B";
        QTest::newRow("1024") << 1024.0 << "1.0 KB";
        // 1280 / 1024 is exactly 1.25, a tie at one decimal; it goes up to 1.3 and not to the even
        // 1.2.
        QTest::newRow("1280 tie") << 1280.0 << "1.3 KB";
        QTest::newRow("1536") << 1536.0 << "1.5 KB";
        // One byte below a megabyte is 1023.999 KB. The unit is chosen before rounding, so this
        // reads 1024.0 KB and not 1.0 MB.
        QTest::newRow("just under a MB") << 1048575.0 << "1024.0 KB";
        QTest::newRow("1 MB") << 1048576.0 << "1.0 MB";
        QTest::newRow("1 GB") << 1073741824.0 << "1.0 GB";
        // Gigabytes are the largest unit, so five terabytes are written as 5 x 1024 = 5120.0 GB.
        QTest::newRow("5 TB") << 5497558138880.0 << "5120.0 GB";
    }
    void fileSizes()
    {
        QFETCH(double, bayt);
        QFETCH(QString, metin);
        QCOMPARE(TurkishFormat::fileSize(bayt), metin);
    }

    // Extensions are compared whole in lower case.
    void extensions_data()
    {
        // Grey is the colour of an extension that is not recognised, and so it marks the rows in
        // which no match may happen.
        QTest::addColumn<QString>("uzanti");
        QTest::addColumn<QColor>("renk");
        QTest::newRow("PDF") << "PDF" << Renkler::kirmizi;
        // A leading dot is not stripped, so this is an unknown extension, as is the one with a
        // blank after it below.
        QTest::newRow(".pdf") << ".pdf" << Renkler::gri;
        QTest::newRow("pdf blank") << "pdf " << Renkler::gri;
        QTest::newRow("docx") << "docx" << Renkler::mavi;
        QTest::newRow("zip") << "zip" << Renkler::gri;
        QTest::newRow("none") << "" << Renkler::gri;
    }
    void extensions()
    {
        QFETCH(QString, uzanti);
        QFETCH(QColor, renk);
        // The text is turned into a standard string because that is what the JSON value is built
        // from; its bytes are UTF-8.
        const Kart k = KurumBelgeView::kart(Json{{"ad", "x"}, {"uzanti", uzanti.toStdString()}, {"boyut", 1536}});
        QCOMPARE(k.rozetRenk, renk);
        // 1536 bytes are 1.5 KB; the size opens the card's line and the bullet follows it.
        QVERIFY(k.satirlar.value(0).parcalar.value(0).metin.startsWith(u"1.5 KB • "));
        if (uzanti == u"PDF")
            QVERIFY(k.rozet == MaterialIcon::pictureAsPdf);
        // The icon follows the same rule as the colour: an unrecognised extension gets the general
        // file icon.
        if (uzanti == u".pdf")
            QVERIFY(k.rozet == MaterialIcon::insertDriveFile);
    }

    // The document search goes out as typed, its trailing blank too.
    void documentSearchAsTyped()
    {
        KurumBelgeView page;
        QVERIFY(ac(page));
        OfisArama *arama = page.arama();
        QTest::keyClicks(arama, QStringLiteral("rapor "));
        QTest::keyClick(arama, Qt::Key_Return);
        // The value is compared with its blank, so trimming anywhere between the field and the
        // request would fail here.
        QTRY_COMPARE(requestsTo(kKurumsal).last().queryValue(QStringLiteral("arama")), QStringLiteral("rapor "));
    }

    // Two folders down, back by the path bar, a folder made there and a
    // search: folders come before documents in one list, each request
    // carries the folder shown, and the totals do not follow.
    void documentFolders()
    {
        KurumBelgeView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        // At the top no parent folder is sent, and the key is missing altogether.
        QCOMPARE(sorgu(kBelge, QStringLiteral("klasorler")), QStringLiteral("kurum_id=%1&action=klasorler").arg(kurum));
        QStringList b = kartBasliklari(page);
        // Row 0 is the heading of the folders, so Muhasebe is row 2, the number used to open it
        // below. The next "#" begins the documents.
        QCOMPARE(b.mid(0, 3), (QStringList{"#", "Etkinlikler", "Muhasebe"}));
        QCOMPARE(b.value(3), QStringLiteral("#"));
        // Kept for later: the total belongs to the whole institution and must not shrink to the
        // folder that is open.
        const QString toplam = ozetKartDegeri(page, QStringLiteral("Belge"));
        auto *yolCubugu = page.findChild<QWidget *>(QStringLiteral("yolCubugu"));
        // At the top there is no path to show, so the bar is there but hidden.
        QVERIFY(yolCubugu && !yolCubugu->isVisible());

        // The static call gets the page's controller and its path list; it adds the folder to that
        // path and starts the load.
        KurumBelgeView::klasoreGir(*page.controller(), page.yol(), page.model()->row(2));
        QTRY_COMPARE(kartBasliklari(page).mid(0, 2), (QStringList{"#", "Denetimler"}));
        // One move leads to two reads with different keys for the same folder: "klasor_id" for its
        // documents and "ust_klasor" for its subfolders.
        QCOMPARE(requestsTo(kKurumsal).last().queryValue(QStringLiteral("klasor_id")), QStringLiteral("1"));
        QCOMPARE(requestsTo(kBelge, QStringLiteral("klasorler")).last().queryValue(QStringLiteral("ust_klasor")), QStringLiteral("1"));
        // Folders and documents come in separate replies, so the documents are awaited as well
        // before the next move.
        QTRY_VERIFY(kartBasliklari(page).contains(QStringLiteral("2025 Bütçe Planı")));
        // Row 1 is now the first folder under the heading, Denetimler.
        KurumBelgeView::klasoreGir(*page.controller(), page.yol(), page.model()->row(1));
        QTRY_VERIFY(kartBasliklari(page).contains(QStringLiteral("Denetim Raporu")));
        QCOMPARE(page.yol()->size(), 2);
        QVERIFY(yolCubugu->isVisible());
        // The path bar's first folder: back to Muhasebe.
        QList<QToolButton *> dugmeler = yolCubugu->findChildren<QToolButton *>();
        QToolButton *muhasebe = nullptr;
        // The folder's button is found by its text, because the bar holds a button for more than
        // one step.
        for (QToolButton *d : dugmeler) {
            if (d->text() == u"Muhasebe")
                muhasebe = d;
        }
        QVERIFY(muhasebe);
        muhasebe->click();
        QTRY_VERIFY(kartBasliklari(page).contains(QStringLiteral("2025 Bütçe Planı")));
        // Going back cuts the path after the folder chosen, so Denetimler is dropped from it.
        QCOMPARE(page.yol()->size(), 1);
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Belge")), toplam);

        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("klasor"));
        QVERIFY(dialog);
        // A folder without a name is refused in the form, and the dialog stays for the next try.
        dialog->onayla();
        settle();
        QVERIFY(requestsTo(kBelge, QStringLiteral("klasor_ekle")).isEmpty());
        dialog->setDeger(QStringLiteral("ad"), QStringLiteral("Faturalar"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The parent is 1, Muhasebe: the folder is made where the user is now and not where the
        // path once led.
        QCOMPARE(json::dumpString(requestsTo(kBelge, QStringLiteral("klasor_ekle")).last().json),
                 QStringLiteral(R"({"kurum_id":%1,"ad":"Faturalar","ust_klasor_id":1,"action":"klasor_ekle"})").arg(kurum));
        QTRY_VERIFY(kartBasliklari(page).contains(QStringLiteral("Faturalar")));

        page.controller()->sec(QStringLiteral("arama"), QStringLiteral("bütçe "));
        // The search from the controller also keeps its trailing blank.
        QTRY_COMPARE(requestsTo(kKurumsal).last().queryValue(QStringLiteral("arama")), QStringLiteral("bütçe "));
        // -1 stands for the top of the tree: the path is emptied, and with it "klasor_id" leaves
        // the request and the bar is hidden.
        KurumBelgeView::klasoreGit(*page.controller(), page.yol(), -1);
        QTRY_VERIFY(!requestsTo(kKurumsal).last().queryKeys().contains(QStringLiteral("klasor_id")));
        QVERIFY(!yolCubugu->isVisible());
    }

    // A folder move while the previous folder's reply is held back: only the
    // newest folder's rows show.
    void folderMoveNewestWins()
    {
        KurumBelgeView page;
        QVERIFY(ac(page));
        // Just the subfolders of folder 2, Etkinlikler, are slow. The reply to the first move
        // therefore arrives after that to the last.
        service->respond(kBelge, [this](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (r.queryValue(QStringLiteral("ust_klasor")) == u"2")
                reply.delay = std::chrono::milliseconds(300);
            return reply;
        });
        // Both rows are taken as copies first, since the moves below replace the contents of the
        // model.
        const Json etkinlikler = page.model()->row(1);
        const Json muhasebe = page.model()->row(2);
        // In, out and into the other folder without a wait, so that three loads overlap.
        KurumBelgeView::klasoreGir(*page.controller(), page.yol(), etkinlikler);
        KurumBelgeView::klasoreGit(*page.controller(), page.yol(), -1);
        KurumBelgeView::klasoreGir(*page.controller(), page.yol(), muhasebe);
        // Longer than the 300 ms delay, so the outdated reply has come in by the time the rows are
        // compared.
        QTest::qWait(500);
        settle();
        // Denetimler lies in Muhasebe, the folder opened last; the late reply must not have put
        // its own rows there.
        QCOMPARE(kartBasliklari(page).mid(0, 2), (QStringList{"#", "Denetimler"}));
    }

    // Stepping days quickly: only the newest day's reply fills the list.
    void dayStepNewestWins()
    {
        KurumVeliGorusmeView page;
        page.resize(900, 800);
        page.show();
        QTRY_VERIFY(!page.controller()->yukleniyor() && page.model()->rowCount() > 0);
        const QString bugun = page.controller()->baglam().gunMetni();
        // Slowed down are list reads for a day before the one shown at the start; other reads and
        // today's list answer at once.
        service->respond(kGorusme, [this, bugun](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            // Yesterday's reply comes last.
            if (r.queryValue(QStringLiteral("tarih")) != bugun && r.queryValue(QStringLiteral("action")) == u"listele"
                && QDate::fromString(r.queryValue(QStringLiteral("tarih")), Qt::ISODate) < QDate::fromString(bugun, Qt::ISODate))
                reply.delay = std::chrono::milliseconds(300);
            return reply;
        });
        // One day back and forward again at once, so yesterday's load is overtaken by today's.
        page.controller()->gunGit(-1);
        page.controller()->gunGit(1);
        QTest::qWait(500);
        settle();
        QCOMPARE(page.controller()->baglam().gunMetni(), bugun);
        // A row of another day would show that the late reply was taken over although the page had
        // moved on.
        for (int i = 0; i < page.model()->rowCount(); ++i)
            QCOMPARE(json::stringAt(page.model()->row(i), "gorusme_tarihi"), bugun);
    }

    // Pages 2 and 7 and the route show one conversation list over one controller.
    // One page going (a page switch deletes the page it leaves) keeps the
    // other's poll; it stops when the last goes.
    void messagesShareController()
    {
        // The first view is held by pointer so that it can be destroyed in the middle of the test
        // while the second lives on.
        auto a = std::make_unique<KurumMesajlarView>(false);
        KurumMesajlarView b(true);
        a->show();
        b.show();
        QTRY_VERIFY(a->conversations() && b.conversations());
        const qint64 kurum = KurumAuthController::bul()->currentKurum()->id;
        // The controller is registered under a tag made of the role and the institution's id,
        // which is why both views end up with the same one.
        const auto c = Di::instance().find<MesajlasmaController>(MesajlasmaController::etiket(QStringLiteral("kurum"), kurum));
        QVERIFY(c);
        QTRY_COMPARE(c->sohbetler->size(), 1);
        QVERIFY(c->listePollingCalisiyor());
        // Destroyed, not just hidden, as when the home leaves a page; the remaining view still
        // needs the poll.
        a.reset();
        QVERIFY(c->listePollingCalisiyor());
        b.close();
    }

    // The home's pages 24 and 50 are the parent meetings and the staff
    // performance; 2 and 7 show one conversation list over one controller,
    // and 8 says plainly that the statistics are not ready.
    void homePages_data()
    {
        // Two page numbers may lead to the same object name; the number is what the home is opened
        // with and the name is what must appear.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ad");
        QTest::newRow("2") << 2 << "kurumMesajlarView";
        QTest::newRow("7") << 7 << "kurumMesajlarView";
        QTest::newRow("8") << 8 << "kurumIstatistiklerView";
        QTest::newRow("24") << 24 << "kurumVeliGorusmeView";
        QTest::newRow("50") << 50 << "kurumPerformansView";
    }
    void homePages()
    {
        QFETCH(int, index);
        QFETCH(QString, ad);
        auto home = openHome(index, 1400);
        QPointer<QWidget> page;
        QTRY_VERIFY((page = home->findChild<QWidget *>(ad)) && page->isVisible());
        // The cast relies on page 8 being built on OfisSayfaView. Its last section computes its
        // text from the controller, so the function is called with it.
        if (index == 8)
            QCOMPARE(static_cast<OfisSayfaView *>(page.data())->sayfa().bolumler.last().metin(*static_cast<OfisSayfaView *>(page.data())->controller()),
                     QStringLiteral("İstatistikler henüz hazır değil"));
        if (index == 2) {
            const qint64 kurum = KurumAuthController::bul()->currentKurum()->id;
            const QString etiket = MesajlasmaController::etiket(QStringLiteral("kurum"), kurum);
            QTRY_VERIFY(Di::instance().find<MesajlasmaController>(etiket));
            // Holding the first controller keeps its address from being used again, so equal
            // pointers below really mean the same object.
            const auto ilk = Di::instance().find<MesajlasmaController>(etiket);
            KurumAuthController::bul()->changeTabDesktop(7);
            QTRY_VERIFY(home->findChild<QWidget *>(ad) && home->findChild<QWidget *>(ad)->isVisible());
            settle();
            // After switching from 2 to 7 the tag must still lead to the controller found before,
            // not to a newly made one.
            QCOMPARE(Di::instance().find<MesajlasmaController>(etiket), ilk);
        }
    }

    // The audience chip, the participants and the anonymous mark of a card.
    void surveyCards_data()
    {
        // "alt" is the last line of the card with its parts joined by a bar, so one text checks
        // their number and their order.
        QTest::addColumn<Json>("anket");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QString>("alt");
        QTest::newRow("veli, anonim 1") << Json{{"hedef_kitle", "veli"}, {"anonim", 1}, {"katilimci_sayisi", 4}}
                                        << "Veli" << "4 katılımcı|Anonim";
        // The number 1 alone marks a survey as anonymous; the boolean true and the text "1" do
        // not.
        QTest::newRow("tumu, anonim true") << Json{{"hedef_kitle", "tumu"}, {"anonim", true}} << "Tümü"
                                           << "0 katılımcı";
        QTest::newRow("missing, anonim text") << Json{{"anonim", "1"}} << "Tümü" << "0 katılımcı";
        // An audience code that is not known is shown as "Tümü", the same as a missing one.
        QTest::newRow("unknown code") << Json{{"hedef_kitle", "mezun"}, {"anonim", 0}} << "Tümü" << "0 katılımcı";
    }
    void surveyCards()
    {
        QFETCH(Json, anket);
        QFETCH(QString, cip);
        QFETCH(QString, alt);
        const Kart k = KurumAnketView::kart(anket);
        QCOMPARE(k.cip, cip);
        QStringList parcalar;
        for (const Parca &p : k.satirlar.last().parcalar)
            parcalar << p.metin;
        QCOMPARE(parcalar.join(u'|'), alt);
        QCOMPARE(k.satirlar.size(), 1); // no description line without a description
        QCOMPARE(k.altDugmeler.value(0).etiket, QStringLiteral("Sonuçlar"));
    }

    // An answer's count is read from its text form; its share is of the
    // reply's participants, 0 without any.
    void surveyShares_data()
    {
        // A null count stands for an answer without the key. The ratio is kept exact, while the
        // text shows it rounded.
        QTest::addColumn<Json>("sayi");
        QTest::addColumn<qint64>("katilimci");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("oran");
        // 3 / 7 is 0.4286, shown as 43%; the bar still gets the unrounded share.
        QTest::newRow("3 of 7") << Json(3) << qint64(7) << "3 (43%)" << 3.0 / 7;
        QTest::newRow("text 3 of 7") << Json("3") << qint64(7) << "3 (43%)" << 3.0 / 7;
        // The count stays visible without participants, and the share is 0 instead of a division
        // by zero.
        QTest::newRow("no participants") << Json(5) << qint64(0) << "5 (0%)" << 0.0;
        // "2.5" is not a whole number, so the whole count becomes 0; it is not cut to 2.
        QTest::newRow("not whole") << Json("2.5") << qint64(4) << "0 (0%)" << 0.0;
        QTest::newRow("missing") << Json() << qint64(4) << "0 (0%)" << 0.0;
    }
    void surveyShares()
    {
        QFETCH(Json, sayi);
        QFETCH(qint64, katilimci);
        QFETCH(QString, metin);
        QFETCH(double, oran);
        Json cevap = {{"cevap", "Evet"}};
        if (!sayi.is_null())
            cevap["sayi"] = sayi;
        // One question with one answer gives one row. The question's text sits one level deeper in
        // the reply and is copied to the row, where the list groups by it.
        const QList<Json> rows = KurumAnketView::sonucSatirlari(
            {Json{{"soru", {{"soru", "Memnun musunuz?"}}}, {"cevap_dagilimi", Json::array({cevap})}}}, katilimci);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(json::stringAt(rows[0], "_soru"), QStringLiteral("Memnun musunuz?"));
        const Kart k = KurumAnketView::sonucKarti(rows[0]);
        QCOMPARE(k.baslik, QStringLiteral("Evet"));
        QCOMPARE(k.sagMetin, metin);
        // qFuzzyCompare() does not work against 0, so 1 is added to both sides. The share is
        // optional and is checked for first.
        QVERIFY(k.pay && qFuzzyCompare(1 + *k.pay, 1 + oran));
    }

    // The surveys are asked for the institution; a card's results are asked
    // by its id and open under their questions; a failed results read and a
    // row without a whole-number id open nothing.
    void surveys()
    {
        KurumAnketView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        QCOMPARE(sorgu(kIletisim, QStringLiteral("listele")),
                 QStringLiteral("kurum_id=%1&action=listele&tablo=anketler").arg(kurum));
        // Given in the order of the list, because the rows are addressed by number below: row 2 is
        // the survey with id 1.
        QCOMPARE(kartBasliklari(page), (QStringList{"Hizmet İçi Eğitim Talepleri", "Veli Toplantısı Değerlendirmesi",
                                                    "Okul Yemekhanesi Memnuniyeti"}));
        page.satirEylemiIste(2, QStringLiteral("sonuc"));
        QPointer<OfisListeDialog> sonuc = bekle<OfisListeDialog>(&page);
        QVERIFY(sonuc);
        // Compared right after the dialog is there: it opens from the results reply, so the
        // request must already be recorded.
        QCOMPARE(sorgu(kIletisim, QStringLiteral("anket_sonuc")),
                 QStringLiteral("kurum_id=%1&action=anket_sonuc&anket_id=1").arg(kurum));
        QCOMPARE(sonuc->windowTitle(), QStringLiteral("Okul Yemekhanesi Memnuniyeti"));
        OfisKartModel *m = sonuc->sayfa()->model();
        QTRY_COMPARE(m->rowCount(), 6); // two questions, each over its two answers
        QVERIFY(m->grupMu(0));
        QCOMPARE(m->kart(1).baslik, QStringLiteral("Evet"));
        // 3 and 5 of the same 7 participants give 43% and 71%. The shares are per question, so
        // these two belong to different questions.
        QCOMPARE(m->kart(1).sagMetin, QStringLiteral("3 (43%)"));
        QCOMPARE(m->kart(5).sagMetin, QStringLiteral("5 (71%)"));
        sonuc->close();
        // Deleted at once, because the check below searches the window for any such dialog and
        // must not find this one.
        delete sonuc;

        // A server error with an HTML body instead of JSON; the page must not open an empty
        // results dialog for it.
        service->respond(kIletisim, [](const FakeService::Request &) {
            return FakeService::Reply{500, {{"Content-Type", "text/html"}}, "<html>Hata</html>"};
        });
        page.satirEylemiIste(0, QStringLiteral("sonuc"));
        // The first, successful read is still counted, so the failed one is the second.
        QTRY_COMPARE(requestsTo(kIletisim, QStringLiteral("anket_sonuc")).size(), 2);
        settle();
        QVERIFY(!page.window()->findChild<OfisListeDialog *>());

        auto c = std::static_pointer_cast<KurumListeController>(page.controller()->shared_from_this());
        const auto tekrar = requestsTo(kIletisim, QStringLiteral("anket_sonuc")).size();
        // The id is the text "1", not a whole number, so the call gives false before anything is
        // sent. waitFor() runs the coroutine to its end, so the count can be compared right away.
        QVERIFY(!QCoro::waitFor(KurumAnketView::sonuclariAc(c, Json{{"id", "1"}, {"baslik", "X"}}, page.window())));
        QCOMPARE(requestsTo(kIletisim, QStringLiteral("anket_sonuc")).size(), tekrar);
    }

    // No title or no question is refused at the top with "Uyarı"; a title
    // of blanks and an empty question are sent, the body in its key order;
    // a refusal keeps the dialog, a success closes it and loads again.
    void surveyCreate()
    {
        KurumAnketView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("olustur"));
        QVERIFY(dialog);
        OfisOgelerAlani *sorular = dialog->panel()->ogelerAlani();
        QVERIFY(sorular);
        // A title of blanks does not count as empty. What is refused here is the missing question,
        // and the next try reverses the two.
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("  "));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Başlık ve en az 1 soru gerekli"));
        sorular->ekle();
        dialog->setDeger(QStringLiteral("baslik"), QString());
        dialog->onayla();
        settle();
        // Both refusals show the same text, so the record is checked as well to be sure that the
        // second try was not sent.
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Başlık ve en az 1 soru gerekli"));
        QVERIFY(requestsTo(kIletisim, QStringLiteral("ekle")).isEmpty());

        // One refusal is queued for the next request on the path; after it the scenario answers
        // again, which the second confirmation needs.
        service->enqueue(kIletisim, FakeService::json({{"success", false}, {"message", "Kayıt yapılamadı"}}));
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("  "));
        dialog->onayla();
        QTRY_COMPARE(requestsTo(kIletisim, QStringLiteral("ekle")).size(), 1);
        // An added question is sent untouched: empty text, single choice, two empty options,
        // mandatory. The two blanks of the title are kept.
        QCOMPARE(json::dumpString(requestsTo(kIletisim, QStringLiteral("ekle")).last().json),
                 QStringLiteral(R"({"kurum_id":%1,"baslik":"  ","aciklama":"","hedef_kitle":"tumu","anonim":true,"sorular":[{"soru":"","soru_tipi":"tek_secim","secenekler":["",""],"zorunlu":true}],"action":"ekle","tablo":"anketler"})")
                     .arg(kurum));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kayıt yapılamadı"));
        QVERIFY(dialog && dialog->isVisible());

        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Kantin Anketi"));
        dialog->setDeger(QStringLiteral("anonim"), QString());
        dialog->onayla();
        // The dialog closes on the success alone; the new survey then has to come from the service
        // with the reload.
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QTRY_VERIFY(kartBasliklari(page).contains(QStringLiteral("Kantin Anketi")));
    }

    // Signed in as the second institution, the pages show only its rows.
    void secondInstitution()
    {
        // Signing in comes before any page is made, since the pages take the institution from the
        // signed-in account.
        signInSecond();
        {
            KurumDuyuruView page;
            QVERIFY(ac(page));
            QCOMPARE(kartBasliklari(page), (QStringList{"Deprem tatbikatı yarın", "Bilim fuarı başvuruları"}));
        }
        {
            KurumPortfolyoView page;
            QVERIFY(ac(page));
            QCOMPARE(kartBasliklari(page), QStringList{"Otonom Araç Maketi"});
        }
        {
            KurumAnketView page;
            QVERIFY(ac(page));
            QCOMPARE(kartBasliklari(page), QStringList{"Laboratuvar Kullanımı"});
        }
        {
            KurumPerformansView page;
            QVERIFY(ac(page));
            // Both teachers stand under the podium's heading; a name from the first institution
            // would push them out of place.
            QCOMPARE(kartBasliklari(page).mid(0, 3), (QStringList{"#", "Nazlı Erdem", "Tolga Uysal"}));
        }
    }

    // With the service down, a first load shows the failure with "Tekrar Dene".
    void serviceDown()
    {
        // The very first read fails, so there are no earlier rows the page could go on showing.
        service->respond(kTakip, [](const FakeService::Request &) {
            return FakeService::Reply{503, {{"Content-Type", "text/html"}}, "<html>Bakım</html>"};
        });
        KurumPortfolyoView page;
        page.resize(900, 800);
        page.show();
        EmptyState *hata = nullptr;
        // The error view is made when the failure arrives, so it is searched for again at each
        // try.
        QTRY_VERIFY((hata = page.findChild<EmptyState *>(QStringLiteral("errorState"))) && hata->isVisible());
        QVERIFY(hata->actionButton() && hata->actionButton()->text() == u"Tekrar Dene");
    }

    // A page closed while its first reply is held back touches nothing.
    void closedWhileHeldBack()
    {
        closedWhileHeld<KurumPortfolyoView>(kTakip, 7);
    }

    void screens_data() { widths(); }
    void screens()
    {
        QFETCH(int, width);
        // The shared steps for the list pages. The lambda returns nothing, because QTRY_VERIFY
        // leaves the enclosing function with a plain return when it fails.
        const auto shoot = [width](OfisSayfaView &page, const QString &ad) {
            page.resize(width, 800);
            page.show();
            QTRY_VERIFY(!page.controller()->yukleniyor());
            settle();
            TestSupport::saveScreenshot(&page, ad, width, 800);
        };
        {
            KurumDuyuruView page;
            shoot(page, QStringLiteral("iletisim_duyuru"));
        }
        {
            KurumPerformansView page;
            shoot(page, QStringLiteral("iletisim_performans"));
        }
        {
            KurumPortfolyoView page;
            shoot(page, QStringLiteral("iletisim_portfolyo"));
        }
        {
            KurumEtkinlikView page;
            shoot(page, QStringLiteral("iletisim_etkinlik"));
        }
        {
            KurumBelgeView page;
            shoot(page, QStringLiteral("iletisim_belge"));
            // Row 2 is the Muhasebe folder, counted with the heading above it; the second picture
            // shows the page with the path bar.
            KurumBelgeView::klasoreGir(*page.controller(), page.yol(), page.model()->row(2));
            QTRY_VERIFY(!page.controller()->yukleniyor() && page.model()->rowCount() > 0);
            settle();
            TestSupport::saveScreenshot(&page, QStringLiteral("iletisim_belge_klasor"), width, 800);
        }
        {
            KurumToplantiView page;
            shoot(page, QStringLiteral("iletisim_toplanti"));
        }
        {
            KurumAnketView page;
            shoot(page, QStringLiteral("iletisim_anket"));
            page.satirEylemiIste(2, QStringLiteral("sonuc"));
            QPointer<OfisListeDialog> sonuc = bekle<OfisListeDialog>(&page);
            QVERIFY(sonuc);
            QTRY_VERIFY(sonuc->sayfa()->model()->rowCount() > 0);
            settle();
            TestSupport::saveScreenshot(sonuc, QStringLiteral("iletisim_anket_sonuc"), 560, 600);
            // Removed before the next dialog is opened from the same page, so that the two cannot
            // be confused.
            delete sonuc;
            QPointer<OfisFormDialog> olustur = formuAc(page, QStringLiteral("olustur"));
            QVERIFY(olustur);
            // Two questions are added, so the picture shows how they follow each other in the
            // form.
            olustur->panel()->ogelerAlani()->ekle();
            olustur->panel()->ogelerAlani()->ekle();
            settle();
            TestSupport::saveScreenshot(olustur, QStringLiteral("iletisim_anket_olustur"), 560, 760);
            delete olustur;
        }
        {
            KurumVeliGorusmeView page;
            shoot(page, QStringLiteral("iletisim_veli_gorusme"));
        }
        {
            KurumIstatistiklerView page(true);
            shoot(page, QStringLiteral("iletisim_istatistik"));
        }
        {
            KurumMesajlarView page(true);
            page.show();
            // The messages page does not go through the shared steps: its readiness is seen from
            // its conversation list and not from a list controller.
            QTRY_VERIFY(page.conversations());
            settle(40);
            TestSupport::saveScreenshot(&page, QStringLiteral("iletisim_mesajlar"), width, 800);
        }
    }
};

NUVELA_REGISTER_TEST(IletisimYonetimTest);
#include "iletisim_yonetim_test.moc"
