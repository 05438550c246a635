/*
 * Turns the bytes of a question CSV into rows keyed by column name, and one such row into the
 * question the service takes. oku tests size, decoding, record splitting, row count and header in
 * that order and returns at the first failure with hata set; a row without question text does not
 * stop it but goes to atlananlar. soru leaves level, course, topic and uploader for its caller to
 * fill in.
 */
#include "sorubankas_csv.h"

#include "core/csv_text.h"


namespace SoruCsv {

bool kayitlar(const QString &text, QList<QStringList> &records, QList<int> &lines)
{
    return CsvText::records(text, u',', records, lines);
}

Sonuc oku(const QByteArray &bytes)
{
    Sonuc out;
    if (bytes.size() > kMaxBytes) {
        out.hata = QStringLiteral("CSV dosyası çok büyük (en fazla 5 MB).");
        return out;
    }
    const CsvText::Read file = CsvText::read(bytes, CsvText::Encodings::unicode);
    if (file.error) {
        out.hata = file.error;
        return out;
    }
    QList<QStringList> records;
    QList<int> lines;
    QString error;
    if (!CsvText::records(file.text, u',', records, lines, &error)) {
        out.hata = error;
        return out;
    }
    if (records.size() < 2) {
        out.hata = QStringLiteral("CSV en az 2 satır içermeli (başlık + 1 veri)");
        return out;
    }
    // The header is one of the records, so 5001 records still pass. Rows without question text
    // count too, since they are dropped only further down.
    if (records.size() - 1 > kMaxRows) {
        out.hata = QStringLiteral("CSV en fazla %1 soru içerebilir.").arg(kMaxRows);
        return out;
    }
    for (const QString &name : std::as_const(records.first()))
        out.basliklar << name.trimmed();
    if (!out.basliklar.contains(QStringLiteral("soru_metni"))) {
        out.hata = QStringLiteral(
            "CSV başlık satırında \"soru_metni\" sütunu yok. Şablondaki başlıkları kullanın.");
        return out;
    }
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QStringList &values = records[r];
        Satir satir;
        satir.satirNo = lines[r];
        // A short row leaves its last columns out of alanlar, so var is false for them while deger
        // gives an empty text; fields beyond the header are dropped.
        const qsizetype n = std::min(values.size(), out.basliklar.size());
        for (qsizetype i = 0; i < n; ++i)
            satir.alanlar.insert(out.basliklar[i], values[i].trimmed());
        if (satir.deger(QStringLiteral("soru_metni")).isEmpty()) {
            out.atlananlar << QStringLiteral("Satır %1: soru metni boş").arg(satir.satirNo);
            continue;
        }
        out.satirlar << satir;
    }
    return out;
}

SoruBankasiApiService::YeniSoru soru(const Satir &satir)
{
    SoruBankasiApiService::YeniSoru s;
    s.soruMetni = satir.deger(QStringLiteral("soru_metni"));
    s.tip = SoruTipKod::parse(satir.deger(QStringLiteral("tip")));
    s.zorluk = SoruZorlukKod::parse(satir.deger(QStringLiteral("zorluk")));
    // Empty options are skipped, so a place in the list no longer tells the column: with only
    // secenek_a and secenek_c filled the list has two entries, while dogru_cevap may still say C.
    // For multiple choice the import page replaces both with the result of SoruSecenek::sikistir
    // before sending.
    for (const char *column : {"secenek_a", "secenek_b", "secenek_c", "secenek_d", "secenek_e"}) {
        const QString value = satir.deger(QLatin1String(column));
        if (!value.isEmpty())
            s.secenekler << value;
    }
    const auto optional = [&](const char *column) -> std::optional<QString> {
        const QString value = satir.deger(QLatin1String(column));
        return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    };
    s.dogruCevap = optional("dogru_cevap");
    s.cozumMetni = optional("cozum_metni");
    s.etiketler = optional("etiketler");
    s.kaynak = SoruKaynak::csv;
    return s;
}

QString sablon()
{
    // Both lines have 11 fields, and answer B names secenek_b, here 4.
    return QStringLiteral(
        "soru_metni,tip,zorluk,secenek_a,secenek_b,secenek_c,secenek_d,secenek_e,dogru_cevap,"
        "cozum_metni,etiketler\n"
        "\"2 + 2 kaçtır?\",coktan_secmeli,kolay,3,4,5,6,7,B,Toplama işlemi,#temel #matematik\n");
}

} // namespace SoruCsv
