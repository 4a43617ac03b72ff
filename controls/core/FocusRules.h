// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

// The form's rules of the keyboard focus and of the buttons that Enter
// presses, on a form's controls in creation order. Control is the layer's
// control base; it answers CanFocus, TabOrder, Visible, Enabled,
// CanBeActive, DefaultButton, Active and SetActive.
namespace FocusRules {

// The controls that can take the focus, in tab order.
template <class Control> std::vector<Control *> TabList(const std::vector<Control *> &controls)
{
    std::vector<Control *> list;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(list),
                 [](const Control *c) { return c->CanFocus(); });
    std::stable_sort(list.begin(), list.end(), [](const Control *a, const Control *b) {
        return a->TabOrder() < b->TabOrder();
    });
    return list;
}

// The control after (or before) from in tab order that is visible and
// enabled, wrapping round; from itself when nothing else is. With from not in
// the list, forward starts at the first and backward at the last. nullptr
// when no control can take the focus.
template <class Control>
Control *Next(const std::vector<Control *> &tabList, const Control *from, bool forward)
{
    const std::size_t count = tabList.size();
    const auto at = std::find(tabList.begin(), tabList.end(), from);
    const std::size_t start = at != tabList.end() ? at - tabList.begin() : forward ? count - 1 : 0;
    for (std::size_t step = 1; step <= count; ++step) {
        Control *next = tabList[forward ? (start + step) % count : (start + count - step) % count];
        if (next->Visible() && next->Enabled())
            return next;
    }
    return nullptr;
}

// Makes the buttons active that the focus on focused makes so: a focused
// button alone, or else the default buttons.
template <class Control>
void UpdateActiveButtons(const std::vector<Control *> &controls, const Control *focused)
{
    const Control *focusedButton = focused && focused->CanBeActive() ? focused : nullptr;
    for (Control *control : controls) {
        if (control->CanBeActive())
            control->SetActive(focusedButton ? control == focusedButton : control->DefaultButton());
    }
}

// The button that Enter presses: the first active one in creation order that
// is visible and enabled, or nullptr.
template <class Control> Control *ButtonForEnter(const std::vector<Control *> &controls)
{
    const auto at = std::find_if(controls.begin(), controls.end(), [](const Control *c) {
        return c->Active() && c->Visible() && c->Enabled();
    });
    return at == controls.end() ? nullptr : *at;
}

// The largest right and bottom edges of all controls, visible or not: the
// range the form's scroll bars cover.
struct TExtent
{
    int width = 0;
    int height = 0;
};
template <class Control> TExtent ScrollRange(const std::vector<Control *> &controls)
{
    TExtent range;
    for (const Control *c : controls) {
        range.width = std::max(range.width, c->Left() + c->Width());
        range.height = std::max(range.height, c->Top() + c->Height());
    }
    return range;
}

// The scroll position that brings the span first .. last into a view of
// extent pixels that now starts at position, moving it as little as it can.
inline int ScrollToShow(int position, int first, int last, int extent)
{
    if (first < position)
        return first;
    if (last >= position + extent)
        return std::min(first, last + 1 - extent);
    return position;
}

} // namespace FocusRules
