#pragma once

// The binding of every counsellor route: the session for the whole run,
// the dashboard and settings controllers lazily.
namespace DanismanBinding {
void dependencies();
}
