// The column page's composing sections: a schedule row that picks a day and
// then its time, a row of buttons (a form, a preview block, a send whose
// label follows the state), a bound text field whose menu inserts through
// its owner and keeps the caret, a field with its own send, a live row with
// a bar, and side sections that move under the rest in a narrow window.
#include "kurum_sayfa_fixture.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/rx.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_form_paneli.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/time_picker.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Ofis;

namespace {
// State the page's sections and the test share. The lambdas of gonderimSayfasi() hold a raw
// pointer to it, so an instance has to outlive the page; the tests declare it first, and locals
// are destroyed in reverse order.
struct GonderimDurumu
{
    // Empty means no moment is chosen: the row then shows "Hemen" and the send button reads
    // "Gönder".
    Rx<std::optional<QDateTime>> an;
    Rx<QString> metin;
    // Where the menu's code goes in metin. A negative bas or son counts as the end of the text.
    Rx<MetinSecimi> secim;
    // Share of the live bar; a negative value means there is none, and the bar is hidden.
    Rx<double> oran{-1};
    int gonderim = 0;
    QStringList eklenen;
};

// Builds the page description around d: the lambdas read and write its fields, and the notifiers
// handed over tell the sections when to read again. Nothing is copied out of d at build time, so a
// test can change a field later and see the page follow.
Sayfa gonderimSayfasi(GonderimDurumu *d)
{
    Sayfa s;
    s.cerceve = false;
    s.duzen = Duzen::kolon;
    // The page has nothing to load, as its content comes from d; the load finishes at once and the
    // page does not report itself as loading.
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    s.yukleniyor = [](const KurumListeController &) { return false; };
    // Window width from which the side section stands beside the rest; the layout test uses 1300
    // and 700 to land on either side of it.
    s.yanEsigi = 1100;

    Bolum zaman;
    zaman.zamanSatiri.deger = [d](const KurumListeController &) { return d->an(); };
    // Takes an optional because the same handler serves choosing and clearing: the clear button
    // leaves d->an empty.
    zaman.zamanSatiri.secince = [d](KurumListeController &, std::optional<QDateTime> an) { d->an = an; };
    zaman.zamanSatiri.bosMetin = QStringLiteral("Hemen");
    zaman.zamanSatiri.onEk = QStringLiteral("Saat: ");
    // Without this signal the row would keep its old text and buttons after d->an changes.
    zaman.zamanSatiri.tazele = [d](KurumListeController &) { return d->an.notifier(); };

    Bolum form;
    form.formHesabi = [d](KurumListeController &) -> std::optional<SayfaFormu> {
        SayfaFormu f;
        // An empty confirm label leaves the form without a confirm button; its field is bound to
        // d->metin and needs no submit.
        f.form.onay.clear();
        Alan m;
        m.tur = AlanTuru::satirlar;
        m.anahtar = QStringLiteral("mesaj");
        m.etiket = QStringLiteral("Mesaj");
        // Limits typing alone. Text that the owner writes into metin may be longer, as the menu's
        // insertion is.
        m.enFazla = 10;
        m.ekMenu = Alan::EkMenu{{}, QStringLiteral("Ekle"), {{QStringLiteral("{ad}"), QStringLiteral("{ad} — Ad"), {}}},
                                [d](const QString &kod) {
                                    // The owner puts the code at the selection it keeps.
                                    QString t = d->metin();
                                    const MetinSecimi sec = d->secim();
                                    // Replaces the selected range with the code, or inserts it
                                    // when the range is empty. With "merhaba" and the caret at 3,
                                    // bas and son are both 3, nothing is removed, and the text
                                    // becomes "mer{ad}haba".
                                    const int bas = sec.bas < 0 ? int(t.size()) : sec.bas;
                                    const int son = sec.son < 0 ? int(t.size()) : sec.son;
                                    t.replace(bas, son - bas, kod);
                                    d->eklenen << kod;
                                    // Collapses the selection to a caret behind the code: 3 plus
                                    // the 4 characters of "{ad}" gives 7. It is set before metin,
                                    // so whatever reacts to the new text finds the new caret
                                    // already in place.
                                    d->secim = MetinSecimi{bas + int(kod.size()), bas + int(kod.size())};
                                    d->metin = t;
                                }};
        f.form.alanlar = {m};
        // Binds the field by its key; another key gets nullptr and stays unbound. The pointer
        // leads into d, so field and test work on the same value.
        f.bagli = [d](const QString &k) -> Rx<QString> * { return k == u"mesaj" ? &d->metin : nullptr; };
        f.secim = [d](const QString &k) -> Rx<MetinSecimi> * { return k == u"mesaj" ? &d->secim : nullptr; };
        return f;
    };

    BolumDugmesi onizle{.etiket = QStringLiteral("Önizle"), .ad = QStringLiteral("onizle")};
    onizle.cizgili = true;
    onizle.onizleme = [d](KurumListeController &) -> std::optional<Onizleme> {
        // Returning no preview keeps the dialog from opening at all, instead of showing an empty
        // one.
        if (d->metin().isEmpty())
            return std::nullopt;
        Onizleme o;
        o.baslik = QStringLiteral("Önizleme");
        o.kutuBasligi = QStringLiteral("Başlık");
        o.metin = d->metin();
        o.alt = QStringLiteral("3 alıcı");
        return o;
    };
    BolumDugmesi formDugmesi{.etiket = QStringLiteral("Kaydet"), .ad = QStringLiteral("kaydet")};
    // Must equal the key under which the form is put into s.formlar below, or the button has no
    // form to open.
    formDugmesi.form = QStringLiteral("kayit");
    BolumDugmesi gonder{.etiket = QStringLiteral("Gönder"), .ad = QStringLiteral("gonder")};
    gonder.calistir = [d](KurumListeController &) -> QCoro::Task<bool> {
        ++d->gonderim;
        co_return true;
    };
    // Recomputed when d->an changes, because the row lists that notifier in its degisimler.
    gonder.etiketHesabi = [d](KurumListeController &) { return d->an() ? QStringLiteral("Zamanla") : QStringLiteral("Gönder"); };
    Bolum dugmeler;
    dugmeler.dugmeler = {onizle, formDugmesi, gonder};
    dugmeler.degisimler = [d](KurumListeController &) { return QList<const RxSignal *>{d->an.notifier()}; };

    Bolum ilerleme;
    ilerleme.canliSatir = [d](KurumListeController &) {
        CanliSatir r;
        // The share is set for zero and above, so 0 still shows an empty bar while -1 leaves
        // r.oran unset.
        if (d->oran() >= 0)
            r.oran = d->oran();
        return r;
    };
    ilerleme.degisimler = [d](KurumListeController &) { return QList<const RxSignal *>{d->oran.notifier()}; };

    Bolum yan;
    yan.yan = true;
    yan.canliSatir = [](KurumListeController &) {
        CanliSatir r;
        r.parcalar = {{QStringLiteral("Toplam"), {}, true, false, QStringLiteral("yanParca")}};
        return r;
    };
    // The live row with the share comes before the side section, which has a live row too; the bar
    // test relies on this when it takes the first "canliOran" it finds.
    s.bolumler = {zaman, form, dugmeler, ilerleme, yan};

    SayfaFormu kayit;
    kayit.form.baslik = QStringLiteral("Kayıt");
    kayit.form.onay = QStringLiteral("Kaydet");
    Alan ad;
    ad.anahtar = QStringLiteral("ad");
    kayit.form.alanlar = {ad};
    kayit.ekle = [](Json) -> QCoro::Task<bool> { co_return true; };
    s.formlar.insert(QStringLiteral("kayit"), kayit);
    return s;
}

// Finds an open dialog of type T by object name; an empty name accepts any. Hidden dialogs are
// skipped, so one that is closed but not yet deleted does not match. Returns nullptr when there is
// none, which lets callers poll it with QTRY_VERIFY.
template <class T>
T *acikDialog(const QString &ad)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<T *>(w); d && d->isVisible() && (ad.isEmpty() || d->objectName() == ad))
            return d;
    return nullptr;
}
} // namespace

class OfisGonderimBolumleriTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpSignedIn(); }
    // A failed check returns from its test early and can leave a dialog open. Such leftovers are
    // deleted here, or acikDialog() could find them in the next test.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                delete w;
        tearDownPages();
    }

    // A day, then its hour and minute; cancelling the day keeps the moment;
    // the clear button takes it away; the send's label follows it.
    void scheduleRowPicksDayThenTime()
    {
        GonderimDurumu d;
        Sayfa s = gonderimSayfasi(&d);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(900, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *metin = page.findChild<QLabel *>(QStringLiteral("zamanMetni"));
        auto *sec = page.findChild<QPushButton *>(QStringLiteral("zamanlaDugmesi"));
        auto *temizle = page.findChild<QToolButton *>(QStringLiteral("zamanTemizle"));
        QVERIFY(metin && sec && temizle);
        QCOMPARE(metin->text(), QStringLiteral("Hemen"));
        QVERIFY(!temizle->isVisible());

        const QDate bugun = Clock::now().date();
        const QDate gun = bugun.addDays(3);
        // The answer has to be queued before the click, since the click is what asks for the day.
        DatePicker::answerNext(gun);
        sec->click();
        QDialog *saat = nullptr;
        QTRY_VERIFY((saat = acikDialog<QDialog>(QStringLiteral("saatDialogu"))));
        saat->findChild<TimePicker *>()->setTime(QTime(9, 30));
        saat->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        // The moment joins both answers: the day from the picker and 09:30 from the time dialog.
        QCOMPARE(d.an(), std::optional<QDateTime>(QDateTime(gun, QTime(9, 30))));
        QCOMPARE(metin->text(), QStringLiteral("Saat: ") + gun.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:30"));
        QCOMPARE(sec->text(), QStringLiteral("Değiştir"));
        QVERIFY(temizle->isVisible());
        QCOMPARE(page.findChild<BusyButton *>(QStringLiteral("gonder"))->text(), QStringLiteral("Zamanla"));
        // The day picker was offered today through 365 days ahead; the chosen day, three days on,
        // lies inside that range.
        QCOMPARE(DatePicker::lastRequest()->first, bugun);
        QCOMPARE(DatePicker::lastRequest()->last, bugun.addDays(365));

        // No answer stands for a cancelled picker. A moment is already set here, so a cancel that
        // wrote an empty value would show up in the next check.
        DatePicker::answerNext(std::nullopt);
        sec->click();
        QCOMPARE(d.an(), std::optional<QDateTime>(QDateTime(gun, QTime(9, 30))));

        temizle->click();
        QVERIFY(!d.an());
        QCOMPARE(metin->text(), QStringLiteral("Hemen"));
        QCOMPARE(page.findChild<BusyButton *>(QStringLiteral("gonder"))->text(), QStringLiteral("Gönder"));
    }

    // The preview opens only with something to show; the form button opens
    // the page's form; the send runs.
    void buttonRowOpensFormPreviewAndSend()
    {
        GonderimDurumu d;
        Sayfa s = gonderimSayfasi(&d);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(900, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // metin is still empty, so the preview lambda returns nothing and no dialog may appear.
        page.findChild<QPushButton *>(QStringLiteral("onizle"))->click();
        QVERIFY(!acikDialog<QDialog>(QStringLiteral("onizlemeDialogu")));
        d.metin = QStringLiteral("selam");
        page.findChild<QPushButton *>(QStringLiteral("onizle"))->click();
        QDialog *o = nullptr;
        QTRY_VERIFY((o = acikDialog<QDialog>(QStringLiteral("onizlemeDialogu"))));
        QCOMPARE(o->findChild<QLabel *>(QStringLiteral("onizlemeMesaji"))->text(), QStringLiteral("selam"));
        QCOMPARE(o->findChild<QLabel *>(QStringLiteral("onizlemeKutuBasligi"))->text(), QStringLiteral("Başlık"));
        QCOMPARE(o->findChild<QLabel *>(QStringLiteral("onizlemeAlti"))->text(), QStringLiteral("3 alıcı"));
        o->close();

        page.findChild<QPushButton *>(QStringLiteral("kaydet"))->click();
        OfisFormDialog *f = nullptr;
        // The type is enough to find the form here, so the name is left empty.
        QTRY_VERIFY((f = acikDialog<OfisFormDialog>({})));
        QCOMPARE(f->form().baslik, QStringLiteral("Kayıt"));
        f->reject();

        page.findChild<QPushButton *>(QStringLiteral("gonder"))->click();
        QTRY_COMPARE(d.gonderim, 1);
    }

    // Typing stops at the limit; the menu's entry goes through the owner,
    // may pass the limit, and the caret stands after it.
    void boundFieldMenuInsertsAtTheKeptSelection()
    {
        GonderimDurumu d;
        Sayfa s = gonderimSayfasi(&d);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(900, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *alan = page.findChild<QPlainTextEdit *>(QStringLiteral("alan_mesaj"));
        QVERIFY(alan);
        alan->setFocus();
        QTest::keyClicks(alan, QStringLiteral("merhaba"));
        QCOMPARE(d.metin(), QStringLiteral("merhaba"));
        QTextCursor cur = alan->textCursor();
        // Puts the caret behind "mer". Moving it in the field is enough to update d.secim, with
        // both ends at 3.
        cur.setPosition(3);
        alan->setTextCursor(cur);
        QCOMPARE(d.secim(), (MetinSecimi{3, 3}));

        auto *menu = page.findChild<QToolButton *>(QStringLiteral("ekMenu_mesaj"));
        QVERIFY(menu && menu->menu());
        // Triggers the action directly, so the popup menu, which would run its own event loop,
        // need not be opened.
        menu->menu()->actions().first()->trigger();
        QCOMPARE(d.eklenen, QStringList{QStringLiteral("{ad}")});
        QCOMPARE(d.metin(), QStringLiteral("mer{ad}haba"));
        QCOMPARE(alan->toPlainText(), QStringLiteral("mer{ad}haba")); // past the limit of 10
        QCOMPARE(alan->textCursor().position(), 7);

        // The text has 11 characters, already over the limit of 10, so even a key at its end must
        // add nothing.
        alan->moveCursor(QTextCursor::End);
        QTest::keyClicks(alan, QStringLiteral("x"));
        QCOMPARE(alan->toPlainText(), QStringLiteral("mer{ad}haba")); // typing still stops
    }

    // Each field's own button sends that field's text alone; a refusal keeps
    // the dialog, a success closes it; the form has no confirm button.
    void fieldsOwnSendClosesOnSuccess()
    {
        QStringList giden;
        // Result that both sends return, captured by reference so the test can turn refusal into
        // success between the two clicks.
        bool sonuc = false;
        Form f;
        f.baslik = QStringLiteral("Test");
        f.onay.clear();
        f.vazgec = QStringLiteral("Kapat");
        for (const QString &k : {QStringLiteral("telefon"), QStringLiteral("email")}) {
            Alan a;
            a.anahtar = k;
            // The key is captured by value because k ends with its loop pass, while the send runs
            // later; giden and sonuc live as long as the test.
            a.kendiDugmesi = Alan::KendiDugmesi{k + QStringLiteral(" gönder"), {}, {}, [&giden, &sonuc, k](QString deger) -> QCoro::Task<bool> {
                                                    giden << k + QStringLiteral("=") + deger;
                                                    co_return sonuc;
                                                }};
            f.alanlar.append(a);
        }
        auto *d = new OfisFormDialog(f, {});
        // Closing deletes the dialog, so d must not be used after a successful send; the QPointer
        // below takes over for that.
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        QVERIFY(!d->onayDugmesi()->isVisible());
        d->setDeger(QStringLiteral("telefon"), QStringLiteral("5xx"));
        d->setDeger(QStringLiteral("email"), QStringLiteral("a@b.c"));
        auto *sms = d->findChild<BusyButton *>(QStringLiteral("kendiDugmesi_telefon"));
        auto *eposta = d->findChild<BusyButton *>(QStringLiteral("kendiDugmesi_email"));
        QVERIFY(sms && eposta);
        sms->click();
        QTRY_COMPARE(giden, QStringList{QStringLiteral("telefon=5xx")});
        // The send has to be finished before the dialog is checked, or the check could pass while
        // the refusal is still on its way.
        QTRY_VERIFY(!sms->isBusy());
        QVERIFY(d->isVisible());
        QCOMPARE(d->girdi().value(QStringLiteral("telefon")), QStringLiteral("5xx"));
        sonuc = true;
        QPointer<OfisFormDialog> acik(d);
        eposta->click();
        // Accepts both states after closing: hidden with its deletion pending, or already deleted.
        QTRY_VERIFY(!acik || !acik->isVisible());
        QCOMPARE(giden.last(), QStringLiteral("email=a@b.c"));
    }

    // The bar follows the share; the side section stands beside the rest
    // from the threshold, under it below.
    void liveBarAndSideSections()
    {
        GonderimDurumu d;
        Sayfa s = gonderimSayfasi(&d);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(1300, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The first live row's bar (the side row has none set).
        QProgressBar *bar = page.findChildren<QProgressBar *>(QStringLiteral("canliOran")).value(0);
        d.oran = 0.5;
        QTRY_VERIFY(bar && bar->isVisible());
        // The bar counts in thousandths: a share of 0.5 becomes 500.
        QCOMPARE(bar->value(), 500);
        d.oran = -1;
        QVERIFY(!bar->isVisible());

        auto *yan = page.findChild<QLabel *>(QStringLiteral("yanParca"));
        auto *zaman = page.findChild<QWidget *>(QStringLiteral("zamanSatiri"));
        QVERIFY(yan && zaman);
        // Both widgets are mapped to the page because they may have different parents, whose own
        // coordinates cannot be compared. The margin of 100 pixels keeps a small indent from
        // counting as a second column.
        const auto yanSolda = [&] { return yan->mapTo(&page, QPoint()).x() > zaman->mapTo(&page, QPoint()).x() + 100; };
        QTRY_VERIFY(yanSolda());
        // 700 is below the threshold of 1100, so the side section must leave its column; the last
        // check then finds it lower than the schedule row.
        page.resize(700, 900);
        QTRY_VERIFY(!yanSolda());
        QTRY_VERIFY(yan->mapTo(&page, QPoint()).y() > zaman->mapTo(&page, QPoint()).y());
    }
};

NUVELA_REGISTER_TEST(OfisGonderimBolumleriTest);
#include "ofis_gonderim_bolumleri_test.moc"
