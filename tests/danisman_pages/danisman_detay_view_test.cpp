/*
 * Drives the counsellor detail page against a fake service and reads the result back from its
 * widgets. A test scripts a JSON reply, loaded() builds the page for an id and waits for loading
 * to end, and the checks then find labels and buttons by object name. Clicks are judged by what
 * they leave behind: recorded links, snackbar text or requests sent to the service. A few tests
 * call the text and star helpers directly, without a page. The fixture, its service and the
 * navigator are rebuilt around every test, so scripted replies have to be set before the page is
 * created.
 */
#include "danisman_controllers/danisman_auth_fixture.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/logging/nv_logger.h"

#include "core/navigation/ui_animations.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/views/danisman/detay/danisman_detay_bolumleri.h"
#include "modules/ortak/views/danisman/detay/danisman_detay_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {
// Used both to script replies and to count requests, so the two refer to the same endpoint.
const QString kDanismanlarPath = QStringLiteral("danisman/danismanlar.php");

// A record with every field the tests look at. Its values mix types on purpose of coverage:
// online_gorusme is a JSON true while yuzyuze_gorusme is the number 0, and the fee 749.6 has a
// fraction so that rounding shows. contactLinks() copies this record and overrides two fields.
Json full()
{
    return Json{{"id", 4},
                {"ad_soyad", "Selin Koç"},
                {"telefon", "0533 905 12 48"},
                {"email", "selin@ornek.com"},
                {"hesap_dogrulama", 1},
                {"sehir", "Ankara"},
                {"ilce", "Yenimahalle"},
                {"web_sitesi", "www.selinkoc.com.tr"},
                {"calisma_saatleri", "Hafta içi 12:00–20:00"},
                {"hakkinda", "Yetişkinlerle çalışıyorum."},
                {"egitim_bilgileri", "Ankara Üniversitesi"},
                {"uzmanlik_alanlari", {"A", "B", "C", "D", "E", "F", "G"}},
                {"diller", {"Türkçe", "Fransızca"}},
                {"cinsiyet", "kadin"},
                {"dogum_tarihi", "1987-09-09"},
                {"rating", 4.5},
                {"degerlendirme_sayisi", 12},
                {"aktif_danisan_sayisi", 22},
                {"tamamlanan_seans", 530},
                {"deneyim_yili", 11},
                {"seans_ucreti", 749.6},
                {"online_gorusme", true},
                {"yuzyuze_gorusme", 0},
                {"onay_durumu", "onaylandi"}};
}
} // namespace

// The fixture is a member and lives as long as the test object, so its state between tests depends
// on init() and cleanup() running in pairs.
class DanismanDetayViewTest : public QObject
{
    Q_OBJECT
    DanismanAuthFixture f;

    // Returns a shown page whose loading has ended, whether in a record or in an error; callers
    // check danisman() or errorText() themselves. The caller owns the page, and it is destroyed at
    // the end of the test. An id of nullopt means that no id was given at all.
    std::unique_ptr<DanismanDetayView> loaded(const std::optional<QString> &id, int width = 900)
    {
        auto view = std::make_unique<DanismanDetayView>(id);
        view->resize(width, 900);
        view->show();
        f.waitUntil([&] { return !view->isLoading(); });
        // Lets events posted by the finished load, such as layout updates, run before a test reads
        // labels or clicks.
        QCoreApplication::processEvents();
        return view;
    }
    // Finds the label anywhere below the given widget, so a single row can be passed to tell apart
    // labels that share a name, such as "deger". An absent label gives "<yok>", which makes the
    // comparison fail with a readable value instead of dereferencing null.
    static QString labelText(QWidget *view, const QString &name)
    {
        auto *label = view->findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<yok>");
    }

private Q_SLOTS:
    // With animations off, the checks need not wait for transitions to finish.
    void initTestCase() { UiAnimations::setEnabled(false); }
    void init()
    {
        // The fixture has to be set up first, because the navigator is stored in it afterwards.
        f.setUpAuth();
        QList<RouteEntry> table;
        for (const char *name : {"/danisman/home", "/danisman/detay/:id"})
            table.append({QString::fromLatin1(name), {}, {}, RouteTransition::fade});
        f.nav = std::make_unique<AppNavigator>(table);
        // Gives the stack a known bottom entry before a page is opened.
        f.nav->replaceAll(QStringLiteral("/danisman/home"));
    }
    // Qt Test runs this after each data row too, so no row sees the requests or replies of
    // another.
    void cleanup() { f.tearDownAuth(); }

