#pragma once

#include "sayfalar/web_site/web_page_scaffold.h"

// The product page: the twelve modules, four capability rows and the
// feature-by-package table.
class WebsiteOzelliklerView : public WebPageScaffold
{
public:
    explicit WebsiteOzelliklerView(QWidget *parent = nullptr);
};

// One capability row: text with its points and action beside a picture;
// side by side from 1024 wide (mirrored when reversed), picture on top below.
class FeatDeep : public QWidget
{
public:
    struct Texts
    {
        QString label;
        QString title;
        QString body;
        QStringList points;
        QString emoji;
        QRgb tint;
        QRgb color;
    };
    FeatDeep(const Texts &texts, bool reversed, QWidget *action, QWidget *parent = nullptr);
    bool isSideBySide() const { return m_sideBySide; }

private:
    bool m_sideBySide = false;
};
