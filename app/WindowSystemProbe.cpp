// SPDX-License-Identifier: MIT
#include "app/WindowSystemProbe.h"

#include "app/DisplayWatch.h"
#include "app/Starvation.h"
#include "app/WindowSystem.h"

#include <cstdlib>

namespace {
WindowSystemProbe *activeProbe = nullptr;
int failureExitCode = 255;
} // namespace

WindowSystemProbe::WindowSystemProbe(int exitCodeOnFailure)
{
    failureExitCode = exitCodeOnFailure;
    activeProbe = this;
    previous_ = qInstallMessageHandler(&WindowSystemProbe::Handle);
}

WindowSystemProbe::~WindowSystemProbe()
{
    qInstallMessageHandler(previous_);
    activeProbe = nullptr;
    for (const HeldMessage &message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous_)
            previous_(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

void WindowSystemProbe::Handle(QtMsgType type, const QMessageLogContext &context,
                               const QString &text)
{
    // Qt's only fatal error while it starts is a window system it cannot
    // reach (no display, no usable platform plugin). Qt's own report of it
    // is several lines about reinstalling; one line says what was missing.
    EndOnThreadFailure(type, text, failureExitCode);
    EndOnConnectionBroke(type, text);
    if (type == QtFatalMsg) {
        EndIfXDisplayGone();
        ReportWindowSystemFailure();
        std::_Exit(failureExitCode);
    }
    if (activeProbe)
        activeProbe->held_.push_back({type, context.category ? context.category : "", text});
}
