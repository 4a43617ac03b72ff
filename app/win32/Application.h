// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ExitCode.h"
#include "controls/Form.h"

#include <memory>
#include <stdexcept>
#include <vector>

struct HICON__;

// The application object: exactly one per program, created before the main
// form and destroyed after it. It derives the program's title and owns the
// application window, the never-seen window of class "TApplication" that is
// the program's task (its label and icon) and the owner of every form. It
// shows the main form, runs the message loop, and is the last net for errors
// in the handling of any message.
class TApplication
{
public:
    // The window system cannot give the program its message queue or its
    // application window.
    struct CannotStart : std::runtime_error
    {
        CannotStart() : std::runtime_error("the task cannot start") {}
    };

    TApplication();
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Creates a form owned by the application window, which DestroyForms
    // destroys. The first form created is the main form.
    template <class Form> Form &CreateForm();

    HWND__ *Handle() const { return window_; }
    TForm *MainForm() const { return mainForm_; }

    // Shows the main form in its normal state and runs the message loop until
    // the main form is closed.
    ExitCode Run();

    // Destroys the forms, the main form first.
    void DestroyForms();

private:
    friend struct ApplicationWindow;
    void AddForm(std::unique_ptr<TForm> form);
    bool Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                 std::intptr_t &result);
    void Minimise();
    void Restored();

    HWND__ *window_ = nullptr;
    HICON__ *icon_ = nullptr;
    HICON__ *smallIcon_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm *mainForm_ = nullptr;
};

extern TApplication *Application;

template <class Form> Form &TApplication::CreateForm()
{
    auto form = std::make_unique<Form>(window_);
    Form &created = *form;
    AddForm(std::move(form));
    return created;
}
