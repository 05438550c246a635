/*
 * Looks through the held posts for one whose image address equals the given one.
 */
#include "blog_post_list_model.h"

#include <algorithm>

bool BlogPostListModel::showsImage(const QString &url) const
{
    return std::any_of(records().cbegin(), records().cend(), [&url](const BlogPost &post) {
        return post.imageUrl == url;
    });
}
