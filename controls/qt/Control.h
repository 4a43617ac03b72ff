// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/Guard.h"

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

class QMouseEvent;
class QPainter;
class QWidget;
class TForm;

// What every control of a form has, whatever Qt widget draws it: a place in
// the form's client area in pixels, its own font, an enabled and a visible
// state and a click event. The form keeps its controls in creation order.
//
// A control kind derives from the Qt widget that fits it and from TControl;
// the widget is created as a child of the form's client area.
class TControl
{
public:
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;
    virtual ~TControl();

    QWidget &Widget() { return widget_; }
    const QWidget &Widget() const { return widget_; }
    TForm &Owner() const { return owner_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    // Setting a state to the value it has does nothing. Hiding or disabling
    // the focused control makes the form move the focus on at once.
    void SetVisible(bool visible);
    bool Visible() const { return visible_; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // The font: a face name (code page 1251) and a character height in
    // pixels. The colour is always black.
    void SetFont(std::string_view name, int height);
    int FontHeight() const { return fontHeight_; }
    const std::string &FontName() const { return fontName_; }

    // What a screen reader says after the name: what the control does, where
    // its text does not say it (code page 1251).
    void SetAccessibleDescription(std::string_view description);

    // The name the tests and automation clients find the control by: the
    // form's member that points at it.
    void SetName(std::string_view name);

    // Controls that can take the keyboard focus sit in the form's tab order;
    // each of them is a tab stop.
    bool CanFocus() const { return canFocus_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    int TabOrder() const { return tabOrder_; }

    // Run through RunHandler whenever the control is clicked.
    Handler OnClick;

    // The form has created all of its controls and scaled them.
    virtual void Loaded() {}

    // What the form asks of every control, whatever its kind.
    //
    // A button that the focus can make active: the focused button alone, or
    // the default buttons while the focus is on any other control. Enter
    // presses the first active button, as a mouse click would.
    virtual bool CanBeActive() const { return false; }
    virtual bool DefaultButton() const { return false; }
    virtual bool Active() const { return false; }
    virtual void SetActive(bool) {}
    virtual void Press() {}
    // A control that keeps the arrow keys (an edit box moves its caret with
    // them); on any other control they move the focus.
    virtual bool KeepsArrowKeys() const { return false; }
    // Draws what the control shows outside its own rectangle (an edit box's
    // sunken frame) on the client area, in the client area's coordinates.
    virtual void DrawOutside(QPainter &) const {}
    // The form has moved the focus here and Qt has told a screen reader so.
    virtual void FocusTold() {}

protected:
    TControl(TForm &owner, QWidget &self, bool canFocus);

    void Click() const { RunHandler(OnClick); }
    // A control that Qt gives no click signal is clicked when the left
    // button is released inside it.
    void ClickOnRelease(const QMouseEvent &event) const;
    // A caption as Qt shows it with no accelerator: "&" doubled, so Qt makes
    // no mnemonic and the style and the accessible name show a single "&".
    static QString CaptionText(std::string_view caption);
    // A control draws its text in its own face alone, without Qt's font
    // merging: with merging, Qt first looks up fallback fonts for each
    // script it meets, start-up work that the window's own texts (code page
    // 1251, which the face covers) never need. A control that shows text from
    // outside, such as an edit box, calls TextChanged whenever that text
    // changes: a character the face lacks turns merging on for the control
    // for good, so that the character comes from another font, as Qt would
    // draw it anyway.
    void TextChanged() { CoverText(ShownText()); }
    virtual QString ShownText() const { return {}; }
    virtual void FontChanged() {}
    virtual void EnabledChanged() {}

private:
    void ApplyFont();
    void CoverText(const QString &text);

    TForm &owner_;
    QWidget &widget_;
    bool canFocus_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
    std::string fontName_;
    int fontHeight_ = 0;
    bool fontMerging_ = false;
    // The last text found covered by the face: a change is checked only
    // where it differs from that, so typing costs the same at any length.
    QString coveredText_;
};
