/*
 * Sends adds, deletes and first loads of the list controllers to a fake service and judges them by
 * the request log, the lists and the snackbars. The data slots name a controller as text; add()
 * turns that name into a typed controller, settled by the fixture, and starts its write. Replies a
 * first load should see have to be set up before the controller is made, because making it starts
 * the load. init() signs institution 12 in and pins the clock, which the expected bodies and the
 * overdue cases rest on. Slots whose controller reloads after the checks let that work finish
 * before the fixture is torn down.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/kurum/bindings/kurum_binding.h"
#include "modules/kurum/controllers/kurum_belge_controller.h"
#include "modules/kurum/controllers/kurum_ders_programi_controller.h"
#include "modules/kurum/controllers/kurum_dijital_controller.h"
#include "modules/kurum/controllers/kurum_duyuru_controller.h"
#include "modules/kurum/controllers/kurum_envanter_controller.h"
#include "modules/kurum/controllers/kurum_etkinlik_controller.h"
#include "modules/kurum/controllers/kurum_kariyer_controller.h"
#include "modules/kurum/controllers/kurum_mufredat_controller.h"
#include "modules/kurum/controllers/kurum_not_controller.h"
#include "modules/kurum/controllers/kurum_odev_controller.h"
#include "modules/kurum/controllers/kurum_ogrenci_takip_controller.h"
#include "modules/kurum/controllers/kurum_sinav_takvimi_controller.h"
#include "modules/kurum/controllers/kurum_tesisler_controller.h"
#include "modules/kurum/controllers/kurum_toplanti_controller.h"
#include "modules/kurum/controllers/kurum_veli_gorusme_controller.h"

#include <chrono>

// codeIcons_data() has a column of IconGlyph, and Qt Test stores and fetches column values through
// the meta-type system. The macro has to stand in the global namespace, ahead of the first use of
// the type in a column.
Q_DECLARE_METATYPE(IconGlyph)

// The fifteen list controllers of the back office against the fake service:
// what each add sends, the checks before sending, the labels and icons of
// codes, and the reads of the multi-list controllers.
class KurumListeControllersTest : public QObject
{
    Q_OBJECT
    KurumFixture f;

    // Forwards to the fixture, so that the macro in add() and the slots get a typed controller
    // from the class name alone.
    template<typename T>
    std::shared_ptr<T> settled()
    {
        return f.settled<T>();
    }

    // The add (or career event add) of a controller by its class name.
    QCoro::Task<bool> add(const QString &name, Json fields)
    {
// Expands to a comparison with the type's own spelling, so the text in a data row must match the
// class name letter for letter. `fields` is moved only in the branch that returns at once, so a
// comparison further down never meets an emptied map. For "KurumNotController" six comparisons
// fail and the seventh starts ekle().
#define NV_ADD(Type, op)                                                                           \
    if (name == QLatin1String(#Type))                                                              \
        return settled<Type>()->op(std::move(fields));
        // A name without an entry in this list runs on to qFatal, which ends the whole test
        // process instead of failing one row. A new controller therefore needs its line here
        // before a data row may name it. The second argument is the method to call, which for the
        // career controller is etkinlikEkle.
        NV_ADD(KurumBelgeController, ekle)
        NV_ADD(KurumDersProgramiController, ekle)
        NV_ADD(KurumDijitalController, ekle)
        NV_ADD(KurumDuyuruController, ekle)
        NV_ADD(KurumEtkinlikController, ekle)
        NV_ADD(KurumKariyerController, etkinlikEkle)
        NV_ADD(KurumNotController, ekle)
        NV_ADD(KurumOdevController, ekle)
        NV_ADD(KurumSinavTakvimiController, ekle)
        NV_ADD(KurumTesislerController, ekle)
        NV_ADD(KurumToplantiController, ekle)
#undef NV_ADD
        qFatal("unknown controller");
    }

    // The body of the one POST the last add sent.
    Json sentBody() const
    {
        // The log also holds the GETs of the reload that follows an add, so the body is picked by
        // method. The first POST is the right one only if the log was cleared before the add, as
        // addBodies() does.
        for (const auto &r : f.service->requests()) {
            if (r.method == "POST")
                return r.json;
        }
        // Without a POST the result is a null value, which equals none of the expected bodies, as
        // those are objects.
        return Json();
    }

private Q_SLOTS:
    // Qt Test calls this before each data row as well, so rows share neither the log nor the
    // snackbars of the one before.
    void init()
    {
        // The 12 given here is the `kurum_id` that the expected bodies and the delete checks look
        // for.
        f.setUpSignedIn(12);
        // A fixed Friday at 10:30. Grades are stamped with it as "2025-03-14", and overdue()
        // depends on the hour too: 09:00 of this day is past and 18:00 is still to come. With the
        // real clock these rows would change their result from day to day.
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 14), QTime(10, 30)); });
    }
    // Called after each row even when a check has failed and left the slot early, so each
    // setUpSignedIn() is matched by one teardown.
    void cleanup()
    {
        f.tearDownKurum();
    }

    // Every add sends the screen's keys in order, `kurum_id` (a given one
    // overwritten in place), the keys the controller sets, then the
    // service's fixed keys; each success says its own text.
    void addBodies_data()
    {
        // `fields` is what the screen hands over and `body` what must go out. Both are JSON text,
        // because the comparison is meant to see the order of keys and the form of numbers, such
        // as 90 against 90.0. `path` is the last part of the address; the slot puts the folder in
        // front of it.
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("success");
        // Documents and meetings post to the same kurum_kurumsal.php, and announcements and events
        // to the same kurum_iletisim.php. What tells the service which records are meant is the
        // fixed `modul` or `tablo` key at the end of the body.
        QTest::newRow("documents")
            << "KurumBelgeController"
            << "kurum_kurumsal.php"
            << R"({"belge_adi":"Kayıt","kategori":"kayit_belgesi","ilgili_kisi_adi":"","ilgili_kisi_tipi":"kurum"})"
            << R"({"belge_adi":"Kayıt","kategori":"kayit_belgesi","ilgili_kisi_adi":"","ilgili_kisi_tipi":"kurum","kurum_id":12,"action":"ekle","modul":"belgeler"})"
            << "Belge eklendi";
        // The map says "Pazar" but the slot has selected "Cuma" beforehand, and the selection
        // wins. `gun` keeps its sixth place because setting a key that is already there changes
        // its value and not its position, while `kurum_id` is new and goes behind it.
        QTest::newRow("timetable: the selected day, whatever the map says")
            << "KurumDersProgramiController"
            << "kurum_ders_programi.php"
            << R"({"ders_adi":"Matematik","ogretmen_adi":"Mehmet Öztürk","baslangic_saati":"08:30","bitis_saati":"09:10","derslik":"B-204","gun":"Pazar"})"
            << R"({"ders_adi":"Matematik","ogretmen_adi":"Mehmet Öztürk","baslangic_saati":"08:30","bitis_saati":"09:10","derslik":"B-204","gun":"Cuma","kurum_id":12,"action":"ekle"})"
            << "Ders eklendi";
        QTest::newRow("digital resources")
            << "KurumDijitalController"
            << "kurum_dijital.php"
            << R"({"baslik":"Kesirler","ders":"Matematik","url":"https://ornek.k12.tr/v/1","kategori":"video"})"
            << R"({"baslik":"Kesirler","ders":"Matematik","url":"https://ornek.k12.tr/v/1","kategori":"video","kurum_id":12,"action":"ekle"})"
            << "Kaynak eklendi";
        // The 99 in second place becomes 12 in second place, so a value from the screen cannot
        // send the announcement to another institution. A body that removed the key and appended
        // it again would fail the text comparison.
        QTest::newRow("announcements: kurum_id overwritten in place")
            << "KurumDuyuruController"
            << "kurum_iletisim.php"
            << R"({"baslik":"Veli toplantısı","kurum_id":99,"icerik":"Cuma 17.00","hedef_kitle":"veli","oncelik":"onemli"})"
            << R"({"baslik":"Veli toplantısı","kurum_id":12,"icerik":"Cuma 17.00","hedef_kitle":"veli","oncelik":"onemli","action":"ekle","tablo":"duyurular"})"
            << "Duyuru yayınlandı";
        QTest::newRow("events")
            << "KurumEtkinlikController"
            << "kurum_iletisim.php"
            << R"({"baslik":"Bilim Şenliği","aciklama":"","baslangic_tarihi":"2025-04-02 10:00","konum":"Spor salonu","etkinlik_turu":"diger"})"
            << R"({"baslik":"Bilim Şenliği","aciklama":"","baslangic_tarihi":"2025-04-02 10:00","konum":"Spor salonu","etkinlik_turu":"diger","kurum_id":12,"action":"ekle","tablo":"etkinlikler"})"
            << "Etkinlik eklendi";
        // The career service has its own action word, etkinlik_ekle, where the other adds say ekle
        // or, for facilities, kaydet.
        QTest::newRow("career event")
            << "KurumKariyerController"
            << "kurum_kariyer.php"
            << R"({"baslik":"Meslek Tanıtım Günü","tarih":"2025-04-10"})"
            << R"({"baslik":"Meslek Tanıtım Günü","tarih":"2025-04-10","kurum_id":12,"action":"etkinlik_ekle"})"
            << "Kariyer etkinliği eklendi";
        // "85,5" goes out as the number 85.5 in the place where the text stood. `tarih` was not
        // given, so it is appended, after `kurum_id`.
        QTest::newRow("grade: today's date, a decimal comma")
            << "KurumNotController"
            << "kurum_notlar.php"
            << R"({"ogrenci_adi":"Zeynep Arslan","ders_adi":"Fizik","puan":"85,5","sinav_turu":"yazili_1"})"
            << R"({"ogrenci_adi":"Zeynep Arslan","ders_adi":"Fizik","puan":85.5,"sinav_turu":"yazili_1","kurum_id":12,"tarih":"2025-03-14","action":"ekle"})"
            << "Not eklendi";
        // The whole number 90 must go out as 90.0, which a comparison of values would not notice.
        // `tarih` was given here, so it stays ahead of `kurum_id`, but its 2020 date is replaced
        // by the day of the pinned clock.
        QTest::newRow("grade: a whole number is a real, a given date is today's")
            << "KurumNotController"
            << "kurum_notlar.php"
            << R"({"ogrenci_adi":"Emre Koç","ders_adi":"Kimya","puan":90,"sinav_turu":"sozlu","tarih":"2020-01-01"})"
            << R"({"ogrenci_adi":"Emre Koç","ders_adi":"Kimya","puan":90.0,"sinav_turu":"sozlu","tarih":"2025-03-14","kurum_id":12,"action":"ekle"})"
            << "Not eklendi";
        // Two blanks count as no score and become 0.0, unlike text that is there but cannot be
        // read, which unreadableInputIsRefused() expects to be turned down.
        QTest::newRow("grade: an empty score is 0")
            << "KurumNotController"
            << "kurum_notlar.php"
            << R"({"ogrenci_adi":"Ali","ders_adi":"Fizik","puan":"  ","sinav_turu":"sozlu"})"
            << R"({"ogrenci_adi":"Ali","ders_adi":"Fizik","puan":0.0,"sinav_turu":"sozlu","kurum_id":12,"tarih":"2025-03-14","action":"ekle"})"
            << "Not eklendi";
        // With no `puan` in the map the key is appended last of the three the controller sets,
        // which shows their order: `kurum_id`, `tarih`, `puan`, and then the service's `action`.
        QTest::newRow("grade: a missing score is 0")
            << "KurumNotController"
            << "kurum_notlar.php"
            << R"({"ogrenci_adi":"Ali","ders_adi":"Fizik","sinav_turu":"sozlu"})"
            << R"({"ogrenci_adi":"Ali","ders_adi":"Fizik","sinav_turu":"sozlu","kurum_id":12,"tarih":"2025-03-14","puan":0.0,"action":"ekle"})"
            << "Not eklendi";
        QTest::newRow("homework")
            << "KurumOdevController"
            << "kurum_odevler.php"
            << R"({"baslik":"Problemler","ders_adi":"Matematik","son_teslim_tarihi":"2025-03-21","ogretmen_adi":"Ayşe Kaya"})"
            << R"({"baslik":"Problemler","ders_adi":"Matematik","son_teslim_tarihi":"2025-03-21","ogretmen_adi":"Ayşe Kaya","kurum_id":12,"action":"ekle"})"
            << "Ödev eklendi";
        // An empty deadline is allowed and goes out as an empty text; the key is not dropped. Only
        // the title is needed, so the other fields may be empty as well.
        QTest::newRow("homework without a deadline")
            << "KurumOdevController"
            << "kurum_odevler.php"
            << R"({"baslik":"Okuma","ders_adi":"","son_teslim_tarihi":"","ogretmen_adi":""})"
            << R"({"baslik":"Okuma","ders_adi":"","son_teslim_tarihi":"","ogretmen_adi":"","kurum_id":12,"action":"ekle"})"
            << "Ödev eklendi";
        QTest::newRow("exam calendar")
            << "KurumSinavTakvimiController"
            << "kurum_sinav_takvimi.php"
            << R"({"ders_adi":"Tarih","tarih":"2025-03-28 09:00","sinif_adi":"10-A","sinav_turu":"yazili_2"})"
            << R"({"ders_adi":"Tarih","tarih":"2025-03-28 09:00","sinif_adi":"10-A","sinav_turu":"yazili_2","kurum_id":12,"action":"ekle"})"
            << "Sınav eklendi";
        // The capacity stays the text "200" that was typed. Turning text into a number is
        // particular to the grade's score.
        QTest::newRow("facilities")
            << "KurumTesislerController"
            << "kurum_tesisler.php"
            << R"({"ad":"Konferans Salonu","tip":"salon","kapasite":"200"})"
            << R"({"ad":"Konferans Salonu","tip":"salon","kapasite":"200","kurum_id":12,"action":"kaydet"})"
            << "Tesis eklendi";
        QTest::newRow("meetings")
            << "KurumToplantiController"
            << "kurum_kurumsal.php"
            << R"({"baslik":"Zümre","toplanti_turu":"zumre","tarih":"2025-03-20","konum":"Öğretmenler odası","gundem":"Yıllık plan"})"
            << R"({"baslik":"Zümre","toplanti_turu":"zumre","tarih":"2025-03-20","konum":"Öğretmenler odası","gundem":"Yıllık plan","kurum_id":12,"action":"ekle","modul":"toplantilar"})"
            << "Toplantı eklendi";
    }
    void addBodies()
    {
        QFETCH(QString, controller);
        QFETCH(QString, path);
        QFETCH(QString, fields);
        QFETCH(QString, body);
        QFETCH(QString, success);
        // The timetable add takes its day from the controller's selection, so Friday has to be
        // chosen first. The body can say "Cuma" only because settled() inside add() hands back
        // this same controller. The wait lets the load started by gunSec() end before the log is
        // cleared below.
        if (controller == QLatin1String("KurumDersProgramiController")) {
            auto c = settled<KurumDersProgramiController>();
            c->gunSec(QStringLiteral("Cuma"));
            QTRY_VERIFY(!c->yukleniyor());
        }
        // Drops the requests made while preparing, so that what sentBody() finds belongs to the
        // add.
        f.service->clear();
        QVERIFY(f.run(add(controller, json::parse(fields))));
        // Text against text: a key in another place or a number in another form fails here, even
        // if the values agree.
        QCOMPARE(json::dumpString(sentBody()), body);
        // The action is taken from the expected body, since it differs between rows. Exactly one
        // request with it may exist on the path, so an add that went out twice would fail.
        const QString action = json::stringAt(json::parse(body), "action");
        QCOMPARE(f.actions(QStringLiteral("kurum/kurum/") + path, action).size(), 1);
        // The first snackbar is read and not the last, so something said later by the reload would
        // not hide the success text.
        QCOMPARE(f.notifier->snackbars().first().title + u'|'
                     + f.notifier->snackbars().first().message,
                 QStringLiteral("Başarılı ✅|") + success);
        // The add starts a reload that can still be running when the checks are through; it is
        // brought to an end before cleanup().
        f.finishLeftoverWork();
    }

    // A required field that is missing, empty or blank is named and nothing goes out.
    void requiredFields_data()
    {
        // Three controllers with three values each make nine rows. The `value` column uses a null
        // Json to mean that the key is left out altogether, since a column cannot be absent.
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Json>("value");
        const QList<std::tuple<const char *, const char *, const char *>> required{
            {"KurumOdevController", "baslik", "Başlık zorunludur"},
            {"KurumDersProgramiController", "ders_adi", "Ders adı zorunludur"},
            {"KurumNotController", "ogrenci_adi", "Öğrenci adı zorunludur"}};
        for (const auto &[controller, key, text] : required) {
            QTest::addRow("%s missing", key) << controller << key << text << Json();
            QTest::addRow("%s empty", key) << controller << key << text << Json("");
            // The blanks include a tab, so a check that looks for spaces alone would let this
            // value through.
            QTest::addRow("%s blanks", key) << controller << key << text << Json("  \t ");
        }
    }
    void requiredFields()
    {
        QFETCH(QString, controller);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(Json, value);
        // Filled with a subject and a score so that the field under test is the one thing wanting.
        // For the timetable the key under test is `ders_adi` itself, so the value here is
        // overwritten or erased; for homework `baslik` is not in the map and erasing it changes
        // nothing.
        Json fields{{"ders_adi", "Matematik"}, {"puan", 80}};
        if (!value.is_null())
            fields[key.toStdString()] = value;
        else
            fields.erase(key.toStdString());
        // The add must end with false, which is how a screen learns that its form was not stored.
        QVERIFY(!f.run(add(controller, fields)));
        // The count covers the whole log, and no clear() stands between add() and this line. It
        // therefore also relies on settled() leaving none of the first load's requests behind.
        QCOMPARE(f.service->requests().size(), 0);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|") + text);
    }

    // A typed date or score that cannot be read says "Uyarı" and sends nothing.
    void unreadableInputIsRefused_data()
    {
        // The message is compared in full, because it has to name the field and show the form that
        // is accepted.
        QTest::addColumn<QString>("controller");
        QTest::addColumn<Json>("fields");
        QTest::addColumn<QString>("message");
        // Shared tail of the date messages. Each controller puts its own field name in front: the
        // deadline, the exam date or the event date.
        const QString date
            = QStringLiteral(" geçerli bir tarih olmalı (YYYY-AA-GG, ör. 2025-03-14)");
        const QString score = QStringLiteral("Puan bir sayı olmalı (ör. 85 veya 85,5)");
        QTest::newRow("deadline in words")
            << "KurumOdevController" << Json{{"baslik", "Ödev"}, {"son_teslim_tarihi", "yarın"}}
            << QStringLiteral("Son teslim tarihi") + date;
        // A day-first date is refused, not turned round, although 21 could not be a month.
        QTest::newRow("deadline day first")
            << "KurumOdevController"
            << Json{{"baslik", "Ödev"}, {"son_teslim_tarihi", "21.03.2025"}}
            << QStringLiteral("Son teslim tarihi") + date;
        // The shape is right but 2025 is not a leap year, so the day does not exist. The check has
        // to go by the calendar and not by the pattern of digits alone.
        QTest::newRow("exam on 30 February")
            << "KurumSinavTakvimiController" << Json{{"ders_adi", "Tarih"}, {"tarih", "2025-02-30"}}
            << QStringLiteral("Sınav tarihi") + date;
        // The date part is valid and the hour 25 is not, so the time behind a date is checked as
        // well.
        QTest::newRow("career date with a bad hour")
            << "KurumKariyerController" << Json{{"baslik", "Gün"}, {"tarih", "2025-04-10 25:00"}}
            << QStringLiteral("Etkinlik tarihi") + date;
        QTest::newRow("score in letters")
            << "KurumNotController" << Json{{"ogrenci_adi", "Ali"}, {"puan", "seksen"}} << score;
        // One comma is read as the decimal point, as in "85,5"; two leave no number to read. The
        // score is then refused, not cut down to 8.5.
        QTest::newRow("two decimal commas")
            << "KurumNotController" << Json{{"ogrenci_adi", "Ali"}, {"puan", "8,5,5"}} << score;
    }
    void unreadableInputIsRefused()
    {
        QFETCH(QString, controller);
        QFETCH(Json, fields);
        QFETCH(QString, message);
        QVERIFY(!f.run(add(controller, fields)));
        // As with the required fields, the refusal comes before sending, so the log stays empty.
        // The title differs: "Uyarı" for input that cannot be read, "Hata" for input that is
        // missing.
        QCOMPARE(f.service->requests().size(), 0);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Uyarı|") + message);
    }

    void deletesSendTheRowAndReload_data()
    {
        // The first column holds a short word and not a class name, because sil() is not reached
        // through add(). The slot tests for three of the words and takes the digital resources for
        // what is left.
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("success");
        QTest::newRow("homework") << "odev"
                                  << "kurum_odevler.php"
                                  << "Ödev silindi";
        QTest::newRow("lesson") << "ders"
                                << "kurum_ders_programi.php"
                                << "Ders silindi";
        QTest::newRow("exam") << "sinav"
                              << "kurum_sinav_takvimi.php"
                              << "Sınav silindi";
        QTest::newRow("digital resource") << "dijital"
                                          << "kurum_dijital.php"
                                          << "Kaynak silindi";
    }
    void deletesSendTheRowAndReload()
    {
        QFETCH(QString, controller);
        QFETCH(QString, path);
        QFETCH(QString, success);
        // The conditional evaluates one branch only, so a single controller is made and a single
        // delete started. A further row needs its own test here, or its word would end in the last
        // branch.
        QCoro::Task<bool> sil = controller == QLatin1String("odev")
                                    ? settled<KurumOdevController>()->sil(17)
                                : controller == QLatin1String("ders")
                                    ? settled<KurumDersProgramiController>()->sil(17)
                                : controller == QLatin1String("sinav")
                                    ? settled<KurumSinavTakvimiController>()->sil(17)
                                    : settled<KurumDijitalController>()->sil(17);
        // A QCoro task cannot be copied, so it is moved into run(), which drives it to its result.
        QVERIFY(f.run(std::move(sil)));
        const auto posts = f.actions(QStringLiteral("kurum/kurum/") + path, QStringLiteral("sil"));
        QCOMPARE(posts.size(), 1);
        // The id goes out as given and the institution comes from the session, since sil() is
        // passed nothing but 17.
        QCOMPARE(json::intAt(posts.first().json, "id"), 17);
        QCOMPARE(json::intAt(posts.first().json, "kurum_id"), 12);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|") + success);
        // The delete and at least one read behind it make two requests. The reload runs on after
        // sil() has returned, hence the waiting check.
        QTRY_VERIFY(f.service->requests().size() >= 2); // the reload
        f.finishLeftoverWork();
    }

    // An add whose reply is cut off may have been stored: it says so and
    // reloads, so the list shows whether it was.
    void writeOfUnknownOutcomeSaysSoAndReloads()
    {
        auto c = settled<KurumOdevController>();
        // The reply itself would be a success. Cutting it off leaves the controller unable to tell
        // a stored homework from a lost one, which is the case under test.
        FakeService::Reply cut = FakeService::json({{"success", true}});
        cut.truncateAt = 3;
        // Queued after settled(), so that the add's POST meets the cut reply and not the first
        // load.
        f.service->enqueue(QStringLiteral("kurum/kurum/kurum_odevler.php"), cut);
        QVERIFY(!f.run(c->ekle(Json{{"baslik", "Problemler"}})));
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hata|Bağlantı kesildi; işlem kaydedilmiş olabilir"));
        // One POST and no second try: the first may have been stored, and sending it again could
        // store the homework twice.
        QCOMPARE(f.actions(QStringLiteral("kurum/kurum/kurum_odevler.php"), QStringLiteral("ekle")).size(), 1);
        QTRY_VERIFY(f.service->requests().size() >= 2); // the reload
        // The last request is a read, so what follows the unknown outcome is a look at the list
        // and not another write.
        QCOMPARE(f.service->requests().last().method, QByteArray("GET"));
        f.finishLeftoverWork();
    }

    void overdue_data()
    {
        // Rows are measured against 14 March 2025, 10:30. A date alone runs until its day is over,
        // while a date with a time is compared to the moment. What cannot be read as a date is
        // never late.
        QTest::addColumn<Json>("row");
        QTest::addColumn<bool>("late");
        QTest::newRow("a past date") << Json{{"son_teslim_tarihi", "2020-01-01"}} << true;
        QTest::newRow("yesterday") << Json{{"son_teslim_tarihi", "2025-03-13"}} << true;
        // A date without a time must not be taken for midnight, or homework due today would
        // already be late at 10:30.
        QTest::newRow("today is due until its end")
            << Json{{"son_teslim_tarihi", "2025-03-14"}} << false;
        QTest::newRow("tomorrow") << Json{{"son_teslim_tarihi", "2025-03-15"}} << false;
        // 09:00 lies ninety minutes before the pinned clock, so the same day is late here. The row
        // below has 18:00 and a "T" in place of the blank, and both spellings must be read.
        QTest::newRow("earlier today")
            << Json{{"son_teslim_tarihi", "2025-03-14 09:00:00"}} << true;
        QTest::newRow("later today") << Json{{"son_teslim_tarihi", "2025-03-14T18:00"}} << false;
        QTest::newRow("missing") << Json{{"baslik", "x"}} << false;
        QTest::newRow("not a date") << Json{{"son_teslim_tarihi", "yakında"}} << false;
        // The year is long past, but the day does not exist. It must not roll over into 1 March
        // 2020, which would count as late.
        QTest::newRow("no day 30 in February")
            << Json{{"son_teslim_tarihi", "2020-02-30"}} << false;
        // The digits look like a date of 2020, yet the value is a number and not a text, so it is
        // not read as one.
        QTest::newRow("a number") << Json{{"son_teslim_tarihi", 20200101}} << false;
    }
    void overdue()
    {
        QFETCH(Json, row);
        QFETCH(bool, late);
        // isGecikti() is static and needs only the row, so no controller is made and nothing is
        // loaded.
        QCOMPARE(KurumOdevController::isGecikti(row), late);
    }

    void codeLabels_data()
    {
        // The two tables treat unknown codes differently: an exam type shows its own code, so
        // "deneme_3" stays readable, while a meeting type becomes "Diğer", and so does an empty
        // one.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("exam type") << "sinav"
                                   << "yazili_2"
                                   << "2. Yazılı";
        QTest::newRow("exam type oral") << "sinav"
                                        << "sozlu"
                                        << "Sözlü";
        QTest::newRow("exam type outside the table: itself") << "sinav"
                                                             << "deneme_3"
                                                             << "deneme_3";
        // This kind stands for no code at all, which a text column cannot hold. The slot passes
        // std::nullopt for it and leaves the `code` column unused.
        QTest::newRow("exam type none: empty") << "sinavYok"
                                               << ""
                                               << "";
        QTest::newRow("meeting type") << "toplanti"
                                      << "yonetim"
                                      << "Yönetim";
        QTest::newRow("meeting type outside: Diğer") << "toplanti"
                                                     << "seminer"
                                                     << "Diğer";
        QTest::newRow("meeting type empty: Diğer") << "toplanti"
                                                   << ""
                                                   << "Diğer";
    }
    void codeLabels()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, label);
        // A kind that is neither of the two exam words goes to the meeting table.
        const QString got = kind == QLatin1String("sinav") ? KurumNotController::sinavTuruText(code)
                            : kind == QLatin1String("sinavYok")
                                ? KurumNotController::sinavTuruText(std::nullopt)
                                : KurumToplantiController::turuText(code);
        QCOMPARE(got, label);
    }

    void codeIcons_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<IconGlyph>("icon");
        QTest::newRow("trip") << "etkinlik"
                              << "gezi" << MaterialIcon::hiking;
        QTest::newRow("contest") << "etkinlik"
                                 << "yarisma" << MaterialIcon::emojiEvents;
        QTest::newRow("graduation") << "etkinlik"
                                    << "mezuniyet" << MaterialIcon::school;
        // "kultur" and the empty type in the next row have no glyph of their own and share the
        // general event icon.
        QTest::newRow("other event") << "etkinlik"
                                     << "kultur" << MaterialIcon::event;
        QTest::newRow("no event type") << "etkinlik"
                                       << "" << MaterialIcon::event;
        QTest::newRow("board") << "toplanti"
                               << "kurul" << MaterialIcon::gavel;
        QTest::newRow("management") << "toplanti"
                                    << "yonetim" << MaterialIcon::adminPanelSettings;
        QTest::newRow("other meeting") << "toplanti"
                                       << "diger" << MaterialIcon::groups;
    }
    void codeIcons()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(IconGlyph, icon);
        const IconGlyph got = kind == QLatin1String("etkinlik")
                                  ? KurumEtkinlikController::etkinlikIcon(code)
                                  : KurumToplantiController::toplIcon(code);
        // QVERIFY prints only the expression, so on a failure the row's name tells which code got
        // the wrong glyph.
        QVERIFY(got == icon);
    }

    void careerReadsGoOnAfterAFailure()
    {
        const QString path = QStringLiteral("kurum/kurum/kurum_kariyer.php");
        // Set up before the controller is made, because bulVeyaKaydet() starts the first load. The
        // events read is the one that sends no `tablo`, so it alone is answered with 403; the
        // other two get a row with the name they asked for.
        f.service->respond(path, [](const FakeService::Request &r) {
            const QString tablo = r.queryValue(QStringLiteral("tablo"));
            if (tablo.isEmpty())
                return FakeService::json(Json{{"success", false}, {"message", "Yetkisiz"}}, 403);
            return KurumFixture::data(
                Json::array({Json{{"id", 1}, {"tablo", tablo.toStdString()}}}));
        });
        auto c = KurumOfisController::bulVeyaKaydet<KurumKariyerController>();
        QTRY_VERIFY(!c->yukleniyor());
        QStringList tables;
        for (const auto &r : f.service->requests())
            tables.append(r.queryValue(QStringLiteral("tablo")));
        // The order is part of the check: events, internships, graduates. A load that stopped at
        // the first failure would leave one entry here instead of three.
        QCOMPARE(tables,
                 QStringList({QString(), QStringLiteral("staj"), QStringLiteral("mezunlar")}));
        // The refused read leaves its list empty and the two after it still fill theirs.
        QVERIFY(c->etkinlikler().isEmpty());
        QCOMPARE(c->stajlar().size(), 1);
        QCOMPARE(c->mezunlar().size(), 1);
        // A failure on the first load makes no snackbar, in contrast to a failed reload or a
        // refused write.
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    // The four tracking reads go one after another: each is asked only once
    // the one before has answered.
    void studentTrackingReadsInTurn()
    {
        const QString path = QStringLiteral("kurum/kurum/kurum_ogrenci_takip.php");
        f.service->respond(path, [](const FakeService::Request &r) {
            // Each reply carries the table it was asked for, so the lists can show below that they
            // were filled from their own read.
            auto reply = KurumFixture::data(Json::array(
                {Json{{"tablo", r.queryValue(QStringLiteral("tablo")).toStdString()}}}));
            // The delay makes the order measurable: reads in turn arrive at least 60 ms apart,
            // reads sent together almost at once.
            reply.delay = std::chrono::milliseconds(60);
            return reply;
        });
        auto c = KurumOfisController::bulVeyaKaydet<KurumOgrenciTakipController>();
        QTRY_VERIFY(!c->yukleniyor());
        const auto requests = f.service->requests();
        QStringList tables;
        for (const auto &r : requests)
            tables.append(r.queryValue(QStringLiteral("tablo")));
        QCOMPARE(tables, QStringList({"portfolyo", "rehberlik", "saglik", "sertifika"}));
        // Three gaps between four arrivals. The bound is 50 and not 60 so that timers which fire
        // slightly early do not fail the test.
        for (qsizetype i = 1; i < requests.size(); ++i)
            QVERIFY(requests.at(i).arrivedMs - requests.at(i - 1).arrivedMs >= 50);
        // A reply put into the wrong list would show another table's name here.
        QCOMPARE(json::stringAt(c->saglikKayitlari().first(), "tablo"), QStringLiteral("saglik"));
        QCOMPARE(json::stringAt(c->sertifikalar().first(), "tablo"), QStringLiteral("sertifika"));
    }

    // Another day empties the lessons at once; a late reply of the day left
    // behind never fills them.
    void anotherDayShowsOnlyItsOwnLessons()
    {
        const QString path = QStringLiteral("kurum/kurum/kurum_ders_programi.php");
        // The row repeats the day that was asked for, so the list tells which reply it came from.
        // Only Tuesday is slow, and that makes its reply the late one.
        f.service->respond(path, [](const FakeService::Request &r) {
            const QString gun = r.queryValue(QStringLiteral("gun"));
            auto reply = KurumFixture::data(Json::array({Json{{"gun", gun.toStdString()}}}));
            if (gun == QLatin1String("Sali"))
                reply.delay = std::chrono::milliseconds(400);
            return reply;
        });
        auto c = KurumOfisController::bulVeyaKaydet<KurumDersProgramiController>();
        QTRY_COMPARE(c->dersler().size(), 1);
        // The pinned clock stands on a Friday and the first list is still Monday's, so the
        // starting day does not follow the clock.
        QCOMPARE(json::stringAt(c->dersler().first(), "gun"), QStringLiteral("Pazartesi"));
        c->gunSec(QStringLiteral("Sali"));
        // Checked without waiting: the old day's lessons must be gone when gunSec() returns, not
        // when the new reply arrives.
        QVERIFY(c->dersler().isEmpty());
        // Waits until Tuesday's request, the second after Monday's, has reached the service.
        // Leaving the day earlier might mean it was never sent, and there would be no late reply
        // to guard against.
        QTRY_VERIFY(f.service->count(path) == 2);
        c->gunSec(QStringLiteral("Cuma"));
        QVERIFY(c->dersler().isEmpty());
        QTRY_COMPARE(c->dersler().size(), 1);
        QCOMPARE(json::stringAt(c->dersler().first(), "gun"), QStringLiteral("Cuma"));
        // Longer than Tuesday's 400 ms, so its reply has had time to arrive and be ignored before
        // the list is looked at again.
        QTest::qWait(500);
        QCOMPARE(json::stringAt(c->dersler().first(), "gun"), QStringLiteral("Cuma"));
        QVERIFY(!c->yukleniyor());
        c->gunSec(QStringLiteral("Pazar")); // not a day of the timetable
        // A name outside the timetable leaves the selection as it was, so Friday stays chosen.
        QCOMPARE(c->seciliGun(), QStringLiteral("Cuma"));
    }

    void valuesOfInventoryAndCurriculum()
    {
        // Both controllers read the same address, so one reply serves them and each picks out its
        // own members. Two numbers come as text, "12500.5" and "40", and two as numbers, so both
        // spellings have to be read.
        f.service->script(
            QStringLiteral("kurum/kurum/kurum_kurumsal.php"),
            FakeService::json(Json{{"success", true},
                                   {"data", Json::array({Json{{"ad", "Projeksiyon"}}})},
                                   {"toplam_deger", "12500.5"},
                                   {"islenen", 18},
                                   {"toplam", "40"},
                                   {"ilerleme_yuzde", 45.0}}));
        auto envanter = KurumOfisController::bulVeyaKaydet<KurumEnvanterController>();
        auto mufredat = KurumOfisController::bulVeyaKaydet<KurumMufredatController>();
        // Both first loads have to end before the values are compared, since an unread value would
        // not yet hold the reply's number.
        QTRY_VERIFY(!envanter->yukleniyor() && !mufredat->yukleniyor());
        QCOMPARE(envanter->toplamDeger(), 12500.5);
        QCOMPARE(envanter->envanter().size(), 1);
        QCOMPARE(mufredat->islenen(), 18);
        QCOMPARE(mufredat->toplam(), 40);
        QCOMPARE(mufredat->ilerlemeYuzde(), 45.0);
    }

    // The binding registers its eleven lazily, none of them made before
    // first use, and leaves an earlier registration as it is.
    void bindingRegistersLazily()
    {
        // Made and registered by hand before the binding runs, so that there is something the
        // binding could wrongly replace.
        auto earlier = makeController<KurumOdevController>();
        Di::instance().put<KurumOdevController>(earlier);
        // The earlier controller's own first load is not the binding's.
        f.finishLeftoverWork();
        // Cleared after the hand-made controller's load has ended, so a list read seen from here
        // on could only come from the binding.
        f.service->clear();
        KurumBinding::dependencies();
        // A load that was merely queued on the event loop gets its chance to go out here. Without
        // this step an empty log would prove little.
        QCoreApplication::processEvents();
        // No list of the eleven is read before its first use.
        for (const auto &request : f.service->requests())
            QVERIFY2(!request.path.contains(QLatin1String("/kurum/kurum/")), qPrintable(request.path));
        // isRegistered() is already true for a lazy registration, whose controller does not exist
        // yet.
        QVERIFY(Di::instance().isRegistered<KurumDersProgramiController>());
        QVERIFY(Di::instance().isRegistered<KurumVeliGorusmeController>());
        QVERIFY(Di::instance().isRegistered<KurumMufredatController>());
        // These four of the fifteen list controllers are not among the eleven the binding
        // registers.
        QVERIFY(!Di::instance().isRegistered<KurumDijitalController>());
        QVERIFY(!Di::instance().isRegistered<KurumKariyerController>());
        QVERIFY(!Di::instance().isRegistered<KurumOgrenciTakipController>());
        QVERIFY(!Di::instance().isRegistered<KurumTesislerController>());
        // The same pointer as before, so the earlier controller was neither replaced nor made
        // anew.
        QCOMPARE(Di::instance().find<KurumOdevController>(), earlier);
        // This first find() is what creates the controller. It comes back initialised and then
        // sends its one read, which the next check waits for.
        auto veli = Di::instance().find<KurumVeliGorusmeController>();
        QVERIFY(veli && veli->isInitialized());
        QTRY_COMPARE(f.service->count(QStringLiteral("kurum/kurum/kurum_iletisim.php")), 1);
        f.finishLeftoverWork();
    }
};

// The class with Q_OBJECT is declared in this .cpp and not in a header, so its .moc has to be
// included here, below the class.
NUVELA_REGISTER_TEST(KurumListeControllersTest);
#include "kurum_liste_controllers_test.moc"
