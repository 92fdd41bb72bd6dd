#pragma once
// Apparent geocentric longitudes of the Sun and the Moon, and the moments at
// which the Sun reaches a given longitude and the Moon overtakes the Sun.
//
// Times are Julian Ephemeris Days (JDE, Terrestrial Time); the clock time of a
// place follows from them through delta_t_seconds and the zone's offset.

/// TT - UT in seconds at the given decimal year: the polynomials of F. Espenak and
/// J. Meeus ("Five Millennium Canon of Solar Eclipses", NASA TP-2006-214141),
/// fitted to the observed values up to 2005 and extrapolated after.
double delta_t_seconds(double decimal_year);

/// A geocentric ecliptic position: longitude and latitude in degrees, distance in
/// au for the Sun and in km for the Moon.
struct EclipticPosition {
    double longitude;
    double latitude;
    double distance;
};

/// The Sun's geometric position, mean equinox of date, in the FK5 frame.
EclipticPosition sun_geometric(double jde);
/// The Moon's geometric position, mean equinox of date.
EclipticPosition moon_geometric(double jde);
/// The nutation in longitude, degrees.
double nutation_in_longitude(double jde);

/// The Sun's apparent longitude (nutation and aberration applied), degrees in [0, 360).
double sun_apparent_longitude(double jde);
/// The Moon's apparent longitude (nutation applied), degrees in [0, 360).
double moon_apparent_longitude(double jde);

/// The moment the Sun's apparent longitude equals `longitude` degrees, searched
/// from `jde_guess`, which must lie within a few days of it.
double sun_reaches(double longitude, double jde_guess);
/// The moment of conjunction in apparent longitude (new moon) nearest to
/// `jde_guess`, which must lie within a few days of it.
double new_moon_near(double jde_guess);

/// The Julian Day (UT) of the moment `jde`.
double universal_time(double jde);
/// The same with TT - UT taken as `delta_t` seconds.
double universal_time(double jde, double delta_t);
