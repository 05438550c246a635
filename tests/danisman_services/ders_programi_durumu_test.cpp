/*
 * Drives DersProgramiDurumu, the state behind a student's weekly programme: choose a student,
 * place and change blocks, then save, load or delete. durum() builds it around a callback that
 * returns the counsellor, while seedProgramme writes to the store without going through it.
 * Results are read from the state's own getters, from DersProgramiService or the raw preferences
 * text, and from the last notification recorded. kaydet and programSil return tasks, so awaitTask
 * has to finish before their effects are checked. Clock and store are shared by the whole process,
 * which is why init and cleanup renew them around each test.
 */
#include "program_fixture.h"
#include "support/recording_notifier.h"
#include "support/test_main.h"
#include "support/unwritable_preferences.h"

#include "modules/ortak/services/ders_programi_durumu.h"

namespace {
// Id 7 is the signed-in counsellor by default, so programmes seeded with danismanId 7 count as
// their own and one seeded with 99 as somebody else's.
DersProgramiDanisman danisman(qint64 id = 7)
{
    return {id, QStringLiteral("Ayşe Danışman"), 3};
}

// Passing std::nullopt stands for nobody signed in. The lambda holds its own copy of d, so the
// callback stays valid after this function returns.
std::unique_ptr<DersProgramiDurumu> durum(std::optional<DersProgramiDanisman> d = danisman())
{
    return std::make_unique<DersProgramiDurumu>([d] { return d; });
}

// Saves one block on day 1 through the service. deleteReturnsToChooser depends on there being
// exactly one, as its question says "1 bloklu".
void seedProgramme(qint64 ogrenciId, qint64 danismanId, const QString &ad)
{
    DersProgrami p;
    p.ogrenciId = ogrenciId;
    p.ogrenciAd = ad;
    p.danismanId = danismanId;
    p.bloklar = {fixtureBlok("x", 1, "08:00 - 09:30", "Fizik")};
    p.guncelleme = kFixtureNow;
    awaitTask(DersProgramiService::kaydet(p));
}
} // namespace

class DersProgramiDurumuTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramFixture> m_fixture;
    std::unique_ptr<RecordingNotifier> m_notifier;

