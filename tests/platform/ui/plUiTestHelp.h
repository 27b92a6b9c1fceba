// The Qt test helpers live in tests/support/ui/tsQt.h.
#pragma once

#include "tsQt.h"
