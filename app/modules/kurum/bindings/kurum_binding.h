#pragma once

// The binding of every institution route: the session controller for the
// whole run, the back-office controllers lazily (each built on its first
// lookup). A registration made earlier, by any route, stays as it is.
namespace KurumBinding {
void dependencies();
}
