#pragma once

#include "tap_target.h"

#include <functional>

// A tap target that runs a given action: rows, cards and tiles made of
// child widgets.
class TapAction : public TapTarget
{
public:
    explicit TapAction(std::function<void()> action, QWidget *parent = nullptr)
        : TapTarget(parent)
        , m_action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void onTap() override
    {
        if (m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
};
