// SPDX-License-Identifier: MIT
#include "controls/Button.h"

// All the setup happens in the TCustomButton constructor.
TButton::TButton(TForm &owner) : TCustomButton(owner) {}
