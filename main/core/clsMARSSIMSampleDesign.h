#pragma once
// MARSSIM survey designs of a project, lockable; a locked design is needed for the MARSSIM
// data analysis.
#include <memory>
#include <string>
#include <vector>

#include "main/core/KeyedCollection.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"

namespace dao {
class Database;
}

// A MARSSIM survey design: statistical test 1 "Sign Test" or 2 "Wilcoxon Rank Sum". A new
// design holds test 1, class 0, every other number 0, empty texts, flags False, no links
// and its own site boundary box at 0.
class clsMARSSIMSampleDesign {
public:
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  long StatisticalTest() const { return mvarStatisticalTest; }
  void setStatisticalTest(long value) { mvarStatisticalTest = value; }
  bool MARSSIMDesignWasLocked() const { return mvarLocked; }
  void setMARSSIMDesignWasLocked(bool value) { mvarLocked = value; }
  // True until the MARSSIM data analysis set-up has dealt with the locked design.
  bool RemindUserMARSSIMDesignWasLocked() const { return mvarRemind; }
  void setRemindUserMARSSIMDesignWasLocked(bool value) { mvarRemind = value; }
  bool InstrumentSensitivityPassed() const { return mvarInstrumentSensitivityPassed; }
  void setInstrumentSensitivityPassed(bool value) { mvarInstrumentSensitivityPassed = value; }
  const std::shared_ptr<clsLayerDesign> &LayerDesign() const { return mvarLayerDesign; }
  void setLayerDesign(std::shared_ptr<clsLayerDesign> value) { mvarLayerDesign = std::move(value); }
  // The linked layer design's name; without a link, the name given last (empty at first).
  const std::string &LayerDesignName() const {
    return mvarLayerDesign ? mvarLayerDesign->Name() : mvarLayerDesignName;
  }
  void setLayerDesignName(const std::string &value) { mvarLayerDesignName = value; }
  const std::shared_ptr<clsPolygonLevel> &PolygonLevel() const { return mvarPolygonLevel; }
  // Linking a level also names it (the empty name when none is linked).
  void setPolygonLevel(std::shared_ptr<clsPolygonLevel> value) {
    mvarPolygonLevel = std::move(value);
    mvarPolygonLevelName = mvarPolygonLevel ? mvarPolygonLevel->Name() : std::string();
  }
  const std::string &PolygonLevelName() const { return mvarPolygonLevelName; }
  void setPolygonLevelName(const std::string &value) { mvarPolygonLevelName = value; }
  long GridType() const { return mvarGridType; }
  void setGridType(long value) { mvarGridType = value; }
  // 0 class I, 1 class II, 2 class III.
  long Class() const { return mvarClass; }
  void setClass(long value) { mvarClass = value; }
  // Position of the contaminant the MARSSIM data analysis matched to the design; 0 until then.
  long ChemicalID() const { return mvarChemicalID; }
  void setChemicalID(long value) { mvarChemicalID = value; }
  long NumberOfSamples() const { return mvarNumberOfSamples; }
  void setNumberOfSamples(long value) { mvarNumberOfSamples = value; }
  long OriginalNumberOfSamples() const { return mvarOriginalNumberOfSamples; }
  void setOriginalNumberOfSamples(long value) { mvarOriginalNumberOfSamples = value; }
  long AlternativeNumberOfSamples() const { return mvarAlternativeNumberOfSamples; }
  void setAlternativeNumberOfSamples(long value) { mvarAlternativeNumberOfSamples = value; }
  double alpha() const { return mvarAlpha; }
  void setAlpha(double value) { mvarAlpha = value; }
  double beta() const { return mvarBeta; }
  void setBeta(double value) { mvarBeta = value; }
  double AreaFactor() const { return mvarAreaFactor; }
  void setAreaFactor(double value) { mvarAreaFactor = value; }
  double DCGL() const { return mvarDCGL; }
  void setDCGL(double value) { mvarDCGL = value; }
  double DCGLemc() const { return mvarDCGLemc; }
  void setDCGLemc(double value) { mvarDCGLemc = value; }
  double LBGR() const { return mvarLBGR; }
  void setLBGR(double value) { mvarLBGR = value; }
  double MDC() const { return mvarMDC; }
  void setMDC(double value) { mvarMDC = value; }
  double DEDUVUGridArea() const { return mvarDEDUVUGridArea; }
  void setDEDUVUGridArea(double value) { mvarDEDUVUGridArea = value; }
  double RevisedDCGLemc() const { return mvarRevisedDCGLemc; }
  void setRevisedDCGLemc(double value) { mvarRevisedDCGLemc = value; }
  double Sigma() const { return mvarSigma; }
  void setSigma(double value) { mvarSigma = value; }
  double GridArea() const { return mvarGridArea; }
  void setGridArea(double value) { mvarGridArea = value; }
  double GridAreaUsed() const { return mvarGridAreaUsed; }
  void setGridAreaUsed(double value) { mvarGridAreaUsed = value; }
  double SurveyArea() const { return mvarSurveyArea; }
  void setSurveyArea(double value) { mvarSurveyArea = value; }
  const std::string &Units() const { return mvarUnits; }
  void setUnits(const std::string &value) { mvarUnits = value; }
  const std::string &InstrumentType() const { return mvarInstrumentType; }
  void setInstrumentType(const std::string &value) { mvarInstrumentType = value; }
  const std::string &InstrumentRad() const { return mvarInstrumentRad; }
  void setInstrumentRad(const std::string &value) { mvarInstrumentRad = value; }
  // The site boundaries the design was made for.
  const std::shared_ptr<clsDataSpatialExtent> &SiteBoundaries() const { return mvarSiteBoundaries; }
  void setSiteBoundaries(std::shared_ptr<clsDataSpatialExtent> value) {
    mvarSiteBoundaries = std::move(value);
  }
  // The project database the design's own sample table lives in.
  const std::shared_ptr<dao::Database> &KOVAFile() const { return mvarKOVAFile; }
  void setKOVAFile(std::shared_ptr<dao::Database> value) { mvarKOVAFile = std::move(value); }
  // The sample locations, positions 1 to the number of samples (position 0 unused).
  std::vector<double> Eastings{0}, Northings{0}, Depths{0};

