#pragma once
// Default correlation model tables until the stored geostatistics tables are built: the
// settings stay in the program-wide state and are not written to the project file, as
// before.
#include "main/project/CorrelationModelTables.h"

namespace project {

class CorrelationModelTablesStandIn : public CorrelationModelTables {
public:
  void WriteCorrelationModels(dao::Database *, long, const clsVariographySet &) override {}
};

} // namespace project
