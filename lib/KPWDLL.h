// Exports of the language-text and screen-scaling library.
#pragma once

#include "lib/kpw_texts.h"
#include "lib/kpw_geometry.h"
#include "lib/kpw_scaling.h"
#include "lib/kpw_pictures.h"
#include "lib/kpw_bitmaps.h"
