#pragma once

// What every teacher route registers: the teacher's sign-in controller for
// the whole run and the guidance-portal controller on first use.
namespace OgretmenBinding {
void dependencies();
} // namespace OgretmenBinding
