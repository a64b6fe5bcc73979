#pragma once
// Supplied by the host when saved views go to its database: the database (none while no
// project is open) and the names of the table and its two fields.
#include <string>

namespace dao {
class Database;
}

namespace oxel {

// Where saved views go: one file per view, or one record per view in the host's database.
enum class SaveViewMode : int { saveToFile = 0, saveToDatabase = 1 };

class IHasDBForSavingViews {
public:
  virtual ~IHasDBForSavingViews() = default;
  virtual dao::Database *getDB() = 0;
  virtual std::string getTableNameForViews() = 0;
  virtual std::string getFieldNameViewName() = 0;
  virtual std::string getFieldNameViewData() = 0;
};

} // namespace oxel
