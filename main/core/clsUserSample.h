#pragma once
// The samples an analyst places by hand on the map for a judgmental sample design, in the
// order they were placed. Samples placed with one click down through the layers share a
// core number; a sample placed singly has core 0.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

class clsUserSample {
public:
  double Easting = 0;
  double Northing = 0;
  double Depth = 0;
  long CoreID = 0;
  std::string Key;
};

class colUserSamples {
public:
  // Adds under the sample's key (without a key when it has none).
  void Add(std::shared_ptr<clsUserSample> sample) {
    if (sample->Key.empty())
      mCol.AddUnkeyed(std::move(sample));
    else
      mCol.Add(sample->Key, std::move(sample));
  }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsUserSample>> mCol;
};
