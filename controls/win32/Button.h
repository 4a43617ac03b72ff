// SPDX-License-Identifier: MIT
#pragma once

#include "controls/CustomButton.h"

// A push button: the classic face with the caption centred.
class TButton : public TCustomButton
{
public:
    explicit TButton(TForm &owner) : TCustomButton(owner) {}
};
