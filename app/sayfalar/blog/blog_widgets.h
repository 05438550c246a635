#pragma once

#include "core/rx.h"

#include <QString>
#include <QWidget>

#include <functional>

struct BlogPost;

// Pieces the blog pages share.
namespace BlogWidgets {
inline constexpr QRgb kNavy = 0xFF202F5A;
inline constexpr QRgb kCyan = 0xFF00AEEF;

// Opens the post detail over the whole window.
void openPost(qint64 id);
// Back in the whole window.
void back();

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
} // namespace BlogWidgets
