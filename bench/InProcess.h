// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Scaling.h"

#include <QApplication>

// The application object of a benchmark that works the main window in its
// own process. Qt starts with the program's own settings, on the offscreen
// platform unless QT_QPA_PLATFORM names another (xcb with a DISPLAY measures
// on an X server).
class InProcessApplication : public QApplication
{
public:
    InProcessApplication(int &argc, char **argv) : QApplication(BeforeQt(argc), argv) {}

private:
    // What must be settled before the application object exists.
    static int &BeforeQt(int &argc)
    {
        SwitchOffQtScaling();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
};
