// SPDX-License-Identifier: MIT
// Shows the main window on its own, for looking at it under an X server:
//   form1_viewer            runs until the window is closed
//   form1_viewer FILE.png   saves the client area into FILE.png and ends
#include "Unit1/Unit1.h"
#include "controls/Scaling.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

int main(int argc, char *argv[])
{
    SwitchOffQtScaling();
    QApplication application(argc, argv);
    TForm1 form;
    form.Show();
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(0, &form, [&form, path] {
            form.grab().save(path);
            QApplication::quit();
        });
    }
    return application.exec();
}