  // "Square Grid" / "Triangular Grid" for classes I and II, "Random" for class III.
  std::string GridTypeName() const;
  // "Sign Test" for 1, "Wilcoxon Rank Sum" for 2, empty otherwise.
  std::string StatisticalTestName() const;
  // Keeps a copy of positions 1 to `count` of the three lists (position 0 unused).
  void SetSampleDesign(long count, const std::vector<double> &eastings, const std::vector<double> &northings,
                       const std::vector<double> &depths);
  // Copies the samples out; with none the lists are left as they were.
  void RetrieveSampleDesign(long &count, std::vector<double> &eastings, std::vector<double> &northings,
                            std::vector<double> &depths, bool &ok) const;
  // Copies this design into `target` under `newName`: the values, the links it shares (project
  // database, layer design, polygon level) and the samples. The lock flags are copied as they
  // are, yet the copy takes no lock and writes no table.
  void Clone(clsMARSSIMSampleDesign &target, const std::string &newName) const;
  // Writes the design's samples table, then flags the design locked and adds one lock to its
  // layer design and polygon level. A failed write raises and leaves the design, its links
  // and the database as they were. Needs a layer design.
  void LockTheDesign();
  // Drops the design's samples table, then clears the flags and releases its locks. A failed
  // drop raises and leaves everything as it was.
  void UnlockTheDesign();
  // The lock flags and counts alone, for callers that store the tables in their own
  // transaction first.
  void TakeTheLocks();
  // Clears the flags and releases the locks the design holds on the links it has.
  void ReleaseTheLocks();
  // Drops the samples table of the design of that name (a missing table is no error; a name
  // that cannot name a table is passed over); a failed drop raises.
  static void DeletePreviousMARSSIMDesignSampleTable(dao::Database &db, const std::string &designName);
  // Rewrites the samples table in `KOVAFile` in one transaction; ok is False and the error
  // raised when a step fails, the previous table then stays.
  void AddSamplesTableToDatabase(bool &ok) const;
  // Loads the samples from the design's table in `KOVAFile` (or `db`) in TableIndexer order;
  // a missing table, or a name read from a file that cannot name a table, gives none.
  void ReadSampleDesign();
  void ReadSampleDesign(dao::Database &db);

private:
  std::string mvarName;
  long mvarStatisticalTest = 1;
  bool mvarLocked = false;
  bool mvarRemind = false;
  bool mvarInstrumentSensitivityPassed = false;
  std::shared_ptr<clsLayerDesign> mvarLayerDesign;
  std::string mvarLayerDesignName;
  std::shared_ptr<clsPolygonLevel> mvarPolygonLevel;
  std::string mvarPolygonLevelName;
  long mvarGridType = 0;
  long mvarClass = 0;
  long mvarChemicalID = 0;
  long mvarNumberOfSamples = 0;
  long mvarOriginalNumberOfSamples = 0;
  long mvarAlternativeNumberOfSamples = 0;
  double mvarAlpha = 0;
  double mvarBeta = 0;
  double mvarAreaFactor = 0;
  double mvarDCGL = 0;
  double mvarDCGLemc = 0;
  double mvarLBGR = 0;
  double mvarMDC = 0;
  double mvarDEDUVUGridArea = 0;
  double mvarRevisedDCGLemc = 0;
  double mvarSigma = 0;
  double mvarGridArea = 0;
  double mvarGridAreaUsed = 0;
  double mvarSurveyArea = 0;
  std::string mvarUnits;
  std::string mvarInstrumentType;
  std::string mvarInstrumentRad;
  std::shared_ptr<clsDataSpatialExtent> mvarSiteBoundaries = std::make_shared<clsDataSpatialExtent>();
  std::shared_ptr<dao::Database> mvarKOVAFile;
};