    // The id can be wrong in two ways, with a different message for each: absent altogether, or
    // present but not a number.
    void badIdsNeedNoRequest_data()
    {
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << std::optional<QString>() << "Danışman ID bulunamadı";
        QTest::newRow("letters") << std::optional<QString>(QStringLiteral("abc"))
                                 << "Geçersiz danışman ID";
        // The optional holds a value here, though the string in it is empty, so this counts as an
        // invalid id and not as a missing one.
        QTest::newRow("empty") << std::optional<QString>(QString()) << "Geçersiz danışman ID";
    }
    void badIdsNeedNoRequest()
    {
        QFETCH(std::optional<QString>, id);
        QFETCH(QString, error);
        auto view = loaded(id);
        QCOMPARE(view->errorText().value_or(QString()), error);
        QCOMPARE(labelText(view.get(), QStringLiteral("hataMetni")), error);
        // Checked after loading has ended, so a request sent during the load would have been
        // counted.
        QCOMPARE(f.service->count(kDanismanlarPath), 0);
    }

    // An empty error column means that the page must end up with a record, even one without a
    // name.
    void replyShapes_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("data member") << R"({"success":true,"data":{"id":3,"ad_soyad":"Ayşe"}})"
                                     << "Ayşe"
                                     << "";
        QTest::newRow("record at the top") << R"({"success":true,"id":3,"ad_soyad":"Ayşe"})"
                                           << "Ayşe"
                                           << "";
        // A list where an object is expected is no error: the page still gets a record, and its
        // name is empty.
        QTest::newRow("data is a list") << R"({"success":true,"data":[1,2]})"
                                        << ""
                                        << "";
        QTest::newRow("refused with message") << R"({"success":false,"message":"Danışman pasif"})"
                                              << ""
                                              << "Danışman pasif";
        // The client gives a refusal without text its own message.
        QTest::newRow("refused without message") << R"({"success":false})"
                                                 << ""
                                                 << "Bir hata oluştu";
    }
    void replyShapes()
    {
        QFETCH(QString, reply);
        QFETCH(QString, name);
        QFETCH(QString, error);
        f.service->script(kDanismanlarPath, FakeService::json(Json::parse(reply.toStdString())));
        auto view = loaded(QStringLiteral("3"));
        // Checked for refused replies as well, since the request goes out in the same form
        // whatever the answer is.
        QCOMPARE(f.service->last().rawQuery, QStringLiteral("id=3"));
        // A refused reply leaves no record to look at, so these rows end with the message.
        if (!error.isEmpty()) {
            QCOMPARE(view->errorText().value_or(QString()), error);
            return;
        }
        // Guards the dereference below: on failure QVERIFY returns from the test.
        QVERIFY(view->danisman());
        QCOMPARE(view->danisman()->adSoyad, name);
    }

    void everyFieldShown()
    {
        f.service->script(kDanismanlarPath, DanismanAuthFixture::data(full()));
        auto view = loaded(QStringLiteral("4"));
        QVERIFY(view->danisman());
        // 749.6 is rounded to 750, not cut to 749. The statistic shows the bare number, while the
        // separate fee label adds the currency sign.
        QCOMPARE(labelText(view.get(), QStringLiteral("istatistik_Ücret")), QStringLiteral("750"));
        QCOMPARE(labelText(view.get(), QStringLiteral("istatistik_Deneyim")),
                 QStringLiteral("11 Yıl"));
        QCOMPARE(labelText(view.get(), QStringLiteral("ucret")), QStringLiteral("₺750"));
        // The object name is passed as the failure message, so a failing run tells which section
        // is absent.
        for (const char *card : {"bolumHakkinda", "bolumUzmanlik", "diller"})
            QVERIFY2(view->findChild<QWidget *>(QString::fromLatin1(card)), card);
        QVERIFY(view->findChild<QWidget *>(QStringLiteral("iletisim_Web Sitesi")));
        QVERIFY(view->findChild<QWidget *>(QStringLiteral("iletisim_Çalışma Saatleri")));
        // Rating and number of reviews share one text: 4.5 from 12 reviews reads "4.5 (12)".
        QCOMPARE(DanismanDetayBolum::puanMetni(*view->danisman()), QStringLiteral("4.5 (12)"));
        // The row is looked up first because the name "deger" is used in more than one row.
        auto *birth = view->findChild<QWidget *>(QStringLiteral("bilgi_Doğum Tarihi"));
        QCOMPARE(labelText(birth, QStringLiteral("deger")), QStringLiteral("09 Eylül 1987"));
        // The two services cover both outcomes: true reads "Aktif" and the number 0 reads "Pasif".
        auto *online = view->findChild<QWidget *>(QStringLiteral("hizmet_Online Görüşme"));
        auto *yuzyuze = view->findChild<QWidget *>(QStringLiteral("hizmet_Yüz Yüze Görüşme"));
        QCOMPARE(labelText(online, QStringLiteral("durum")), QStringLiteral("Aktif"));
        QCOMPARE(labelText(yuzyuze, QStringLiteral("durum")), QStringLiteral("Pasif"));
    }

    // Missing and wrong-typed fields: the page shows what the record has.
    void missingAndWrongTypedFields()
    {
        // Numbers written as text still count: "5" becomes "5 Yıl", and the id "7" is later
        // expected as the number 7 in the chat request. Text that is no number, such as "abc" for
        // the fee, leaves a dash.
        f.service->script(kDanismanlarPath,
                          DanismanAuthFixture::data(Json{{"id", "7"},
                                                         {"ad_soyad", 123},
                                                         {"telefon", nullptr},
                                                         {"email", Json::array()},
                                                         {"rating", "dört"},
                                                         {"seans_ucreti", "abc"},
                                                         {"deneyim_yili", "5"},
                                                         {"uzmanlik_alanlari", "bir liste değil"},
                                                         {"diller", 5},
                                                         {"hakkinda", nullptr},
                                                         {"dogum_tarihi", "17/05/1990"},
                                                         {"cinsiyet", "Kadin"}}));
        auto view = loaded(QStringLiteral("7"));
        QVERIFY(view->danisman());
        QCOMPARE(labelText(view.get(), QStringLiteral("istatistik_Ücret")), QStringLiteral("—"));
        QCOMPARE(labelText(view.get(), QStringLiteral("istatistik_Deneyim")),
                 QStringLiteral("5 Yıl"));
        // Sections without usable data are left out altogether rather than shown empty. This
        // covers null, a wrong type and keys the record does not have, such as the web site.
        for (const char *absent : {"bolumHakkinda",
                                   "bolumUzmanlik",
                                   "diller",
                                   "ucretKutusu",
                                   "iletisim_Web Sitesi",
                                   "iletisim_Çalışma Saatleri"})
            QVERIFY2(!view->findChild<QWidget *>(QString::fromLatin1(absent)), absent);
        auto *phone = view->findChild<QAbstractButton *>(QStringLiteral("iletisim_Telefon"));
        // The phone row differs from the sections above: it stays in place, disabled and with a
        // placeholder. The null test comes first so that isEnabled() is not called on an absent
        // button.
        QVERIFY(phone && !phone->isEnabled());
        QCOMPARE(phone->text(), QStringLiteral("Belirtilmemiş"));
        auto *born = view->findChild<QWidget *>(QStringLiteral("bilgi_Doğum Tarihi"));
        // A date in an unexpected form is shown unchanged, so the reader still sees what was
        // stored.
        QCOMPARE(labelText(born, QStringLiteral("deger")), QStringLiteral("17/05/1990"));
        auto *gender = view->findChild<QWidget *>(QStringLiteral("bilgi_Cinsiyet"));
        // The code is matched exactly: "Kadin" with a capital is not "kadin" and counts as not
        // given.
        QCOMPARE(labelText(gender, QStringLiteral("deger")), QStringLiteral("Belirtilmemiş"));
        // The round phone button warns about the missing number.
        QTest::mouseClick(view->findChild<QToolButton *>(QStringLiteral("ara")), Qt::LeftButton);
        // The fixture gives the snackbar as title and message joined by a bar.
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Uyarı|Telefon numarası bulunamadı"));
        // "Mesaj Gönder" starts the conversation with this counsellor.
        QTest::mouseClick(view->findChild<QAbstractButton *>(QStringLiteral("mesajGonder")),
                          Qt::LeftButton);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Mesaj|Mesaj göndermek için giriş yapın"));
        // The first click had to come before this line, since it checks the answer given to a
        // visitor who is not logged in. From here on the same button sends a request.
        NvLogger::I().setUser(QStringLiteral("Elif"), 1, QStringLiteral("danisman"));
        QTest::mouseClick(view->findChild<QAbstractButton *>(QStringLiteral("mesajGonder")),
                          Qt::LeftButton);
        // Looks through all requests, because the page load has already recorded one. The first
        // start_chat request decides: its target must be id 7 with the counsellor role.
        QVERIFY(f.waitUntil([&] {
            for (const FakeService::Request &r : f.service->requests())
                if (json::stringAt(r.json, "action") == u"start_chat")
                    return json::intAt(r.json, "hedef_id") == 7
                           && json::stringAt(r.json, "hedef_rol") == u"danisman";
            return false;
        }));
        // This test scripts no chat reply, and the page has to report that the conversation did
        // not start.
        QVERIFY(f.waitUntil(
            [&] { return f.lastSnackbarText() == QStringLiteral("Mesaj|Sohbet başlatılamadı"); }));
        // The logged-in user is held in a shared instance and would otherwise carry over into the
        // tests that follow.
        NvLogger::I().clearUser();
    }

    // The different spellings of a phone number must lead to one link. For "(0532) 111-22-33" the
    // digits are 05321112233; without the leading zero, ten remain, and +90 goes in front. A site
    // without a scheme gets https, while an explicit http is kept.
    void contactLinks_data()
    {
        QTest::addColumn<QString>("telefon");
        QTest::addColumn<QString>("web");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("snackbar");
        QTest::newRow("national with blanks")
            << "532 111 22 33"
            << "ornek.com" << QStringList{"tel:+905321112233", "https://ornek.com"} << "";
        QTest::newRow("leading zero, http site")
            << "(0532) 111-22-33"
            << "http://ornek.com/a" << QStringList{"tel:+905321112233", "http://ornek.com/a"} << "";
        QTest::newRow("international form")
            << "+90 532 111 22 33"
            << "https://ornek.com" << QStringList{"tel:+905321112233", "https://ornek.com"} << "";
        // Only the call link may reach the launcher. The script address is refused with a
        // snackbar, which is why the list has one entry.
        QTest::newRow("script instead of a site")
            << "5321112233"
            << "javascript:alert(1)" << QStringList{"tel:+905321112233"}
            << "Hata|Web sitesi açılamadı";
        // Five digits make no phone link, so the web site is the only entry. The test later uses
        // the first entry to tell this row from the others.
        QTest::newRow("short number") << "12345"
                                      << "ornek.com" << QStringList{"https://ornek.com"} << "";
    }
    void contactLinks()
    {
        QFETCH(QString, telefon);
        QFETCH(QString, web);
        QFETCH(QStringList, opened);
        QFETCH(QString, snackbar);
        // Created before the page and the clicks, so that it is there to record the links they
        // open.
        RecordingUrlLauncher launcher;
        Json record = full();
        record["telefon"] = telefon.toStdString();
        record["web_sitesi"] = web.toStdString();
        f.service->script(kDanismanlarPath, DanismanAuthFixture::data(record));
        auto view = loaded(QStringLiteral("4"));
        // The phone is clicked before the site, and the expected list relies on that order.
        QTest::mouseClick(view->findChild<QToolButton *>(QStringLiteral("ara")), Qt::LeftButton);
        QTest::mouseClick(view->findChild<QAbstractButton *>(QStringLiteral("iletisim_Web Sitesi")),
                          Qt::LeftButton);
        QStringList got;
        for (const QUrl &u : launcher.opened())
            got.append(u.toString());
        QCOMPARE(got, opened);
        // An empty column means that this row makes no claim about the snackbar.
        if (!snackbar.isEmpty())
            QCOMPARE(f.lastSnackbarText(), snackbar);
        // Comes after the comparison of the lists, because a successful click adds one more link
        // to the launcher.
        QTest::mouseClick(view->findChild<QToolButton *>(QStringLiteral("whatsapp")),
                          Qt::LeftButton);
        // A first entry with "tel:" means that the number was usable, so the chat link must end in
        // the same digits without the plus sign. For "12345" the first entry is the web site, and
        // an error is expected instead.
        if (opened.first().startsWith(u"tel:"))
            QVERIFY(launcher.opened().last().toString().endsWith(QStringLiteral("/905321112233")));
        else
            QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|WhatsApp açılamadı"));
    }

    // The row names are also test input: texts() passes them on as the gender code. Renaming
    // "erkek" or "kadin" therefore changes what is tested.
    void texts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("gender");
        QTest::newRow("date") << "1990-05-17"
                              << "17 Mayıs 1990"
                              << "Belirtilmemiş";
        QTest::newRow("date-time") << "1990-05-17T10:30:00"
                                   << "17 Mayıs 1990"
                                   << "Belirtilmemiş";
        QTest::newRow("date and time with a blank") << "2001-12-01 00:00:00"
                                                    << "01 Aralık 2001"
                                                    << "Belirtilmemiş";
        // Text that cannot be read as a date comes back unchanged; only an empty one gets the
        // placeholder.
        QTest::newRow("not a date") << "geçen yıl"
                                    << "geçen yıl"
                                    << "Belirtilmemiş";
        QTest::newRow("empty") << ""
                               << "Belirtilmemiş"
                               << "Belirtilmemiş";
        QTest::newRow("erkek") << ""
                               << "Belirtilmemiş"
                               << "Erkek";
        QTest::newRow("kadin") << ""
                               << "Belirtilmemiş"
                               << "Kadın";
        QTest::newRow("KADIN") << ""
                               << "Belirtilmemiş"
                               << "Belirtilmemiş";
    }
    void texts()
    {
        QFETCH(QString, input);
        QFETCH(QString, birth);
        QFETCH(QString, gender);
        QCOMPARE(DanismanDetayBolum::dogumTarihiMetni(input), birth);
        // Rows named after dates are unknown gender codes, so they expect the placeholder.
        const QString code = QString::fromUtf8(QTest::currentDataTag());
        QCOMPARE(DanismanDetayBolum::cinsiyetEtiketi(code), gender);
    }

    // One character stands for one star: + full, h half, - empty. A remainder of 0.5 or 0.7 gives
    // a half star, so 2.7 is "++h--", while the 0.4 in 4.4 gives none.
    void stars_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("stars");
        QTest::newRow("4.5") << 4.5 << "++++h";
        QTest::newRow("4.4") << 4.4 << "++++-";
        QTest::newRow("0") << 0.0 << "-----";
        QTest::newRow("5") << 5.0 << "+++++";
        QTest::newRow("2.7") << 2.7 << "++h--";
    }
    void stars()
    {
        QFETCH(double, rating);
        QFETCH(QString, stars);
        QString got;
        // Star positions count from zero, so i = 4 is the fifth star.
        for (int i = 0; i < 5; ++i) {
            const auto y = DanismanUi::yildiz(i, rating);
            got += y == DanismanUi::Yildiz::dolu    ? u'+'
                   : y == DanismanUi::Yildiz::yarim ? u'h'
                                                    : u'-';
        }
        QCOMPARE(got, stars);
        // The palette repeats after six entries, so position 6 gets the same start colour as
        // position 0.
        QCOMPARE(DanismanUi::konumPaleti(6).from, DanismanUi::konumPaleti(0).from);
    }

    // Closes the page while its request is still under way. The reply must then find nothing to
    // update, and a page opened afterwards must load as usual.
    void aLateReplyAfterClosingIsDropped()
    {
        FakeService::Reply slow = DanismanAuthFixture::data(full());
        slow.delay = std::chrono::milliseconds(250);
        f.service->script(kDanismanlarPath, slow);
        // QPointer becomes null when the object is deleted and does not own it, so the test can
        // choose the moment of deletion.
        QPointer<DanismanDetayView> view = new DanismanDetayView(QStringLiteral("4"));
        view->show();
        // The request must be out before the page is deleted, or there would be no late reply to
        // test.
        QVERIFY(f.waitUntil([&] { return f.service->count(kDanismanlarPath) == 1; }));
        delete view.data();
        // 400 ms is well past the reply's delay of 250 ms, so the reply falls within this wait.
        QTest::qWait(400); // the reply arrives for a page that is gone
        QVERIFY(view.isNull());
        auto next = loaded(QStringLiteral("4"));
        QVERIFY(next->danisman());
    }

    // Makes pictures for people to look at: it compares nothing, so a layout that looks wrong does
    // not fail here.
    void looksRightAtThreeWidths()
    {
        f.service->script(kDanismanlarPath, DanismanAuthFixture::data(full()));
        for (int width : {500, 900, 1400}) {
            auto view = loaded(QStringLiteral("4"), width);
            TestSupport::saveScreenshot(view.get(), QStringLiteral("danisman_detay"), width, 2200);
        }
        // The refused reply puts the page into its error state for the last picture.
        f.service->script(kDanismanlarPath, FakeService::json(Json{{"success", false}}));
        auto error = loaded(QStringLiteral("9"), 500);
        TestSupport::saveScreenshot(error.get(), QStringLiteral("danisman_detay_hata"), 500, 700);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code has to be included after
// it.
NUVELA_REGISTER_TEST(DanismanDetayViewTest);
#include "danisman_detay_view_test.moc"
