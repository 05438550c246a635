/*
 * Holds the one navigator pointer the process shares; install() swaps it without taking ownership.
 */
#include "root_navigator.h"

namespace bep {

namespace {
RootNavigator *kurulu = nullptr;
}

RootNavigator *RootNavigator::current()
{
    return kurulu;
}

RootNavigator *RootNavigator::install(RootNavigator *navigator)
{
    RootNavigator *onceki = kurulu;
    kurulu = navigator;
    return onceki;
}

} // namespace bep
