#pragma once
// The daily internal, external and total radiation dose of the analysts' soil analytes for
// a terrestrial plant or animal.
#include "risklib/ui/ecological/TerrestrialResultWindow.h"

class frmEcoShowTerrDailyRadDose : public TerrestrialResultWindow {
public:
  explicit frmEcoShowTerrDailyRadDose(QWidget *parent = nullptr);

protected:
  terrestrialgrids::TextGrid BuildGrid(dao::Database &db, const terrestrialgrids::Boxes &boxes,
                                       std::vector<std::string> &notes,
                                       std::vector<std::string> &totalsLeaveOut) const override;
};
