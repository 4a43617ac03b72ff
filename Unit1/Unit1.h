// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Bevel.h"
#include "controls/BitBtn.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/Form.h"
#include "controls/Image.h"
#include "controls/Label.h"

// The main window: the number controls on the left, the logo and the About
// button on the right, and the five About lines beyond the right edge until
// About widens the window. The window owns its controls.
class TForm1 : public TForm
{
public:
    explicit TForm1(TFormOwner *owner = nullptr);
    ~TForm1() override;

    TBitBtn *BitBtn1 = nullptr;     // «Пуск» (Start): draws a number
    TBitBtn *BitBtn2 = nullptr;     // «Инициализация»: reseeds the generator
    TBevel *Bevel1 = nullptr;       // the raised frame round the number controls
    TImage *Image1 = nullptr;       // the logo
    TEdit *Edit1 = nullptr;         // the result box
    TLabel *Label1 = nullptr;       // «Результат:», Edit1's label
    TLabel *Label2 = nullptr;       // «Границы числа:», Edit2's label
    TEdit *Edit2 = nullptr;         // the bound box, enabled with the bound switch
    TCheckBox *CheckBox1 = nullptr; // «Изменить границу», the bound switch
    TButton *Button1 = nullptr;     // «About», which opens the About panel
    TBevel *Bevel2 = nullptr;       // the line at the About panel's left edge
    // The five About lines: the title, the version, the developer, the
    // nickname and the e-mail address; empty while the panel is closed.
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TButton *Button2 = nullptr; // «<<», in About's place while the panel is open

    // Initialization: reseeds the generator from the clock.
    void BitBtn2Click();
    // The bound switch: flips CustomBound, then enables or disables Label2
    // and Edit2.
    void CheckBox1Click();
    // Start: draws a number below the bound and shows it in Edit1.
    void BitBtn1Click();
    // About: widens the window and fills the About lines.
    void Button1Click();
    // "<<": clears the About lines and narrows the window again.
    void Button2Click();
};

// The one main window.
extern TForm1 *Form1;

// Whether the bound box is in force: false at start, flipped by
// CheckBox1Click only, read by BitBtn1Click.
extern bool CustomBound;
