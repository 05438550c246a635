#pragma once

#include <stdexcept>

// A store used before it was opened: a programming error that start-up reports.
class StateError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
