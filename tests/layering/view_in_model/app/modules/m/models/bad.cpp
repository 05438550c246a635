#include "modules/m/views/page.h"
