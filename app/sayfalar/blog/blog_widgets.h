#pragma once

#include "blog_post_grid.h"
#include "core/rx.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

struct BlogPost;
class QBoxLayout;
class QScrollArea;

// Pieces the blog pages share.
namespace BlogWidgets {
inline constexpr QRgb kNavy = 0xFF202F5A;
inline constexpr QRgb kCyan = 0xFF00AEEF;

// Opens the post detail over the whole window.
void openPost(qint64 id);
// Back in the whole window.
void back();

// Gives `label` the text colour `color` (alpha kept) through its palette:
// a style sheet of its own would polish it again on every show.
void setTextColor(QWidget *label, QColor color);

// A centred spinner.
QWidget *busy(int size = 36);
// An icon, `message` (re-read on every change of `changed`) and "Tekrar Dene".
QWidget *emptyView(std::function<QString()> message,
                   const RxSignal *changed,
                   std::function<void()> retry,
                   const QString &objectName = QStringLiteral("blogEmpty"));
// A red strip with the failure text and "Tekrar Dene"; hidden while `failure` is empty.
QWidget *failureBanner(const Rx<QString> &failure, std::function<void()> retry);
// The "Tekrar Dene" text button with a refresh icon.
QWidget *retryButton(std::function<void()> retry);
// A post's picture as a clickable rounded card.
QWidget *imageCard(const BlogPost &post, int cacheWidth, double radius, QWidget *overlay = nullptr);
// The post grid that opens the post activated, and the spinner shown under it
// while a further page loads; both added to `column`.
std::pair<BlogPostGrid *, QWidget *> addPagedGrid(QBoxLayout *column,
                                                  BlogPostListModel *posts,
                                                  const BlogPostGrid::Spec &spec,
                                                  QWidget *parent);
// Calls `listener(value, maximum)` whenever the vertical bar of `scroll`
// moves or its range changes, for as long as `context` lives.
void watchScroll(QScrollArea *scroll, QObject *context, std::function<void(int, int)> listener);
} // namespace BlogWidgets
