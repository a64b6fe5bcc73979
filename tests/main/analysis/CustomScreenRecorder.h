#pragma once
// A custom screen that keeps what the program handed it: the concentrations and custom
// indexes and the media in the order they were set, the field positions, the values
// recordset and how often it was shown.
#include <memory>
#include <string>
#include <vector>

#include "risklib/custom/CustomScreen.h"

namespace kova::test {

class CustomScreenRecorder : public CustomScreen {
public:
  void setCASNumberFieldIndex(long index) override { cas = index; }
  long CASNumberFieldIndex() const override { return cas; }
  void setCustomValuesRecordSet(std::shared_ptr<dao::Recordset> r) override { records = std::move(r); }
  std::shared_ptr<dao::Recordset> CustomValuesRecordSet() const override { return records; }
  void setNamesFieldIndex(long index) override { names = index; }
  long NamesFieldIndex() const override { return names; }
  void setRepresentativeConcentrations(long, double value) override { concentrations.push_back(value); }
  void setCustomIndexes(long, long value) override { indexes.push_back(value); }
  long CustomIndexes(long index) const override { return indexes.at(static_cast<size_t>(index - 1)); }
  void setMediumOfContaminant(long, const std::string &medium) override { media.push_back(medium); }
  void ShowScreeningResults(const std::string &, const std::string &) override { ++shown; }

  long cas = 0, names = 0;
  std::shared_ptr<dao::Recordset> records;
  std::vector<double> concentrations;
  std::vector<long> indexes;
  std::vector<std::string> media;
  int shown = 0;
};

} // namespace kova::test
