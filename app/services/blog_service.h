#pragma once

#include "blog_post.h"

#include <QCoroTask>

#include <chrono>
#include <optional>

// Read-only client of the blog's WordPress REST API under
// <blog base>/wp-json/wp/v2. Every failure gives the empty result.
class BlogService
{
public:
    static QCoro::Task<QList<BlogPost>> getMansetYazilari();
    static QCoro::Task<QList<BlogPost>> getSliderYazilari();
    static QCoro::Task<BlogListResponse> getYazilar(qint64 kategoriId, int sayfa, int limit = 10);
    static QCoro::Task<BlogListResponse> getTumYazilar(std::optional<QString> arama, int sayfa);
    static QCoro::Task<QList<BlogCategory>> getKategoriler();
    static QCoro::Task<std::optional<BlogPost>> getYaziDetay(qint64 id);

    static void setTimeoutForTests(std::chrono::milliseconds timeout);
};
