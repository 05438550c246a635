#pragma once

#include "core/rx.h"
#include "services/blog_post.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

// The state of the post detail: the post of the route's "yaziId".
class BlogYaziDetayState : public QObject
{
    Q_OBJECT
public:
    static inline const QString kFailed = QStringLiteral("Yazı yüklenemedi");

    explicit BlogYaziDetayState(qint64 yaziId, QObject *parent = nullptr);
    // "yaziId" of the route's argument map; 0 when missing.
    static qint64 idFromArguments(const QVariant &arguments);

    qint64 yaziId() const { return m_yaziId; }
    Rx<std::optional<BlogPost>> post;
    Rx<bool> loading{true};
    Rx<QString> message;

    QCoro::Task<> yaziYukle();
    // The blog site's base address, "/?p=" and the post id.
    static QString shareLink(qint64 id);
    // The title, a line break and the share link.
    static QString shareText(const BlogPost &post);

private:
    qint64 m_yaziId;
};
