// SPDX-License-Identifier: MIT
// Reaction benchmark, in process on the offscreen platform unless another is
// asked for: the time from a Start key press (Space on the focused Start
// button) until the result box has been repainted, over 10,000 presses; and
// the resident memory after 10 and after 100,000 presses, then after 10 and
// after 10,000 pairs of "About" and "<<".
#include "Unit1/Unit1.h"
#include "bench/InProcess.h"
#include "tests/support/ResidentMemory.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int TimedPresses = 10'000;
constexpr int FewPresses = 10;
constexpr int ManyPresses = 100'000;
constexpr int FewPairs = 10;
constexpr int ManyPairs = 10'000;

using Clock = std::chrono::steady_clock;

// Counts the paints of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class Bench
{
public:
    Bench()
    {
        form.Show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            std::fprintf(stderr, "the window was not shown\n");
            std::exit(1);
        }
        form.FocusControl(*form.BitBtn1);
        form.Edit1->installEventFilter(&counter);
    }

    // One press; the time until the result box has been painted, or a
    // negative time when the number drawn was the one already shown (the box
    // then needs no paint).
    double Press()
    {
        const std::string before = form.Edit1->Text();
        const int paints = counter.paints;
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(form.BitBtn1, Qt::Key_Space);
        if (form.Edit1->Text() == before) {
            QCoreApplication::processEvents();
            return -1;
        }
        // The paint runs, and the backing store is flushed, inside one
        // dispatch of the window's update request.
        while (counter.paints == paints)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return std::chrono::duration<double, std::micro>(Clock::now() - pressed).count();
    }

    // "About" and then "<<", each pressed with Space as the focus reaches
    // it, each followed by the repaint it asks for.
    void OpenAndCloseAbout()
    {
        form.FocusControl(*form.Button1);
        QTest::keyClick(form.Button1, Qt::Key_Space);
        QCoreApplication::processEvents();
        // The About panel leaves the focus on "<<".
        const bool opened = form.Button2->Visible() && form.Label3->Caption() != "";
        QTest::keyClick(form.Button2, Qt::Key_Space);
        QCoreApplication::processEvents();
        if (!opened || form.Button2->Visible() || form.Label3->Caption() != "") {
            std::fprintf(stderr, "the About panel did not open and close\n");
            std::exit(1);
        }
    }

private:
    TForm1 form;
    PaintCounter counter;
};

double Percentile(std::vector<double> &sorted, double p)
{
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * sorted.size()))];
}

} // namespace

int main(int argc, char *argv[])
{
    InProcessApplication application(argc, argv);

    std::vector<double> times;
    int unchanged = 0;
    {
        Bench bench;
        for (int i = 0; i < TimedPresses; ++i) {
            const double us = bench.Press();
            if (us < 0)
                ++unchanged;
            else
                times.push_back(us);
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("Start press to repainted result box, %d presses on %s (%d drew the number "
                "already shown and needed no paint):\n",
                TimedPresses, qPrintable(QGuiApplication::platformName()), unchanged);
    std::printf("  median %.1f us, 90%% %.1f us, 99%% %.1f us, max %.1f us\n",
                Percentile(times, 0.5), Percentile(times, 0.9), Percentile(times, 0.99),
                times.back());

    Bench bench;
    for (int i = 0; i < FewPresses; ++i)
        bench.Press();
    const long few = ResidentKiB();
    for (int i = FewPresses; i < ManyPresses; ++i)
        bench.Press();
    const long many = ResidentKiB();
    std::printf("Resident memory: %ld KiB after %d presses, %ld KiB after %d (%+ld KiB)\n", few,
                FewPresses, many, ManyPresses, many - few);
    for (int i = 0; i < FewPairs; ++i)
        bench.OpenAndCloseAbout();
    const long fewPairs = ResidentKiB();
    for (int i = FewPairs; i < ManyPairs; ++i)
        bench.OpenAndCloseAbout();
    const long manyPairs = ResidentKiB();
    std::printf("Resident memory: %ld KiB after %d About/\"<<\" pairs, %ld KiB after %d (%+ld "
                "KiB)\n",
                fewPairs, FewPairs, manyPairs, ManyPairs, manyPairs - fewPairs);
    return 0;
}
