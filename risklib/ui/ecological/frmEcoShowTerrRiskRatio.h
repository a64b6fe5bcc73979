#pragma once
// The risk ratio (daily dose over the analyte's TRV) of the analysts' soil analytes for one
// terrestrial species and one sex and age class, per ticked pathway and in total. An
// analyte without a TRV shows "NA": it is never shown as a ratio of 0.
#include "risklib/ui/ecological/TerrestrialResultWindow.h"

class frmEcoShowTerrRiskRatio : public TerrestrialResultWindow {
public:
  explicit frmEcoShowTerrRiskRatio(QWidget *parent = nullptr);
  // One TRV per analyte, from index 1; 0 where the analyte has none.
  void setTRVs(const std::vector<double> &trvs) { mTRVs = trvs; }
  std::vector<double> TRVs() const { return mTRVs; }

protected:
  terrestrialgrids::TextGrid BuildGrid(dao::Database &db, const terrestrialgrids::Boxes &boxes,
                                       std::vector<std::string> &notes,
                                       std::vector<std::string> &totalsLeaveOut) const override;

private:
  std::vector<double> mTRVs{0.0};
};
