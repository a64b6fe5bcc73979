#pragma once
// The project tables of correlation models and variography ("Correlation Modeling Table",
// "Variography Table"), written when the step panel stores a contaminant's settings.
class clsVariographySet;
namespace dao {
class Database;
}

namespace project {

class CorrelationModelTables {
public:
  virtual ~CorrelationModelTables() = default;
  // Writes one contaminant's variography set to the project; a failed write raises the
  // database error.
  virtual void WriteCorrelationModels(dao::Database *database, long contaminant,
                                      const clsVariographySet &set) = 0;
};

// The tables in use; never null.
CorrelationModelTables &CurrentCorrelationModelTables();
// Installs the tables (nullptr restores the default); gives the previous ones.
CorrelationModelTables *SetCorrelationModelTables(CorrelationModelTables *tables);

} // namespace project
