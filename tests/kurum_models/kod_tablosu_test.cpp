/*
 * Pins how KodTablosu turns a code into a label, a colour and an icon, and which JSON values the
 * Bayrak readers take as set. The tables come from three makers that differ in what an unknown
 * code gets: the code itself, "Diğer", or the code made readable. The look-up tests compare all
 * three answers for one code, since a label alone can look right for a code that was not found.
 */
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "theme/renkler.h"

#include <QTest>

// IconGlyph is used as a test column, and columns carry their values as QVariant.
Q_DECLARE_METATYPE(IconGlyph)

// Code tables with their three fallbacks, and the two flag readings.
class KodTablosuTest : public QObject
{
    Q_OBJECT

    static KodTablosu durumlar()
    {
        // The rows differ in what they leave out: "aktif" has a colour and an icon, "arizali" no
        // icon, "pasif" neither. That lets the tests see what fills each gap.
        return KodTablosu::kodunKendisi({
            {QStringLiteral("aktif"),
             QStringLiteral("Aktif"),
             QColor(Qt::green),
             MaterialIcon::checkCircle},
            {QStringLiteral("arizali"), QStringLiteral("Arızalı"), QColor(0xFF, 0x98, 0x00), {}},
            {QStringLiteral("pasif"), QStringLiteral("Pasif"), {}, {}},
        });
    }
    static KodTablosu turler()
    {
        // The icon after the rows is the one unknown codes get.
        return KodTablosu::digerli({{QStringLiteral("kurul"),
                                     QStringLiteral("Kurul"),
                                     QColor(Qt::blue),
                                     MaterialIcon::gavel}},
                                   MaterialIcon::groups);
    }

private Q_SLOTS:
    void lookups_data()
    {
        QTest::addColumn<bool>("diger");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<IconGlyph>("icon");
        // The colour expected wherever neither the row nor the table names one.
        const QColor grey = Renkler::gri;
        QTest::newRow("known") << false << "aktif"
                               << "Aktif" << QColor(Qt::green) << MaterialIcon::checkCircle;
        QTest::newRow("known without colour: grey") << false << "pasif"
                                                    << "Pasif" << grey << IconGlyph{};
        QTest::newRow("unknown: the code itself, grey") << false << "serviste_2"
                                                        << "serviste_2" << grey << IconGlyph{};
        QTest::newRow("empty: itself") << false << ""
                                       << "" << grey << IconGlyph{};
        // The label equals that of the known code "aktif", but the grey and the missing icon show
        // that the code was not found and was returned as it stands.
        QTest::newRow("case matters") << false << "Aktif"
                                      << "Aktif" << grey << IconGlyph{};
        QTest::newRow("Diğer table, known") << true << "kurul"
                                            << "Kurul" << QColor(Qt::blue) << MaterialIcon::gavel;
        QTest::newRow("Diğer table, unknown") << true << "zumre_x"
                                              << "Diğer" << grey << MaterialIcon::groups;
        // An empty code counts as unknown here, while the table of durumlar() returns it as an
        // empty label.
        QTest::newRow("Diğer table, empty") << true << ""
                                            << "Diğer" << grey << MaterialIcon::groups;
    }
    void lookups()
    {
        QFETCH(bool, diger);
        QFETCH(QString, code);
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        QFETCH(IconGlyph, icon);
        const KodTablosu t = diger ? turler() : durumlar();
        QCOMPARE(t.etiket(code), label);
        QCOMPARE(t.renk(code), colour);
        QVERIFY(t.ikon(code) == icon);
    }

