/*
 * Loads and switches the post list for the blog home and publishes each step through observable
 * values that the layouts subscribe to. Every new list, from yukle() or switchList(), takes a
 * generation number from the paging object, and a reply whose number is no longer current must not
 * touch the list. Work after an await first checks that the object still exists. A failure stores
 * the call to repeat, which retry() runs.
 */
#include "blog_kategoriler_state.h"

#include "services/blog_service.h"

#include <QPointer>

namespace {
int g_tickerMs = 4000;
}

// Read when the ticker starts, so a ticker already running keeps its old interval.
void BlogKategorilerState::setTickerIntervalForTests(int ms)
{
    g_tickerMs = ms;
}

BlogKategorilerState::BlogKategorilerState(QObject *parent)
    : QObject(parent)
{
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        // The ticker keeps running while switchList() has the list cleared; this also avoids a
        // modulo by zero.
        if (posts.isEmpty())
            return;
        tickerIndex = int((tickerIndex() + 1) % posts.size());
    });
}

// A category wins over the search text, which counts only under "all posts". It is no coroutine
// itself: the selection is read at the call, so callers must set it first.
QCoro::Task<BlogListResponse> BlogKategorilerState::fetchList(int page) const
{
    if (selectedCategoryId() != 0)
        return BlogService::getYazilar(selectedCategoryId(), page, kPerPage);
    const QString text = searchText();
    return BlogService::getTumYazilar(text.isEmpty() ? std::nullopt : std::optional(text), page);
}

BlogKategorilerState::Shown BlogKategorilerState::shown() const
{
    return {selectedCategoryId(),
            selectedCategoryName(),
            searchText(),
            posts.posts(),
            m_paging.page(),
            m_paging.totalPages()};
}

void BlogKategorilerState::restore(const Shown &s)
{
    selectedCategoryId = s.id;
    selectedCategoryName = s.name;
    searchText = s.search;
    posts.setPosts(s.posts);
    m_paging.geriYukle(s.page, s.totalPages);
}

void BlogKategorilerState::fail(std::function<void()> again)
{
    m_retry = std::move(again);
    failure = kFailed;
}

void BlogKategorilerState::retry()
{
    // The stored call is taken out before it runs, because it may fail and store a new one; a
    // second retry() in the meantime finds nothing to do.
    if (auto again = std::exchange(m_retry, {}))
        again();
}

QCoro::Task<> BlogKategorilerState::yukle()
{
    QPointer<BlogKategorilerState> self(this);
    // A refresh ends a next page on its way (its reply is dropped).
    const quint64 generation = m_paging.yeniListe();
    loading = true;
    failure = QString();
    // All four requests are made before the first await, so they run side by side.
    auto categoriesTask = BlogService::getKategoriler();
    auto listTask = fetchList(1);
    auto stickyTask = BlogService::getSliderYazilari();
    auto headlineTask = BlogService::getMansetYazilari();
    QList<BlogCategory> newCategories = co_await categoriesTask;
    BlogListResponse list = co_await listTask;
    QList<BlogPost> newSticky = co_await stickyTask;
    QList<BlogPost> newHeadlines = co_await headlineTask;
    if (!self)
        co_return;
    if (!m_paging.guncel(generation)) {
        // A newer list took over meanwhile; only the side lists are news.
        categories = std::move(newCategories);
        stickyPosts = std::move(newSticky);
        headlinePosts = std::move(newHeadlines);
        // Loading and failure are left alone, as they belong to the newer list; a ticker it has
        // started is not reset either.
        if (!m_ticker.isActive())
            startTicker();
        co_return;
    }
    if (list.failed) {
        // Keep what is shown; side lists that came back empty are kept too.
        if (!newCategories.isEmpty())
            categories = std::move(newCategories);
        if (!newSticky.isEmpty())
            stickyPosts = std::move(newSticky);
        if (!newHeadlines.isEmpty())
            headlinePosts = std::move(newHeadlines);
        neverLoaded = posts.isEmpty();
        loading = false;
        fail([this] { yukle(); });
        co_return;
    }
    categories = std::move(newCategories);
    posts.setPosts(std::move(list.posts));
    m_paging.ilkSayfa(list.totalPages);
    stickyPosts = std::move(newSticky);
    headlinePosts = std::move(newHeadlines);
    neverLoaded = false;
    loading = false;
    startTicker();
}

void BlogKategorilerState::startTicker()
{
    m_ticker.stop();
    if (!posts.isEmpty())
        m_ticker.start(g_tickerMs);
}

// The search text is kept, though unused while a category is chosen; going back to id 0 applies it
// again.
QCoro::Task<> BlogKategorilerState::kategoriDegistir(qint64 id, QString name)
{
    if (id == selectedCategoryId())
        co_return;
    co_await switchList(id, std::move(name), searchText());
}

QCoro::Task<> BlogKategorilerState::aramaYap(QString text)
{
    co_await switchList(0, kAll, text.trimmed());
}

// The strings are taken by value: the coroutine keeps its copies across the await, where
// references could dangle.
QCoro::Task<> BlogKategorilerState::switchList(qint64 id, QString name, QString search)
{
    QPointer<BlogKategorilerState> self(this);
    // Taken before the selection and the list are overwritten, since restore() puts back just
    // these values on failure.
    const Shown before = shown();
    const quint64 generation = m_paging.yeniListe();
    failure = QString();
    searchText = search;
    selectedCategoryId = id;
    selectedCategoryName = name;
    loading = true;
    posts.clear();
    BlogListResponse list = co_await fetchList(1);
    if (!self || !m_paging.guncel(generation))
        co_return;
    if (list.failed) {
        restore(before);
        loading = false;
        // restore() has undone the selection, so the retry must carry the wanted one itself.
        fail([this, id, name, search] { switchList(id, name, search); });
        co_return;
    }
    posts.setPosts(std::move(list.posts));
    m_paging.ilkSayfa(list.totalPages);
    neverLoaded = false;
    loading = false;
    // Also when the first load of the page is still on its way.
    if (!m_ticker.isActive())
        startTicker();
}

void BlogKategorilerState::scrollDinle(int value, int maximum)
{
    // An open failure blocks paging, or each further scroll near the end would repeat the failed
    // request; retry() clears it.
    if (m_paging.sonrakiIstenir(value, maximum, kPagingReachPx) && !loading()
        && failure().isEmpty())
        dahaFazlaYukle();
}

QCoro::Task<> BlogKategorilerState::dahaFazlaYukle()
{
    const std::optional<BlogSayfalama::Istek> istek = m_paging.baslat();
    if (!istek)
        co_return;
    QPointer<BlogKategorilerState> self(this);
    failure = QString();
    BlogListResponse list = co_await fetchList(istek->page);
    if (!self || !m_paging.bitti(*istek, list.failed))
        co_return;
    if (list.failed) {
        // The page is asked for again, never skipped.
        fail([this] { dahaFazlaYukle(); });
        co_return;
    }
    posts.append(list.posts);
}

void BlogKategorilerState::tickerUp()
{
    // Adding size - 1 steps back without going negative: from 0 in 20 posts, (0 + 19) % 20 = 19.
    if (!posts.isEmpty())
        tickerIndex = int((tickerIndex() + posts.size() - 1) % posts.size());
}

void BlogKategorilerState::tickerDown()
{
    if (!posts.isEmpty())
        tickerIndex = int((tickerIndex() + 1) % posts.size());
}
