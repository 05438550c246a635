#pragma once

#include <QStringList>
#include <QWidget>

// The trail of an app bar: the breadcrumb entries, then the title, with a
// chevron between two entries. Entries flow onto further lines when they do
// not fit; the lines are centred vertically and aligned left.
class AppBarBreadcrumb : public QWidget
{
    Q_OBJECT
public:
    explicit AppBarBreadcrumb(QWidget *parent = nullptr);

    void setEntries(const QStringList &entries);
    const QStringList &entries() const { return m_entries; }
    // Lines the entries take at `width` (each a list of entry indexes).
    QList<QList<int>> lines(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont fontOf(int index) const;
    double entryWidth(int index) const;
    double chevronWidth() const;
    double lineHeight() const;

    QStringList m_entries;
};
