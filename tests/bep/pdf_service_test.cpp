/*
 * Renders BEP plans through PdfService and checks the text, metadata and page sizes that PdfText
 * reads back from the finished PDF. Fixture ties the records of plan(), ogrenci() and amac()
 * together into one small plan with two lessons, and a test alters what it needs before it calls
 * pdf(); two tests call olustur() directly instead. Page text is compared without white space:
 * govde() joins the body pages, sikistir() strips the expected text and sirali() looks for the
 * parts in order. Page 0 is the cover, so the body starts at page 1.
 */
#include "support/test_main.h"

#include "bep_test_support.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/repositories/bep_repository.h"
#include "modules/bep/data/repositories/ders_amac_repository.h"
#include "modules/bep/data/repositories/ogrenci_repository.h"
#include "modules/bep/data/services/pdf_service.h"
#include "pdf/pdf_text.h"

#include <QTemporaryDir>
#include <QTest>

using namespace bep;

namespace {

QDateTime gun(int y, int m, int d)
{
    return QDate(y, m, d).startOfDay();
}

// The school name and the home address stay unset; the cover prints dots for the first and the
// table a dash for the second.
Ogrenci ogrenci()
{
    Ogrenci o;
    o.id = 7;
    o.adSoyad = QStringLiteral("Elif Şahin");
    o.okulNo = QStringLiteral("512");
    o.sinif = QStringLiteral("4-C");
    o.dogumTarihi = gun(2016, 3, 9);
    o.ramKararTarihi = QStringLiteral("01.09.2024");
    o.ramKararNo = QStringLiteral("RAM-77");
    o.tani = QStringLiteral("Öğrenme güçlüğü");
    o.veliAdi = QStringLiteral("Ayşe Şahin");
    o.veliTelefon = QStringLiteral("0532 111 22 33");
    return o;
}

// The ids fit the other records: ogrenciId 7 is ogrenci().id, and 42 is the bepId that amac() puts
// in its rows. The behaviour problem, the classroom arrangements and the next meeting date stay
// unset, and coverHeaderFooterAndSections() depends on that.
Bep plan()
{
    Bep b;
    b.id = 42;
    b.ogrenciId = 7;
    b.egitimYili = QStringLiteral("2025-2026");
    b.durum = BepDurum::aktif;
    b.olusturmaTarihi = QDateTime(QDate(2025, 9, 15), QTime(9, 30));
    b.baslamaTarihi = gun(2025, 9, 15);
    b.bitisTarihi = gun(2026, 6, 19);
    b.egitselPerformans = QStringLiteral("Okuma akıcılığı sınıf düzeyinin altında.");
    b.aileBilgilendirmeSikligi = QStringLiteral("Ayda bir");
    b.aileEgitimiYapilacak = false;
    b.aileEgitimiYontemi = QStringLiteral("Yüz yüze görüşme");
    // One decision per line; the empty line in the middle takes no number, so the second text is
    // printed as item 2, not 3.
    b.digerKararlar = QStringLiteral("Kaynak oda saatleri artırılacak\n\n  Rehberlik servisi izleyecek  ");
    b.genelDegerlendirme = QStringLiteral("Plan dönem sonunda gözden geçirilecek.");
    return b;
}

BepAmac amac(qint64 ders, qint64 uzun, qint64 kisa)
{
    BepAmac a;
    a.bepId = 42;
    a.dersId = ders;
    a.uzunDonemAmacId = uzun;
    a.kisaDonemAmacId = kisa;
    return a;
}

// Lessons 1 (Bilişim) and 2 (Matematik) in the order 1, 2, 1; long goal 10
// has three rows, the last of them after the row of lesson 2.
struct Fixture
{
    // The maps are keyed by id, and the rows refer to lessons and goals by those ids. The order of
    // amaclar matters: it decides the order of the lesson tables.
    QList<BepAmac> amaclar;
    QHash<qint64, Ders> dersler;
    QHash<qint64, UzunDonemAmac> uzunlar;
    QHash<qint64, KisaDonemAmac> kisalar;
    QList<BepDestekHizmeti> hizmetler;
    QList<BepUyesi> uyeler;

