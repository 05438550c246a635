// The notifications and self-service tab and the HR analytics tab over the
// scenario: the unread banner counting the cards shown unread, the read
// mark, "Otomatik" sent once, a request created and answered (and its
// dialog dropped while the reply is held back), a payslip calculated from
// a self-service card naming its period; the analytics' figures, tree and
// staffing, one request per opening while the service is down, the stored
// copy shown with the service stopped, and both tabs at three widths.
#include "kurum_sayfa_fixture.h"
#include "personel_sekme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_personel_analitik_controller.h"
#include "modules/kurum/controllers/kurum_personel_bildirim_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/personel_modulu/tabs/bildirim_self_servis_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/ik_analitik_tab.h"
#include "services/cache_service.h"

#include <QAbstractButton>
#include <QRegularExpression>

namespace {
// The same constant goes to respond() and to requestsTo(), so the path a test answers on and the
// path it counts on can't drift apart.
const QString kBaModul = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");

// The body's keys in iteration order. The list requestCreatedAndAnswered() compares with isn't
// alphabetical ("personel_id" comes first, "action" after "aciklama"), so that check holds only
// while Json keeps the order of insertion.
QStringList anahtarlari(const Json &govde)
{
    QStringList out;
    for (auto it = govde.begin(); it != govde.end(); ++it)
        out << QString::fromStdString(it.key());
    return out;
}
} // namespace

