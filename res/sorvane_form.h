#pragma once
// Form 101, the terminal's form, as a table in dialog units.

#include "platform/ui/dialog_template.h"

extern const platform::ui::DialogTemplate kSorvaneForm;

// The ruler over the received-data box.
inline constexpr const char* kColumnRuler = "|--------10--------20--------30--------40--------50";
