#include "ogrenci_csv.h"

#include "core/csv_text.h"

#include <QHash>

namespace OgrenciCsv {

const QStringList &basliklar()
{
    static const QStringList names{QStringLiteral("ad_soyad"),
                                   QStringLiteral("sifre"),
                                   QStringLiteral("telefon"),
                                   QStringLiteral("email"),
                                   QStringLiteral("okul_adi"),
                                   QStringLiteral("sinif"),
                                   QStringLiteral("sehir"),
                                   QStringLiteral("ilce"),
                                   QStringLiteral("grup_adi"),
                                   QStringLiteral("grup_renk"),
                                   QStringLiteral("etiket"),
                                   QStringLiteral("hedef_universite"),
                                   QStringLiteral("hedef_bolum"),
                                   QStringLiteral("hedef_lise"),
                                   QStringLiteral("dogum_gunu"),
                                   QStringLiteral("veli_id")};
    return names;
}

const QStringList &siraliKolonlar()
{
    static const QStringList names{QStringLiteral("ad_soyad"),
                                   QStringLiteral("sifre"),
                                   QStringLiteral("telefon"),
                                   QStringLiteral("email"),
                                   QStringLiteral("okul_adi"),
                                   QStringLiteral("sinif"),
                                   QStringLiteral("grup_adi"),
                                   QStringLiteral("grup_renk"),
                                   QStringLiteral("etiket"),
                                   QStringLiteral("dogum_gunu"),
                                   QStringLiteral("veli_id")};
    return names;
}

namespace {
QString cell(const QString &text)
{
    QString t = text;
    t.remove(QChar(0xFEFF));
    return t.trimmed();
}

// The row's problem, or nothing when it can be sent.
std::optional<QString> sorun(const Json &kayit)
{
    if (!kayit.contains("ad_soyad"))
        return QStringLiteral("ad_soyad boş");
    if (!kayit.contains("sifre"))
        return QStringLiteral("şifre boş");
    if (json::stringAt(kayit, "sifre").size() < 4)
        return QStringLiteral("şifre en az 4 karakter olmalı");
    return std::nullopt;
}
} // namespace

Sonuc oku(const QByteArray &bytes)
{
    Sonuc out;
    if (bytes.size() > kMaxBytes) {
        out.hata = QStringLiteral("CSV dosyası çok büyük (en fazla 5 MB).");
        return out;
    }
    const QString text = CsvText::decode(bytes);
    out.ayirici = CsvText::separatorOf(text);
    const QChar other = out.ayirici == u',' ? u';' : u',';
    QList<QStringList> rows;
    QList<int> lines;
    if (!CsvText::records(text, out.ayirici, rows, lines)) {
        out.hata = QStringLiteral("CSV okunamadı: kapanmamış bir tırnak işareti var.");
        return out;
    }
    if (rows.size() < 2) {
        out.hata = QStringLiteral("CSV dosyası boş veya hatalı");
        return out;
    }
    if (rows.size() > kMaxRows + 1) {
        out.hata = QStringLiteral("CSV en fazla %1 öğrenci içerebilir.").arg(kMaxRows);
        return out;
    }

    QHash<QString, qsizetype> position;
    const QStringList &first = rows.first();
    for (qsizetype i = 0; i < first.size(); ++i) {
        const QString name = cell(first[i]).toLower();
        if (basliklar().contains(name) && !position.contains(name))
            position.insert(name, i);
    }
    out.baslikli = position.contains(QStringLiteral("ad_soyad"));
    if (!out.baslikli && !position.isEmpty()) {
        // A first row of column names without the name column: not a student.
        out.hata = QStringLiteral("CSV başlık satırında \"ad_soyad\" sütunu yok.");
        return out;
    }

    const qsizetype width = out.baslikli ? first.size() : siraliKolonlar().size();
    for (qsizetype r = out.baslikli ? 1 : 0; r < rows.size(); ++r) {
        const QStringList &values = rows[r];
        const int line = lines[r];
        if (values.size() == 1 && width > 1 && values.first().contains(other)) {
            out.hatalar << QStringLiteral("Satır %1: ayırıcı \"%2\" yerine \"%3\" kullanılmış")
                               .arg(line)
                               .arg(out.ayirici)
                               .arg(other);
            continue;
        }
        Json kayit = Json::object();
        if (out.baslikli) {
            for (const QString &name : basliklar()) {
                const qsizetype at = position.value(name, -1);
                if (at < 0 || at >= values.size())
                    continue;
                if (const QString v = cell(values[at]); !v.isEmpty())
                    kayit[name.toStdString()] = v.toStdString();
            }
        } else {
            const qsizetype n = std::min(values.size(), siraliKolonlar().size());
            for (qsizetype i = 0; i < n; ++i) {
                if (const QString v = cell(values[i]); !v.isEmpty())
                    kayit[siraliKolonlar()[i].toStdString()] = v.toStdString();
            }
            if (!kayit.contains("grup_renk"))
                kayit["grup_renk"] = "mavi";
            if (!kayit.contains("etiket"))
                kayit["etiket"] = "yeni";
        }
        if (const std::optional<QString> problem = sorun(kayit)) {
            out.hatalar << QStringLiteral("Satır %1: %2").arg(line).arg(*problem);
            continue;
        }
        out.kayitlar.append(std::move(kayit));
    }
    if (out.kayitlar.isEmpty()) {
        out.hata = QStringLiteral("CSV dosyasında geçerli veri bulunamadı");
        if (!out.hatalar.isEmpty())
            *out.hata += QStringLiteral(" (") + out.hatalar.first() + u')';
    }
    return out;
}

} // namespace OgrenciCsv
