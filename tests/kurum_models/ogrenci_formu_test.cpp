/*
 * Checks the student form's model by feeding stored rows and user actions through a Durum and
 * looking at what comes out. fromRow builds the Durum, kademeSec, sinifSec and subeSec change it
 * as a user would, duzeyiGuncelle fits it to the class levels, eksik reports what is missing and
 * govde makes the request body. Slots ending in _data fill a table, and Qt Test runs the slot of
 * the same name once for each row. The tests share no state, since each one builds its own Durum.
 */
#include "support/test_main.h"

#include "modules/kurum/models/ogrenci_formu.h"

#include <QTest>

using namespace OgrenciFormu;

// The student form: the level table, a row filling the form, the class and
// branch choices, and the body it sends.
class OgrenciFormuTest : public QObject
{
    Q_OBJECT

    static QList<Json> duzeyler()
    {
        // The first label has outer blanks and a small h, the last has no blank after the dot.
        // branchIdsOnEdit() relies on both, so tidying them would change what it proves.
        return {Json{{"id", 7}, {"ad", " hazırlık "}},
                Json{{"id", 9}, {"ad", "9. Sınıf"}},
                Json{{"id", 10}, {"ad", "10.Sınıf"}}};
    }

private Q_SLOTS:
    void levelTable_data()
    {
        // An empty code stands for no level, because levelTable() turns a missing result into an
        // empty string before comparing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("label") << "Lise"
                               << "lise";
        QTest::newRow("code") << "okul_oncesi"
                              << "okul_oncesi";
        // Outer blanks, Turkish capitals and the inner blank all have to be levelled out: İ
        // becomes i, Ö becomes o and the blank becomes an underscore.
        QTest::newRow("Turkish label, capitals") << " OKUL ÖNCESİ "
                                                 << "okul_oncesi";
        QTest::newRow("primary with Turkish letters") << "İlkokul"
                                                      << "ilkokul";
        QTest::newRow("short") << "orta"
                               << "ortaokul";
        // Starts with lise yet belongs to middle school, so a test on the start of the text would
        // give the wrong level.
        QTest::newRow("before high school") << "liseye_hazirlik"
                                            << "ortaokul";
        QTest::newRow("graduate") << "Mezun"
                                  << "mezun";
        QTest::newRow("exam preparation") << "YKS Hazırlık"
                                          << "mezun";
        // Lisesi contains lise and still no level is expected, so a plain search for the code
        // inside the text fails here.
        QTest::newRow("a school name is no level") << "Anadolu Lisesi"
                                                   << "";
        QTest::newRow("a word with ana inside") << "Kanada"
                                                << "";
        QTest::newRow("secondary is not middle school") << "Ortaöğretim"
                                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void levelTable()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(normalizeKademe(text).value_or(QString()), code);
    }

    void levelFromClass_data()
    {
        QTest::addColumn<QString>("sinif");
        QTest::addColumn<QString>("code");
        QTest::newRow("high school preparation") << "Hazırlık"
                                                 << "lise";
        QTest::newRow("exam preparation") << "YKS Hazırlık"
                                          << "mezun";
        QTest::newRow("seventh") << "7. Sınıf"
                                 << "ortaokul";
        // Only the case differs from the first row, so class labels are matched by exact case,
        // whereas normalizeKademe takes capitals as well.
        QTest::newRow("lower case is no label") << "hazırlık"
                                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void levelFromClass()
    {
        QFETCH(QString, sinif);
        QFETCH(QString, code);
        QCOMPARE(kademeFromSinif(sinif).value_or(QString()), code);
    }

    void fromRow()
    {
        const Json row = Json::parse(R"({"id":5,"ad_soyad":"Ali","kademe":null,"sinif":"7. Sınıf",
            "sinif_duzeyi_id":"12","sinif_subesi_id":30,"anne_baba_durumu":"null","bilgi_notu":null,
            "obp_puani":412.5,"grup_renk":null,"dogum_gunu":"2011-04-03","veliler":[],"veli_id":"44"})");
        // The namespace is spelled out because this slot is itself called fromRow, and inside the
        // class that name hides the function brought in by the using directive.
        const Durum d = OgrenciFormu::fromRow(row);
        // kademe is null in the row, so the level comes from the class: 7. Sınıf gives ortaokul.
        QCOMPARE(d.kademe.value_or(QString()), QStringLiteral("ortaokul"));
        QCOMPARE(d.seciliSinif.value_or(QString()), QStringLiteral("7. Sınıf"));
        QCOMPARE(d.sinifDuzeyiId.value_or(-1), 12);
        QCOMPARE(d.sinifSubesiId.value_or(-1), 30);
        QVERIFY(!d.anneBabaDurumu);
        QCOMPARE(d.obp, QStringLiteral("412.5"));
        QCOMPARE(d.grupRenk, QStringLiteral("mavi"));
        QCOMPARE(d.etiket, QStringLiteral("yeni"));
        QCOMPARE(d.dogumGunu.value_or(QDate()), QDate(2011, 4, 3));
        // With an empty veliler list the single veli_id is used, and its text "44" becomes the
        // number 44.
        QCOMPARE(d.veliIdleri, QList<qint64>{44});

        // Only list entries that are objects with a numeric id count: "4" is text and 7 is no
        // object, so both drop out. Since the list yields ids, veli_id 1 is ignored.
        const Durum e = OgrenciFormu::fromRow(
            Json::parse(R"({"veliler":[{"id":3},{"id":"4"},7,{"id":8}],"veli_id":1})"));
        // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(e.veliIdleri, (QList<qint64>{3, 8}));
    }

