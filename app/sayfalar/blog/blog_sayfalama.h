#pragma once

#include "core/rx.h"

#include <optional>

// The paging of a blog post list, shared by the blog home and the post list
// of a category: further pages one at a time as the end of the list comes
// near. A new list (a refresh, another category, a search) ends the page in
// flight: its reply is dropped and the busy flag cleared with it.
class BlogSayfalama
{
public:
    explicit BlogSayfalama(Rx<bool> &loadingMore)
        : m_loadingMore(loadingMore)
    {}

    struct Istek
    {
        quint64 generation = 0;
        int page = 0;
    };

    int page() const { return m_page; }
    int totalPages() const { return m_totalPages; }

    // A new list replaces the shown one; its generation. Pages stay as they
    // are until the new first page arrives (a failed one keeps them).
    quint64 yeniListe();
    bool guncel(quint64 generation) const { return generation == m_generation; }
    // The first page of the current list arrived.
    void ilkSayfa(int totalPages);
    // Puts back the pages of a list shown again.
    void geriYukle(int page, int totalPages);
    // The scroll position `value` of `maximum` is within `reachPx` of the end
    // and a further page exists that is not on its way.
    bool sonrakiIstenir(int value, int maximum, int reachPx) const;
    // The next page's request; nothing while one is on its way or at the end.
    std::optional<Istek> baslat();
    // The reply to `istek` came: false when a newer list took over (nothing
    // to apply). A page that failed is asked for again next time.
    bool bitti(const Istek &istek, bool failed);

private:
    Rx<bool> &m_loadingMore;
    int m_page = 1;
    int m_totalPages = 1;
    quint64 m_generation = 0;
};
