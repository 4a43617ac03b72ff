// SPDX-License-Identifier: MIT
#include "Unit1/Unit1.h"

#include "Unit1/Developer.h"
#include "controls/Look.h"
#include "controls/core/Cp1251.h"
#include "controls/core/FormTable.h"
#include "number/Convert.h"
#include "number/Random.h"
#include "resources/Pictures.h"
#include "text/Text.h"

#include <cstdint>
#include <string_view>

TForm1 *Form1 = nullptr;
bool CustomBound = false;

namespace {

constexpr std::uint16_t DefaultBound = 1000;

constexpr std::string_view AboutTitle = "Генератор случайных чисел";
constexpr std::string_view CaptionTail = " ...";
constexpr std::string_view VersionLine = "Версия 1.0";
constexpr std::string_view DeveloperLead = "Разработчик: ";
constexpr std::string_view NicknameLine = "АКА Rovizuv";
constexpr std::string_view EmailLead = "E-mail: ";
// What a screen reader says after "<<", whose caption is only punctuation.
constexpr std::string_view CloseAboutMeaning = "Закрыть сведения о программе";
// Between the About lines when a screen reader reads them as one text.
constexpr std::string_view AboutLineBreak = ". ";

constexpr int FormLeft = 200;
constexpr int FormTop = 103;
constexpr int FormWidth = 344;
constexpr int FormHeight = 156;
// The outer widths that About and "<<" set, at 96 pixels per inch; on another
// density they scale as the window's own width does, so that the panel shows
// its lines there too. "<<" narrows the window to one pixel wider than it
// opens at, as the program has always done.
constexpr int AboutWidth = 536;
constexpr int ClosedWidth = 345;

constexpr std::string_view FontFace = "Times New Roman";
// The window's two sizes of that face, by character height in pixels at 96
// pixels per inch: font A, 10 points, for every control that shows text but
// the two push buttons, which have font B, 8 points.
namespace Font {
constexpr int None = 0;
constexpr int TenPoint = 13;   // font A
constexpr int EightPoint = 11; // font B
} // namespace Font

// The two bevels: a raised frame round the number controls, and a raised
// line at the left edge of the About panel.
constexpr TBevelLook RaisedFrame{TBevelShape::Frame, TBevelStyle::Raised};
constexpr TBevelLook RaisedLeftLine{TBevelShape::LeftLine, TBevelStyle::Raised};
constexpr TBevelLook NoBevel{};

// The window's controls in creation order, which is also the order in which
// Enter tries the buttons: the member, its place and size, its text, font,
// enabled and visible states, tab order, a bevel's look, a button's default
// flag, a picture and the click handler.
#define CONTROL(member) CreateControl<&TForm1::member>, #member
constexpr TControlRow<TForm1> ControlTable[] = {
    // clang-format off
    {CONTROL(Bevel1),      8,  8, 233,  81, "",                 Font::None,       true,  true,  NoTabOrder, RaisedFrame,    false, Pictures::None,       nullptr},
    {CONTROL(Image1),    256,  8,  65,  65, "",                 Font::None,       true,  true,  NoTabOrder, NoBevel,        false, Pictures::Logo,       nullptr},
    {CONTROL(Label1),     16, 64,  56,  15, "Результат:",       Font::TenPoint,   true,  true,  NoTabOrder, NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(Label2),     16, 40,  89,  15, "Границы числа:",   Font::TenPoint,   false, true,  NoTabOrder, NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(Bevel2),    248,  8,   1, 113, "",                 Font::None,       true,  true,  NoTabOrder, RaisedLeftLine, false, Pictures::None,       nullptr},
    {CONTROL(Label3),    328,  8,   8,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(Label4),    328, 24,   3,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(Label5),    328, 40,   3,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(Label6),    328, 56,   3,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(Label7),    328, 80,   3,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(BitBtn1),     8, 96,  89,  25, "Пуск",             Font::TenPoint,   true,  true,  0,          NoBevel,        true,  Pictures::GlyphStrip, &TForm1::BitBtn1Click},
    {CONTROL(BitBtn2),   104, 96, 137,  25, "Инициализация",    Font::TenPoint,   true,  true,  1,          NoBevel,        true,  Pictures::GlyphStrip, &TForm1::BitBtn2Click},
    {CONTROL(Edit1),      96, 64, 137,  17, "",                 Font::TenPoint,   true,  true,  2,          NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(Edit2),     128, 40, 105,  17, "",                 Font::TenPoint,   false, true,  3,          NoBevel,        false, Pictures::None,       nullptr},
    {CONTROL(CheckBox1),  16, 16, 217,  17, "Изменить границу", Font::TenPoint,   true,  true,  4,          NoBevel,        false, Pictures::None,       &TForm1::CheckBox1Click},
    {CONTROL(Button1),   256, 96,  65,  25, "About",            Font::EightPoint, true,  true,  5,          NoBevel,        false, Pictures::None,       &TForm1::Button1Click},
    {CONTROL(Button2),   256, 96,  65,  25, "<<",               Font::EightPoint, true,  false, 6,          NoBevel,        false, Pictures::None,       &TForm1::Button2Click},
    // clang-format on
};
#undef CONTROL

// A control takes the default font when it is made, so the controls' face
// becomes the default before the form itself is made.
TFormOwner *WithControlFace(TFormOwner *owner)
{
    Look::UseFaceByDefault(FontFace, Font::TenPoint);
    return owner;
}

} // namespace

