#pragma once

// The parent routes' dependencies: the one parent controller for the whole
// run and the shared settings controller on first use.
namespace VeliBinding {
void dependencies();
}
