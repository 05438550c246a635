#pragma once

#include <QString>

#include <functional>

class QWidget;

// How a page comes in when whole-window navigation opens it.
enum class RouteTransition { fade, slide, slideFade };

// One named route: the page it builds, the binding whose registrations run
// before the page is built, and its transition.
struct RouteEntry
{
    QString name; // begins with "/"; a segment ":x" matches any one segment
    std::function<QWidget *()> page;
    std::function<void()> binding; // empty: the route registers nothing
    RouteTransition transition = RouteTransition::fade;
};
