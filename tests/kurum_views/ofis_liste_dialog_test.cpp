#include "kurum_sayfa_fixture.h"
#include "support/test_main.h"

#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "widgets/busy_button.h"
#include "widgets/empty_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCoroTimer>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

using namespace Ofis;

namespace {
// What the on-demand read answers: rows after `ms`, or a refusal.
struct Cevap
{
    Json satirlar = Json::array();
    bool ret = false;
    int ms = 0;
};

QCoro::Task<ApiResponse> cevapla(Cevap c)
{
    QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(c.ms));
    co_await std::move(t);
    ApiResponse r;
    r.statusCode = 200;
    r.success = !c.ret;
    r.message = c.ret ? QStringLiteral("Liste alınamadı") : QString();
    r.data = c.ret ? Json{{"success", false}, {"message", "Liste alınamadı"}} : Json{{"success", true}, {"data", c.satirlar}};
    co_return r;
}

QCoro::Task<> sonucsuzIste(QCoro::Task<bool> is)
{
    co_await std::move(is);
}

Json aday(int id, const char *ad)
{
    return Json{{"id", id}, {"ad", ad}};
}

QString gorunen(OfisListeDialog *d)
{
    QWidget *w = d->sayfa()->findChild<QStackedWidget *>(QStringLiteral("listeAlani"))->currentWidget();
    if (auto *e = qobject_cast<EmptyState *>(w))
        return (e->isFailure() ? QStringLiteral("hata:") : QStringLiteral("bos:")) + e->message();
    return w->objectName() == QStringLiteral("kartListesi") ? QStringLiteral("kartlar") : QStringLiteral("yukleniyor");
}
} // namespace

// The list dialog of the kit: a page of one on-demand read (its spinner,
// empty text and failure of that read only), the ticks and the confirm
// that stays busy until its reply; and the forms' choices that follow a list.
class OfisListeDialogTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    std::shared_ptr<Cevap> cevap;
    std::shared_ptr<KurumListeController> c;

    Sayfa adaylar(bool secim)
    {
        Sayfa s;
        s.liste = QStringLiteral("adaylar");
        s.kart = satirKarti(MaterialIcon::person, QColor(Qt::darkGreen), "ad", "ad");
        s.bosMetin = QStringLiteral("Aday yok");
        s.secim = secim;
        s.hepsiMetni = [](qsizetype n) { return QStringLiteral("Tümünü Seç (%1)").arg(n); };
        s.yukle = [](KurumListeController &k) { return sonucsuzIste(k.iste(QStringLiteral("adaylar"), 7)); };
        s.yukleniyor = [](const KurumListeController &k) { return k.isteniyor(QStringLiteral("adaylar")); };
        return s;
    }

