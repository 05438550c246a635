#pragma once

#include "blog_post_list_model.h"
#include "blog_sayfalama.h"
#include "core/rx.h"
#include "services/blog_post.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>

#include <functional>

// The state of the blog home, created with the page and dropped with it:
// categories, the current post list (a category, or all posts narrowed by
// the search), sticky and headline posts, paging and the headline ticker.
// A reply that fails keeps what is shown and offers a retry.
class BlogKategorilerState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPerPage = 20;
    static constexpr int kPagingReachPx = 300;
    static inline const QString kAll = QStringLiteral("Tümü");
    static inline const QString kFailed
        = QStringLiteral("Yazılar yüklenemedi. Bağlantınızı kontrol edip tekrar deneyin.");

    explicit BlogKategorilerState(QObject *parent = nullptr);

    Rx<QList<BlogCategory>> categories;
    BlogPostListModel posts;
    Rx<QList<BlogPost>> stickyPosts;
    Rx<QList<BlogPost>> headlinePosts;
    Rx<bool> loading{true};
    Rx<bool> loadingMore{false};
    Rx<qint64> selectedCategoryId{0};
    Rx<QString> selectedCategoryName{kAll};
    Rx<QString> searchText;
    Rx<int> bannerIndex{0};
    Rx<int> tickerIndex{0};
    // Set when the last request failed; the page offers `retry()`.
    Rx<QString> failure;
    // The empty list came from a failed first load, not from an empty blog.
    Rx<bool> neverLoaded{false};

    int page() const { return m_paging.page(); }
    int totalPages() const { return m_paging.totalPages(); }
    bool tickerRunning() const { return m_ticker.isActive(); }
    static void setTickerIntervalForTests(int ms);

    QCoro::Task<> yukle();
    QCoro::Task<> kategoriDegistir(qint64 id, QString name);
    QCoro::Task<> aramaYap(QString text);
    QCoro::Task<> dahaFazlaYukle();
    // The scroll position changed: the next page when the end is near.
    void scrollDinle(int value, int maximum);
    void tickerUp();
    void tickerDown();
    // Runs again what failed last.
    void retry();

private:
    struct Shown
    {
        qint64 id;
        QString name;
        QString search;
        QList<BlogPost> posts;
        int page;
        int totalPages;
    };
    QCoro::Task<BlogListResponse> fetchList(int page) const;
    QCoro::Task<> switchList(qint64 id, QString name, QString search);
    Shown shown() const;
    void restore(const Shown &shown);
    void startTicker();
    void fail(std::function<void()> retry);

    BlogSayfalama m_paging{loadingMore};
    QTimer m_ticker;
    std::function<void()> m_retry;
};
