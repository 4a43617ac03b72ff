// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Bevel.h"
#include "controls/BitBtn.h"
#include "controls/CheckBox.h"
#include "controls/Control.h"
#include "controls/Cp1251.h"
#include "controls/CustomButton.h"
#include "controls/Edit.h"
#include "controls/Image.h"
#include "controls/Label.h"

#include <QString>

#include <cstddef>
#include <string_view>

// A form's controls as one table: a row for each control, in creation order,
// each naming the form's member that will point at the control. CreateControls
// makes them all; the member's name becomes the widget's object name.

inline constexpr int NoTabOrder = -1;

// A bevel's shape and style, as one column of a table.
struct TBevelLook
{
    TBevelShape shape = TBevelShape::Frame;
    TBevelStyle style = TBevelStyle::Lowered;
};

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
    int tabOrder;             // NoTabOrder: the control keeps its place
    TBevelLook bevel;         // a bevel's shape and style
    bool defaultButton;       // a button's design flag
    std::string_view picture; // a resource path
    void (Form::*onClick)();
};

namespace FormTable {

// What a row says of a control beyond its place and font, by kind.
template <class Row> void Setup(TBevel &bevel, const Row &row)
{
    bevel.SetShape(row.bevel.shape);
    bevel.SetStyle(row.bevel.style);
}

template <class Row> void Setup(TImage &image, const Row &row)
{
    image.LoadPicture(row.picture);
}

template <class Row> void Setup(TLabel &label, const Row &row)
{
    label.SetCaption(FromUtf8(row.text));
}

template <class Row> void Setup(TCustomButton &button, const Row &row)
{
    button.SetCaption(FromUtf8(row.text));
    button.SetDefaultButton(row.defaultButton);
}

template <class Row> void Setup(TBitBtn &button, const Row &row)
{
    Setup(static_cast<TCustomButton &>(button), row);
    button.LoadGlyph(row.picture);
}

template <class Row> void Setup(TEdit &edit, const Row &row)
{
    edit.SetText(FromUtf8(row.text));
}

template <class Row> void Setup(TCheckBox &checkBox, const Row &row)
{
    checkBox.SetCaption(FromUtf8(row.text));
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
        control->Widget().setObjectName(
            QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())));
        if (row.tabOrder != NoTabOrder)
            control->SetTabOrder(row.tabOrder);
        control->SetEnabled(row.enabled);
        control->SetVisible(row.visible);
        if (row.onClick)
            control->OnClick = [&form, handler = row.onClick] { (form.*handler)(); };
    }
}
