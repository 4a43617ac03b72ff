// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "controls/core/Caption.h"

struct HDC__;

// What push buttons and bitmap buttons share: a caption, the design flag
// "default button" and the active state that the form gives them as the
// focus moves. The face is drawn by the program in the classic colours
// whatever the system's scheme: an active button has a one-pixel black
// frame round its whole rectangle, the emphasis of the button Enter presses.
// A click, Space or Enter clicks it; a double click counts as two clicks.
class TCustomButton : public TControl, public TCaptioned
{
public:
    void SetDefaultButton(bool isDefault) { defaultButton_ = isDefault; }
    bool DefaultButton() const override { return defaultButton_; }

    bool CanBeActive() const override { return true; }
    void SetActive(bool active) override;
    bool Active() const override { return active_; }
    void Press() override { Click(); }

    void Notified(unsigned code) override;
    void DrawItem(const tagDRAWITEMSTRUCT &item) override;

protected:
    explicit TCustomButton(TForm &owner);
    MessageResult Message(unsigned message, MessageParam wParam, MessageData lParam) override;
    // The window text is the caption as it is, for UI Automation; the face
    // draws it with no accelerator.
    void ShowCaption(const Text &caption) override;
    // Draws the glyph and the caption inside the frame; pressed moves them
    // one pixel right and down.
    virtual void DrawFace(HDC__ *dc, int width, int height, bool pressed) const;
    // Draws the caption's one line with its left edge at left, centred
    // vertically in the height from top.
    void DrawCaption(HDC__ *dc, int left, int top, int height) const;
    int CaptionWidth(HDC__ *dc) const;

private:
    bool defaultButton_ = false;
    bool active_ = false;
};
