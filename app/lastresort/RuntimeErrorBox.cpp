// SPDX-License-Identifier: MIT
#include "app/lastresort/RuntimeErrorBox.h"

#include "app/core/ErrorDescription.h"
#include "app/core/ExitCode.h"
#include "app/lastresort/CodeAddress.h"
#include "app/lastresort/OwnStack.h"
#include "app/platform/ProgramName.h"
#include "app/platform/QtStart.h"
#include "app/platform/StopBox.h"
#include "app/platform/Termination.h"
#include "app/platform/WindowSystem.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <csignal>

namespace {
bool IsFailureCode(std::string_view text)
{
    return text.size() == 3 && text.find_first_not_of("0123456789") == std::string_view::npos &&
           text != "000";
}

bool IsCodeAddress(std::string_view text)
{
    static constexpr std::string_view hex = "0123456789ABCDEF";
    if (text.size() != 9 || text[4] != ':')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 4 && hex.find(text[i]) == std::string_view::npos)
            return false;
    }
    return true;
}
} // namespace

bool IsRuntimeErrorMode(int argc, char *argv[])
{
    return argc == 4 && std::string_view(argv[1]) == RuntimeErrorArgument &&
           IsFailureCode(argv[2]) && IsCodeAddress(argv[3]);
}

namespace {
int ShowRuntimeErrorBox(int failureCode, std::uintptr_t offset)
{
    const auto exitCode = static_cast<ExitCode>(failureCode);
    const auto application = StartQt<QtApplication>(exitCode, ProgramName);
    const Text text = RuntimeErrorText(failureCode, offset);
    // The box has no caption of the program's own; "Error" is what the system
    // puts on a box without one.
    StopBox box("Error", text);
    // Ended from outside, the box closes as if answered.
    const TerminationWatch termination([&box] { box.close(); });
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    EndBeforeConnectionTearDown(exitCode);
    return failureCode;
}
} // namespace

int RunRuntimeErrorMode(char *argv[])
{
    const int failureCode = std::atoi(argv[2]);
    // The fault handler ran with the fault signal blocked, and an exec keeps
    // the signal mask.
    sigset_t faultSignals;
    sigemptyset(&faultSignals);
    sigaddset(&faultSignals, SIGSEGV);
    sigprocmask(SIG_UNBLOCK, &faultSignals, nullptr);
    const std::uintptr_t offset =
        std::strtoul(std::string(argv[3]).erase(4, 1).c_str(), nullptr, 16);
    InstallTerminationHandler();
    // This image inherits the stack limit under which the stack ran out, so
    // the box gets a stack of its own.
    return RunOnOwnStack(BoxStackSize, [failureCode, offset] {
        try {
            return ShowRuntimeErrorBox(failureCode, offset);
        } catch (...) {
            // Not even the box could be made; the exit code still tells.
            return failureCode;
        }
    });
}
