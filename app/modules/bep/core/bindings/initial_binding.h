#pragma once

namespace bep {

// Registers the module's database, facade, repositories, services and
// controllers for the whole run; objects already registered stay.
class InitialBinding
{
public:
    void dependencies();
};

} // namespace bep
