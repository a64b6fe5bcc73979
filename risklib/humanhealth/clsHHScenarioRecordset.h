#pragma once
// One scenario parameter table handed to the scenario parameter editor: the open recordset
// and the name under which the editor lists it.
#include <memory>
#include <string>

namespace dao {
class Recordset;
}

class clsHHScenarioRecordset {
public:
  std::string Key;
  std::shared_ptr<dao::Recordset> Recordset;
};
