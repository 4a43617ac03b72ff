// SPDX-License-Identifier: MIT
// A small program built on the shell, with a stand-in main form, for the exit
// code tests. SHELL_CHILD_SCENARIO picks what goes wrong:
//   (unset)       nothing: the form shows until it is closed;
//   failing-form  the form's construction throws;
//   stack         a handler exhausts the stack once the loop runs;
//   bad-pointer   a handler writes through a wild pointer once the loop runs;
//   report-focus  nothing, and every change of focus is written to stdout;
//   unshown-error no application object is made, so no box can show the
//                 error that escapes: it is reported on standard error.
#include "app/core/ExitCode.h"
#include "app/shell/Application.h"
#include "app/shell/FatalErrorBox.h"
#include "app/shell/Program.h"
#include "controls/Cp1251.h"
#include "controls/core/Guard.h"
#include "number/Exception.h"
#include "tests/app/StandInForm.h"

#include <QTimer>

#include <cstdio>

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

class FailingForm : public StandInForm
{
public:
    explicit FailingForm(QWidget *owner = nullptr) : StandInForm(owner)
    {
        throw EConvertError("The form cannot be built");
    }
};

class OverflowingForm : public StandInForm
{
public:
    explicit OverflowingForm(QWidget *owner = nullptr) : StandInForm(owner)
    {
        QTimer::singleShot(0, this, [] { RunHandler([] { Recurse(0); }); });
    }
};

class WildForm : public StandInForm
{
public:
    explicit WildForm(QWidget *owner = nullptr) : StandInForm(owner)
    {
        QTimer::singleShot(0, this, [] {
            RunHandler([] {
                volatile int *wild = reinterpret_cast<int *>(sizeof(int));
                *wild = 1;
            });
        });
    }
};
} // namespace

int main(int argc, char *argv[])
{
    const QByteArray scenario = qgetenv("SHELL_CHILD_SCENARIO");
    if (scenario == "unshown-error") {
        ReportUnshownError(
            std::make_exception_ptr(EConvertError(FromUtf8("Нет памяти\nдля окна"))));
        return ToInt(ExitCode::FatalError);
    }
    return RunProgram(argc, argv, [&scenario](TApplication &application) {
        if (scenario == "failing-form")
            application.CreateForm<FailingForm>();
        else if (scenario == "stack")
            application.CreateForm<OverflowingForm>();
        else if (scenario == "bad-pointer")
            application.CreateForm<WildForm>();
        else
            application.CreateForm<StandInForm>();
        if (scenario == "report-focus") {
            QObject::connect(
                &application, &QApplication::focusChanged, [](QWidget *, QWidget *now) {
                    std::printf("focus %s\n", now ? qPrintable(now->objectName()) : "none");
                    std::fflush(stdout);
                });
        }
    });
}
