#pragma once
// The calendar engine: everything the month view prints beside a Gregorian day.

#include "calendar/lunar_calendar.h"
#include "calendar/lunar_names.h"
#include "calendar/observances.h"
#include "calendar/solar_terms.h"
#include "calendar/year_names.h"
