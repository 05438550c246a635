/*
 * Turns the bytes of a CSV file into records by the caller's rules. The checks run from the whole
 * file to the single row: size, decoding, splitting, row count, header, then each row. A failure
 * of the file returns at once with `hata`, while a bad row is noted in `hatalar` and the loop goes
 * on.
 */
#include "kayit_csv.h"

#include "core/csv_text.h"

#include <QHash>

namespace KayitCsv {

namespace {
QString cell(const QString &text)
{
    QString t = text;
    // The byte order mark goes first, or it would stay in the first header cell and "ad_soyad"
    // would not match.
    t.remove(QChar(0xFEFF));
    return t.trimmed();
}
} // namespace

Sonuc oku(const QByteArray &bytes, const Kurallar &kurallar)
{
    Sonuc out;
    if (bytes.size() > kMaxBytes) {
        out.hata = QStringLiteral("CSV dosyası çok büyük (en fazla 5 MB).");
        return out;
    }
    const CsvText::Read file = CsvText::read(bytes, CsvText::Encodings::unicodeOrWindows1254);
    if (file.error) {
        out.hata = file.error;
        return out;
    }
    const QString &text = file.text;
    out.ayirici = CsvText::separatorOf(text);
    // The separator the file does not use, kept to spot rows written with it.
    const QChar other = out.ayirici == u',' ? u';' : u',';
    QList<QStringList> rows;
    QList<int> lines;
    QString error;
    if (!CsvText::records(text, out.ayirici, rows, lines, &error)) {
        out.hata = error;
        return out;
    }
    if (rows.isEmpty() || rows.size() < kurallar.enAzSatir) {
        out.hata = QStringLiteral("CSV dosyası boş veya hatalı");
        return out;
    }
    if (rows.size() > kurallar.maxKayit + 1) {
        out.hata = kurallar.cokFazla.arg(kurallar.maxKayit);
        return out;
    }

    QHash<QString, qsizetype> position;
    const QStringList &first = rows.first();
    for (qsizetype i = 0; i < first.size(); ++i) {
        const QString name = cell(first[i]).toLower();
        // A column named twice counts at its first place; unknown names are passed over.
        if (kurallar.basliklar.contains(name) && !position.contains(name))
            position.insert(name, i);
    }
    out.baslikli = position.contains(QStringLiteral("ad_soyad"));
    if (out.baslikli && rows.size() < 2) {
        out.hata = QStringLiteral("CSV dosyası boş veya hatalı");
        return out;
    }
    if (!out.baslikli && !position.isEmpty()) {
        // A first row of column names without the name column.
        out.hata = QStringLiteral("CSV başlık satırında \"ad_soyad\" sütunu yok.");
        return out;
    }

    const QStringList &sirali = kurallar.siraliKolonlar;
    const qsizetype width = out.baslikli ? first.size() : sirali.size();
    for (qsizetype r = out.baslikli ? 1 : 0; r < rows.size(); ++r) {
        const QStringList &values = rows[r];
        const int line = lines[r];
        // In a comma file of three columns, "a;b;c" arrives as one value holding ";". It is
        // reported as a wrong separator instead of becoming a name.
        if (values.size() == 1 && width > 1 && values.first().contains(other)) {
            out.hatalar << QStringLiteral("Satır %1: ayırıcı \"%2\" yerine \"%3\" kullanılmış")
                               .arg(line)
                               .arg(out.ayirici)
                               .arg(other);
            continue;
        }
        Json kayit = Json::object();
        if (out.baslikli) {
            for (const QString &name : kurallar.basliklar) {
                const qsizetype at = position.value(name, -1);
                // A short row is no error here: columns it lacks stay out of the record, and
                // `sorun` judges the result.
                if (at < 0 || at >= values.size())
                    continue;
                if (const QString v = cell(values[at]); !v.isEmpty())
                    kayit[name.toStdString()] = v.toStdString();
            }
        } else {
            const qsizetype n = std::min(values.size(), sirali.size());
            for (qsizetype i = 0; i < n; ++i) {
                if (const QString v = cell(values[i]); !v.isEmpty())
                    kayit[sirali[i].toStdString()] = v.toStdString();
            }
            // Defaults come before the check below, so `sorun` sees them filled in.
            if (kurallar.basliksizVarsayilan)
                kurallar.basliksizVarsayilan(kayit);
        }
        if (const std::optional<QString> problem
            = kurallar.sorun ? kurallar.sorun(kayit) : std::nullopt) {
            out.hatalar << QStringLiteral("Satır %1: %2").arg(line).arg(*problem);
            continue;
        }
        out.kayitlar.append(std::move(kayit));
    }
    if (out.kayitlar.isEmpty()) {
        // With no usable row the file itself fails, quoting the first row's reason in brackets.
        out.hata = QStringLiteral("CSV dosyasında geçerli veri bulunamadı");
        if (!out.hatalar.isEmpty())
            *out.hata += QStringLiteral(" (") + out.hatalar.first() + u')';
    }
    return out;
}

} // namespace KayitCsv