    // Stored ids survive class levels that do not name the stored class;
    // only the user's own choice recomputes them.
    void branchIdsOnEdit()
    {
        Durum d = OgrenciFormu::fromRow(Json::parse(
            R"({"kademe":"ortaokul","sinif":"Hazırlık","sinif_duzeyi_id":7,"sinif_subesi_id":31})"));
        // Hazırlık is not shown as a class of ortaokul, so duzeyiGuncelle returns false for no
        // change, even though the list has an entry of that name.
        QVERIFY(!gosterilenSinif(d));
        QVERIFY(!duzeyiGuncelle(d, duzeyler()));
        QCOMPARE(d.sinifDuzeyiId.value_or(-1), 7);
        QCOMPARE(d.sinifSubesiId.value_or(-1), 31);
        QCOMPARE(json::intAt(govde(d, 1, true), "sinif_subesi_id", -1), 31);

        // Choosing a level drops the class together with both ids.
        kademeSec(d, QStringLiteral("lise"));
        QVERIFY(!d.sinifDuzeyiId && !d.sinifSubesiId && d.sinif.isEmpty());
        sinifSec(d, QStringLiteral("Hazırlık"), duzeyler());
        QCOMPARE(d.sinifDuzeyiId.value_or(-1), 7); // case and blanks aside
        // Sets a branch so that the next class choice has something to clear; kademeSec had
        // already emptied it.
        subeSec(d, 32);
        sinifSec(d, QStringLiteral("10. Sınıf"), duzeyler());
        QVERIFY(!d.sinifDuzeyiId); // "10.Sınıf" differs inside
        QVERIFY(!d.sinifSubesiId);

        // A class chosen before the class levels arrived takes its id later.
        Durum y;
        kademeSec(y, QStringLiteral("lise"));
        // With an empty level list the class is kept without an id. duzeyiGuncelle then finds 9
        // for it and returns true.
        sinifSec(y, QStringLiteral("9. Sınıf"), {});
        QVERIFY(duzeyiGuncelle(y, duzeyler()));
        QCOMPARE(y.sinifDuzeyiId.value_or(-1), 9);
    }

