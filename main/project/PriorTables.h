#pragma once
// The three tables of each Geobayesian prior, named by the prior's name and a suffix:
// " AlphaBetaIndexValues" (its value classes: "Alpha", "Beta", "Color", "TableIndexer"),
// " AlphaBeta Storage" (the class painted on each block: "AlphaBetaIndex") and " Storage"
// (each block's prior "Probability" and "Variance"). Block rows are numbered in flat block
// order: columns fastest, then rows, then layers. A prior name must pass the program's name
// rule before it names a table.
#include <string>
#include <vector>

class clsAlphaBetaData;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// The grid a prior's blocks lie on: nx columns, ny rows and a number of layers.
struct PriorBlockGrid {
  long nx = 0;
  long ny = 0;
  long layers = 0;
  // nx * ny * layers; raises 7 when the grid is larger than a project can hold.
  long Blocks() const;
  // The flat index of block (column i, row j, layer L), all counted from 1.
  long FlatIndex(long i, long j, long layer) const { return nx * ny * (layer - 1) + nx * (j - 1) + i; }
};

std::string AlphaBetaIndexValuesTableName(const std::string &priorName);
std::string AlphaBetaStorageTableName(const std::string &priorName);
std::string PriorStorageTableName(const std::string &priorName);

// Replaces the value-class table by classes 1 to NumberOfValues in one transaction; on a
// failure the previous table stays, ok stays False and the error is raised.
void CreateAlphaBetaIndexValuesTable(dao::Database &db, const std::string &priorName,
                                     const clsAlphaBetaData &classes, bool &ok);
// Writes classes 1 to NumberOfValues into their rows in one transaction; a missing row
// raises and leaves every row as it was.
void WriteAlphaBetaIndexValues(dao::Database &db, const std::string &priorName,
                               const clsAlphaBetaData &classes, bool &ok);
// Sets classes 1 to the object's NumberOfValues from their rows; a missing table, row or a
// Null raises at that class (the classes before it set).
void ReadAlphaBetaIndexValues(dao::Database &db, const std::string &priorName, clsAlphaBetaData &classes,
                              bool &ok);

// Block arrays are indexed by the flat block index, 1 to the number of blocks (entry 0
// unused). The two writers replace their table in one transaction; on a failure they keep
// the previous table, leave ok False and raise vbrt::RtError with what the analyst is told
// ("An error (<description>) has occurred updating the KOVA file.").
void SaveAlphaBetaStorage(dao::Database &db, const std::string &priorName, bool &ok,
                          const std::vector<long> &blockClasses, const PriorBlockGrid &grid);
void SavePriorStorage(dao::Database &db, const std::string &priorName, bool &ok,
                      const std::vector<double> &probabilities, const std::vector<double> &variances,
                      const PriorBlockGrid &grid);
// Re-creates the block classes (all 0) and fills them; a failure raises.
void ReadAlphaBetaStorage(dao::Database &db, const std::string &priorName, bool &ok,
                          std::vector<long> &blockClasses, const PriorBlockGrid &grid);
// Re-create their arrays (all 0) and fill them; a failure (a missing table or row, an
// empty table, a Null) ends the read without a message, ok False and the blocks not yet
// read at 0. The first also adds to `valuedBlocks` the blocks whose probability and
// variance both differ from -1e20 (it does not start the counter at 0).
void ReadPriorProbabilityAndVariance(dao::Database &db, const std::string &priorName, bool &ok,
                                     std::vector<double> &probabilities, std::vector<double> &variances,
                                     const PriorBlockGrid &grid, long &valuedBlocks);
void ReadPriorVariance(dao::Database &db, const std::string &priorName, bool &ok,
                       std::vector<double> &variances, const PriorBlockGrid &grid);
void ReadPriorProbability(dao::Database &db, const std::string &priorName, bool &ok,
                          std::vector<double> &probabilities, const PriorBlockGrid &grid);

} // namespace modDatabaseOperations
