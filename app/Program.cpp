// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include "app/Application.h"
#include "app/CodeAddress.h"
#include "app/DisplayWatch.h"
#include "app/FatalErrorBox.h"
#include "app/Inheritance.h"
#include "app/OwnStack.h"
#include "app/RuntimeErrorBox.h"
#include "app/StackOverflow.h"
#include "app/Starvation.h"
#include "app/Termination.h"
#include "app/WindowSystem.h"
#include "app/WindowSystemProbe.h"

#include <QApplication>
#include <QtGlobal>

#include <memory>

namespace {
constexpr int ExitNormal = 0;
constexpr int ExitFatalError = 1;
constexpr int ExitNoWindowSystem = 255;

// The program keeps to its own pixel sizes and density rule, so Qt must not
// scale; this has to be settled before the application object exists.
void SwitchOffQtScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
}
} // namespace

int RunProgram(int argc, char *argv[], const std::function<void(TApplication &)> &createForms)
{
    SettleInheritance(argc, argv);
    SwitchOffQtScaling();
    KeepThreadStacksRoomy();
    if (IsRuntimeErrorMode(argc, argv))
        return RunRuntimeErrorMode(argv);

    if (!ChooseWindowSystem()) {
        ReportWindowSystemFailure();
        return ExitNoWindowSystem;
    }
    EndUnlessXDisplayAnswers(ExitNoWindowSystem);
    WatchXDisplayLoss(ExitNoWindowSystem);
    NoteExecutableMapping();
    InstallStackOverflowHandler();
    InstallTerminationHandler();

    std::unique_ptr<TApplication> application;
    try {
        const WindowSystemProbe probe(ExitNoWindowSystem);
        application = std::make_unique<TApplication>();
    } catch (...) {
        // Without the application object there is nothing to show a box with.
        CloseSetUpConnection();
        ReportUnshownError(std::current_exception());
        return ExitFatalError;
    }
    CloseSetUpConnection();
    EndUnlessScreenPaintable(ExitNoWindowSystem);
    // A thread that cannot start is the system giving too little, at any
    // time: the same ending as while the application object is made.
    WatchThreadStarts(NoRoomToStartExitCode);
    // Ended from outside, the program closes its windows: the main window's
    // close ends the loop and shutdown follows, as when the user closes it.
    const TerminationWatch termination([] { QApplication::closeAllWindows(); });

    int exitCode = ExitNormal;
    try {
        createForms(*application);
        exitCode = application->Run();
    } catch (...) {
        ShowFatalErrorBoxOrReport(std::current_exception());
        exitCode = ExitFatalError;
    }
    try {
        application->DestroyForms();
    } catch (...) {
        ShowFatalErrorBoxOrReport(std::current_exception());
        exitCode = ExitFatalError;
    }
    EndBeforeConnectionTearDown(exitCode);
    application.reset();
    return exitCode;
}
