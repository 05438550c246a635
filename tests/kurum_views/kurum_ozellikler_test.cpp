// The institution's features as page 18 and as the profile's tab, against
// the scenario service: the status counts and ring, rows by data type,
// switches that keep an option's or a text's value, typed text across
// reloads and in the save of all, and refusals.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/profile/kurum_ozellikler_view.h"
#include "modules/kurum/views/profile/kurum_profil_view.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>

// Cases check the view from two sides: koy puts a hand-made list straight into the page's
// controller and the widgets are read back, or a row's widgets are operated and son reads the JSON
// that reached the service. QObject has to stay the first base, as moc requires; the fixture is
// inherited privately, so its helpers are used from inside this class.
class KurumOzelliklerTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kOzellik = QStringLiteral("kurum/kurum/kurum_ozellikler.php");

    // Returns once the row of the feature "wifi" exists, which means the scenario's list has
    // arrived and been drawn. A list set with koy before that point could be replaced by the reply
    // still on its way.
    static bool acik(KurumOzelliklerView &page)
    {
        page.resize(900, 900);
        return openPage(page, [&] { return page.satir(QStringLiteral("wifi")) != nullptr; });
    }
    // Goes through fromJson, so the model's own reading of the keys is part of what is tested.
    // With the defaults it is a yes/no feature of value "1" in the category "Akademik".
    static KurumOzellikModel ozellik(const QString &kod, bool aktif, const char *tip = "boolean", Json deger = "1",
                                     const char *kategori = "Akademik", Json secenekler = nullptr)
    {
        Json j{{"ozellik_kodu", kod.toStdString()}, {"ozellik_adi", kod.toStdString()}, {"kategori", kategori},
               {"veri_tipi", tip}, {"deger", deger}, {"aktif", aktif ? 1 : 0}, {"ikon", "wifi"}};
        // Left out altogether when not given, so the model sees a row without options and not one
        // whose options are null.
        if (!secenekler.is_null())
            j["secenekler"] = secenekler;
        return KurumOzellikModel::fromJson(j);
    }
    // Fills the two properties the controller keeps apart, the flat list and the list by category.
    // Nothing derives one from the other here, so a list set by hand needs both or the counts and
    // the rows would come from different data.
    static void koy(KurumDetayController *c, const QList<KurumOzellikModel> &liste)
    {
        QList<KurumDetayController::Kategori> gruplar;
        for (const KurumOzellikModel &o : liste) {
            // A linear search keeps the categories in the order they first appear; a map would
            // sort them. Features a and b of "Akademik" and c of "Kulüp" give two groups, the
            // first holding a and b.
            auto it = std::find_if(gruplar.begin(), gruplar.end(), [&](const auto &g) { return g.first == o.kategori; });
            if (it == gruplar.end())
                gruplar.append({o.kategori, {o}});
            else
                it->second.append(o);
        }
        c->ozellikler = liste;
        c->kategoriOzellikleri = gruplar;
    }
    // Object names such as "degerMetni" repeat from row to row, so the search starts at the row of
    // the feature and not at the page. Null means that there is no such row or that the row never
    // made this widget; several checks count on the second.
    template<typename T>
    static T *in(KurumOzelliklerView &page, const char *kod, const char *ad)
    {
        QWidget *s = page.satir(QString::fromLatin1(kod));
        return s ? s->findChild<T *>(QString::fromLatin1(ad)) : nullptr;
    }
    // The body of the latest request with this action, or a null Json while there is none, which
    // lets QTRY_VERIFY wait for it. Clear the service's log before the action under test,
    // otherwise an earlier save is taken for the new one.
    Json son(const char *eylem) const
    {
        const auto r = requestsTo(kOzellik, QString::fromLatin1(eylem));
        return r.isEmpty() ? Json() : r.last().json;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The page's ring: its share truncated, green above 70 %, orange above 40 %.
    void ring_data()
    {
        QTest::addColumn<int>("aktif");
        QTest::addColumn<int>("toplam");
        QTest::addColumn<QString>("yuzde");
        QTest::addColumn<QColor>("renk");
        const QColor yesil(0x43A047), turuncu(0xFB8C00), kirmizi(0xE53935);
        // The limits themselves belong to the lower colour: 14 * 100 / 20 is exactly 70 and still
        // orange, 8 of 20 is exactly 40 and red.
        QTest::newRow("14 of 20") << 14 << 20 << "70%" << turuncu;
        QTest::newRow("15 of 20") << 15 << 20 << "75%" << yesil;
        QTest::newRow("8 of 20") << 8 << 20 << "40%" << kirmizi;
        QTest::newRow("9 of 20") << 9 << 20 << "45%" << turuncu;
        // 2 of 3 is 66.67 %, shown as 66 and not rounded up to 67.
        QTest::newRow("2 of 3") << 2 << 3 << "66%" << turuncu;
        // An empty list must give 0 % without dividing by the total.
        QTest::newRow("none") << 0 << 0 << "0%" << kirmizi;
    }
    void ring()
    {
        QFETCH(int, aktif);
        QFETCH(int, toplam);
        QFETCH(QString, yuzde);
        QFETCH(QColor, renk);
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        QList<KurumOzellikModel> liste;
        // The first `aktif` features are on and the rest off. They share the default category,
        // which is why one section is expected below, or none for the empty list.
        for (int i = 0; i < toplam; ++i)
            liste << ozellik(QStringLiteral("k%1").arg(i), i < aktif);
        koy(page.controller(), liste);
        auto *halka = page.findChild<QWidget *>(QStringLiteral("oranHalkasi"));
        QCOMPARE(halka->toolTip(), yuzde);
        QCOMPARE(halka->property("renk").value<QColor>(), renk);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("oranMetni"))->text(),
                 QStringLiteral("%1 / %2 Özellik Aktif").arg(aktif).arg(toplam));
        QCOMPARE(page.findChildren<QWidget *>(QStringLiteral("degerBolumu")).size(), toplam ? 1 : 0);
        QVERIFY(page.kaydetDugmesi()->isEnabled());
    }

    // An active feature with an empty value counts on the page, not in the tab.
    void countsOfTabAndPage()
    {
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        // The tab has widgets of its own but shows what is set on the page's controller: one koy
        // call changes both views, and the different counts come from the views.
        KurumOzelliklerView sekme(KurumOzelliklerView::Yer::sekme);
        sekme.show();
        // Feature a is on with an empty text, b is on, c is off. The page counts a and b, the tab
        // b alone.
        koy(page.controller(), {ozellik(QStringLiteral("a"), true, "text", ""), ozellik(QStringLiteral("b"), true),
                                ozellik(QStringLiteral("c"), false)});
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("oranMetni"))->text(), QStringLiteral("2 / 3 Özellik Aktif"));
        QCOMPARE(sekme.findChild<QLabel *>(QStringLiteral("oranMetni"))->text(), QStringLiteral("1 / 3 özellik aktif"));
        QCOMPARE(sekme.findChild<QLabel *>(QStringLiteral("oranSayisi"))->text(), QStringLiteral("1"));
        // One of three reads 333, so the bar works in thousandths, cut off and not rounded.
        QCOMPARE(sekme.findChild<QProgressBar *>(QStringLiteral("oranCubugu"))->value(), 333);
        // The tab: a switch per feature, no editor; the page's badge counts the active ones.
        QVERIFY(!in<QLineEdit>(sekme, "a", "degerMetni"));
        QVERIFY(in<QCheckBox>(sekme, "a", "degerAnahtari"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("degerRozeti"))->text(), QStringLiteral("2 / 3"));
    }

    // What each data type shows on the page, active and not.
    void rowsByType_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<bool>("secenekli");
        // The last three columns say which value widget is to be seen: the drop-down, the text
        // field, the plain label. For a yes/no feature none of them is, and the switch stands
        // alone.
        QTest::addColumn<bool>("secim");
        QTest::addColumn<bool>("metin");
        QTest::addColumn<bool>("deger");
        QTest::newRow("boolean") << "boolean" << true << false << false << false << false;
        QTest::newRow("no type") << "" << true << false << false << false << false;
        QTest::newRow("select on") << "select" << true << true << true << false << true;
        // Without options there is nothing to choose from, so the value is shown as a label while
        // the drop-down stays away.
        QTest::newRow("select without options") << "select" << true << false << false << false << true;
        QTest::newRow("select off") << "select" << false << true << false << false << false;
        QTest::newRow("text on") << "text" << true << false << false << true << false;
        QTest::newRow("text off") << "text" << false << false << false << false << false;
    }
    void rowsByType()
    {
        QFETCH(QString, tip);
        QFETCH(bool, aktif);
        QFETCH(bool, secenekli);
        QFETCH(bool, secim);
        QFETCH(bool, metin);
        QFETCH(bool, deger);
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        // Written out instead of using the ozellik helper, because the "no type" row needs a
        // record in which veri_tipi is missing and not merely empty.
        Json j{{"ozellik_kodu", "x"}, {"ozellik_adi", "X"}, {"kategori", "Kulüp"}, {"deger", "Bir"},
               {"aktif", aktif ? 1 : 0}, {"ikon", "bilinmiyor"}};
        if (!tip.isEmpty())
            j["veri_tipi"] = tip.toStdString();
        if (secenekli)
            j["secenekler"] = Json::array({"Bir", "İki"});
        koy(page.controller(), {KurumOzellikModel::fromJson(j)});
        // A widget that was never made counts as hidden, like one that was made and hidden.
        // isVisibleTo asks about the row, so a row scrolled out of sight or a page not yet on
        // screen does not change the answer.
        const auto gorunur = [&](QWidget *w) { return w && w->isVisibleTo(page.satir(QStringLiteral("x"))); };
        QCOMPARE(gorunur(in<QComboBox>(page, "x", "degerSecimi")), secim);
        QCOMPARE(gorunur(in<QLineEdit>(page, "x", "degerMetni")), metin);
        QCOMPARE(gorunur(in<QLabel>(page, "x", "degerYazisi")), deger);
        if (metin)
            QCOMPARE(in<QLineEdit>(page, "x", "degerMetni")->text(), QStringLiteral("Bir"));
        // An unknown icon and an unknown category: a star, grey when inactive.
        auto *ikon = in<IconLabel>(page, "x", "degerIkonu");
        QCOMPARE(ikon->glyph(), MaterialIcon::star);
        QCOMPARE(ikon->color(), aktif ? QColor(0xB0AB9C) : AppTheme::textGray());
    }

    // A switch keeps an option's value; a yes/no feature sends "1" and "0";
    // the reload redraws the rows in place and typed text stays.
    void switchesKeepValues()
    {
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        // Kept to compare addresses at the end: a reload that rebuilt the rows would give another
        // widget and lose the cursor and the typed text.
        QWidget *wifiSatiri = page.satir(QStringLiteral("wifi"));
        auto *kulup = in<QLineEdit>(page, "kulupler", "degerMetni");
        kulup->clear();
        // Typed key by key, since keyClicks raises textEdited as a user does and setText would
        // not. The text is not submitted, so the two saves below reload the list while it is
        // pending.
        QTest::keyClicks(kulup, QStringLiteral("Satranc, Munazara"));
        service->clear();
        in<QCheckBox>(page, "yabanci_dil", "degerAnahtari")->click();
        QTRY_VERIFY(!son("ozellik_guncelle").is_null());
        // Switching off sends the stored option along; an empty or "0" value here would lose the
        // choice.
        QCOMPARE(json::stringAt(son("ozellik_guncelle"), "deger"), QStringLiteral("İngilizce"));
        QVERIFY(!Bayrak::dogruVeyaBir(son("ozellik_guncelle")["aktif"]));
        QTRY_VERIFY(!in<QComboBox>(page, "yabanci_dil", "degerSecimi")->isVisibleTo(page.satir(QStringLiteral("yabanci_dil"))));
        service->clear();
        in<QCheckBox>(page, "otopark", "degerAnahtari")->click();
        QTRY_VERIFY(!son("ozellik_guncelle").is_null());
        QCOMPARE(json::stringAt(son("ozellik_guncelle"), "deger"), QStringLiteral("1"));
        QTRY_VERIFY(in<QCheckBox>(page, "otopark", "degerAnahtari")->isChecked());
        // Lets the reloads finish first; compared earlier, the row could still be the old one with
        // its replacement on the way.
        settle();
        // The same row widgets, the typed text kept.
        QCOMPARE(page.satir(QStringLiteral("wifi")), wifiSatiri);
        QCOMPARE(kulup->text(), QStringLiteral("Satranc, Munazara"));
        QCOMPARE(in<QLineEdit>(page, "kulupler", "degerMetni"), kulup);
    }

    // An option chosen and a submitted text go with the feature on.
    void optionAndText()
    {
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        service->clear();
        auto *secim = in<QComboBox>(page, "servis", "degerSecimi");
        secim->setCurrentIndex(0);
        // setCurrentIndex does not raise activated, the signal Qt keeps for a choice by the user,
        // so it is raised by hand.
        Q_EMIT secim->activated(0);
        QTRY_VERIFY(!son("ozellik_guncelle").is_null());
        QCOMPARE(json::stringAt(son("ozellik_guncelle"), "deger"), QStringLiteral("Tüm ilçeler"));
        QVERIFY(Bayrak::dogruVeyaBir(son("ozellik_guncelle")["aktif"]));
        QTRY_COMPARE(in<QLabel>(page, "servis", "degerYazisi")->text(), QStringLiteral("Tüm ilçeler"));
        service->clear();
        auto *metin = in<QLineEdit>(page, "etut_saatleri", "degerMetni");
        metin->setText(QStringLiteral("Her gün 17:00"));
        QTest::keyClick(metin, Qt::Key_Return);
        QTRY_VERIFY(!son("ozellik_guncelle").is_null());
        QCOMPARE(json::stringAt(son("ozellik_guncelle"), "ozellik_kodu"), QStringLiteral("etut_saatleri"));
        QCOMPARE(json::stringAt(son("ozellik_guncelle"), "deger"), QStringLiteral("Her gün 17:00"));
        // Reloaded with the saved text, and nothing said.
        settle();
        // The pointer taken before the save is still good here because a reload redraws rows in
        // place.
        QCOMPARE(metin->text(), QStringLiteral("Her gün 17:00"));
        // Once saved and read back, the code must have left yazilanlar.
        QVERIFY(!page.controller()->yazilanlar().contains(QStringLiteral("etut_saatleri")));
        QVERIFY(!lastSnackbar().startsWith(QStringLiteral("Hata")));
    }

    // Save-all sends the typed text not yet submitted, and says so.
    void saveAllWithTypedText()
    {
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        auto *metin = in<QLineEdit>(page, "kulupler", "degerMetni");
        metin->clear();
        QTest::keyClicks(metin, QStringLiteral("Robotik, Satranc"));
        service->clear();
        QTest::mouseClick(page.kaydetDugmesi(), Qt::LeftButton);
        QTRY_VERIFY(!son("toplu_ozellik_guncelle").is_null());
        const Json liste = son("toplu_ozellik_guncelle")["ozellikler"];
        // The whole list of the scenario goes out, 20 features, and not just the one that was
        // typed into.
        QCOMPARE(int(liste.size()), 20);
        // Stays null if "kulupler" is missing from the list, so the comparison below fails in that
        // case too.
        QString gonderilen;
        for (const Json &o : liste) {
            if (json::stringAt(o, "ozellik_kodu") == u"kulupler")
                gonderilen = json::stringAt(o, "deger");
        }
        QCOMPARE(gonderilen, QStringLiteral("Robotik, Satranc"));
        // The snackbar is read after the button is free again, when the reply has been dealt with.
        QTRY_VERIFY(!page.kaydetDugmesi()->isBusy());
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Özellikler kaydedildi"));
    }

    // A refused switch says "Hata" and shows its old state.
    void refusedSwitch()
    {
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        settle();
        // Queued after settle: the reads made on opening go to the same path and could otherwise
        // use up the refusal meant for the switch.
        service->enqueue(kOzellik, FakeService::json(Json{{"success", false}, {"message", "Özellik kilitli"}}));
        auto *anahtar = in<QCheckBox>(page, "wifi", "degerAnahtari");
        QVERIFY(anahtar->isChecked());
        anahtar->click();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Özellik kilitli"));
        // The click has already flipped the box, so this waits for the refusal to put it back.
        QTRY_VERIFY(anahtar->isChecked());
    }

    // Made with its controller, the page and the profile's tab follow the
    // controller's first read: one request for the list.
    void oneReadOnFirstOpening_data()
    {
        QTest::addColumn<bool>("sekme");
        QTest::newRow("page") << false;
        QTest::newRow("tab") << true;
    }
    void oneReadOnFirstOpening()
    {
        QFETCH(bool, sekme);
        KurumOzelliklerView page(sekme ? KurumOzelliklerView::Yer::sekme : KurumOzelliklerView::Yer::sayfa);
        QVERIFY(acik(page));
        settle();
        // Counted after settle, so a second read that starts a little later would be seen as well.
        QCOMPARE(requestsTo(kOzellik, QStringLiteral("ozellikler")).size(), 1);
        QVERIFY(!page.controller()->ozellikOkunuyor());
    }

    // A read on its way when a switch is saved does not stand for the
    // reload after the save: that reads anew, and the older reply, let
    // through last, changes nothing.
    void reloadAfterSaveReadsAnew()
    {
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        settle();
        // Shared between the test and the responder the service keeps; it makes the first list
        // read alone wait, and the one after the save goes through.
        auto tut = std::make_shared<bool>(true);
        service->respond(kOzellik, [this, tut](const FakeService::Request &r) {
            // Answered before it is held back, so the reply carries the list as it was before the
            // save, with "otopark" off. Built at release time it would already hold the new state
            // and prove nothing.
            FakeService::Reply reply = scenario->answer(r);
            if (*tut && r.queryValue(QStringLiteral("action")) == u"ozellikler") {
                reply.heldAs = QStringLiteral("eski");
                *tut = false;
            }
            return reply;
        });
        service->clear();
        KurumDetayController *c = page.controller();
        // Started without waiting for its end, which cannot come while the reply is held.
        Guarded::start(c->loadOzellikler(true));
        QTRY_COMPARE(service->heldCount(QStringLiteral("eski")), 1);
        const auto otopark = [c] {
            for (const KurumOzellikModel &o : c->ozellikler())
                if (o.ozellikKodu == u"otopark")
                    return o.aktif;
            return false;
        };
        QVERIFY(!otopark());
        in<QCheckBox>(page, "otopark", "degerAnahtari")->click();
        QTRY_VERIFY(otopark());
        // The held read and the one after the save. A count of 1 would mean the reload had joined
        // the older read.
        QCOMPARE(requestsTo(kOzellik, QStringLiteral("ozellikler")).size(), 2);
        service->release(QStringLiteral("eski"));
        settle();
        QVERIFY(otopark());
        QVERIFY(in<QCheckBox>(page, "otopark", "degerAnahtari")->isChecked());
    }

    // Nothing cached and loading: only the spinner.
    void spinnerWhileFirstLoad()
    {
        KurumOzelliklerView page;
        QVERIFY(acik(page));
        koy(page.controller(), {});
        // Set by hand; the page must change over at once, as no event loop runs before the next
        // line looks at it.
        page.controller()->ozellikYukleniyor = true;
        QWidget *gosterilen = page.findChild<QStackedWidget *>()->currentWidget();
        QVERIFY(gosterilen->findChild<ProgressSpinner *>());
        page.controller()->ozellikYukleniyor = false;
        gosterilen = page.findChild<QStackedWidget *>()->currentWidget();
        QVERIFY(!gosterilen->findChild<ProgressSpinner *>());
        // An empty list that is not loading shows neither the spinner nor an EmptyState widget.
        QVERIFY(!qobject_cast<EmptyState *>(gosterilen));
    }

    void screenshots()
    {
        // Pictures are wanted on request; in an ordinary run the case counts as skipped.
        if (qEnvironmentVariableIsEmpty("NUVELA_SCREENSHOTS"))
            QSKIP("NUVELA_SCREENSHOTS not set");
        for (int width : {500, 900, 1400}) {
            KurumOzelliklerView page;
            TestSupport::saveScreenshot(&page, QStringLiteral("kurum_ozellikler"), width, 1000);
            KurumProfilView profil;
            profil.sekmeSec(3);
            TestSupport::saveScreenshot(&profil, QStringLiteral("kurum_profil_ozellikler"), width, 1000);
        }
    }
};

NUVELA_REGISTER_TEST(KurumOzelliklerTest);
#include "kurum_ozellikler_test.moc"
