/*
 * Exercises the weekly programme store together with the alarms and notices that hang on it.
 * Saving or deleting a programme changes JSON text in Preferences, cancels and plans local
 * notifications, and then calls a notice callback with the student's id. The tests watch each of
 * these ends: the raw stored text, a recording notification platform, a list of notified ids and
 * the captured developer log, where errors that the service swallows become visible. Clock,
 * platform, callback and preferences are shared by the whole process, so init puts them all into a
 * known state before each test.
 */
#include "support/test_main.h"

#include "await_task.h"
#include "recording_notifications.h"

#include "core/clock.h"
#include "core/preferences.h"
#include "platform/desktop_local_notifications.h"
#include "services/bildirim_servisi.h"
#include "services/ders_alarm_servisi.h"
#include "services/ders_programi_service.h"

#include <QLoggingCategory>

namespace {
// A global because Qt's message handler is a plain function that cannot capture the test object.
// Filled by captureDevLog and emptied by init.
QStringList devLines;

// Keeps messages of the "nuvela.dev" category only. The others are dropped, not passed on to the
// previous handler.
void captureDevLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "nuvela.dev") == 0)
        devLines.append(message);
}

// Sets only the fields the tests vary; the rest keep the defaults of DersBlok. The time is one
// text such as "08:00-09:00", and the day counts from 1 for Monday, so 3 is Wednesday.
DersBlok blok(const char *id, int gun, const char *saat, const char *ders, const char *konu = "")
{
    DersBlok b;
    b.id = QString::fromUtf8(id);
    b.gun = gun;
    b.saat = QString::fromUtf8(saat);
    b.ders = QString::fromUtf8(ders);
    b.konu = QString::fromUtf8(konu);
    return b;
}

// The update time comes from the clock that init pins, so programmes built here all carry kNow
// until a test overwrites it.
DersProgrami programme(qint64 ogrenciId, QList<DersBlok> bloklar, qint64 danismanId = 7)
{
    DersProgrami p;
    p.ogrenciId = ogrenciId;
    p.ogrenciAd = QStringLiteral("Ali");
    p.danismanId = danismanId;
    p.bloklar = std::move(bloklar);
    p.guncelleme = Clock::now();
    return p;
}

// Reads the stored text directly, past the service, so a test can see elements that the service
// skips when reading.
Json storeJson(const QString &key)
{
    return json::parse(Preferences::instance().text(key));
}

// Wednesday 5 March 2025, 10:00 local time.
const QDateTime kNow(QDate(2025, 3, 5), QTime(10, 0));
} // namespace

// Holds the recorders for one test at a time. Only the message handler and the logging rules last
// for the whole run.
class DersProgramiTest : public QObject
{
    Q_OBJECT

    RecordingNotifications *m_platform = nullptr;
    // Student ids in the order the notice callback received them; repeated saves leave repeated
    // ids.
    QList<qint64> m_notices;
    QtMessageHandler m_previousHandler = nullptr;

