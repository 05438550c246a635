/*
 * Checks the staff form's model for the roles ogretmen, veli and danisman, from the role tables to
 * the requests and the CSV import. The RolTanimi found by tanim() is the common input: bos() or
 * fromRow() builds a Durum from it, the test applies the user's changes as text, eksik() looks for
 * problems and govde() makes the request body. The same table gives csvKurallari() the rules by
 * which KayitCsv::oku() reads a file. On edit the body depends on what the row held and what was
 * changed, so the request table covers touched, untouched and absent keys.
 */
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "modules/kurum/models/personel_formu.h"

#include <QTest>

// The staff form's role tables, the requests it sends and the staff CSV import.
class PersonelFormuTest : public QObject
{
    Q_OBJECT

    // Key order aside.
    static QString sorted(const Json &value)
    {
        // Parsing again into nlohmann::json, whose objects keep their keys sorted, makes two
        // bodies with the same content dump to the same text. Types still count: 5 differs from
        // "5" and 0 from false.
        return QString::fromStdString(nlohmann::json::parse(value.dump()).dump());
    }
    static QStringList keys(const PersonelFormu::RolTanimi &t)
    {
        // Keeps the table's order, so roleTables() also fails when a field only moves.
        QStringList out;
        for (const PersonelFormu::Alan &a : t.alanlar)
            out << a.key;
        return out;
    }

private Q_SLOTS:
    void roleTables_data()
    {
        QTest::addColumn<QString>("rol");
        // Order matters in this list: a file without a header is read by position, as the danisman
        // row of csvKeepsTheRolesColumns_data() shows.
        QTest::addColumn<QStringList>("csv");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("children");
        // Name, password, telephone, email, city and district stand in the CSV columns but not
        // among the role's fields, since a Durum holds them in members of its own, such as adSoyad
        // and telefon.
        QTest::newRow("ogretmen") << "ogretmen"
                                  << QStringList{"ad_soyad",
                                                 "sifre",
                                                 "telefon",
                                                 "email",
                                                 "brans",
                                                 "okul_adi",
                                                 "sehir",
                                                 "ilce",
                                                 "kademe",
                                                 "maas",
                                                 "iban"}
                                  << QStringList{"brans",
                                                 "okul_adi",
                                                 "mezun_oldugu_okul",
                                                 "kademe",
                                                 "cinsiyet",
                                                 "deneyim_yili",
                                                 "dogum_tarihi",
                                                 "ise_baslama_tarihi",
                                                 "tc_kimlik",
                                                 "adres",
                                                 "maas",
                                                 "iban"}
                                  << false;
        QTest::newRow("veli") << "veli"
                              << QStringList{"ad_soyad",
                                             "sifre",
                                             "telefon",
                                             "email",
                                             "meslek",
                                             "yakinlik",
                                             "sehir",
                                             "ilce",
                                             "tc_kimlik",
                                             "iletisim_tercihi",
                                             "cinsiyet"}
                              << QStringList{"yakinlik",
                                             "cinsiyet",
                                             "meslek",
                                             "iletisim_tercihi",
                                             "tc_kimlik",
                                             "dogum_tarihi",
                                             "adres"}
                              << true;
        QTest::newRow("danisman") << "danisman"
                                  << QStringList{"ad_soyad",
                                                 "sifre",
                                                 "telefon",
                                                 "email",
                                                 "unvan",
                                                 "kademe",
                                                 "sehir",
                                                 "ilce",
                                                 "tc_kimlik",
                                                 "maas",
                                                 "iban",
                                                 "deneyim_yili"}
                                  << QStringList{"unvan",
                                                 "danisman_tipi",
                                                 "kademe",
                                                 "uzmanlik_alanlari",
                                                 "egitim_bilgileri",
                                                 "hakkinda",
                                                 "web_sitesi",
                                                 "deneyim_yili",
                                                 "seans_ucreti",
                                                 "calisma_saatleri",
                                                 "diller",
                                                 "cinsiyet",
                                                 "dogum_tarihi",
                                                 "ise_baslama_tarihi",
                                                 "tc_kimlik",
                                                 "adres",
                                                 "maas",
                                                 "aylik_kazanc",
                                                 "iban",
                                                 "online_gorusme",
                                                 "yuzyuze_gorusme"}
                                  << false;
    }
    void roleTables()
    {
        QFETCH(QString, rol);
        QFETCH(QStringList, csv);
        QFETCH(QStringList, fields);
        QFETCH(bool, children);
        const PersonelFormu::RolTanimi &t = PersonelFormu::tanim(rol);
        QCOMPARE(t.rol, rol);
        QCOMPARE(t.csvKolonlari, csv);
        QCOMPARE(keys(t), fields);
        QCOMPARE(t.cocuklar, children);
        // The example line has one field per column.
        QCOMPARE(t.csvOrnek.split(u',').size(), csv.size());
    }

