/*
 * Builds and drives a modal result window around one grid. The constructor makes the controls from
 * a Design; ShowTheForm then keeps the report name, fills the lists, sets the starting selection
 * and calls ChangeTheResults, which takes a text table from the derived class's BuildGrid and
 * copies it into the grid. Later list and box events run ChangeTheResults again, so
 * SpeciesSelected, SexAgeSelected and the boxes are the state a table is built from. The database
 * has to be set before ShowTheForm, or the grid stays unfilled. PlaceGrid fits the grid and the
 * note below it after a fill and after a resize.
 */
#include "risklib/ui/ecological/TerrestrialResultWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/modEcoRiskRoutines.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"

using forms::Twips;
using plova::PlaceInTwips;

namespace {

// A column as wide as its text, times 1.15 (whole twips, halves to even), and the cell's
// own margins, so that no text is cut.
int WidthOf(const std::string &text) {
  constexpr int kCellMargins = 180;
  // A text measured at 1000 gives 1150 + 180 = 1330.
  return static_cast<int>(std::nearbyint(modDatabaseRoutines::MeasureTextWidth(text) * 1.15)) + kCellMargins;
}

void Fill(QComboBox &list, const std::vector<std::string> &entries) {
  // Blocks the list's signals until the function returns, so refilling reports no change of
  // selection.
  const QSignalBlocker quiet(list);
  list.clear();
  // Entry 0 is the unused slot, so {"", "a", "b"} gives two items, and a vector holding entry 0
  // alone leaves the list empty with nothing selected.
  for (size_t k = 1; k < entries.size(); ++k)
    list.addItem(QString::fromStdString(entries[k]));
  if (list.count() > 0)
    list.setCurrentIndex(0);
}

} // namespace

TerrestrialResultWindow::TerrestrialResultWindow(const Design &design, QWidget *parent)
    : forms::DialogBase(parent), mDesign(design) {
  setObjectName(design.objectName);
  setWindowTitle(design.caption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(Twips::ToPixels(9060), Twips::ToPixels(6330));
  setClosePolicy(ClosePolicy::Hide);
  Toolbar1 = plova::AddResultToolBar(*this);
  Toolbar1->setGeometry(0, 0, width(), Twips::ToPixels(420));
  // The table alone would read as whole in a report: the receptor, the units and the note go
  // with it.
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this, [this](const QString &key) {
    // The title and the note are read at the moment of the click, so they belong to the table then
    // on screen.
    plova::RunGridToolBarKey(key.toStdString(), *MSFlexGrid1, mDesign.csvFileName, mReportName, ReportTitle(),
                             lblTotalsLeaveOut->text().toStdString());
  });
  // The lists stand in the tool bar after its buttons, whose captions are wider than icons.
  cmbSpeciesChoices = new QComboBox(this);
  cmbSpeciesChoices->setObjectName("cmbSpeciesChoices");
  cmbSpeciesChoices->setMinimumWidth(Twips::ToPixels(1932));
  cmbSpeciesChoices->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  cmbSexAge = new QComboBox(this);
  cmbSexAge->setObjectName("cmbSexAge");
  cmbSexAge->setMinimumWidth(Twips::ToPixels(1572));
  Toolbar1->addSeparator();
  Toolbar1->addWidget(cmbSpeciesChoices);
  QAction *classes = Toolbar1->addWidget(cmbSexAge);
  fraTerrExposurePathways =
      PlaceInTwips(new QGroupBox("Terrestrial Exposure Pathways", this), 0, 480, 6012, 1092);
  fraTerrExposurePathways->setObjectName("fraTerrExposurePathways");
  const int places[5][3] = {
      {240, 360, 1695}, {240, 720, 1935}, {2160, 360, 1815}, {2160, 720, 1815}, {4200, 360, 1572}};
  const char *tips[5] = {"Food ingestion", "Soil ingestion", "Dermal contact", "Inhalation", "Total"};
  for (int k = 0; k < 5; ++k) {
    // Boxes 0 to 3 share the dose captions; box 4 is the total, whose caption comes from the
    // design.
    const char *caption = k == 4 ? design.totalCaption : terrestrialgrids::kDoseCaptions[size_t(k)];
    chkExpPathway[k] = PlaceInTwips(new QCheckBox(caption, fraTerrExposurePathways), places[k][0],
                                    places[k][1], places[k][2], 300);
    chkExpPathway[k]->setObjectName(QStringLiteral("chkExpPathway_%1").arg(k));
    chkExpPathway[k]->setToolTip(tips[k]);
    chkExpPathway[k]->setChecked(design.startChecked[size_t(k)]);
    // The clicked signal comes from the user and not from setChecked, so setting a box in code
    // rebuilds nothing.
    connect(chkExpPathway[k], &QCheckBox::clicked, this, [this] { ChangeTheResults(); });
  }
  // A widget placed in a tool bar is hidden through its action, which is why the return value of
  // addWidget was kept.
  classes->setVisible(design.sexAgeClasses);
  fraTerrExposurePathways->setVisible(design.sexAgeClasses);
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), design.helpLeft, design.helpTop, 1095, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  MSFlexGrid1 = PlaceInTwips(new forms::FlexGrid(this), 0, design.gridTop, 9012, 6330 - design.gridTop - 78);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  lblTotalsLeaveOut = new QLabel(this);
  lblTotalsLeaveOut->setObjectName("lblTotalsLeaveOut");
  lblTotalsLeaveOut->setWordWrap(true);
  lblTotalsLeaveOut->hide();
  connect(cmbSpeciesChoices, &QComboBox::activated, this, [this] {
    // The selection is stored before the rebuild, because ReportTitle and the table rely on the
    // member and not on the list.
    SpeciesSelected = cmbSpeciesChoices->currentText().toStdString();
    ChangeTheResults();
  });
  connect(cmbSexAge, &QComboBox::activated, this, [this] {
    SexAgeSelected = cmbSexAge->currentText().toStdString();
    ChangeTheResults();
  });
}

