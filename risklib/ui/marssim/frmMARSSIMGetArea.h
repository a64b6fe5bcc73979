#pragma once
// "Retrieve MARSSIM Area": the grid area of an area factor, picked from the table's area
// factors or interpolated between the two area factors around a typed one. The typed
// factor is checked against the smallest and largest area factor, whatever the rows'
// order.
#include <vector>

#include "risklib/ui/marssim/MARSSIMAreaLookupForm.h"

class frmMARSSIMGetArea : public MARSSIMAreaLookupForm {
public:
  explicit frmMARSSIMGetArea(QWidget *parent = nullptr);

  // Shows the window starting from the suggested area factor interpolated; after OK, abOK
  // is true and the current grid area is given, after Cancel abOK is false and the output
  // stays as it was.
  void InitializeForm(const std::vector<double> &adArea, const std::vector<double> &adAreaFactor,
                      double &adCurrentGridArea, double adSuggestedAreaFactor, bool &abOK);
  void UpdateAreaCaption();
  void InterpolateArea(double adAreaFactorForRetrieval);
  void UpdateArea(double adAreaFactorForRetrieval);

protected:
  void ListChosen() override;
  void InterpolateTyped() override;
};
