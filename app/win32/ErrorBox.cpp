// SPDX-License-Identifier: MIT
#include "app/win32/ErrorBox.h"

#include "app/core/ApplicationTitle.h"
#include "app/core/BoxTexts.h"
#include "app/win32/Application.h"
#include "app/win32/FatalErrorBox.h"
#include "app/win32/StopBox.h"
#include "app/win32/System.h"
#include "number/Exception.h"

#include <vector>

namespace {
// The program's top-level windows that are visible and enabled, disabled
// while a box is up and enabled again afterwards, exactly these. The
// window that was active is active again after.
class DisabledWindows
{
public:
    DisabledWindows() : active_(GetActiveWindow())
    {
        EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows_));
        for (HWND window : windows_)
            EnableWindow(window, FALSE);
    }
    ~DisabledWindows()
    {
        for (HWND window : windows_) {
            if (IsWindow(window))
                EnableWindow(window, TRUE);
        }
        if (active_ && IsWindow(active_)) {
            SetActiveWindow(active_);
            SetForegroundWindow(active_);
        }
    }
    DisabledWindows(const DisabledWindows &) = delete;
    DisabledWindows &operator=(const DisabledWindows &) = delete;

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM windows)
    {
        if (IsWindowVisible(window) && IsWindowEnabled(window))
            reinterpret_cast<std::vector<HWND> *>(windows)->push_back(window);
        return TRUE;
    }

    HWND active_;
    std::vector<HWND> windows_;
};
} // namespace

void ShowErrorBox(const std::exception_ptr &error)
{
    // A button pressed with the mouse must not stay down behind the box.
    ReleaseCapture();
    const DisabledWindows disabled;
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        ShowStopBox(ErrorBoxCaption(ApplicationTitle()), ErrorBoxText(e.Message()),
                    Application ? Application->Handle() : nullptr, false);
    } catch (...) {
        ShowFatalErrorBox(error);
    }
}

void GuardHandler(const Handler &handler)
{
    try {
        handler();
    } catch (...) {
        ShowErrorBox(std::current_exception());
    }
}
