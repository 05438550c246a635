/*
 * Keeps a newest-first copy of the logger's records for display: onInit() takes a snapshot, then
 * the yeniKayit connection puts each later record at the front.
 */
#include "log_controller.h"

#include "core/turkish_text.h"

#include <algorithm>

namespace bep {

void LogController::onInit()
{
    QList<LogKayit> liste = logger().kayitlar();
    // Read before the reversal, while the newest record is last. With 12 as the last number, a
    // late announcement of 12 is skipped and 13 is added; an empty log leaves 0, which lets number
    // 1 through.
    if (!liste.isEmpty())
        m_gorulenSira = liste.constLast().sira;
    std::reverse(liste.begin(), liste.end());
    if (liste.size() > listeKapasitesi)
        liste.resize(listeKapasitesi);
    kayitlar.set(std::move(liste));
    m_abone = connect(&logger(), &AppLogger::yeniKayit, this, [this](const LogKayit &kayit) {
        // A record written just before the snapshot is announced after it.
        if (kayit.sira <= m_gorulenSira)
            return;
        m_gorulenSira = kayit.sira;
        kayitlar.update([&](QList<LogKayit> &liste) {
            liste.prepend(kayit);
            if (liste.size() > listeKapasitesi)
                liste.resize(listeKapasitesi);
        });
    });
}

void LogController::onClose()
{
    disconnect(m_abone);
}

QList<LogKayit> LogController::filtreli() const
{
    const QString aranan = TurkishText::simpleLower(arama());
    QList<LogKayit> sonuc;
    // A record must pass each filter that is set; an unset filter or an empty search lets it
    // through.
    for (const LogKayit &k : kayitlar()) {
        if (seviyeFiltresi() && k.seviye != *seviyeFiltresi())
            continue;
        if (kategoriFiltresi() && k.kategori != *kategoriFiltresi())
            continue;
        if (!aranan.isEmpty()
            && !TurkishText::simpleLower(k.mesaj + u' ' + k.kaynak).contains(aranan))
            continue;
        sonuc.append(k);
    }
    return sonuc;
}

// Both are emptied: with the ring left full, the next onInit() would bring the old records back.
void LogController::temizle()
{
    logger().temizle();
    kayitlar.set({});
}

} // namespace bep
