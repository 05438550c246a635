#pragma once

#include "services/blog_post.h"
#include "widgets/record_list_model.h"

// The posts a blog page lists, in the order received; pages append.
class BlogPostListModel : public RecordListModel<BlogPost>
{
    Q_OBJECT
public:
    using RecordListModel::RecordListModel;

    const QList<BlogPost> &posts() const { return records(); }
    const BlogPost &post(int row) const { return at(row); }
    void setPosts(QList<BlogPost> posts) { setRecords(std::move(posts)); }
    void append(const QList<BlogPost> &posts) { appendRecords(posts); }
    void clear() { setRecords({}); }
    // Whether a post of the list shows the picture at `url`.
    bool showsImage(const QString &url) const;

protected:
    QString title(const BlogPost &post) const override { return post.title; }
    QString toolTip(const BlogPost &post) const override { return post.title; }
};
