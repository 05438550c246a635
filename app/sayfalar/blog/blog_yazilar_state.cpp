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
    if (!map.contains(QStringLiteral("kategoriAdi")))
        name = QStringLiteral("Yazılar");
    return new BlogYazilarState(id, name, parent);
}

QCoro::Task<> BlogYazilarState::yazilariYukle()
{
    QPointer<BlogYazilarState> self(this);
    const quint64 generation = ++m_generation;
    loading = true;
    message = QString();
    pagingFailure = QString();
    loadingMore = false;
    m_page = 1;
    BlogListResponse list = co_await BlogService::getYazilar(m_kategoriId, 1);
    if (!self || generation != m_generation)
        co_return;
    if (list.failed && !posts.isEmpty()) {
        // A failed refresh keeps the posts that were shown.
        pagingFailure = kFailed;
        loading = false;
        co_return;
    }
    posts.setPosts(std::move(list.posts));
    m_totalPages = list.totalPages;
    total = list.total;
    if (posts.isEmpty())
        message = list.failed ? kFailed : kEmpty;
    loading = false;
}

void BlogYazilarState::scrollDinle(int value, int maximum)
{
    if (value >= maximum - kPagingReachPx && !loadingMore() && !loading() && m_page < m_totalPages
        && pagingFailure().isEmpty())
        dahaFazlaYukle();
}

QCoro::Task<> BlogYazilarState::dahaFazlaYukle()
{
    if (loadingMore())
        co_return;
    QPointer<BlogYazilarState> self(this);
    const quint64 generation = m_generation;
    loadingMore = true;
    pagingFailure = QString();
    const int next = ++m_page;
    BlogListResponse list = co_await BlogService::getYazilar(m_kategoriId, next);
    if (!self || generation != m_generation)
        co_return;
    loadingMore = false;
    if (list.failed) {
        m_page = next - 1;
        pagingFailure = kFailed;
        co_return;
    }
    posts.append(list.posts);
}
