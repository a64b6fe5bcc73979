#pragma once
// The library's single-match window: for one contaminant the analyst picks a row of a table
// of the project (names column, CAS column -1 for none) as its new match.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class SingleMatch {
public:
  virtual ~SingleMatch() = default;
  // When a row is chosen gives its name, CAS number and TableIndexer.
  virtual void ChooseRow(const std::string &caption, dao::Database &db, const std::string &tableName,
                         long namesColumn, long casColumn, bool &selected, std::string &name,
                         std::string &casNumber, long &rowIndex) = 0;
};

template <> std::unique_ptr<SingleMatch> plova::MakeDefault<SingleMatch>();
