#pragma once
// The autodocumentation choices for one picture: 28 documentation items (name, offered,
// usable, ticked), a second table of 21 options with named views, and a report choice.
// The flags of an item are coupled so that an item that is not offered or not usable is
// never ticked.
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace results {
class DocumentationState;
}

class clsAutodocumentation {
public:
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  bool Available() const { return mvarAvailable; }
  // Offering an item makes it usable; withdrawing it also makes it unusable and unticked.
  void setAvailable(bool value);
  bool Enabled() const { return mvarEnabled; }
  // An unusable item is unticked; making it usable ticks nothing.
  void setEnabled(bool value);
  bool Value() const { return mvarValue; }
  void setValue(bool value) { mvarValue = value; }

private:
  std::string mvarName;
  bool mvarAvailable = false;
  bool mvarEnabled = false;
  bool mvarValue = false;
};

class clsDocumentationTracker {
public:
  static constexpr long kItems = 28;
  static constexpr long kOptions = 21;

  clsDocumentationTracker();

  long NumOfDocTypes() const { return kItems; }
  long JPGCount() const { return mvarJPGCount; }
  void setJPGCount(long value) { mvarJPGCount = value; }
  bool ShowingRiskEquation() const { return mvarShowingRiskEquation; }
  void setShowingRiskEquation(bool value) { mvarShowingRiskEquation = value; }

  // Item 0..27, shared: changes go to the tracker's item; other indexes raise error 9.
  const std::shared_ptr<clsAutodocumentation> &AutoDocumentation(long index) const;
  void setAutoDocumentation(long index, std::shared_ptr<clsAutodocumentation> item);

  // The option table, entries 0..20; other indexes raise error 9.
  const std::string &DocumentationOptionNames(long index) const;
  void setDocumentationOptionNames(long index, const std::string &value);
  bool DocumentationOptionChecked(long index) const;
  void setDocumentationOptionChecked(long index, bool value);
  bool DocumentationOptionEnabled(long index) const;
  void setDocumentationOptionEnabled(long index, bool value);
  bool DocumentationOptionAvailable(long index) const;
  void setDocumentationOptionAvailable(long index, bool value);

  // The named views of options 1..19: the checked flag, and with "Enable" the enabled flag.
  bool Result() const { return DocumentationOptionChecked(1); }
  void setResult(bool value) { setDocumentationOptionChecked(1, value); }
  bool MorvelResult() const { return DocumentationOptionChecked(2); }
  bool GIS() const { return DocumentationOptionChecked(3); }
  bool Grid() const { return DocumentationOptionChecked(4); }
  bool Geospatial() const { return DocumentationOptionChecked(5); }
  bool CorrelationModels() const { return DocumentationOptionChecked(6); }
  bool ExperimentalVariography() const { return DocumentationOptionChecked(7); }
  bool Data() const { return DocumentationOptionChecked(8); }
  bool Decision() const { return DocumentationOptionChecked(9); }
  bool RiskModels() const { return DocumentationOptionChecked(10); }
  bool RiskScenarioParameters() const { return DocumentationOptionChecked(11); }
  bool RiskToxicologicalParameters() const { return DocumentationOptionChecked(12); }
  bool Polygonal() const { return DocumentationOptionChecked(13); }
  bool Sampling() const { return DocumentationOptionChecked(14); }
  void setSampling(bool value) { setDocumentationOptionChecked(14, value); }
  bool Cost() const { return DocumentationOptionChecked(15); }
  bool Ascii() const { return DocumentationOptionChecked(16); }
  void setAscii(bool value) { setDocumentationOptionChecked(16, value); }
  bool ScreeningParameters() const { return DocumentationOptionChecked(17); }
  bool Ecological() const { return DocumentationOptionChecked(18); }
  bool CustomCriteria() const { return DocumentationOptionChecked(19); }
  // Enabled flags: option 1 EnableResult ... 19 EnableCustomCriteria, in table order.
  bool EnableOption(long entry) const { return DocumentationOptionEnabled(entry); }
  void setEnableOption(long entry, bool value) { setDocumentationOptionEnabled(entry, value); }

  // The report choice. Setting the count makes both lists anew with entries 0..n, empty.
  long NumberOfReportNames() const { return mvarNumberOfReportNames; }
  void setNumberOfReportNames(long value);
  const std::string &ReportNames(long index) const;
  void setReportNames(long index, const std::string &value);
  const std::string &ReportDirectories(long index) const;
  void setReportDirectories(long index, const std::string &value);
  long ReportID() const { return mvarReportID; }
  // Selects entry `value`: its folder, and folder and name joined into one path.
  void setReportID(long value);
  const std::string &SelectedReportDirectory() const { return mvarSelectedReportDirectory; }
  void setSelectedReportDirectory(const std::string &value) { mvarSelectedReportDirectory = value; }
  const std::string &SelectedReportName() const { return mvarSelectedReportName; }
  void setSelectedReportName(const std::string &value) { mvarSelectedReportName = value; }
  bool Canceled() const { return mvarCanceled; }
  void setCanceled(bool value) { mvarCanceled = value; }
  const std::string &Key() const { return mvarKey; }
  void setKey(const std::string &value) { mvarKey = value; }

  // Offers the items that fit the picture content and lets the analyst use those the
  // program's state allows; afterwards no item is ticked. A state read that fails raises
  // and leaves the flags set so far.
  void BuildAutodocumentation(long alPictureID, const results::DocumentationState &state);
  // Makes the options a result id (a table name or a picture content number as text)
  // proposes available; only option 1 for an id it does not know.
  void BuildProposedDocumentationStructure(const std::string &resultID);

private:
  struct Option {
    std::string name;
    bool checked = false;
    bool enabled = false;
    bool available = false;
  };
  Option &OptionAt(long index);
  const Option &OptionAt(long index) const;

  std::array<std::shared_ptr<clsAutodocumentation>, kItems> mItems;
  std::array<Option, kOptions> mOptions;
  long mvarJPGCount = 1;
  bool mvarShowingRiskEquation = false;
  long mvarNumberOfReportNames = 0;
  std::vector<std::string> mReportNames{std::string()};
  std::vector<std::string> mReportDirectories{std::string()};
  long mvarReportID = 0;
  std::string mvarSelectedReportDirectory;
  std::string mvarSelectedReportName;
  bool mvarCanceled = false;
  std::string mvarKey;
};
