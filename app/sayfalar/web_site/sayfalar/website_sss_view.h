#pragma once

#include "sayfalar/web_site/web_page_scaffold.h"

class QLineEdit;
class QVBoxLayout;

// The help centre: twenty-four questions in six categories, a search that
// filters them while typing, category chips and a closing help band.
class WebsiteSssView : public WebPageScaffold
{
public:
    struct Category
    {
        QString id;
        QString emoji;
        QString title;
        QString subtitle;
        QRgb background;
        QRgb foreground;
    };
    static const QList<Category> &categories();
    static const QList<WFaq> &questions(const QString &category);
    // Whether a question belongs to the search `query` (case-insensitive
    // substring of the question or of the answer's plain text).
    static bool matches(const QString &query, const WFaq &faq);

    explicit WebsiteSssView(QWidget *parent = nullptr);

    void setQuery(const QString &query);
    void setCategory(const QString &id);
    QLineEdit *searchField() const { return m_search; }

private:
    void rebuild();
    QLineEdit *m_search;
    QString m_query;
    QString m_cat = QStringLiteral("all");
    QList<QWidget *> m_chips;
    QVBoxLayout *m_result;
};
