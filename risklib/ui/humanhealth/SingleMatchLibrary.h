#pragma once
// The library's single match: the source table is checked to open, then listed in the
// single-match window, whose choice becomes the result.
#include "risklib/humanhealth/SingleMatch.h"

class SingleMatchLibrary : public SingleMatch {
public:
  void ShowMatchupOptions() override;
};
