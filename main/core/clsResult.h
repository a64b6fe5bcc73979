#pragma once
// Stored results of the results gallery: what a stored picture holds and where it came from.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

class clsDataSpatialExtent;
class clsGridDefinition;

class clsResult {
public:
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  long ResultType() const { return mvarResultType; }
  void setResultType(long value) { mvarResultType = value; }
  long SampleDesignID() const { return mvarSampleDesignID; }
  void setSampleDesignID(long value) { mvarSampleDesignID = value; }
  const std::string &LayerDesignName() const { return mvarLayerDesignName; }
  void setLayerDesignName(const std::string &value) { mvarLayerDesignName = value; }
  // The extent of the stored result's data; it bounds the site while the result is shown.
  const std::shared_ptr<clsDataSpatialExtent> &DataExtent() const { return mvarDataExtent; }
  void setDataExtent(std::shared_ptr<clsDataSpatialExtent> value) { mvarDataExtent = std::move(value); }
  // What the results gallery step records of the picture it stores.
  const std::shared_ptr<clsDataSpatialExtent> &SiteBoundaries() const { return mvarSiteBoundaries; }
  void setSiteBoundaries(std::shared_ptr<clsDataSpatialExtent> value) { mvarSiteBoundaries = std::move(value); }
  const std::shared_ptr<clsGridDefinition> &GridDefinition() const { return mvarGridDefinition; }
  void setGridDefinition(std::shared_ptr<clsGridDefinition> value) { mvarGridDefinition = std::move(value); }
  long MediaId() const { return mvarMediaId; }
  void setMediaId(long value) { mvarMediaId = value; }
  bool ContainsNewSampleValues = false;
  long NumberOfNewSampleValues = 0;
  bool PlotGhostSamples = false;
  bool PrintLayerWithSample = false;
  bool IsBasedOnAGridDefinition = false;
  bool ContainsEstimatedValues = false;
  bool ContainsBlockInclusionInformation = false;
  long NumberOfGridValues = 0;
  long NumberOfPointValues = 0;
  bool ContainsPointResults = false;
  bool IsALineGraph = false;
  long NumberOfRoseAngles = 0;
  long NumberOfRoseValuesPerAngle = 0;
  // The decision goal the picture was made with, and its description; for an area of concern
  // the blocks, volume and mass it found to clean.
  double DecisionGoal = 0;
  std::string DecisionGoalDescription;
  long NumberOfBlocksToClean = 0;
  double VolumeToClean = 0;
  double MassToClean = 0;
  // The picture showed the pooled data of a medium (its samples drawn by place, without a
  // legend).
  bool ShowsPooledData = false;

private:
  std::string mvarName;
  long mvarResultType = 0;
  long mvarSampleDesignID = 0;
  std::string mvarLayerDesignName;
  std::shared_ptr<clsDataSpatialExtent> mvarDataExtent;
  std::shared_ptr<clsDataSpatialExtent> mvarSiteBoundaries;
  std::shared_ptr<clsGridDefinition> mvarGridDefinition;
  long mvarMediaId = 0;
};

class colResults {
public:
  // A name already present raises the collection's duplicate-key error (457).
  void AddExistingResult(std::shared_ptr<clsResult> result) {
    const std::string key = result->Name();
    mCol.Add(key, std::move(result));
  }
  const std::shared_ptr<clsResult> &Item(const std::string &name) const { return mCol.Item(name); }
  const std::shared_ptr<clsResult> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &name) { mCol.Remove(name); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsResult>> mCol;
};
