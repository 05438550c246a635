#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

class PopulerKart;
class QScrollArea;
class QVBoxLayout;
class QVariantAnimation;

// The counsellor home's discovery tab: fixed trend topics, categories and
// three popular counsellor cards that expand and collapse on a tap. It
// makes no request.
class KesfetView : public QWidget
{
    Q_OBJECT
public:
    explicit KesfetView(QWidget *parent = nullptr);

    const QSet<int> &expandedCards() const { return m_expanded; }
    const QList<PopulerKart *> &populerKartlar() const { return m_cards; }
    void toggleCard(int position);
    QScrollArea *scrollArea() const { return m_scroll; }
    // Slide (px) and opacity of the section titles, as drawn now.
    double headerSlide() const;
    double headerFade() const;

protected:
    bool event(QEvent *event) override;

private:
    QWidget *sectionTitle(const QString &title, int icon, const QColor &from, const QColor &to);
    QWidget *horizontalList(int height, const QList<QWidget *> &items);
    void updateMargins();

    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_column = nullptr;
    QVariantAnimation *m_headerAnimController = nullptr;
    QList<QWidget *> m_titles;
    QList<PopulerKart *> m_cards;
    QSet<int> m_expanded;
};