    // Looks for the text anywhere in a line, among the lines logged since devLines was last
    // cleared.
    bool devLogged(const QString &text) const
    {
        return std::any_of(devLines.begin(), devLines.end(),
                           [&](const QString &line) { return line.contains(text); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Debug output of this category has to be enabled, or the messages that tests look for
        // might never reach the handler.
        QLoggingCategory::setFilterRules(QStringLiteral("nuvela.dev.debug=true"));
        m_previousHandler = qInstallMessageHandler(captureDevLog);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(m_previousHandler);
        QLoggingCategory::setFilterRules(QString());
    }
    void init()
    {
        Clock::setSource([] { return kNow; });
        auto platform = std::make_unique<RecordingNotifications>();
        // Not owned: the pointer is taken before ownership moves to LocalNotifications. It must
        // not be used once a test has installed another instance.
        m_platform = platform.get();
        LocalNotifications::setInstance(std::move(platform));
        BildirimServisi::resetForTests();
        m_notices.clear();
        // Captures this, which is why cleanup replaces it with an empty callback.
        DersAlarmServisi::setProgramBildirimi([this](qint64 id) -> QCoro::Task<bool> {
            m_notices.append(id);
            co_return true;
        });
        Preferences::instance().remove(DersProgramiService::kProgramKey);
        // The copy of an unreadable store lives under its own key and would otherwise leak into
        // the next test.
        Preferences::instance().remove(DersProgramiService::kProgramKey + QStringLiteral("_bozuk"));
        Preferences::instance().remove(DersProgramiService::kTakipKey);
        devLines.clear();
    }
    void cleanup()
    {
        Clock::setSource({});
        LocalNotifications::setInstance(nullptr);
        DersAlarmServisi::setProgramBildirimi({});
    }

    void blockReading_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("gun");
        QTest::addColumn<qint64>("renk");
        QTest::addColumn<bool>("hasDuzey");
        // A day written as text is read as a number, and a missing colour gives the default.
        QTest::newRow("day as text") << QByteArray(R"({"id":"b","gun":"3"})") << 3 << kDersVarsayilanRenk << false;
        // A day that cannot be read becomes 1. The colour 4278190080 is 0xFF000000, too large for
        // a signed 32-bit integer, hence qint64.
        QTest::newRow("day not a number") << QByteArray(R"({"id":"b","gun":"Salı","renk":4278190080})") << 1
                                          << qint64(0xFF000000) << false;
        // The id is a number here and must still give a block with a non-empty id.
        QTest::newRow("level given") << QByteArray(R"({"id":5,"gun":7,"duzey":"LGS"})") << 7 << kDersVarsayilanRenk << true;
    }
    void blockReading()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, gun);
        QFETCH(qint64, renk);
        QFETCH(bool, hasDuzey);
        const auto b = DersBlok::fromJson(json::parse(QByteArrayView(raw)));
        QVERIFY(b);
        QCOMPARE(b->gun, gun);
        QCOMPARE(b->renk, renk);
        QCOMPARE(b->duzey.has_value(), hasDuzey);
        QVERIFY(!b->id.isEmpty());
    }

    void trackingReading()
    {
        // Each field goes wrong in its own way: the student id as text is accepted, completion as
        // the text "1" counts as not done, colour 0 gives the default, and an unreadable date
        // becomes the clock's today.
        const auto t = DersTakip::fromJson(
            json::parse(QByteArrayView(R"({"ogrenci_id":"42","blok_id":"b1","tarih":"yarın","tamamlandi":"1","renk":0,"dogru":"x"})")));
        QVERIFY(t);
        QCOMPARE(t->ogrenciId, 42);
        QVERIFY(!t->tamamlandi);
        QCOMPARE(t->renk, kDersVarsayilanRenk);
        QCOMPARE(t->tarih, kNow.date());
        QCOMPARE(t->dogru, 0);
        QCOMPARE(t->id(), QStringLiteral("2025-03-05_b1"));
        // The number 1, unlike the text "1", means done. The time of day is cut from the date key.
        const auto done = DersTakip::fromJson(json::parse(QByteArrayView(R"({"tamamlandi":1,"tarih":"2025-03-07T18:30:00"})")));
        QVERIFY(done->tamamlandi);
        QCOMPARE(done->tarihKey(), QStringLiteral("2025-03-07"));
    }

    void savingReplacesTheStudentsProgramme()
    {
        awaitTask(DersProgramiService::kaydet(programme(42, {blok("b1", 1, "08:00-09:00", "Mat")})));
        awaitTask(DersProgramiService::kaydet(programme(42, {blok("b2", 2, "08:00-09:00", "Fizik")})));
        const Json store = storeJson(DersProgramiService::kProgramKey);
        // The store is an object keyed by the student id as text, so a second save for 42
        // overwrites the first instead of adding an entry.
        QCOMPARE(store.size(), size_t(1));
        QCOMPARE(json::stringAt(store["42"]["bloklar"][0], "ders"), QStringLiteral("Fizik"));
        QCOMPARE(DersProgramiService::getirByOgrenci(42)->bloklar.first().id, QStringLiteral("b2"));
        QVERIFY(!DersProgramiService::getirByOgrenci(43));
        // One notice per save, including the save that replaces a programme.
        QCOMPARE(m_notices, (QList<qint64>{42, 42}));
    }

    void counsellorListIsNewestFirst()
    {
        // The older programme has the smaller id and is saved first, so neither id order nor
        // saving order would give the expected 2, 1. Programme 3 belongs to counsellor 99 and must
        // not be listed.
        DersProgrami older = programme(1, {});
        older.guncelleme = kNow.addDays(-2);
        DersProgrami newer = programme(2, {});
        newer.guncelleme = kNow.addSecs(-60);
        awaitTask(DersProgramiService::kaydet(older));
        awaitTask(DersProgramiService::kaydet(newer));
        awaitTask(DersProgramiService::kaydet(programme(3, {}, 99)));
        const QList<DersProgrami> list = DersProgramiService::getirByDanisman(7);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].ogrenciId, 2);
        QCOMPARE(list[1].ogrenciId, 1);
    }

    void malformedElementsAreSkippedAndKept()
    {
        // Only "5" is usable. The others fail through a text value, a bloklar that is not a list,
        // a block that is not an object, a key that is not a number, and the id 0.
        Preferences::instance().setValue(
            DersProgramiService::kProgramKey,
            QStringLiteral(R"({"5":{"ogrenci_id":5,"bloklar":[{"id":"a","gun":1}]},"6":"bozuk","7":{"bloklar":3},"8":{"bloklar":[1]},"abc":{"bloklar":[]},"0":{}})"));
        QList<DersProgrami> all = DersProgramiService::tumProgramlar();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].ogrenciId, 5);
        awaitTask(DersProgramiService::kaydet(programme(9, {})));
        const Json store = storeJson(DersProgramiService::kProgramKey);
        // Saving must carry over entries it could not read; writing back only the parsed
        // programmes would lose the user's data.
        for (const char *kept : {"5", "6", "7", "8", "abc", "9"})
            QVERIFY2(store.contains(kept), kept);
        QVERIFY(store["6"] == Json("bozuk"));
        // The two readable ones are 5 and the newly saved 9.
        QCOMPARE(DersProgramiService::tumProgramlar().size(), 2);

        // A store that is not JSON at all reads empty and is set aside before it is replaced.
        Preferences::instance().setValue(DersProgramiService::kProgramKey, QStringLiteral("{kırık"));
        QVERIFY(DersProgramiService::tumProgramlar().isEmpty());
        awaitTask(DersProgramiService::kaydet(programme(10, {})));
        // The broken text is kept unchanged under the second key, so replacing the store does not
        // destroy it.
        QCOMPARE(Preferences::instance().text(DersProgramiService::kProgramKey + QStringLiteral("_bozuk")),
                 QStringLiteral("{kırık"));

        Preferences::instance().setValue(DersProgramiService::kTakipKey,
                                         QStringLiteral(R"({"1|x|2025-03-01":[1],"1|y|2025-03-02":{"ogrenci_id":1,"blok_id":"y","tarih":"2025-03-02"}})"));
        // The range from 23 February to 5 March covers both stored days, so the count of 1 comes
        // from skipping the unreadable element.
        QCOMPARE(DersProgramiService::takipAraligi(kNow.addDays(-10), kNow, 1).size(), 1);
        DersTakip t;
        t.ogrenciId = 1;
        t.blokId = QStringLiteral("z");
        t.tarih = kNow.date();
        // As with programmes, saving a record leaves the unreadable element in place.
        DersProgramiService::takipKaydet(t);
        QVERIFY(storeJson(DersProgramiService::kTakipKey).contains("1|x|2025-03-01"));
    }

    // Alarm ids and tracking keys are built from the block id. An id made up anew on each read
    // would cut a block off from its alarms and records.
    void blockWithoutIdGetsOneIdThatIsStored()
    {
        Preferences::instance().setValue(DersProgramiService::kProgramKey,
                                         QStringLiteral(R"({"5":{"ogrenci_id":5,"bloklar":[{"gun":1},{"gun":2}]}})"));
        const DersProgrami first = *DersProgramiService::getirByOgrenci(5);
        const DersProgrami second = *DersProgramiService::getirByOgrenci(5);
        QCOMPARE(first.bloklar[0].id, second.bloklar[0].id);
        QVERIFY(first.bloklar[0].id != first.bloklar[1].id);
        // Nothing has been saved by the test at this point, so the read itself wrote the generated
        // ids back.
        QCOMPARE(json::stringAt(storeJson(DersProgramiService::kProgramKey)["5"]["bloklar"][1], "id"),
                 first.bloklar[1].id);

        // An empty id is also filled in when saving, and later reads return the same one.
        DersProgrami fresh = programme(6, {blok("", 1, "08:00-09:00", "Mat")});
        awaitTask(DersProgramiService::kaydet(fresh));
        const QString stored = DersProgramiService::getirByOgrenci(6)->bloklar[0].id;
        QVERIFY(!stored.isEmpty());
        QCOMPARE(DersProgramiService::getirByOgrenci(6)->bloklar[0].id, stored);
    }

    void trackingKeysAndRanges()
    {
        DersTakip t;
        t.ogrenciId = 42;
        t.blokId = QStringLiteral("b1");
        t.tarih = QDate(2025, 3, 7);
        DersProgramiService::takipKaydet(t);
        // The key is student, block and day joined by '|', so saving the same block again on
        // another day adds a record instead of replacing one.
        QVERIFY(storeJson(DersProgramiService::kTakipKey).contains("42|b1|2025-03-07"));
        t.tarih = QDate(2025, 3, 1);
        DersProgramiService::takipKaydet(t);
        t.tarih = QDate(2025, 3, 8);
        DersProgramiService::takipKaydet(t);
        // Bounds are compared by calendar day and both are included: 1 March counts although the
        // range starts at 23:00, 7 March although it ends at 00:00, and 8 March is out. The newest
        // day comes first.
        const QList<DersTakip> range = DersProgramiService::takipAraligi(
            QDateTime(QDate(2025, 3, 1), QTime(23, 0)), QDateTime(QDate(2025, 3, 7), QTime(0, 0)), 42);
        QCOMPARE(range.size(), 2);
        QCOMPARE(range[0].tarih, QDate(2025, 3, 7));
        QCOMPARE(range[1].tarih, QDate(2025, 3, 1));
        QVERIFY(DersProgramiService::takipAraligi(QDateTime(QDate(2025, 3, 1), QTime()),
                                                  QDateTime(QDate(2025, 3, 9), QTime()), 43).isEmpty());
        // The time of day is ignored here too: 18:30 removes the record of 7 March, while that of
        // 8 March remains.
        DersProgramiService::takipSil(42, QStringLiteral("b1"), QDateTime(QDate(2025, 3, 7), QTime(18, 30)));
        QVERIFY(!storeJson(DersProgramiService::kTakipKey).contains("42|b1|2025-03-07"));
        QCOMPARE(DersProgramiService::takipGun(42, QDateTime(QDate(2025, 3, 8), QTime(12, 0))).size(), 1);
    }

    void summaryTotals()
    {
        // Each record also gets 1 wrong and 2 blank answers, which makes the totals 3 and 6 for
        // three records.
        auto record = [](const char *ders, bool done, int hedef, int cozulen, int dogru, qint64 renk) {
            DersTakip t;
            t.ders = QString::fromUtf8(ders);
            t.tamamlandi = done;
            t.hedefSoru = hedef;
            t.cozulen = cozulen;
            t.dogru = dogru;
            t.yanlis = 1;
            t.bos = 2;
            t.renk = renk;
            return t;
        };
        // Targets add up to 20+10+0=30, solved to 10+5+8=23 and correct to 8+5+10=23.
        const DersTakipOzet ozet = DersTakipOzet::hesapla(
            {record("Mat", true, 20, 10, 8, 1), record("Mat", false, 10, 5, 5, 2), record("Fizik", false, 0, 8, 10, 3)});
        QCOMPARE(ozet.beklenenBlok, 3);
        QCOMPARE(ozet.tamamlananBlok, 1);
        QCOMPARE(ozet.toplamHedef, 30);
        QCOMPARE(ozet.toplamCozulen, 23);
        QCOMPARE(ozet.toplamDogru, 23);
        QCOMPARE(ozet.toplamYanlis, 3);
        QCOMPARE(ozet.toplamBos, 6);
        const DersToplam mat = ozet.dersToplamlari.value(QStringLiteral("Mat"));
        // The first record of a subject decides its colour; the 2 of the second Mat record is
        // ignored.
        QCOMPARE(mat.renk, 1);
        QCOMPARE(mat.cozulen, 15);
        // 15 solved out of a target of 20+10=30.
        QCOMPARE(mat.hedefYuzde(), 0.5);
        const DersToplam fizik = ozet.dersToplamlari.value(QStringLiteral("Fizik"));
        // 10 correct out of 8 solved would be 1.25 and is capped at 1. A target or solved count of
        // 0 gives 0 instead of a division by zero.
        QCOMPARE(fizik.dogruluk(), 1.0);
        QCOMPARE(fizik.hedefYuzde(), 0.0);
        QCOMPARE(DersToplam{}.dogruluk(), 0.0);
        // Without records the expected block count comes from the second argument.
        QCOMPARE(DersTakipOzet::hesapla({}, 5).beklenenBlok, 5);
    }

    void alarmsForTheNextFourteenDays()
    {
        // Pins the exact value, because alarms are cancelled by working out the same id again from
        // student, block and date. A changed formula would no longer match alarms that are already
        // planned.
        QCOMPARE(DersAlarmServisi::alarmId(12, QStringLiteral("b7"), QDate(2025, 3, 7)), 1695071485);
        awaitTask(BildirimServisi::init());
        QCOMPARE(m_platform->categories, QStringList{QStringLiteral("ders_alarm")});
        // Only b1, b2 and b4 can ring. b3 has hour 24, b5 a weekday 9 that never comes, b6 no
        // minutes and b7 no digits. The spaces in b4's time are tolerated.
        awaitTask(DersProgramiService::kaydet(programme(
            12, {blok("b1", 3, "08:30-09:10", "Matematik"),
                 blok("b2", 3, "12:00-13:00", "Fizik", "Türev"),
                 blok("b3", 4, "24:00-25:00", "Kimya"),
                 blok("b4", 5, " 08 : 05 - 09:00", "Biyoloji"),
                 blok("b5", 9, "10:00-11:00", "Tarih"),
                 blok("b6", 6, "8", "Coğrafya"),
                 blok("b7", 6, "ab:cd-10:00", "Din")})));
        // Cancelling covers each block on each of the 14 days, whatever its weekday or time,
        // giving 98 ids. Alarms from an earlier weekday or time of the same block are caught this
        // way.
        QCOMPARE(m_platform->cancelled.size(), 7 * 14);
        // 18 March is the last day of the window, 5 March plus 13 days.
        QVERIFY(m_platform->cancelled.contains(DersAlarmServisi::alarmId(12, QStringLiteral("b5"), QDate(2025, 3, 18))));

        struct Expected
        {
            const char *blok;
            QDate day;
            QTime time;
            const char *title;
            const char *body;
        };
        // Ordered by day, then by the block's place in the programme. b1 starts on 12 March
        // because 08:30 on 5 March is already past at 10:00. The body uses the topic when there is
        // one, and the title shows the time text as entered, spaces included.
        const QList<Expected> expected{
            {"b2", QDate(2025, 3, 5), QTime(12, 0), "Fizik · Çar 12:00-13:00", "Türev — başlamak üzere."},
            {"b4", QDate(2025, 3, 7), QTime(8, 5), "Biyoloji · Cum  08 : 05 - 09:00", "Biyoloji dersi başlıyor."},
            {"b1", QDate(2025, 3, 12), QTime(8, 30), "Matematik · Çar 08:30-09:10", "Matematik dersi başlıyor."},
            {"b2", QDate(2025, 3, 12), QTime(12, 0), "Fizik · Çar 12:00-13:00", "Türev — başlamak üzere."},
            {"b4", QDate(2025, 3, 14), QTime(8, 5), "Biyoloji · Cum  08 : 05 - 09:00", "Biyoloji dersi başlıyor."}};
        // QCOMPARE leaves the test on a mismatch, so the loop below cannot index past the end of
        // the recorded list.
        QCOMPARE(m_platform->scheduled.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const auto &got = m_platform->scheduled[i];
            const Expected &want = expected[i];
            const QString blokId = QString::fromUtf8(want.blok);
            QCOMPARE(got.id, DersAlarmServisi::alarmId(12, blokId, want.day));
            QCOMPARE(got.at, QDateTime(want.day, want.time));
            QCOMPARE(got.title, QString::fromUtf8(want.title));
            QCOMPARE(got.body, QString::fromUtf8(want.body));
            // The payload carries the lesson's day at midnight, not the time the alarm rings.
            QCOMPARE(got.payload, QStringLiteral("ders|12|") + blokId + QLatin1Char('|')
                                      + want.day.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000"));
        }
        QVERIFY(devLogged(QStringLiteral("Program alarmları kuruldu: ogrenci=12 | 5 adet")));
        QCOMPARE(m_notices, QList<qint64>{12});
    }

    void removedBlocksLoseTheirAlarms()
    {
        awaitTask(DersProgramiService::kaydet(
            programme(12, {blok("b1", 3, "12:00-13:00", "Mat"), blok("b2", 4, "12:00-13:00", "Fizik")})));
        // The first save cancels ids as well; without clearing, those could satisfy the check
        // below.
        m_platform->cancelled.clear();
        awaitTask(DersProgramiService::kaydet(programme(12, {blok("b2", 4, "12:00-13:00", "Fizik")})));
        // b1 is no longer in the new programme, so its ids can only come from the one stored
        // before. The old programme must therefore be read before it is overwritten.
        for (int i = 0; i < 14; ++i)
            QVERIFY(m_platform->cancelled.contains(
                DersAlarmServisi::alarmId(12, QStringLiteral("b1"), kNow.date().addDays(i))));

        m_platform->cancelled.clear();
        m_platform->scheduled.clear();
        DersTakip t;
        t.ogrenciId = 12;
        t.blokId = QStringLiteral("b2");
        DersProgramiService::takipKaydet(t);
        awaitTask(DersProgramiService::sil(12));
        QVERIFY(!DersProgramiService::getirByOgrenci(12));
        // Only b2 was left, one block on 14 days.
        QCOMPARE(m_platform->cancelled.size(), 14);
        QVERIFY(m_platform->cancelled.contains(DersAlarmServisi::alarmId(12, QStringLiteral("b2"), QDate(2025, 3, 6))));
        QVERIFY(m_platform->scheduled.isEmpty());
        QCOMPARE(m_notices.last(), 12);
        // Deleting a programme keeps the student's tracking records. The record was saved without
        // an explicit date and is found under today.
        QCOMPARE(DersProgramiService::takipGun(12, kNow).size(), 1);
    }

    // Start-up re-plans every stored programme but tells the service nothing:
    // only saving and deleting change a programme.
    void startUpRebuildSchedulesWithoutNotice()
    {
        awaitTask(
            DersProgramiService::kaydet(programme(12, {blok("b1", 3, "12:00-13:00", "Mat")})));
        awaitTask(
            DersProgramiService::kaydet(programme(13, {blok("b2", 4, "09:00-10:00", "Fizik")})));
        // Both saves have already planned alarms and sent notices, so the recorders are emptied to
        // count the rebuild alone.
        m_platform->scheduled.clear();
        m_notices.clear();

        awaitTask(DersProgramiService::tumProgramAlarmlariniYenidenKur());
        // Each weekly block falls twice into the 14 days: Wednesday 5 and 12 March for b1,
        // Thursday 6 and 13 March for b2.
        QCOMPARE(m_platform->scheduled.size(), 4);
        QVERIFY(devLogged(QStringLiteral("Program alarmları kuruldu: ogrenci=13 | 2 adet")));
        QVERIFY(m_notices.isEmpty());

        awaitTask(DersProgramiService::sil(13));
        QCOMPARE(m_notices, QList<qint64>{13});
    }

    void desktopFacilityFailureIsLoggedAndTheServiceIsStillTold()
    {
        // Replaces the recorder from init, so m_platform must not be touched in this test.
        LocalNotifications::setInstance(std::make_unique<DesktopLocalNotifications>());
        awaitTask(BildirimServisi::init());
        // The notification service still reports itself ready with this platform; the failure only
        // shows once alarms are handled.
        QVERIFY(BildirimServisi::hazir());
        QVERIFY(devLogged(QStringLiteral("BildirimServisi hazır")));

        awaitTask(DersProgramiService::kaydet(programme(21, {blok("b1", 3, "12:00-13:00", "Mat")})));
        // The programme is stored although its alarms could not be planned, and the error does not
        // reach the caller of kaydet.
        QVERIFY(DersProgramiService::getirByOgrenci(21));
        QVERIFY(devLogged(
            QStringLiteral("Alarm planlama hatası: Masaüstü bildirim servisi bulunamadı")));
        QCOMPARE(m_notices, QList<qint64>{21});

        // No blocks: nothing to cancel, the count line says 0.
        awaitTask(DersProgramiService::kaydet(programme(22, {})));
        QVERIFY(devLogged(QStringLiteral("Program alarmları kuruldu: ogrenci=22 | 0 adet")));

        awaitTask(DersProgramiService::tumProgramAlarmlariniYenidenKur());
        // The rebuild catches the error per programme and names the student in the log line,
        // unlike the message written when saving.
        QVERIFY(devLogged(QStringLiteral(
            "Yeniden alarm kurma hatası ogrenci=21: Masaüstü bildirim servisi bulunamadı")));
        QCOMPARE(m_notices, (QList<qint64>{21, 22})); // the rebuild sends no notice

        awaitTask(DersProgramiService::sil(21));
        // Failing to clear the alarms does not stop the deletion, and the notice below still goes
        // out.
        QVERIFY(!DersProgramiService::getirByOgrenci(21));
        QVERIFY(devLogged(
            QStringLiteral("Alarm temizleme hatası: Masaüstü bildirim servisi bulunamadı")));
        QCOMPARE(m_notices.last(), 21);
    }

    void schedulingFailureAndFailingNotice()
    {
        // Scheduling itself fails: the error reaches the store's log, the notice still goes.
        class FailingSchedule : public RecordingNotifications
        {
        public:
            // Only scheduling is overridden; cancelling keeps the recorder's behaviour, so the
            // error can only come from planning an alarm.
            QCoro::Task<>
            schedule(int, QString, QString, QDateTime, NotificationDetails, QString) override
            {
                // The unreachable co_return makes this function a coroutine. The exception is then
                // stored in the task and appears when it is awaited; without it, the call itself
                // would throw.
                throw LocalNotificationError("zonedSchedule() has not been implemented");
                co_return;
            }
        };
        LocalNotifications::setInstance(std::make_unique<FailingSchedule>());
        DersAlarmServisi::setProgramBildirimi([this](qint64 id) -> QCoro::Task<bool> {
            // Recorded before the throw, so the list proves that the callback ran even though it
            // failed.
            m_notices.append(id);
            throw std::runtime_error("sunucu yok");
            co_return false;
        });
        // Both failures happen within one save. Each is logged with its own prefix, and awaitTask
        // would rethrow here if either escaped.
        awaitTask(DersProgramiService::kaydet(programme(30, {blok("b1", 3, "12:00-13:00", "Mat")})));
        QVERIFY(devLogged(QStringLiteral("Alarm planlama hatası: zonedSchedule() has not been implemented")));
        QVERIFY(devLogged(QStringLiteral("Program email/bildirim atılamadı: sunucu yok")));
        QCOMPARE(m_notices, QList<qint64>{30});
    }

    void pastTimesAreSkippedBySchedule()
    {
        // One second before the pinned time is enough to count as past; the request is logged and
        // dropped without an error.
        awaitTask(BildirimServisi::zamanla(QStringLiteral("t"), QStringLiteral("b"), 1, kNow.addSecs(-1),
                                           QStringLiteral("p")));
        QVERIFY(m_platform->scheduled.isEmpty());
        QVERIFY(devLogged(QStringLiteral("geçmişte, atlanıyor.")));
        // The background callback gets only an id and must show a notification under that same id.
        awaitTask(BildirimServisi::arkaPlanAlarmCallback(77));
        QCOMPARE(m_platform->shown, QList<int>{77});
    }
};

NUVELA_REGISTER_TEST(DersProgramiTest);
#include "ders_programi_test.moc"
