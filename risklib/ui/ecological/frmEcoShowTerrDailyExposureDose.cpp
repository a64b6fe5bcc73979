#include "risklib/ui/ecological/frmEcoShowTerrDailyExposureDose.h"

namespace {

const TerrestrialResultWindow::Design kDesign{"frmEcoShowTerrDailyExposureDose",
                                              "Terrestrial Daily Exposure Dose (mg/kg)/day",
                                              3028,
                                              true,
                                              {true, true, false, false, true},
                                              "Total Dose",
                                              6600,
                                              1200,
                                              1680,
                                              "dailydose.csv",
                                              "Daily Terrestrial Exposure Dose",
                                              "(mg/kg)/day"};

} // namespace

frmEcoShowTerrDailyExposureDose::frmEcoShowTerrDailyExposureDose(QWidget *parent)
    : TerrestrialResultWindow(kDesign, parent) {}

terrestrialgrids::TextGrid
frmEcoShowTerrDailyExposureDose::BuildGrid(dao::Database &db, const terrestrialgrids::Boxes &boxes,
                                           std::vector<std::string> &notes,
                                           std::vector<std::string> &totalsLeaveOut) const {
  return terrestrialgrids::DailyDoseGrid(db, SexAgeSelected, SpeciesSelected, boxes, Analytes(),
                                         ConcentrationList(), notes, &totalsLeaveOut);
}
