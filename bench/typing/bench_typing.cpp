// SPDX-License-Identifier: MIT
// Typing benchmark, in process on the offscreen platform unless another is
// asked for: 20,000 digits typed into the bound box at once, taken in
// batches of a hundred keys between the repaints (as a flood of key events
// arrives from a display), against the same typed into a bare QLineEdit of
// the same font and size. Prints the CPU time of each, in turns, and the
// ratio of the medians. The one argument, when given, is the number of
// digits.
#include "Unit1/Unit1.h"
#include "bench/InProcess.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int DefaultDigits = 20'000;
constexpr int Batch = 100;
constexpr int Turns = 3;
int Digits = DefaultDigits;

double CpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The CPU time of typing the flood into edit, with the repaints it asks for.
double Flood(QLineEdit &edit)
{
    edit.clear();
    edit.setFocus();
    QCoreApplication::processEvents();
    const double start = CpuSeconds();
    for (int i = 0; i < Digits; ++i) {
        QTest::keyClick(&edit, Qt::Key(Qt::Key_0 + i % 10));
        if (i % Batch == Batch - 1)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const double seconds = CpuSeconds() - start;
    if (edit.text().size() != Digits) {
        std::fprintf(stderr, "%lld of %d digits arrived\n",
                     static_cast<long long>(edit.text().size()), Digits);
        std::exit(1);
    }
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    InProcessApplication application(argc, argv);
    if (argc > 1)
        Digits = std::max(Batch, std::atoi(argv[1]));

    TForm1 form;
    form.Show();
    QTest::keyClick(form.CheckBox1, Qt::Key_Space); // switches the bound box on
    QWidget bare;
    QLineEdit plain(&bare);
    plain.setGeometry(form.Edit2->geometry());
    plain.setFont(form.Edit2->font());
    bare.resize(form.ClientWidget()->size());
    bare.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(&bare) ||
        !form.Edit2->isEnabled()) {
        std::fprintf(stderr, "the windows were not shown, or the bound box is off\n");
        return 1;
    }

    std::vector<double> program, floor;
    for (int turn = 0; turn < Turns; ++turn) {
        floor.push_back(Flood(plain));
        program.push_back(Flood(*form.Edit2));
    }
    std::printf("%d digits typed in batches of %d on %s, CPU time, median of %d turns:\n", Digits,
                Batch, qPrintable(QGuiApplication::platformName()), Turns);
    std::printf("  bound box %.3f s, bare QLineEdit %.3f s, ratio %.2f\n", Median(program),
                Median(floor), Median(program) / Median(floor));
    return 0;
}
