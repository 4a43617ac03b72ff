// SPDX-License-Identifier: MIT
// The floor for the start-up benchmark: the leanest Qt Widgets window that
// looks like the program at start, one label in the program's font and style,
// with the same settings made before the application object exists.
#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

#include <cstdlib>

int main(int argc, char *argv[])
{
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    unsetenv("QT_SCALE_FACTOR");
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
