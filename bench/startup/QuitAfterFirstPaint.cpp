// Linked into the start-up benchmark builds only. When the application object
// is constructed, it starts watching for the first paint of a top-level
// window; once that paint has been flushed it prints the monotonic clock and
// the peak resident memory so far, and ends the event loop. The program's own
// main() runs unchanged around it.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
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

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow() && !widget->size().isEmpty()) {
                seen_ = true;
                // The children paint and the backing store is flushed in this
                // same pass; the queued call runs after it.
                QMetaObject::invokeMethod(
                    this,
                    [] {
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
    bool seen_ = false;
};

// The peak once more on the way out, shutdown included.
struct ExitReport
{
    ~ExitReport() { Report("peak-kib", PeakResidentKiB()); }
} exitReport;

void StartWatching()
{
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintWatcher(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatching)
