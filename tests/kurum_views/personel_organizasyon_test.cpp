// The personnel module's departments and positions tabs over the scenario:
// each department's active staff and share, built-in ones kept, additions
// and deletions asked first; positions by department, defined ones removed
// after a question, those only the staff carry explained.
#include "kurum_sayfa_fixture.h"
#include "personel_sekme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/personel_modulu/tabs/personel_organizasyon_tabs.h"

#include <QAbstractButton>
#include <QPointer>

namespace {
// The path all request checks in these tests share. requestsTo narrows it by action name, such as
// "departman_sil", so one endpoint serves several kinds of request.
const QString kOrgYolu = QStringLiteral("kurum/kurum_personel/kurum_personel.php");
} // namespace

// Most tests open the home, fetch a tab through sekmeyiAc, act on it as a user would and then
// check three places: the rows of the tab's model, the questions and snackbars kept by the
// notifier, and the requests sent. Rows are found by their values through satiri, since positions
// in the model shift with headers, additions and deletions. QObject has to stay the first base, as
// moc requires.
class PersonelOrganizasyonTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    // Tab `sekme` of the module the home shows, once its cards and the staff are in.
    template <class Tab>
    static Tab *sekmeyiAc(QWidget &home, int sekme)
    {
        // The condition holds once the controller has staff, because the counts and shares checked
        // later come from them. The cast is unchecked, so Tab must be a tab whose controller is a
        // KurumPersonelController.
        return personelSekmesi<Tab>(home, sekme, [](const Tab &tab) {
            return !static_cast<KurumPersonelController *>(tab.controller())->personeller().isEmpty();
        });
    }
    // The card of the row whose member `anahtar` is `deger`; -1 when none.
    static int satiri(const OfisSayfaView &tab, const char *anahtar, const QString &deger)
    {
        // Header rows are skipped but still counted, so the result is a model row that fits
        // kart(), row() and satirEylemiIste() directly. With duplicates the first match wins.
        for (int i = 0; i < tab.model()->rowCount(); ++i) {
            if (!tab.model()->grupMu(i) && json::stringAt(tab.model()->row(i), anahtar) == deger)
                return i;
        }
        // This is also an expected result: the delete test waits for -1 to see that the row has
        // gone.
        return -1;
    }
    static QStringList kodlar(const OfisSayfaView &tab)
    {
        // Model order is kept, so comparing the result with a list checks order and number as well
        // as content. Header rows are not filtered out, which suits the departments tab but not
        // the positions tab.
        QStringList out;
        for (int i = 0; i < tab.model()->rowCount(); ++i)
            out << json::stringAt(tab.model()->row(i), "kod");
        return out;
    }
    OfisFormDialog *acikForm(const OfisSayfaView &tab)
    {
        // The dialog is searched under the window, not under the tab. Only its visibility is
        // waited for: the object must already exist, so call this after formAc. The result is null
        // when there is no dialog or it never shows.
        auto *d = tab.window()->findChild<OfisFormDialog *>();
        return d && QTest::qWaitFor([d] { return d->isVisible(); }) ? d : nullptr;
    }

