#pragma once
// The analysis types of a project and the choice among them: five built in (1 "General",
// 2 "Human Health", 3 "Ecological", 4 "Zarn DCGL Screens", 5 "MARSSIM Data Analysis"),
// custom screening analyses from 6 on. Lists run 0 to Number(); entry 0 is never used and
// an index outside raises run-time error 9.
#include <string>
#include <vector>

// The number of each built-in analysis; custom screening analyses follow from kFirstCustom.
namespace kova::analyses {
inline constexpr long kGeneral = 1;
inline constexpr long kHumanHealth = 2;
inline constexpr long kEcological = 3;
inline constexpr long kDCGLScreens = 4;
inline constexpr long kMARSSIMDataAnalysis = 5;
inline constexpr long kFirstCustom = 6;
} // namespace kova::analyses

class clsAnalysisTypes {
public:
  clsAnalysisTypes();

  bool CurrentAnalysisIsCustom() const { return ThisAnalysisIsCustom(mvarSelectedAnalysis); }
  bool ThisAnalysisIsCustom(long analysis) const { return analysis >= kova::analyses::kFirstCustom; }

  long PreviouslySelectedAnalysis() const { return mvarPreviouslySelectedAnalysis; }
  void setPreviouslySelectedAnalysis(long value) { mvarPreviouslySelectedAnalysis = value; }
  long SelectedAnalysis() const { return mvarSelectedAnalysis; }
  void setSelectedAnalysis(long value) { mvarSelectedAnalysis = value; }

  long ExposureStatistic(long analysis) const;
  void setExposureStatistic(long analysis, long value);
  long ScreeningStatistic(long analysis) const;
  void setScreeningStatistic(long analysis, long value);
  long SelectedCriteria(long analysis) const;
  void setSelectedCriteria(long analysis, long value);
  long CasNumberFieldIndex(long analysis) const;
  void setCasNumberFieldIndex(long analysis, long value);
  long NamesFieldIndex(long analysis) const;
  void setNamesFieldIndex(long analysis, long value);
  bool Setup(long analysis) const;
  void setSetup(long analysis, bool value);
  std::string Name(long analysis) const;
  void setName(long analysis, const std::string &value);

  long Number() const { return mvarNumber; }
  // Resizes every list to 0..value, keeping the entries that remain; new entries are
  // 0, false or empty.
  void setNumber(long value);

private:
  size_t Index(long analysis) const;

  long mvarSelectedAnalysis = 0;
  std::vector<long> mvarExposureStatistic;
  std::vector<long> mvarScreeningStatistic;
  std::vector<long> mvarSelectedCriteria;
  std::vector<long> mvarCasNumberFieldIndex;
  std::vector<long> mvarNamesFieldIndex;
  std::vector<bool> mvarSetup;
  std::vector<std::string> mvarName;
  long mvarNumber = 5;
  long mvarPreviouslySelectedAnalysis = 0;
};
