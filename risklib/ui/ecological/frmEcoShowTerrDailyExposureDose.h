#pragma once
// The daily exposure dose of the analysts' soil analytes for one terrestrial species and
// one sex and age class, per ticked pathway and in total; every change of species, class
// or pathway rebuilds the table at once. The tool bar prints, saves, exports, copies and
// adds the table to the report.
#include "risklib/ui/ecological/TerrestrialResultWindow.h"

class frmEcoShowTerrDailyExposureDose : public TerrestrialResultWindow {
public:
  explicit frmEcoShowTerrDailyExposureDose(QWidget *parent = nullptr);

protected:
  terrestrialgrids::TextGrid BuildGrid(dao::Database &db, const terrestrialgrids::Boxes &boxes,
                                       std::vector<std::string> &notes,
                                       std::vector<std::string> &totalsLeaveOut) const override;
};
