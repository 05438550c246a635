/*
 * Checks the text shown for personnel codes. A table pairs a family key and a JSON value with the
 * label expected, and one test body picks the PersonelLabel function by that key, calls it and
 * compares. The rows cover known codes, missing or empty values, and codes no family knows, which
 * come back as capitalised words. A separate test calls that word-making fallback directly.
 */
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "modules/kurum/views/personel_modulu/personel_labels.h"

#include <QTest>

// The personnel codes' labels and the readable fallback.
class PersonelLabelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void labels_data()
    {
        QTest::addColumn<QString>("aile");
        QTest::addColumn<Json>("kod");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("leave") << "izin" << Json("yillik") << "Yıllık İzin";
        QTest::newRow("nothing") << "izin" << Json() << "—";
        QTest::newRow("empty") << "izin" << Json("") << "—";
        // This row and the next give the same code to two families and expect two labels, so a
        // code means nothing without its family.
        QTest::newRow("leave status") << "izinSt" << Json("bekliyor") << "Beklemede";
        QTest::newRow("termination status") << "cikarmaSt" << Json("bekliyor") << "Bekleme Süresinde";
        // The two sigorta rows differ by one letter. With the dotless ı the code is known and gets
        // its own label; with a plain i it is split at the underscore and capitalised.
        QTest::newRow("dotless ı") << "sigorta" << Json("cagrı_uzerine") << "Çağrı Üzerine";
        QTest::newRow("plain i is another code") << "sigorta" << Json("cagri_uzerine") << "Cagri Uzerine";
        QTest::newRow("not trimmed") << "izin" << Json(" yillik") << "Yillik";
        // Separators alone leave no word, so the result is an empty text. The dash is kept for a
        // null or an empty value.
        QTest::newRow("separators only") << "vardiya" << Json("_-_") << "";
        QTest::newRow("a number") << "bordro" << Json(3) << "3";
        QTest::newRow("upper case") << "izin" << Json("YILLIK") << "Yillik";
        QTest::newRow("unknown shift") << "vardiya" << Json("yari_gun_x") << "Yari Gun X";
        QTest::newRow("department beyond the eight") << "dep" << Json("bilgi_islem") << "Bilgi Islem";
        QTest::newRow("shared reason label") << "cikis" << Json("sure_sonu") << "Süresi Doldu";
    }
    void labels()
    {
        QFETCH(QString, aile);
        QFETCH(Json, kod);
        QFETCH(QString, etiket);
        // A key used in the table must be present here: value() on a missing key gives an empty
        // std::function, and calling that throws.
        const QHash<QString, std::function<QString(const Json &)>> aileler{
            {QStringLiteral("izin"), PersonelLabel::izin},
            {QStringLiteral("izinSt"), PersonelLabel::izinSt},
            {QStringLiteral("cikarmaSt"), PersonelLabel::cikarmaSt},
            {QStringLiteral("sigorta"), PersonelLabel::sigorta},
            {QStringLiteral("vardiya"), PersonelLabel::vardiya},
            {QStringLiteral("bordro"), PersonelLabel::bordro},
            {QStringLiteral("dep"), PersonelLabel::dep},
            {QStringLiteral("cikis"), PersonelLabel::cikis}};
        QCOMPARE(aileler.value(aile)(kod), etiket);
    }
    void prettify()
    {
        // A hyphen and a run of two spaces each count as one break, and the letters after a word's
        // first go lower, so ABC becomes Abc.
        QCOMPARE(PersonelLabel::prettify(QStringLiteral("ABC-def  ghi")), QStringLiteral("Abc Def Ghi"));
        QCOMPARE(PersonelLabel::prettify(QStringLiteral("izin_talebi_2")), QStringLiteral("Izin Talebi 2"));
        QCOMPARE(PersonelLabel::prettify(QString()), QStringLiteral("—"));
    }
};

NUVELA_REGISTER_TEST(PersonelLabelTest);
#include "personel_labels_test.moc"
