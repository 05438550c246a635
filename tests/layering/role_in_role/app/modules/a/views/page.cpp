#include "modules/b/views/page.h"
