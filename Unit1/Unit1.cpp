// SPDX-License-Identifier: MIT
#include "Unit1/Unit1.h"

#include "Unit1/Developer.h"
#include "controls/Cp1251.h"
#include "controls/Look.h"
#include "number/Convert.h"
#include "number/Random.h"
#include "number/Text.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

TForm1 *Form1 = nullptr;
bool CustomBound = false;

namespace {

// The window's texts are written here in UTF-8 and become code page 1251
// where they are used, through this one function.
Text Ansi(std::string_view utf8)
{
    return FromQString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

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
constexpr int AboutWidth = 536;
// "<<" narrows the window to one pixel wider than it opens at, as the program
// has always done.
constexpr int ClosedWidth = 345;

constexpr std::string_view IconPath = ":/resources/mainicon.png";
constexpr std::string_view LogoPath = ":/resources/logo.bmp";
constexpr std::string_view GlyphPath = ":/resources/glyph.bmp";

constexpr std::string_view FontFace = "Times New Roman";
// The window's two sizes of that face, by character height in pixels at 96
// pixels per inch: font A, 10 points, for every control that shows text but
// the two push buttons, which have font B, 8 points.
enum class Font
{
    None = 0,
    TenPoint = 13,  // font A
    EightPoint = 11 // font B
};

// What the layout says of a control beyond its kind: a bevel is a raised
// frame or a raised line at its left edge, a bitmap button a default button.
enum class Variant
{
    Plain,
    RaisedFrame,
    RaisedLeftLine,
    DefaultButton
};

constexpr int NoTabOrder = -1;

struct ControlRow;
using Creator = TControl *(*)(TForm1 &form, const ControlRow &row);

// One control of the window, as it is created.
struct ControlRow
{
    Creator create;
    int left, top, width, height;
    std::string_view text; // UTF-8
    Font font;
    bool enabled, visible;
    int tabOrder;
    Variant variant;
    std::string_view picture;
    void (TForm1::*onClick)();
};

void Setup(TBevel &bevel, const ControlRow &row)
{
    bevel.SetShape(row.variant == Variant::RaisedLeftLine ? TBevelShape::LeftLine
                                                          : TBevelShape::Frame);
    bevel.SetStyle(TBevelStyle::Raised);
}

void Setup(TImage &image, const ControlRow &row)
{
    image.LoadPicture(row.picture);
}

void Setup(TLabel &label, const ControlRow &row)
{
    label.SetCaption(Ansi(row.text));
}

void Setup(TCustomButton &button, const ControlRow &row)
{
    button.SetCaption(Ansi(row.text));
    button.SetDefaultButton(row.variant == Variant::DefaultButton);
}

void Setup(TBitBtn &button, const ControlRow &row)
{
    Setup(static_cast<TCustomButton &>(button), row);
    button.LoadGlyph(row.picture);
}

void Setup(TEdit &edit, const ControlRow &row)
{
    edit.SetText(Ansi(row.text));
}

void Setup(TCheckBox &checkBox, const ControlRow &row)
{
    checkBox.SetCaption(Ansi(row.text));
}

// Creates the control that the member points at, of the member's kind.
template <auto Member> TControl *Create(TForm1 &form, const ControlRow &row)
{
    using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    auto *control = new Kind(form);
    form.*Member = control;
    control->SetBounds(row.left, row.top, row.width, row.height);
    if (row.font != Font::None)
        control->SetFont(FontFace, static_cast<int>(row.font));
    Setup(*control, row);
    return control;
}

// The window's controls in creation order, which is also the order in which
// Enter tries the buttons.
constexpr ControlRow ControlTable[] = {
    // clang-format off
    {Create<&TForm1::Bevel1>,      8,  8, 233,  81, "",                 Font::None,       true,  true,  NoTabOrder, Variant::RaisedFrame,    "",        nullptr},
    {Create<&TForm1::Image1>,    256,  8,  65,  65, "",                 Font::None,       true,  true,  NoTabOrder, Variant::Plain,          LogoPath,  nullptr},
    {Create<&TForm1::Label1>,     16, 64,  56,  15, "Результат:",       Font::TenPoint,   true,  true,  NoTabOrder, Variant::Plain,          "",        nullptr},
    {Create<&TForm1::Label2>,     16, 40,  89,  15, "Границы числа:",   Font::TenPoint,   false, true,  NoTabOrder, Variant::Plain,          "",        nullptr},
    {Create<&TForm1::Bevel2>,    248,  8,   1, 113, "",                 Font::None,       true,  true,  NoTabOrder, Variant::RaisedLeftLine, "",        nullptr},
    {Create<&TForm1::Label3>,    328,  8,   8,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, Variant::Plain,          "",        nullptr},
    {Create<&TForm1::Label4>,    328, 24,   3,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, Variant::Plain,          "",        nullptr},
    {Create<&TForm1::Label5>,    328, 40,   3,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, Variant::Plain,          "",        nullptr},
    {Create<&TForm1::Label6>,    328, 56,   3,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, Variant::Plain,          "",        nullptr},
    {Create<&TForm1::Label7>,    328, 80,   3,  15, "",                 Font::TenPoint,   true,  true,  NoTabOrder, Variant::Plain,          "",        nullptr},
    {Create<&TForm1::BitBtn1>,     8, 96,  89,  25, "Пуск",             Font::TenPoint,   true,  true,  0,          Variant::DefaultButton,  GlyphPath, &TForm1::BitBtn1Click},
    {Create<&TForm1::BitBtn2>,   104, 96, 137,  25, "Инициализация",    Font::TenPoint,   true,  true,  1,          Variant::DefaultButton,  GlyphPath, &TForm1::BitBtn2Click},
    {Create<&TForm1::Edit1>,      96, 64, 137,  17, "",                 Font::TenPoint,   true,  true,  2,          Variant::Plain,          "",        nullptr},
    {Create<&TForm1::Edit2>,     128, 40, 105,  17, "",                 Font::TenPoint,   false, true,  3,          Variant::Plain,          "",        nullptr},
    {Create<&TForm1::CheckBox1>,  16, 16, 217,  17, "Изменить границу", Font::TenPoint,   true,  true,  4,          Variant::Plain,          "",        &TForm1::CheckBox1Click},
    {Create<&TForm1::Button1>,   256, 96,  65,  25, "About",            Font::EightPoint, true,  true,  5,          Variant::Plain,          "",        &TForm1::Button1Click},
    {Create<&TForm1::Button2>,   256, 96,  65,  25, "<<",               Font::EightPoint, true,  false, 6,          Variant::Plain,          "",        &TForm1::Button2Click},
    // clang-format on
};

// A widget takes the default font when it is made, so the controls' face
// becomes the default before the form itself is made.
QWidget *WithControlFace(QWidget *owner)
{
    Look::UseFaceByDefault(FontFace, static_cast<int>(Font::TenPoint));
    return owner;
}

} // namespace

TForm1::TForm1(QWidget *owner) : TForm(WithControlFace(owner))
{
    Form1 = this;
    // The program makes one window; a window made later (as the tests do)
    // starts from the same state as the first.
    CustomBound = false;

    SetCaption(Ansi(std::string(AboutTitle) + std::string(CaptionTail)));
    LoadIcon(IconPath);
    SetBounds(FormLeft, FormTop, FormWidth, FormHeight);
    for (const ControlRow &row : ControlTable) {
        TControl *control = row.create(*this, row);
        if (row.tabOrder != NoTabOrder)
            control->SetTabOrder(row.tabOrder);
        control->SetEnabled(row.enabled);
        control->SetVisible(row.visible);
        if (row.onClick)
            control->OnClick = [this, handler = row.onClick] { (this->*handler)(); };
    }
    // A screen reader names each edit box by the label before it.
    Label1->SetFocusControl(*Edit1);
    Label2->SetFocusControl(*Edit2);
    Button2->SetAccessibleDescription(Ansi(CloseAboutMeaning));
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
    Edit1->SetText(IntegerToText(std::int32_t{value}));
    // A sighted user sees the number at once, wherever the focus is.
    Announce(Label1->Caption() + ' ' + Edit1->Text());
}

void TForm1::Button1Click()
{
    Form1->SetWidth(AboutWidth);
    Label3->SetCaption(Ansi(AboutTitle));
    Label4->SetCaption(Ansi(VersionLine));
    Label5->SetCaption(Ansi(DeveloperLead) + Ansi(DeveloperName));
    Label6->SetCaption(Ansi(NicknameLine));
    Label7->SetCaption(Ansi(EmailLead) + Ansi(DeveloperEmail));
    // The lines are read as they appear, before the focus moves to "<<".
    const Text lineBreak = Ansi(AboutLineBreak);
    Announce(Label3->Caption() + lineBreak + Label4->Caption() + lineBreak + Label5->Caption() +
             lineBreak + Label6->Caption() + lineBreak + Label7->Caption());
    Button2->Show();
    Button1->Hide();
}

void TForm1::Button2Click()
{
    for (TLabel *label : {Label3, Label4, Label5, Label6, Label7})
        label->SetCaption("");
    Form1->SetWidth(ClosedWidth);
    Button2->Hide();
    Button1->Show();
}