    Fixture()
    {
        dersler.insert(1, Ders{1, QStringLiteral("Bilişim"), Kademe::ilkogretim, 0});
        dersler.insert(2, Ders{2, QStringLiteral("Matematik"), Kademe::ilkogretim, 1});
        uzunlar.insert(10, UzunDonemAmac{10, 1, QStringLiteral("Bilgisayarı açar"), 0});
        uzunlar.insert(20, UzunDonemAmac{20, 2, QStringLiteral("Doğal sayıları sayar"), 0});
        // Integer division finds the parent goal: 101, 102 and 103 give 10, and 201 gives 20.
        for (qint64 k : {101, 102, 103, 201})
            kisalar.insert(k, KisaDonemAmac{k, k / 10, QStringLiteral("Kısa amaç %1").arg(k), 0});

        // This row fills every column of the goal table. The code bilinmeyenKod has no label and
        // is expected in the PDF as written, next to the label Doğrudan Öğretim for dogrudan.
        BepAmac a = amac(1, 10, 101);
        a.olcut = QStringLiteral("80");
        a.ogretimYontemleri = {QStringLiteral("dogrudan"), QStringLiteral("bilinmeyenKod")};
        a.materyaller = {QStringLiteral("tangram"), QStringLiteral("abakus")};
        a.degerlendirmeYontemleri = {QStringLiteral("oz_degerlendirme")};
        a.baslamaTarihi = gun(2025, 10, 1);
        a.bitisTarihi = gun(2025, 11, 30);
        a.degerlendirmeTarihi = gun(2025, 12, 5);
        a.performans = QStringLiteral("+");
        amaclar << a;
        // Assigning a fresh amac() clears the fields of the row before, so this one has no
        // methods, materials, end date or evaluation; those cells print a dash.
        a = amac(1, 10, 102);
        a.olcut = QStringLiteral("75");
        a.baslamaTarihi = gun(2025, 10, 2);
        a.performans = QStringLiteral("-");
        amaclar << a;
        a = amac(2, 20, 201);
        a.bitisTarihi = gun(2026, 1, 1);
        amaclar << a;
        amaclar << amac(1, 10, 103);

        hizmetler << BepDestekHizmeti{std::nullopt, 42, QStringLiteral("Destek Eğitim Odası"),
                                      QStringLiteral("Türkçe"), QStringLiteral("2 saat"), {}, 0};
        uyeler << BepUyesi{std::nullopt, 42, QStringLiteral("Okul Müdürü"), QStringLiteral("Hakan Yılmaz"), {}, 0}
               << BepUyesi{std::nullopt, 42, QStringLiteral("Sınıf Öğretmeni"), QStringLiteral("Derya Koç"), {}, 1};
    }

    PdfText pdf(const Bep &b = plan(), const Ogrenci &o = ogrenci()) const
    {
        PdfService servis;
        return PdfText::read(
            bekle(servis.bepPdf(amaclar, b, dersler, hizmetler, kisalar, o, uyeler, uzunlar)));
    }
};

// The compact text of all body pages, in order.
QString govde(const PdfText &t)
{
    QString s;
    // Starts at 1 to leave out the cover, so a text that is on the cover too, such as the pupil's
    // name, cannot satisfy a check on the body.
    for (int i = 1; i < t.pages.size(); ++i)
        s += t.compact(i);
    return s;
}

// Line wrapping in the PDF moves white space around, so expected texts go through here before they
// are compared with compact(). The parameter is a copy because remove() changes the string in
// place.
QString sikistir(QString s)
{
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    return s.remove(bosluk);
}

// Whether `parcalar` occur in `metin` (white space ignored), each after the previous one.
bool sirali(const QString &metin, const QStringList &parcalar)
{
    qsizetype konum = 0;
    for (const QString &p : parcalar) {
        const qsizetype bulunan = metin.indexOf(sikistir(p), konum);
        if (bulunan < 0) {
            qWarning() << "missing in order:" << p << "in" << metin.mid(konum, 300);
            return false;
        }
        konum = bulunan;
    }
    return true;
}

} // namespace

class BepPdfServiceTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<BepOrtam> ortam;

