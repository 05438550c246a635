#pragma once

#include "blog_post_list_model.h"
#include "blog_sayfalama.h"
#include "core/rx.h"

#include <QCoroTask>
#include <QObject>

// The state of the post list of one category: ten posts a page, further
// pages as the end of the list comes near.
class BlogYazilarState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPagingReachPx = 300;
    static inline const QString kEmpty = QStringLiteral("Bu kategoride henüz yazı yok");
    static inline const QString kFailed
        = QStringLiteral("Yazılar yüklenemedi. Bağlantınızı kontrol edip tekrar deneyin.");

    BlogYazilarState(qint64 kategoriId, QString kategoriAdi, QObject *parent = nullptr);
    // The route's arguments: "kategoriId" (0 when missing) and "kategoriAdi"
    // ("Yazılar" when missing).
    static BlogYazilarState *fromArguments(const QVariant &arguments, QObject *parent = nullptr);

    qint64 kategoriId() const { return m_kategoriId; }
    const QString &kategoriAdi() const { return m_kategoriAdi; }

    BlogPostListModel posts;
    Rx<bool> loading{true};
    Rx<bool> loadingMore{false};
    Rx<QString> message; // shown instead of the list
    Rx<int> total{0};
    // A next page failed: the list stays and the page offers a retry.
    Rx<QString> pagingFailure;

    int page() const { return m_paging.page(); }
    int totalPages() const { return m_paging.totalPages(); }

    QCoro::Task<> yazilariYukle();
    QCoro::Task<> dahaFazlaYukle();
    void scrollDinle(int value, int maximum);

private:
    qint64 m_kategoriId;
    QString m_kategoriAdi;
    BlogSayfalama m_paging{loadingMore};
};
