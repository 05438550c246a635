/*
 * Follows the Ofis forms from opening to sending. ilkGirdi() makes the starting input, a map from
 * field key to text, out of declared starts, choices, the row and the form's own opening step;
 * oku() turns that input into either a JSON body or one warning. Every kind of field is typed as
 * text, so the tests can state plain strings on one side and the dumped body on the other. Most
 * forms here are small ones built in place, with a single rule under test.
 */
#include "support/test_main.h"

#include "modules/kurum/models/ofis/ofis_form.h"

#include <QTest>

using namespace Ofis;

// What the back-office form reader sends for what was typed.
class OfisFormTest : public QObject
{
    Q_OBJECT

    static Form tekAlan(Alan a)
    {
        // A form of one field, so that the body or warning can come from that field alone.
        Form f;
        f.alanlar = {std::move(a)};
        return f;
    }

private Q_SLOTS:
    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        // The comma comes last and is the decimal mark; the point before it groups thousands,
        // giving 12500.5.
        QTest::newRow("grouped comma decimal") << "12.500,50" << true << 12500.5;
        QTest::newRow("comma decimal") << "12,5" << true << 12.5;
        // One digit after the point cannot be a group of thousands, so the point is a decimal
        // mark.
        QTest::newRow("point decimal") << "1500.5" << true << 1500.5;
        // Exactly three digits after the point make it a thousands group: 1500, not 1.5.
        QTest::newRow("grouped thousands") << "1.500" << true << 1500.0;
        QTest::newRow("millions") << "1.250.000" << true << 1250000.0;
        // With both marks present the last one is the decimal mark, so the comma groups here.
        QTest::newRow("point grouped comma last") << "1,500.25" << true << 1500.25;
        QTest::newRow("lira sign and blanks") << " ₺ 2.000 " << true << 2000.0;
        // Three digits follow the point, but a lone zero before it cannot head a thousands group,
        // so this is one half and not 500.
        QTest::newRow("zero point") << "0.500" << true << 0.5;
        QTest::newRow("negative") << "-12,5" << true << -12.5;
        QTest::newRow("whole") << "750" << true << 750.0;
        QTest::newRow("letters") << "on iki" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        // Repeated points can only be grouping, and these groups do not have three digits.
        QTest::newRow("bad groups") << "1.2.3" << false << 0.0;
        // A decimal mark needs digits after it; the text is refused and not read as 12.
        QTest::newRow("trailing mark") << "12," << false << 0.0;
        QTest::newRow("mixed text") << "12a" << false << 0.0;
        QTest::newRow("only sign") << "₺" << false << 0.0;
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const std::optional<double> d = tutarOku(text);
        QCOMPARE(d.has_value(), readable);
        // The 0.0 in the refused rows is filler. An unreadable text gives no value at all, so a
        // caller can tell it from a typed zero.
        if (readable)
            QCOMPARE(*d, value);
    }

    // Each kind of field: what is typed and what goes out, or the "Uyarı" text.
    void kinds_data()
    {
        // Kinds travel as int, so the enum need not be registered for test columns; kinds() casts
        // them back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("defaultJson"); // empty: none declared
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("warning");
        const int metin = int(AlanTuru::metin), tam = int(AlanTuru::tamSayi),
                  tutar = int(AlanTuru::tutar), tarih = int(AlanTuru::tarih),
                  saat = int(AlanTuru::saat), anahtar = int(AlanTuru::anahtar),
                  secim = int(AlanTuru::secim), satirlar = int(AlanTuru::satirlar);
        // Blanks at both ends are kept unless the field asks for trimming.
        QTest::newRow("text as typed") << metin << "  34 ABC 12 " << "" << false
                                       << R"({"k":"  34 ABC 12 "})" << "";
        QTest::newRow("text trimmed") << metin << "  Gezi " << "" << true << R"({"k":"Gezi"})"
                                      << "";
        // The default is written as JSON, quotes included, because kinds() parses it.
        QTest::newRow("empty text takes default")
            << metin << "" << R"("kayit_belgesi")" << true << R"({"k":"kayit_belgesi"})" << "";
        QTest::newRow("empty text without default") << metin << "" << "" << false
                                                    << R"({"k":""})" << "";
        // A declared null is a default of its own: the body gets null, where a field with no
        // default sends an empty text.
        QTest::newRow("empty text with a null default") << metin << "" << "null" << false << R"({"k":null})" << "";
        QTest::newRow("empty time with a null default") << saat << "" << "null" << false << R"({"k":null})" << "";
        QTest::newRow("no choice with a null default") << secim << "" << "null" << false << R"({"k":null})" << "";
        // Typed is a real line break; the expected raw string holds a backslash and an n, which is
        // how JSON writes that break.
        QTest::newRow("lines keep breaks") << satirlar << "a\nb" << "" << true
                                           << R"({"k":"a\nb"})" << "";
        QTest::newRow("whole number") << tam << "2019" << "" << false << R"({"k":2019})" << "";
        // Without a default an empty number goes out as null, unlike an empty text or date, which
        // goes out as "".
        QTest::newRow("empty whole number is null") << tam << "" << "" << false
                                                    << R"({"k":null})" << "";
        // A lone blank counts as empty for a number, even with trimming off.
        QTest::newRow("empty whole number takes default") << tam << " " << "40" << false
                                                          << R"({"k":40})" << "";
        QTest::newRow("whole number with letters refused")
            << tam << "20a" << "" << false << "" << "Yıl bir tam sayı olmalıdır";
        QTest::newRow("turkish amount") << tutar << "12.500,50" << "" << false
                                        << R"({"k":12500.5})" << "";
        // The default 0 is for an empty field. Text that cannot be read stops the form, so a
        // mistyped amount is not sent as zero.
        QTest::newRow("unreadable amount refused, never 0")
            << tutar << "12 lira" << "0" << false << ""
            << "Yıl okunamadı: \"12 lira\" bir tutar değil";
        QTest::newRow("date") << tarih << "2025-03-05" << "" << false
                              << R"({"k":"2025-03-05"})" << "";
        // The text has the right shape, but February has no day 30; the calendar is checked as
        // well.
        QTest::newRow("no such date") << tarih << "2025-02-30" << "" << false << ""
                                      << "Yıl geçerli bir tarih değil";
        QTest::newRow("empty date") << tarih << "" << "" << false << R"({"k":""})" << "";
        QTest::newRow("time") << saat << "09:30" << "" << false << R"({"k":"09:30"})" << "";
        QTest::newRow("bad time") << saat << "25:00" << "" << false << ""
                                  << "Yıl geçerli bir saat değil";
        // A switch is typed as "1" or as nothing and goes out as a JSON boolean.
        QTest::newRow("switch on") << anahtar << "1" << "" << false << R"({"k":true})" << "";
        QTest::newRow("switch off") << anahtar << "" << "" << false << R"({"k":false})"
                                    << "";
        QTest::newRow("choice code") << secim << "minibus" << "" << false
                                     << R"({"k":"minibus"})" << "";
    }
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, defaultJson);
        QFETCH(bool, trim);
        QFETCH(QString, sent);
        QFETCH(QString, warning);
        Alan a;
        a.tur = AlanTuru(kind);
        a.anahtar = QStringLiteral("k");
        // The expected warnings begin with "Yıl", so the star and the blank before it are dropped
        // from the label.
        a.etiket = QStringLiteral("Yıl *");
        a.kirp = trim;
        // An empty column leaves the default undeclared, while the text null declares one with the
        // value null.
        if (!defaultJson.isEmpty())
            a.varsayilan = json::parse(defaultJson);
        const Okunan o = oku(tekAlan(a), {{QStringLiteral("k"), typed}});
        QCOMPARE(o.uyari, warning);
        // A refused input has no body; it compares as an empty text, which is what the refused
        // rows expect.
        QCOMPARE(o.govde ? json::dumpString(*o.govde) : QString(), sent);
    }

    // Required texts, the declared key order, hidden fields and a date range.
    void requiredOrderAndVisibility()
    {
        Form f;
        // The rule and its message are one: a text in zorunlu makes the field required and is
        // shown as it stands.
        Alan plaka{.anahtar = QStringLiteral("plaka"), .etiket = QStringLiteral("Plaka *"),
                   .zorunlu = QStringLiteral("Plaka zorunludur")};
        Alan yil{.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("model_yili"),
                 .etiket = QStringLiteral("Yıl")};
        Alan tip{.tur = AlanTuru::secim, .anahtar = QStringLiteral("tip"),
                 .secenekler = {{QStringLiteral("binek"), {}}, {QStringLiteral("otobus"), {}}}};
        // The variable ends in an underscore because "not" is a reserved word in C++. The
        // condition sees the whole current input, so visibility follows the choice in "tip".
        Alan not_{.anahtar = QStringLiteral("not"),
                  .gorunur = [](const Girdi &g) { return g.value(QStringLiteral("tip")) == u"otobus"; }};
        // Both bounds are days on which the date is still allowed or past which it is refused; the
        // last step below goes two days beyond the later one.
        Alan gun{.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"),
                 .etiket = QStringLiteral("Tarih"), .enErken = QDate(2025, 1, 1),
                 .enGec = QDate(2025, 12, 31)};
        f.alanlar = {plaka, yil, tip, not_, gun};

        // Nothing was typed, yet "tip" already has its first option, "binek".
        Girdi g = ilkGirdi(f);
        QCOMPARE(g.value(QStringLiteral("tip")), QStringLiteral("binek"));
        QCOMPARE(oku(f, g).uyari, QStringLiteral("Plaka zorunludur"));
        // Blanks satisfy the required rule, as this field is not trimmed, and they are sent as
        // typed.
        g[QStringLiteral("plaka")] = QStringLiteral("   ");
        g[QStringLiteral("tarih")] = QStringLiteral("2025-06-01");
        // "not" is hidden while "tip" is "binek", so its key is left out altogether and not sent
        // empty.
        QCOMPARE(json::dumpString(*oku(f, g).govde),
                 QStringLiteral(R"({"plaka":"   ","model_yili":null,"tip":"binek","tarih":"2025-06-01"})"));
        g[QStringLiteral("tip")] = QStringLiteral("otobus");
        g[QStringLiteral("not")] = QStringLiteral("x");
        // Once visible, "not" takes its declared place between "tip" and "tarih", whatever the
        // order of typing.
        QCOMPARE(json::dumpString(*oku(f, g).govde),
                 QStringLiteral(R"({"plaka":"   ","model_yili":null,"tip":"otobus","not":"x","tarih":"2025-06-01"})"));
        // A real date, but after enGec; it gets the same message as a date that does not exist.
        g[QStringLiteral("tarih")] = QStringLiteral("2026-01-02");
        QCOMPARE(oku(f, g).uyari, QStringLiteral("Tarih geçerli bir tarih değil"));
    }
    // A form over an empty list of choices does not open and says why; a
    // loaded choice, or a field without the rule, lets it open.
    void emptyChoicesRefuseTheForm_data()
    {
        QTest::addColumn<QStringList>("kodlar");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("ret");
        // The text is both the rule and the answer: acilmazsa() gives it back when the list is
        // empty, and an empty text when the form may open.
        QTest::newRow("empty list") << QStringList{} << "Önce staj yeri eklemeniz gerekiyor"
                                    << "Önce staj yeri eklemeniz gerekiyor";
        QTest::newRow("one place") << QStringList{"4"} << "Önce staj yeri eklemeniz gerekiyor" << "";
        // Without the text an empty list is no obstacle.
        QTest::newRow("no rule") << QStringList{} << "" << "";
    }
    void emptyChoicesRefuseTheForm()
    {
        QFETCH(QStringList, kodlar);
        QFETCH(QString, metin);
        QFETCH(QString, ret);
        Form f;
        f.alanlar = {{.anahtar = QStringLiteral("ogrenci_adi")},
                     {.tur = AlanTuru::secim, .anahtar = QStringLiteral("staj_yeri_id"),
                      .secenekKaynagi = [kodlar] {
                          QList<Secenek> out;
                          for (const QString &k : kodlar)
                              out.append({k, {}});
                          return out;
                      },
                      .bosListeMetni = metin}};
        QCOMPARE(acilmazsa(f), ret);
    }

    // Starred labels become required with their name; a blank text is not
    // empty (no trimming), and unstarred fields stay optional.
    void starredLabelsRequire()
    {
        Form f;
        // The star is recognised with or without a blank before it: "Ad Soyad*" here and "Başlık
        // *" below.
        f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad Soyad*")},
                     {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
                     {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık *")}};
        // Run before the input is read, since it writes the messages into the fields that oku()
        // then checks.
        yildizlilarZorunlu(f);
        QVERIFY(f.alanlar[1].zorunlu.isEmpty());
        Girdi g = ilkGirdi(f);
        // The message is the label without its star, followed by "zorunludur". "Başlık" is empty
        // as well, but only the first field in order is reported.
        QCOMPARE(oku(f, g).uyari, QStringLiteral("Ad Soyad zorunludur"));
        g[QStringLiteral("ad")] = QStringLiteral(" ");
        QCOMPARE(oku(f, g).uyari, QStringLiteral("Başlık zorunludur"));
        g[QStringLiteral("baslik")] = QStringLiteral("x");
        // The unstarred "sinif" was left empty and still goes out, as an empty text.
        QCOMPARE(json::dumpString(*oku(f, g).govde), QStringLiteral(R"({"ad":" ","sinif":"","baslik":"x"})"));
    }

    // The rules a field declares beyond its kind: what goes out, or the "Uyarı" text.
    void declaredRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("warning");
        // The field still holds the text it opened with, so its key is left out. Sending it would
        // replace the password with its mask.
        QTest::newRow("masked password left as it opened is left out")
            << "password" << "••••1234" << R"({"ad":"x"})" << "";
        QTest::newRow("password typed over the mask is sent")
            << "password" << "yeni-sifre" << R"({"ad":"x","k":"yeni-sifre"})" << "";
        // Dots alone do not make a password unchanged: "••" differs from the opening text
        // "••••1234" and is sent.
        QTest::newRow("a mask typed anew is sent")
            << "password" << "••" << R"({"ad":"x","k":"••"})" << "";
        QTest::newRow("password keeps its blanks")
            << "password" << " a b " << R"({"ad":"x","k":" a b "})" << "";
        // Five characters meet the limit of five; the sixth in the next row breaks it.
        QTest::newRow("within the character limit")
            << "limit" << "12345" << R"({"ad":"x","k":"12345"})" << "";
        QTest::newRow("past the character limit refused")
            << "limit" << "123456" << "" << "Not en fazla 5 karakter olabilir";
        // The digits stay a text, as a number would lose the zero in front.
        QTest::newRow("digits keep their leading zero")
            << "digits" << "05321234567" << R"({"ad":"x","k":"05321234567"})" << "";
        // The blank alone is enough for a refusal: everything else in "0532 123" is a digit.
        QTest::newRow("letters in digits refused")
            << "digits" << "0532 123" << "" << "Not yalnızca rakamlardan oluşmalıdır";
        QTest::newRow("whole number at its minimum") << "minimum" << "1" << R"({"ad":"x","k":1})" << "";
        QTest::newRow("whole number under its minimum refused")
            << "minimum" << "0" << "" << "Not en az 1 olmalıdır";
        // The minimum itself is accepted: "0,50" reads as 0.5, which equals enAz.
        QTest::newRow("amount at its minimum") << "minimumAmount" << "0,50" << R"({"ad":"x","k":0.5})" << "";
        // The bound is written into the message as an amount, with a comma and two decimals, while
        // the whole-number rule above writes a plain 1.
        QTest::newRow("amount under its minimum refused")
            << "minimumAmount" << "0,25" << "" << "Not en az 0,50 olmalıdır";
        // The check belongs to the form and sees the whole input; the text it returns becomes the
        // warning.
        QTest::newRow("the form's check refuses")
            << "check" << "ayni" << "" << "Ad ile not aynı olamaz";
        QTest::newRow("the form's check lets through")
            << "check" << "baska" << R"({"ad":"x","k":"baska"})" << "";
    }
    void declaredRules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, warning);
        Form f;
        // Has no rule and holds "x" throughout, so the body shows that leaving out or refusing "k"
        // is not due to this field.
        Alan ad{.anahtar = QStringLiteral("ad")};
        // The star alone does not make the field required, since yildizlilarZorunlu() is not
        // called; it is only dropped from the messages.
        Alan k{.anahtar = QStringLiteral("k"), .etiket = QStringLiteral("Not *")};
        if (rule == u"password")
            k.tur = AlanTuru::parola;
        else if (rule == u"limit")
            k.enFazla = 5;
        else if (rule == u"digits")
            k.yalnizRakam = true;
        else if (rule == u"minimum") {
            k.tur = AlanTuru::tamSayi;
            k.enAz = 1;
        } else if (rule == u"minimumAmount") {
            k.tur = AlanTuru::tutar;
            k.enAz = 0.5;
        } else if (rule == u"check")
            f.denetle = [](const Girdi &g) {
                return g.value(QStringLiteral("k")) == u"ayni" ? QStringLiteral("Ad ile not aynı olamaz")
                                                              : QString();
            };
        f.alanlar = {ad, k};
        // The input as the form opened. oku() gets it as its third argument, so that it can tell
        // an untouched password from a typed one.
        const Girdi acilan{{QStringLiteral("ad"), QStringLiteral("x")}, {QStringLiteral("k"), QStringLiteral("••••1234")}};
        Girdi g = acilan;
        g[QStringLiteral("k")] = typed;
        const Okunan o = oku(f, g, acilan);
        QCOMPARE(o.uyari, warning);
        QCOMPARE(o.govde ? json::dumpString(*o.govde) : QString(), sent);
    }

    // A date bounded by another field's day: the same day or after it
    // (before it for an upper bound); no bound while that field is empty.
    void dateBoundedByAnotherField_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("ownText"); // the field's text for an end before the start
        QTest::addColumn<QString>("warning");
        const QString kendi = QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz");
        QTest::newRow("after the start") << "2025-04-10" << "2025-04-12" << "" << "" << "";
        // Days are compared, not moments: the end has no time and would otherwise lie before 09:00
        // of the same day.
        QTest::newRow("on the start day") << "2025-04-10 09:00" << "2025-04-10" << "" << "" << "";
        // The message names both fields by their labels, with the star of "Bitiş *" dropped.
        QTest::newRow("before the start")
            << "2025-04-10" << "2025-04-09" << "" << "" << "Bitiş, Başlangıç ile aynı gün ya da sonrası olmalıdır";
        // The field's own text replaces the composed message.
        QTest::newRow("before the start, the field's own text") << "2025-04-10" << "2025-04-09" << "" << kendi << kendi;
        QTest::newRow("own text, on the start day") << "2025-04-10" << "2025-04-10" << "" << kendi << "";
        // An end years in the past passes, because an empty start sets no bound.
        QTest::newRow("no start, no bound") << "" << "2020-01-01" << "" << "" << "";
        // The own text is set here too, but it covers only an end before the start; the upper
        // bound keeps the composed message.
        QTest::newRow("after the upper bound")
            << "" << "2025-05-02" << "2025-05-01" << kendi << "Bitiş, Son Gün ile aynı gün ya da öncesi olmalıdır";
    }
    void dateBoundedByAnotherField()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, last);
        QFETCH(QString, ownText);
        QFETCH(QString, warning);
        Form f;
        f.alanlar = {
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic"), .etiket = QStringLiteral("Başlangıç"),
             .saatli = true},
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("son"), .etiket = QStringLiteral("Son Gün")},
            {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis"), .etiket = QStringLiteral("Bitiş *"),
             .enErkenAlan = QStringLiteral("baslangic"), .enErkenMetni = ownText, .enGecAlan = QStringLiteral("son")},
        };
        const Girdi g{{QStringLiteral("baslangic"), start}, {QStringLiteral("son"), last}, {QStringLiteral("bitis"), end}};
        const Okunan o = oku(f, g);
        QCOMPARE(o.uyari, warning);
        // A body exists exactly when there is no warning.
        QCOMPARE(o.govde.has_value(), warning.isEmpty());
    }

    // The starting input: declared starts, a choice's first option from its
    // source, then what the form works out as it opens.
    void startingInput()
    {
        Form f;
        // Counts calls of the source, which may be costly in a real form; opening the form should
        // ask it once.
        int reads = 0;
        f.alanlar = {
            {.anahtar = QStringLiteral("ad"), .baslangic = QStringLiteral("Ali")},
            {.tur = AlanTuru::secim, .anahtar = QStringLiteral("ogretmen"),
             .secenekler = {{QStringLiteral("eski"), {}}},
             .secenekKaynagi = [&reads] {
                 ++reads;
                 return QList<Secenek>{{QStringLiteral("7"), QStringLiteral("Ayşe Kaya")}, {QStringLiteral("9"), {}}};
             }},
            {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("sira")},
        };
        // Runs after the fields have their starts and may change any of them; "sira" has no start
        // of its own and gets "4" from here.
        f.acilis = [](Girdi &g, const Json &) { g[QStringLiteral("sira")] = QStringLiteral("4"); };
        const Girdi g = ilkGirdi(f);
        QCOMPARE(g.value(QStringLiteral("ad")), QStringLiteral("Ali"));
        QCOMPARE(g.value(QStringLiteral("ogretmen")), QStringLiteral("7"));
        QCOMPARE(g.value(QStringLiteral("sira")), QStringLiteral("4"));
        QCOMPARE(reads, 1);
        // A masking dot anywhere is enough; the text need not consist of dots alone.
        QVERIFY(maskeli(QStringLiteral("ab••")));
        QVERIFY(!maskeli(QStringLiteral("abc")));
    }

    // A form opened on a row starts with the row's member of each field's
    // key, in the form the field shows and reads back.
    void rowFillsTheForm_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("withTime");
        // Written as raw JSON, so "12" is a number and R"("0")" a text. Empty means that the row
        // lacks the member.
        QTest::addColumn<QString>("rowJson");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << int(AlanTuru::metin) << false << R"("Kesirler")" << "Kesirler";
        QTest::newRow("whole number") << int(AlanTuru::tamSayi) << false << "12" << "12";
        // Shown with a decimal comma, two decimals and no grouping, a form tutarOku() reads back
        // as 1500.5.
        QTest::newRow("amount with decimals") << int(AlanTuru::tutar) << false << "1500.5" << "1500,50";
        // A whole amount loses its decimals, even when the service wrote 2000.0.
        QTest::newRow("whole amount") << int(AlanTuru::tutar) << false << "2000.0" << "2000";
        // An amount that arrives as text is shown as it came, grouping included.
        QTest::newRow("amount as text") << int(AlanTuru::tutar) << false << R"("1.250,75")" << "1.250,75";
        // Far beyond the range of a 64-bit integer, so it could not be turned into a whole number
        // for display; the exponent form is shown instead.
        QTest::newRow("amount beyond any") << int(AlanTuru::tutar) << false << "1e308" << "1e+308";
        QTest::newRow("amount beyond any below") << int(AlanTuru::tutar) << false << "-1e308" << "-1e+308";
        QTest::newRow("date of a date-time") << int(AlanTuru::tarih) << false << R"("2026-03-14 09:30:00")" << "2026-03-14";
        // The T between date and time becomes a blank and the seconds are dropped. Without
        // withTime, the row above keeps only the day.
        QTest::newRow("date with its time") << int(AlanTuru::tarih) << true << R"("2026-03-14T09:30:00")" << "2026-03-14 09:30";
        QTest::newRow("time with seconds") << int(AlanTuru::saat) << false << R"("08:40:00")" << "08:40";
        QTest::newRow("switch true") << int(AlanTuru::anahtar) << false << "true" << "1";
        QTest::newRow("switch one") << int(AlanTuru::anahtar) << false << "1" << "1";
        // The text "0" is off, and off is the empty text, not "0".
        QTest::newRow("switch zero text") << int(AlanTuru::anahtar) << false << R"("0")" << "";
        // A numeric code becomes text so that it can match an option's code; "7" is the second
        // option, so it cannot come from falling back to the first.
        QTest::newRow("choice code") << int(AlanTuru::secim) << false << "7" << "7";
        QTest::newRow("missing keeps the start") << int(AlanTuru::metin) << false << "" << "baslangic";
        QTest::newRow("null keeps the start") << int(AlanTuru::metin) << false << "null" << "baslangic";
        // An object has no text form for a field, so it is treated like a missing value.
        QTest::newRow("object keeps the start") << int(AlanTuru::metin) << false << R"({"a":1})" << "baslangic";
    }
    void rowFillsTheForm()
    {
        QFETCH(int, kind);
        QFETCH(bool, withTime);
        QFETCH(QString, rowJson);
        QFETCH(QString, shown);
        // Every kind gets the same start text, which makes a field the row did not fill easy to
        // spot.
        Form f = tekAlan({.tur = AlanTuru(kind), .anahtar = QStringLiteral("alan"), .baslangic = QStringLiteral("baslangic"),
                          .secenekler = {{QStringLiteral("3"), {}}, {QStringLiteral("7"), {}}}, .saatli = withTime});
        // The row exists in every case, even when the field's member is missing, so those rows
        // test a gap in a row and not a form for a new record.
        f.satir = Json{{"id", 5}};
        if (!rowJson.isEmpty())
            f.satir["alan"] = json::parse(rowJson);
        QCOMPARE(ilkGirdi(f).value(QStringLiteral("alan")), shown);
    }

    // `acilis` is given the row the form opened on, after the row filled the
    // fields; a form for a new record gets null.
    void openingIsGivenTheRow()
    {
        Form f = tekAlan({.anahtar = QStringLiteral("baslik")});
        // Starts as an array, so that finding null afterwards proves the opening step ran and was
        // given null.
        Json verilen = Json::array();
        f.acilis = [&verilen](Girdi &g, const Json &satir) {
            verilen = satir;
            // Appends to what is there, so the result shows the order: had the row been applied
            // afterwards, the suffix would be lost.
            g[QStringLiteral("baslik")] += QStringLiteral(" (kopya)");
        };
        // No row and no declared start, so the suffix is added to an empty text.
        QCOMPARE(ilkGirdi(f).value(QStringLiteral("baslik")), QStringLiteral(" (kopya)"));
        QVERIFY(verilen.is_null());
        f.satir = Json{{"id", 3}, {"baslik", "Deney raporu"}};
        QCOMPARE(ilkGirdi(f).value(QStringLiteral("baslik")), QStringLiteral("Deney raporu (kopya)"));
        QCOMPARE(json::intAt(verilen, "id"), 3);
        // What the row filled reads back as the service sent it.
        Form t = tekAlan({.tur = AlanTuru::tutar, .anahtar = QStringLiteral("tutar")});
        // A full round: 1500.5 is shown as "1500,50" and read back as 1500.5.
        t.satir = Json{{"tutar", 1500.5}};
        const Okunan o = oku(t, ilkGirdi(t));
        // Checked first, because the next line dereferences the body.
        QVERIFY(o.govde);
        QCOMPARE(json::member(*o.govde, "tutar").get<double>(), 1500.5);
    }
};

NUVELA_REGISTER_TEST(OfisFormTest);
#include "ofis_form_test.moc"
