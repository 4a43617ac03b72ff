// SPDX-License-Identifier: MIT
#include "app/win32/FatalErrorBox.h"

#include "app/core/ApplicationTitle.h"
#include "app/win32/CodeAddress.h"
#include "app/win32/StopBox.h"
#include "app/win32/System.h"
#include "number/Exception.h"

// Describes the exception together with the running executable's file name and shows the result in
// an ownerless system-modal stop box; the noexcept variant drops whatever that itself throws, so a
// last catch block can call it.
void ShowFatalErrorBox(const std::exception_ptr &error)
{
    const Text module = FileNameOfPath(FromWide(ExecutablePath()), "\\/");
    ShowStopBox("Application Error", FatalErrorText(DescribeError(error, ThrowOffset), module),
                nullptr, true);
}

void ShowFatalErrorBoxIfPossible(const std::exception_ptr &error) noexcept
{
    try {
        ShowFatalErrorBox(error);
    } catch (...) {
    }
}
