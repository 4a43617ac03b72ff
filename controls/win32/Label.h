// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "controls/core/Caption.h"

#include <string_view>

// A label: one line of text, left-aligned, tabs expanded, drawn on the
// form's background with no fill of its own. It takes the size of its text,
// keeping its left and top edges, once the form is loaded and from then on
// whenever its text, font or enabled state changes; an empty text measures as
// one blank. A disabled label draws its text in the grey-text colour.
class TLabel : public TControl, public TCaptioned
{
public:
    explicit TLabel(TForm &owner);

    // The control that the label names. No key moves the focus there; the
    // caption makes no accelerator.
    void SetFocusControl(TControl &control) { focusControl_ = &control; }
    TControl *FocusControl() const { return focusControl_; }

    struct TExtent
    {
        int width, height;
    };
    // The size of a text drawn on one line in this label's font.
    TExtent TextExtent(std::string_view text) const;

    void Loaded() override { AdjustBounds(); }
    void Paint(HDC__ *dc, int x, int y) const override;

protected:
    void FontChanged() override { AdjustBounds(); }
    void EnabledChanged() override { AdjustBounds(); }
    void ShowCaption(const Text &caption) override;

private:
    void AdjustBounds();

    TControl *focusControl_ = nullptr;
};
