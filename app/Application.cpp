// SPDX-License-Identifier: MIT
#include "app/Application.h"

#include "app/ApplicationTitle.h"
#include "app/DesktopIdentity.h"
#include "app/ErrorBox.h"
#include "app/TaskName.h"
#include "controls/Cp1251.h"
#include "controls/Guard.h"
#include "controls/Picture.h"

#include <QIcon>

#include <string>

#if defined(Q_OS_WIN)
#define NOMINMAX
#include <windows.h>
#endif

TApplication *Application = nullptr;

namespace {
const Text &DerivedTitle()
{
    static const Text title = ApplicationTitleFromPath(ExecutablePath());
    return title;
}

// Qt reads options such as -style, -platform or -geometry from the command
// line it is given; it is given none. The program's name stands first, where
// the window system takes the instance part of the window class from.
int &FixedArgumentCount()
{
    static int count = 1;
    return count;
}

char **FixedArguments()
{
    static std::string name = ToQString(DerivedTitle()).toLocal8Bit().toStdString();
    if (name.empty())
        name = "numgen";
    static char *arguments[] = {name.data(), nullptr};
    return arguments;
}
} // namespace

TApplication::TApplication()
    : QApplication(FixedArgumentCount(), FixedArguments()), title_(DerivedTitle())
{
    Application = this;
    SetApplicationTitle(title_);
    setApplicationName(ToQString(title_));
    TieToDesktopEntry(*this);
    setWindowIcon(QIcon(LoadResourcePixmap(":/resources/mainicon.png")));
    // Closing the main form ends the loop (see notify), whatever other
    // windows are open then.
    setQuitOnLastWindowClosed(false);
    // A session-end query is answered yes: nothing here cancels it, and there
    // is nothing to save.
    SetHandlerGuard(GuardHandler);
}

TApplication::~TApplication()
{
    DestroyForms();
    SetHandlerGuard({});
    Application = nullptr;
}

void TApplication::AddForm(QWidget *form, std::function<void()> clearReference,
                           std::function<void()> show)
{
    forms_.push_back({form, std::move(clearReference)});
    if (!mainForm_) {
        mainForm_ = form;
        showMainForm_ = std::move(show);
    }
}

void TApplication::ShowMainForm()
{
    SetTaskName(mainForm_, title_);
    showMainForm_();
    // The main form starts in its normal state whatever state the program
    // was started in.
    if (mainForm_->windowState() &
        (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        mainForm_->setWindowState(Qt::WindowNoState);
        showMainForm_();
    }
#if defined(Q_OS_WIN)
    // Windows applies the start-up show command to a program's first shown
    // window in place of the one asked for; the second call is obeyed.
    const auto window = reinterpret_cast<HWND>(mainForm_->winId());
    if (IsIconic(window) || IsZoomed(window))
        ShowWindow(window, SW_SHOWNORMAL);
#endif
    SetTaskName(mainForm_, title_);
}

int TApplication::Run()
{
    if (!mainForm_)
        return 0;
    ShowMainForm();
    exec();
    return 0;
}

void TApplication::DestroyForms()
{
    // The main form goes first, as it was created first.
    std::vector<OwnedForm> forms;
    forms.swap(forms_);
    for (OwnedForm &owned : forms) {
        delete owned.form.data();
        if (owned.clearReference)
            owned.clearReference();
    }
    mainForm_ = nullptr;
    showMainForm_ = nullptr;
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (receiver == mainForm_ && mainForm_) {
            if (event->type() == QEvent::Close && event->isAccepted()) {
                // The main form is not destroyed now: the loop ends when it
                // takes the posted quit, and handles what comes before it.
                QMetaObject::invokeMethod(
                    this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            } else if (event->type() == QEvent::WinIdChange) {
                SetTaskName(mainForm_, title_);
            }
        }
        return handled;
    } catch (...) {
        // The last net: an error that escaped the handling of an event
        // without passing the layer's guard.
        try {
            ShowErrorBox(std::current_exception());
        } catch (...) {
        }
        return true;
    }
}
