// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include "app/Application.h"
#include "app/CodeAddress.h"
#include "app/DisplayWatch.h"
#include "app/ExitCode.h"
#include "app/FatalErrorBox.h"
#include "app/Inheritance.h"
#include "app/OwnStack.h"
#include "app/RuntimeErrorBox.h"
#include "app/StackOverflow.h"
#include "app/Starvation.h"
#include "app/Termination.h"
#include "app/WindowSystem.h"
#include "app/WindowSystemProbe.h"
#include "controls/Scaling.h"

#include <QApplication>

#include <memory>

int RunProgram(int argc, char *argv[], const std::function<void(TApplication &)> &createForms)
{
    SettleInheritance(argc, argv);
    SwitchOffQtScaling();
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

    std::unique_ptr<TApplication> application;
    try {
        const WindowSystemProbe probe(ExitCode::CannotRun);
        application = std::make_unique<TApplication>();
    } catch (...) {
        // Without the application object there is nothing to show a box with.
        CloseSetUpConnection();
        ReportUnshownError(std::current_exception());
        return ToInt(ExitCode::FatalError);
    }
    CloseSetUpConnection();
    EndUnlessScreenPaintable(ExitCode::CannotRun);
    // A thread that cannot start is the system giving too little, at any
    // time: the same ending as while the application object is made.
    WatchThreadStarts(ExitCode::CannotRun);
    // Ended from outside, the program closes its windows: the main window's
    // close ends the loop and shutdown follows, as when the user closes it.
    const TerminationWatch termination([] { QApplication::closeAllWindows(); });

    ExitCode exitCode = ExitCode::Closed;
    try {
        createForms(*application);
        exitCode = application->Run();
    } catch (...) {
        ShowFatalErrorBoxOrReport(std::current_exception());
        exitCode = ExitCode::FatalError;
    }
    try {
        application->DestroyForms();
    } catch (...) {
        ShowFatalErrorBoxOrReport(std::current_exception());
        exitCode = ExitCode::FatalError;
    }
    EndBeforeConnectionTearDown(exitCode);
    application.reset();
    return ToInt(exitCode);
}
