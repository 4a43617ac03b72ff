// SPDX-License-Identifier: MIT
#include "app/ErrorBox.h"

#include "app/ApplicationTitle.h"
#include "app/FatalErrorBox.h"
#include "controls/Cp1251.h"
#include "number/Exception.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {
constexpr std::size_t MaxCaptionLength = 63;

// A button pressed with the mouse must not stay down behind the box.
void ReleaseMouseCapture()
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isDown())
            button->setDown(false);
    }
}

// The program's top-level windows that are visible and enabled, disabled
// while the box is up and enabled again afterwards, exactly these.
class DisabledWindows
{
public:
    DisabledWindows()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isEnabled())
                windows_.emplace_back(window);
        }
        for (const QPointer<QWidget> &window : windows_)
            window->setEnabled(false);
    }
    ~DisabledWindows()
    {
        for (const QPointer<QWidget> &window : windows_) {
            if (window)
                window->setEnabled(true);
        }
    }
    DisabledWindows(const DisabledWindows &) = delete;
    DisabledWindows &operator=(const DisabledWindows &) = delete;

private:
    std::vector<QPointer<QWidget>> windows_;
};

// The active window and the control in it that had the focus; disabling the
// window takes the focus away, so both are noted before.
class ActiveWindowKeeper
{
public:
    ActiveWindowKeeper()
        : window_(QApplication::activeWindow()), focus_(window_ ? window_->focusWidget() : nullptr)
    {}
    void Restore() const
    {
        if (!window_)
            return;
        window_->activateWindow();
        if (focus_ && focus_->window() == window_ && focus_->isEnabled() && focus_->isVisible())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

void ShowProgramErrorBox(const Exception &error)
{
    const Text caption = ApplicationTitle().substr(0, MaxCaptionLength);
    const DisabledWindows disabled;
    QMessageBox box(QMessageBox::Critical, ToQString(caption),
                    ToQString(ErrorBoxText(error.Message())), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
} // namespace

Text ErrorBoxText(const Text &message)
{
    return message.substr(0, MaxTextLength) + '.';
}

void ShowErrorBox(const std::exception_ptr &error)
{
    ReleaseMouseCapture();
    // After either box the window that was active is active again, so the
    // program goes on where it was.
    const ActiveWindowKeeper active;
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        ShowProgramErrorBox(e);
    } catch (...) {
        ShowFatalErrorBox(error);
    }
    active.Restore();
}

void GuardHandler(const Handler &handler)
{
    try {
        handler();
    } catch (...) {
        ShowErrorBox(std::current_exception());
    }
}
