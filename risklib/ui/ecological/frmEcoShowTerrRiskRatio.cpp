#include "risklib/ui/ecological/frmEcoShowTerrRiskRatio.h"

namespace {

const TerrestrialResultWindow::Design kDesign{"frmEcoShowTerrRiskRatio",
                                              "Terrestrial Zida Ratio (mg/kg)/day / (mg/kg)/day",
                                              3103,
                                              true,
                                              {},
                                              "Total",
                                              6960,
                                              1200,
                                              1680,
                                              "riskratios.csv",
                                              "",
                                              "(mg/kg)/day / (mg/kg)/day"};

} // namespace

frmEcoShowTerrRiskRatio::frmEcoShowTerrRiskRatio(QWidget *parent) : TerrestrialResultWindow(kDesign, parent) {
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
}

terrestrialgrids::TextGrid
frmEcoShowTerrRiskRatio::BuildGrid(dao::Database &db, const terrestrialgrids::Boxes &boxes,
                                   std::vector<std::string> &notes,
                                   std::vector<std::string> &totalsLeaveOut) const {
  return terrestrialgrids::RiskRatioGrid(db, SexAgeSelected, SpeciesSelected, boxes, Analytes(),
                                         ConcentrationList(), mTRVs, notes, &totalsLeaveOut);
}
