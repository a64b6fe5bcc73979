#pragma once
// The length units of the 2D hot-spot design (codes 0 "Meters", 1 "Feet", 2 "Inches"; areas
// in their squares). The design record holds every length and area in the unit of the site
// coordinates, taken as metres; a unit code only says in which unit a length is typed and
// shown.
namespace elipgridunits {

// A length in metres in the unit of the code; 0 for a code that is no unit.
double ConvertMetersToUnits(double meters, double unitCode);
// A length in the unit of the code in metres; 0 for a code that is no unit.
double ConvertUnitsToMeters(double length, double unitCode);

// How a number scales with the unit: not at all, as a length, or as an area.
enum class Dimension { None, Length, Area };
// A number held in metres (or square metres) as shown in the unit of the code. A code that
// is no unit (a cleared record holds -999) shows the number as held.
double Shown(double held, Dimension dimension, long unitCode);
// The number held for one typed in the unit of the code; the reverse of Shown.
double Held(double typed, Dimension dimension, long unitCode);

} // namespace elipgridunits
