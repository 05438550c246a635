#include "blog_post_list_model.h"

int BlogPostListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_posts.size());
}

QVariant BlogPostListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_posts.size())
        return {};
    const BlogPost &post = m_posts.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return post.title;
    case Qt::ToolTipRole:
        return post.title;
    default:
        return {};
    }
}

void BlogPostListModel::setPosts(QList<BlogPost> posts)
{
    beginResetModel();
    m_posts = std::move(posts);
    m_images.clear();
    for (const BlogPost &post : std::as_const(m_posts))
        m_images.insert(post.imageUrl);
    endResetModel();
}

void BlogPostListModel::append(const QList<BlogPost> &posts)
{
    if (posts.isEmpty())
        return;
    beginInsertRows({}, int(m_posts.size()), int(m_posts.size() + posts.size() - 1));
    m_posts += posts;
    for (const BlogPost &post : posts)
        m_images.insert(post.imageUrl);
    endInsertRows();
}