TForm1::TForm1(TFormOwner *owner) : TForm(WithControlFace(owner))
{
    Form1 = this;
    // The program makes one window; a window made later (as the tests do)
    // starts from the same state as the first.
    CustomBound = false;

    SetCaption(FromUtf8(std::string(AboutTitle) + std::string(CaptionTail)));
    LoadIcon(Pictures::Icon);
    SetBounds(FormLeft, FormTop, FormWidth, FormHeight);
    CreateControls(*this, ControlTable, FontFace);
    // A screen reader names each edit box by the label before it.
    Label1->SetFocusControl(*Edit1);
    Label2->SetFocusControl(*Edit2);
    Button2->SetAccessibleDescription(FromUtf8(CloseAboutMeaning));
    Loaded();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::BitBtn2Click()
{
    SeedFromClock();
}

void TForm1::CheckBox1Click()
{
    CustomBound = !CustomBound;
    Label2->SetEnabled(CustomBound);
    Edit2->SetEnabled(CustomBound);
}

void TForm1::BitBtn1Click()
{
    std::uint16_t bound = DefaultBound;
    if (CustomBound) // the bound keeps the low 16 bits of the integer typed
        bound = static_cast<std::uint16_t>(TextToInteger(Edit2->Text()));
    const std::uint16_t value = RandomBelow(bound);
    const Text number = IntegerToText(std::int32_t{value});
    Edit1->SetText(number);
    // A sighted user sees the number at once, wherever the focus is.
    Announce(Label1->Caption() + ' ' + number);
}

void TForm1::Button1Click()
{
    Form1->SetDesignWidth(AboutWidth);
    Label3->SetCaption(FromUtf8(AboutTitle));
    Label4->SetCaption(FromUtf8(VersionLine));
    Label5->SetCaption(FromUtf8(DeveloperLead) + FromUtf8(DeveloperName));
    Label6->SetCaption(FromUtf8(NicknameLine));
    Label7->SetCaption(FromUtf8(EmailLead) + FromUtf8(DeveloperEmail));
    // The lines are read as they appear, before the focus moves to "<<".
    const Text lineBreak = FromUtf8(AboutLineBreak);
    Announce(Label3->Caption() + lineBreak + Label4->Caption() + lineBreak + Label5->Caption() +
             lineBreak + Label6->Caption() + lineBreak + Label7->Caption());
    Button2->Show();
    Button1->Hide();
}

void TForm1::Button2Click()
{
    for (TLabel *label : {Label3, Label4, Label5, Label6, Label7})
        label->SetCaption("");
    Form1->SetDesignWidth(ClosedWidth);
    Button2->Hide();
    Button1->Show();
}
