// Helpers of the plain tests: whole files as bytes, and the decimal separator for one scope (both
// from the test support library).
#pragma once

#include "tsDatei.h"
#include "tsDezimal.h"
