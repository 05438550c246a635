// The pre-registration page against the scenario service: its state cards
// and filter, the application cards and their state buttons, the form, its
// refusals and how it looks.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/pages/kurum_on_kayit_view.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/date_picker.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"
#include "core/guarded.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

using namespace Ofis;
using namespace std::chrono_literals;

// Runs the page against the fixture's fake service and checks both what it shows and what it
// sends. A typical test opens the page with ac, presses a state card or a button painted on an
// application card, waits for the request, and then for the reloaded model. A reply put in the
// service's queue takes the place of the scenario's answer for the next request to that address,
// so the moment of queueing decides which request it meets. The mapping from a row to a card is
// tested apart, through basvuruKarti, without a page.
class OnKayitSayfasiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kIletisim = QStringLiteral("kurum/kurum/kurum_iletisim.php");

    // Null when the page has no card for the label; stateCardsFilter relies on that to show that
    // there is no "Tümü" card.
    static StatCard *durumKarti(QWidget &page, const QString &etiket)
    {
        return page.findChild<StatCard *>(QStringLiteral("ozet_") + etiket);
    }
    // Always in the order of the list below, so a result such as 1, 0, 2, 1, 1 reads as waiting,
    // interview, accepted, rejected, enrolled. All five cards must exist, as each is used without
    // a check.
    static QStringList sayilar(QWidget &page)
    {
        QStringList out;
        for (const char *e : {"Bekliyor", "Görüşme", "Kabul", "Reddedildi", "Kayıt Yapıldı"})
            out << durumKarti(page, QString::fromUtf8(e))->value();
        return out;
    }
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << page.model()->kart(i).baslik;
        return out;
    }
    // Joins label and action, as in "Reddet>red", so that one comparison covers the texts, the
    // actions and their order.
    static QStringList dugmeler(const Kart &k)
    {
        QStringList out;
        for (const KartEylemi &e : k.altDugmeler)
            out << e.etiket + u'>' + e.eylem;
        return out;
    }
    // Presses the foot button `etiket` of the card titled `baslik`.
    static bool dugmeyeBas(OfisSayfaView &page, const QString &baslik, const QString &etiket)
    {
        // The foot buttons are painted by the delegate and are no widgets, so the press asks the
        // delegate for the same geometry the row is drawn with and clicks the viewport there. The
        // row must already be laid out. False means that the row or the button is missing; true
        // means that a click was sent, not that it had an effect.
        const int row = satir(page, baslik);
        if (row < 0)
            return false;
        auto *list = page.findChild<OfisKartListesi *>();
        const Kart k = page.model()->kart(row);
        // The open state belongs to the geometry: an opened card is laid out with its extra lines.
        const auto g = OfisKartDelegate::geometri(list->visualRect(page.model()->index(row)), k, page.model()->acik(row));
        // The card's buttons and their rectangles are matched by index, so the walk ends with the
        // shorter of the two lists.
        for (qsizetype i = 0; i < k.altDugmeler.size() && i < g.altDugmeler.size(); ++i) {
            if (k.altDugmeler[i].etiket == etiket) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, g.altDugmeler[i].center());
                return true;
            }
        }
        return false;
    }
    // Tests compare the size of this list to prove that a press sent exactly one request, or none.
    QList<FakeService::Request> durumIstekleri() const { return requestsTo(kIletisim, QStringLiteral("durum_guncelle")); }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // Each state's label, colour and buttons; a code outside the table shows
    // itself in grey with none; a row without a state is waiting.
    void applicationCard_data()
    {
        QTest::addColumn<Json>("durum");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QStringList>("dugme");
        QTest::newRow("bekliyor") << Json("bekliyor") << "Bekliyor" << Renkler::turuncu
                                  << QStringList{"Reddet>red", "Görüşme>gorusme"};
        QTest::newRow("gorusme") << Json("gorusme") << "Görüşme" << Renkler::mavi
                                 << QStringList{"Reddet>red", "Kabul>kabul"};
        QTest::newRow("kabul") << Json("kabul") << "Kabul" << Renkler::yesil << QStringList{"Kayıt Yap>kayit"};
        QTest::newRow("red") << Json("red") << "Reddedildi" << Renkler::kirmizi << QStringList{};
        QTest::newRow("kayit") << Json("kayit") << "Kayıt Yapıldı" << QColor(0xFF009688) << QStringList{};
        QTest::newRow("arsiv") << Json("arsiv") << "arsiv" << Renkler::gri << QStringList{};
        // A null here is a marker for the test below, which then leaves the key out of the row
        // altogether.
        QTest::newRow("missing") << Json() << "Bekliyor" << Renkler::turuncu
                                 << QStringList{"Reddet>red", "Görüşme>gorusme"};
    }
    void applicationCard()
    {
        QFETCH(Json, durum);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        QFETCH(QStringList, dugme);
        // The name starts with a small dotted i on purpose: plain upper-casing would give "I",
        // while Turkish rules give "İ".
        Json r{{"id", 4}, {"ogrenci_adi", "ilkay Demir"}, {"basvurulan_sinif", "9. Sınıf"},
               {"basvuru_tarihi", "2024-05-01 10:30:00"}};
        if (!durum.is_null())
            r["durum"] = durum;
        const Kart k = KurumOnKayitView::basvuruKarti(r);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.cipRenk, renk);
        // The avatar takes the colour of the state chip, so the two must change together.
        QCOMPARE(k.fotoRenk, renk);
        QCOMPARE(k.basHarfler, QStringLiteral("İ")); // Turkish capital
        QCOMPARE(k.baslik, QStringLiteral("ilkay Demir"));
        // The time is cut from "2024-05-01 10:30:00", leaving the ten characters of the date.
        QCOMPARE(k.satirlar.front().parcalar.front().metin, QStringLiteral("9. Sınıf • 2024-05-01"));
        QCOMPARE(dugmeler(k), dugme);
    }

    // The avatar's letter, the subtitle's date part and the opened lines
    // with their dividers (before the parent and the special case).
    void applicationCardTexts_data()
    {
        QTest::addColumn<Json>("satir");
        QTest::addColumn<QString>("harf");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QStringList>("acilan");
        // The separator stays even with nothing on either side, and a missing gender reads "Kız",
        // since only "erkek" gives the other label.
        QTest::newRow("nothing") << Json{{"id", 1}} << "?" << " • "
                                 << QStringList{"Doğum Tarihi: -", "Cinsiyet: Kız", "Önceki Okul: -", "— Veli: -",
                                                "Telefon: -", "E-posta: -"};
        // A date shorter than ten characters, "2024-05", is shown as it is. The address, the
        // source and the special case add their lines only because they are filled in.
        QTest::newRow("everything")
            << Json{{"id", 1}, {"ogrenci_adi", "Ahmet Yılmaz"}, {"basvurulan_sinif", "9"}, {"basvuru_tarihi", "2024-05"},
                    {"dogum_tarihi", "2011-04-12"}, {"cinsiyet", "erkek"}, {"onceki_okul", "Moda Ortaokulu"},
                    {"veli_adi", "Hasan Yılmaz"}, {"veli_telefon", "05320000001"}, {"veli_email", "h@example.com"},
                    {"adres", "Moda Cad."}, {"nasil_duydunuz", "Web sitesi"}, {"ozel_durum", "Burs"}}
            << "A" << "9 • 2024-05"
            << QStringList{"Doğum Tarihi: 2011-04-12", "Cinsiyet: Erkek", "Önceki Okul: Moda Ortaokulu",
                           "— Veli: Hasan Yılmaz", "Telefon: 05320000001", "E-posta: h@example.com", "Adres: Moda Cad.",
                           "Nasıl Duydu: Web sitesi", "— Özel Durum: Burs"};
        // "Erkek" with a capital is not the code "erkek", so it falls to "Kız". Empty texts behave
        // like missing ones: the name gives "?", and the address and special case lines are left
        // out.
        QTest::newRow("empty name, other gender, empty extras")
            << Json{{"id", 1}, {"ogrenci_adi", ""}, {"cinsiyet", "Erkek"}, {"adres", ""}, {"ozel_durum", ""}}
            << "?" << " • "
            << QStringList{"Doğum Tarihi: -", "Cinsiyet: Kız", "Önceki Okul: -", "— Veli: -", "Telefon: -", "E-posta: -"};
    }
    void applicationCardTexts()
    {
        QFETCH(Json, satir);
        QFETCH(QString, harf);
        QFETCH(QString, alt);
        QFETCH(QStringList, acilan);
        const Kart k = KurumOnKayitView::basvuruKarti(satir);
        QCOMPARE(k.basHarfler, harf);
        QCOMPARE(k.satirlar.front().parcalar.front().metin, alt);
        QStringList out;
        // "— ": a divider above the line.
        for (const Satir &s : k.acilan)
            out << (s.ayracUstte ? QStringLiteral("— ") : QString()) + s.parcalar.front().metin;
        QCOMPARE(out, acilan);
        // The special case, when present, is the last opened line and the one whose colour is
        // checked; the other data rows skip this step.
        if (!k.acilan.isEmpty() && k.acilan.last().parcalar.front().metin.startsWith(QStringLiteral("Özel")))
            QCOMPARE(k.acilan.last().parcalar.front().renk, Renkler::turuncu);
    }

    // Five state cards over the service's counts, no "Tümü"; a card filters
    // the list and is marked, a second tap shows all again, and "Tümü" is
    // never sent.
    void stateCardsFilter()
    {
        KurumOnKayitView page;
        QVERIFY(ac(page));
        // The scenario holds one application in each state, so every card starts at 1 and the full
        // list has five rows.
        QCOMPARE(sayilar(page), (QStringList{"1", "1", "1", "1", "1"}));
        QVERIFY(!durumKarti(page, kTumu));
        QCOMPARE(page.model()->rowCount(), 5);
        // The unfiltered read carries no durum parameter at all.
        QVERIFY(requestsTo(kIletisim, QStringLiteral("listele")).front().queryValue(QStringLiteral("durum")).isNull());
        service->clear();
        StatCard *gorusme = durumKarti(page, QStringLiteral("Görüşme"));
        QTest::mouseClick(gorusme, Qt::LeftButton);
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Elif Şahin")});
        QVERIFY(gorusme->property("secili").toBool());
        QVERIFY(!durumKarti(page, QStringLiteral("Kabul"))->property("secili").toBool());
        // The chosen card keeps its white texts through a switch of mode.
        const auto aydinlik = qScopeGuard([] { AppTheme::apply(AppTheme::lightTheme()); });
        // A failing QCOMPARE leaves the function at once, so the guard above is what restores the
        // light theme for later tests.
        for (bool koyu : {true, false}) {
            AppTheme::apply(koyu ? AppTheme::darkTheme() : AppTheme::lightTheme());
            const auto yazi = [gorusme](const char *ad) {
                return gorusme->findChild<QLabel *>(QString::fromLatin1(ad))->palette().color(QPalette::WindowText);
            };
            // Read from the labels' own palettes, since a theme switch that reset them would put
            // the theme's text colour back on the coloured card.
            QCOMPARE(yazi("statValue"), QColor(Qt::white));
            QCOMPARE(yazi("statLabel"), withOpacity(Qt::white, 0.85));
        }
        const auto istek = requestsTo(kIletisim, QStringLiteral("listele")).last();
        // The card is labelled "Görüşme" but the request carries the code "gorusme".
        QCOMPARE(istek.queryValue(QStringLiteral("durum")), QStringLiteral("gorusme"));
        QCOMPARE(istek.queryValue(QStringLiteral("tablo")), QStringLiteral("on_kayit"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        // The counts still cover all applications although the list is filtered down to one row;
        // otherwise the other four cards would drop to 0.
        QCOMPARE(sayilar(page), (QStringList{"1", "1", "1", "1", "1"}));
        QTest::mouseClick(gorusme, Qt::LeftButton);
        QTRY_COMPARE(page.model()->rowCount(), 5);
        QVERIFY(!gorusme->property("secili").toBool());
        QVERIFY(requestsTo(kIletisim, QStringLiteral("listele")).last().queryValue(QStringLiteral("durum")).isNull());
    }

    // A quick switch of state cards: the list empties and only the newest
    // reply fills it.
    void newestStateCardWins()
    {
        KurumOnKayitView page;
        QVERIFY(ac(page));
        FakeService::Reply yavas = FakeService::json(
            Json{{"success", true}, {"data", Json::array({Json{{"id", 2}, {"ogrenci_adi", "Elif Şahin"}, {"durum", "gorusme"}}})}});
        // The delay keeps this reply on its way while the second card is pressed and answered.
        yavas.delay = 300ms;
        // Queued after the page has opened, so that it meets the first card's request and not the
        // opening read.
        service->enqueue(kIletisim, yavas);
        // Taken before the press, as the opening read is already among the requests counted.
        const qsizetype sorulan = requestsTo(kIletisim, QStringLiteral("listele")).size();
        QTest::mouseClick(durumKarti(page, QStringLiteral("Görüşme")), Qt::LeftButton);
        // Compared right after the click, without waiting: the old rows have to go at once and not
        // when the reply arrives.
        QCOMPARE(page.model()->rowCount(), 0);
        // The slow reply is the first state's: its request is out before the second.
        QTRY_COMPARE(requestsTo(kIletisim, QStringLiteral("listele")).size(), sorulan + 1);
        QTest::mouseClick(durumKarti(page, QStringLiteral("Kabul")), Qt::LeftButton);
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Can Öztürk")});
        // 400 ms outlast the 300 ms delay, so the late reply has landed by now and would show
        // "Elif Şahin" if it were still accepted.
        QTest::qWait(400);
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Can Öztürk")});
    }

    // Counts missing show 0; counts or rows of the wrong type, HTML or a
    // refusal are the failure state with "Tekrar Dene".
    void repliesOfEveryShape_data()
    {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("hata");
        // A reply without "ozet" is still a good one, unlike the next row, where the counts are
        // present but of the wrong type.
        QTest::newRow("no counts") << QByteArray(R"({"success":true,"data":[{"id":1,"ogrenci_adi":"Ali"}]})") << false;
        QTest::newRow("counts a list") << QByteArray(R"({"success":true,"data":[],"ozet":[1,2]})") << true;
        QTest::newRow("data an object") << QByteArray(R"({"success":true,"data":{"a":1},"ozet":{}})") << true;
        QTest::newRow("html") << QByteArray("<html>hata</html>") << true;
        QTest::newRow("refused") << QByteArray(R"({"success":false,"message":"Başvurular alınamadı"})") << true;
    }
    void repliesOfEveryShape()
    {
        QFETCH(QByteArray, govde);
        QFETCH(bool, hata);
        FakeService::Reply r;
        r.body = govde;
        // Each body is sent as JSON, the HTML one included, so the failure has to be found in the
        // body and not in the header.
        r.headers = {{"Content-Type", "application/json"}};
        // Queued before the page exists, to answer its opening read.
        service->enqueue(kIletisim, r);
        KurumOnKayitView page;
        page.resize(900, 800);
        // Waits only for loading to end, because a failure case brings no rows to wait for.
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        QCOMPARE(page.controller()->hata().isEmpty(), !hata);
        if (!hata) {
            QCOMPARE(sayilar(page), (QStringList{"0", "0", "0", "0", "0"}));
            QCOMPARE(basliklar(page), QStringList{QStringLiteral("Ali")});
            return;
        }
        EmptyState *shown = nullptr;
        // The page may hold several empty states; the visible one is what the user sees.
        for (EmptyState *e : page.findChildren<EmptyState *>()) {
            if (e->isVisible())
                shown = e;
        }
        QVERIFY(shown && !shown->message().isEmpty());
        // "Tekrar Dene": the scenario answers.
        page.controller()->hata.set({});
        Guarded::start(page.controller()->yukle(true));
        QTRY_COMPARE(page.model()->rowCount(), 5);
    }

    // Through the states: "Kabul" sends at once in the service's key order,
    // the reloaded card offers only "Kayıt Yap", which asks first naming the
    // applicant; once enrolled the card has no buttons.
    void movesThroughTheStates()
    {
        KurumOnKayitView page;
        QVERIFY(ac(page));
        notifier->clear();
        // Read from the controller so that the expected body below names the institution that is
        // signed in.
        const qint64 kurum = page.controller()->kurumId();
        // dugmeyeBas works from the row's rectangle, which is too small or empty until the list
        // has been laid out; a height over 40 shows that it has.
        QTRY_VERIFY(page.findChild<OfisKartListesi *>()->visualRect(page.model()->index(0)).height() > 40);
        QVERIFY(dugmeyeBas(page, QStringLiteral("Elif Şahin"), QStringLiteral("Kabul")));
        QTRY_COMPARE(durumIstekleri().size(), 1);
        // The whole text is compared, not single fields, so the order of the keys is checked as
        // well.
        QCOMPARE(json::dumpString(durumIstekleri().front().json),
                 QStringLiteral(R"({"kurum_id":%1,"id":2,"durum":"kabul","action":"durum_guncelle","tablo":"on_kayit"})").arg(kurum));
        // Accepting an applicant needs no confirmation, unlike enrolling or rejecting one.
        QVERIFY(notifier->asked().isEmpty());
        // The new state comes with the reload. The row is looked up by title on each try, since a
        // reload may change its position.
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Elif Şahin"))).cip, QStringLiteral("Kabul"));
        QCOMPARE(dugmeler(page.model()->kart(satir(page, QStringLiteral("Elif Şahin")))), QStringList{"Kayıt Yap>kayit"});
        // Elif Şahin moves from the second count to the third: 1, 1, 1, 1, 1 becomes 1, 0, 2, 1,
        // 1.
        QTRY_COMPARE(sayilar(page), (QStringList{"1", "0", "2", "1", "1"}));

        // Asked first; "no" sends nothing.
        notifier->setNextAnswer(false);
        QVERIFY(dugmeyeBas(page, QStringLiteral("Elif Şahin"), QStringLiteral("Kayıt Yap")));
        QTRY_COMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().front().title, QStringLiteral("Kayıt Yapılsın mı?"));
        QVERIFY(notifier->asked().front().message.contains(QStringLiteral("Elif Şahin")));
        QCOMPARE(notifier->asked().front().confirmLabel, QStringLiteral("Kayıt Yap"));
        // Gives a request sent in spite of the "no" time to appear before the count is compared.
        settle();
        QCOMPARE(durumIstekleri().size(), 1);
        notifier->setNextAnswer(true);
        QVERIFY(dugmeyeBas(page, QStringLiteral("Elif Şahin"), QStringLiteral("Kayıt Yap")));
        // Two in all: the earlier "kabul" and this "kayit"; the declined attempt added none.
        QTRY_COMPARE(durumIstekleri().size(), 2);
        QCOMPARE(json::stringAt(durumIstekleri().last().json, "durum"), QStringLiteral("kayit"));
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Elif Şahin"))).cip, QStringLiteral("Kayıt Yapıldı"));
        QVERIFY(page.model()->kart(satir(page, QStringLiteral("Elif Şahin"))).altDugmeler.isEmpty());
        QVERIFY2(notifier->snackbars().isEmpty(), qPrintable(lastSnackbar())); // silent
    }

    // A row without an integer id shows its state buttons greyed; a press
    // on one sends nothing and asks nothing.
    void rowWithoutIdShowsItsButtonsDisabled()
    {
        // Both rows are waiting and differ in their id alone: "x1" is a text, 7 an integer. Any
        // difference between their buttons therefore comes from the id.
        const Json satirlar = Json::array({Json{{"id", "x1"}, {"ogrenci_adi", "Kimliksiz Aday"}, {"durum", "bekliyor"}},
                                           Json{{"id", 7}, {"ogrenci_adi", "Kimlikli Aday"}, {"durum", "bekliyor"}}});
        service->enqueue(kIletisim, FakeService::json(Json{{"success", true}, {"data", satirlar}, {"ozet", Json::object()}}));
        KurumOnKayitView page;
        QVERIFY(ac(page));
        QTRY_VERIFY(page.findChild<OfisKartListesi *>()->visualRect(page.model()->index(0)).height() > 40);
        const Kart kimliksiz = page.model()->kart(satir(page, QStringLiteral("Kimliksiz Aday")));
        QCOMPARE(dugmeler(kimliksiz), (QStringList{"Reddet>red", "Görüşme>gorusme"}));
        // all_of is also true for an empty list; the comparison above has already made sure that
        // there are two buttons.
        QVERIFY(std::all_of(kimliksiz.altDugmeler.begin(), kimliksiz.altDugmeler.end(),
                            [](const KartEylemi &e) { return e.kapali; }));
        const Kart kimlikli = page.model()->kart(satir(page, QStringLiteral("Kimlikli Aday")));
        QVERIFY(std::none_of(kimlikli.altDugmeler.begin(), kimlikli.altDugmeler.end(),
                             [](const KartEylemi &e) { return e.kapali; }));
        notifier->clear();
        // The helper's true matters here: the clicks did land on painted buttons, so the silence
        // checked below comes from the buttons being disabled.
        QVERIFY(dugmeyeBas(page, QStringLiteral("Kimliksiz Aday"), QStringLiteral("Görüşme")));
        QVERIFY(dugmeyeBas(page, QStringLiteral("Kimliksiz Aday"), QStringLiteral("Reddet")));
        settle();
        QVERIFY(notifier->asked().isEmpty());
        QCOMPARE(durumIstekleri().size(), 0);
    }

    // "Reddet" asks under its own title, destructive, naming the applicant;
    // "Görüşme" acts at once.
    void rejectAsksFirst()
    {
        KurumOnKayitView page;
        QVERIFY(ac(page));
        notifier->clear();
        QTRY_VERIFY(page.findChild<OfisKartListesi *>()->visualRect(page.model()->index(0)).height() > 40);
        // The answer has to be set before the press, because the question is asked while the press
        // is handled.
        notifier->setNextAnswer(true);
        QVERIFY(dugmeyeBas(page, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("Reddet")));
        QTRY_COMPARE(durumIstekleri().size(), 1);
        // Checked after the request has gone out, so exactly one question stood before exactly one
        // request.
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().front().title, QStringLiteral("Başvuru Reddedilsin mi?"));
        QVERIFY(notifier->asked().front().message.contains(QStringLiteral("Ahmet Yılmaz")));
        QCOMPARE(notifier->asked().front().action, UserNotifier::Action::destructive);
        QCOMPARE(json::stringAt(durumIstekleri().front().json, "durum"), QStringLiteral("red"));
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Ahmet Yılmaz"))).cip, QStringLiteral("Reddedildi"));
    }

    // A refused state button says "Hata" and the card keeps its state; a
    // second press while it runs sends nothing.
    void refusedStateChange()
    {
        KurumOnKayitView page;
        QVERIFY(ac(page));
        FakeService::Reply red = FakeService::json(Json{{"success", false}, {"message", "Durum güncellenemedi"}});
        // Keeps the first request open long enough for the second press to fall within it.
        red.delay = 200ms;
        service->enqueue(kIletisim, red);
        QTRY_VERIFY(page.findChild<OfisKartListesi *>()->visualRect(page.model()->index(0)).height() > 40);
        QVERIFY(dugmeyeBas(page, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("Görüşme")));
        // The result is not checked, as only the number of requests matters for this press.
        dugmeyeBas(page, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("Görüşme"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Durum güncellenemedi"));
        // By now the refusal has come back and been reported, so a second request would already
        // have been recorded.
        QCOMPARE(durumIstekleri().size(), 1);
        settle();
        QCOMPARE(page.model()->kart(satir(page, QStringLiteral("Ahmet Yılmaz"))).cip, QStringLiteral("Bekliyor"));
    }

    // The form: texts as typed in the service's order, no birth date as
    // null, a chosen one as "yyyy-MM-dd"; the application shows after the
    // silent reload, waiting.
    void addApplication_data()
    {
        QTest::addColumn<QString>("dogum");
        QTest::addColumn<QString>("gonderilen");
        // The expected text goes into the JSON as it stands, so null has no quotes here while the
        // date in the next row brings its own. An empty date must therefore not be sent as "".
        QTest::newRow("no birth date") << "" << "null";
        QTest::newRow("birth date") << "2012-03-05" << "\"2012-03-05\"";
    }
    void addApplication()
    {
        QFETCH(QString, dogum);
        QFETCH(QString, gonderilen);
        KurumOnKayitView page;
        QVERIFY(ac(page));
        notifier->clear();
        const qint64 kurum = page.controller()->kurumId();
        // The dialog may be deleted once it closes; a QPointer then turns null, and the wait after
        // onayla accepts either a deleted or a hidden dialog.
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("cinsiyet")), QStringLiteral("erkek"));
        // Digits only in the TC field, eleven at most.
        auto *tc = dialog->findChild<QLineEdit *>(QStringLiteral("alan_ogrenci_tc"));
        QVERIFY(tc);
        auto *sayac = dialog->findChild<QLabel *>(QStringLiteral("sayac_ogrenci_tc"));
        QVERIFY(sayac);
        QCOMPARE(sayac->text(), QStringLiteral("0/11"));
        // Without the letters 15 digits remain, 123456789012345, and the limit of eleven cuts them
        // to 12345678901.
        QTest::keyClicks(tc, QStringLiteral("1a2b3456789012345"));
        QCOMPARE(tc->text(), QStringLiteral("12345678901"));
        QCOMPARE(sayac->text(), QStringLiteral("11/11"));
        // The birth date says "Seç" until one is chosen.
        QCOMPARE(dialog->findChild<DatePicker *>(QStringLiteral("tarih_dogum_tarihi"))->text(), QStringLiteral("Seç"));
        // The leading blank is deliberate, as is the one after the guardian's name below: both
        // must reach the service untrimmed.
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral(" Zehra Can"));
        dialog->setDeger(QStringLiteral("dogum_tarihi"), dogum);
        dialog->setDeger(QStringLiteral("cinsiyet"), QStringLiteral("kiz"));
        dialog->setDeger(QStringLiteral("basvurulan_sinif"), QStringLiteral("9. Sınıf"));
        dialog->setDeger(QStringLiteral("veli_adi"), QStringLiteral("Ayşe Can "));
        dialog->setDeger(QStringLiteral("veli_telefon"), QStringLiteral("05320000009"));
        dialog->setDeger(QStringLiteral("adres"), QStringLiteral("Bahariye Cad.\nKadıköy"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // Fields never touched, such as onceki_okul and veli_email, are sent as empty texts and
        // not left out. The line break typed into the address appears in the body as the two
        // characters of its JSON escape, which the raw string spells out.
        QCOMPARE(json::dumpString(requestsTo(kIletisim, QStringLiteral("ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ogrenci_adi":" Zehra Can","ogrenci_tc":"12345678901","dogum_tarihi":%2,)"
                                R"("cinsiyet":"kiz","basvurulan_sinif":"9. Sınıf","onceki_okul":"","veli_adi":"Ayşe Can ",)"
                                R"("veli_telefon":"05320000009","veli_email":"","adres":"Bahariye Cad.\nKadıköy","action":"ekle","tablo":"on_kayit"})")
                     .arg(kurum)
                     .arg(gonderilen));
        // The title is searched with its leading blank, since the list shows the name as it was
        // stored.
        QTRY_VERIFY(satir(page, QStringLiteral(" Zehra Can")) >= 0);
        QCOMPARE(page.model()->kart(satir(page, QStringLiteral(" Zehra Can"))).cip, QStringLiteral("Bekliyor"));
        // The waiting count goes from 1 to 2, which shows that the reload refreshed the counts as
        // well as the rows.
        QTRY_COMPARE(sayilar(page).front(), QStringLiteral("2"));
        QVERIFY2(notifier->snackbars().isEmpty(), qPrintable(lastSnackbar()));
    }

    // An empty name sends nothing and says nothing; blanks pass. A refusal
    // keeps the dialog and its input with "Hata".
    void emptyNameAndRefusal()
    {
        KurumOnKayitView page;
        QVERIFY(ac(page));
        notifier->clear();
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("veli_adi"), QStringLiteral("Ayşe Can"));
        dialog->onayla();
        // Nothing is expected to happen, so the loop is given time before the absence of a request
        // is checked.
        settle();
        QVERIFY(requestsTo(kIletisim, QStringLiteral("ekle")).isEmpty());
        QVERIFY(notifier->snackbars().isEmpty());
        QVERIFY(dialog && dialog->isVisible());
        // Queued only after the empty attempt, so that the refusal meets the request of the
        // attempt with blanks.
        service->enqueue(kIletisim, FakeService::json(Json{{"success", false}, {"message", "Başvuru kaydedilemedi"}}));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("  "));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Başvuru kaydedilemedi"));
        // One request for two confirmations: the empty name was held back and the two blanks were
        // sent.
        QCOMPARE(requestsTo(kIletisim, QStringLiteral("ekle")).size(), 1);
        QVERIFY(dialog && dialog->isVisible());
        // The user can correct and send again, because what was typed is still in the dialog after
        // the refusal.
        QCOMPARE(dialog->girdi().value(QStringLiteral("veli_adi")), QStringLiteral("Ayşe Can"));
        dialog->close();
        // A new opening starts empty.
        QVERIFY((dialog = formuAc(page)));
        QCOMPARE(dialog->girdi().value(QStringLiteral("veli_adi")), QString());
        QCOMPARE(dialog->girdi().value(QStringLiteral("dogum_tarihi")), QString());
        dialog->close();
    }

    // The birth date runs from 2000 to today and opens on 2010 while empty.
    void birthDatePicker()
    {
        KurumOnKayitView page;
        QVERIFY(ac(page));
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        auto *picker = dialog->findChild<DatePicker *>(QStringLiteral("tarih_dogum_tarihi"));
        QVERIFY(picker);
        // Hands the picker its answer ahead of the click; the request it was opened with is read
        // back below through lastRequest.
        DatePicker::answerNext(QDate(2012, 3, 5));
        QTest::mouseClick(picker, Qt::LeftButton);
        QTRY_COMPARE(dialog->girdi().value(QStringLiteral("dogum_tarihi")), QStringLiteral("2012-03-05"));
        QCOMPARE(DatePicker::lastRequest()->initial, QDate(2010, 1, 1));
        QCOMPARE(DatePicker::lastRequest()->first, QDate(2000, 1, 1));
        // The upper bound is compared with the scenario's clock and not the machine's, so the
        // result does not depend on the day the test runs.
        QCOMPARE(DatePicker::lastRequest()->last, senaryoSaati().date());
        // The button shows day/month/year without leading zeros, while the value kept for the
        // service is "2012-03-05".
        QCOMPARE(picker->text(), QStringLiteral("5/3/2012"));
        dialog->close();
    }

    // The second institution sees only its own applications.
    void secondInstitutionSeesItsOwn()
    {
        // The account is switched before the page is built, because the page reads for whoever is
        // signed in when it opens.
        signInSecond();
        KurumOnKayitView page;
        QVERIFY(ac(page));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Selin Uçar")});
        QCOMPARE(sayilar(page), (QStringList{"1", "0", "0", "0", "0"}));
    }

    // A page closed while its reply is held back: nothing is touched.
    void closedWhileHeldBack() { closedWhileHeld<KurumOnKayitView>(kIletisim, 5); }

    void screenshots_data() { widths(); }
    void screenshots()
    {
        QFETCH(int, width);
        KurumOnKayitView page;
        QVERIFY(ac(page, width));
        // The filter is set and taken off again, and the row counts of 1 and then 5 are awaited,
        // so that the picture shows the full list and not a half-loaded one.
        QTest::mouseClick(durumKarti(page, QStringLiteral("Görüşme")), Qt::LeftButton);
        QTRY_COMPARE(page.model()->rowCount(), 1);
        QTest::mouseClick(durumKarti(page, QStringLiteral("Görüşme")), Qt::LeftButton);
        QTRY_COMPARE(page.model()->rowCount(), 5);
        // Opens one card so that its extra lines are in the picture next to the closed ones.
        page.model()->acKapa(satir(page, QStringLiteral("Elif Şahin")));
        settle();
        TestSupport::saveScreenshot(&page, QStringLiteral("on_kayit"), width, 800);
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        // The width is part of the name, which keeps the pictures of the different data rows from
        // overwriting each other.
        TestSupport::saveScreenshot(dialog.data(), QStringLiteral("on_kayit_formu_%1").arg(width));
        dialog->close();
    }
};

NUVELA_REGISTER_TEST(OnKayitSayfasiTest);
#include "on_kayit_sayfasi_test.moc"
