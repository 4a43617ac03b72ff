// SPDX-License-Identifier: MIT
// Linked into the start-up benchmark builds only. When the application object
// is constructed, it starts watching for the first paint of a top-level
// window (its first expose); once that paint has been flushed it prints the
// monotonic clock and the peak resident memory so far, and ends the event
// loop. The program's own main() runs unchanged around it. It also prints the
// clock when the application object is done, when the window is first shown
// and when it is first exposed, to split the start-up into phases.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// VmHWM of /proc/self/status in KiB: the peak resident set of this process
// image, not counting the process that started it.
long PeakResidentKiB()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

void Report(const char *what, long long value)
{
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", what, value);
    (void)!write(STDOUT_FILENO, line, static_cast<size_t>(length));
}

class FirstPaintWatcher : public QObject
{
public:
    using QObject::QObject;

    // A top-level widget paints when its window is exposed: the widgets
    // paint into the backing store and it is flushed while the expose event
    // is handled. (The form itself may get no paint event at all, covered as
    // it is by its controls.) The queued call runs after that.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !shown_) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow() && !widget->size().isEmpty()) {
                shown_ = true;
                Report("show-ns", MonotonicNanoseconds());
            }
        }
        if (event->type() == QEvent::Expose && !seen_) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isTopLevel() && !window->geometry().isEmpty()) {
                seen_ = true;
                Report("expose-ns", MonotonicNanoseconds());
                QMetaObject::invokeMethod(
                    this,
                    [window] {
                        if (!window->isExposed())
                            std::_Exit(3); // not the painted window after all
                        Report("first-paint-ns", MonotonicNanoseconds());
                        Report("peak-kib", PeakResidentKiB());
                        QCoreApplication::quit();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool shown_ = false;
    bool seen_ = false;
};

// The peak once more on the way out, shutdown included.
struct ExitReport
{
    ~ExitReport() { Report("peak-kib", PeakResidentKiB()); }
} exitReport;

void StartWatching()
{
    Report("application-ns", MonotonicNanoseconds());
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintWatcher(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatching)
