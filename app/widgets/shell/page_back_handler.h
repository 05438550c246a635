#pragma once

// A page of a role home with a navigation of its own: the home's back asks
// it first and goes on only when the page had nothing left to go back from.
class PageBackHandler
{
public:
    virtual ~PageBackHandler() = default;
    // True when the page went one step back.
    virtual bool geriGit() = 0;
};
