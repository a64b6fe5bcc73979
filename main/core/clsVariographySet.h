#pragma once
// Variography sets: per contaminant the cutoffs 0 to 10 with their experimental variogram
// directions and correlation models.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/core/KeyedCollection.h"

// One experimental variogram direction of a cutoff.
class clsVariographyDirection {
public:
  double LagNumber = -999, LagLength = -999, LagTolerance = -999;
  double HorizontalAngle = -999, HorizontalTolerance = -999, HorizontalBandwidth = -999;
  double VerticalAngle = -999, VerticalTolerance = -999, VerticalBandwidth = -999;
  bool UseOnlySelectedData = false;
  // Set when the picture request took this direction's parameters as given.
  bool Parameterized = false;
};

// One nested correlation structure: model code, contribution, ranges and angles.
struct clsCorrelationStructure {
  long Model = 0;
  double Contribution = -999, MajorRange = -999, MinorRange = -999, VerticalRange = -999;
  double HorizontalAngle = -999, VerticalAngle = -999, Rotation = -999;
  bool ThreeDimensional = false;
};

// The variogram and correlation model of one cutoff (0 = the ordinary kriging model).
class clsVariographyCutoff {
public:
  bool LogNormal = false;
  long DirectionIndex = 0;
  double CutoffValue = -999;
  double Nugget = -999;
  clsCorrelationStructure CorrelationFirst, CorrelationSecond;
  clsVariographyDirection Major, Minor;
  // Whether the cutoff holds a usable correlation model: the nugget and every used
  // structure (model code above 0, at least one) with its contribution, ranges and angles.
  bool IsComplete() const {
    auto usable = [](const clsCorrelationStructure &s) {
      if (s.Contribution == -999 || s.MajorRange == -999 || s.MinorRange == -999 || s.HorizontalAngle == -999)
        return false;
      return !s.ThreeDimensional ||
             (s.VerticalRange != -999 && s.VerticalAngle != -999 && s.Rotation != -999);
    };
    if (Nugget == -999 || (CorrelationFirst.Model <= 0 && CorrelationSecond.Model <= 0))
      return false;
    return (CorrelationFirst.Model <= 0 || usable(CorrelationFirst)) &&
           (CorrelationSecond.Model <= 0 || usable(CorrelationSecond));
  }
};

// The cutoffs 0 to 10 of one contaminant.
class clsVariographySet {
public:
  clsVariographyCutoff &Cutoff(long number) { return mvarCutoffs.at(static_cast<size_t>(number)); }
  // The number of indicator cutoffs 1 to 10 whose value is set.
  long Count() const {
    long count = 0;
    for (size_t i = 1; i < mvarCutoffs.size(); ++i)
      if (mvarCutoffs[i].CutoffValue != -999)
        ++count;
    return count;
  }
  // The values of cutoffs 1 to Count in cutoff order, from index 1 (entry 0 unused).
  std::vector<double> ReturnArrayOfCutoffValues() const {
    std::vector<double> values{0.0};
    for (long i = 1; i <= Count(); ++i)
      values.push_back(mvarCutoffs[static_cast<size_t>(i)].CutoffValue);
    return values;
  }
  const clsVariographyCutoff &Cutoff(long number) const {
    return mvarCutoffs.at(static_cast<size_t>(number));
  }
  // Hands the flag to both directions of every cutoff whose value is set (and the model's).
  void UseOnlySelectedData(bool value) {
    for (size_t i = 0; i < mvarCutoffs.size(); ++i)
      if (i == 0 || mvarCutoffs[i].CutoffValue != -999) {
        mvarCutoffs[i].Major.UseOnlySelectedData = value;
        mvarCutoffs[i].Minor.UseOnlySelectedData = value;
      }
  }

private:
  std::array<clsVariographyCutoff, 11> mvarCutoffs{};
};

// The variography sets keyed by contaminant number as text (contaminants only).
class colVariographySets {
public:
  void Add(const std::string &key, std::shared_ptr<clsVariographySet> set) { mCol.Add(key, std::move(set)); }
  const std::shared_ptr<clsVariographySet> &Item(const std::string &key) const { return mCol.Item(key); }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsVariographySet>> mCol;
};
