#pragma once
// "Retrieve MARSSIM Area Factor": the area factor of a grid area, picked from the table's
// areas or interpolated between the two areas around a typed one. The table is expected
// in ascending order of area: a typed area is checked against its first and last row.
#include <vector>

#include "risklib/ui/marssim/MARSSIMAreaLookupForm.h"

class frmMARSSIMGetAreaFactor : public MARSSIMAreaLookupForm {
public:
  explicit frmMARSSIMGetAreaFactor(QWidget *parent = nullptr);

  // Shows the window starting from the suggested grid area interpolated; after OK, abOK is
  // true and the current area factor is given, after Cancel abOK is false and the output
  // stays as it was.
  void InitializeForm(const std::vector<double> &adArea, const std::vector<double> &adAreaFactor,
                      double adSuggestedGridArea, double &adCurrentAreaFactor, bool &abOK);
  void UpdateAreaFactorCaption();
  void InterpolateAreaFactor(double adAreaForRetrieval);
  void UpdateAreaFactor(double adAreaForRetrieval);

protected:
  void ListChosen() override;
  void InterpolateTyped() override;
};
