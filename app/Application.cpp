// SPDX-License-Identifier: MIT
#include "app/Application.h"

#include "app/ApplicationTitle.h"
#include "app/DesktopIdentity.h"
#include "app/ErrorBox.h"
#include "app/ProgramName.h"
#include "app/QtTranslations.h"
#include "app/TaskName.h"
#include "controls/Cp1251.h"
#include "controls/Guard.h"
#include "controls/Picture.h"
#include "resources/Pictures.h"

#include <QIcon>

#include <string>

#if defined(Q_OS_WIN)
#define NOMINMAX
#include <windows.h>
#endif

TApplication *Application = nullptr;

namespace {
// The title is derived once, before Qt is given its command line, into the
// one place the error box and the task name read it from.
const Text &DeriveApplicationTitle()
{
    SetApplicationTitle(ApplicationTitleFromPath(ExecutablePath()));
    return ApplicationTitle();
}

// Qt reads options such as -style, -platform or -geometry from the command
// line it is given; it is given none. The program's name stands first, where
// the window system takes the instance part of the window class from.
int &FixedArgumentCount()
{
    static int count = 1;
    return count;
}

char **FixedArguments(const Text &title)
{
    static std::string name = ToQString(title).toLocal8Bit().toStdString();
    if (name.empty())
        name = ProgramName;
    static char *arguments[] = {name.data(), nullptr};
    return arguments;
}
} // namespace

TApplication::TApplication()
    : QApplication(FixedArgumentCount(), FixedArguments(DeriveApplicationTitle()))
{
    Application = this;
    setApplicationName(ToQString(ApplicationTitle()));
    TieToDesktopEntry(*this);
    LoadQtTranslations(*this);
    setWindowIcon(QIcon(LoadResourcePixmap(Pictures::Icon)));
    // Closing the main form ends the loop (see notify), whatever other
    // windows are open then.
    setQuitOnLastWindowClosed(false);
    // Every handler of the program's controls runs inside the shell's guard,
    // which shows what escapes it in an error box.
    SetHandlerGuard(GuardHandler);
    // Nothing answers Qt's commitDataRequest: a session-end query is answered
    // yes, as there is never anything to save.
}

TApplication::~TApplication()
{
    DestroyForms();
    SetHandlerGuard({});
    Application = nullptr;
}

void TApplication::AddForm(QWidget *form, std::function<void()> show)
{
    forms_.push_back(form);
    if (!mainForm_) {
        mainForm_ = form;
        showMainForm_ = std::move(show);
    }
}

void TApplication::ShowMainForm()
{
    SetTaskName(mainForm_, ApplicationTitle());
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
    SetTaskName(mainForm_, ApplicationTitle());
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
    std::vector<QPointer<QWidget>> forms;
    forms.swap(forms_);
    for (const QPointer<QWidget> &form : forms)
        delete form.data();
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
                SetTaskName(mainForm_, ApplicationTitle());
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
