/*
 * Feeds CSV bytes to OgrenciCsv::oku and compares its three results: an error for the file as a
 * whole, the accepted records, and the complaints about single rows. Most cases are rows of one
 * table that pairs file bytes with the expected results. The rest cover phone numbers, where the
 * staff reader must agree with the student reader, and the limits on size and row count.
 */
#include "support/test_main.h"

#include "core/csv_text.h"
#include "modules/kurum/models/ogrenci_csv.h"
#include "modules/kurum/models/personel_formu.h"
#include "modules/kurum/models/telefon_kurali.h"

#include <QElapsedTimer>
#include <QTest>

// Students read from the CSV files people save.
class OgrenciCsvTest : public QObject
{
    Q_OBJECT

    static QString names(const OgrenciCsv::Sonuc &s)
    {
        // Dumps one record per line, so a comparison also catches a changed key order or an empty
        // field that should have been left out.
        QStringList out;
        for (const Json &k : s.kayitlar)
            out << json::dumpString(k);
        return out.join(u'\n');
    }

private Q_SLOTS:
    void files_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        // An empty text here means that no error is expected, because files() turns an absent hata
        // into an empty string.
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("rowErrors");

        // "AD_SOYAD " still matches ad_soyad, so case and outer blanks do not matter in a header.
        // Records come out with ad_soyad first whatever the column order, values are trimmed ("
        // Ayşe " becomes "Ayşe"), and the empty phone of the second row leaves no key.
        QTest::newRow("header, any order, CR LF")
            << QByteArray(
                   "telefon,sifre,AD_SOYAD \r\n05321234567,abcd,Ali Kaya\r\n,1234 , Ayşe \r\n")
            << QString()
            << QStringLiteral(
                   "{\"ad_soyad\":\"Ali Kaya\",\"sifre\":\"abcd\",\"telefon\":\"05321234567\"}\n"
                   "{\"ad_soyad\":\"Ayşe\",\"sifre\":\"1234\"}")
            << QStringList{};
        // The byte order mark is a literal of its own because a hex escape takes in every hex
        // digit that follows, and "ad" would be read as part of it. A separator inside quotes
        // stays in the value, and a doubled quote becomes a single one.
        QTest::newRow("semicolons, BOM, quoted separator")
            << QByteArray("\xEF\xBB\xBF"
                          "ad_soyad;sifre;okul_adi\n\"Kaya; Ali\";abcd;\"Fen \"\"A\"\"\"\n")
            << QString()
            << QStringLiteral(
                   "{\"ad_soyad\":\"Kaya; Ali\",\"sifre\":\"abcd\",\"okul_adi\":\"Fen \\\"A\\\"\"}")
            << QStringList{};
        // When no row survives, the file error quotes the first complaint while the list still
        // holds them all. Row numbers count the header as 1, so Ali is on row 2.
        QTest::newRow("header without a password column lists every row")
            << QByteArray("ad_soyad,telefon\nAli,0532\nVeli,0533\n")
            << QStringLiteral("CSV dosyasında geçerli veri bulunamadı (Satır 2: şifre boş)")
            << QString() << QStringList{"Satır 2: şifre boş", "Satır 3: şifre boş"};
        // Row 3 has no name and row 4 has a password of two characters. Ali on row 2 and Can on
        // row 5 are kept, so a bad row does not stop the reading.
        QTest::newRow("rows with errors are listed, the others kept")
            << QByteArray("ad_soyad,sifre\nAli,abcd\n,abcd\nVeli,12\nCan,abcd\n") << QString()
            << QStringLiteral("{\"ad_soyad\":\"Ali\",\"sifre\":\"abcd\"}\n"
                              "{\"ad_soyad\":\"Can\",\"sifre\":\"abcd\"}")
            << QStringList{"Satır 3: ad_soyad boş", "Satır 4: şifre en az 4 karakter olmalı"};
        // The header settles the separator for the whole file. The last row is reported for using
        // the other one, rather than as a row without a password.
        QTest::newRow("mixed separators")
            << QByteArray("ad_soyad,sifre\nAli,abcd\nVeli;abcd\n") << QString()
            << QStringLiteral("{\"ad_soyad\":\"Ali\",\"sifre\":\"abcd\"}")
            << QStringList{"Satır 3: ayırıcı \",\" yerine \";\" kullanılmış"};
        // The first line is data here, and fields go by position: "9" is the sixth, which is
        // sinif. The grup_renk and etiket defaults are filled in, which the cases with a header do
        // not show.
        QTest::newRow("no header: fixed order with defaults")
            << QByteArray("Ali,abcd,,,,9\nVeli,efgh\n") << QString()
            << QStringLiteral("{\"ad_soyad\":\"Ali\",\"sifre\":\"abcd\",\"sinif\":\"9\",\"grup_"
                              "renk\":\"mavi\",\"etiket\":\"yeni\"}\n"
                              "{\"ad_soyad\":\"Veli\",\"sifre\":\"efgh\",\"grup_renk\":\"mavi\","
                              "\"etiket\":\"yeni\"}")
            << QStringList{};
        // The line is still taken as a header, so the complaint names the missing column and
        // "isim" does not become a student.
        QTest::newRow("wrong header")
            << QByteArray("isim,sifre\nAli,abcd\n")
            << QStringLiteral("CSV başlık satırında \"ad_soyad\" sütunu yok.") << QString()
            << QStringList{};
        // An unclosed quote fails the whole file, with no complaint listed for a single row.
        QTest::newRow("broken quote")
            << QByteArray("ad_soyad,sifre\n\"Ali,abcd\n")
            << QStringLiteral("CSV okunamadı: kapanmamış bir tırnak işareti var.") << QString()
            << QStringList{};
        QTest::newRow("only a header")
            << QByteArray("ad_soyad,sifre\n") << QStringLiteral("CSV dosyası boş veya hatalı")
            << QString() << QStringList{};
        // A lone line is refused even though it holds a usable name and password, with the same
        // error as a file that has just a header.
        QTest::newRow("one line without a header")
            << QByteArray("Ali,abcd,05321234567\n") << QStringLiteral("CSV dosyası boş veya hatalı")
            << QString() << QStringList{};
        QTest::newRow("one line without a line end")
            << QByteArray("Ali,abcd") << QStringLiteral("CSV dosyası boş veya hatalı") << QString()
            << QStringList{};
        // 0xDD followed by "s" is not valid UTF-8, so the reader has to fall back to the Turkish
        // code page, where 0xDD is İ, 0xFE is ş and 0xFD is ı.
        QTest::newRow("Windows-1254")
            << QByteArray("ad_soyad;sifre\n\xDD\x73mail I\xFE\xFDk;abcd\n") << QString()
            << QStringLiteral("{\"ad_soyad\":\"İsmail Işık\",\"sifre\":\"abcd\"}") << QStringList{};
    }
    void files()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QFETCH(QString, records);
        QFETCH(QStringList, rowErrors);
        const OgrenciCsv::Sonuc s = OgrenciCsv::oku(file);
        QCOMPARE(s.hata.value_or(QString()), error);
        QCOMPARE(names(s), records);
        QCOMPARE(s.hatalar, rowErrors);
    }

    // As a number the phone would lose its leading zero and become 5321234567.
    void phoneStaysText()
    {
        const auto s = OgrenciCsv::oku("ad_soyad,sifre,telefon\nAli,abcd,05321234567\n");
        QCOMPARE(json::member(s.kayitlar.value(0), "telefon").is_string(), true);
        QCOMPARE(json::stringAt(s.kayitlar.value(0), "telefon"), QStringLiteral("05321234567"));
    }

    // The student import, the staff import and the typed forms judge a phone alike.
    void onePhoneRule_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("ok");
        QTest::newRow("eleven digits") << "05321112233" << true;
        QTest::newRow("groups with blanks") << "0532 111 22 33" << true;
        QTest::newRow("brackets and hyphen") << "(0532) 111-22-33" << true;
        // This has twelve digits and passes, while the plain twelve digits below fail, so a
        // leading +90 is not held to the same count.
        QTest::newRow("international") << "+90 532 111 22 33" << true;
        QTest::newRow("twelve digits") << "053211122334" << false;
        QTest::newRow("a letter") << "0532 111 22 3x" << false;
        // There are eleven digits here, so it is the place of the plus that is refused and not the
        // length.
        QTest::newRow("a plus inside") << "0532+1112233" << false;
    }
    void onePhoneRule()
    {
        QFETCH(QString, phone);
        QFETCH(bool, ok);
        QCOMPARE(!TelefonKurali::sorun(phone).has_value(), ok);
        QCOMPARE(TelefonKurali::yazilabilir(phone), ok);
        // Quoting makes the phone a single CSV field whatever characters a new table row may
        // bring.
        const QByteArray quoted = '"' + phone.toUtf8() + '"';
        const auto ogrenci = OgrenciCsv::oku("ad_soyad,sifre,telefon\nAli,abcd," + quoted + "\n");
        const auto personel = KayitCsv::oku("ad_soyad,sifre,telefon\nAli,abcd," + quoted + "\n",
                                            PersonelFormu::csvKurallari(PersonelFormu::veli()));
        // Both readers must give the same outcome for the one data row: a refused phone costs the
        // whole record and is reported on row 2, and an accepted one is stored as typed, blanks
        // and brackets included.
        for (const KayitCsv::Sonuc *sonuc : {&ogrenci, &personel}) {
            QCOMPARE(sonuc->kayitlar.size(), ok ? 1 : 0);
            if (!ok)
                QCOMPARE(sonuc->hatalar.value(0),
                         QStringLiteral("Satır 2: telefon yalnız rakam, boşluk, tire ve parantez "
                                        "içerebilir (en fazla 11 rakam)"));
            else
                QCOMPARE(json::stringAt(sonuc->kayitlar[0], "telefon"), phone);
        }
    }

    void fileIsSizeBounded()
    {
        // One byte over the limit. The content is a single line without a header, which would give
        // the "boş veya hatalı" error, so the expected message also shows that size is judged
        // first.
        const QByteArray big(OgrenciCsv::kMaxBytes + 1, 'a');
        QCOMPARE(OgrenciCsv::oku(big).hata.value_or(QString()),
                 QStringLiteral("CSV dosyası çok büyük (en fazla 5 MB)."));
    }

    void fiveThousandRows()
    {
        QByteArray file("ad_soyad;sifre;telefon;email;okul_adi;sinif\n");
        // Adding 1000000 keeps the number at seven digits up to 1004999, so with "0532" each phone
        // has exactly eleven and passes the phone rule.
        for (int i = 0; i < 5000; ++i)
            file += "Öğrenci " + QByteArray::number(i) + ";abcd;0532"
                    + QByteArray::number(1000000 + i) + ";o" + QByteArray::number(i)
                    + "@ornek.com;Fen Lisesi;10\n";
        QElapsedTimer clock;
        clock.start();
        const auto s = OgrenciCsv::oku(file);
        QCOMPARE(s.kayitlar.size(), 5000);
        // The time is printed and not compared, so a slow machine does not fail the test.
        qInfo("5000 satır: %lld ms", qint64(clock.elapsed()));
    }
};

NUVELA_REGISTER_TEST(OgrenciCsvTest);
#include "ogrenci_csv_test.moc"
