/*
 * Checks the student's listings at two levels. Rows of raw JSON go through OgrenciIlan and are
 * compared with the texts a card shows, with no window involved. Then the real view runs against a
 * fake service, and its filters are judged by the requests it sends, since the answer is the same
 * whatever is asked. That second test is one sequence: each step waits for the request count to
 * grow by one, so a new step shifts the numbers and indexes after it.
 */
#include "ogrenci_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/controllers/ogrenci_ilanlar_state.h"
#include "modules/ogrenci/views/pages/ogrenci_ilanlar_view.h"
#include "routes/app_pages.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {
// Requests are matched by the end of their path, so a prefix in front of this does not matter.
const QString kIlanlar = QStringLiteral("danisman/danisman_ilanlari.php");
}

// The student's listings: the student's keys and texts, the service's filters.
class OgrenciIlanlarTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;

    // Returns a copy in the order sent. A list fetched earlier does not grow, so the test fetches
    // it again before it looks at a newer request.
    QList<FakeService::Request> listRequests() const
    {
        QList<FakeService::Request> out;
        for (const FakeService::Request &r : f.service->requests()) {
            if (r.path.endsWith(kIlanlar))
                out.append(r);
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent(AppPages::pages());
        UiAnimations::setEnabled(false);
    }
    void cleanup() { f.tearDownStudent(); }

    // Underscores become spaces and words get a capital first letter with the rest in lower case,
    // so ONLINE gives Online; a double space is kept. A missing price shows as ₺0, while a price
    // sent as text keeps its digits, as in 249.60. A duration of 0, as number or text, counts as
    // none.
    void rules_data()
    {
        QTest::addColumn<QByteArray>("row");
        // type label, price, duration, date, counsellor
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("student keys")
            << QByteArray(R"({"ilan_tipi":"yuz_yuze","ucret":1500,"sure":45,
                              "olusturma_tarihi":"2025-03-07 10:30:00",
                              "danisman_adi":"Murat Kaya"})")
            << QStringList{"Yuz Yuze", "₺1500", "45", "7 Mar 2025", "Murat Kaya"};
        QTest::newRow("fraction kept as sent")
            << QByteArray(R"({"ilan_tipi":"ONLINE","ucret":1500.5,"sure":0,
                              "olusturma_tarihi":"2025-01-05","danisman_adi":"Elif Yıldırım"})")
            << QStringList{"Online", "₺1500.5", "", "5 Oca 2025", "Elif Yıldırım"};
        // The date is expected as written in the stamp, 31 December, although 23:30 UTC is already
        // 1 January in Turkish local time.
        QTest::newRow("price as text, stamp in UTC")
            << QByteArray(R"({"ilan_tipi":"grup_seansi","ucret":"249.60",
                              "olusturma_tarihi":"2025-12-31T23:30:00Z"})")
            << QStringList{"Grup Seansi", "₺249.60", "", "31 Ara 2025", ""};
        // A date in another form is shown unchanged instead of being dropped.
        QTest::newRow("nothing sent")
            << QByteArray(R"({"olusturma_tarihi":"05.01.2025"})")
            << QStringList{"", "₺0", "", "05.01.2025", ""};
        QTest::newRow("dotted i without the Turkish capital")
            << QByteArray(R"({"ilan_tipi":"bireysel  ilk","sure":"0"})")
            << QStringList{"Bireysel  Ilk", "₺0", "", "", ""};
        // The counsellor's own listing keys fill nothing of the student's card.
        QTest::newRow("the counsellor's listing keys")
            << QByteArray(R"({"fiyat":750,"sure_dakika":50,"created_at":"2025-12-01T09:00:00Z",
                              "danisman_ad_soyad":"Elif Yıldırım"})")
            << QStringList{"", "₺0", "", "", ""};
    }
    // The duration is read only when sureVar() agrees, and an empty date is not handed to
    // formatDate; both then count as empty text. Comparing one list lets a failure name the
    // position that differs.
    void rules()
    {
        QFETCH(QByteArray, row);
        QFETCH(QStringList, shown);
        const OgrenciIlan i = OgrenciIlan::fromJson(Json::parse(row.toStdString()));
        QCOMPARE((QStringList{i.tipEtiketi(),
                              i.fiyatMetni(),
                              i.sureVar() ? i.sure : QString(),
                              i.tarih.isEmpty() ? QString()
                                                : OgrenciIlanKurallari::formatDate(i.tarih),
                              i.danismanAdi}),
                 shown);
    }

    // Opening asks for 20 without filters; a chip sends its label with the
    // search text; "Tümü" sends the text alone; "Başvur" opens the profile.
    void filtersGoToTheService()
    {
        f.service->respond(kIlanlar, [](const FakeService::Request &) {
            return OrtakFixture::data(Json::array(
                {Json{{"danisman_id", 4},
                      {"baslik", "Kariyer Koçluğu"},
                      {"danisman_adi", "Elif Yıldırım"},
                      {"ilan_tipi", "online"},
                      {"ucret", 750},
                      {"sure", 50},
                      {"kategori", "Kariyer"},
                      {"aciklama", "Meslek seçimi ve tercih stratejisi üzerine birebir görüşme."},
                      {"olusturma_tarihi", "2025-03-07 10:30:00"}}}));
        });
        OgrenciIlanlarView view;
        view.resize(900, 900);
        view.show();
        QVERIFY(f.waitUntil([&] { return view.list()->model()->rowCount() == 1; }));
        QList<FakeService::Request> sent = listRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].queryValue(QStringLiteral("limit")), QStringLiteral("20"));
        // Without a filter the key itself must be missing, not just sent with an empty value.
        QVERIFY(!sent[0].queryKeys().contains(QStringLiteral("kategori")));
        QVERIFY(!sent[0].queryKeys().contains(QStringLiteral("arama")));

        // Seven key presses must end in a single request. If each key sent its own, the request at
        // index 2 would not be the one from the chip click below.
        QTest::keyClicks(view.searchField(), QStringLiteral("kariyer"));
        QVERIFY(f.waitUntil([&] { return listRequests().size() == 2; }));
        // Chips are found by an object name made of a prefix and the label, and that same label is
        // the value sent as kategori.
        view.findChild<QPushButton *>(QStringLiteral("kategori_Yüz Yüze"))->click();
        QVERIFY(f.waitUntil([&] { return listRequests().size() == 3; }));
        sent = listRequests();
        QCOMPARE(sent[2].queryValue(QStringLiteral("kategori")), QStringLiteral("Yüz Yüze"));
        QCOMPARE(sent[2].queryValue(QStringLiteral("arama")), QStringLiteral("kariyer"));
        view.findChild<QPushButton *>(QStringLiteral("kategori_Tümü"))->click();
        QVERIFY(f.waitUntil([&] { return listRequests().size() == 4; }));
        sent = listRequests();
        QVERIFY(!sent[3].queryKeys().contains(QStringLiteral("kategori")));
        QCOMPARE(sent[3].queryValue(QStringLiteral("arama")), QStringLiteral("kariyer"));
        // The count grows when a request is sent, not when its answer has arrived, so loading must
        // end before the pictures and the click on row 0.
        QVERIFY(f.waitUntil([&] { return !view.state()->yukleniyor(); }));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("ogrenci_ilanlar"), width);

        // The last picture left the view at 1400. The size is set back and events are processed,
        // so that the button's rectangle is taken from the current layout.
        view.resize(900, 900);
        QCoreApplication::processEvents();
        QTest::mouseClick(
            view.list()->viewport(), Qt::LeftButton, {}, view.applyButtonRect(0).center());
        // The 4 is the danisman_id of the answered row, not its position in the list, which is 0.
        QTRY_COMPARE(f.nav->currentName(), QStringLiteral("/ogrenci/danisman-detay/4"));
    }
};

NUVELA_REGISTER_TEST(OgrenciIlanlarTest);
#include "ogrenci_ilanlar_test.moc"
