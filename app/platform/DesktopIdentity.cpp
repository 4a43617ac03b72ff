// SPDX-License-Identifier: MIT
#include "app/platform/DesktopIdentity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <string>

#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

const char *const ApplicationId = NUMGEN_APP_ID;

namespace {
// Qt writes WM_CLASS when it creates a window, with the application name
// (the title) as the class; the class is rewritten before the window is
// mapped, which is when window managers read it. The instance is kept as Qt
// chose it.
void SetWindowClass(QWindow &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return;
    Display *display = x11->display();
    const auto id = static_cast<Window>(window.winId());
    XClassHint current = {};
    if (!XGetClassHint(display, id, &current))
        return;
    std::string applicationClass = ApplicationId;
    XClassHint wanted = {current.res_name, applicationClass.data()};
    XSetClassHint(display, id, &wanted);
    XFree(current.res_name);
    XFree(current.res_class);
}

class WindowClassSetter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType() &&
            static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            auto &window = static_cast<QWindow &>(*watched);
            if (!window.parent())
                SetWindowClass(window);
        }
        return false;
    }
};
} // namespace

void TieToDesktopEntry(QGuiApplication &application)
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        application.installEventFilter(new WindowClassSetter(&application));
}
