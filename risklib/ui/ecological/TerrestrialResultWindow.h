#pragma once
// What the three terrestrial result windows share: a tool bar with the species list (and
// in two of them the sex and age class list), a frame of pathway boxes (two of them), a
// grid rebuilt from scratch on every change of species, class or box, the five tool bar
// outputs, a Help button and the rule that keeps the grid under the frame when the
// window is resized. What differs is the window's design and the table it builds.
#include <array>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"
#include "risklib/ecological/TerrestrialGrids.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace dao {
class Database;
}

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class TerrestrialResultWindow : public forms::DialogBase {
public:
  struct Design {
    const char *objectName;
    const char *caption;
    long helpContextId;
    bool sexAgeClasses;                   // the class list and the pathway frame
    terrestrialgrids::Boxes startChecked; // boxes 0 to 4
    const char *totalCaption;             // caption of box 4
    int helpLeft, helpTop, gridTop;       // twips
    const char *csvFileName;
    // The report's table title, followed there by the units, the receptor and, with the
    // classes, its sex and age class and exposure table; empty: the window adds nothing.
    const char *reportTitle;
    const char *units;
  };

  TerrestrialResultWindow(const Design &design, QWidget *parent);

  long RiskHelpContextID() const { return mDesign.helpContextId; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  // Lists from index 1 (entry 0 unused), one concentration per analyte.
  void setContaminantChoices(const std::vector<std::string> &names) { mAnalytes = names; }
  std::vector<std::string> ContaminantChoices() const { return mAnalytes; }
  void setConcentrations(const std::vector<double> &concentrations) { mConcentrations = concentrations; }
  std::vector<double> Concentrations() const { return mConcentrations; }
  void setSpeciesChoices(const std::vector<std::string> &species) { mSpecies = species; }
  std::vector<std::string> SpeciesChoices() const { return mSpecies; }
  std::string SpeciesSelected, SexAgeSelected;

  // Fills the lists, builds the table and shows the window modally; "Add to Report" works
  // only with a report file.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  void ChangeTheResults();

  forms::FormsToolBar *Toolbar1;
  QComboBox *cmbSpeciesChoices, *cmbSexAge;
  QGroupBox *fraTerrExposurePathways;
  QCheckBox *chkExpPathway[5];
  QPushButton *cmdHelp;
  forms::FlexGrid *MSFlexGrid1;
  // Under the table: the factors an analyte lacks and which pathways showing "NA" each total
  // leaves out or is NA for; hidden when none. "Add to Report" writes it under the table.
  QLabel *lblTotalsLeaveOut;
  // The title "Add to Report" gives the table: "Daily Terrestrial Exposure Dose in (mg/kg)/day:
  // Deer mouse, SSL (Ecological Terrestrial Exposure Parameters SSL)".
  std::string ReportTitle() const;

protected:
  // The table of the current species, class and boxes; `notes` gathers what the model
  // refused, each once, `totalsLeaveOut` the sentences that name the pathways showing "NA"
  // that a total leaves out.
  virtual terrestrialgrids::TextGrid BuildGrid(dao::Database &db, const terrestrialgrids::Boxes &boxes,
                                               std::vector<std::string> &notes,
                                               std::vector<std::string> &totalsLeaveOut) const = 0;
  const std::vector<std::string> &Analytes() const { return mAnalytes; }
  const std::vector<double> &ConcentrationList() const { return mConcentrations; }
  void resizeEvent(QResizeEvent *event) override;

private:
  void PlaceGrid();
  Design mDesign;
  dao::Database *mDatabase = nullptr;
  std::vector<std::string> mAnalytes{std::string()}, mSpecies{std::string()};
  std::vector<double> mConcentrations{0.0};
  std::string mReportDirectory, mReportName;
  bool mFilling = false;
};
