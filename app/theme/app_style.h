#pragma once

#include <QProxyStyle>

// The platform's widget style with the program's behaviour rules: the mouse
// wheel over a tab strip scrolls the page, it never switches tabs.
class AppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint,
                  const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