private Q_SLOTS:
    void init()
    {
        setUpSignedIn();
        cevap = std::make_shared<Cevap>();
        Sayfa kaynak;
        Okuma o;
        o.liste = QStringLiteral("adaylar");
        o.parametreli = [c = cevap](const Baglam &, const Json &) { return cevapla(*c); };
        kaynak.okumalar = {o};
        c = KurumListeController::sayfaIcin(kaynak);
    }
    void cleanup()
    {
        c.reset();
        tearDownPages();
    }

    // The spinner while the read runs, its empty text only after an empty
    // reply, its failure with "Tekrar Dene", which asks it again.
    void ownReadSpinnerEmptyAndFailure()
    {
        cevap->ms = 150;
        QPointer<OfisListeDialog> d = OfisListeDialog::ac(c, adaylar(false), {.baslik = QStringLiteral("Adaylar")}, nullptr);
        QCOMPARE(gorunen(d), QStringLiteral("yukleniyor"));
        QTRY_COMPARE(gorunen(d), QStringLiteral("bos:Aday yok"));
        delete d;

        cevap->ret = true;
        d = OfisListeDialog::ac(c, adaylar(false), {.baslik = QStringLiteral("Adaylar")}, nullptr);
        QTRY_COMPARE(gorunen(d), QStringLiteral("hata:Liste alınamadı"));
        *cevap = {Json::array({aday(1, "Ada")}), false, 100};
        d->sayfa()->findChild<QPushButton *>(QStringLiteral("retryButton"))->click();
        QTRY_COMPARE(gorunen(d), QStringLiteral("yukleniyor"));
        QTRY_COMPARE(gorunen(d), QStringLiteral("kartlar"));
        delete d;
    }

    // Opened over the rows as last loaded: nothing is asked, the cards show
    // at once and follow the list.
    void overTheRowsAsLoaded()
    {
        cevap->ms = 150;
        c->liste(QStringLiteral("adaylar")).set(QList<Json>{aday(1, "Ada"), aday(2, "Bora")});
        Sayfa s = adaylar(false);
        s.yukle = {};
        s.yukleniyor = {};
        QPointer<OfisListeDialog> d = OfisListeDialog::yuklenenleAc(*c, s, {.baslik = QStringLiteral("Adaylar")}, nullptr);
        QCOMPARE(gorunen(d), QStringLiteral("kartlar"));
        QCOMPARE(d->sayfa()->model()->rowCount(), 2);
        QVERIFY(!c->isteniyor(QStringLiteral("adaylar")));
        c->liste(QStringLiteral("adaylar")).set(QList<Json>{aday(2, "Bora")});
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), 1);
        delete d;
    }

    // The confirm counts the ticks, is busy until its reply (a second press
    // sends nothing), keeps the dialog and ticks on a refusal and closes on a success.
    void confirmKeepsTheTicksOnARefusal()
    {
        cevap->satirlar = Json::array({aday(1, "Ada"), aday(2, "Berk"), aday(3, "Cem")});
        QList<QList<qint64>> giden;
        bool kabul = false;
        OfisListeDialog::Duzen duzen;
        duzen.baslik = QStringLiteral("Ata");
        duzen.kapat = QStringLiteral("İptal");
        duzen.onayMetni = [](qsizetype n) { return QStringLiteral("Ata (%1)").arg(n); };
        duzen.onay = [&giden, &kabul](QList<qint64> ids) -> QCoro::Task<bool> {
            giden.append(ids);
            QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(100));
            co_await std::move(t);
            co_return kabul;
        };
        QPointer<OfisListeDialog> d = OfisListeDialog::ac(c, adaylar(true), duzen, nullptr);
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), 3);
        auto *hepsi = d->findChild<QCheckBox *>(QStringLiteral("hepsiniSec"));
        QCOMPARE(hepsi->text(), QStringLiteral("Tümünü Seç (3)"));
        BusyButton *ata = d->onayDugmesi();
        QVERIFY(!ata->isEnabled());
        OfisSecim *secim = d->sayfa()->isaretliler();
        secim->sec(3, true);
        secim->sec(1, true);
        QCOMPARE(ata->text(), QStringLiteral("Ata (2)"));
        ata->click();
        ata->click();
        QVERIFY(ata->isBusy());
        QTRY_VERIFY(!ata->isBusy());
        QCOMPARE(giden, (QList<QList<qint64>>{{3, 1}}));
        QVERIFY(d && d->isVisible());
        QCOMPARE(secim->secilenler(), (QList<qint64>{3, 1}));
        kabul = true;
        ata->click();
        QTRY_VERIFY(!d);
        QCOMPARE(giden.size(), 2);
    }

    // The ticks' bar over the list: the rows it opens ticked with, its count
    // of the shown rows, "Tümü" and "Hiçbiri"; the line under the title; the
    // second button closing the dialog before its work.
    void tickBarAndSecondButton()
    {
        cevap->satirlar = Json::array({aday(1, "Ada"), aday(2, "Berk"), aday(3, "Cem")});
        int ikinci = 0;
        OfisListeDialog::Duzen duzen;
        duzen.baslik = QStringLiteral("Ada Yılmaz");
        duzen.altBaslik = QStringLiteral("Analiz PDF — Sınav Seçin");
        duzen.bant = QColor(Qt::blue);
        duzen.secimMetni = [](qsizetype n, qsizetype hepsi) { return QStringLiteral("%1 / %2 seçili").arg(n).arg(hepsi); };
        duzen.isaretli = [](const Json &r) { return satirId(r) == 2; };
        duzen.ikinci = {QStringLiteral("Sadece Bu"), MaterialIcon::description, [&ikinci](OfisListeDialog &d) {
                            QVERIFY(!d.isVisible());
                            ++ikinci;
                        }};
        duzen.onayMetni = [](qsizetype n) { return QStringLiteral("Oluştur (%1)").arg(n); };
        duzen.onay = [](QList<qint64>) -> QCoro::Task<bool> { co_return true; };
        QPointer<OfisListeDialog> d = OfisListeDialog::ac(c, adaylar(true), duzen, nullptr);
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), 3);
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("listeAltBasligi"))->text(), duzen.altBaslik);
        QVERIFY(!d->findChild<QCheckBox *>(QStringLiteral("hepsiniSec")) ||
                !d->findChild<QCheckBox *>(QStringLiteral("hepsiniSec"))->isVisibleTo(d));
        OfisSecim *secim = d->sayfa()->isaretliler();
        QTRY_COMPARE(secim->secilenler(), (QList<qint64>{2}));
        QCOMPARE(d->secimYazisi()->text(), QStringLiteral("1 / 3 seçili"));
        QCOMPARE(d->onayDugmesi()->text(), QStringLiteral("Oluştur (1)"));
        d->findChild<QPushButton *>(QStringLiteral("secimHepsi"))->click();
        QCOMPARE(secim->secilenler(), (QList<qint64>{2, 1, 3}));
        QCOMPARE(d->secimYazisi()->text(), QStringLiteral("3 / 3 seçili"));
        d->findChild<QPushButton *>(QStringLiteral("secimHicbiri"))->click();
        QCOMPARE(d->secimYazisi()->text(), QStringLiteral("0 / 3 seçili"));
        QVERIFY(!d->onayDugmesi()->isEnabled());
        d->findChild<QPushButton *>(QStringLiteral("ikinciDugme"))->click();
        QCOMPARE(ikinci, 1);
        QTRY_VERIFY(!d);
    }

    // Ticks that send one by one: the rows' own ticks put in place without a
    // send, each tick sending its row and state at once, a tick while one is
    // on its way put back, a refusal putting the tick back and a success
    // closing the dialog; no select-all over such ticks.
    void ticksSendOneByOne()
    {
        cevap->satirlar = Json::array({aday(1, "Ada"), Json{{"id", 2}, {"ad", "Berk"}, {"bitti", 1}}, aday(3, "Cem")});
        QList<std::pair<qint64, bool>> giden;
        bool kabul = false;
        OfisListeDialog::Duzen duzen;
        duzen.isaretli = [](const Json &r) { return json::intAt(r, "bitti") == 1; };
        duzen.tikGonder = [&giden, &kabul](qint64 id, bool secili) -> QCoro::Task<bool> {
            giden.append({id, secili});
            QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(100));
            co_await std::move(t);
            co_return kabul;
        };
        Sayfa s = adaylar(true);
        s.secimCubugu = false;
        QPointer<OfisListeDialog> d = OfisListeDialog::ac(c, s, duzen, nullptr);
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), 3);
        QVERIFY(!d->findChild<QCheckBox *>(QStringLiteral("hepsiniSec")));
        OfisSecim *secim = d->sayfa()->isaretliler();
        QCOMPARE(secim->secilenler(), QList<qint64>{2});
        QVERIFY(giden.isEmpty());
        secim->sec(2, false);
        QVERIFY(!d->sayfa()->isEnabled());
        secim->sec(3, true); // while the first is on its way
        QVERIFY(!secim->secili(3));
        QTRY_VERIFY(d->sayfa()->isEnabled());
        QCOMPARE(giden, (QList<std::pair<qint64, bool>>{{2, false}}));
        QVERIFY(d && d->isVisible());
        QVERIFY(secim->secili(2)); // refused: back as it was
        kabul = true;
        secim->sec(1, true);
        QTRY_VERIFY(!d);
        QCOMPARE(giden.last(), (std::pair<qint64, bool>{1, true}));
    }

    // Declared so, a press outside closes the dialog and reaches nothing
    // behind it, while presses inside it and its ticks keep it open;
    // otherwise it is modal.
    void pressOutsideCloses()
    {
        cevap->satirlar = Json::array({aday(1, "Ada"), aday(2, "Berk")});
        QWidget pencere;
        pencere.resize(900, 700);
        auto *arkada = new QPushButton(QStringLiteral("Arkada"), &pencere);
        arkada->setGeometry(20, 20, 120, 40);
        int basildi = 0;
        connect(arkada, &QPushButton::clicked, &pencere, [&basildi] { ++basildi; });
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));

        QPointer<OfisListeDialog> modal = OfisListeDialog::ac(c, adaylar(true), {.baslik = QStringLiteral("Seç")}, &pencere);
        QVERIFY(modal->isModal() || modal->windowModality() != Qt::NonModal);
        delete modal;

        OfisListeDialog::Duzen duzen;
        duzen.baslik = QStringLiteral("Seç");
        duzen.secimMetni = [](qsizetype n, qsizetype hepsi) { return QStringLiteral("%1 / %2").arg(n).arg(hepsi); };
        duzen.disaTiklayincaKapanir = true;
        QPointer<OfisListeDialog> d = OfisListeDialog::ac(c, adaylar(true), duzen, &pencere);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), 2);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("secimHepsi")), Qt::LeftButton);
        QTest::mouseClick(d->secimYazisi(), Qt::LeftButton);
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->secimYazisi()->text(), QStringLiteral("2 / 2"));
        QTest::mouseClick(arkada, Qt::LeftButton);
        QTRY_VERIFY(!d);
        QCOMPARE(basildi, 0);
        QTest::mouseClick(arkada, Qt::LeftButton);
        QCOMPARE(basildi, 1);
    }

    // A closed dialog whose confirm is still waiting takes its reply quietly.
    void closedWhileConfirming()
    {
        cevap->satirlar = Json::array({aday(1, "Ada")});
        OfisListeDialog::Duzen duzen;
        duzen.onay = [](QList<qint64>) -> QCoro::Task<bool> {
            QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(100));
            co_await std::move(t);
            co_return true;
        };
        QPointer<OfisListeDialog> d = OfisListeDialog::ac(c, adaylar(true), duzen, nullptr);
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), 1);
        d->sayfa()->isaretliler()->sec(1, true);
        d->onayDugmesi()->click();
        delete d;
        QTest::qWait(200);
    }

    // Choices made from a loaded list's rows follow it while the form is
    // open, after the declared ones; the empty list's button opens the form.
    void choicesFollowTheirList()
    {
        Sayfa s = adaylar(false);
        Alan a;
        a.tur = AlanTuru::secim;
        a.anahtar = QStringLiteral("aday");
        a.etiket = QStringLiteral("Aday");
        a.secenekler = {{QString(), QStringLiteral("Seçilmedi")}};
        a.secenekListesi = QStringLiteral("adaylar");
        a.secenekMetni = [](const Json &r) -> QString { return json::stringAt(r, "ad") + QStringLiteral(" *"); };
        Form f;
        f.baslik = QStringLiteral("Seç");
        f.alanlar = {a};
        s.formlar.insert(QStringLiteral("ekle"), SayfaFormu{f, {}, [](Json) -> QCoro::Task<bool> { co_return true; }});
        s.bosDugmesi = {QStringLiteral("İlk Adayı Ekle"), MaterialIcon::add, QColor(), QStringLiteral("ekle")};
        QPointer<OfisListeDialog> d = OfisListeDialog::ac(c, s, {.baslik = QStringLiteral("Adaylar")}, nullptr);
        QTRY_COMPARE(gorunen(d), QStringLiteral("bos:Aday yok"));
        d->sayfa()->findChild<QPushButton *>(QStringLiteral("emptyStateAction"))->click();
        QPointer<OfisFormDialog> form = d->findChild<OfisFormDialog *>();
        QVERIFY(form);
        auto *combo = form->findChild<QComboBox *>(QStringLiteral("alan_aday"));
        QCOMPARE(combo->count(), 1);
        c->liste(QStringLiteral("adaylar")) = QList<Json>{aday(4, "Deniz"), aday(5, "Ece")};
        QTRY_COMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("Seçilmedi"));
        QCOMPARE(combo->itemText(2), QStringLiteral("Ece *"));
        delete d;
    }
};

NUVELA_REGISTER_TEST(OfisListeDialogTest);
#include "ofis_liste_dialog_test.moc"
