#include "tools/calendar_tables/astronomy.h"

#include "tools/calendar_tables/series.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double j2000 = 2451545.0;
constexpr double days_per_century = 36525.0;
constexpr double degree = std::numbers::pi / 180.0;
constexpr double arcsecond = 1.0 / 3600.0;  // in degrees

// Julian centuries of TT from J2000.0.
double centuries(double jde)
{
    return (jde - j2000) / days_per_century;
}

// x reduced to [0, 360).
double normalized(double degrees)
{
    const double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360.0 : r;
}

// x reduced to [-180, 180).
double signed_angle(double degrees)
{
    return normalized(degrees + 180.0) - 180.0;
}

// Sum over the powers of tau of the series, each a sum of cosines; in the
// series' own unit (1e-8 rad or 1e-8 au).
template <std::size_t N>
double vsop_sum(const std::array<std::span<const PeriodicTerm>, N>& series, double tau)
{
    double total = 0;
    double power = 1;
    for (const std::span<const PeriodicTerm> terms : series) {
        double sum = 0;
        for (const PeriodicTerm& term : terms) sum += term.amplitude * std::cos(term.phase + term.frequency * tau);
        total += sum * power;
        power *= tau;
    }
    return total;
}

// Meeus, "Astronomical Algorithms" 2nd ed., (47.1)-(47.5): the Moon's mean
// longitude, the mean elongation, the Sun's and the Moon's mean anomalies and the
// Moon's argument of latitude, degrees.
struct LunarArguments {
    double lp, d, m, mp, f;
};

LunarArguments lunar_arguments(double t)
{
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    return {
        218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841.0 - t4 / 65194000.0,
        297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 - t4 / 113065000.0,
        357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0,
        134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 - t4 / 14712000.0,
        93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 + t4 / 863310000.0,
    };
}

// Solves f(jde) = 0 by the secant method from a guess and the function's mean
// rate (degrees per day); f is an angle in [-180, 180).
template <typename F>
double solve(F f, double jde, double rate)
{
    double previous = jde;
    double f_previous = f(previous);
    double current = previous - f_previous / rate;
    for (int i = 0; i < 20; ++i) {
        const double f_current = f(current);
        const double slope = f_current == f_previous ? rate : (f_current - f_previous) / (current - previous);
        const double next = current - f_current / slope;
        previous = current;
        f_previous = f_current;
        current = next;
        if (std::abs(current - previous) < 1e-8) break;  // about a millisecond
    }
    return current;
}

}  // namespace

double delta_t_seconds(double y)
{
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);  // valid to 2150
}

EclipticPosition sun_geometric(double jde)
{
    const double tau = centuries(jde) / 10;  // Julian millennia
    const double l = vsop_sum(earth_longitude, tau) * 1e-8 / degree;
    const double b = vsop_sum(earth_latitude, tau) * 1e-8 / degree;
    const double r = vsop_sum(earth_radius, tau) * 1e-8;
    // Geocentric: the opposite direction; then VSOP87's dynamical ecliptic to
    // FK5 (Meeus 25.9), -0.09033" in longitude.
    return {normalized(l + 180.0 - 0.09033 * arcsecond), -b, r};
}

EclipticPosition moon_geometric(double jde)
{
    const double t = centuries(jde);
    const LunarArguments a = lunar_arguments(t);
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;  // eccentricity factor of the terms with M
    const double a1 = 119.75 + 131.849 * t;
    const double a2 = 53.09 + 479264.290 * t;
    const double a3 = 313.45 + 481266.484 * t;
    double sum_l = 0, sum_r = 0, sum_b = 0;
    for (const LunarTerm& term : moon_longitude_distance) {
        const double arg = (term.d * a.d + term.m * a.m + term.mp * a.mp + term.f * a.f) * degree;
        const double factor = term.m == 0 ? 1 : (term.m == 1 || term.m == -1 ? e : e * e);
        sum_l += factor * term.longitude * std::sin(arg);
        sum_r += factor * term.distance * std::cos(arg);
    }
    for (const LunarLatitudeTerm& term : moon_latitude) {
        const double arg = (term.d * a.d + term.m * a.m + term.mp * a.mp + term.f * a.f) * degree;
        const double factor = term.m == 0 ? 1 : (term.m == 1 || term.m == -1 ? e : e * e);
        sum_b += factor * term.latitude * std::sin(arg);
    }
    // The additive terms: Venus (A1), Jupiter (A2) and the flattening of the Earth.
    sum_l += 3958 * std::sin(a1 * degree) + 1962 * std::sin((a.lp - a.f) * degree) + 318 * std::sin(a2 * degree);
    sum_b += -2235 * std::sin(a.lp * degree) + 382 * std::sin(a3 * degree) + 175 * std::sin((a1 - a.f) * degree) +
             175 * std::sin((a1 + a.f) * degree) + 127 * std::sin((a.lp - a.mp) * degree) -
             115 * std::sin((a.lp + a.mp) * degree);
    return {normalized(a.lp + sum_l / 1e6), sum_b / 1e6, 385000.56 + sum_r / 1000};
}

double nutation_in_longitude(double jde)
{
    const double t = centuries(jde);
    const double t2 = t * t, t3 = t2 * t;
    // Meeus chapter 22: D, M, M', F and the longitude of the Moon's ascending node.
    const double d = 297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474.0;
    const double m = 357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000.0;
    const double mp = 134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0;
    const double f = 93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0;
    const double omega = 125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0;
    double sum = 0;
    for (const NutationTerm& term : nutation_longitude) {
        const double arg = (term.d * d + term.m * m + term.mp * mp + term.f * f + term.omega * omega) * degree;
        sum += (term.psi + term.psi_t * t) * std::sin(arg);
    }
    return sum * 0.0001 * arcsecond;
}

double sun_apparent_longitude(double jde)
{
    const EclipticPosition sun = sun_geometric(jde);
    // Annual aberration (Meeus 25.10): -20.4898" / R.
    return normalized(sun.longitude + nutation_in_longitude(jde) - 20.4898 * arcsecond / sun.distance);
}

double moon_apparent_longitude(double jde)
{
    return normalized(moon_geometric(jde).longitude + nutation_in_longitude(jde));
}

double sun_reaches(double longitude, double jde_guess)
{
    return solve([longitude](double jde) { return signed_angle(sun_apparent_longitude(jde) - longitude); }, jde_guess,
                 360.0 / 365.2422);
}

double new_moon_near(double jde_guess)
{
    // The nutation moves both longitudes alike and drops out of their difference.
    const auto elongation = [](double jde) {
        const EclipticPosition sun = sun_geometric(jde);
        const double sun_longitude = sun.longitude - 20.4898 * arcsecond / sun.distance;
        return signed_angle(moon_geometric(jde).longitude - sun_longitude);
    };
    return solve(elongation, jde_guess, 360.0 / 29.530588861);
}

double universal_time(double jde)
{
    const double decimal_year = 2000.0 + (jde - j2000) / 365.25;
    return universal_time(jde, delta_t_seconds(decimal_year));
}

double universal_time(double jde, double delta_t)
{
    return jde - delta_t / 86400.0;
}
