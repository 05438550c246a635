/*
 * Loads one post for the detail page and builds the link and text to share it.
 */
#include "blog_yazi_detay_state.h"

#include "core/settings_keys.h"
#include "services/blog_service.h"

#include <QPointer>
#include <QVariantMap>

BlogYaziDetayState::BlogYaziDetayState(qint64 yaziId, QObject *parent)
    : QObject(parent)
    , m_yaziId(yaziId)
{}

qint64 BlogYaziDetayState::idFromArguments(const QVariant &arguments)
{
    bool ok = false;
    const qint64 id = arguments.toMap().value(QStringLiteral("yaziId")).toLongLong(&ok);
    return ok ? id : 0;
}

QCoro::Task<> BlogYaziDetayState::yaziYukle()
{
    // The page can close during the await; `self` is null then and no member may be touched.
    QPointer<BlogYaziDetayState> self(this);
    loading = true;
    message = QString();
    std::optional<BlogPost> result = co_await BlogService::getYaziDetay(m_yaziId);
    if (!self)
        co_return;
    if (!result)
        message = kFailed;
    post = std::move(result);
    // Last, so that whoever reacts to `loading` finds `message` and `post` settled.
    loading = false;
}

QString BlogYaziDetayState::shareLink(qint64 id)
{
    QString base = SettingsKeys::blogBaseUrl.value().trimmed();
    // A base ending in "blog//" with id 7 gives "blog/?p=7".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/?p=") + QString::number(id);
}

QString BlogYaziDetayState::shareText(const BlogPost &post)
{
    return post.title + QLatin1Char('\n') + shareLink(post.id);
}
