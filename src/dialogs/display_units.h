// The unit a braider measures in, as the dialogs show sizes and figures: kept in the program's
// settings, and first taken from the locale.
#pragma once

#include "model/text_format.h"

// The unit chosen last, or the locale's: inches where it measures in the imperial system (and in
// the C locale, which is none), centimetres everywhere else.
text_format::TUnits DisplayUnits();
void SetDisplayUnits(text_format::TUnits units);
// Forgets the unit chosen, so that the locale gives it again.
void ForgetDisplayUnits();
