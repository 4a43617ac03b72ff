// SPDX-License-Identifier: MIT
#include "app/shell/ErrorBox.h"

#include "app/core/BoxTexts.h"
#include "app/platform/StopBox.h"
#include "app/shell/ApplicationTitle.h"
#include "app/shell/FatalErrorBox.h"
#include "number/Exception.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {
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

// A picture of a window as it looked when the box came up, laid over the
// window while the window is disabled. A disabled window takes no input, but
// the window system draws its controls as before; Qt would grey them all.
// The controls stay as they are under the picture, a control that was
// disabled of its own keeps its grey in it.
class FrozenLook : public QWidget
{
public:
    explicit FrozenLook(QWidget &window) : QWidget(&window), picture_(window.grab())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(QRect(QPoint(0, 0), window.size()));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
};

// The program's top-level windows that are visible and enabled, disabled
// while the box is up and enabled again afterwards, exactly these.
class DisabledWindows
{
public:
    DisabledWindows()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isEnabled())
                windows_.push_back({window, nullptr});
        }
        for (Disabled &disabled : windows_) {
            disabled.look = new FrozenLook(*disabled.window);
            disabled.window->setEnabled(false);
        }
    }
    ~DisabledWindows()
    {
        for (const Disabled &disabled : windows_) {
            if (disabled.window)
                disabled.window->setEnabled(true);
            delete disabled.look.data();
        }
    }
    DisabledWindows(const DisabledWindows &) = delete;
    DisabledWindows &operator=(const DisabledWindows &) = delete;

private:
    struct Disabled
    {
        QPointer<QWidget> window;
        QPointer<FrozenLook> look;
    };
    std::vector<Disabled> windows_;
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
    const DisabledWindows disabled;
    StopBox box(ErrorBoxCaption(ApplicationTitle()), ErrorBoxText(error.Message()));
    box.exec();
}
} // namespace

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
