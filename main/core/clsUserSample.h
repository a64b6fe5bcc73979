#pragma once
// The samples an analyst places by hand on the map for a judgmental sample design, in the
// order they were placed. Samples placed with one click down through the layers share a
// core number; a sample placed singly has core 0. Keys are the decimal texts of positive
// whole numbers; a sample's key is also the number of its marker on the map.
#include <algorithm>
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
    // The key is copied first: the sample itself moves into the collection.
    const std::string key = sample->Key;
    if (key.empty())
      mCol.AddUnkeyed(std::move(sample));
    else
      mCol.Add(key, std::move(sample));
  }
  long Count() const { return mCol.Count(); }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  // Raises 5 for a key that is not held.
  const std::shared_ptr<clsUserSample> &Item(const std::string &key) const { return mCol.Item(key); }
  void Remove(const std::string &key) { mCol.Remove(key); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

  // One more than the largest key held (read as a whole number), at least 1.
  std::string ReturnNewValidKey() const {
    long largest = 0;
    for (const auto &sample : mCol)
      largest = std::max(largest, std::max(1L, KeyNumber(*sample)));
    return std::to_string(largest + 1 > 1 ? largest + 1 : 1);
  }
  // One more than the largest core id held, at least 1.
  long ReturnUniqueCoreID() const {
    long largest = -1;
    for (const auto &sample : mCol)
      largest = std::max(largest, sample->CoreID);
    const long id = largest + 1;
    return id == 0 ? 1 : id;
  }

private:
  static long KeyNumber(const clsUserSample &sample) {
    try {
      return std::stol(sample.Key);
    } catch (...) {
      return 0;
    }
  }
  KeyedCollection<std::shared_ptr<clsUserSample>> mCol;
};
