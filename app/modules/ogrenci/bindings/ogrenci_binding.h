#pragma once

// The binding of every student route: the session controller for the
// whole run, the settings controller lazily.
namespace OgrenciBinding {
void dependencies();
}
