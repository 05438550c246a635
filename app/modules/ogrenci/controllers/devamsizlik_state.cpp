/*
 * Loads a student's absence figures for the school year: one request covers the whole span, then
 * one request follows for each month already begun, awaited in turn. Every load takes a number
 * from a shared counter. After each await it ends if the object is gone or a newer load has
 * started, so a superseded load writes nothing further.
 */
#include "devamsizlik_state.h"

#include "core/clock.h"

#include <QPointer>

#include <algorithm>

DevamsizlikState::DevamsizlikState(Kaynak kaynak, QObject *parent)
    : QObject(parent)
    , m_kaynak(std::move(kaynak))
{
    aylik = QList<std::optional<int>>(10);
}

QDate DevamsizlikState::yilBasi(const QDate &gun)
{
    // March 2026 and October 2025 both give 1 September 2025.
    return QDate(gun.month() >= 9 ? gun.year() : gun.year() - 1, 9, 1);
}

QString DevamsizlikState::ayKisaAdi(int sira)
{
    static const char *const adlar[]
        = {"Eyl", "Eki", "Kas", "Ara", "Oca", "Şub", "Mar", "Nis", "May", "Haz"};
    return sira >= 0 && sira < 10 ? QString::fromUtf8(adlar[sira]) : QString();
}

QCoro::Task<> DevamsizlikState::yukle()
{
    if (!m_kaynak)
        co_return;
    const int istek = ++m_istek;
    QPointer<DevamsizlikState> self(this);
    yukleniyor = true;
    const QDate bugun = Clock::now().date();
    const QDate basla = yilBasi(bugun);
    // In July and August the year found is the one just ended, so the range stops at 30 June
    // instead of today.
    const QDate bitis = std::min(bugun, QDate(basla.year() + 1, 6, 30));
    Kaynak kaynak = m_kaynak;
    const Cevap toplam = co_await kaynak(basla, bitis);
    if (!self || istek != m_istek)
        co_return;
    if (!toplam.ozet) {
        // What was shown stays; the failure is said beside it.
        hata = toplam.hata.isEmpty() ? QStringLiteral("Devamsızlık bilgisi alınamadı.")
                                     : toplam.hata;
        yukleniyor = false;
        co_return;
    }
    hata = QString();
    ozet = toplam.ozet;
    QList<std::optional<int>> aylar(10);
    for (int i = 0; i < 10; ++i) {
        const QDate ayBasi = basla.addMonths(i);
        if (ayBasi > bugun)
            break;
        const QDate aySonu = std::min(ayBasi.addMonths(1).addDays(-1), bugun);
        const Cevap ay = co_await kaynak(ayBasi, aySonu);
        if (!self || istek != m_istek)
            co_return;
        if (ay.ozet)
            aylar[i] = ay.ozet->toplam;
    }
    // Published in one piece after the loop; a month whose request failed stays none and does not
    // fail the load.
    aylik = aylar;
    yukleniyor = false;
}
