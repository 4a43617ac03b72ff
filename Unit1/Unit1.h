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
    explicit TForm1(QWidget *owner = nullptr);
    ~TForm1() override;

    TBitBtn *BitBtn1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;
    TBevel *Bevel1 = nullptr;
    TImage *Image1 = nullptr;
    TEdit *Edit1 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TEdit *Edit2 = nullptr;
    TCheckBox *CheckBox1 = nullptr;
    TButton *Button1 = nullptr;
    TBevel *Bevel2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TButton *Button2 = nullptr;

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
