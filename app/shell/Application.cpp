// SPDX-License-Identifier: MIT
#include "app/shell/Application.h"

#include "app/platform/ExecutablePath.h"
#include "app/platform/QtTranslations.h"
#include "app/platform/TaskName.h"
#include "app/shell/ApplicationTitle.h"
#include "app/shell/ErrorBox.h"
#include "controls/Cp1251.h"
#include "controls/Picture.h"
#include "controls/core/Guard.h"
#include "resources/Pictures.h"

#include <QIcon>

#include <string>

TApplication *Application = nullptr;

namespace {
// The title is derived once, before Qt is given its command line, into the
// one place the error box and the task name read it from.
const Text &DeriveApplicationTitle()
{
    SetApplicationTitle(ApplicationTitleFromPath(ExecutablePath()));
    return ApplicationTitle();
}

// The title as the first word of Qt's command line.
std::string NameForQt(const Text &title)
{
    return ToQString(title).toLocal8Bit().toStdString();
}
} // namespace

TApplication::TApplication() : QtApplication(NameForQt(DeriveApplicationTitle()))
{
    Application = this;
    setApplicationName(ToQString(ApplicationTitle()));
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
    SetTaskName(mainForm_, ApplicationTitle());
}

ExitCode TApplication::Run()
{
    if (!mainForm_)
        return ExitCode::Closed;
    ShowMainForm();
    exec();
    return ExitCode::Closed;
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
