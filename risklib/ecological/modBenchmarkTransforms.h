#pragma once
// The adjustments of ecological benchmarks to the site's physical parameters: surface water
// benchmarks of ten metals and pentachlorophenol to the water type (total or dissolved),
// the hardness and the pH, sediment benchmarks of organic analytes to the sediment's
// organic carbon; and the reading and writing of the five physical parameters of
// "Ecological Physical Parameters". The conversion factors and equation coefficients are
// data of the ecological parameters file (its "Ecological SW Conversion Factors").
#include <map>
#include <string>
#include <utility>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace modBenchmarkTransforms {

// A value that cannot be read gives 0.
void GetSWPhysicalParameters(dao::Database &database, long &waterType, double &hardness, double &pH);
void GetSoilOrganicCarbon(dao::Database &database, double &fraction);
void GetSedimentOrganicCarbon(dao::Database &database, double &fraction);

// Writes into "Value" of the rows found on the index "Parameter" of the recordset (a
// table-type recordset on "Ecological Physical Parameters"); raises the engine's error.
void SaveSWPhysicalParameters(dao::Recordset &records, long waterType, double hardness, double pH);
void SaveSoilOrganicCarbon(dao::Recordset &records, double fraction);
void SaveSedimentOrganicCarbon(dao::Recordset &records, double fraction);

// The lookups of the adjustments by analyte. One object serves a whole grid build: a value
// read once is kept, so each analyte's conversion row is read once per build (a lookup
// that fails is tried, and reported, again).
class ConversionLookups {
public:
  explicit ConversionLookups(dao::Database &database) : mDatabase(database) {}
  dao::Database &Database() const { return mDatabase; }
  double Number(const std::string &table, const std::string &analyte, const std::string &field);
  bool Flag(const std::string &table, const std::string &analyte, const std::string &field);
  // Whether the table opens (a failure says so, each time it is asked).
  bool Opens(const std::string &table);

private:
  dao::Database &mDatabase;
  std::map<std::pair<std::string, std::string>, double> mNumbers;
  std::map<std::pair<std::string, std::string>, bool> mFlags;
  std::map<std::string, bool> mOpens;
};

// Sediment: for an analyte marked "Organics", benchmark × foc / 0.01, or benchmark × foc for
// the sources "Washington NEL" and "Washington MAEL"; others stay as they are.
void SDOrganicCarbonNormalization(ConversionLookups &lookups, const std::string &analyte,
                                  const std::string &source, double foc, double &benchmark);
void SDOrganicCarbonNormalization(dao::Database &database, const std::string &analyte, const std::string &source,
                                  double foc, double &benchmark);

// Surface water: for the ten adjusted analytes and the sources "NAWQC- Acute", "NAWQC-
// Chronic", "Tolvan R4- Acute" and "Tolvan R4- Chronic". `conversionFactor` is set to the
// dissolved conversion factor used (1 for total water) and kept as given for an analyte
// outside the ten.
void SWBenchmarkTransform(ConversionLookups &lookups, const std::string &analyte, const std::string &source,
                          long waterType, double hardness, double &conversionFactor, double pH,
                          double &benchmark);
void SWBenchmarkTransform(dao::Database &database, const std::string &analyte, const std::string &source,
                          long waterType, double hardness, double &conversionFactor, double pH,
                          double &benchmark);

// The steps of the surface water adjustment. The rows' flags choose the equations:
// "CF Hardness Dependent" the factor b - m ln(H) instead of the fixed factor, "Benchmark
// Hardness Dependent" the benchmark exp(m ln(H) + b) × 0.001 instead of the stored one.
void SWDissolvedConversion(ConversionLookups &lookups, const std::string &analyte, const std::string &source,
                           double hardness, double &conversionFactor, double &benchmark);
void SWHardnessConversion(ConversionLookups &lookups, const std::string &analyte, const std::string &source,
                          double hardness, double conversionFactor, double &benchmark);
// exp(1.005 pH - K) × 0.001 mg/L with K of the source (4.869, 5.134, 4.83, 5.29).
void PentachlorophenolPHConversion(const std::string &analyte, const std::string &source, double pH,
                                   double &benchmark);

} // namespace modBenchmarkTransforms