// The tests that open a tab follow one path: openHome() builds the page, a helper reaches the tab
// and waits for it, the test acts through the tab's own entry points, then reads both the model's
// cards and the requests the fake service recorded. The data-driven ones call the static card
// builders on hand-made rows and need no page. Waits come before counts: QTRY_ for what must
// happen, settle() before checking that nothing more did.
class PersonelBildirimAnalitikTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    static BildirimSelfServisTab *bildirimAc(QWidget &home) { return personelSekmesi<BildirimSelfServisTab>(home, 13); }
    // The first row whose field equals the value, or -1 when there is none. Rows move when a list
    // is loaded again, so look the index up afresh after each reload instead of keeping it.
    static int satiri(const OfisSayfaView &tab, std::string_view anahtar, const QString &deger)
    {
        for (int i = 0; i < tab.model()->rowCount(); ++i) {
            if (json::stringAt(tab.model()->row(i), anahtar) == deger)
                return i;
        }
        return -1;
    }
    // Switches the inner tab and waits for rows. A single row ends the wait, so use it only for
    // inner tabs that draw into the tab's own model and have something to show; with no row it
    // returns false once qWaitFor's default time runs out.
    static bool icSekme(OfisSayfaView &tab, int i)
    {
        tab.controller()->seciliSekme = i;
        return QTest::qWaitFor([&] { return tab.model()->rowCount() > 0; });
    }
    // Counts by the button a card offers and not by the row's "okundu" value, so it measures what
    // the user sees. The banner in row 0 has another action or none, and so isn't counted.
    static int okunmamisKart(const OfisSayfaView &tab)
    {
        int n = 0;
        for (int i = 0; i < tab.model()->rowCount(); ++i)
            n += tab.model()->kart(i).dugmeEylemi == u"okundu" ? 1 : 0;
        return n;
    }
    // Matches the text or the tooltip, so a button that shows only an icon is found too. Hidden
    // buttons are passed over, since a match inside an inner tab that isn't showing would take
    // clicks meant for the visible one. Null when nothing matches.
    static QAbstractButton *dugme(QWidget *w, const QString &metin)
    {
        for (auto *b : w->findChildren<QAbstractButton *>())
            if ((b->text() == metin || b->toolTip() == metin) && b->isVisible())
                return b;
        return nullptr;
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function and again around each data row,
    // so every row starts from a fresh sign-in.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The banner says exactly the cards shown unread; a read mark sends the
    // row's id and the reload takes one off.
    void bannerAndReadMark()
    {
        auto home = openHome(28, 1400);
        BildirimSelfServisTab *tab = bildirimAc(*home);
        QVERIFY(tab);
        QTRY_VERIFY(okunmamisKart(*tab) > 0);
        // Taken from the cards, not written as a number: the banner and the controller's count are
        // both held against what is on screen.
        const int n = okunmamisKart(*tab);
        QCOMPARE(tab->model()->kart(0).baslik, QStringLiteral("🔔 %1 okunmamış bildirim").arg(n));
        QCOMPARE(n, KurumPersonelBildirimController::bul()->okunmamisSayisi());
        const int satir = satiri(*tab, "baslik", QStringLiteral("Sertifika süresi doluyor"));
        // Above 0, not just found: row 0 is the banner, so a notification's card can't be there.
        QVERIFY(satir > 0);
        QCOMPARE(tab->model()->kart(satir).zemin, QColor(0xFFF3F7D0));
        tab->satirEylemiIste(satir, QStringLiteral("okundu"));
        QTRY_COMPARE(requestsTo(kBaModul, QStringLiteral("bildirim_okundu")).size(), 1);
        QCOMPARE(json::intAt(requestsTo(kBaModul, QStringLiteral("bildirim_okundu")).first().json, "id"), 1);
        // The count drops only after the list is loaded again, hence the retry. The scenario needs
        // at least two unread rows: with 3 the banner goes to 2, but with 1 it would go to 0, and
        // then no banner row is made at all, as readMarks() shows for a read row.
        QTRY_COMPARE(okunmamisKart(*tab), n - 1);
        QCOMPARE(tab->model()->kart(0).baslik, QStringLiteral("🔔 %1 okunmamış bildirim").arg(n - 1));
    }

    // Read marks as the tab reads them: 0, false and "0" unread; 1, true,
    // "1" and none read.
    void readMarks_data()
    {
        QTest::addColumn<Json>("okundu");
        QTest::addColumn<bool>("okunmamis");
        QTest::newRow("0") << Json(0) << true;
        QTest::newRow("false") << Json(false) << true;
        QTest::newRow("\"0\"") << Json("0") << true;
        QTest::newRow("1") << Json(1) << false;
        QTest::newRow("true") << Json(true) << false;
        QTest::newRow("\"1\"") << Json("1") << false;
        // A null Json stands for a missing key: readMarks() leaves "okundu" out of the row instead
        // of storing null. A notification without a mark counts as read.
        QTest::newRow("none") << Json() << false;
    }
    void readMarks()
    {
        QFETCH(Json, okundu);
        QFETCH(bool, okunmamis);
        Json b{{"id", 5}, {"baslik", "x"}};
        // The key is added only when the data row has a value, so the "none" case tests its
        // absence.
        if (!okundu.is_null())
            b["okundu"] = okundu;
        QCOMPARE(BildirimSelfServisTab::bildirimKarti(b).dugmeEylemi == u"okundu", okunmamis);
        const QList<Json> satirlar = BildirimSelfServisTab::bildirimSatirlari({b});
        // An unread notification gives two rows, the banner and its card; a read one gives the
        // card alone.
        QCOMPARE(satirlar.size(), okunmamis ? 2 : 1);
    }

    // "Otomatik" says the number the service created; a second press while
    // the first runs sends nothing.
    void otomatikOnce()
    {
        auto home = openHome(28, 1400);
        BildirimSelfServisTab *tab = bildirimAc(*home);
        QVERIFY(tab);
        QAbstractButton *b = dugme(tab, QStringLiteral("Otomatik"));
        QVERIFY(b);
        // Empties the snackbar record first, so the message read below can only come from these
        // clicks.
        notifier->clear();
        b->click();
        // No event loop runs between the two clicks, so the reply to the first can't have arrived
        // when the second comes.
        b->click();
        QTRY_VERIFY(lastSnackbar().startsWith(QStringLiteral("Başarılı")));
        // Any number is accepted, since how many are created depends on the scenario. The pattern
        // is tied to the end of the text, so nothing may follow the count's sentence.
        QVERIFY2(QRegularExpression(QStringLiteral("\\|\\d+ bildirim oluşturuldu$")).match(lastSnackbar()).hasMatch(),
                 qPrintable(lastSnackbar()));
        // The success message proves only that the first request is done; settling gives a second
        // one time to show up before the count.
        settle();
        QCOMPARE(requestsTo(kBaModul, QStringLiteral("bildirim_otomatik")).size(), 1);
    }

    // A request without its staff member sends nothing; one with sends the
    // Part's keys in order and shows; answering it sends the status left at
    // its default, and the answered request offers no "Cevapla" any more.
    void requestCreatedAndAnswered()
    {
        auto home = openHome(28, 1400);
        BildirimSelfServisTab *tab = bildirimAc(*home);
        // Inner tab 1 lists the staff requests, and the button checked next belongs to it.
        QVERIFY(tab && icSekme(*tab, 1));
        QVERIFY(dugme(tab, QStringLiteral("Talep Oluştur")));
        // A QPointer, because the dialog may be deleted when it closes; the later checks accept
        // both a deleted and a hidden dialog.
        QPointer<OfisFormDialog> d = formuAc(*tab, QStringLiteral("talep"));
        QVERIFY(d);
        QCOMPARE(d->girdi().value(QStringLiteral("tip")), QStringLiteral("oneri"));
        // The spaces around the text are there to be trimmed: the request must carry "Yeni dolap"
        // without them.
        d->setDeger(QStringLiteral("konu"), QStringLiteral(" Yeni dolap "));
        d->onayla();
        // Nothing is expected to happen, so there is no event to wait for; settle() lets a wrongly
        // sent request reach the service before the list is checked for being empty.
        settle();
        QVERIFY(requestsTo(kBaModul, QStringLiteral("talep_ekle")).isEmpty());
        // The refused form stays open with its input, and the test goes on in the same dialog:
        // "konu" isn't filled in again below.
        QVERIFY(d && d->isVisible());
        d->setDeger(QStringLiteral("personel_id"), QStringLiteral("3"));
        d->setDeger(QStringLiteral("aciklama"), QStringLiteral("Öğretmenler odası için"));
        d->onayla();
        QTRY_VERIFY(!d || !d->isVisible());
        const auto ekle = requestsTo(kBaModul, QStringLiteral("talep_ekle"));
        QCOMPARE(ekle.size(), 1);
        // The form's four fields come first, in the form's order, then "action" and "kurum_id",
        // which the user doesn't fill in. "tip" is sent although the test never sets it.
        QCOMPARE(anahtarlari(ekle.first().json),
                 (QStringList{"personel_id", "tip", "konu", "aciklama", "action", "kurum_id"}));
        QCOMPARE(json::stringAt(ekle.first().json, "konu"), QStringLiteral("Yeni dolap"));
        QTRY_VERIFY(satiri(*tab, "konu", QStringLiteral("Yeni dolap")) >= 0);

        const int satir = satiri(*tab, "konu", QStringLiteral("Temizlik malzemesi deposu"));
        QVERIFY(satir >= 0);
        // An open request has one button below its card. The last line of this test expects none
        // for the same request once it is answered.
        QCOMPARE(tab->model()->kart(satir).altDugmeler.size(), 1);
        tab->satirEylemiIste(satir, QStringLiteral("cevapla"));
        QPointer<OfisFormDialog> cevap = bekle<OfisFormDialog>(tab);
        QVERIFY(cevap);
        // The dialog may carry its title as window title or only in its form, so the check takes
        // whichever is set.
        QCOMPARE(cevap->windowTitle().isEmpty() ? cevap->form().baslik : cevap->windowTitle(),
                 QStringLiteral("Cevapla: Temizlik malzemesi deposu"));
        cevap->setDeger(QStringLiteral("cevap"), QStringLiteral(" Depo dolduruldu "));
        cevap->onayla();
        QTRY_VERIFY(!cevap || !cevap->isVisible());
        const auto cevaplar = requestsTo(kBaModul, QStringLiteral("talep_cevapla"));
        QCOMPARE(cevaplar.size(), 1);
        // The test fills in only "cevap"; "durum" and "cevaplayan" must come from the form's own
        // defaults.
        QCOMPARE(json::stringAt(cevaplar.first().json, "durum"), QStringLiteral("tamamlandi"));
        QCOMPARE(json::stringAt(cevaplar.first().json, "cevap"), QStringLiteral("Depo dolduruldu"));
        QCOMPARE(json::stringAt(cevaplar.first().json, "cevaplayan"), QStringLiteral("Yönetim"));
        // The row is looked up again on each retry, because the reload after the answer may change
        // the order of the list.
        QTRY_VERIFY(tab->model()->kart(satiri(*tab, "konu", QStringLiteral("Temizlik malzemesi deposu"))).altDugmeler.isEmpty());
    }

    // The answer and request dialogs closed while their reply is held back:
    // the late reply touches nothing, and the tab goes on.
    void dialogsDroppedWhileHeld_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::newRow("answer") << QStringLiteral("talep_cevapla");
        QTest::newRow("request") << QStringLiteral("talep_ekle");
    }
    void dialogsDroppedWhileHeld()
    {
        QFETCH(QString, eylem);
        // The scenario answers first and only the delivery is put off: the action has already
        // taken effect in the scenario while the dialog still waits. All other actions are
        // answered without delay, so the tab itself can load.
        service->respond(kBaModul, [this, eylem](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (json::stringAt(r.json, "action") == eylem)
                reply.heldAs = QStringLiteral("tut");
            return reply;
        });
        auto home = openHome(28, 1400);
        BildirimSelfServisTab *tab = bildirimAc(*home);
        QVERIFY(tab && icSekme(*tab, 1));
        QPointer<OfisFormDialog> d;
        if (eylem == u"talep_cevapla") {
            tab->satirEylemiIste(satiri(*tab, "konu", QStringLiteral("Temizlik malzemesi deposu")),
                                 QStringLiteral("cevapla"));
            d = bekle<OfisFormDialog>(tab);
        } else {
            // The new request needs a staff member, or the form would refuse to submit and no
            // reply would ever be held. The answer form has no such field.
            d = formuAc(*tab, QStringLiteral("talep"));
            QVERIFY(d);
            d->setDeger(QStringLiteral("personel_id"), QStringLiteral("3"));
        }
        QVERIFY(d);
        d->setDeger(QString::fromLatin1(eylem == u"talep_cevapla" ? "cevap" : "konu"), QStringLiteral("Bekleyen"));
        d->onayla();
        // The reply must be held before the dialog is closed; closing earlier would test an unsent
        // request instead of one under way.
        QTRY_COMPARE(service->heldCount(QStringLiteral("tut")), 1);
        d->reject();
        // Waits until the dialog is really deleted, not just hidden, so the reply released next
        // finds no dialog left.
        QTRY_VERIFY(!d);
        service->release(QStringLiteral("tut"));
        settle();
        // Puts the plain scenario back, so nothing after this is held under a name that no one
        // releases.
        service->respond(kBaModul, [this](const FakeService::Request &r) { return scenario->answer(r); });
        QTRY_VERIFY(satiri(*tab, "konu", QStringLiteral("Temizlik malzemesi deposu")) >= 0);
    }

    // Signed in as the second institution, no row of the first shows.
    void theSecondInstitutionSeesOnlyItsRows()
    {
        // The sign-in comes before openHome(), so every list the page loads is already asked for
        // as the second institution.
        signInSecond();
        auto home = openHome(28, 1400);
        BildirimSelfServisTab *tab = bildirimAc(*home);
        QVERIFY(tab);
        for (int i = 0; i < tab->model()->rowCount(); ++i)
            QVERIFY(json::intAt(tab->model()->row(i), "kurum_id") != 1);
        QVERIFY(icSekme(*tab, 1));
        QStringList adlar;
        for (int i = 0; i < tab->model()->rowCount(); ++i)
            adlar << json::stringAt(tab->model()->row(i), "ad_soyad");
        // The whole list is compared, so one extra row from the first institution fails as surely
        // as a missing one.
        QCOMPARE(adlar, QStringList{QStringLiteral("Serkan Uçar")});
    }

    // Every active staff member has a card naming the period; a card
    // without a payslip but with a setting calculates one and then shows it.
    void selfServiceCalculates()
    {
        auto home = openHome(28, 1400);
        BildirimSelfServisTab *tab = bildirimAc(*home);
        QVERIFY(tab);
        // icSekme() doesn't fit here: this inner tab is a SelfServisPaneli with a model and
        // controller of its own, and the outer model's rows say nothing about it.
        tab->controller()->seciliSekme = 2;
        SelfServisPaneli *ss = nullptr;
        QTRY_VERIFY((ss = tab->findChild<SelfServisPaneli *>()) && ss->isVisible());
        QTRY_COMPARE(ss->model()->rowCount(), 11);
        const auto maas = KurumPersonelMaasController::bul();
        // The salary settings arrive apart from the staff list, and without them no card can offer
        // to calculate.
        QTRY_VERIFY(!maas->maasAyarlari().isEmpty());
        const QString donem = QStringLiteral("%1/%2").arg(maas->seciliAy()).arg(maas->seciliYil());
        QCOMPARE(json::stringAt(ss->controller()->harita(QStringLiteral("ozet"))(), "donem"), donem);
        // Ends up as the last card with a button below it. The lambda runs again on each retry,
        // since the buttons appear only once the settings have reached the cards.
        int hesapla = -1;
        QTRY_VERIFY([&] {
            for (int i = 0; i < ss->model()->rowCount(); ++i)
                if (!ss->model()->kart(i).altDugmeler.isEmpty())
                    hesapla = i;
            return hesapla >= 0;
        }());
        // The id is kept because the list is rebuilt after the calculation; the card is then found
        // by id, not by its old position.
        const qint64 id = Ofis::satirId(ss->model()->row(hesapla));
        QVERIFY(ss->model()->kart(hesapla).cip.isEmpty());
        ss->satirEylemiIste(hesapla, QStringLiteral("hesapla"));
        QTRY_COMPARE(requestsTo(QStringLiteral("kurum_personel_modulu.php"), QStringLiteral("bordro_olustur")).size(), 1);
        // The new payslip must show on the same person's card: its chip was empty before and now
        // reads "BEKLİYOR", the chip selfServiceCard() expects for a payslip with status
        // "hesaplandi".
        QTRY_VERIFY([&] {
            for (int i = 0; i < ss->model()->rowCount(); ++i)
                if (Ofis::satirId(ss->model()->row(i)) == id)
                    return ss->model()->kart(i).cip == u"BEKLİYOR";
            return false;
        }());
    }

    // The card for each state of payslip and salary setting: its value, its chip, the lines it
    // opens to, and whether it offers to calculate.
    void selfServiceCard_data()
    {
        QTest::addColumn<Json>("satir");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QStringList>("acilan");
        QTest::addColumn<bool>("hesapla");
        // "sgk_kesinti" is a string on purpose: numbers sent as text must be read as well. The
        // figures agree: 30000 - 4200.5 - 3000 = 22799.5, shown as 22799.50 in the opened lines
        // and rounded to 22800 on the card.
        const Json bordro{{"durum", "odendi"}, {"brut", 30000}, {"sgk_kesinti", "4200.5"}, {"vergi", 3000},
                          {"fazla_mesai", 0}, {"net", 22799.5}, {"isveren_maliyet", 36000}};
        QTest::newRow("paid, no overtime")
            << Json{{"id", 1}, {"ad_soyad", "ilker"}, {"bordro", bordro}} << QStringLiteral("22800 ₺ net")
            << QStringLiteral("ÖDENDİ")
            << QStringList{"Brüt Maaş:  30000.00 ₺", "SGK Kesinti:  -4200.50 ₺", "Gelir Vergisi:  -3000.00 ₺",
                           "NET:  22799.50 ₺", "İşveren Maliyet:  36000.00 ₺"}
            << false;
        // A copy, so the changes below leave the first row's payslip alone. A net of 0 empties the
        // card's value but keeps its "NET" line, a missing tax shows "-" where a 0 would be a
        // figure, and the overtime line appears because 500 is above 0.
        Json sifir = bordro;
        sifir["net"] = 0;
        sifir["durum"] = "hesaplandi";
        sifir["fazla_mesai"] = 500;
        sifir.erase("vergi");
        QTest::newRow("net 0, overtime, no tax")
            << Json{{"id", 1}, {"bordro", sifir}} << QString() << QStringLiteral("BEKLİYOR")
            << QStringList{"Brüt Maaş:  30000.00 ₺", "SGK Kesinti:  -4200.50 ₺", "Gelir Vergisi:  -",
                           "Fazla Mesai:  +500.00 ₺", "NET:  0.00 ₺", "İşveren Maliyet:  36000.00 ₺"}
            << false;
        QTest::newRow("setting, no payslip")
            << Json{{"id", 1}, {"ayar", true}, {"brut_maas", 25000}, {"bordro", nullptr}} << QString() << QString()
            << QStringList{"Brüt (ayar):  25000 ₺", "Bu dönem bordro hesaplanmamış."} << true;
        // A setting with pay 0 loses its "Brüt (ayar)" line but can still be calculated: the
        // button depends on the "ayar" flag, not on the amount. The next row, without a setting,
        // has no button.
        QTest::newRow("setting of 0")
            << Json{{"id", 1}, {"ayar", true}, {"brut_maas", 0}, {"bordro", nullptr}} << QString() << QString()
            << QStringList{"Bu dönem bordro hesaplanmamış."} << true;
        QTest::newRow("nothing") << Json{{"id", 1}, {"ayar", false}, {"bordro", nullptr}} << QString() << QString()
                                 << QStringList{"Bu dönem bordro hesaplanmamış."} << false;
    }
    void selfServiceCard()
    {
        QFETCH(Json, satir);
        QFETCH(QString, deger);
        QFETCH(QString, cip);
        QFETCH(QStringList, acilan);
        QFETCH(bool, hesapla);
        const Ofis::Kart k = SelfServisPaneli::kart(satir);
        QCOMPARE(k.deger, deger);
        QCOMPARE(k.cip, cip);
        QStringList satirlar;
        // Only the first part of each opened line is compared.
        for (const Ofis::Satir &s : k.acilan)
            satirlar << s.parcalar.first().metin;
        QCOMPARE(satirlar, acilan);
        QCOMPARE(!k.altDugmeler.isEmpty(), hesapla);
    }

    // The figures, the shares, the forecasts, the tree and the staffing from
    // the scenario; the stored copy is written for the next start.
    void analyticsShown()
    {
        auto home = openHome(28, 1400);
        // The predicate keeps the helper waiting until the analytics are in. The cast is needed
        // because controller() gives the base type; it is valid only because this tab is driven by
        // that controller.
        auto *tab = personelSekmesi<IkAnalitikTab>(*home, 12, [](const IkAnalitikTab &t) {
            return static_cast<KurumPersonelAnalitikController &>(*t.controller()).analitikVar();
        });
        QVERIFY(tab);
        const auto c = KurumPersonelAnalitikController::bul();
        // The staffing and the tree are awaited on their own: having the analytics doesn't mean
        // these two lists are in.
        QTRY_VERIFY(!c->kadro().isEmpty() && !c->organizasyon().isEmpty());
        QVERIFY(!IkAnalitikTab::departmanCubuklari(c->analitik()).isEmpty());
        QVERIFY(!c->tahminListesi().isEmpty());
        QVERIFY(CacheService::getString(KurumPersonelAnalitikController::depolamaAnahtari(1)).has_value());
        tab->controller()->seciliSekme = 1;
        QTRY_VERIFY(tab->model()->rowCount() > 0);
        // Depth starts at 0 for the root, so a deepest value of 2 means three levels. This catches
        // a tree that was flattened or cut short.
        int enDerin = 0;
        for (int i = 0; i < tab->model()->rowCount(); ++i)
            enDerin = std::max(enDerin, int(json::intAt(tab->model()->row(i), "derinlik")));
        QCOMPARE(enDerin, 2);
        QCOMPARE(tab->model()->kart(0).girinti, 0);
        tab->controller()->seciliSekme = 2;
        QTRY_COMPARE(tab->model()->kart(0).baslik, QStringLiteral("Departman Kadro Durumu"));
    }

    // The analytics refused and nothing stored: one analytics request per opening
    // of the tab, none from a rebuild of its inner tabs; with a stored copy
    // the figures show all the same.
    void oneRequestPerOpeningWhileDown()
    {
        // Refuses only the analytics, which name their action in the query. The other calls keep
        // working, so the module opens normally and only this one read fails.
        service->respond(kBaModul, [this](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == u"analitik")
                return FakeService::json(Json{{"success", false}, {"message", "Analitik hesaplanamadı"}});
            return scenario->answer(r);
        });
        auto home = openHome(28, 1400);
        OfisModulView *m = nullptr;
        QTRY_VERIFY((m = gorunenModul(*home)) != nullptr);
        // The module's own loads (the hub's forced reload of every part) first.
        const auto c0 = KurumPersonelAnalitikController::bul();
        QTRY_VERIFY(!requestsTo(kBaModul, QStringLiteral("analitik")).isEmpty() && !c0->yukleniyor());
        settle(60);
        // The baseline. The module's own loading may already have asked for the analytics more
        // than once, so the rest counts upwards from here.
        const qsizetype once = requestsTo(kBaModul, QStringLiteral("analitik")).size();
        m->sekmeDugmesi(12)->click();
        auto *tab = qobject_cast<IkAnalitikTab *>(m->govde());
        QVERIFY(tab);
        QTRY_COMPARE(requestsTo(kBaModul, QStringLiteral("analitik")).size(), once + 1);
        QTRY_VERIFY(!tab->controller()->yukleniyor());
        // Each change builds an inner tab again, going back to 0 and to 1 a second time. With no
        // figures held, a rebuild that loaded on its own would send a request at each step.
        for (int i : {1, 2, 0, 1})
            tab->controller()->seciliSekme = i;
        settle();
        QCOMPARE(requestsTo(kBaModul, QStringLiteral("analitik")).size(), once + 1);
        // Leaving for the dashboard and coming back is a new opening, which may ask once more:
        // once + 2 in all.
        m->sekmeDugmesi(0)->click();
        settle();
        m->sekmeDugmesi(12)->click();
        // The module makes the tab again for each opening.
        tab = qobject_cast<IkAnalitikTab *>(m->govde());
        QVERIFY(tab);
        QTRY_COMPARE(requestsTo(kBaModul, QStringLiteral("analitik")).size(), once + 2);
        settle();
        // Counted again after settling: the retry above stops as soon as the number is reached and
        // wouldn't see a further request.
        QCOMPARE(requestsTo(kBaModul, QStringLiteral("analitik")).size(), once + 2);
        QTRY_VERIFY(!tab->controller()->yukleniyor());
        auto c = KurumPersonelAnalitikController::bul();
        // Holds only when no stored copy is left from an earlier test, since a copy would be shown
        // in spite of the refusal, as the next step proves.
        QVERIFY(!c->analitikVar());
        // A stored copy: shown though the service still fails.
        CacheService::putString(KurumPersonelAnalitikController::depolamaAnahtari(1),
                                QStringLiteral(R"({"aktif":8,"pasif":2,"departman_dagilim":[{"departman":"egitim","c":3}]})"));
        tab->elleYenile();
        QTRY_VERIFY(c->analitikVar());
        QTRY_VERIFY(!tab->controller()->yukleniyor());
        // Checked a second time after the load has ended: the refused reply must not wipe the
        // figures taken from the stored copy.
        QVERIFY(c->analitikVar());
        // 3 people out of 8 active and 2 passive: 3 / 10 = 30%.
        QCOMPARE(IkAnalitikTab::departmanCubuklari(c->analitik()).first().deger, QStringLiteral("3 kişi (30%)"));
    }

    // The label and the bar length of a department. The extra braces around each department make a
    // list holding one object; with one pair fewer it would be a plain object.
    void shares_data()
    {
        QTest::addColumn<Json>("analitik");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<double>("pay");
        QTest::newRow("3 of 10") << Json{{"aktif", 8}, {"pasif", 2}, {"departman_dagilim", {{{"departman", "egitim"}, {"c", 3}}}}}
                                 << QStringLiteral("3 kişi (30%)") << 0.3;
        // Without "aktif" and "pasif" the total is 0; the share must then be 0 and not the result
        // of a division by zero.
        QTest::newRow("no totals") << Json{{"departman_dagilim", {{{"departman", "egitim"}, {"c", 3}}}}}
                                   << QStringLiteral("3 kişi (0%)") << 0.0;
        // Counts are cut to whole numbers and text is read as a number: 3.7 becomes 3, "2" + 0
        // becomes 2, and 3 / 2 gives 150%. The label tells the true share while the bar stops at
        // 1.0.
        QTest::newRow("over the total")
            << Json{{"aktif", "2"}, {"pasif", 0}, {"departman_dagilim", {{{"departman", ""}, {"c", 3.7}}}}}
            << QStringLiteral("3 kişi (150%)") << 1.0;
    }
    void shares()
    {
        QFETCH(Json, analitik);
        QFETCH(QString, deger);
        QFETCH(double, pay);
        const QList<Ofis::Cubuk> c = IkAnalitikTab::departmanCubuklari(analitik);
        QCOMPARE(c.size(), 1);
        QCOMPARE(c.first().deger, deger);
        QCOMPARE(c.first().pay, pay);
        // A value that isn't a list gives no bars instead of failing.
        QVERIFY(!IkAnalitikTab::departmanCubuklari(Json{{"departman_dagilim", "liste değil"}}).size());
        // The palette starts over, so index 7 has the colour of index 0 and a long department list
        // never runs out of colours.
        QCOMPARE(IkAnalitikTab::paletRengi(7), IkAnalitikTab::paletRengi(0));
    }

    // One row for each side of the colour bands: 60% is in the lowest, 70% already in the middle
    // one, 100% and more in the top one. A plan of 0 counts as fully staffed.
    void staffing_data()
    {
        QTest::addColumn<int>("mevcut");
        QTest::addColumn<int>("planlanan");
        QTest::addColumn<QString>("doluluk");
        QTest::addColumn<QColor>("bant");
        QTest::newRow("plan 0") << 3 << 0 << QStringLiteral("100%") << QColor(0xFF99C45B);
        QTest::newRow("7 of 10") << 7 << 10 << QStringLiteral("70%") << QColor(0xFFE3A857);
        QTest::newRow("6 of 10") << 6 << 10 << QStringLiteral("60%") << QColor(0xFFC56C5B);
        QTest::newRow("12 of 10") << 12 << 10 << QStringLiteral("120%") << QColor(0xFF99C45B);
    }
    void staffing()
    {
        QFETCH(int, mevcut);
        QFETCH(int, planlanan);
        QFETCH(QString, doluluk);
        QFETCH(QColor, bant);
        const Ofis::Kart k = IkAnalitikTab::kadroKarti(
            Json{{"departman", "egitim"}, {"mevcut", mevcut}, {"planlanan", planlanan}, {"acik", 0}});
        QCOMPARE(k.deger, doluluk);
        QCOMPARE(k.payRenk, bant);
        // The bar is capped where the text isn't: 12 of 10 reads "120%" with a bar of 1.0, while 7
        // of 10 gives 0.7. The test for a plan below 1 comes first to keep the division from
        // meeting 0.
        QCOMPARE(*k.pay, std::min(1.0, planlanan < 1 ? 1.0 : double(mevcut) / planlanan));
        // "acik" is 0 in these rows, so the card carries no mark.
        QVERIFY(k.isaret.isEmpty());
    }

    // A deep tree is cut with "…" at its depth cap, a repeated node drawn
    // once, a node without a name shows "?" and "-", lower-case "i" an "İ".
    void treeBounds()
    {
        // Built from the inside out: node 100 is wrapped by 99 down to 80, a chain of 21 nodes
        // with 80 as its root. It must stay longer than the depth cap allows, so raising the cap
        // far enough means a longer chain here.
        Json derin = Json{{"id", 100}, {"ad_soyad", "son"}};
        for (int i = 99; i >= 80; --i)
            derin = Json{{"id", i}, {"ad_soyad", "x"}, {"astlar", Json::array({derin})}};
        const QList<Json> satirlar = IkAnalitikTab::agacSatirlari({derin});
        // Levels 0 up to the cap make kAgacDerinligi + 1 rows, and the "…" row is one more.
        QCOMPARE(satirlar.size(), IkAnalitikTab::kAgacDerinligi + 2);
        QCOMPARE(IkAnalitikTab::dugumKarti(satirlar.last()).baslik, QStringLiteral("…"));
        const Json ayni{{"id", 5}, {"ad_soyad", "ilker"}, {"astlar", "liste değil"}};
        // The root lists node 5 twice and node 6 once. Three rows come out, the root, 5 and 6, and
        // the root's chip says "2 ast", so the repeat isn't counted either. The text in place of
        // node 5's own "astlar" is read as no subordinates.
        const Json kok{{"id", 1}, {"astlar", Json::array({ayni, ayni, Json{{"id", 6}}})}};
        const QList<Json> tekrar = IkAnalitikTab::agacSatirlari({kok});
        QCOMPARE(tekrar.size(), 3);
        const Ofis::Kart k = IkAnalitikTab::dugumKarti(tekrar.first());
        QCOMPARE(k.basHarfler, QStringLiteral("?"));
        QCOMPARE(k.baslik, QStringLiteral("-"));
        QCOMPARE(k.cip, QStringLiteral("2 ast"));
        const Ofis::Kart ilker = IkAnalitikTab::dugumKarti(tekrar.at(1));
        // The Turkish capital: ordinary upper-casing would turn "i" into "I" without the dot.
        QCOMPARE(ilker.basHarfler, QStringLiteral("İ"));
        // Depth 1 is indented by 20, while a root stays at 0.
        QCOMPARE(ilker.girinti, 20);
        QVERIFY(ilker.cip.isEmpty());
    }

    // widths() supplies the "width" column fetched below, so the test runs once for each width.
    void rendersAtThreeWidths_data() { widths(); }
    void rendersAtThreeWidths()
    {
        QFETCH(int, width);
        auto home = openHome(28, width);
        BildirimSelfServisTab *tab = bildirimAc(*home);
        QVERIFY(tab);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_bildirim"), width, 900);
        QVERIFY(icSekme(*tab, 1));
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_talep"), width, 900);
        tab->satirEylemiIste(satiri(*tab, "konu", QStringLiteral("Temizlik malzemesi deposu")), QStringLiteral("cevapla"));
        QPointer<OfisFormDialog> d = bekle<OfisFormDialog>(tab);
        QVERIFY(d);
        settle();
        // The dialog has to fit the page, which matters most at the narrowest width.
        QVERIFY2(d->width() <= width, qPrintable(QString::number(d->width())));
        TestSupport::saveScreenshot(d, QStringLiteral("personel_cevap_formu_%1").arg(width));
        // The dialog is closed before moving on, so it can't cover the screenshots that follow.
        d->reject();
        tab->controller()->seciliSekme = 2;
        SelfServisPaneli *ss = nullptr;
        QTRY_VERIFY((ss = tab->findChild<SelfServisPaneli *>()) && ss->model()->rowCount() > 0);
        // Opens the first card, so the picture includes the lines that are folded away at first.
        ss->model()->acKapa(0);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_self_servis"), width, 900);
        auto *an = personelSekmesi<IkAnalitikTab>(*home, 12);
        QVERIFY(an);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_analitik"), width, 900);
        for (int i : {1, 2}) {
            an->controller()->seciliSekme = i;
            settle();
            TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_analitik_%1").arg(i), width, 900);
        }
    }
};

// The .moc include below must stay: a Q_OBJECT class defined in a .cpp file needs its generated
// code included there, or the program doesn't link.
NUVELA_REGISTER_TEST(PersonelBildirimAnalitikTest);
#include "personel_bildirim_analitik_test.moc"