    // What goes out for a row (or a new form) after the user's changes.
    void requests_data()
    {
        QTest::addColumn<QString>("rol");
        // A null row means a new form and null changes mean the user touched nothing; requests()
        // tells both by is_object().
        QTest::addColumn<Json>("row");
        QTest::addColumn<Json>("changes");
        QTest::addColumn<Json>("expected");

        // Name and password lose their outer blanks. The twelve role fields were left empty and
        // split in two: these four go out as empty strings, while the other eight, among them
        // brans, kademe, maas and both dates, are left out.
        QTest::newRow("new teacher, fields left alone")
            << "ogretmen" << Json() << Json{{"ad_soyad", " Ayşe Kaya "}, {"sifre", " 1234 "}}
            << Json{{"ad_soyad", "Ayşe Kaya"},
                    {"sifre", "1234"},
                    {"mezun_oldugu_okul", ""},
                    {"tc_kimlik", ""},
                    {"adres", ""},
                    {"iban", ""}};
        // The text 05 becomes the number 5, yet maas stays the text it was typed as, so the
        // conversion depends on the field.
        QTest::newRow("new teacher: experience as a number, blank branch left out")
            << "ogretmen" << Json()
            << Json{{"ad_soyad", "Ali"},
                    {"sifre", "abcd"},
                    {"deneyim_yili", "05"},
                    {"brans", "   "},
                    {"maas", "25000"},
                    {"dogum_tarihi", "1985-03-04"}}
            << Json{{"ad_soyad", "Ali"},
                    {"sifre", "abcd"},
                    {"deneyim_yili", 5},
                    {"maas", "25000"},
                    {"dogum_tarihi", "1985-03-04"},
                    {"mezun_oldugu_okul", ""},
                    {"tc_kimlik", ""},
                    {"adres", ""},
                    {"iban", ""}};
        // An empty cinsiyet is sent here but left out for a teacher, so what happens to an empty
        // field is settled per role and not by its key alone. With no child chosen there is no
        // ogrenci_ids key at all.
        QTest::newRow("new parent: contact preference by default, no children")
            << "veli" << Json() << Json{{"ad_soyad", "Fatma"}, {"sifre", "abcd"}}
            << Json{{"ad_soyad", "Fatma"},
                    {"sifre", "abcd"},
                    {"yakinlik", ""},
                    {"cinsiyet", ""},
                    {"meslek", ""},
                    {"iletisim_tercihi", "telefon"},
                    {"tc_kimlik", ""},
                    {"adres", ""}};
        // Title, type and both meeting switches start with values in a new form, so they are sent
        // though the user did not touch them. Empty numbers, dates and kademe are left out.
        QTest::newRow("new counsellor: the shown defaults go out")
            << "danisman" << Json() << Json{{"ad_soyad", "Kerem"}, {"sifre", "abcd"}}
            << Json{{"ad_soyad", "Kerem"},
                    {"sifre", "abcd"},
                    {"unvan", "Rehber Öğretmen"},
                    {"danisman_tipi", "kurum"},
                    {"uzmanlik_alanlari", ""},
                    {"egitim_bilgileri", ""},
                    {"hakkinda", ""},
                    {"web_sitesi", ""},
                    {"calisma_saatleri", ""},
                    {"diller", ""},
                    {"cinsiyet", ""},
                    {"tc_kimlik", ""},
                    {"adres", ""},
                    {"iban", ""},
                    {"online_gorusme", true},
                    {"yuzyuze_gorusme", true}};
        // On edit a key the row does not carry is not written back as a default.
        QTest::newRow("edited counsellor without meeting flags sends none")
            << "danisman"
            << Json{{"id", 7},
                    {"ad_soyad", "Elif"},
                    {"unvan", "Psikolog"},
                    {"uzmanlik_alanlari", Json::array({"A", "B"})}}
            << Json()
            << Json{{"ad_soyad", "Elif"}, {"unvan", "Psikolog"}, {"uzmanlik_alanlari", "A, B"}};
        // The form's text "0" becomes the boolean false. yuzyuze_gorusme is neither stored nor
        // touched, so it stays out instead of going as its default true.
        QTest::newRow("edited counsellor: a switch the user set is sent")
            << "danisman" << Json{{"id", 7}, {"ad_soyad", "Elif"}} << Json{{"online_gorusme", "0"}}
            << Json{{"ad_soyad", "Elif"}, {"online_gorusme", false}};
        // What the user left alone goes back as stored, whatever the form shows for it.
        QTest::newRow("edited counsellor: untouched values go back as stored")
            << "danisman"
            << Json{{"id", 7},
                    {"ad_soyad", " Elif "},
                    {"telefon", "0532 111 22 33"},
                    {"online_gorusme", "1"},
                    {"yuzyuze_gorusme", 0},
                    {"danisman_tipi", "Serbest"},
                    {"cinsiyet", " Kadin "},
                    {"tc_kimlik", 12345678901},
                    {"maas", "25.000,50"},
                    {"deneyim_yili", "07"}}
            << Json()
            << Json{{"ad_soyad", " Elif "},
                    {"telefon", "0532 111 22 33"},
                    {"online_gorusme", "1"},
                    {"yuzyuze_gorusme", 0},
                    {"danisman_tipi", "Serbest"},
                    {"cinsiyet", " Kadin "},
                    {"tc_kimlik", 12345678901},
                    {"maas", "25.000,50"},
                    {"deneyim_yili", "07"}};
        // The same stored "1" goes back as text in the untouched row before this one; once the
        // form's value is set, it is sent as the boolean true.
        QTest::newRow("edited counsellor: a changed switch and type take the form's values")
            << "danisman"
            << Json{{"id", 7},
                    {"ad_soyad", "Elif"},
                    {"online_gorusme", "1"},
                    {"danisman_tipi", "Serbest"}}
            << Json{{"online_gorusme", "1"}, {"danisman_tipi", "normal"}}
            << Json{{"ad_soyad", "Elif"}, {"online_gorusme", true}, {"danisman_tipi", "normal"}};
        // A value the user emptied is sent as cleared.
        QTest::newRow("edited teacher: cleared fields go out as null")
            << "ogretmen"
            << Json{{"id", 3},
                    {"ad_soyad", "Ali"},
                    {"telefon", "05321234567"},
                    {"sehir", "Ankara"},
                    {"deneyim_yili", 6},
                    {"brans", "Fizik"},
                    {"dogum_tarihi", "1985-03-04T00:00:00"}}
            << Json{{"telefon", ""},
                    {"sehir", " "},
                    {"deneyim_yili", ""},
                    {"brans", ""},
                    {"dogum_tarihi", ""}}
            << Json{{"ad_soyad", "Ali"},
                    {"telefon", nullptr},
                    {"sehir", nullptr},
                    {"deneyim_yili", nullptr},
                    {"brans", nullptr},
                    {"dogum_tarihi", nullptr}};
        // These keys live in members of the Durum and not in degerler, so clearing them takes
        // another path through requests() than brans above. The blank notlar counts as empty too.
        QTest::newRow("edited parent: every common field emptied goes out as null")
            << "veli"
            << Json{{"id", 4},
                    {"ad_soyad", "Hülya"},
                    {"email", "h@okul.com"},
                    {"ilce", "Çankaya"},
                    {"notlar", "Servisle gelir"},
                    {"bilgi_notu", "Bursluluk"}}
            << Json{{"email", ""}, {"ilce", ""}, {"notlar", " "}, {"bilgi_notu", ""}}
            << Json{{"ad_soyad", "Hülya"},
                    {"email", nullptr},
                    {"ilce", nullptr},
                    {"notlar", nullptr},
                    {"bilgi_notu", nullptr}};
        // The row holds neither key, so a value typed on edit is sent even where nothing was
        // stored. The trailing line break is trimmed along with the blanks.
        QTest::newRow("edited parent: common fields sent trimmed")
            << "veli" << Json{{"id", 4}, {"ad_soyad", "Hülya"}}
            << Json{{"email", " h@okul.com "}, {"notlar", " Servisle gelir\n"}}
            << Json{{"ad_soyad", "Hülya"}, {"email", "h@okul.com"}, {"notlar", "Servisle gelir"}};
        // Untouched defaults of a row without the role's keys stay out.
        QTest::newRow("edited teacher without role keys sends only the name")
            << "ogretmen" << Json{{"id", 3}, {"ad_soyad", "Ali"}} << Json()
            << Json{{"ad_soyad", "Ali"}};
        // A new parent gets iletisim_tercihi telefon by default. Sent here, that default would put
        // a choice into the stored record that nobody made.
        QTest::newRow("edited parent without role keys: no contact default")
            << "veli" << Json{{"id", 4}, {"ad_soyad", "Hülya"}} << Json()
            << Json{{"ad_soyad", "Hülya"}};
        // Here the stored text does not go back whole: 1985-03-04T00:00:00 is cut to 1985-03-04.
        // The text "null" in foto_url leads to no key in the body.
        QTest::newRow("edited teacher: timestamp kept as its date, password only when typed")
            << "ogretmen"
            << Json{{"id", 3},
                    {"ad_soyad", "Ali"},
                    {"dogum_tarihi", "1985-03-04T00:00:00"},
                    {"foto_url", "null"}}
            << Json{{"sifre", "yeni1"}}
            << Json{{"ad_soyad", "Ali"}, {"dogum_tarihi", "1985-03-04"}, {"sifre", "yeni1"}};
        // The row names the children cocuk_ids but the request calls them ogrenci_ids. From 3,
        // "5", "x", 0 and -1 only the positive ids 3 and 5 remain, both as numbers.
        QTest::newRow("edited parent: children from numbers and numeric texts")
            << "veli"
            << Json{{"id", 4},
                    {"ad_soyad", "Hülya"},
                    {"cocuk_ids", Json::array({3, "5", "x", 0, -1})}}
            << Json() << Json{{"ad_soyad", "Hülya"}, {"ogrenci_ids", Json::array({3, 5})}};
    }
    void requests()
    {
        QFETCH(QString, rol);
        QFETCH(Json, row);
        QFETCH(Json, changes);
        QFETCH(Json, expected);
        const PersonelFormu::RolTanimi &t = PersonelFormu::tanim(rol);
        const bool edit = row.is_object();
        // A new form starts from bos(), which carries the role's defaults. An edit starts from
        // fromRow(), so that govde() can later leave out untouched keys the row did not have.
        PersonelFormu::Durum d = edit ? PersonelFormu::fromRow(t, row) : PersonelFormu::bos(t);
        // key() is valid only on an object's iterator, so is_object() stands in the condition and
        // null changes skip the loop.
        for (auto it = changes.begin(); changes.is_object() && it != changes.end(); ++it) {
            const QString key = QString::fromStdString(it.key());
            // Each change is handed over as text, as a form field would hold it; turning it into a
            // number, boolean or null is left to govde().
            const QString value = json::toString(it.value());
            // The eight names listed here are members of the Durum; any other key goes into
            // degerler. A new common member needs a branch of its own, or its value lands in
            // degerler.
            if (key == QLatin1String("ad_soyad"))
                d.adSoyad = value;
            else if (key == QLatin1String("sifre"))
                d.sifre = value;
            else if (key == QLatin1String("telefon"))
                d.telefon = value;
            else if (key == QLatin1String("sehir"))
                d.sehir = value;
            else if (key == QLatin1String("ilce"))
                d.ilce = value;
            else if (key == QLatin1String("email"))
                d.email = value;
            else if (key == QLatin1String("notlar"))
                d.notlar = value;
            else if (key == QLatin1String("bilgi_notu"))
                d.bilgiNotu = value;
            else
                d.degerler[key] = value;
        }
        // Each request row must first pass the form's own check, so new rows need a name and a
        // password of at least four characters.
        QVERIFY(!PersonelFormu::eksik(d, edit));
        QCOMPARE(sorted(PersonelFormu::govde(t, d, edit)), sorted(expected));
    }

