#pragma once
// The ecological tables as the set-up copies them into a project and the benchmark
// screening reads them: the eleven tables copied whole, the four benchmark tables of the
// media, the record of the file they came from, the set-up's list of every benchmark
// contaminant, and the fields per medium.
#include <string>
#include <vector>

namespace ecotables {

inline const std::string kPhysicalParameters = "Ecological Physical Parameters";
inline const std::string kHierarchies = "Ecological Benchmark Hierarchies";
inline const std::string kSWConversionFactors = "Ecological SW Conversion Factors";
inline const std::string kSDConversionFactors = "Ecological SD Conversion Factors";
inline const std::string kVersion = "Ecological Benchmark Version";
inline const std::string kSWBenchmarks = "Ecological SW Benchmarks";
inline const std::string kSDBenchmarks = "Ecological SD Benchmarks";
inline const std::string kSOBenchmarks = "Ecological SO Benchmarks";
inline const std::string kBIOBenchmarks = "Ecological BIO Benchmarks";
// The project's record of the file its ecological set-up copied: one row, the file's name.
inline const std::string kSetupSource = "Ecological Setup Source";
inline const std::string kSetupSourceField = "File Name";
// The combined list of the benchmark tables' contaminants, kept in the source file.
inline const std::string kTemporaryRecords = "TemporaryRecords";
inline const std::string kCasField = "casnum";
inline const std::string kNameField = "Analyte";

// The tables that must stand in a source file, in the order they are looked for.
const std::vector<std::string> &RequiredWholeTables();
// The same tables in the order they are copied into the project.
const std::vector<std::string> &WholeTablesInCopyOrder();
// The benchmark tables in the order the combined list is built from (SW, SD, SO, BIO)
// and in the order their subsets are copied (SW, SO, SD, BIO).
const std::vector<std::string> &BenchmarkTables();
const std::vector<std::string> &BenchmarkTablesInCopyOrder();
// The fifteen tables of a project's ecological set-up that are copied from its source file, in
// the order they are deleted; the record of that file is not among them (a deletion takes it
// after them).
const std::vector<std::string> &SetupTablesInDeletionOrder();

// The ecological media: 1 surface water, 2 soil, 4 sediment, 5 biota.
bool IsEcologicalMedium(long medium);
// The medium's benchmark table, its field of benchmark choices and its hierarchy field in
// "Ecological Benchmark Hierarchies"; empty texts for any other medium.
std::string BenchmarkTableOf(long medium);
std::string ChoicesFieldOf(long medium);
std::string HierarchyFieldOf(long medium);

} // namespace ecotables
