// tsGlobale: every global of the program back to its start state, in the one order that works,
// before each test (the test mains install it) and wherever a fixture needs a clean start again.
#pragma once

#include <functional>

// Resets, in this order: screen, decimal separator (from the locale, as at program start),
// key/value separator, the ln(R/ARe) check, dialog font size, the project-file hooks (save
// dialog, date), the settings file and its path, print-text paths and dictionary, help/formula/
// project paths, settings, project, the plan-view class registry (to the program's own
// registration, never more), the plan-view scene (graphic globals, lists and the rest of the
// scene), the registry-file override; then the Qt layer's globals when a Qt test main installed a step for
// them. Prompts and dialog runners are not touched: their guards restore them.
void ResetAlleGlobale();

// The extra step of the Qt test main (help file of the dialog runner); empty for plain tests.
void SetzeUiReset(std::function<void()> Schritt);
