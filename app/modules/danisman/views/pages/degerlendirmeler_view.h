#pragma once

#include <QWidget>

class DanismanPage;
class QLabel;

// The counsellor's reviews: the average rating and the number of reviews
// from the signed-in record, and fixed sample distribution, category scores
// and reviews.
class DegerlendirmelerView : public QWidget
{
    Q_OBJECT
public:
    explicit DegerlendirmelerView(bool standalone, QWidget *parent = nullptr);

    QString ratingText() const;
    QString countText() const;
    int filledStars() const { return m_filled; }

    // Stars filled for a rating: below the rating rounded half away from zero.
    static int filledStarsFor(double rating);

private:
    void updateOverview();

    DanismanPage *m_page = nullptr;
    QLabel *m_rating = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_stars = nullptr;
    int m_filled = 0;
};
