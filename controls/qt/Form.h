// SPDX-License-Identifier: MIT
#pragma once

#include "resources/Pictures.h"

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class QKeyEvent;
class QScrollArea;
class TAnnouncer;
class TClientArea;
class TControl;

// What a form is owned by: nothing, for the program's one window.
using TFormOwner = QWidget;

// The base of a top-level window of the program.
//
// Frame convention: the program speaks of the window's outer rectangle, the
// frame included, as it would be with a sizing border 4 pixels wide and a
// caption bar 20 pixels high: the frame takes FrameWidth x FrameHeight
// (8 x 27) pixels, so an outer size of 344 x 156 is a client area of
// 336 x 129. The QWidget itself is the client area and has exactly that size;
// Width() and Height() add the frame back, whatever frame the window manager
// really draws. Left() and Top() are the outer top-left corner, where
// QWidget::move places the window manager's frame (with no window manager
// the frame is empty and the client area starts there).
//
// The client area is a frameless scroll area. Its inner widget, the parent of
// every control, is at least as large as the scroll range: the largest right
// and bottom edges of the controls, visible or not.
//
// The form keeps the rules of the keyboard and the focus itself (Tab,
// arrows, Enter, active buttons, where the focus goes when the focused
// control is hidden or disabled) and scales its layout once, in Loaded(),
// when the display is not 96 pixels per inch.
class TForm : public QWidget
{
public:
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 27;

    explicit TForm(TFormOwner *owner = nullptr);
    ~TForm() override;

    void SetCaption(std::string_view caption);
    std::string Caption() const;
    void LoadIcon(Pictures::Picture icon);

    // The stored place and outer size; Loaded() scales the size.
    void SetBounds(int left, int top, int outerWidth, int outerHeight);
    int Left() const;
    int Top() const;
    // Sets the outer width; the position and the height stay.
    void SetWidth(int outerWidth);
    // The same for an outer width in pixels at 96 pixels per inch, scaled to
    // the layout's density as the window's own width was: the outer
    // rectangle from the stored left edge to that edge + width.
    void SetDesignWidth(int outerWidth);
    int Width() const;
    void SetHeight(int outerHeight);
    int Height() const;

    // Shows the window in its normal state at its stored place, activated,
    // with the focus on the first control of the tab order that can take it.
    void Show();

    // The control that has (or, in an inactive window, will get) the focus.
    QWidget *ActiveControl() const;
    // Gives the focus to a control, as the keyboard does.
    void FocusControl(TControl &control);

    // Tells a screen reader a text (code page 1251) that the window has just
    // shown away from the focus, such as a result; the focus stays.
    void Announce(std::string_view text);

    // The controls in creation order, and the focusable ones in tab order.
    const std::vector<TControl *> &Controls() const { return controls_; }
    std::vector<TControl *> TabList() const;

    // The parent widget of every control, and the scroll area holding it.
    QWidget *ClientWidget() const;
    QScrollArea *ScrollBox() const { return scrollArea_; }
    // The largest right and bottom edges of all controls.
    QSize ScrollRange() const;

    // The density the layout was scaled to (96 until Loaded()).
    int PixelsPerInch() const { return pixelsPerInch_; }
    // Until Loaded() the form is being built: the labels leave sizing
    // themselves and the form its scroll range to Loaded(), which does both
    // once for the finished layout.
    bool Loading() const { return !loaded_; }

protected:
    // A derived form calls this at the end of its constructor, once it has
    // created its controls; Show() calls it otherwise. Runs once.
    void Loaded();

    // The window's own key handling: sees every key pressed in one of its
    // controls before the control does. Returns true when the key is used up.
    virtual bool KeyPress(TControl &control, QKeyEvent &event);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TControl;
    void InsertControl(TControl &control);
    void RemoveControl(TControl &control);
    void ControlBoundsChanged(TControl &control);
    void ControlUnavailable(TControl &control);

    TControl *FindControl(const QObject *widget) const;
    void Scale(int density);
    void UpdateScrollRange();
    void SelectNext(TControl *from, bool forward, Qt::FocusReason reason);
    void SelectFirst();
    void Focus(TControl &control, Qt::FocusReason reason);
    void ControlFocused(TControl &control);
    void ScrollInView(const TControl &control);
    void UpdateActiveButtons();
    void ClickActiveButton();

    QScrollArea *scrollArea_;
    TClientArea *client_;
    TAnnouncer *announcer_;
    std::vector<TControl *> controls_;
    TControl *focused_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int pixelsPerInch_ = 96;
    bool loaded_ = false;
    bool destroying_ = false;
};
