// SPDX-License-Identifier: MIT
// A small program built on the Windows shell, with a bare form as its main
// form, for the exit-code and error-box cases under Wine.
// SHELL_CHILD_SCENARIO picks what goes wrong:
//   (unset)       nothing: the form shows until it is closed;
//   failing-form  the form's construction throws one of the program's errors;
//   no-memory     the form's construction runs out of memory;
//   no-window     the application window cannot be made (its class is taken);
//   stack         a handler exhausts the stack once the loop runs;
//   error         a handler raises one of the program's errors once the loop
//                 runs: the error box, and the program goes on;
//   foreign       a handler throws what is no error object of the program:
//                 the fatal error box, and the program goes on.
#include "app/win32/Application.h"
#include "app/win32/Program.h"
#include "controls/Form.h"
#include "controls/core/Guard.h"
#include "number/Exception.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <new>
#include <string_view>

namespace {
volatile bool stopRecursion = false;

[[gnu::noinline]] int Recurse(int depth)
{
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    if (stopRecursion)
        return 0;
    return Recurse(depth + 1) + frame[0];
}

std::string_view Scenario()
{
    const char *scenario = std::getenv("SHELL_CHILD_SCENARIO");
    return scenario ? scenario : "";
}

// Runs the scenario's handler once the message loop takes its first timer.
void CALLBACK RunScenario(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    const std::string_view scenario = Scenario();
    RunHandler([scenario] {
        if (scenario == "stack")
            Recurse(0);
        else if (scenario == "error")
            throw EConvertError("'abc' is not a valid integer value");
        else if (scenario == "foreign")
            throw 42;
    });
}

class ChildForm : public TForm
{
public:
    explicit ChildForm(TFormOwner *owner) : TForm(owner)
    {
        SetCaption("Shell child");
        SetBounds(100, 100, 344, 156);
        if (Scenario() == "failing-form")
            throw EConvertError("The form cannot be built");
        if (Scenario() == "no-memory")
            throw std::bad_alloc();
        SetTimer(nullptr, 0, 0, RunScenario);
    }
};
} // namespace

int main(int argc, char *argv[])
{
    if (Scenario() == "no-window") {
        WNDCLASSEXW taken{};
        taken.cbSize = sizeof taken;
        taken.lpfnWndProc = DefWindowProcW;
        taken.hInstance = GetModuleHandleW(nullptr);
        taken.lpszClassName = L"TApplication";
        RegisterClassExW(&taken);
    }
    return RunProgram(argc, argv,
                      [](TApplication &application) { application.CreateForm<ChildForm>(); });
}
