/*
 * Loads the posts of one category page by page. yazilariYukle starts the list afresh, and
 * scrollDinle asks for the next page through dahaFazlaYukle. Both ask m_paging after their await
 * whether the reply still counts, and drop it if not. A failure while posts are shown goes to
 * `pagingFailure`, one with an empty list to `message`.
 */
#include "blog_yazilar_state.h"

#include "services/blog_service.h"

#include <QPointer>
#include <QVariantMap>

BlogYazilarState::BlogYazilarState(qint64 kategoriId, QString kategoriAdi, QObject *parent)
    : QObject(parent)
    , m_kategoriId(kategoriId)
    , m_kategoriAdi(std::move(kategoriAdi))
{}

BlogYazilarState *BlogYazilarState::fromArguments(const QVariant &arguments, QObject *parent)
{
    const QVariantMap map = arguments.toMap();
    bool ok = false;
    qint64 id = map.value(QStringLiteral("kategoriId")).toLongLong(&ok);
    if (!ok)
        id = 0;
    QString name = map.value(QStringLiteral("kategoriAdi")).toString();
    // Only a missing name gets the default; one passed as empty stays empty.
    if (!map.contains(QStringLiteral("kategoriAdi")))
        name = QStringLiteral("Yazılar");
    return new BlogYazilarState(id, name, parent);
}

QCoro::Task<> BlogYazilarState::yazilariYukle()
{
    QPointer<BlogYazilarState> self(this);
    const quint64 generation = m_paging.yeniListe();
    loading = true;
    message = QString();
    pagingFailure = QString();
    BlogListResponse list = co_await BlogService::getYazilar(m_kategoriId, 1);
    // `self` is tested first, because m_paging dies with the state.
    if (!self || !m_paging.guncel(generation))
        co_return;
    if (list.failed && !posts.isEmpty()) {
        // A failed refresh keeps the posts that were shown.
        pagingFailure = kFailed;
        loading = false;
        co_return;
    }
    posts.setPosts(std::move(list.posts));
    m_paging.ilkSayfa(list.totalPages);
    total = list.total;
    if (posts.isEmpty())
        message = list.failed ? kFailed : kEmpty;
    loading = false;
}

void BlogYazilarState::scrollDinle(int value, int maximum)
{
    // After a failure scrolling asks for nothing more until `pagingFailure` is cleared, which a
    // direct call of either loader does.
    if (m_paging.sonrakiIstenir(value, maximum, kPagingReachPx) && !loading()
        && pagingFailure().isEmpty())
        dahaFazlaYukle();
}

QCoro::Task<> BlogYazilarState::dahaFazlaYukle()
{
    const std::optional<BlogSayfalama::Istek> istek = m_paging.baslat();
    // No request was granted, so `pagingFailure` stays untouched.
    if (!istek)
        co_return;
    QPointer<BlogYazilarState> self(this);
    pagingFailure = QString();
    BlogListResponse list = co_await BlogService::getYazilar(m_kategoriId, istek->page);
    if (!self || !m_paging.bitti(*istek, list.failed))
        co_return;
    if (list.failed) {
        pagingFailure = kFailed;
        co_return;
    }
    posts.append(list.posts);
}
