// SPDX-License-Identifier: MIT
#include "app/win32/Program.h"

#include "app/core/ExitCode.h"
#include "app/win32/Application.h"
#include "app/win32/FatalErrorBox.h"
#include "app/win32/StackOverflow.h"

#include <memory>

// Installs the stack overflow handler first, then builds the application, creates the forms and
// runs the loop, turning an escaped exception into a box and an exit code. The forms are destroyed
// even after createForms or Run has thrown, and an error raised there replaces Run's result with
// FatalError.
int RunProgram(int, char *[], const std::function<void(TApplication &)> &createForms)
{
    InstallStackOverflowHandler();

    std::unique_ptr<TApplication> application;
    try {
        application = std::make_unique<TApplication>();
    } catch (const TApplication::CannotStart &) {
        // Caught ahead of the catch-all, so this case ends without a box.
        return ToInt(ExitCode::CannotRun);
    } catch (...) {
        ShowFatalErrorBoxIfPossible(std::current_exception());
        return ToInt(ExitCode::FatalError);
    }

    ExitCode exitCode = ExitCode::Closed;
    try {
        createForms(*application);
        exitCode = application->Run();
    } catch (...) {
        ShowFatalErrorBoxIfPossible(std::current_exception());
        exitCode = ExitCode::FatalError;
    }
    try {
        application->DestroyForms();
    } catch (...) {
        ShowFatalErrorBoxIfPossible(std::current_exception());
        exitCode = ExitCode::FatalError;
    }
    application.reset();
    return ToInt(exitCode);
}
