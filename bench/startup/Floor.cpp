// SPDX-License-Identifier: MIT
// The floor for the start-up benchmark: the leanest Qt Widgets window that
// looks like the program at start, one label in the program's font and style,
// with the same settings made before the application object exists.
#include "controls/Scaling.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    SwitchOffQtScaling();
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QFont font("Times New Roman");
    font.setPixelSize(13);
    QLabel label(QString::fromUtf8("Генератор случайных чисел"));
    label.setFont(font);
    label.resize(336, 129);
    label.show();
    return application.exec();
}
