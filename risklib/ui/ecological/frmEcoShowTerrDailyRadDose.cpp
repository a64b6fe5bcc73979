#include "risklib/ui/ecological/frmEcoShowTerrDailyRadDose.h"

namespace {

const TerrestrialResultWindow::Design kDesign{"frmEcoShowTerrDailyRadDose",
                                              "Terrestrial Daily Radiation Dose mrad/day",
                                              3028,
                                              false,
                                              {},
                                              "Total Dose",
                                              7800,
                                              480,
                                              960,
                                              "dailydose.csv",
                                              "Daily Terrestrial Radiation Dose",
                                              "mrad/day"};

} // namespace

frmEcoShowTerrDailyRadDose::frmEcoShowTerrDailyRadDose(QWidget *parent)
    : TerrestrialResultWindow(kDesign, parent) {}

terrestrialgrids::TextGrid
frmEcoShowTerrDailyRadDose::BuildGrid(dao::Database &db, const terrestrialgrids::Boxes &,
                                      std::vector<std::string> &notes,
                                      std::vector<std::string> &totalsLeaveOut) const {
  return terrestrialgrids::RadiationDoseGrid(db, SpeciesSelected, Analytes(), ConcentrationList(), notes,
                                             &totalsLeaveOut);
}
