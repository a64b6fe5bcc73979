#pragma once
// The library's toxicological relink: the analyst picks a profile of the outside
// toxicological table in the single-match window, and the profile is copied, field by
// field position, into the contaminant's row of "Chemical Parameters" (a new row when it
// has none). The copy is all or nothing, and only into a table of the same layout.
#include <string>
#include <vector>

#include "risklib/humanhealth/SingleToxicologicalRelink.h"

class SingleToxicologicalRelinkLibrary : public SingleToxicologicalRelink {
public:
  void ShowRelinkOptions() override;

private:
  // Copies profile `profileRow` into row `userRow` of the user table (0: the lowest free
  // row number, then that number); false, after saying why, when nothing was written.
  bool CopyProfileIntoUserRecordset(dao::Recordset &user, long profileRow, long &userRow);
  // False, after saying so, when the user table's fields are not those of the profiles
  // (all but the last, in order, letter case aside).
  bool SameLayout(const dao::Recordset &user) const;

  std::vector<std::string> mProfileFields;
};
