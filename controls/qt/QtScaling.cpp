// SPDX-License-Identifier: MIT
#include "controls/QtScaling.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// The density at which Qt's platforms on this system (xcb, wayland,
// offscreen) draw at a device pixel ratio of 1.
constexpr double BaseDotsPerInch = 96;

bool IsOne(double factor)
{
    return qFuzzyCompare(factor, 1.0);
}

bool Named(const QString &value, const char *name)
{
    return value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Qt gives the plain entries of QT_SCREEN_SCALE_FACTORS to its screens in
// turn; so many entries leave no screen out.
constexpr int MostScreens = 16;

// Calls use(place, name, factor) for each valid entry of QT_SCREEN_SCALE_FACTORS:
// "factor" for the screen at its place among the valid entries, or
// "name=factor" (name not null).
template <class Use> void ForEachScreenFactor(const QString &list, Use use)
{
    int place = -1;
    for (const QStringView entry : QStringView(list).split(u';')) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        bool ok = false;
        const double factor = entry.mid(equals + 1).toDouble(&ok);
        if (!ok || !(factor > 0) || !std::isfinite(factor))
            continue;
        ++place;
        use(place, equals < 0 ? QStringView() : entry.left(equals), factor);
    }
}

// The factor that QT_SCREEN_SCALE_FACTORS gives the screen; a later entry
// overrides an earlier one.
std::optional<double> ScreenFactor(const QString &list, const QtScreenFacts &screen)
{
    std::optional<double> found;
    ForEachScreenFactor(list, [&](int place, QStringView name, double factor) {
        if (name.isNull() ? place == screen.index : name == screen.name)
            found = factor;
    });
    return found;
}

// Qt's screen factor from the platform's density, rounded by the policy;
// Qt never scales below 1 this way.
double RoundedFactor(double raw, const QString &policy)
{
    double rounded = raw;
    if (Named(policy, "Round"))
        rounded = std::round(raw);
    else if (Named(policy, "Ceil"))
        rounded = std::ceil(raw);
    else if (Named(policy, "Floor"))
        rounded = std::floor(raw);
    else if (Named(policy, "RoundPreferFloor"))
        rounded = raw - std::floor(raw) < 0.75 ? std::floor(raw) : std::ceil(raw);
    return std::max(rounded, 1.0);
}

// The logical density that Qt reports where it scales by rounded in place
// of raw: by default it makes up the difference.
bool AlwaysAdjusts(const QString &policy)
{
    return !Named(policy, "DontAdjustDpi") && !Named(policy, "AdjustUpOnly");
}

double AdjustedDotsPerInch(double raw, double rounded, const QString &policy)
{
    const double adjustment = raw / rounded;
    if (Named(policy, "DontAdjustDpi") || (Named(policy, "AdjustUpOnly") && adjustment < 1))
        return BaseDotsPerInch;
    return BaseDotsPerInch * adjustment;
}

QByteArray Number(double value)
{
    return QByteArray::number(value, 'g', 17);
}
} // namespace

QtScalingRequest QtScalingRequest::FromEnvironment()
{
    QtScalingRequest request;
    bool numeric = false;
    const int enabled = qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING", &numeric);
    request.enabled = !numeric || enabled > 0;
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // Qt would take a factor of 0, below 0 or infinite too, and draw nothing
    // usable; such a factor is no request.
    if (ok && factor > 0 && std::isfinite(factor))
        request.factor = factor;
    request.screenFactors = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    request.roundingPolicy = qEnvironmentVariable("QT_SCALE_FACTOR_ROUNDING_POLICY");
    request.dpiAdjustmentPolicy = qEnvironmentVariable("QT_DPI_ADJUSTMENT_POLICY");
    return request;
}

double QtScaledDensity(const QtScalingRequest &request, const QtScreenFacts &screen)
{
    const std::optional<double> given = ScreenFactor(request.screenFactors, screen);
    // A screen factor of 1 counts only beside another screen's factor,
    // which a request for one screen's density cannot tell; Qt then uses
    // the platform's.
    const bool screenFactorSet = given && !IsOne(*given);
    const double raw = screen.dotsPerInch / BaseDotsPerInch;
    const double rounded = request.enabled ? RoundedFactor(raw, request.roundingPolicy) : 1;
    const double screenFactor = screenFactorSet ? *given : rounded;
    if (IsOne(request.factor) && !screenFactorSet && IsOne(rounded))
        return screen.dotsPerInch * screen.pixelRatio; // Qt does not scale at all
    const double dotsPerInch = request.enabled
                                   ? AdjustedDotsPerInch(raw, rounded, request.dpiAdjustmentPolicy)
                                   : screen.dotsPerInch / screenFactor;
    return dotsPerInch * request.factor * screenFactor * screen.pixelRatio;
}

bool ScalesUniformly(const QtScalingRequest &request)
{
    bool screenFactors = false;
    ForEachScreenFactor(request.screenFactors,
                        [&](int, QStringView, double) { screenFactors = true; });
    return !screenFactors && AlwaysAdjusts(request.dpiAdjustmentPolicy);
}

QtUnscaledStart UnscaledStart(const QtScalingRequest &request, int windowSystemRatio,
                              double platformDotsPerInch)
{
    const double ratio = std::max(windowSystemRatio, 1);
    // How far Qt's logical density is to come out above the platform's.
    double multiplier = 1;
    if (ScalesUniformly(request))
        multiplier = request.factor * ratio;
    else if (platformDotsPerInch > 0)
        multiplier = QtScaledDensity(request, {platformDotsPerInch, ratio, QString(), 0}) /
                     platformDotsPerInch;
    // A density that no layout is drawn at asks for nothing; Qt's own
    // arithmetic would overflow on the way.
    const double density = multiplier * BaseDotsPerInch;
    if (!(density >= 1 && density <= MostDensity))
        multiplier = 1;
    return {multiplier / ratio, 1 / multiplier};
}

void QtUnscaledStart::PutInEnvironment() const
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (IsOne(globalFactor))
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", Number(globalFactor));
    if (IsOne(screenFactor))
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    else
        qputenv("QT_SCREEN_SCALE_FACTORS",
                QByteArrayList(MostScreens, Number(screenFactor)).join(';'));
}

QtScreenFacts QtUnscaledStart::PlatformFacts(const QScreen &screen) const
{
    return {screen.logicalDotsPerInchY() * screenFactor,
            screen.devicePixelRatio() / (globalFactor * screenFactor), screen.name(),
            static_cast<int>(QGuiApplication::screens().indexOf(&screen))};
}
