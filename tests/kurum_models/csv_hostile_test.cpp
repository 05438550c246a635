#include "support/test_main.h"
#include "support/time_budget.h"

#include "core/csv_text.h"
#include "modules/kurum/models/ogrenci_csv.h"
#include "modules/kurum/models/personel_formu.h"
#include "sayfalar/sorubankas/sorubankas_csv.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTest>

namespace {
// An empty hata means the file was read; ilk is then the text that shows whether the letters were
// decoded correctly.
struct HamOkunan
{
    QString hata;
    QString ilk; // the first record's name (question text for the question bank)
};

// The file through one of the three CSV readers of the program.
HamOkunan oku(const QString &okuyucu, const QByteArray &file)
{
    if (okuyucu == u"soru") {
        const SoruCsv::Sonuc s = SoruCsv::oku(file);
        // A refused file has no rows, and first() may not be called on an empty list.
        return {s.hata.value_or(QString()),
                s.satirlar.isEmpty() ? QString()
                                     : s.satirlar.first().deger(QStringLiteral("soru_metni"))};
    }
    // Every name other than "soru" and "ogrenci" ends up at the staff reader with the rules of the
    // "ogretmen" form.
    const KayitCsv::Sonuc s
        = okuyucu == u"ogrenci"
              ? OgrenciCsv::oku(file)
              : KayitCsv::oku(file, PersonelFormu::csvKurallari(PersonelFormu::tanim(
                                        QStringLiteral("ogretmen"))));
    return {s.hata.value_or(QString()), json::stringAt(s.kayitlar.value(0), "ad_soyad")};
}

QByteArray utf16(const QString &text, bool mark)
{
    // WriteBom puts the bytes FF FE in front of the text; without it the encoder writes the bare
    // two-byte units.
    QStringEncoder encoder(QStringEncoder::Utf16LE,
                           mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder(text);
}

QByteArray header(const QString &okuyucu)
{
    // The first column is the one oku() reads back as ilk, so the same data row serves all
    // readers.
    return okuyucu == u"soru" ? QByteArray("soru_metni,tip\n") : QByteArray("ad_soyad,sifre\n");
}
} // namespace

// Files that are no CSV a person saved: every reader refuses them in
// Turkish, naming the line, and at once.
class CsvHostileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostileFiles_data()
    {
        QTest::addColumn<QString>("okuyucu");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("hata"); // a start of the message; empty: read
        QTest::addColumn<QString>("ilk");

        // Left uninitialised because the loop below writes every byte.
        QByteArray random(1024 * 1024, Qt::Uninitialized);
        // A fixed seed gives the same bytes in each run, so a failure can be repeated.
        QRandomGenerator gen(53);
        for (char &c : random)
            c = char(gen.bounded(256));
        const QString utf8Row = QStringLiteral("Çağla Yılmaz");

        for (const char *reader : {"ogrenci", "personel", "soru"}) {
            const QString r = QString::fromLatin1(reader);
            const QByteArray head = header(r);
            const bool soru = r == u"soru";
            const QString notUtf8 = QStringLiteral("Dosya UTF-8 kodlamasında değil.");
            QTest::addRow("%s: one huge cell on one line", reader)
                << r << head + '"' + QByteArray(4900 * 1024, 'a') + "\",x\n"
                << QStringLiteral("Satır 2 çok uzun (en fazla 100000 karakter).") << QString();
            QByteArray lines;
            for (int i = 0; i < 4900; ++i)
                lines += QByteArray(999, 'a') + '\n';
            QTest::addRow("%s: one huge cell over many lines", reader)
                << r << head + '"' + lines + "\",x\n"
                << QStringLiteral("Satır 12: bir hücre çok uzun (en fazla 10000 karakter).")
                << QString();
            // The expected text stops before the line number, which depends on the random bytes.
            QTest::addRow("%s: random bytes", reader)
                << r << random << QStringLiteral("Dosya metin değil: satır ")
                << QString();
            QTest::addRow("%s: UTF-16 with its mark", reader)
                << r << utf16(QString::fromUtf8(head) + utf8Row + u",abcd\r\n", true)
                << QString() << utf8Row;
            // Each ASCII letter is followed by a zero byte in UTF-16LE, so the header line already
            // contains control characters.
            QTest::addRow("%s: UTF-16 without a mark", reader)
                << r << utf16(QString::fromUtf8(head) + utf8Row + u",abcd\n", false)
                << QStringLiteral("Dosya metin değil: satır 1 denetim karakteri içeriyor.")
                << QString();
            QTest::addRow("%s: a UTF-8 row and a Windows-1254 row", reader)
                << r << head + utf8Row.toUtf8() + ",abcd\n\xC7\x61\xF0la Y\xFDlmaz,abcd\n"
                << (soru ? notUtf8
                         : QStringLiteral("Satır 3 dosyanın geri kalanından farklı bir karakter "
                                          "kodlamasında."))
                << QString();
            // The length is given because the constructor would otherwise stop at the NUL: 3 + 1 +
            // 4 + 1 + 4 + 1 = 14 bytes.
            QTest::addRow("%s: NUL in a field", reader)
                << r << head + QByteArray("Ali\0Veli,abcd\n", 14)
                << QStringLiteral("Dosya metin değil: satır 2 denetim karakteri içeriyor. "
                                  "Bir CSV dosyası seçin.")
                << QString();
            // A file wholly in this encoding is decoded by the student and staff readers, with F0
            // as ğ and FD as ı.
            QTest::addRow("%s: Windows-1254", reader)
                << r << head + "\xC7\x61\xF0la Y\xFDlmaz,abcd\n" << (soru ? notUtf8 : QString())
                << (soru ? QString() : utf8Row);
        }
    }
    void hostileFiles()
    {
        QFETCH(QString, okuyucu);
        QFETCH(QByteArray, file);
        QFETCH(QString, hata);
        QFETCH(QString, ilk);
        // Only the reader is timed; the large files were built in the data function.
        QElapsedTimer clock;
        clock.start();
        const HamOkunan o = oku(okuyucu, file);
        // The reader runs on the window's thread: it answers well within a second.
        QVERIFY2(clock.elapsed() < timeBudget(1000), qPrintable(QString::number(clock.elapsed())));
        // Kept apart because startsWith() with an empty text is true for any message, so an
        // unexpected refusal would pass.
        if (hata.isEmpty())
            QVERIFY2(o.hata.isEmpty(), qPrintable(o.hata));
        else
            QVERIFY2(o.hata.startsWith(hata), qPrintable(o.hata));
        QCOMPARE(o.ilk, ilk);
        QVERIFY(!o.ilk.contains(QChar(0)));
    }
};

NUVELA_REGISTER_TEST(CsvHostileTest);
#include "csv_hostile_test.moc"
