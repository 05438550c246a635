// Timings of the education-plan data layer: the first open that seeds the
// whole catalogue asset, a student search over 5,000 students and the plan
// form of a plan with 20 goal rows. Run by hand: build with
// -DNUVELA_BUILD_BENCH=ON, then
//   NUVELA_ASSETS_DIR=<build>/data/assets <build>/bench/bep/bep_bench [folder for the sample PDF]

#include "../support/measure.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/database/sql.h"
#include "modules/bep/data/models/amac_secenekleri.h"
#include "modules/bep/data/repositories/bep_repository.h"
#include "modules/bep/data/repositories/ders_amac_repository.h"
#include "modules/bep/data/repositories/ogrenci_repository.h"
#include "modules/bep/data/services/pdf_service.h"
#include "pdf/pdf_text.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace bep;

namespace {
// Takes the codes of kac neighbouring entries from position ilk on, wrapping at the end of the
// table: with 10 entries, ilk = 9 and kac = 3 give the entries 9, 0 and 1. The table must not be
// empty, as its size is the divisor, and ilk must not be negative. When kac is larger than the
// table, codes repeat.
QStringList kodlar(const QList<AmacSecenegi> &tablo, int ilk, int kac)
{
    QStringList out;
    for (int i = 0; i < kac; ++i)
        out << tablo.at((ilk + i) % tablo.size()).kod;
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Accepts whatever arguments the logger passes and drops them, so that log output neither
    // mixes with the results nor adds to the times.
    logger().setPlatformLog([](auto &&...) {});
    logger().setMinimumSeviye(LogLevel::warning);
    // Removes the folder with the database in it when main() returns.
    QTemporaryDir dir;
    const QString yol = dir.filePath(AppDatabase::dosyaAdi());
    auto db = AppDatabase::instance();

    // The second lambda sets up a first open: it closes the database before deleting its file,
    // then sets the path, so that ac() finds nothing there. It is also the one place that points
    // the database at the temporary folder, so everything below depends on it.
    measure("first open, full catalogue seeded", 5, [&] { db->ac(); }, 1000, [&] {
        db->kapat();
        QFile::remove(yol);
        db->setYol(yol);
    });
    std::printf("catalogue: %lld lessons, %lld long-term, %lld short-term goals\n",
                sql::sayi(db->ac(), QStringLiteral("SELECT COUNT(*) FROM dersler")),
                sql::sayi(db->ac(), QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar")),
                sql::sayi(db->ac(), QStringLiteral("SELECT COUNT(*) FROM kisa_donem_amaclar")));
    // This setup only closes the database. The seeded file stays, so ac() has to check the
    // catalogue but not write it from nothing.
    measure("later open (synchronisation and catalogue check)", 10, [&] { db->ac(); }, 100,
            [&] { db->kapat(); });

    const QStringList adlar{QStringLiteral("Elif"), QStringLiteral("Mert"), QStringLiteral("Zeynep"), QStringLiteral("Ali"), QStringLiteral("Ayşe"), QStringLiteral("Can"),
                            QStringLiteral("Deniz"), QStringLiteral("Ece"), QStringLiteral("Emre"), QStringLiteral("İrem")};
    const QStringList soyadlar{QStringLiteral("Yılmaz"), QStringLiteral("Kaya"), QStringLiteral("Demir"), QStringLiteral("Şahin"), QStringLiteral("Çelik"),
                               QStringLiteral("Yıldız"), QStringLiteral("Aydın"), QStringLiteral("Öztürk"), QStringLiteral("Arslan"), QStringLiteral("Doğan")};
    {
        // One Islem spans the 5,000 inserts and is confirmed once at the end; its own block ends
        // it before the searches are timed.
        sql::Islem islem(db->ac());
        for (int i = 0; i < 5000; ++i) {
            Ogrenci o;
            // The units digit picks the first name, the tens digit the surname, and the number
            // makes the name unique: 427 gives "Ece Demir 427".
            o.adSoyad = adlar.at(i % 10) + u' ' + soyadlar.at((i / 10) % 10) + u' ' + QString::number(i);
            o.okulNo = QString::number(1000 + i);
            o.sinif = QString::number(i % 8 + 1) + u"-A";
            sql::ekle(db->ac(), QStringLiteral("ogrenciler"), o.toMap());
        }
        islem.onayla();
    }
    OgrenciRepository ogrenciler(db);
    // Surname 7 goes to numbers whose tens digit is 7. Of those, the ones that start with 42 are
    // 4270 to 4279, hence 10 hits.
    measure("student search over 5,000 (\"Öztürk 42\", 10 hits)", 50,
            [&] { ogrenciler.hepsi(QStringLiteral("Öztürk 42")); }, 10);
    // Surname 3 goes to ten numbers in every hundred, so 5,000 students give 500 hits.
    measure("student search over 5,000 (\"Şahin\", 500 hits)", 50,
            [&] { ogrenciler.hepsi(QStringLiteral("Şahin")); }, 10);

    // A plan of 20 goal rows over four lessons, with members and services.
    DersAmacRepository katalog(db);
    // The plan and its rows are built in memory only and handed straight to the PDF service;
    // nothing here stores them.
    Bep bep;
    bep.id = 1;
    bep.ogrenciId = 1;
    bep.egitimYili = QStringLiteral("2025-2026");
    bep.egitselPerformans = QStringLiteral("Okuma akıcılığı ve yazılı anlatımda desteğe ihtiyaç duyar. ").repeated(6);
    bep.digerKararlar = QStringLiteral("Kaynak oda saatleri artırılacak\nRehberlik servisi izleyecek");
    QList<BepAmac> amaclar;
    QHash<qint64, Ders> dersler;
    QHash<qint64, UzunDonemAmac> uzunlar;
    QHash<qint64, KisaDonemAmac> kisalar;
    // Four lessons with two long-term goals of three short-term goals each would give 24 rows, so
    // the limit below cuts the last lesson short: 18 + 2 = 20. mid() returns what there is when a
    // list is shorter, so a small catalogue gives fewer rows, not an error.
    for (const Ders &d : katalog.derslerGetir(Kademe::ilkogretim).mid(0, 4)) {
        dersler.insert(*d.id, d);
        for (const UzunDonemAmac &u : katalog.uzunlarGetir(*d.id).mid(0, 2)) {
            uzunlar.insert(*u.id, u);
            for (const KisaDonemAmac &k : katalog.kisalarGetir(*u.id).mid(0, 3)) {
                // Leaves only the innermost loop. The outer loops go on, so uzunlar can hold a
                // long-term goal that no row uses; the rows themselves stay at 20.
                if (amaclar.size() == 20)
                    break;
                kisalar.insert(*k.id, k);
                BepAmac a;
                a.dersId = *d.id;
                a.uzunDonemAmacId = *u.id;
                a.kisaDonemAmacId = *k.id;
                a.olcut = QStringLiteral("80");
                // The row's own number is the starting entry, so neighbouring rows get different
                // codes: row 0 takes entries 0 to 2, row 1 takes 1 to 3.
                a.ogretimYontemleri = kodlar(amacSecenekleri::ogretimYontemiSecenekleri(), int(amaclar.size()), 3);
                a.materyaller = kodlar(amacSecenekleri::materyalSecenekleri(), int(amaclar.size()), 2);
                a.degerlendirmeYontemleri = kodlar(amacSecenekleri::degerlendirmeSecenekleri(), int(amaclar.size()), 2);
                // A valid date with a null time gives midnight.
                a.baslamaTarihi = QDateTime(QDate(2025, 10, 1), QTime());
                a.bitisTarihi = QDateTime(QDate(2025, 12, 1), QTime());
                a.performans = QStringLiteral("+");
                amaclar << a;
            }
        }
    }
    // Dereferenced without a check, so it relies on the inserts above having stored a student with
    // id 1.
    const Ogrenci ogrenci = *ogrenciler.getir(1);
    const QList<BepUyesi> uyeler{{std::nullopt, 1, QStringLiteral("Okul Müdürü"), QStringLiteral("Hakan Yılmaz"), {}, 0},
                                 {std::nullopt, 1, QStringLiteral("Sınıf Öğretmeni"), QStringLiteral("Derya Koç"), {}, 1},
                                 {std::nullopt, 1, QStringLiteral("Rehber Öğretmen"), QStringLiteral("Selin Ak"), {}, 2}};
    const QList<BepDestekHizmeti> hizmetler{
        {std::nullopt, 1, QStringLiteral("Destek Eğitim Odası"), QStringLiteral("Türkçe"), QStringLiteral("2 saat"), {}, 0}};
    std::printf("plan: %lld goal rows in %lld lessons\n", qint64(amaclar.size()), qint64(dersler.size()));

    PdfService servis;
    QByteArray pdf = servis.olustur(amaclar, bep, dersler, hizmetler, kisalar, ogrenci, uyeler, uzunlar); // fonts
    // Each run replaces pdf, so the page count and the sample file below come from the last timed
    // form.
    measure("plan form PDF, 20 goal rows", 10, [&] {
        pdf = servis.olustur(amaclar, bep, dersler, hizmetler, kisalar, ogrenci, uyeler, uzunlar);
    }, 300);
    // Reads the finished form back to count its pages.
    std::printf("plan form: %lld pages, %lld bytes\n", qint64(PdfText::read(pdf).pages.size()), qint64(pdf.size()));
    if (argc > 1) {
        // The folder must already exist, since QFile creates the file but no directories. When it
        // can't be opened, no sample is written and the exit code is still 0.
        QFile out(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/BEP_ornek.pdf"));
        if (out.open(QIODevice::WriteOnly))
            out.write(pdf);
    }
    db->kapat();
    return 0;
}
