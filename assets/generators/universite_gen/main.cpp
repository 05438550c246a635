// Writes the university list asset (universiteler.json) from the public
// university table: name, type, city, district, address, web site, domain,
// e-mail, phone, fax, head, founding year, student and staff counts. Without
// the table it writes a list with no university.

#include "../common/csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace {

// "KOCASİNAN" -> "Kocasinan", "ÇANAKKALE" -> "Çanakkale": Turkish lower case,
// then each word's first letter upper-cased by the Turkish rules.
QString titleCase(const QString &text)
{
    // wordStart carries over from one character to the next and starts true, so the first letter
    // of the text is raised.
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    for (const QChar ch : text) {
        QChar c = ch;
        if (c == u'I')
            c = u'ı';
        else if (c == u'İ')
            c = u'i';
        else
            c = c.toLower();
        if (wordStart && c.isLetter())
            c = c == u'i' ? QChar(u'İ') : c == u'ı' ? QChar(u'I') : c.toUpper();
        // An apostrophe or a digit does not start a new word, so "ATATÜRK'ÜN" becomes
        // "Atatürk'ün"; a space, hyphen or point does.
        wordStart = !c.isLetterOrNumber() && c != u'\'';
        out.append(c);
    }
    return out;
}

// The named kinds are matched exactly before the general rule, which would turn "VAKIF MYO" into
// "Vakıf Myo" and lose the abbreviation.
QString type(const QString &tur)
{
    if (tur == QLatin1String("DEVLET"))
        return QStringLiteral("Devlet");
    if (tur == QLatin1String("VAKIF"))
        return QStringLiteral("Vakıf");
    if (tur == QLatin1String("VAKIF MYO"))
        return QStringLiteral("Vakıf MYO");
    return titleCase(tur);
}

// Leaves the key out when there is no value, so a reader of the JSON has to expect it to be
// missing, not empty.
void putText(QJsonObject &o, const char *key, const QString &value)
{
    if (!value.isEmpty())
        o.insert(QLatin1String(key), value);
}

// Text that is not a whole number, such as "" or "1.234", leaves the key out instead of writing 0.
void putInt(QJsonObject &o, const char *key, const QString &value)
{
    bool ok = false;
    const qint64 v = value.toLongLong(&ok);
    if (ok)
        o.insert(QLatin1String(key), v);
}

void putReal(QJsonObject &o, const char *key, const QString &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok)
        o.insert(QLatin1String(key), v);
}

// A site written without a scheme ("www.afsu.edu.tr") gets "https://"; a
// placeholder without a dot ("-") is no site.
QString webSite(const QString &value)
{
    const QString site = value.trimmed();
    if (!site.contains(u'.'))
        return {};
    if (site.startsWith(QLatin1String("http://")) || site.startsWith(QLatin1String("https://")))
        return site;
    return QStringLiteral("https://") + site;
}

// Builds one object per named row, in file order, and adds to skipped the rows that hold fields
// but no name. A table that cannot be read gives an empty list.
QJsonArray universities(const QString &csvPath, int &skipped)
{
    QJsonArray out;
    Csv csv(csvPath);
    if (!csv.ok())
        return out;
    QStringList row;
    while (csv.next(row)) {
        const QString name = csv.get(row, "universite_adi");
        if (name.isEmpty()) {
            // The reader returns a blank line as a single field, so such lines are passed over
            // without being counted.
            if (row.size() > 1)
                ++skipped;
            continue;
        }
        QJsonObject u;
        // Numbered by the kept rows, starting at 1: after two universities and one skipped row the
        // next id is 3. Reordering the table therefore changes the ids.
        u.insert(QStringLiteral("id"), qint64(out.size() + 1));
        u.insert(QStringLiteral("ad"), titleCase(name));
        // These texts are inserted even when empty, unlike those that go through putText().
        u.insert(QStringLiteral("tur"), type(csv.get(row, "tur")));
        u.insert(QStringLiteral("sehir"), titleCase(csv.get(row, "il")));
        putText(u, "ilce", titleCase(csv.get(row, "ilce")));
        putText(u, "adres", csv.get(row, "adres"));
        putText(u, "web_sitesi", webSite(csv.get(row, "web_sitesi")));
        putText(u, "domain", csv.get(row, "alan_adi"));
        putText(u, "telefon", csv.get(row, "telefon"));
        putText(u, "fax", csv.get(row, "faks"));
        putText(u, "email", csv.get(row, "eposta"));
        putText(u, "rektor", titleCase(csv.get(row, "rektor")));
        putInt(u, "kurulus_yili", csv.get(row, "kurulus_yili"));
        putInt(u, "ogrenci_sayisi", csv.get(row, "toplam_ogrenci"));
        qint64 staff = 0;
        // Tells "no figure given" from a true total of 0. Cells of "12", "" and "30" add up to 42,
        // while five unreadable cells leave the key out.
        bool anyStaff = false;
        for (const char *col : {"profesor",
                                "docent",
                                "dr_ogretim_uyesi",
                                "ogretim_gorevlisi",
                                "arastirma_gorevlisi"}) {
            bool ok = false;
            const qint64 n = csv.get(row, col).toLongLong(&ok);
            if (ok) {
                staff += n;
                anyStaff = true;
            }
        }
        if (anyStaff)
            u.insert(QStringLiteral("akademik_personel_sayisi"), staff);
        putReal(u, "enlem", csv.get(row, "enlem_osm"));
        putReal(u, "boylam", csv.get(row, "boylam_osm"));
        u.insert(QStringLiteral("aktif"), true);
        out.append(u);
    }
    return out;
}

} // namespace

// Ends with 2 for a missing output path, 1 when the file could not be written and 0 otherwise,
// also when the list is empty.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString csvPath;
    QString outPath;
    // The bound makes sure that args[i + 1] exists, so an option at the very end without a value
    // is ignored. If an option is repeated, the last one counts.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--csv"))
            csvPath = args[i + 1];
        else if (args[i] == QLatin1String("--out"))
            outPath = args[i + 1];
    }
    if (outPath.isEmpty()) {
        std::fprintf(
            stderr,
            "usage: universite_gen [--csv tr_universiteler.csv] --out universiteler.json\n");
        return 2;
    }
    int skipped = 0;
    QJsonArray list;
    if (!csvPath.isEmpty() && QFileInfo::exists(csvPath))
        list = universities(csvPath, skipped);
    else
        std::fprintf(stderr, "universite_gen: no university table; writing an empty list\n");
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed run
    // keeps the former list.
    QSaveFile out(outPath);
    QJsonObject root{{QStringLiteral("universiteler"), list}};
    // The checks run from left to right and stop at the first failure; commit() is reached only
    // after a successful write.
    if (!out.open(QIODevice::WriteOnly)
        || out.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) < 0 || !out.commit()) {
        std::fprintf(stderr, "universite_gen: cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    std::printf(
        "universite_gen: %lld universities (%d rows skipped)\n", qint64(list.size()), skipped);
    return 0;
}