private Q_SLOTS:
    // Qt Test runs init and cleanup around every test function and every data row, so the "yes"
    // and "no" deletions each get their own sign-in.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The service's departments in order, each with its active staff and
    // share of all active staff; a built-in one has no delete button; a
    // staff member without a department is counted nowhere here.
    void departmentsShowTheirShares()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekmeyiAc<DepartmanlarTab>(*home, 2);
        QVERIFY(tab);
        QTRY_COMPARE(kodlar(*tab), (QStringList{"yonetim", "egitim", "idari", "guvenlik", "temizlik", "sofor",
                                                "muhasebe", "bilgi_islem"}));
        const Ofis::Kart egitim = tab->model()->kart(satiri(*tab, "kod", QStringLiteral("egitim")));
        QCOMPARE(egitim.baslik, QStringLiteral("Eğitim"));
        QCOMPARE(egitim.deger, QStringLiteral("3"));
        QCOMPARE(egitim.degerAlt, QStringLiteral("27%")); // 3 of 11 active
        QCOMPARE(egitim.isaret, QStringLiteral("Varsayılan"));
        QVERIFY(egitim.dugmeEylemi.isEmpty());
        // The card's text is rounded, 3 / 11 = 0.2727 giving "27%", while pay keeps the unrounded
        // fraction. Writing 3.0 avoids an integer division, which would give 0.
        QCOMPARE(*egitim.pay, 3.0 / 11);
        const Ofis::Kart guvenlik = tab->model()->kart(satiri(*tab, "kod", QStringLiteral("guvenlik")));
        // The mark follows the record, not the code: guvenlik has none here, yet the same code is
        // marked "Varsayılan" in the test without records.
        QCOMPARE(guvenlik.isaret, QString());
        QCOMPARE(guvenlik.dugmeEylemi, QStringLiteral("sil"));
        QCOMPARE(guvenlik.dugmeIpucu, QStringLiteral("Departmanı sil"));
    }

    // Without department records the eight built-in ones show, all marked
    // and none deletable; no active staff gives 0 and "0%".
    void withoutRecordsTheBuiltInOnesShow()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekmeyiAc<DepartmanlarTab>(*home, 2);
        QVERIFY(tab);
        auto *c = static_cast<KurumPersonelController *>(tab->controller());
        // Assigning to the controller's field is enough for the tab to rebuild its rows. The list
        // shown then ends in "diger" instead of "bilgi_islem", so the comparison below cannot pass
        // on the old rows.
        c->departmanlar = QList<Json>{};
        QTRY_COMPARE(kodlar(*tab), (QStringList{"yonetim", "egitim", "idari", "guvenlik", "temizlik", "sofor",
                                                "muhasebe", "diger"}));
        for (int i = 0; i < tab->model()->rowCount(); ++i) {
            QCOMPARE(tab->model()->kart(i).isaret, QStringLiteral("Varsayılan"));
            QVERIFY(tab->model()->kart(i).dugmeEylemi.isEmpty());
        }
        // The list is copied, changed and assigned back, so that the tab sees one new value rather
        // than edits inside the old one.
        QList<Json> pasifler = c->personeller();
        for (Json &r : pasifler)
            r["aktif"] = 0;
        c->personeller = pasifler;
        // The number of active staff is held apart from the list, so both are set to agree on
        // nobody being active.
        c->aktifSayisi = 0;
        QTRY_COMPARE(tab->model()->kart(1).deger, QStringLiteral("0"));
        QCOMPARE(tab->model()->kart(1).degerAlt, QStringLiteral("0%"));
        // Row 1 is egitim, which has 3 active staff in the scenario. With nobody active the share
        // would be 0 / 0, and a NaN would fail this comparison.
        QCOMPARE(*tab->model()->kart(1).pay, 0.0);
    }

    void deletingADepartmentAsksFirst_data()
    {
        QTest::addColumn<bool>("evet");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deletingADepartmentAsksFirst()
    {
        QFETCH(bool, evet);
        auto home = openHome(28, 1400);
        auto *tab = sekmeyiAc<DepartmanlarTab>(*home, 2);
        QVERIFY(tab);
        notifier->clear();
        // The answer must be in place before the action, because the question is asked while the
        // action runs. Clearing first makes the count of questions below cover this action alone.
        notifier->setNextAnswer(evet);
        tab->satirEylemiIste(satiri(*tab, "kod", QStringLiteral("bilgi_islem")), QStringLiteral("sil"));
        // A refused deletion leaves no sign to wait for, so this gives a wrongly sent request time
        // to appear before the count.
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Departmanı Sil"));
        QCOMPARE(notifier->asked().first().message,
                 QStringLiteral("\"Bilgi İşlem\" departmanı silinsin mi?\n\nBu departmana atanmış aktif personel "
                                "varsa silinemez."));
        const auto sent = requestsTo(kOrgYolu, QStringLiteral("departman_sil"));
        // The question comes in both cases; the answer alone decides whether a request follows.
        QCOMPARE(sent.size(), evet ? 1 : 0);
        if (!evet)
            return;
        // The question shows the name "Bilgi İşlem", but the request identifies the department by
        // its code.
        QCOMPARE(json::stringAt(sent.first().json, "kod"), QStringLiteral("bilgi_islem"));
        QCOMPARE(json::intAt(sent.first().json, "kurum_id"), 1);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Departman silindi"));
        QTRY_COMPARE(satiri(*tab, "kod", QStringLiteral("bilgi_islem")), -1);
    }

    // A blank name sends nothing and keeps the dialog; a name is sent and
    // its department joins the list.
    void addingADepartment()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekmeyiAc<DepartmanlarTab>(*home, 2);
        QVERIFY(tab);
        tab->formAc(QStringLiteral("ekle"));
        // A QPointer turns null if the dialog is deleted on closing, so the later wait can accept
        // both a hidden dialog and a destroyed one.
        QPointer<OfisFormDialog> d = acikForm(*tab);
        QVERIFY(d);
        QCOMPARE(d->form().baslik, QStringLiteral("Yeni Departman"));
        // Three spaces count as blank: the name is judged after trimming, not by its length.
        d->setDeger(QStringLiteral("ad"), QStringLiteral("   "));
        d->onayla();
        settle();
        QVERIFY(requestsTo(kOrgYolu, QStringLiteral("departman_ekle")).isEmpty());
        QVERIFY(d && d->isVisible());
        d->setDeger(QStringLiteral("ad"), QStringLiteral(" Kütüphane "));
        d->onayla();
        QTRY_VERIFY(!d || !d->isVisible());
        const auto sent = requestsTo(kOrgYolu, QStringLiteral("departman_ekle"));
        // One request in total, so this also confirms that the blank attempt sent nothing late.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent.first().json, "ad"), QStringLiteral("Kütüphane"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Departman eklendi: Kütüphane"));
        // The scenario's eight departments plus the new one.
        QTRY_VERIFY(tab->model()->rowCount() == 9);
    }

    // Positions under their department's header, sorted by character codes,
    // each with the active staff of its name; a position only the staff
    // carry is explained, a defined one removed after the question.
    void positionsByDepartment()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekmeyiAc<PozisyonlarTab>(*home, 3);
        QVERIFY(tab);
        // This position comes from the staff alone, so its row shows that staff and defined
        // positions have been merged.
        QTRY_VERIFY(satiri(*tab, "pozisyon", QStringLiteral("Servis Şoförü")) >= 0);
        QStringList egitim;
        for (int i = 0; i < tab->model()->rowCount(); ++i) {
            if (!tab->model()->grupMu(i) && json::stringAt(tab->model()->row(i), "departman") == u"egitim")
                egitim << json::stringAt(tab->model()->row(i), "pozisyon");
        }
        // By character code İ (U+0130) comes after M (U+004D), so İngilizce is last. Turkish
        // alphabetical order would put it between Fizik and Kimya.
        QCOMPARE(egitim, (QStringList{"Fizik Öğretmeni", "Kimya Öğretmeni", "Matematik Öğretmeni",
                                      "İngilizce Öğretmeni"}));
        const int fizik = satiri(*tab, "pozisyon", QStringLiteral("Fizik Öğretmeni"));
        QCOMPARE(tab->model()->kart(fizik).cip, QStringLiteral("1"));
        // Derived: explained, nothing asked or sent.
        notifier->clear();
        // The action is read from the card, so the test presses whatever the row itself offers for
        // a derived position.
        tab->satirEylemiIste(satiri(*tab, "pozisyon", QStringLiteral("Servis Şoförü")),
                             tab->model()->kart(satiri(*tab, "pozisyon", QStringLiteral("Servis Şoförü"))).dugmeEylemi);
        settle();
        QVERIFY(notifier->asked().isEmpty());
        QCOMPARE(lastSnackbar(), QStringLiteral("Bilgi|Bu pozisyon henüz tanımlı değil; mevcut personellerden türemiş."));
        // Defined: asked, then sent by its id; the staff's name keeps it shown.
        notifier->setNextAnswer(true);
        // The row number taken earlier still fits, since explaining a derived position changes no
        // rows.
        tab->satirEylemiIste(fizik, tab->model()->kart(fizik).dugmeEylemi);
        settle();
        // The notifier was cleared before the derived row was tried, so a single question belongs
        // to this deletion.
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Pozisyonu Sil"));
        QCOMPARE(notifier->asked().first().message,
                 QStringLiteral("\"Fizik Öğretmeni\" pozisyonu listeden kaldırılsın mı?\n(Mevcut personellerin "
                                "pozisyon bilgisi etkilenmez.)"));
        const auto sent = requestsTo(kOrgYolu, QStringLiteral("pozisyon_sil"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::intAt(sent.first().json, "id"), 3);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Pozisyon silindi"));
        // An id of 0 marks a position that only the staff carry. The row survives its deletion
        // because one active staff member still has the name, but it turns from defined into
        // derived.
        QTRY_COMPARE(json::intAt(tab->model()->row(satiri(*tab, "pozisyon", QStringLiteral("Fizik Öğretmeni"))), "id"),
                     0);
    }

    // A department without positions says so under its header, counted 0.
    void aDepartmentWithoutPositionsSaysSo()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekmeyiAc<PozisyonlarTab>(*home, 3);
        QVERIFY(tab);
        auto *c = static_cast<KurumPersonelController *>(tab->controller());
        QList<Json> deps = c->departmanlar();
        deps.append(Json{{"id", 30}, {"kod", "kutuphane"}, {"ad", "Kütüphane"}, {"varsayilan", 0}});
        c->departmanlar = deps;
        // The new department is last and has no positions, so its group fills the last two rows:
        // the header at n - 2 and the explanation at n - 1.
        QTRY_VERIFY(tab->model()->rowCount() > 0 && tab->model()->grupMu(tab->model()->rowCount() - 2));
        const int n = tab->model()->rowCount();
        QCOMPARE(tab->model()->kart(n - 2).baslik, QStringLiteral("Kütüphane"));
        QCOMPARE(tab->model()->kart(n - 2).sagMetin, QStringLiteral("0 pozisyon"));
        QCOMPARE(tab->model()->kart(n - 1).baslik, QStringLiteral("Bu departmanda henüz pozisyon yok"));
        // The explanation row is an ordinary card, not a header, so it must offer no action: there
        // is no position behind it to delete.
        QVERIFY(tab->model()->kart(n - 1).dugmeEylemi.isEmpty());
    }

    // Adds a name the staff already carry, which turns the derived row into a defined one. The
    // department is given by its code and the name is trimmed before sending.
    void addingAPosition()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekmeyiAc<PozisyonlarTab>(*home, 3);
        QVERIFY(tab);
        tab->formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> d = acikForm(*tab);
        QVERIFY(d);
        d->setDeger(QStringLiteral("departman"), QStringLiteral("sofor"));
        d->setDeger(QStringLiteral("pozisyon"), QStringLiteral(" Servis Şoförü "));
        d->onayla();
        QTRY_VERIFY(!d || !d->isVisible());
        const auto sent = requestsTo(kOrgYolu, QStringLiteral("pozisyon_ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent.first().json, "departman"), QStringLiteral("sofor"));
        QCOMPARE(json::stringAt(sent.first().json, "pozisyon"), QStringLiteral("Servis Şoförü"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Pozisyon eklendi: Servis Şoförü"));
        // The row was already there before the addition, so finding it proves nothing; an id above
        // 0 shows that it now has a record.
        QTRY_VERIFY(json::intAt(tab->model()->row(satiri(*tab, "pozisyon", QStringLiteral("Servis Şoförü"))), "id") > 0);
    }

    // widths() supplies the "width" column that the test fetches.
    void rendersAtThreeWidths_data() { widths(); }
    void rendersAtThreeWidths()
    {
        QFETCH(int, width);
        auto home = openHome(28, width);
        QVERIFY(sekmeyiAc<DepartmanlarTab>(*home, 2));
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_departmanlar"), width, 900);
        // The second tab opens in the same home, so this also covers switching from departments to
        // positions at each width.
        QVERIFY(sekmeyiAc<PozisyonlarTab>(*home, 3));
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_pozisyonlar"), width, 900);
    }
};

// The moc file is included below because a class with Q_OBJECT is declared in a .cpp file; without
// it the class's meta-object code would not be built.
NUVELA_REGISTER_TEST(PersonelOrganizasyonTest);
#include "personel_organizasyon_test.moc"
