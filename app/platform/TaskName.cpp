// SPDX-License-Identifier: MIT
#include "app/platform/TaskName.h"

#include "controls/Cp1251.h"

#include <QGuiApplication>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
// Qt writes _NET_WM_ICON_NAME for the icon text but leaves WM_ICON_NAME
// alone, which window managers without the extended hints read. Xlib encodes
// it as the old property wants: STRING for Latin-1, COMPOUND_TEXT otherwise.
void SetIconNameProperty(QWidget *window, const QString &name)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display() || !window->testAttribute(Qt::WA_WState_Created))
        return;
    Display *display = x11->display();
    QByteArray utf8 = name.toUtf8();
    char *list[] = {utf8.data()};
    XTextProperty property = {};
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) < Success)
        return;
    XSetWMIconName(display, static_cast<Window>(window->winId()), &property);
    XFree(property.value);
    XFlush(display);
}
} // namespace

void SetTaskName(QWidget *window, const Text &title)
{
    const QString name = ToQString(title);
    window->setWindowIconText(name);
    SetIconNameProperty(window, name);
}
