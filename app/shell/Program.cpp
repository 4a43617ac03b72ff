// SPDX-License-Identifier: MIT
#include "app/shell/Program.h"

#include "app/core/ExitCode.h"
#include "app/lastresort/CodeAddress.h"
#include "app/lastresort/Inheritance.h"
#include "app/lastresort/OwnStack.h"
#include "app/lastresort/RuntimeErrorBox.h"
#include "app/lastresort/StackOverflow.h"
#include "app/lastresort/Starvation.h"
#include "app/platform/DisplayWatch.h"
#include "app/platform/QtStart.h"
#include "app/platform/Termination.h"
#include "app/platform/WindowSystem.h"
#include "app/shell/Application.h"
#include "app/shell/FatalErrorBox.h"

#include <QApplication>

#include <memory>

// Runs the program as a fixed sequence of stages. The runtime-error mode branches off first;
// otherwise the window system is chosen and the handlers are installed before StartQt builds the
// application object. From then on exitCode carries the outcome, and creating, running and
// destroying the forms report their errors in a box instead of leaving the function.
int RunProgram(int argc, char *argv[], const std::function<void(TApplication &)> &createForms)
{
    SettleInheritance(argc, argv);
    KeepThreadStacksRoomy();
    if (IsRuntimeErrorMode(argc, argv))
        return RunRuntimeErrorMode(argv);

    if (!ChooseWindowSystem()) {
        ReportWindowSystemFailure();
        return ToInt(ExitCode::CannotRun);
    }
    EndUnlessXDisplayAnswers(ExitCode::CannotRun);
    WatchXDisplayLoss(ExitCode::CannotRun);
    NoteExecutableMapping();
    InstallStackOverflowHandler();
    InstallTerminationHandler();

    // Declared outside the try block, since the later stages use the object and it is destroyed
    // explicitly at the end.
    std::unique_ptr<TApplication> application;
    try {
        application = StartQt<TApplication>(ExitCode::CannotRun);
    } catch (...) {
        // Without the application object there is nothing to show a box with.
        CloseSetUpConnection();
        ReportUnshownError(std::current_exception());
        return ToInt(ExitCode::FatalError);
    }
    CloseSetUpConnection();
    EndUnlessScreenPaintable(ExitCode::CannotRun);
    // Ended from outside, the program closes its windows: the main window's
    // close ends the loop and shutdown follows, as when the user closes it.
    const TerminationWatch termination([] { QApplication::closeAllWindows(); });

    ExitCode exitCode = ExitCode::Closed;
    try {
        createForms(*application);
        // If createForms made no form, Run returns Closed at once without entering the event loop.
        exitCode = application->Run();
    } catch (...) {
        ShowFatalErrorBoxOrReport(std::current_exception());
        exitCode = ExitCode::FatalError;
    }
    try {
        // A block of its own, so the forms are also destroyed after a failed run; an error here
        // turns even a Closed result into FatalError.
        application->DestroyForms();
    } catch (...) {
        ShowFatalErrorBoxOrReport(std::current_exception());
        exitCode = ExitCode::FatalError;
    }
    EndBeforeConnectionTearDown(exitCode);
    application.reset();
    return ToInt(exitCode);
}
