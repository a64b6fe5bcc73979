#pragma once
// The library's relink of one contaminant to another toxicological profile: the analyst
// picks a profile of an outside toxicological database, which is copied into a row of the
// project's "Chemical Parameters".
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Recordset;
}

class SingleToxicologicalRelink {
public:
  virtual ~SingleToxicologicalRelink() = default;

  // Inputs.
  std::string CasNumber;
  std::string ChemicalName;
  std::string ToxicologicalDatabaseName;
  std::string ToxicologicalRecordSetName;
  std::shared_ptr<dao::Recordset> UserToxicologicalRecordset;
  // The row of "Chemical Parameters" to replace; 0 appends a row, whose TableIndexer it
  // then holds.
  long IndexInUserToxicologicalRecordset = 0;

  // Shows the choice of a replacement profile.
  virtual void ShowRelinkOptions() = 0;

  // Outputs.
  bool ReplacementWasSelected = false;
  std::string ReplacementName;
  long ReplacementIndex = 0;
  std::string ReplacementCasNumber;
};

template <> std::unique_ptr<SingleToxicologicalRelink> plova::MakeDefault<SingleToxicologicalRelink>();