class colMARSSIMSampleDesigns {
public:
  void Add(const std::string &key, std::shared_ptr<clsMARSSIMSampleDesign> design) {
    mCol.Add(key, std::move(design));
  }
  // Holds the design under its name; a name held already (letter case ignored) raises 457.
  void Add(std::shared_ptr<clsMARSSIMSampleDesign> design) {
    const std::string key = design->Name();
    mCol.Add(key, std::move(design));
  }
  const std::shared_ptr<clsMARSSIMSampleDesign> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clsMARSSIMSampleDesign> &Item(long position) const { return mCol.Item(position); }
  void Remove(const std::string &key) { mCol.Remove(key); }
  void Remove(long position) { mCol.Remove(position); }
  // New design objects in the same order, each a `Clone` under its own name; they still share
  // their layer designs, polygon levels and database with the originals.
  std::shared_ptr<colMARSSIMSampleDesigns> Clone() const;
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  long Count() const { return mCol.Count(); }
  // Designs whose parameters were locked: only those can take part in a MARSSIM data
  // analysis.
  long NumberOfLockedDesigns() const {
    long n = 0;
    for (const auto &design : mCol)
      n += design->MARSSIMDesignWasLocked();
    return n;
  }
  // Locked designs still waiting for the MARSSIM data analysis set-up.
  long NumberOfLockedDesignReminders() const {
    long n = 0;
    for (const auto &design : mCol)
      n += design->MARSSIMDesignWasLocked() && design->RemindUserMARSSIMDesignWasLocked();
    return n;
  }
  // The design the MARSSIM data analysis set up matched to the contaminant; none when no
  // design holds it.
  std::shared_ptr<clsMARSSIMSampleDesign> DesignOfTheContaminant(long chemicalId) const {
    if (chemicalId >= 1)
      for (const auto &design : mCol)
        if (design->ChemicalID() == chemicalId)
          return design;
    return nullptr;
  }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsMARSSIMSampleDesign>> mCol;
};
