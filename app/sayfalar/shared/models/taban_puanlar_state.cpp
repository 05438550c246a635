/*
 * Keeps the state of a paged programme search and tells its views about changes through two
 * signals. A search copies the fields into a parameter object, takes a new request number and
 * awaits the service in a coroutine, which writes the answer back if that number is still the
 * latest. Suggestions are matched in memory against name lists that must be loaded first; until
 * then the lists are empty and nothing is suggested. The comparison selection is independent of
 * both and changes only through its own toggle and clear methods.
 */
#include "taban_puanlar_state.h"

#include "core/turkish_text.h"
#include "services/yokatlas_local_db.h"
#include "services/yokatlas_service.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
// Text that is not entirely a whole number, blank text included, gives none, so the ranking bound
// stays unset instead of becoming 0.
std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QStringList lowered(const QStringList &names)
{
    QStringList out;
    out.reserve(names.size());
    for (const QString &name : names)
        out.append(TurkishText::simpleLower(name));
    return out;
}

// Matches against names lower-cased once per load.
QStringList
match(const QStringList &names, const QStringList &lower, const QString &text, int limit)
{
    // The query is lowered with the same function as the names, otherwise contains() would miss
    // matches. Queries shorter than two characters after trimming give an empty list.
    const QString q = TurkishText::simpleLower(text.trimmed());
    QStringList out;
    if (q.size() < 2)
        return out;
    // Walks both lists by one index, so lower[i] must belong to names[i]. The scan keeps the
    // source order and stops as soon as the limit is reached.
    for (qsizetype i = 0; i < names.size() && out.size() < limit; ++i) {
        if (lower[i].contains(q))
            out.append(names[i]);
    }
    return out;
}
} // namespace

TabanPuanlarState::TabanPuanlarState(QObject *parent)
    : QObject(parent)
{}

int TabanPuanlarState::sayfaSayisi() const
{
    // Rounds up: 60 matches give (60 + 29) / 30 = 2 pages, 61 give 3, and none give 0.
    return int((m_toplam + sayfaBoyu - 1) / sayfaBoyu);
}

bool TabanPuanlarState::filtreAktif() const
{
    return !puanTuru.isEmpty() || !sehir.isEmpty() || !universiteTuru.isEmpty()
           || !ucretBurs.isEmpty() || !ogretimTuru.isEmpty();
}

YokatlasAramaParams TabanPuanlarState::params() const
{
    YokatlasAramaParams p;
    p.arama = programMetni.trimmed();
    p.universite = universiteMetni.trimmed();
    p.puanTuru = puanTuru;
    p.sehir = sehir;
    p.universiteTuru = universiteTuru;
    p.ucretBurs = ucretBurs;
    p.ogretimTuru = ogretimTuru;
    p.minSiralama = wholeNumber(minSiraMetni);
    p.maxSiralama = wholeNumber(maxSiraMetni);
    p.limit = sayfaBoyu;
    // The page counts from 0, so page 2 skips the first 60 matches.
    p.offset = m_sayfa * sayfaBoyu;
    return p;
}

void TabanPuanlarState::ara(bool yeniArama)
{
    if (yeniArama)
        m_sayfa = 0;
    m_yukleniyor = true;
    m_hata.reset();
    // Remembered before the flags are cleared, so that suggestionsChanged is sent only if a list
    // really was open.
    const bool oneriAcikti = m_programOneriGoster || m_universiteOneriGoster;
    m_programOneriGoster = false;
    m_universiteOneriGoster = false;
    Q_EMIT changed();
    if (oneriAcikti)
        Q_EMIT suggestionsChanged();
    // The new number makes any search still under way stale; its answer then fails the comparison
    // in uygula.
    uygula(params(), onlisans, ++m_istek);
}

QCoro::Task<> TabanPuanlarState::uygula(YokatlasAramaParams p, bool kind, int istek)
{
    // The object may be destroyed while the coroutine is suspended. The guarded pointer has to be
    // tested before any member is touched, m_istek included.
    QPointer<TabanPuanlarState> self(this);
    std::optional<YokatlasAramaSonucu> sonuc;
    QString hata;
    try {
        // Named, not a temporary of the co_await expression (GCC 12).
        QCoro::Task<YokatlasAramaSonucu> arama
            = kind ? YokatlasService::searchOnlisansProgramsAsync(std::move(p))
                   : YokatlasService::searchLisansProgramsAsync(std::move(p));
        sonuc = co_await std::move(arama);
    } catch (const std::exception &e) {
        hata = QString::fromUtf8(e.what()).remove(QStringLiteral("Exception: "));
    }
    // A page closed meanwhile, or a newer search started: this answer is dropped.
    if (!self || istek != m_istek)
        co_return;
    // A failure sets only the error; the earlier results and total stay in place. Both outcomes
    // raise the revision and end the loading state.
    if (sonuc) {
        m_sonuclar = std::move(sonuc->programlar);
        m_toplam = sonuc->toplam;
    } else {
        m_hata = hata;
    }
    m_arandi = true;
    ++m_revizyon;
    m_yukleniyor = false;
    Q_EMIT changed();
}

