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

} // namespace elipgridunits
