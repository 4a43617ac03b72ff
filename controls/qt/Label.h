// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"
#include "controls/core/Caption.h"

#include <QLabel>

#include <string_view>

// A label: one line of text, left-aligned, tabs expanded, drawn on the
// form's background with no fill of its own. It takes the size of its text,
// keeping its left and top edges, once the form is loaded and from then on
// whenever its text, font or enabled state changes; an empty text measures as
// one blank. A disabled label draws its text in the scheme's grey-text colour.
class TLabel : public QLabel, public TControl, public TCaptioned
{
public:
    explicit TLabel(TForm &owner);

    // The control that the label names: the control's accessible name is
    // the label's text, and the label stays its label relation, so a screen
    // reader or an automation client finds the control by that name. No key
    // moves the focus there; the caption makes no accelerator.
    void SetFocusControl(TControl &control);

    // The size of a text drawn on one line in this label's font.
    QSize TextExtent(std::string_view text) const;

    void Loaded() override { AdjustBounds(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void FontChanged() override { AdjustBounds(); }
    void EnabledChanged() override;
    void ShowCaption(const Text &caption) override;

private:
    void AdjustBounds();
};