void TabanPuanlarState::sayfayaGit(int sayfa)
{
    // Clamped by the total of the last applied answer: with 61 matches the pages are 0 to 2, so a
    // request for 7 goes to 2. With no matches it stays at 0.
    m_sayfa = qBound(0, sayfa, qMax(0, sayfaSayisi() - 1));
    ara(false);
}

void TabanPuanlarState::setOnlisans(bool value)
{
    onlisans = value;
    ara();
}

// Clears the texts and filters but leaves the onlisans choice as it is, then searches again from
// the first page.
void TabanPuanlarState::filtreleriSifirla()
{
    programMetni.clear();
    universiteMetni.clear();
    puanTuru.clear();
    sehir.clear();
    universiteTuru.clear();
    ucretBurs.clear();
    ogretimTuru.clear();
    minSiraMetni.clear();
    maxSiraMetni.clear();
    ara();
}

void TabanPuanlarState::oneriListeleriniYukle()
{
    oneriKaynaklari();
}

QCoro::Task<> TabanPuanlarState::oneriKaynaklari()
{
    QPointer<TabanPuanlarState> self(this);
    std::pair<QStringList, QStringList> adlar;
    try {
        // Named, not a temporary of the co_await expression (GCC 12).
        QCoro::Task<std::pair<QStringList, QStringList>> okuma = YokatlasLocalDb::getAdlarAsync();
        adlar = co_await std::move(okuma);
    } catch (const std::exception &) {
        // A failed read leaves empty lists: there are no suggestions, but searching still works.
        adlar = {};
    }
    if (!self)
        co_return;
    // The lowered copies are made before the names are moved out of the pair; afterwards the
    // source lists could no longer be relied on.
    m_programLower = lowered(adlar.first);
    m_universiteLower = lowered(adlar.second);
    m_programAdlari = std::move(adlar.first);
    m_universiteAdlari = std::move(adlar.second);
}

// Lowers the whole source on each call, unlike the two text handlers, which use the copies cached
// at load.
QStringList TabanPuanlarState::oneriler(const QStringList &kaynak, const QString &text, int limit)
{
    return match(kaynak, lowered(kaynak), text, limit);
}

void TabanPuanlarState::programMetniDegisti(const QString &text)
{
    programMetni = text;
    // An open list that becomes empty must also be announced so that the view can close it. A list
    // that was hidden and stays hidden sends nothing.
    const bool wasShown = m_programOneriGoster;
    m_programOnerileri = match(m_programAdlari, m_programLower, text, maxOneri);
    m_programOneriGoster = !m_programOnerileri.isEmpty();
    if (wasShown || m_programOneriGoster)
        Q_EMIT suggestionsChanged();
}

void TabanPuanlarState::universiteMetniDegisti(const QString &text)
{
    universiteMetni = text;
    const bool wasShown = m_universiteOneriGoster;
    m_universiteOnerileri = match(m_universiteAdlari, m_universiteLower, text, maxOneri);
    m_universiteOneriGoster = !m_universiteOnerileri.isEmpty();
    if (wasShown || m_universiteOneriGoster)
        Q_EMIT suggestionsChanged();
}

void TabanPuanlarState::programOnerileriniGizle()
{
    if (!m_programOneriGoster)
        return;
    m_programOneriGoster = false;
    Q_EMIT suggestionsChanged();
}

void TabanPuanlarState::universiteOnerileriniGizle()
{
    if (!m_universiteOneriGoster)
        return;
    m_universiteOneriGoster = false;
    Q_EMIT suggestionsChanged();
}

bool TabanPuanlarState::seciliMi(const QString &yopKodu) const
{
    return std::any_of(m_secim.cbegin(), m_secim.cend(), [&](const YokatlasProgram &p) {
        return p.yopKodu == yopKodu;
    });
}

void TabanPuanlarState::secimDegistir(const YokatlasProgram &program)
{
    const auto it = std::find_if(m_secim.begin(), m_secim.end(), [&](const YokatlasProgram &p) {
        return p.yopKodu == program.yopKodu;
    });
    // Programmes are identified by yopKodu. With maxSecim chosen, a further one is ignored without
    // a signal, while removing one still works.
    if (it != m_secim.end())
        m_secim.erase(it);
    else if (m_secim.size() < maxSecim)
        m_secim.append(program);
    else
        return;
    Q_EMIT changed();
}

void TabanPuanlarState::secimiTemizle()
{
    m_secim.clear();
    Q_EMIT changed();
}

// With more than five pages the window has exactly five entries. For 8 pages, current page 6 gives
// first = qBound(0, 4, 3) = 3, so pages 3 to 7; current page 0 gives 0 to 4.
QList<int> TabanPuanlarState::sayfaKareleri(int mevcut, int sayfaSayisi)
{
    QList<int> out;
    if (sayfaSayisi <= 1)
        return out;
    if (sayfaSayisi <= 5) {
        for (int i = 0; i < sayfaSayisi; ++i)
            out.append(i);
        return out;
    }
    // Five consecutive pages around the current one, shifted back near the end
    // so that every square leads to a page of its own.
    const int first = qBound(0, mevcut - 2, sayfaSayisi - 5);
    for (int i = 0; i < 5; ++i)
        out.append(first + i);
    return out;
}