    void childrenOutsideTheInstitutionAreNotSent()
    {
        const PersonelFormu::RolTanimi &t = PersonelFormu::veli();
        PersonelFormu::Durum d = PersonelFormu::fromRow(
            t, Json{{"id", 4}, {"ad_soyad", "Hülya"}, {"cocuk_ids", Json::array({3, 9})}});
        // Stands for the user unticking child 3; the stored 9 stays in the Durum and is left for
        // govde() to drop.
        d.cocukIdleri.removeAll(3);
        // Handed to govde() by address, it limits which ids are sent. requests() passes no set,
        // and there 3 and 5 go out without one.
        const QSet<qint64> students{3, 5};
        // 9 is no student of the institution; unticking 3 leaves none: cleared.
        QCOMPARE(json::dumpString(
                     json::member(PersonelFormu::govde(t, d, true, &students), "ogrenci_ids")),
                 QStringLiteral("[]"));
        d.cocukIdleri = {5, 9};
        QCOMPARE(json::dumpString(
                     json::member(PersonelFormu::govde(t, d, true, &students), "ogrenci_ids")),
                 QStringLiteral("[5]"));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("problem");
        QTest::newRow("blank name") << "   "
                                    << "abcd" << false << "Ad Soyad zorunlu";
        QTest::newRow("short password") << "Ali"
                                        << " abc " << false << "Şifre en az 4 karakter olmalı";
        QTest::newRow("four characters") << "Ali"
                                         << "abcd" << false << "";
        // Empty on edit means the password stays, so it is no error. The next row shows that a
        // typed one has to meet the same minimum as for a new person.
        QTest::newRow("edit keeps the password when empty") << "Ali"
                                                            << "" << true << "";
        QTest::newRow("edit refuses a short new one")
            << "Ali"
            << "ab" << true << "Şifre en az 4 karakter olmalı";
    }
    void validation()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, edit);
        QFETCH(QString, problem);
        PersonelFormu::Durum d = PersonelFormu::bos(PersonelFormu::ogretmen());
        d.adSoyad = name;
        d.sifre = password;
        QCOMPARE(PersonelFormu::eksik(d, edit).value_or(QString()), problem);
    }

    void listField_data()
    {
        QTest::addColumn<Json>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("array") << Json{{"diller", Json::array({"A", "B"})}} << "A, B";
        // The value is a string whose content is itself a JSON array, so it has to be parsed once
        // more to give the same text as a real array.
        QTest::newRow("text holding an array") << Json{{"diller", "[\"A\",\"B\"]"}} << "A, B";
        QTest::newRow("empty items left out") << Json{{"diller", Json::array({"A", nullptr, "", "B"})}} << "A, B";
        // When both keys are present diller_text wins, and the A of the array does not appear.
        QTest::newRow("the _text key first")
            << Json{{"diller", Json::array({"A"})}, {"diller_text", "X, Y"}} << "X, Y";
        QTest::newRow("plain text") << Json{{"diller", "Türkçe"}} << "Türkçe";
        // Starts like an array but does not parse; the text comes back unchanged instead of being
        // lost.
        QTest::newRow("broken array text") << Json{{"diller", "[A,"}} << "[A,";
        QTest::newRow("missing") << Json::object() << "";
    }
    void listField()
    {
        QFETCH(Json, row);
        QFETCH(QString, text);
        QCOMPARE(PersonelFormu::listeAlani(row, "diller"), text);
    }

    // A staff file keeps only the role's own columns, as text.
    void csvKeepsTheRolesColumns_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QByteArray>("file");
        // One JSON object per accepted record, joined with line breaks and compared as text, so
        // key order and the quotes around numbers matter.
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("rowErrors");
        // This file uses semicolons and CRLF line ends, the next ones commas and LF, so both have
        // to be understood. rol, kurum_id and is_admin are not in the teacher's csvKolonlari, so
        // their values do not reach the record. The leading 0 survives because values stay text.
        QTest::newRow("foreign columns dropped, phone keeps its zero")
            << "ogretmen"
            << QByteArray("ad_soyad;telefon;rol;kurum_id;brans;is_admin\r\n"
                          "Ayşe;05321234567;admin;99;Fizik;1\r\n")
            << "{\"ad_soyad\":\"Ayşe\",\"telefon\":\"05321234567\",\"brans\":\"Fizik\"}"
            << QStringList{};
        // Fields are matched by position: Psikolog is fifth and so unvan, 28000.00 is tenth and so
        // maas, 5 is twelfth and so deneyim_yili. Empty fields give no key, and 5 stays text here,
        // unlike the number that govde() sends for a typed value.
        QTest::newRow("no header: the role's order, salary stays text")
            << "danisman" << QByteArray("Kerem,,05331234567,,Psikolog,lise,,,,28000.00,,5\n")
            << "{\"ad_soyad\":\"Kerem\",\"telefon\":\"05331234567\",\"unvan\":\"Psikolog\","
               "\"kademe\":\"lise\",\"maas\":\"28000.00\",\"deneyim_yili\":\"5\"}"
            << QStringList{};
        QTest::newRow("rows with errors are listed and not sent")
            << "veli"
            << QByteArray("ad_soyad,sifre,telefon\nAli,ab,\n,abcd,\nVeli,,0532 12a\nCan,,05\n")
            << "{\"ad_soyad\":\"Can\",\"telefon\":\"05\"}"
            << QStringList{"Satır 2: şifre en az 4 karakter olmalı",
                           "Satır 3: ad_soyad boş",
                           "Satır 4: telefon yalnız rakam, boşluk, tire ve parantez içerebilir (en "
                           "fazla 11 rakam)"};
    }
    void csvKeepsTheRolesColumns()
    {
        QFETCH(QString, rol);
        QFETCH(QByteArray, file);
        QFETCH(QString, records);
        QFETCH(QStringList, rowErrors);
        const KayitCsv::Sonuc s
            = KayitCsv::oku(file, PersonelFormu::csvKurallari(PersonelFormu::tanim(rol)));
        // hata concerns the whole file and hatalar single rows: the veli file has three bad rows
        // and still no hata.
        QVERIFY2(!s.hata, qPrintable(s.hata.value_or(QString())));
        QStringList out;
        for (const Json &k : s.kayitlar)
            out << json::dumpString(k);
        QCOMPARE(out.join(u'\n'), records);
        QCOMPARE(s.hatalar, rowErrors);
    }
};

// The include below must follow the class, because it holds the moc code for a Q_OBJECT class
// defined in a .cpp file.
NUVELA_REGISTER_TEST(PersonelFormuTest);
#include "personel_formu_test.moc"
