/*
 * Makes sure the admin session controller is registered before a view needs it.
 */
#include "admin_binding.h"

#include "modules/admin/controllers/admin_auth_controller.h"

namespace AdminBinding {

void dependencies()
{
    AdminAuthController::bul();
}

} // namespace AdminBinding
