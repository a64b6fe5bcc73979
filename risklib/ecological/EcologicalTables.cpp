/*
 * Names the ecological tables and groups them into the lists that copying, checking and deleting
 * walk through, and maps a medium id to its benchmark table and hierarchy fields. The lists are
 * built on first call and returned by reference, so callers share one copy for the life of the
 * program. The medium lookups all go through Find, which makes an unknown id an empty string
 * instead of an error.
 */
#include "risklib/ecological/EcologicalTables.h"

namespace ecotables {

namespace {

const std::string kWebResources = "Ecological Web Resources";
const std::string kPopulationModel = "Ecological Population Model Parameters";
// The trailing space is part of the name: adding "Male" gives "Ecological Terrestrial Exposure
// Parameters Male".
const std::string kExposure = "Ecological Terrestrial Exposure Parameters ";

struct Medium {
  long id;
  // Points at the shared name constant, whose text is read only when BenchmarkTableOf is called.
  const std::string *table;
  const char *choices, *hierarchy;
};

// The ids skip 3, so they cannot serve as array indexes and Find has to search.
const Medium kMedia[] = {{1, &kSWBenchmarks, "Surface Water Choices", "Surface Water"},
                         {2, &kSOBenchmarks, "Soil Choices", "Soil"},
                         {4, &kSDBenchmarks, "Sediment Choices", "Sediment"},
                         {5, &kBIOBenchmarks, "Biota Choices", "Biota"}};

const Medium *Find(long medium) {
  for (const Medium &m : kMedia)
    if (m.id == medium)
      return &m;
  return nullptr;
}

} // namespace

const std::vector<std::string> &RequiredWholeTables() {
  static const std::vector<std::string> tables{kPhysicalParameters,  kHierarchies,       kSWConversionFactors,
                                               kSDConversionFactors, kVersion,           kWebResources,
                                               kPopulationModel,     kExposure + "Female", kExposure + "Juvenile",
                                               kExposure + "Male",   kExposure + "SSL"};
  return tables;
}

// Holds the same eleven names as RequiredWholeTables; only the web resources and the population
// model change places. A table added to one list must go into the other, or it is copied unchecked
// or checked but never copied.
const std::vector<std::string> &WholeTablesInCopyOrder() {
  static const std::vector<std::string> tables{kPhysicalParameters,  kHierarchies,       kSWConversionFactors,
                                               kSDConversionFactors, kVersion,           kPopulationModel,
                                               kWebResources,        kExposure + "Female", kExposure + "Juvenile",
                                               kExposure + "Male",   kExposure + "SSL"};
  return tables;
}

const std::vector<std::string> &BenchmarkTables() {
  static const std::vector<std::string> tables{kSWBenchmarks, kSDBenchmarks, kSOBenchmarks, kBIOBenchmarks};
  return tables;
}

// Same four tables as BenchmarkTables, with soil ahead of sediment.
const std::vector<std::string> &BenchmarkTablesInCopyOrder() {
  static const std::vector<std::string> tables{kSWBenchmarks, kSOBenchmarks, kSDBenchmarks, kBIOBenchmarks};
  return tables;
}

// Covers the eleven whole tables and the four benchmark tables, fifteen in all, so a new table in
// those lists belongs here too.
const std::vector<std::string> &SetupTablesInDeletionOrder() {
  static const std::vector<std::string> tables{kPhysicalParameters,
                                               kSDBenchmarks,
                                               kSDConversionFactors,
                                               kSOBenchmarks,
                                               kSWBenchmarks,
                                               kSWConversionFactors,
                                               kHierarchies,
                                               kVersion,
                                               kBIOBenchmarks,
                                               kExposure + "Female",
                                               kExposure + "Juvenile",
                                               kExposure + "Male",
                                               kExposure + "SSL",
                                               kWebResources,
                                               kPopulationModel};
  return tables;
}

bool IsEcologicalMedium(long medium) {
  return Find(medium) != nullptr;
}

// Medium 2 gives the soil table's name, while 3 gives an empty string that callers must test
// before using it in a query.
std::string BenchmarkTableOf(long medium) {
  const Medium *m = Find(medium);
  return m ? *m->table : std::string();
}

std::string ChoicesFieldOf(long medium) {
  const Medium *m = Find(medium);
  return m ? m->choices : std::string();
}

std::string HierarchyFieldOf(long medium) {
  const Medium *m = Find(medium);
  return m ? m->hierarchy : std::string();
}

} // namespace ecotables
