#pragma once

#include <QTabBar>

// A tab bar whose tabs, stretched across the bar, keep each icon beside its
// label: icon, text and a tab's right-hand button (a count) stand together
// in the middle of the tab at the width they need, where the style would
// put the icon at the tab's left end and the button at its right end.
class IconTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit IconTabBar(QWidget *parent = nullptr);

    // Where the icon and the label of tab `index` stand together.
    QRect labelRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void tabLayoutChange() override;

private:
    // The right-hand buttons moved beside their labels.
    void placeButtons();
};
