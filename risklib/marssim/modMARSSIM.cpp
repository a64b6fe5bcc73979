#include "risklib/marssim/modMARSSIM.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"

namespace modMARSSIM {

namespace {

double Lookup(dao::Database &database, const std::string &radionuclide, const std::string &table,
              const std::string &field, bool &ok) {
  return modDatabaseRoutines::LookupEcoValue(database, table, "Radionuclide", radionuclide, field, ok);
}

} // namespace

double ReadDCGLw(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok) {
  return Lookup(database, radionuclide, table, "DCGLw", ok);
}
double ReadLBGR(dao::Database &database, const std::string &radionuclide, const std::string &table,
                bool &ok) {
  return Lookup(database, radionuclide, table, "LBGR", ok);
}
double ReadSigma(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok) {
  return Lookup(database, radionuclide, table, "Sigma", ok);
}
double ReadAreaFactor(dao::Database &database, const std::string &radionuclide, const std::string &table,
                      bool &ok) {
  return Lookup(database, radionuclide, table, "AF", ok);
}
double ReadBeta(dao::Database &database, const std::string &radionuclide, const std::string &table,
                bool &ok) {
  return Lookup(database, radionuclide, table, "Beta", ok);
}
double ReadAlpha(dao::Database &database, const std::string &radionuclide, const std::string &table,
                 bool &ok) {
  return Lookup(database, radionuclide, table, "Alpha", ok);
}
double ReadDCGLemc(dao::Database &database, const std::string &radionuclide, const std::string &table,
                   bool &ok) {
  return Lookup(database, radionuclide, table, "DCGLemc", ok);
}

void RetrieveAnalysisValue(dao::Database &database, const std::string &table, long key, long position,
                           double &value, std::string &fieldName, bool &ok) {
  ok = false;
  auto records = database.OpenRecordset(table, dao::dbOpenTable);
  records->SetIndex("TableIndexer");
  records->Seek("=", static_cast<double>(key));
  fieldName = records->Fields(static_cast<int>(position)).Name();
  if (records->NoMatch()) {
    plova::Inform("The table " + table + " has no row " + std::to_string(key) + ".");
    return;
  }
  const dao::Value stored = records->Fields(static_cast<int>(position)).Value();
  if (stored.IsNull()) {
    plova::Inform("Value in " + fieldName + " doesn't have a value.");
    return;
  }
  const std::string text = stored.AsString();
  if (!vbrt::IsNumeric(text)) {
    plova::Inform("Value in " + fieldName + " doesn't have a numerical value.");
    return;
  }
  value = vbrt::CDbl(text);
  ok = true;
}

} // namespace modMARSSIM
