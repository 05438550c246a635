#pragma once

#include <QDate>

#include <functional>

class DayStepper;
class QHBoxLayout;
class QWidget;
struct OfisSayfaBaglami;

// The page's period stepper (`Sayfa::gunAdimi`): a day, week, month or year
// to step through, or a date to pick, within the declared bounds; a month
// stepper can have a year stepper beside it (`Sayfa::gunYilAdimi`).
class OfisDonemAdimi
{
public:
    explicit OfisDonemAdimi(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // Whether the page declares one.
    bool var() const;
    // The steppers made in `parent`, in their row (not yet in a layout).
    QHBoxLayout *kur(QWidget *parent);

private:
    void yilKur(QHBoxLayout *satir, DayStepper *gun, QDate ilkGun, QDate sonGun,
                const std::function<void(QDate)> &secildi, const std::function<QDate()> &gosterilen, QWidget *parent);

    OfisSayfaBaglami &m_b;
};
