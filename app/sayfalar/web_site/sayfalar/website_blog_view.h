#pragma once

#include "sayfalar/web_site/web_page_scaffold.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

// The web site's blog page: a featured article, four short reads, category
// chips filtering nine article cards, and the newsletter box.
class WebsiteBlogView : public WebPageScaffold
{
public:
    explicit WebsiteBlogView(QWidget *parent = nullptr);

    QString category() const { return m_category; }
    void setCategory(const QString &category);
    // Titles of the articles the chosen category shows, in list order.
    QStringList shownTitles() const;
    // Newsletter: nothing is sent from here; the mail client opens with the
    // request filled in, or the box says where to write.
    void subscribe();

private:
    void rebuild();
    QString m_category = QStringLiteral("Tümü");
    QList<QWidget *> m_chips;
    QVBoxLayout *m_grid = nullptr;
    QLineEdit *m_email = nullptr;
    QLabel *m_note = nullptr;
};