void TerrestrialResultWindow::ShowTheForm(const std::string &reportDirectory, const std::string &reportName) {
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  // Both a report name and a report title in the design are needed; a design with an empty title
  // keeps the button disabled.
  Toolbar1->Button("AddToReport")->setEnabled(!reportName.empty() && *mDesign.reportTitle != '\0');
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  // The empty first entry stands for the unused index 0 that Fill skips.
  std::vector<std::string> classes{std::string()};
  for (const std::string &sexAge : modEcoRiskRoutines::SexAgeClasses())
    classes.push_back(sexAge);
  Fill(*cmbSpeciesChoices, mSpecies);
  Fill(*cmbSexAge, classes);
  // Filling the lists stores no selection, so the members are set here to the entries Fill made
  // current.
  SpeciesSelected = mSpecies.size() > 1 ? mSpecies[1] : std::string();
  SexAgeSelected = mDesign.sexAgeClasses ? classes[1] : std::string();
  ChangeTheResults();
  // Measured after the lists are filled, because the species list grows with its contents. The
  // window is widened where the tool bar needs it and never narrowed.
  resize(std::max(width(), Toolbar1->sizeHint().width()), height());
  PlaceGrid();
  ShowModal();
}

void TerrestrialResultWindow::ChangeTheResults() {
  // The flag turns away a second call that arrives while a table is still being built.
  if (!mDatabase || mFilling)
    return;
  mFilling = true;
  terrestrialgrids::Boxes boxes{};
  for (int k = 0; k < 5; ++k)
    boxes[size_t(k)] = chkExpPathway[k]->isChecked();
  std::vector<std::string> notes, totalsLeaveOut;
  const terrestrialgrids::TextGrid grid = BuildGrid(*mDatabase, boxes, notes, totalsLeaveOut);
  forms::FlexGrid &g = *MSFlexGrid1;
  // Repainting is off during the fill, so the grid is not redrawn for each cell.
  g.setUpdatesEnabled(false);
  g.Clear();
  g.SetRows(static_cast<int>(grid.size()));
  // The heading row sets the number of columns: BuildGrid has to return at least that row, and the
  // other rows need as many cells as it has.
  g.SetCols(static_cast<int>(grid[0].size()));
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  for (size_t c = 0; c < grid[0].size(); ++c) {
    // Every column is as wide as its widest text: no number or name is cut.
    int width = WidthOf(grid[0][c]);
    // Cells showing "NA" are not measured; the heading's width is the least a column gets.
    for (size_t r = 1; r < grid.size(); ++r)
      if (grid[r][c] != "NA")
        width = std::max(width, WidthOf(grid[r][c]));
    g.SetColWidth(static_cast<int>(c), width);
    for (size_t r = 0; r < grid.size(); ++r)
      g.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), QString::fromStdString(grid[r][c]));
  }
  g.setUpdatesEnabled(true);
  std::string leftOut;
  for (const std::string &sentence : totalsLeaveOut)
    leftOut += (leftOut.empty() ? "" : " ") + sentence;
  // Text and visibility are set before PlaceGrid, which reads both to decide how much height the
  // label takes from the grid.
  lblTotalsLeaveOut->setText(QString::fromStdString(leftOut));
  lblTotalsLeaveOut->setVisible(!leftOut.empty());
  PlaceGrid();
  // Cleared before the message, so that a change made from then on can rebuild the table.
  mFilling = false;
  if (!notes.empty()) {
    std::string text = "Some values could not be calculated (NA):";
    for (const std::string &note : notes)
      text += "\n\n" + note;
    plova::Inform(text);
  }
}

