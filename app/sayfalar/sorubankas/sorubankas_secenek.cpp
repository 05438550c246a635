/*
 * Drops the blank slots from a list of options and renames the correct letter to match its
 * option's new position.
 */
#include "sorubankas_secenek.h"

namespace SoruSecenek {

QString harf(qsizetype index)
{
    return QString(QChar(u'A' + char16_t(index % 26)));
}

Sonuc sikistir(const QStringList &slots, const std::optional<QString> &dogruCevap)
{
    Sonuc out;
    int eski = -1;
    const QString cevap = dogruCevap.value_or(QString()).trimmed();
    // Lower case counts too: "c" gives 2, just like "C".
    if (cevap.size() == 1 && cevap.at(0).toUpper() >= u'A' && cevap.at(0).toUpper() <= u'Z')
        eski = cevap.at(0).toUpper().unicode() - u'A';
    int yeni = -1;
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const QString t = slots[i].trimmed();
        if (t.isEmpty())
            continue;
        // For the slots "x", "", "y" with answer C, one option has been kept before slot 2, so
        // yeni is 1 and the answer becomes B.
        if (i == eski)
            yeni = int(out.secenekler.size());
        out.secenekler << t;
    }
    if (cevap.isEmpty()) {
        out.dogruCevap = std::nullopt;
    } else if (eski < 0) {
        out.dogruCevap = cevap; // not a letter: kept as written
    } else if (yeni < 0) {
        out.hata
            = QStringLiteral("Doğru şık (%1) boş bir seçeneği gösteriyor.").arg(cevap.toUpper());
    } else {
        out.dogruCevap = harf(yeni);
    }
    return out;
}

} // namespace SoruSecenek
