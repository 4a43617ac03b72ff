// SPDX-License-Identifier: MIT
#pragma once

#include "controls/core/BevelLook.h"
#include "controls/core/Cp1251.h"
#include "resources/Pictures.h"

#include <cstddef>
#include <string_view>

// A form's controls as one table: a row for each control, in creation order,
// each naming the form's member that will point at the control. CreateControls
// makes them all; the member's name becomes the control's name, the one the
// tests and automation clients find it by.
//
// The table knows the controls by what every layer offers: the control base
// TControl, which each layer defines, and the setters of the control kinds; a
// kind takes the columns it has a setter for.

class TControl;

inline constexpr int NoTabOrder = -1;

template <class Form> struct TControlRow;

template <class Form>
using TControlCreator = TControl *(*)(Form &form, const TControlRow<Form> &row,
                                      std::string_view fontFace);

template <class Form> struct TControlRow
{
    TControlCreator<Form> create;
    std::string_view name; // the member's name
    int left, top, width, height;
    std::string_view text; // UTF-8: a caption, or an edit box's text
    int fontHeight;        // character height in pixels; 0 keeps the form's font
    bool enabled, visible;
    int tabOrder;              // NoTabOrder: the control keeps its place
    TBevelLook bevel;          // a bevel's shape and style
    bool defaultButton;        // a button's design flag
    Pictures::Picture picture; // a picture box's picture, a bitmap button's glyph strip
    void (Form::*onClick)();
};

namespace FormTable {

// What a row says of a control beyond its place and font, by what its kind
// can take.
template <class Kind, class Row> void Setup(Kind &control, const Row &row)
{
    if constexpr (requires { control.SetShape(row.bevel.shape); }) {
        control.SetShape(row.bevel.shape);
        control.SetStyle(row.bevel.style);
    }
    if constexpr (requires { control.SetCaption(row.text); })
        control.SetCaption(FromUtf8(row.text));
    if constexpr (requires { control.SetText(row.text); })
        control.SetText(FromUtf8(row.text));
    if constexpr (requires { control.SetDefaultButton(row.defaultButton); })
        control.SetDefaultButton(row.defaultButton);
    if constexpr (requires { control.LoadGlyph(row.picture); })
        control.LoadGlyph(row.picture);
    if constexpr (requires { control.LoadPicture(row.picture); })
        control.LoadPicture(row.picture);
}

// The form and the control kind of a member that points at a control.
template <class Member> struct MemberOf;
template <class Form, class Kind> struct MemberOf<Kind * Form::*>
{
    using FormType = Form;
    using KindType = Kind;
};
template <auto Member> using FormOf = typename MemberOf<decltype(Member)>::FormType;
template <auto Member> using KindOf = typename MemberOf<decltype(Member)>::KindType;

} // namespace FormTable

// Creates the control that the member points at, of the member's kind.
template <auto Member>
TControl *CreateControl(FormTable::FormOf<Member> &form,
                        const TControlRow<FormTable::FormOf<Member>> &row,
                        std::string_view fontFace)
{
    auto *control = new FormTable::KindOf<Member>(form);
    form.*Member = control;
    control->SetBounds(row.left, row.top, row.width, row.height);
    if (row.fontHeight != 0)
        control->SetFont(fontFace, row.fontHeight);
    FormTable::Setup(*control, row);
    return control;
}

// Creates the form's controls from its table, in the table's order, with
// their fonts in the face given.
template <class Form, std::size_t Rows>
void CreateControls(Form &form, const TControlRow<Form> (&table)[Rows], std::string_view fontFace)
{
    for (const TControlRow<Form> &row : table) {
        TControl *control = row.create(form, row, fontFace);
        control->SetName(row.name);
        if (row.tabOrder != NoTabOrder)
            control->SetTabOrder(row.tabOrder);
        control->SetEnabled(row.enabled);
        control->SetVisible(row.visible);
        if (row.onClick)
            control->OnClick = [&form, handler = row.onClick] { (form.*handler)(); };
    }
}