    void body_data()
    {
        QTest::addColumn<QString>("row"); // empty: a new student
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("body");

        // The blank email and the unset level are left out, while both class ids go out as null.
        // Without a group name there is no grup_renk either.
        QTest::newRow("add: only what is filled")
            << ""
            << "new"
            << R"({"kurum_id":12,"ad_soyad":"Ali Kaya","sifre":"abcd","telefon":"5321234567",)"
               R"("sinif_duzeyi_id":null,"sinif_subesi_id":null,"obp_puani":452.5,"etiket":"yeni"})";
        // Emptying grup_adi also takes the stored grup_renk mor out of the body. The etiket ozel_x
        // goes back unchanged, and dropping the last parent sends an empty veli_ids list.
        QTest::newRow("edit: cleared fields are sent as cleared")
            << R"({"id":5,"ad_soyad":"Ali","telefon":"555","email":"a@b.c","kademe":"Lise",)"
               R"("hedef_universite":"ODTÜ","obp_puani":"400","grup_adi":"A","grup_renk":"mor",)"
               R"("anne_baba_durumu":"ayri","veliler":[{"id":3}],"etiket":"ozel_x"})"
            << "clear"
            << R"({"kurum_id":12,"ad_soyad":"Ali","telefon":null,"email":null,"kademe":"lise",)"
               R"("sinif_duzeyi_id":null,"sinif_subesi_id":null,"hedef_universite":null,)"
               R"("hedef_lise":null,"anne_baba_durumu":null,"bilgi_notu":null,)"
               R"("obp_puani":null,"grup_adi":null,"etiket":"ozel_x","veli_ids":[]})";
        // The score goes to null with the university targets. The group has a name but no stored
        // colour, so mavi is sent, and the single veli_id 9 becomes the list [9].
        QTest::newRow("edit: high school to middle school drops the university targets")
            << R"({"id":5,"ad_soyad":"Ali","kademe":"lise","hedef_universite":"ODTÜ",)"
               R"("hedef_bolum":"Fizik","obp_puani":400,"veli_id":9,"grup_adi":"A"})"
            << "middle"
            << R"({"kurum_id":12,"ad_soyad":"Ali","kademe":"ortaokul","sinif_duzeyi_id":null,)"
               R"("sinif_subesi_id":null,"hedef_universite":null,"hedef_bolum":null,)"
               R"("hedef_lise":"Fen Lisesi","anne_baba_durumu":null,"bilgi_notu":null,)"
               R"("obp_puani":null,"grup_adi":"A","grup_renk":"mavi","etiket":"yeni","veli_ids":[9]})";
        // Saved with no change: every stored value goes back as stored, the
        // empty ones stay out, and parents named without ids are left alone.
        QTest::newRow("edit: untouched values go back as stored")
            << R"({"id":5,"ad_soyad":"Ali","telefon":"0532 111 22 33","email":" a@b.c",)"
               R"("okul_adi":"Kadıköy Lisesi","sinif":"10. Sınıf","sehir":"İstanbul",)"
               R"("ilce":"Kadıköy","notlar":"Servis","kademe":"lise","hedef_universite":"ODTÜ",)"
               R"("hedef_bolum":"","grup_adi":"A","grup_renk":"mor","etiket":"iyi",)"
               R"("bilgi_notu":"Sessiz","obp_puani":400,"dogum_gunu":"2010-05-06",)"
               R"("anne_baba_durumu":"birlikte","veliler":[{"ad_soyad":"Ayşe"}]})"
            << "none"
            << R"({"kurum_id":12,"ad_soyad":"Ali","telefon":"0532 111 22 33","email":" a@b.c",)"
               R"("okul_adi":"Kadıköy Lisesi","sinif":"10. Sınıf","sehir":"İstanbul",)"
               R"("ilce":"Kadıköy","kademe":"lise","sinif_duzeyi_id":null,"sinif_subesi_id":null,)"
               R"("hedef_universite":"ODTÜ","hedef_lise":null,"notlar":"Servis",)"
               R"("anne_baba_durumu":"birlikte","bilgi_notu":"Sessiz","obp_puani":400.0,)"
               R"("grup_adi":"A","grup_renk":"mor","etiket":"iyi","dogum_gunu":"2010-05-06"})";
    }
    void body()
    {
        QFETCH(QString, row);
        QFETCH(QString, change);
        QFETCH(QString, body);
        // An empty row means a new student: the Durum starts from its defaults instead of fromRow,
        // and govde is told it is not an edit.
        const bool edit = !row.isEmpty();
        Durum d = edit ? OgrenciFormu::fromRow(Json::parse(row.toStdString())) : Durum{};
        if (change == u"new") {
            d.adSoyad = QStringLiteral("  Ali Kaya ");
            d.sifre = QStringLiteral(" abcd ");
            d.telefon = QStringLiteral("5321234567");
            d.email = QStringLiteral("   ");
            // A decimal comma is accepted: 452,5 has to reach the body as the number 452.5.
            d.obp = QStringLiteral("452,5");
        } else if (change == u"clear") {
            d.telefon.clear();
            d.email = QStringLiteral(" ");
            d.hedefUniversite.clear();
            d.obp.clear();
            d.grupAdi.clear();
            d.anneBabaDurumu.reset();
            d.veliIdleri.clear();
        } else if (change == u"middle") {
            kademeSec(d, QStringLiteral("ortaokul"));
            d.hedefLise = QStringLiteral("Fen Lisesi");
        }
        // The whole text is compared, so key order and number form count: the stored 400 has to
        // come out as 400.0 in the last row.
        QCOMPARE(json::dumpString(govde(d, 12, edit)), body);
    }

    void missing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << " "
                                 << "abcd" << false << "Ad soyad zorunlu";
        QTest::newRow("no password") << "Ali"
                                     << "" << false << "Şifre en az 4 karakter olmalı";
        // Five characters with the blanks but three without, so the length is taken after
        // trimming.
        QTest::newRow("short password") << "Ali"
                                        << " abc " << false << "Şifre en az 4 karakter olmalı";
        QTest::newRow("edit keeps the password") << "Ali"
                                                 << "" << true << "";
        // On edit no message is expected even for two characters; the length check shows only for
        // a new student.
        QTest::newRow("edit, short new password") << "Ali"
                                                  << "ab" << true << "";
    }
    void missing()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, edit);
        QFETCH(QString, message);
        Durum d;
        d.adSoyad = name;
        d.sifre = password;
        QCOMPARE(eksik(d, edit).value_or(QString()), message);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included after it, so the
// include below has to stay last.
NUVELA_REGISTER_TEST(OgrenciFormuTest);
#include "ogrenci_formu_test.moc"