private Q_SLOTS:
    void init() { ortam = std::make_unique<BepOrtam>(); }
    void cleanup()
    {
        // The database is a shared instance that outlasts the test, so it is closed while the
        // BepOrtam still exists.
        AppDatabase::instance()->kapat();
        ortam.reset();
    }

    void coverHeaderFooterAndSections()
    {
        const PdfText t = Fixture().pdf();
        QVERIFY(t.pages.size() >= 2);
        QStringList bilgiler;
        for (const LogKayit &k : logger().kayitlar())
            if (k.kaynak == u"PdfService")
                bilgiler << k.mesaj;
        QCOMPARE(bilgiler, QStringList{"BEP PDF üretiliyor (id=42)"});
        QCOMPARE(t.title, QStringLiteral("BEP - Elif Şahin"));
        QCOMPARE(t.author, QStringLiteral("BEP Hazırlama Uygulaması"));
        // A4 is about 595.28 by 841.89 points, and toSize() rounds that to 595 by 842.
        for (const QSizeF &s : t.pageSizes)
            QCOMPARE(s.toSize(), QSize(595, 842));

        const QString kapak = t.compact(0);
        QVERIFY(sirali(kapak, {"T.C.", "MİLLÎ EĞİTİM BAKANLIĞI", "Özel Eğitim ve Rehberlik Hizmetleri Genel Müdürlüğü",
                               "BİREYSELLEŞTİRİLMİŞ", "EĞİTİM PROGRAMI", "DOSYASI", "ÖĞRENCİNİN", "ADI SOYADI :",
                               "Elif Şahin", "OKULU :", "..............", "NUMARASI :", "512",
                               "EĞİTİM-ÖĞRETİM YILI :", "2025-2026", "KADEME :", "İlköğretim", "DURUM :", "Aktif",
                               "Oluşturma: 15 Eylül 2025 09:30", "EK-1"}));
        QVERIFY(!kapak.contains(u"Sayfa"));
        QVERIFY(!kapak.contains(u"YOLHARİTASI"));

        // Index i is page i + 1 as printed, and the cover is part of the total: with five pages,
        // the first body page reads Sayfa 2/5.
        const int sayfa = int(t.pages.size());
        for (int i = 1; i < sayfa; ++i) {
            QVERIFY2(t.compact(i).startsWith(sikistir(QStringLiteral("BİREYSELLEŞTİRİLMİŞ EĞİTİM PROGRAMI: TÜM ÖĞRETMENLER İÇİN YOL HARİTASI"))),
                     qPrintable(t.compact(i).left(80)));
            QVERIFY(t.compact(i).contains(sikistir(QStringLiteral("EK-1 • 2025-2026"))));
            QVERIFY(t.compact(i).contains(u"Sayfa" + QString::number(i + 1) + u'/' + QString::number(sayfa)));
        }

        QVERIFY(sirali(govde(t), {"I — ÖĞRENCİ BİLGİLERİ", "Alan", "Değer", "Adı-Soyadı", "Elif Şahin",
                                  "Doğum Tarihi", "9 Mart 2016", "Yerleştirme Kurul Kararı",
                                  "Tarih: 01.09.2024 • No: RAM-77", "Eğitsel Tanı", "Öğrenme güçlüğü",
                                  "BEP Başlangıç Tarihi", "15 Eylül 2025", "BEP Bitiş Tarihi", "19 Haziran 2026",
                                  "Aile ile İlgili Bilgiler", "Veli (Anne/Baba/Vasi)", "Ayşe Şahin", "Ev Adresi", "-",
                                  "II — EĞİTSEL PERFORMANS FORMU", "Öğrencinin Gelişim Öyküsü ve Eğitsel Performansı",
                                  "Okuma akıcılığı sınıf düzeyinin altında.",
                                  "III — BİREYSELLEŞTİRİLMİŞ EĞİTİM PLANI",
                                  "IV — BEP GELİŞTİRME BİRİM KARARLARI", "A. Okul İçi Diğer Eğitim Hizmetleri",
                                  "Hizmet Türü", "Destek Eğitim Odası", "Türkçe", "2 saat", "-",
                                  "B. Aile Bilgilendirme Süreci", "hangi sıklıkla bilgilendirilecek?", "Ayda bir",
                                  "Aile eğitimi yapılacak mı?", "Hayır", "Aile eğitimi hangi yolla yapılacak?",
                                  "Yüz yüze görüşme", "C. Diğer Kararlar", "1. Kaynak oda saatleri artırılacak",
                                  "2. Rehberlik servisi izleyecek",
                                  "Bir Sonraki BEP Geliştirme Birimi Toplantı Tarihi :", "..../..../20.....",
                                  "Genel BEP Değerlendirmesi", "Plan dönem sonunda gözden geçirilecek.",
                                  "V — BEP GELİŞTİRME BİRİM ÜYELERİ", "Unvanı", "Adı Soyadı", "İmza",
                                  "Okul Müdürü", "Hakan Yılmaz", "Sınıf Öğretmeni", "Derya Koç", "UYGUNDUR",
                                  "Okul Müdürü", "....../......./20......."}));
        // The parts for behaviour and classroom arrangements disappear when their fields are
        // empty; emptyPlan() fills both and expects them.
        QVERIFY(!govde(t).contains(u"DavranışProblemi"));
        QVERIFY(!govde(t).contains(u"Eğitimortamıdüzenlemeleri:"));
    }

    void goalTablesFollowTheirLessons()
    {
        const QString g = govde(Fixture().pdf());
        // Lessons in the order of their first row; the late row of lesson 1 joins its group.
        QVERIFY(sirali(g, {"GELİŞİM ALANI / DERS: BİLİŞİM", "Uzun Dönemli Amaç", "Kısa Dönemli Amaç", "Ölçüt",
                           "Öğretim Yöntem ve Teknikleri", "Kullanılacak Materyaller", "Başlama / Bitiş",
                           "Değerlendirme Yöntem ve Teknikleri", "Değerlendirme Tarihleri", "Performans (+/-)",
                           "Bilgisayarı açar", "Kısa amaç 101", "%80", "(4/5)", "Doğrudan Öğretim, bilinmeyenKod",
                           "Tangram, Abaküs", "01.10.2025", "30.11.2025", "Öz Değerlendirme", "05.12.2025",
                           "Yeterli (+)", "\"", "Kısa amaç 102", "%75", "-", "-", "02.10.2025", "-", "-",
                           "Geliştirilmeli (-)", "\"", "Kısa amaç 103",
                           "GELİŞİM ALANI / DERS: MATEMATİK", "Doğal sayıları sayar", "Kısa amaç 201"}));
        // Four rows but two headings: the three rows of lesson 1 share one.
        QCOMPARE(g.count(u"GELİŞİMALANI/DERS:"), 2);
        // Rows 102 and 103 have the same long goal as the row above them and print a ditto mark in
        // its place, which makes two.
        QCOMPARE(g.count(u'"'), 2);
        // The Turkish capital of i is İ. Casing without that rule would turn Bilişim into BILIŞIM.
        QVERIFY(!g.contains(u"BILIŞIM"));
        QVERIFY(!g.contains(u"(5/5)"));
        QVERIFY(!g.contains(u"01.01.2026")); // an end date without a start date prints "-"
        QVERIFY(!g.contains(u"bulunamadı"));
    }

    void storedTextsOutliveTheCatalogue()
    {
        // The plan is saved through the repository, then its catalogue lesson is deleted.
        ortam->katalogYaz(2);
        auto db = AppDatabase::instance();
        DersAmacRepository katalog(db);
        OgrenciRepository ogrenciler(db);
        BepRepository bepler(db);
        // first() needs a non-empty list, so the catalogue must be written before this line. The
        // ids are optional in the records, but rows read from the database have one to
        // dereference.
        const Ders ders = katalog.derslerGetir(Kademe::ilkogretim).first();
        const UzunDonemAmac uzun = katalog.uzunlarGetir(*ders.id).first();
        const KisaDonemAmac kisa = katalog.kisalarGetir(*uzun.id).first();
        Bep b = plan();
        // ekle() returns the id of the new row, which replaces the fixed 7, and the next line does
        // the same for 42, so that the goal row points at records that exist.
        b.ogrenciId = ogrenciler.ekle(ogrenci());
        b.id = bepler.ekle(b);
        BepAmac a = amac(*ders.id, *uzun.id, *kisa.id);
        a.bepId = *b.id;
        // Must come before dersSil(): the row has to take over the lesson and goal texts while the
        // catalogue still has them.
        bepler.amaclariTopluEkle({a});
        katalog.dersSil(*ders.id);

        PdfService servis;
        // The three catalogue maps are passed empty, so the names checked below have to come from
        // the saved rows.
        const QString g = govde(PdfText::read(
            servis.olustur(bepler.amaclarGetir(*b.id), b, {}, {}, {}, ogrenci(), {}, {})));
        QVERIFY(sirali(g, {u"GELİŞİM ALANI / DERS: " + ders.ad.toUpper(), uzun.metin, kisa.metin}));
        QVERIFY(!g.contains(u"bulunamadı"));

        // A row that never stored its texts and whose catalogue rows are gone.
        const QString eksik = govde(PdfText::read(servis.olustur({amac(5, 6, 7)}, b, {}, {}, {}, ogrenci(), {}, {})));
        // Each missing text has its own fallback: GELİŞİM ALANI/DERS for the lesson name, a note
        // in brackets for the long goal and a dash for the short one.
        QVERIFY(sirali(eksik, {"GELİŞİM ALANI / DERS: GELİŞİM ALANI/DERS", "(uzun amaç bulunamadı)", "-"}));
    }

    void emptyPlan()
    {
        Fixture f;
        f.amaclar.clear();
        f.hizmetler.clear();
        f.uyeler.clear();
        Bep b = plan();
        // Texts of nothing but white space count as empty, so this field and the next print the
        // same dash as the cleared one after them.
        b.digerKararlar = QStringLiteral(" \n ");
        b.egitselPerformans = QStringLiteral("   ");
        b.genelDegerlendirme.clear();
        b.sonrakiToplantiTarihi = gun(2026, 2, 3);
        b.davranisProblemi = QStringLiteral("Sırasını beklemekte zorlanır.");
        b.egitimOrtamiDuzenlemeleri = QStringLiteral("Ön sırada oturur.");
        b.aileEgitimiYapilacak = true;
        Ogrenci o = ogrenci();
        o.okulNo.clear();
        const PdfText t = f.pdf(b, o);
        // The dots must stand between the number label and the year label, since the missing
        // school name prints the same dots earlier on.
        QVERIFY(sirali(t.compact(0), {"NUMARASI :", "..............", "EĞİTİM-ÖĞRETİM YILI"}));
        const QString g = govde(t);
        QVERIFY(sirali(g, {"Öğrencinin Gelişim Öyküsü ve Eğitsel Performansı", "—", "Davranış Problemi Tanımı",
                           "Sırasını beklemekte zorlanır.", "III — BİREYSELLEŞTİRİLMİŞ EĞİTİM PLANI",
                           "Plana eklenmiş amaç bulunmuyor.", "Eğitim ortamı düzenlemeleri: Ön sırada oturur.",
                           "A. Okul İçi Diğer Eğitim Hizmetleri", "Yok", "Aile eğitimi yapılacak mı?", "Evet",
                           "C. Diğer Kararlar", "—", "Toplantı Tarihi :", "3 Şubat 2026",
                           "Genel BEP Değerlendirmesi", "—", "Unvanı", "Adı Soyadı", "İmza", "UYGUNDUR"}));
        QVERIFY(!g.contains(u"GELİŞİMALANI"));
        // The dash must lie directly between the two texts, which rules out a numbered item made
        // from the blank lines.
        QVERIFY(g.contains(sikistir(QStringLiteral("C. Diğer Kararlar—Bir Sonraki"))));
        QVERIFY(!g.contains(u"..../..../20....."));
    }

    void longBodyIsNumberedThroughTheFile()
    {
        Fixture f;
        for (int i = 0; i < 40; ++i)
            f.uyeler << BepUyesi{std::nullopt, 42, QStringLiteral("Öğretmen"), QStringLiteral("Üye %1").arg(i), {}, i};
        Bep b = plan();
        QStringList uzun;
        for (int i = 0; i < 120; ++i)
            uzun << QStringLiteral("Gözlem satırı %1 okuma, yazma ve dinleme becerileri.").arg(i);
        b.egitselPerformans = uzun.join(u'\n');
        const PdfText t = f.pdf(b);
        const int sayfa = int(t.pages.size());
        QVERIFY(sayfa >= 5);
        for (int i = 1; i < sayfa; ++i)
            QVERIFY(t.compact(i).contains(u"Sayfa" + QString::number(i + 1) + u'/' + QString::number(sayfa)));
        // In the loop below, the word after the number makes each search unique: without it,
        // number 1 would also match 10 to 19 and 100 to 119. A count of 1 rules out both a lost
        // and a doubled line.
        const QString g = govde(t);
        // The long text box continues over pages without losing a line.
        for (int i = 0; i < 120; ++i)
            QCOMPARE(g.count(sikistir(QStringLiteral("Gözlem satırı %1 okuma").arg(i))), 1);
        QVERIFY(sirali(g, {"Üye 0", "Üye 39", "UYGUNDUR"}));
        // The members' header row repeats on every page the table reaches.
        QVERIFY(g.count(u"UnvanıAdıSoyadıİmza") >= 2);
    }

    void missingFontsFallBackToTheDefault()
    {
        QTemporaryDir bos;
        const QByteArray onceki = qgetenv("NUVELA_ASSETS_DIR");
        qputenv("NUVELA_ASSETS_DIR", bos.path().toUtf8());
        PdfService servis;
        Fixture f;
        const QByteArray bayt =
            servis.olustur(f.amaclar, plan(), f.dersler, f.hizmetler, f.kisalar, ogrenci(), f.uyeler, f.uzunlar);
        // The service keeps its fallback theme: a second document tries no font again.
        servis.olustur({}, plan(), {}, {}, {}, ogrenci(), {}, {});
        // Put back before any check, as a failing one returns at once and would leave later tests
        // without their fonts.
        qputenv("NUVELA_ASSETS_DIR", onceki);
        QStringList uyarilar;
        for (const LogKayit &k : logger().kayitlar())
            if (k.seviye == LogLevel::warning)
                uyarilar << k.mesaj;
        QCOMPARE(uyarilar.size(), 1);
        QVERIFY(uyarilar.first().startsWith(u"NotoSans yüklenemedi, varsayılan font kullanılacak: "));
        // The missing fonts must not cost the document its content: rendered with the default
        // font, it still has a cover, a body and the text UYGUNDUR near its end.
        const PdfText t = PdfText::read(bayt);
        QVERIFY(t.pages.size() >= 2);
        QVERIFY(govde(t).contains(u"UYGUNDUR"));
    }

    void documentName_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("yil");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("plain") << "Elif Şahin" << "2025-2026" << "BEP_Elif_Şahin_2025-2026.pdf";
        // Each run of blanks becomes one underscore, and the slash in the year becomes a hyphen.
        QTest::newRow("blank runs") << "Ali   Rıza  Öz" << "2024/2025" << "BEP_Ali_Rıza_Öz_2024-2025.pdf";
        // The line break and the no-break space form one run. The escape takes exactly four hex
        // digits, so the C of Can is not read as part of it.
        QTest::newRow("tabs and no-break spaces") << "Ali\tVeli\n\u00A0Can"
                                                  << "2024/2025"
                                                  << "BEP_Ali_Veli_Can_2024-2025.pdf";
        QTest::newRow("punctuation") << "O'Neil J. Çağ" << "2024/2025" << "BEP_ONeil_J_Çağ_2024-2025.pdf";
        // In a name, unlike in the year, slashes are dropped, along with dots and the backslash,
        // so no path separator is left.
        QTest::newRow("path") << "../x\\y" << "2025" << "BEP_xy_2025.pdf";
        QTest::newRow("fallback") << "ogrenci_7" << "2024/2025" << "BEP_ogrenci_7_2024-2025.pdf";
    }
    void documentName()
    {
        QFETCH(QString, ad);
        QFETCH(QString, yil);
        QFETCH(QString, beklenen);
        QCOMPARE(PdfService::belgeAdi(ad, yil), beklenen);
    }
};

NUVELA_REGISTER_TEST(BepPdfServiceTest);
#include "pdf_service_test.moc"
