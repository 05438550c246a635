#pragma once

// The binding of every admin route: the session controller for the whole
// run; the approvals controller is made when the home first needs it.
namespace AdminBinding {
void dependencies();
}
