#pragma once
// One run of the ecological set-up: the source file (an ecological parameters database the
// analyst chose, read through its private copy) is checked whole, eleven of its tables are
// copied whole into the project with a record of the file's name, the combined list of the benchmark
// tables' contaminants is built in the source's copy, the project's contaminants are
// matched against it, and the benchmark rows of the registered contaminants become the
// project's four benchmark tables.
//
// A run changes the project all or nothing: a run that is cancelled, or fails anywhere,
// tells the analyst why and leaves every table of the project as it was.
#include <string>
#include <vector>

#include "risklib/ecological/EcoContaminantScan.h"

namespace dao {
class Database;
}

namespace EcoTableCopy {

struct Inputs {
  std::string chemicalDatabaseName; // the source file's path
  dao::Database *project = nullptr;
  bool resetToxicologicalData = false;
  // Lists from index 1 (entry 0 unused): the benchmark tables and the CAS and name fields
  // of the combined list, the project's contaminants and their CAS numbers.
  std::vector<std::string> recordSetNames{std::string()}, fieldNames{std::string()};
  std::vector<std::string> contaminantNames{std::string()}, casNumbers{std::string()};
};

// The closing texts of the processing window's label.
inline const std::string kFinished = "Zida Setup (Finished)";
inline const std::string kTerminated = "Zida Setup (Terminated)";

// Raises outsidetables::Refused, with the whole message for the analyst, for a source file
// the set-up cannot use: one that lacks any of the tables the set-up reads (all of them named),
// or that the check of the ecological parameters file refuses. The set-up's file steps run it
// when the analyst chooses the file, and every run before anything is copied.
void CheckSource(const std::string &path);

EcoContaminantScan::Results ProcessEcologicalSetup(const Inputs &inputs,
                                                   const EcoContaminantScan::Progress &progress,
                                                   const EcoContaminantScan::Matcher &matcher);

// The four benchmark tables of the project made anew from the source's rows of the keys
// (names compared as the database compares texts), with the source's field types and the
// primary index "Analyte". Refuses, before anything is written, a source table without
// "Analyte", two rows of one key, or a value that does not fit its numeric field; the
// refusal (vbrt::RtError) says which.
void CopyBenchmarkSubsets(dao::Database &source, dao::Database &project,
                          const std::vector<std::string> &keys);

} // namespace EcoTableCopy
