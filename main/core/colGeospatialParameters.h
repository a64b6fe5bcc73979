#pragma once
// The estimation settings of every contaminant and pooled entry, keyed by the contaminant
// index written as decimal text ("0", "1", ...), plus the one flag that makes a single
// estimation percentile apply to all of them.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

class clsGeospatialParameters;

class colGeospatialParameters {
public:
  // Stores the record itself (not a copy); a present key raises 457.
  void Add(const std::string &key, std::shared_ptr<clsGeospatialParameters> record) {
    mCol.Add(key, std::move(record));
  }
  const std::shared_ptr<clsGeospatialParameters> &Item(const std::string &key) const {
    return mCol.Item(key);
  }
  const std::shared_ptr<clsGeospatialParameters> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  void Remove(const std::string &key) { mCol.Remove(key); }
  void Remove(long position) { mCol.Remove(position); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

  bool UseSamePercentileValueForAllContaminants() const { return mvarUseSamePercentile; }
  void setUseSamePercentileValueForAllContaminants(bool value) { mvarUseSamePercentile = value; }

private:
  KeyedCollection<std::shared_ptr<clsGeospatialParameters>> mCol;
  bool mvarUseSamePercentile = false;
};
