#pragma once

// The binding of every counsellor route: the session controller for the
// whole run, the page controllers lazily.
namespace DanismanBinding {
void dependencies();
}