    // The code itself in the colour its table names (a state on orange), the
    // known codes keeping their own.
    void codeItselfInItsColour()
    {
        // After the rows come the icon and the colour for unknown codes.
        const KodTablosu t = KodTablosu::kodunKendisi(
            {{QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), Renkler::yesil, {}}}, MaterialIcon::info,
            Renkler::turuncu);
        QCOMPARE(t.etiket(QStringLiteral("ertelendi")), QStringLiteral("ertelendi"));
        QCOMPARE(t.renk(QStringLiteral("ertelendi")), Renkler::turuncu);
        QCOMPARE(t.ikon(QStringLiteral("ertelendi")), MaterialIcon::info);
        QCOMPARE(t.renk(QStringLiteral("tamamlandi")), Renkler::yesil);
        // An invalid colour given as the fallback does not reach the caller; grey takes its place.
        QCOMPARE(KodTablosu::kodunKendisi({}, {}, QColor()).renk(QStringLiteral("x")), Renkler::gri);
    }

    void rowFieldsAndOrder()
    {
        const KodTablosu t = durumlar();
        QCOMPARE(t.kodlar(), QStringList({"aktif", "arizali", "pasif"}));
        // This form reads the code from a member of a row; the last argument is the code to use
        // when the member is missing.
        QCOMPARE(t.etiket(Json{{"durum", "arizali"}}, "durum", QStringLiteral("aktif")),
                 QStringLiteral("Arızalı"));
        QCOMPARE(t.etiket(Json{{"x", 1}}, "durum", QStringLiteral("aktif")),
                 QStringLiteral("Aktif"));
        QCOMPARE(t.etiket(Json{{"durum", 3}}, "durum", QStringLiteral("aktif")),
                 QStringLiteral("3"));
        QVERIFY(t.icerir(QStringLiteral("pasif")));
        // Only declared codes are contained, even though a label can be had for any code.
        QVERIFY(!t.icerir(QStringLiteral("diger")));
    }

    // The readable fallback: known codes from the table, others made readable.
    void prettified_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("known") << "yillik" << "Yıllık İzin";
        QTest::newRow("underscores") << "yari_gun" << "Yari Gun";
        // Underscores, hyphens and blanks all separate words, a run of them gives one blank, and
        // letters after the first are lowered.
        QTest::newRow("mixed separators and case") << "ABC-def  ghi" << "Abc Def Ghi";
        QTest::newRow("digits stay") << "izin_talebi_2" << "Izin Talebi 2";
        QTest::newRow("plain, not Turkish, upper case") << "ılık_iş" << "Ilık Iş";
        // The leading blank makes the look-up miss, so the result is the readable form "Yillik"
        // and not the table's "Yıllık İzin".
        QTest::newRow("not trimmed before the lookup") << " yillik" << "Yillik";
        QTest::newRow("upper case is not found") << "YILLIK" << "Yillik";
        // Not an empty code, so no dash: once the separators are gone there is no word left to
        // show.
        QTest::newRow("only separators: empty") << "_ -" << "";
        QTest::newRow("empty: a dash") << "" << "—";
        QTest::newRow("a number") << "3" << "3";
    }
    void prettified()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        const KodTablosu t = KodTablosu::guzellestirerek(
            {{QStringLiteral("yillik"), QStringLiteral("Yıllık İzin"), QColor(Qt::green), {}}},
            MaterialIcon::groups);
        QCOMPARE(t.etiket(code), label);
        // Known by exact match only, so " yillik" and "YILLIK" are expected in grey.
        const bool known = code == QLatin1String("yillik");
        QCOMPARE(t.renk(code), known ? QColor(Qt::green) : Renkler::gri);
        // Holds for the known code as well: its row names no icon, so it takes the table's.
        QVERIFY(t.ikon(code) == MaterialIcon::groups);
    }

    void flags_data()
    {
        // The three readings widen from left to right: the number 1 only, then also true, then
        // also the text "1".
        QTest::addColumn<Json>("value");
        QTest::addColumn<bool>("onlyOne");
        QTest::addColumn<bool>("trueOrOne");
        QTest::addColumn<bool>("active");
        QTest::newRow("1") << Json(1) << true << true << true;
        // A floating-point 1.0 equals 1 for every reading, so a service that writes it this way
        // changes nothing.
        QTest::newRow("1.0") << Json(1.0) << true << true << true;
        QTest::newRow("true") << Json(true) << false << true << true;
        QTest::newRow("text 1") << Json("1") << false << false << true;
        QTest::newRow("0") << Json(0) << false << false << false;
        QTest::newRow("2") << Json(2) << false << false << false;
        QTest::newRow("false") << Json(false) << false << false << false;
        QTest::newRow("null") << Json() << false << false << false;
        // Only the text "1" counts as set; the word "true" does not.
        QTest::newRow("text true") << Json("true") << false << false << false;
    }
    void flags()
    {
        QFETCH(Json, value);
        QFETCH(bool, onlyOne);
        QFETCH(bool, trueOrOne);
        QFETCH(bool, active);
        QCOMPARE(Bayrak::yalnizBir(value), onlyOne);
        QCOMPARE(Bayrak::dogruVeyaBir(value), trueOrOne);
        // The active reader by name: true, 1 or "1"; a missing member is not set.
        Json satir = Json::object();
        // A null value is left out here to test a missing member; the check with "portal_aktif"
        // passes the null itself.
        if (!value.is_null())
            satir["aktif"] = value;
        QCOMPARE(Bayrak::etkin(satir), active);
        // The second argument names another member to read in place of "aktif".
        QCOMPARE(Bayrak::etkin(Json{{"portal_aktif", value}}, "portal_aktif"), active);
    }
};

NUVELA_REGISTER_TEST(KodTablosuTest);
#include "kod_tablosu_test.moc"