std::string TerrestrialResultWindow::ReportTitle() const {
  std::string title = std::string(mDesign.reportTitle) + " in " + mDesign.units + ": " + SpeciesSelected;
  if (mDesign.sexAgeClasses)
    title += ", " + SexAgeSelected + " (" + modEcoRiskRoutines::kExposureTablePrefix + SexAgeSelected + ")";
  return title;
}

void TerrestrialResultWindow::PlaceGrid() {
  // Below the pathway frame, or below the Help button where there is no frame.
  const int frame =
      (mDesign.sexAgeClasses ? fraTerrExposurePathways->geometry().bottom() : cmdHelp->geometry().bottom()) +
      Twips::ToPixels(60);
  const int top = std::max(Toolbar1->height() + Twips::ToPixels(100), frame);
  int below = 0;
  // isHidden tells whether the label itself was hidden; isVisible would be false for it here as
  // long as the window is not yet shown, and ShowTheForm lays out before showing.
  if (!lblTotalsLeaveOut->isHidden()) {
    const int margin = Twips::ToPixels(120), inner = std::max(width() - 2 * margin, 1);
    // With a text 40 pixels high and a gap of 4, below is 44: the label starts 44 pixels above the
    // window's bottom edge and is 40 high, and the grid ends where the 44 begin.
    below = lblTotalsLeaveOut->heightForWidth(inner) + Twips::ToPixels(60);
    lblTotalsLeaveOut->setGeometry(margin, height() - below, inner, below - Twips::ToPixels(60));
  }
  const int available = height() - top - below;
  if (available <= 0)
    return; // too small: the grid keeps its last place
  MSFlexGrid1->setGeometry(0, top, width(), available);
}

void TerrestrialResultWindow::resizeEvent(QResizeEvent *event) {
  forms::DialogBase::resizeEvent(event);
  // A minimized window has no useful size to lay out for, so the places are kept until it is
  // restored.
  if (isMinimized())
    return;
  Toolbar1->setGeometry(0, 0, width(), Toolbar1->height());
  PlaceGrid();
}
