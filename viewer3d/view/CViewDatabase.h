#pragma once
// Named saved views kept in a table of the host's database (the project), one record per
// view, so the views travel with the project. Table and field names come from the host;
// view names come from the analyst and only ever reach the database as bound values.
// Without a database (no project open, or the host never offered one) every operation
// tells the analyst once and changes nothing.
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace oxel {

struct SavedViewTable {
  std::string table;
  std::string nameField;
  std::string dataField;
};

class CViewDatabase {
public:
  CViewDatabase(dao::Database *database, SavedViewTable names);

  // Creates the table with its two memo fields when it is missing; an existing table is
  // left as it is. False (the analyst told, the error logged) when it cannot.
  bool ensureViewTableExists();
  bool bViewExistsInDatabase(const std::string &strViewName);
  // Element 0 is empty; the names follow in the order the database gives them.
  std::vector<std::string> loadViewNamesFromDatabase();
  // Replaces every record of the name by one holding the text: all of it or nothing,
  // false (and the analyst told) when a write fails.
  bool saveViewDataToDatabase(const std::string &strViewName, const std::string &strData);
  bool deleteViewFromDatabase(const std::string &strViewName);
  // The record's text; empty when there is none.
  std::string loadViewDataFromDatabase(const std::string &strViewName);

private:
  bool haveDatabase() const;
  // The identifiers in brackets; raises 3125 for one that would break out of them.
  std::string table() const;
  std::string field(const std::string &name) const;
  std::string whereName() const;
  void deleteRecords(const std::string &strViewName);

  dao::Database *mDatabase;
  SavedViewTable mNames;
};

// A table name as it is stored: brackets turned to blanks, blanks trimmed.
std::string CleanedTableName(const std::string &name);

} // namespace oxel
