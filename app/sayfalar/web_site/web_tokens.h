#pragma once

// The web site's look in one include: its palette, text styles and fluid
// sizes, and the widgets drawn in them.
#include "blob.h"
#include "eyebrow.h"
#include "gradient_title.h"
#include "section_head.h"
#include "web_button.h"
#include "web_label.h"
#include "web_site_data.h"
#include "web_span_text.h"
#include "web_style.h"
