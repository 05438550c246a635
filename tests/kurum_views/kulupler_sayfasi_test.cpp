// The clubs page against the scenario service: the club list beside the
// chosen club's details and members, the two reads in turn, the club and
// member forms, their refusals and how it looks.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_iki_sayfa.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/pages/kurum_kulupler_view.h"
#include "theme/renkler.h"
#include "widgets/empty_state.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Ofis;
using namespace std::chrono_literals;

// One object serves all the tests: Qt Test calls init() before each test function and each data
// row, and cleanup() after it, so a test may not count on requests, snackbars or pages of an
// earlier one. QObject has to stand first among the bases, since moc demands it.
class KuluplerSayfasiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kSosyal = QStringLiteral("kurum/kurum/kurum_sosyal.php");

    // Null until the page has built its two panes. liste() and detay() dereference the result
    // unchecked, so a test calls them only after acildi() or its own wait has seen the panes.
    static OfisIkiSayfa *paneller(QWidget &page) { return page.findChild<OfisIkiSayfa *>(); }
    static OfisSayfaView *liste(QWidget &page) { return paneller(page)->birinci(); }
    static OfisSayfaView *detay(QWidget &page) { return paneller(page)->ikinci(); }
    // A label that is not there gives "<yok>" instead of an empty string, so a comparison with
    // QString() passes only when the label exists and has no text.
    static QString ustMetni(QWidget *pane, const char *ad)
    {
        auto *l = pane->findChild<QLabel *>(QLatin1String(ad));
        return l ? l->text() : QStringLiteral("<yok>");
    }
    // Titles in row order, so comparing the list checks the order and the number of the cards
    // along with their names.
    static QStringList basliklar(const OfisSayfaView *pane)
    {
        QStringList out;
        for (int i = 0; i < pane->model()->rowCount(); ++i)
            out << pane->model()->kart(i).baslik;
        return out;
    }
    // The club list loaded and shown.
    static bool acildi(KurumKuluplerView &page, int width = 1400)
    {
        // Sized before it is opened, because the width decides whether the panes stand side by
        // side (1400) or stack (500).
        page.resize(width, 800);
        return openPage(page, [&] {
            // The order of the conditions matters: paneller() is tested before liste() goes
            // through it, as the wait may ask while the page has no panes yet. The row count keeps
            // a load that brought nothing from passing as opened.
            return !page.controller()->yukleniyor() && paneller(page) && liste(page)->model()->rowCount() > 0;
        });
    }
    // Chooses a club as a user does, with a click on its card. The checks in here leave this
    // helper only, not the test that called it: after a failure the caller runs on to its next
    // check.
    static void kulupSec(QWidget &page, const QString &ad)
    {
        OfisSayfaView *l = liste(page);
        const int row = satir(*l, ad);
        QVERIFY2(row >= 0, qPrintable(ad));
        auto *list = l->findChild<OfisKartListesi *>();
        // A row may be in the model before the view has laid it out. Until its rectangle has a
        // real height, a click computed from it would miss the card.
        QTRY_VERIFY(list->visualRect(l->model()->index(row)).height() > 30);
        const QRect r = list->visualRect(l->model()->index(row));
        // visualRect() is in the viewport's coordinates, so the click goes to viewport() and not
        // to the list itself. The point is a third of the way in at mid-height: a card from 0 to
        // 300 is hit at x = 100.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + r.width() / 3, r.center().y()));
    }
    // A pane may hold several empty states with some of them hidden, so being found is not enough.
    // isVisible() also asks for visible parents, so the page has to be shown first. Null when no
    // message is on show.
    static EmptyState *gorunenBos(QWidget *pane)
    {
        for (EmptyState *e : pane->findChildren<EmptyState *>()) {
            if (e->isVisible())
                return e;
        }
        return nullptr;
    }
    // The reads and the writes share one path, so the method tells them apart. The order of the
    // requests is kept, and the tests index into it: the club read is 0 and the member read 1.
    QList<FakeService::Request> okumalar() const
    {
        QList<FakeService::Request> out;
        for (const auto &r : requestsTo(kSosyal)) {
            if (r.method == "GET")
                out << r;
        }
        return out;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The category's badge and colour, the member count over the maximum
    // (0 and 30 when missing), and the chosen club tinted in its colour.
    void clubCard_data()
    {
        QTest::addColumn<Json>("kulup");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<IconGlyph>("ikon");
        QTest::addColumn<QString>("sayi");
        QTest::newRow("sport") << Json{{"id", 1}, {"kategori", "spor"}, {"uye_sayisi", 12}, {"max_uye", 20}} << "Spor"
                               << Renkler::yesil << IconGlyph(MaterialIcon::sportsSoccer) << "12/20 üye";
        // Counts that arrive as strings are read as numbers: "3" and "15" give the same form as 3
        // and 15 would.
        QTest::newRow("science, counts as text") << Json{{"id", 1}, {"kategori", "bilim"}, {"uye_sayisi", "3"}, {"max_uye", "15"}}
                                                 << "Bilim" << Renkler::mavi << IconGlyph(MaterialIcon::science) << "3/15 üye";
        QTest::newRow("unknown") << Json{{"id", 1}, {"kategori", "edebiyat"}} << "Diğer" << Renkler::gri
                                 << IconGlyph(MaterialIcon::extension) << "0/30 üye";
        QTest::newRow("missing") << Json{{"id", 1}} << "Diğer" << Renkler::gri << IconGlyph(MaterialIcon::extension)
                                 << "0/30 üye";
        // A maximum of 0 that is present stays 0. The 30 stands in for a missing key only, so a
        // default applied to any falsy value would break this row.
        QTest::newRow("theatre") << Json{{"id", 1}, {"kategori", "kultur"}, {"max_uye", 0}} << "Kültür" << Renkler::kirmizi
                                 << IconGlyph(MaterialIcon::theaterComedy) << "0/0 üye";
    }
    void clubCard()
    {
        QFETCH(Json, kulup);
        QFETCH(QString, etiket);
        QFETCH(QColor, renk);
        QFETCH(IconGlyph, ikon);
        QFETCH(QString, sayi);
        // Two steps: the record gives a category code, then the table gives the code's label. An
        // unknown or missing category must already come out as a code that the table labels
        // "Diğer".
        const QString kod = KurumKuluplerView::kategorisi(kulup);
        QCOMPARE(KurumKuluplerView::kategoriler().etiket(kod), etiket);
        // Badge, colour and count must be the same in both states; the ground alone differs. An
        // invalid QColor() means no tint, which is not the same as white or transparent.
        for (bool secildi : {false, true}) {
            const Kart k = KurumKuluplerView::kulupKarti(kulup, secildi);
            QCOMPARE(k.rozet, ikon);
            QCOMPARE(k.rozetRenk, renk);
            QCOMPARE(k.satirlar.front().parcalar.front().metin, sayi);
            QCOMPARE(k.zemin, secildi ? renk : QColor());
        }
    }

    // A member's role chip and badge; anything else is a member; the
    // badge holds the name's first letter in Turkish capitals.
    void memberCard_data()
    {
        QTest::addColumn<Json>("uye");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("harf");
        // The lower-case "i" tells Turkish capitals from plain ones: it has to become "İ", where
        // the usual upper-casing gives "I".
        QTest::newRow("president") << Json{{"rol", "baskan"}, {"ogrenci_adi", "ipek Su"}} << "Başkan" << Renkler::kehribar << "İ";
        QTest::newRow("manager") << Json{{"rol", "yonetici"}, {"ogrenci_adi", "Emre"}} << "Yönetici" << Renkler::mavi << "E";
        QTest::newRow("member") << Json{{"rol", "uye"}, {"ogrenci_adi", "Can"}} << "Üye" << Renkler::gri << "C";
        // An empty name gives the same "?" as a missing one in the next row, and an unknown role
        // code takes the member's chip and grey.
        QTest::newRow("other role") << Json{{"rol", "kaptan"}, {"ogrenci_adi", ""}} << "Üye" << Renkler::gri << "?";
        QTest::newRow("no role, no name") << Json::object() << "Üye" << Renkler::gri << "?";
    }
    void memberCard()
    {
        QFETCH(Json, uye);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        QFETCH(QString, harf);
        const Kart k = KurumKuluplerView::uyeKarti(uye);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.cipRenk, renk);
        QCOMPARE(k.fotoRenk, renk);
        QCOMPARE(k.basHarfler, harf);
    }

    // The header's lines: "-" for a missing adviser, day or place; a
    // missing time shows nothing.
    void detailLines_data()
    {
        QTest::addColumn<Json>("kulup");
        QTest::addColumn<QString>("metin");
        QTest::newRow("all") << Json{{"danisman_adi", "Murat Demir"}, {"toplanti_gunu", "Çarşamba"}, {"toplanti_saati", "15:30"},
                                     {"mekan", "Lab"}}
                             << "Danışman: Murat Demir\nToplantı: Çarşamba 15:30\nMekan: Lab";
        QTest::newRow("none") << Json::object() << "Danışman: -\nToplantı: -\nMekan: -";
        // Day and time are filled in separately: the "-" stands for the day and the time still
        // follows it, giving "- 10:00". With neither, as in the row above, no blank trails the
        // "-".
        QTest::newRow("time only") << Json{{"toplanti_saati", "10:00"}} << "Danışman: -\nToplantı: - 10:00\nMekan: -";
    }
    void detailLines()
    {
        QFETCH(Json, kulup);
        QFETCH(QString, metin);
        QCOMPARE(KurumKuluplerView::detayMetni(kulup), metin);
    }

    // The clubs, then the members without a club at first; the detail pane
    // waits for a choice. Choosing a club asks both again, with its id, and
    // shows its header and only its members.
    void loadsInTurnAndChoosesAClub()
    {
        KurumKuluplerView page;
        QVERIFY(acildi(page));
        QVERIFY(paneller(page)->paneller()->yanYana());
        QCOMPARE(basliklar(liste(page)),
                 (QStringList{"Robotik Kulübü", "Basketbol Takımı", "Münazara Kulübü", "Resim Atölyesi"}));
        QCOMPARE(ustMetni(liste(page), "ustKartBasligi"), QStringLiteral("4 Kulüp"));
        // A copy of the reads so far, taken before any choice. Exactly two means the opening load
        // did not run twice.
        const auto ilk = okumalar();
        QCOMPARE(ilk.size(), 2);
        QCOMPARE(ilk[0].queryValue(QStringLiteral("action")), QStringLiteral("listele"));
        QCOMPARE(ilk[1].queryValue(QStringLiteral("action")), QStringLiteral("uyeler"));
        QVERIFY(ilk[1].queryValue(QStringLiteral("kulup_id")).isNull());
        QCOMPARE(liste(page)->model()->kart(0).satirlar.front().parcalar.front().metin, QStringLiteral("3/20 üye"));
        QCOMPARE(liste(page)->model()->kart(2).satirlar.front().parcalar.front().metin, QStringLiteral("0/15 üye"));
        EmptyState *bos = gorunenBos(detay(page));
        QVERIFY(bos);
        QCOMPARE(bos->message(), QStringLiteral("Detay görmek için bir kulüp seçin"));
        // The action buttons are found by "eylem_" and their label, so a changed label breaks the
        // lookup. The same pointer is used again after the choice, which needs the button to
        // survive the reload and be enabled in place.
        auto *uyeEkle = detay(page)->findChild<QAbstractButton *>(QStringLiteral("eylem_Üye Ekle"));
        QVERIFY(uyeEkle && !uyeEkle->isEnabled());

        // Drops the recorded opening reads, so that the count of two below belongs to the choice
        // alone.
        service->clear();
        kulupSec(page, QStringLiteral("Robotik Kulübü"));
        QTRY_COMPARE(basliklar(detay(page)), (QStringList{"Zeynep Arslan", "Emre Kaya", "Burak Çelik"}));
        // The titles can be right while the controller is still busy. Waiting for the end of the
        // load makes the list of reads final before it is counted.
        QTRY_VERIFY(!page.controller()->yukleniyor());
        const auto sonra = okumalar();
        QCOMPARE(sonra.size(), 2);
        QCOMPARE(sonra[1].queryValue(QStringLiteral("kulup_id")), QStringLiteral("1"));
        QCOMPARE(ustMetni(detay(page), "ustKartBasligi"), QStringLiteral("Robotik Kulübü"));
        QCOMPARE(ustMetni(detay(page), "ustKartAlt"),
                 QStringLiteral("Danışman: Murat Demir\nToplantı: Çarşamba 15:30\nMekan: Fizik Laboratuvarı"));
        QVERIFY(uyeEkle->isEnabled());
        // Blue is the colour clubCard_data() expects for "bilim"; the tint follows the club's
        // category and is not one fixed selection colour.
        QCOMPARE(liste(page)->model()->kart(0).zemin, Renkler::mavi);
        // A club without members says so.
        kulupSec(page, QStringLiteral("Münazara Kulübü"));
        QTRY_VERIFY(!page.controller()->yukleniyor() && liste(page)->model()->rowCount() == 4);
        QTRY_VERIFY(gorunenBos(detay(page)));
        // An empty member list has two texts: the hint to choose while no club is chosen, and this
        // one once a club without members is.
        QCOMPARE(gorunenBos(detay(page))->message(), QStringLiteral("Henüz üye eklenmedi"));
    }

    // Quick choices: the members empty on the switch and only the newest
    // club's reply fills them.
    void newestClubWins()
    {
        KurumKuluplerView page;
        QVERIFY(acildi(page));
        // The scenario still answers everything; reads that carry club 1 are merely held for 300
        // ms. The first choice's reply therefore lands after the second choice has been made.
        service->respond(kSosyal, [this](const FakeService::Request &r) {
            FakeService::Reply out = scenario->answer(r);
            if (r.queryValue(QStringLiteral("kulup_id")) == u"1")
                out.delay = 300ms;
            return out;
        });
        kulupSec(page, QStringLiteral("Robotik Kulübü"));
        // A choice reloads the clubs too, so the rows have to be back before the next one can be
        // looked up and clicked.
        QTRY_VERIFY(liste(page)->model()->rowCount() == 4);
        kulupSec(page, QStringLiteral("Basketbol Takımı"));
        QTRY_COMPARE(basliklar(detay(page)), QStringList{QStringLiteral("Ayşe Demir")});
        // 400 ms outlasts the 300 ms hold, so the late reply for club 1 has had time to arrive.
        // The same comparison before and after shows that it did not replace the newer club's
        // members.
        QTest::qWait(400);
        QCOMPARE(basliklar(detay(page)), QStringList{QStringLiteral("Ayşe Demir")});
        QCOMPARE(ustMetni(detay(page), "ustKartBasligi"), QStringLiteral("Basketbol Takımı"));
    }

    // The club form from the action row: the keys in the form's order, the
    // day as shown, the maximum a whole number (empty: 30); an empty name
    // sends nothing and says nothing, blanks go as typed.
    void addClub_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("max");
        // Letters end as the default 30, while the typed 0 of the next row is kept: no number and
        // the number zero are different cases.
        QTest::newRow("letters") << "Satranç" << "abc" << "30";
        QTest::newRow("zero") << "Satranç" << "0" << "0";
        // Two blanks are not an empty name. The form must neither trim them nor refuse them, and
        // the body below carries them unchanged.
        QTest::newRow("blanks") << "  " << "25" << "25";
    }
    void addClub()
    {
        QFETCH(QString, ad);
        QFETCH(QString, yazilan);
        QFETCH(QString, max);
        KurumKuluplerView page;
        QVERIFY(acildi(page));
        // What the opening says has been said before the form is tried.
        settle();
        notifier->clear();
        // Taken from the controller, so the expected body follows whichever institution init()
        // signed in.
        const qint64 kurum = page.controller()->kurumId();
        auto *dugme = page.findChild<QAbstractButton *>(QStringLiteral("eylem_Yeni Kulüp Ekle"));
        QVERIFY(dugme && dugme->isVisible());
        dugme->click();
        // The dialog may be deleted once it closes. QPointer turns null then, which is why the
        // later wait accepts either a null or a hidden dialog.
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("kategori")), QStringLiteral("spor"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("toplanti_gunu")), QStringLiteral("Pazartesi"));
        // Confirmed with the name still empty. settle() gives a wrongly sent request or message
        // the time to show up before the checks that there is none.
        dialog->onayla();
        settle();
        QVERIFY(requestsTo(kSosyal, QStringLiteral("ekle")).isEmpty());
        QVERIFY(notifier->snackbars().isEmpty());
        // Typed key by key, unlike the other fields, so that the field's own input handling meets
        // the letters. It is cleared first, or the keys would join whatever it already holds.
        auto *maxAlani = dialog->findChild<QLineEdit *>(QStringLiteral("alan_max_uye"));
        maxAlani->clear();
        QTest::keyClicks(maxAlani, yazilan);
        dialog->setDeger(QStringLiteral("kulup_adi"), ad);
        dialog->setDeger(QStringLiteral("kategori"), QStringLiteral("kultur"));
        dialog->setDeger(QStringLiteral("toplanti_gunu"), QStringLiteral("Perşembe"));
        dialog->setDeger(QStringLiteral("danisman_adi"), QStringLiteral("Ayşe Kaya"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // Compared as text, so the order of the keys counts, and so does max_uye being a bare
        // number and not a string. The first arg() fills %1; the second takes both strings at once
        // and fills %2 and %3.
        QCOMPARE(json::dumpString(requestsTo(kSosyal, QStringLiteral("ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"kulup_adi":"%2","kategori":"kultur","danisman_adi":"Ayşe Kaya",)"
                                R"("toplanti_gunu":"Perşembe","mekan":"","max_uye":%3,"aciklama":"","action":"ekle","tablo":"kulupler"})")
                     .arg(kurum)
                     .arg(ad, max));
        // The heading goes from 4 to 5 clubs without a manual reload, so a successful add has to
        // read the list again.
        QTRY_COMPARE(ustMetni(liste(page), "ustKartBasligi"), QStringLiteral("5 Kulüp"));
        QVERIFY2(notifier->snackbars().isEmpty(), qPrintable(lastSnackbar()));
    }

    // The member form of the chosen club: its id after the institution's,
    // the role's code; the count follows. A refusal keeps the dialog.
    void addMember()
    {
        KurumKuluplerView page;
        QVERIFY(acildi(page));
        const qint64 kurum = page.controller()->kurumId();
        kulupSec(page, QStringLiteral("Robotik Kulübü"));
        QTRY_COMPARE(detay(page)->model()->rowCount(), 3);
        // The reads use the same path as the form, and a queued reply goes to the next request
        // there. A read still to come would swallow the refusal meant for the form.
        QTRY_VERIFY(!page.controller()->yukleniyor());
        notifier->clear();
        service->enqueue(kSosyal, FakeService::json(Json{{"success", false}, {"message", "Kulüp dolu"}}));
        detay(page)->findChild<QAbstractButton *>(QStringLiteral("eylem_Üye Ekle"))->click();
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("rol")), QStringLiteral("uye"));
        dialog->setDeger(QStringLiteral("sinif"), QStringLiteral("9-B"));
        // A class without a student's name is not enough. Nothing is sent, so the queued refusal
        // is still waiting for the next confirmation.
        dialog->onayla();
        settle();
        QVERIFY(requestsTo(kSosyal, QStringLiteral("uye_ekle")).isEmpty());
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Deniz Kara"));
        dialog->setDeger(QStringLiteral("rol"), QStringLiteral("yonetici"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kulüp dolu"));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("ogrenci_adi")), QStringLiteral("Deniz Kara"));
        notifier->clear();
        // The queue is used up, so the scenario answers this time. The kept input is sent again as
        // it stands, which makes two "uye_ekle" requests: the refused one and the accepted one.
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto giden = requestsTo(kSosyal, QStringLiteral("uye_ekle"));
        QCOMPARE(giden.size(), 2);
        QCOMPARE(json::dumpString(giden.last().json),
                 QStringLiteral(R"({"kurum_id":%1,"kulup_id":1,"ogrenci_adi":"Deniz Kara","sinif":"9-B","rol":"yonetici","action":"uye_ekle","tablo":"kulupler"})")
                     .arg(kurum));
        QTRY_COMPARE(detay(page)->model()->rowCount(), 4);
        // The new member has to reach both panes: 3 rows become 4 in the detail, and the club's
        // card goes from 3/20 to 4/20.
        QTRY_COMPARE(liste(page)->model()->kart(0).satirlar.front().parcalar.front().metin, QStringLiteral("4/20 üye"));
        QVERIFY(notifier->snackbars().isEmpty());
    }

    // The panes stack on a narrow page: the club pane as tall as its four
    // clubs, the detail pane the rest; with no club chosen the hint stands
    // once, as the detail's empty text.
    void stackedWhenNarrow()
    {
        KurumKuluplerView page;
        QVERIFY(acildi(page, 500));
        OfisIkiPanel *p = paneller(page)->paneller();
        QVERIFY(!p->yanYana());
        OfisKartListesi *kulupler = liste(page)->kartListesi();
        // With a fixed policy the list takes its height from its size hint, so it shows all its
        // cards and leaves the scrolling to the pane around it.
        QCOMPARE(kulupler->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        // More than 160 px for four clubs means over 40 px a card on average, which rules out a
        // size hint from before the cards were measured.
        QTRY_VERIFY(kulupler->height() >= kulupler->sizeHint().height() && kulupler->sizeHint().height() > 4 * 40);
        QTRY_VERIFY(p->birinciKaydirma()->height() >= p->birinci()->sizeHint().height());
        QVERIFY(!p->birinciKaydirma()->verticalScrollBar()->isVisible());
        QVERIFY(p->ikinciKaydirma()->height() > p->height() / 3);
        // The subtitle label has to exist and be empty: a missing one would read "<yok>". The hint
        // thus stands in the empty state and not a second time up here.
        QCOMPARE(ustMetni(detay(page), "ustKartAlt"), QString());
        QCOMPARE(gorunenBos(detay(page))->message(), QStringLiteral("Detay görmek için bir kulüp seçin"));
        // Wide again, the list scrolls by itself in its full-height pane.
        page.resize(1400, 800);
        QTRY_VERIFY(p->yanYana());
        // QWIDGETSIZE_MAX is Qt's value for no limit. A height cap left over from the stacked
        // layout would keep the list short in the wide one.
        QCOMPARE(p->birinciKaydirma()->maximumHeight(), QWIDGETSIZE_MAX);
        QCOMPARE(kulupler->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    // A first load of which both reads fail is the page's failure with
    // "Tekrar Dene"; a failed club read alone is the club pane's.
    void failedFirstLoad_data()
    {
        QTest::addColumn<int>("bozuk");
        // The number of bad replies put in the queue. The clubs are read first, so one spoils the
        // club read alone and two spoil the member read as well.
        QTest::newRow("both") << 2;
        QTest::newRow("clubs only") << 1;
    }
    void failedFirstLoad()
    {
        QFETCH(int, bozuk);
        FakeService::Reply r;
        // A page of HTML where JSON is expected, so the reply arrives but cannot be read as data.
        r.body = "<html>hata</html>";
        // Queued before the page exists, because opening it starts the reads.
        for (int i = 0; i < bozuk; ++i)
            service->enqueue(kSosyal, r);
        KurumKuluplerView page;
        page.resize(1400, 800);
        // acildi() waits for rows that will not come here. Two reads are expected in both cases,
        // so the members are asked for even after the club read has failed.
        QVERIFY(openPage(page, [&] { return okumalar().size() == 2 && !page.controller()->yukleniyor(); }));
        EmptyState *e = bozuk == 2 ? gorunenBos(&page) : gorunenBos(liste(page));
        QVERIFY(e && !e->message().isEmpty());
        // The page's own failure is set only when both reads fail. With one bad reply it stays
        // empty and the panes stay on show.
        QCOMPARE(page.controller()->hata().isEmpty(), bozuk == 1);
        if (bozuk == 1)
            QVERIFY(paneller(page)->isVisible());
        // The failure is cleared and the load started again by hand. The bad replies are used up,
        // so the scenario answers and the four clubs appear.
        page.controller()->hata.set({});
        Guarded::start(page.controller()->yukle(true));
        QTRY_COMPARE(liste(page)->model()->rowCount(), 4);
    }

    void secondInstitutionSeesItsOwn()
    {
        // Replaces the sign-in made by init() and has to come before the page, whose first load
        // already asks for the institution's clubs.
        signInSecond();
        KurumKuluplerView page;
        QVERIFY(acildi(page));
        QCOMPARE(basliklar(liste(page)), QStringList{QStringLiteral("Satranç Kulübü")});
        QCOMPARE(liste(page)->model()->kart(0).rozetRenk, Renkler::gri);
        kulupSec(page, QStringLiteral("Satranç Kulübü"));
        QTRY_COMPARE(basliklar(detay(page)), QStringList{QStringLiteral("Mert Yılmaz")});
    }

    // Closed while its reply is held back: nothing is touched.
    void closedWhileHeldBack()
    {
        closedWhileHeld<KurumKuluplerView>(
            kSosyal, [](KurumKuluplerView &next) { return acildi(next) && liste(next)->model()->rowCount() == 4; });
    }

    // In the home at 500 px the detail pane holds its header and the hint
    // without a scroll bar while no club is chosen: the failure state it
    // does not show takes no height.
    void detailPaneFitsWithoutAChoice()
    {
        auto home = openHome(0, 500);
        KurumAuthController::bul()->changeTabDesktop(53);
        KurumKuluplerView *page = nullptr;
        // The tab's page may be created after the switch, so the lookup is repeated until it
        // succeeds. The inner parentheses mark the assignment as meant.
        QTRY_VERIFY((page = home->findChild<KurumKuluplerView *>()));
        QTRY_VERIFY(!page->controller()->yukleniyor() && paneller(*page) && liste(*page)->model()->rowCount() == 4);
        settle();
        OfisIkiPanel *p = paneller(*page)->paneller();
        QVERIFY(!p->yanYana());
        QCOMPARE(gorunenBos(detay(*page))->message(), QStringLiteral("Detay görmek için bir kulüp seçin"));
        QVERIFY(!p->ikinciKaydirma()->verticalScrollBar()->isVisible());
        // A chosen club's members still scroll in the pane when they need to.
        kulupSec(*page, QStringLiteral("Robotik Kulübü"));
        QTRY_COMPARE(detay(*page)->model()->rowCount(), 3);
        settle();
        // The counterpart of the check above: three members need more height than the stacked
        // detail pane has, so a scroll bar that was switched off for good would fail here.
        QVERIFY(p->ikinciKaydirma()->verticalScrollBar()->isVisible());
    }

    void screenshots_data() { widths(); }
    void screenshots()
    {
        QFETCH(int, width);
        auto home = openHome(0, width);
        KurumAuthController::bul()->changeTabDesktop(53);
        KurumKuluplerView *page = nullptr;
        QTRY_VERIFY((page = home->findChild<KurumKuluplerView *>()));
        QTRY_VERIFY(!page->controller()->yukleniyor() && paneller(*page) && liste(*page)->model()->rowCount() == 4);
        kulupSec(*page, QStringLiteral("Robotik Kulübü"));
        QTRY_COMPARE(detay(*page)->model()->rowCount(), 3);
        settle();
        // The whole home is captured, not the page alone, so the picture shows the page in its
        // surroundings at the given width.
        TestSupport::saveScreenshot(home.get(), QStringLiteral("kulupler"), width, 900);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
NUVELA_REGISTER_TEST(KuluplerSayfasiTest);
#include "kulupler_sayfasi_test.moc"
