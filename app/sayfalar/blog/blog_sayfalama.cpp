/*
 * Hands out one page request at a time; a generation number tells replies to the current list from
 * late ones.
 */
#include "blog_sayfalama.h"

quint64 BlogSayfalama::yeniListe()
{
    m_loadingMore = false;
    return ++m_generation;
}

void BlogSayfalama::ilkSayfa(int totalPages)
{
    m_page = 1;
    m_totalPages = totalPages;
}

void BlogSayfalama::geriYukle(int page, int totalPages)
{
    m_page = page;
    m_totalPages = totalPages;
}

bool BlogSayfalama::sonrakiIstenir(int value, int maximum, int reachPx) const
{
    return value >= maximum - reachPx && !m_loadingMore() && m_page < m_totalPages;
}

std::optional<BlogSayfalama::Istek> BlogSayfalama::baslat()
{
    if (m_loadingMore() || m_page >= m_totalPages)
        return std::nullopt;
    m_loadingMore = true;
    return Istek{m_generation, m_page + 1};
}

bool BlogSayfalama::bitti(const Istek &istek, bool failed)
{
    if (istek.generation != m_generation)
        return false; // the flag went with the list
    m_loadingMore = false;
    // The page advances on success only: at page 2 of 5, a failed request for 3 leaves 2, so
    // baslat() asks for 3 again.
    if (!failed)
        m_page = istek.page;
    return true;
}
