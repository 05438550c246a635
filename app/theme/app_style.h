#pragma once

#include <QProxyStyle>

// The platform's widget style with the program's behaviour rules: the mouse
// wheel over a tab strip scrolls the page, it never switches tabs; a widget
// that changes on the wheel (drop-down, spin box, date and time edit) takes
// the wheel only while it has the focus, otherwise the wheel scrolls what it
// sits in.
class AppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint,
                  const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
