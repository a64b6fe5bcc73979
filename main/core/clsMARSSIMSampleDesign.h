#pragma once
// MARSSIM survey designs of a project, lockable; a locked design is needed for the MARSSIM
// data analysis.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

class clsLayerDesign;
class clsDataSpatialExtent;

// A MARSSIM survey design: statistical test 1 "Sign Test" or 2 "Wilcoxon Rank Sum".
class clsMARSSIMSampleDesign {
public:
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  long StatisticalTest() const { return mvarStatisticalTest; }
  void setStatisticalTest(long value) { mvarStatisticalTest = value; }
  bool MARSSIMDesignWasLocked() const { return mvarLocked; }
  void setMARSSIMDesignWasLocked(bool value) { mvarLocked = value; }
  const std::shared_ptr<clsLayerDesign> &LayerDesign() const { return mvarLayerDesign; }
  void setLayerDesign(std::shared_ptr<clsLayerDesign> value) { mvarLayerDesign = std::move(value); }
  const std::string &LayerDesignName() const { return mvarLayerDesignName; }
  void setLayerDesignName(const std::string &value) { mvarLayerDesignName = value; }
  long GridType() const { return mvarGridType; }
  void setGridType(long value) { mvarGridType = value; }
  // 0 class I, 1 class II, 2 class III.
  long Class() const { return mvarClass; }
  void setClass(long value) { mvarClass = value; }
  // The site boundaries the design was made for.
  const std::shared_ptr<clsDataSpatialExtent> &SiteBoundaries() const { return mvarSiteBoundaries; }
  void setSiteBoundaries(std::shared_ptr<clsDataSpatialExtent> value) {
    mvarSiteBoundaries = std::move(value);
  }

private:
  std::string mvarName;
  long mvarStatisticalTest = 0;
  bool mvarLocked = false;
  std::shared_ptr<clsLayerDesign> mvarLayerDesign;
  std::string mvarLayerDesignName;
  long mvarGridType = 0;
  long mvarClass = 0;
  std::shared_ptr<clsDataSpatialExtent> mvarSiteBoundaries;
};

class colMARSSIMSampleDesigns {
public:
  void Add(const std::string &key, std::shared_ptr<clsMARSSIMSampleDesign> design) {
    mCol.Add(key, std::move(design));
  }
  const std::shared_ptr<clsMARSSIMSampleDesign> &Item(const std::string &key) const { return mCol.Item(key); }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsMARSSIMSampleDesign>> mCol;
};
