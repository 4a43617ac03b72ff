// SPDX-License-Identifier: MIT
#include "app/platform/QtStart.h"

#include "app/platform/DesktopIdentity.h"
#include "app/platform/ProgramName.h"
#include "app/platform/WindowSystem.h"
#include "controls/Scaling.h"

// Settles the name, the argument array and Qt's scaling in a base class listed before
// QApplication, so all three are ready when QApplication's constructor reads them.
QtCommandLine::QtCommandLine(std::string name) : name_(name.empty() ? ProgramName : std::move(name))
{
    arguments_[0] = name_.data();
    SwitchOffQtScaling(WindowSystemPixelRatio(), PlatformDotsPerInch);
}

QtApplication::QtApplication(std::string name)
    : QtCommandLine(std::move(name)), QApplication(count_, arguments_)
{
    TieToDesktopEntry(*this);
}
