// SPDX-License-Identifier: MIT
// The layout's density under each way of asking Qt to scale, checked against
// Qt itself: an application object under the request reports its logical
// density times its device pixel ratio; the program's, started with Qt's
// scaling switched off, must lay out at that density rounded, draw at a
// device pixel ratio of 1 and, where it can, have Qt report that density as
// its logical one, which Qt's style sizes check boxes and frames by. The
// platform's own density comes from QT_FONT_DPI here (the offscreen platform
// has no Xft.dpi); Qt reads it once a process, and CTest runs each case in a
// process of its own.
#include "controls/Scaling.h"
#include "tests/support/NamedCases.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

struct DensityCase : NamedCase
{
    std::vector<std::pair<const char *, const char *>> environment;
    // Where Qt's own figure is no density at all, the program's.
    int expected = 0;
    // Whether Qt can be made to report the density as its logical one: not
    // for a screen named in QT_SCREEN_SCALE_FACTORS whose factor the platform's
    // density does not match, as the name is Qt's to match only once it runs.
    bool styleAtDensity = true;
};

const DensityCase Cases[] = {
    {"Plain", {}},
    {"FontDpi120", {{"QT_FONT_DPI", "120"}}},
    {"FontDpi144", {{"QT_FONT_DPI", "144"}}},
    {"FontDpi72", {{"QT_FONT_DPI", "72"}}},
    {"ScaleFactor2", {{"QT_SCALE_FACTOR", "2"}}},
    {"ScaleFactor125", {{"QT_SCALE_FACTOR", "1.25"}}},
    {"FractionalDensityRounded", {{"QT_SCALE_FACTOR", "1.3"}}},
    {"ScaleFactorOnFontDpi", {{"QT_FONT_DPI", "120"}, {"QT_SCALE_FACTOR", "1.5"}}},
    {"ScreenFactorPlain", {{"QT_SCREEN_SCALE_FACTORS", "2"}}},
    {"ScreenFactorPlainBesideDpi", {{"QT_FONT_DPI", "120"}, {"QT_SCREEN_SCALE_FACTORS", "2;3"}}},
    {"ScreenFactorForSecondScreen", {{"QT_FONT_DPI", "120"}, {"QT_SCREEN_SCALE_FACTORS", "1;3"}}},
    {"ScreenFactorNamedWithMatchingDpi",
     {{"QT_FONT_DPI", "192"}, {"QT_SCREEN_SCALE_FACTORS", "=2;"}}},
    {"ScreenFactorNamedOnly", {{"QT_SCREEN_SCALE_FACTORS", "=2"}}, 0, false},
    {"ScreenFactorForOtherName", {{"QT_FONT_DPI", "120"}, {"QT_SCREEN_SCALE_FACTORS", "other=2"}}},
    {"ScreenFactorOfOneKeepsDpi", {{"QT_FONT_DPI", "192"}, {"QT_SCREEN_SCALE_FACTORS", "1"}}},
    {"ScreenFactorLastWins", {{"QT_SCREEN_SCALE_FACTORS", "2;bad;=3"}}, 0, false},
    {"ScreenFactorWithScaleFactor", {{"QT_SCREEN_SCALE_FACTORS", "1.5"}, {"QT_SCALE_FACTOR", "2"}}},
    {"AutoScreenScaleFactorIgnored",
     {{"QT_FONT_DPI", "120"}, {"QT_AUTO_SCREEN_SCALE_FACTOR", "0"}}},
    {"UserSwitchedScalingOff", {{"QT_FONT_DPI", "120"}, {"QT_ENABLE_HIGHDPI_SCALING", "0"}}},
    {"UserSwitchedOffWithScreenFactor",
     {{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_SCREEN_SCALE_FACTORS", "2"}}},
    {"UserSwitchedOffWithScaleFactor",
     {{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_SCALE_FACTOR", "2"}}},
    {"RoundingPolicy", {{"QT_FONT_DPI", "144"}, {"QT_SCALE_FACTOR_ROUNDING_POLICY", "Round"}}},
    {"RoundingPolicyWithScreenFactor",
     {{"QT_FONT_DPI", "120"},
      {"QT_SCALE_FACTOR_ROUNDING_POLICY", "Round"},
      {"QT_SCREEN_SCALE_FACTORS", "1.5"}}},
    {"NoDpiAdjustment",
     {{"QT_FONT_DPI", "144"},
      {"QT_SCALE_FACTOR_ROUNDING_POLICY", "Round"},
      {"QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi"}}},
    {"ZeroScaleFactorIsNoRequest", {{"QT_FONT_DPI", "120"}, {"QT_SCALE_FACTOR", "0"}}, 120},
    {"NegativeScaleFactorIsNoRequest", {{"QT_SCALE_FACTOR", "-2"}}, 96},
    {"InfiniteScaleFactorIsNoRequest", {{"QT_SCALE_FACTOR", "inf"}}, 96},
    {"HugeScaleFactorIsNoRequest", {{"QT_SCALE_FACTOR", "1e300"}}, 96},
    {"InfiniteScreenFactorIsNoRequest", {{"QT_SCREEN_SCALE_FACTORS", "inf"}}, 96},
};

const char *const Variables[] = {
    "QT_FONT_DPI",
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_DPI_ADJUSTMENT_POLICY",
};

struct Application
{
    int argc = 1;
    char name[16] = "qt_scaling_test";
    char *argv[2] = {name, nullptr};
    QGuiApplication application{argc, argv};
};

int FontDpi()
{
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    return dpi > 0 ? dpi : 96;
}

class Density : public ::testing::TestWithParam<DensityCase>
{};

TEST_P(Density, IsWhatQtWouldScaleTo)
{
    for (const char *variable : Variables)
        qunsetenv(variable);
    for (const auto &[variable, value] : GetParam().environment)
        qputenv(variable, value);
    double qts = GetParam().expected;
    if (qts == 0) {
        const Application plain;
        const QScreen *screen = plain.application.primaryScreen();
        ASSERT_NE(screen, nullptr);
        qts = screen->logicalDotsPerInchY() * screen->devicePixelRatio();
    }

    SwitchOffQtScaling(1, FontDpi);
    const Application program;
    const QScreen *screen = program.application.primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(DisplayDensity(), std::lround(qts));
    EXPECT_DOUBLE_EQ(screen->devicePixelRatio(), 1.0);
    if (GetParam().styleAtDensity) {
        EXPECT_NEAR(screen->logicalDotsPerInchY(), qts, 1e-9);
    }
}

NAMED_CASES(Density, Cases);

} // namespace