private Q_SLOTS:
    // QtTest runs this before each test function and before each row of a data-driven one, so no
    // row sees blocks or notifications left by the row before.
    void init()
    {
        m_fixture = std::make_unique<ProgramFixture>();
        m_notifier = std::make_unique<RecordingNotifier>();
    }
    void cleanup()
    {
        // Torn down in the reverse order of init: the notifier goes while the fixture's clock and
        // store are still in place.
        m_notifier.reset();
        m_fixture.reset();
    }

    void dropMoveAndEditBlocks()
    {
        auto s = durum();
        // elleGir returns an error text or nothing, so a false result means the entry was
        // accepted.
        QVERIFY(!s->elleGir(QStringLiteral("Ali"), QString(), QStringLiteral("TYT")));
        const DersBlok sablon = DersProgramiDurumu::sablon(
            QStringLiteral("Matematik"), QStringLiteral("Türev"), QStringLiteral("TYT"));
        QVERIFY(sablon.id.startsWith(QStringLiteral("paint-")));
        // A template carries no time, so dropping it only asks for one. Nothing is placed yet: the
        // two blokEkle calls below account for both blocks counted.
        QCOMPARE(s->birak(1, sablon), DersProgramiDurumu::Birakma::saatSor);
        s->blokEkle(1, sablon, QStringLiteral("10:00 - 11:00"), 20);
        s->blokEkle(1, sablon, QStringLiteral("08:00 - 09:30"), 0);
        QCOMPARE(s->bloklar().size(), 2);
        // The 08:00 block was added second but comes first, because a day's blocks are returned in
        // order of time.
        QCOMPARE(s->gununBloklari(1).first().saat, QStringLiteral("08:00 - 09:30"));
        const DersBlok placed = s->gununBloklari(1).last();
        QVERIFY(placed.id.startsWith(QStringLiteral("b-")));
        QCOMPARE(placed.renk, qint64(0xFF005DA9));
        QCOMPARE(placed.hedefSoru, 20);

        // A block on day 3 holding 10:00 refuses the move of the 10:00 block.
        s->blokEkle(3, sablon, QStringLiteral("10:00 - 11:00"), 5);
        QVERIFY(!s->kabulEder(3, placed));
        QCOMPARE(s->birak(3, placed), DersProgramiDurumu::Birakma::reddedildi);
        // Back on its own day the block must not clash with itself: the answer is "unchanged", not
        // the refusal that day 3 gave.
        QCOMPARE(s->birak(1, placed), DersProgramiDurumu::Birakma::degismedi);
        QVERIFY(s->kabulEder(2, placed));
        QCOMPARE(s->birak(2, placed), DersProgramiDurumu::Birakma::tasindi);
        // placed is a copy from before the move, so the block is looked up again. Its id survives
        // the move, as do its time and target.
        const DersBlok moved = *s->blok(placed.id);
        QCOMPARE(moved.gun, 2);
        QCOMPARE(moved.saat, placed.saat);
        QCOMPARE(moved.hedefSoru, 20);

        // Day 2 holds only this block, and the id passed in is left out of the taken times.
        // Without that exclusion a block's present time would count as occupied by itself.
        QCOMPARE(s->doluSaatler(2, moved.id), QSet<QString>());
        s->blokSaatDegistir(moved.id, QStringLiteral("21:00 - 22:00"));
        QCOMPARE(s->blok(moved.id)->saat, QStringLiteral("21:00 - 22:00"));
        // A negative target never enters the programme (nor the PDF's totals).
        s->blokHedefDegistir(moved.id, -5);
        QCOMPARE(s->blok(moved.id)->hedefSoru, 0);
        s->blokHedefDegistir(moved.id, 12);
        QCOMPARE(s->blok(moved.id)->hedefSoru, 12);
        s->blokSil(moved.id);
        QVERIFY(!s->blok(moved.id));
        // Three blocks were added, the move created none and one was deleted, which leaves two.
        QCOMPARE(s->bloklar().size(), 2);
    }

    // Blanks around a number are ignored, and text that gives no usable target becomes 0 instead
    // of an error: "-3" reads as 0, just like "abc".
    void targetReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("target");
        QTest::newRow("number") << " 30 " << 30;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void targetReading()
    {
        QFETCH(QString, text);
        QFETCH(int, target);
        QCOMPARE(DersProgramiDurumu::hedefOku(text), target);
    }

    // Only a positive number is kept as the student's id. For the other rows the state makes up a
    // negative id, which cannot collide with a positive one.
    void typedInIds_data()
    {
        QTest::addColumn<QString>("idText");
        QTest::addColumn<bool>("kept");
        QTest::newRow("123") << "123" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negative") << "-4" << false;
        QTest::newRow("letters") << "abc" << false;
    }
    void typedInIds()
    {
        QFETCH(QString, idText);
        QFETCH(bool, kept);
        auto s = durum();
        // A name of blanks is refused whatever the id, and the refusal leaves no student chosen,
        // even in the row with the valid id 123.
        QCOMPARE(s->elleGir(QStringLiteral("   "), idText, {}), QString("Öğrenci adı boş olamaz"));
        QVERIFY(!s->ogrenciId());
        QVERIFY(!s->elleGir(QStringLiteral(" Ali "), idText, {}));
        QCOMPARE(s->ogrenciAd(), QStringLiteral("Ali"));
        if (kept)
            QCOMPARE(*s->ogrenciId(), idText.toLongLong());
        else
            QVERIFY(*s->ogrenciId() <= -kFixtureNow.toMSecsSinceEpoch());
    }

    void typedInIdsNeverRepeatOrHitStoredOnes()
    {
        const qint64 first = -kFixtureNow.toMSecsSinceEpoch();
        // Occupies the very id the fixed clock would give first, so a has to step below it. b must
        // then differ from a although a was not stored, which means ids already handed out are
        // remembered.
        seedProgramme(first, 7, QStringLiteral("Eski"));
        const qint64 a = DersProgramiDurumu::yeniElleId();
        const qint64 b = DersProgramiDurumu::yeniElleId();
        QVERIFY(a < first);
        QVERIFY(b < a);
    }

    void studentRows()
    {
        const Json row = {{"id", "42"},
                          {"ad_soyad", "Ece Yıldız"},
                          {"sinif", 9},
                          {"sinif_subesi_adi", "A"},
                          {"okul_adi", "Atatürk Lisesi"}};
        // The id comes as text in this row and is still read as the number 42. An unreadable one,
        // as in the next line, gets a negative id.
        QCOMPARE(DersProgramiDurumu::satirId(row), 42);
        QVERIFY(DersProgramiDurumu::satirId(Json{{"id", "x"}}) < 0);
        QCOMPARE(DersProgramiDurumu::duzeyTahmin(row), QStringLiteral("9.Sınıf"));
        QCOMPARE(DersProgramiDurumu::duzeyTahmin(Json{{"kademe", "Hazırlık"}}), QString());
        QCOMPARE(DersProgramiDurumu::satirAltBaslik(row),
                 QStringLiteral("9. Sınıf · A · Atatürk Lisesi"));
        // The second row has no id, class or branch, so filtering has to cope with absent fields.
        // "inönü" finds it by its school, dotted capital included, and a blank query keeps both
        // rows.
        const QList<Json> rows{row, Json{{"ad_soyad", "Mert"}, {"okul_adi", "İnönü Koleji"}}};
        QCOMPARE(DersProgramiDurumu::satirFiltrele(rows, QStringLiteral("  ECE ")).size(), 1);
        QCOMPARE(DersProgramiDurumu::satirFiltrele(rows, QStringLiteral("inönü")).size(), 1);
        QCOMPARE(DersProgramiDurumu::satirFiltrele(rows, QStringLiteral(" ")).size(), 2);

        auto s = durum();
        s->ogrenciSec(row);
        QCOMPARE(*s->ogrenciId(), 42);
        QCOMPARE(s->paletDuzey(), QStringLiteral("9.Sınıf"));
        QCOMPARE(s->paletDuzeyleri(), QStringList{QStringLiteral("9.Sınıf")});
    }

    void paletteLevels()
    {
        auto s = durum();
        s->elleGir(QStringLiteral("A"), {}, {});
        // With no level known the palette offers the whole catalogue, seven levels. A 12th-class
        // student gets only the three that apply.
        QCOMPARE(s->paletDuzeyleri().size(), 7);
        s->elleGir(QStringLiteral("A"), {}, QStringLiteral("12.Sınıf"));
        QCOMPARE(s->paletDuzeyleri(), QStringList({"12.Sınıf", "TYT", "AYT"}));
        s->paletDersSec(QStringLiteral("Fizik"));
        s->paletDuzeySec(QStringLiteral("TYT"));
        // Subjects belong to a level, so changing the level drops the chosen subject. Otherwise
        // Fizik of 12.Sınıf would stay selected under TYT.
        QCOMPARE(s->paletDers(), QString());
        DersProgrami odd;
        odd.ogrenciId = 5;
        odd.ogrenciDuzey = QStringLiteral("Özel");
        s->programYukle(odd);
        // A stored level that the catalogue lacks is offered as the only choice and selected, so
        // an unusual programme still opens with its own level.
        QCOMPARE(s->paletDuzeyleri(), QStringList{QStringLiteral("Özel")});
        QCOMPARE(s->paletDuzey(), QStringLiteral("Özel"));
    }

    void saveStoresClampedTargetsAndReloads()
    {
        auto s = durum();
        // No student and no block yet: the save is turned down with a message.
        awaitTask(s->kaydet());
        QCOMPARE(m_notifier->last().message, QStringLiteral("En az bir ders eklemelisiniz"));
        s->elleGir(QStringLiteral("Ali"), QStringLiteral("55"), QStringLiteral("TYT"));
        const DersBlok sablon = DersProgramiDurumu::sablon(
            QStringLiteral("Fizik"), QStringLiteral("Optik"), QStringLiteral("TYT"));
        s->blokEkle(2, sablon, QStringLiteral("14:00 - 15:00"), 10);
        s->blokHedefDegistir(s->bloklar().first().id, -5);
        QCOMPARE(s->bloklar().first().hedefSoru, 0);
        awaitTask(s->kaydet());
        QCOMPARE(m_notifier->last().title, QStringLiteral("Kaydedildi ✅"));
        QCOMPARE(m_notifier->last().message, QStringLiteral("Ali için program kaydedildi"));
        const auto stored = DersProgramiService::getirByOgrenci(55);
        QVERIFY(stored);
        QCOMPARE(stored->bloklar.first().hedefSoru, 0);
        QCOMPARE(stored->danismanAd, QStringLiteral("Ayşe Danışman"));
        // The list already holds the saved programme without a call to yukleGecmis, and the
        // student stays selected so that editing can go on.
        QCOMPARE(s->programlar().size(), 1);
        QCOMPARE(*s->ogrenciId(), 55);
    }

    // A programme the preferences file does not take is not "saved": the
    // failure is shown and the blocks stay on screen to save again.
    void saveTheFileDidNotTakeKeepsTheProgramme()
    {
        auto s = durum();
        s->elleGir(QStringLiteral("Ali"), QStringLiteral("55"), QStringLiteral("TYT"));
        s->blokEkle(2,
                    DersProgramiDurumu::sablon(
                        QStringLiteral("Fizik"), QStringLiteral("Optik"), QStringLiteral("TYT")),
                    QStringLiteral("14:00 - 15:00"),
                    10);
        {
            // The braces limit how long the preferences refuse writes. The second kaydet below
            // succeeds only because blocked has gone by then.
            const UnwritablePreferences blocked;
            awaitTask(s->kaydet());
            QVERIFY(!DersProgramiService::getirByOgrenci(55));
        }
        QCOMPARE(m_notifier->last().title, QStringLiteral("Kaydedilemedi"));
        QVERIFY(m_notifier->last().message.startsWith(QStringLiteral("Program kaydedilemedi.")));
        QCOMPARE(s->bloklar().size(), 1);
        // Asked again now that writing works, so a programme that had merely lingered in memory
        // after the failed save would show up here.
        QVERIFY(!DersProgramiService::getirByOgrenci(55));
        awaitTask(s->kaydet());
        QCOMPARE(m_notifier->last().title, QStringLiteral("Kaydedildi ✅"));
        QVERIFY(DersProgramiService::getirByOgrenci(55));
    }

    // The store holds one programme per student id, so a typed-in id can land on a programme made
    // by another counsellor. cakisanProgram returns that programme, whose student name can then be
    // shown in the question.
    void typedInIdOfAnotherCounsellorIsAskedAbout()
    {
        seedProgramme(77, 99, QStringLiteral("Başkası"));
        auto s = durum();
        s->elleGir(QStringLiteral("Ali"), QStringLiteral("77"), {});
        QVERIFY(s->cakisanProgram());
        QCOMPARE(s->cakisanProgram()->ogrenciAd, QStringLiteral("Başkası"));
        // Same id of one's own programme, or a student chosen from the list: no question.
        seedProgramme(78, 7, QStringLiteral("Benim"));
        s->elleGir(QStringLiteral("Ali"), QStringLiteral("78"), {});
        QVERIFY(!s->cakisanProgram());
        s->ogrenciSec(Json{{"id", 77}, {"ad_soyad", "Başkası"}});
        QVERIFY(!s->cakisanProgram());
    }

    void deleteReturnsToChooser()
    {
        seedProgramme(12, 7, QStringLiteral("Zeynep"));
        auto s = durum();
        s->yukleGecmis();
        QCOMPARE(s->programlar().size(), 1);
        QVERIFY(!s->programYukle(s->programlar().first()));
        QVERIFY(s->seciliProgram());
        // Only the first 45 characters are compared, hence the expected text that stops in the
        // middle of a word.
        QCOMPARE(DersProgramiDurumu::silmeSorusu(*s->seciliProgram()).left(45),
                 QStringLiteral("Zeynep için oluşturulmuş 1 bloklu çalışma pro"));
        awaitTask(s->programSil(*s->seciliProgram()));
        // Deleting the open programme clears the chosen student as well, which brings back the
        // choice of student.
        QVERIFY(!s->ogrenciId());
        QVERIFY(s->programlar().isEmpty());
        QVERIFY(!DersProgramiService::getirByOgrenci(12));
        QCOMPARE(m_notifier->last().message, QStringLiteral("Zeynep için program silindi"));
    }

    void malformedBlocksAreSkippedAndReported()
    {
        Preferences::instance().setValue(
            DersProgramiService::kProgramKey,
            QStringLiteral(
                R"({"5":{"ogrenci_id":5,"ogrenci_ad":"Can","danisman_id":7,"bloklar":[{"id":"a","gun":1,"saat":"08:00 - 09:30","ders":"Fizik"},3,"bozuk",{"id":"c","gun":9}]}})"));
        // Other readers still leave the programme out, as stored.
        QVERIFY(DersProgramiService::tumProgramlar().isEmpty());
        auto s = durum();
        s->yukleGecmis();
        QCOMPARE(s->programlar().size(), 1);
        const auto warning = s->programYukle(s->programlar().first());
        QVERIFY(warning);
        // Counted are the number 3, the text "bozuk" and block c, whose day 9 lies outside the
        // week and which has no time or subject. Only block a is left to show.
        QVERIFY2(warning->contains(QStringLiteral("3 blok gösterilemiyor")), qPrintable(*warning));
        QCOMPARE(s->bloklar().size(), 1);
        QCOMPARE(s->bloklar().first().id, QStringLiteral("a"));

        // Saving what is shown deletes none of the blocks the page could not show.
        s->blokHedefDegistir(QStringLiteral("a"), 15);
        awaitTask(s->kaydet());
        // Read as raw JSON because the service leaves out a programme with such blocks, as the
        // empty tumProgramlar above shows.
        const Json stored = json::parse(QByteArrayView(
            Preferences::instance().text(DersProgramiService::kProgramKey).toUtf8()));
        const Json &blocks = json::member(json::member(stored, "5"), "bloklar");
        QVERIFY(blocks.is_array());
        // All four entries survive, but in a new order: the shown block first, then c, the
        // unusable object, then the entries that are not objects.
        QCOMPARE(int(blocks.size()), 4);
        QCOMPARE(json::intAt(blocks[0], "hedef_soru"), 15);
        QCOMPARE(json::stringAt(blocks[1], "id"), QStringLiteral("c"));
        QCOMPARE(json::intAt(blocks[1], "gun"), 9);
        QVERIFY(blocks[2] == Json(3));
        QVERIFY(blocks[3] == Json("bozuk"));
    }

    void noCounsellorSignedIn()
    {
        auto s = durum(std::nullopt);
        // Seeded with counsellor 0, the same number suaProgram reports when nobody is signed in.
        // The list must stay empty all the same, so "nobody" may not match a stored 0.
        seedProgramme(3, 0, QStringLiteral("Kimsesiz"));
        s->yukleGecmis();
        QVERIFY(s->programlar().isEmpty());
        const DersProgrami p = s->suaProgram();
        QCOMPARE(p.danismanId, 0);
        QCOMPARE(p.danismanAd, QStringLiteral("Danışman"));
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class. Without it the
// class's meta-object code is not compiled in and linking fails.
NUVELA_REGISTER_TEST(DersProgramiDurumuTest);
#include "ders_programi_durumu_test.moc"
