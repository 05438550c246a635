#pragma once

#include "services/blog_post.h"

#include <QAbstractListModel>
#include <QSet>

// The posts a blog page lists, in the order received; pages append.
class BlogPostListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QList<BlogPost> &posts() const { return m_posts; }
    const BlogPost &post(int row) const { return m_posts.at(row); }
    bool isEmpty() const { return m_posts.isEmpty(); }
    qsizetype size() const { return m_posts.size(); }
    void setPosts(QList<BlogPost> posts);
    void append(const QList<BlogPost> &posts);
    void clear() { setPosts({}); }
    // Whether a post of the list shows the picture at `url`.
    bool showsImage(const QString &url) const { return m_images.contains(url); }

private:
    QList<BlogPost> m_posts;
    QSet<QString> m_images;
};
