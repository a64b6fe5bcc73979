/*
 * Builds the panel for the search settings and fills its two-column grid of contaminants. The
 * constructor places ten labelled inputs and the grid over the same area of one frame, so they are
 * alternative views of one space. FillTheMultipleModelGrid rebuilds the grid from the global
 * analyte list and the session's contaminant names and registration flags, and starts from an
 * emptied grid, so repeated calls do not pile up rows.
 */
#include "main/ui/frmStepSearchNeighborhood.h"

#include <QFont>
#include <QHeaderView>
#include <QTableWidget>
#include <cmath>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepFormSupport.h"

using K = StepForm::Kind;

frmStepSearchNeighborhood::frmStepSearchNeighborhood()
    : StepForm("frmStepSearchNeighborhood", "Search Neighborhood", 5500, 8295) {
  QWidget *frame = add(K::Frame, "SearchDesignFrame", nullptr, {120, 120, 5235, 4200}, "Search Neighorhood");
  add(K::Grid, "MultipleModelGrid", frame, {120, 240, 5000, 3800});
  // Label 6.. beside text box 0..: the labels stand in the order of the boxes' settings.
  const int boxOfLabel[] = {0, 6, 7, 3, 4, 5, 1, 8, 2};
  // Captions and tips share the row index 0 to 9 and must keep the same order; Power has no entry
  // in boxOfLabel because its box is a control of its own.
  const char *labelCaptions[] = {"Maj Radius", "Min Data",   "Max Data", "XY Angle", "Z Angle",
                                 "Rotation",   "Min Radius", "Octant",   "V Radius", "Power"};
  const char *labelTips[] = {
      "Radius in the principle direction (XY Angle)",
      "Minimum data required in estimating a block value.",
      "Maximum data needed to estimate a block value.",
      "Angle of the search neighborhood in the horizontal plane.",
      "Angle of the search neighborhood below the plane.",
      "Rotation of the search ellipse about the Z Angle.",
      "Radius in the Minor Direction (XY Angle + 90)",
      "Number of data required in each block octant to estimate the block. (0 if not used)",
      "Vertical radius",
      "Power parameter for inverse distance method."};
  for (int i = 0; i < 10; ++i)
    add(K::Label, "Label1", 6 + i, frame, {120, 300.0 + 360 * i, 1200, 255}, labelCaptions[i])
        ->setToolTip(labelTips[i]);
  for (int i = 0; i < 9; ++i) {
    // Reads boxOfLabel backwards: box i goes to the row whose entry equals i. Box 1 is found at r
    // = 6, beside Min Radius, so its top is 270 + 360 * 6 = 2430 twips. An index absent from the
    // table would land on row 0.
    int row = 0;
    for (int r = 0; r < 9; ++r)
      if (boxOfLabel[r] == i)
        row = r;
    add(K::Text, "SearchParametersTextBox", i, frame, {1440, 270.0 + 360 * row, 1200, 285});
  }
  add(K::Text, "PowerTextBox", frame, {1440, 270.0 + 360 * 9, 1200, 285});
  addStepHelp(4425, 7725);
  stepformsupport::WireHelp(*this, "cmdStepHelp", 3510);
  auto *grid = ctlAs<QTableWidget>("MultipleModelGrid");
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void frmStepSearchNeighborhood::FillTheMultipleModelGrid() {
  using namespace modGlobalVariables;
  auto *grid = ctlAs<QTableWidget>("MultipleModelGrid");
  QFont font = grid->font();
  font.setBold(false);
  grid->setFont(font);
  // clear() empties the cells but keeps the rows, so the row count is set back to 1 as well. Row 0
  // serves as the heading because the grid's own headers are hidden.
  grid->clear();
  grid->setColumnCount(2);
  grid->setRowCount(1);
  grid->setItem(0, 0, new QTableWidgetItem("Name"));
  grid->setItem(0, 1, new QTableWidgetItem("Matched"));
  // The contaminants behind the analyte list's entries (from 1); "available" is being
  // registered in the current analysis.
  const auto &registered = kova::CurrentSession().Contaminants().registered;
  const auto &listed = galContaminantOfAnalytePosition;
  for (size_t entry = 1; entry < listed.size(); ++entry) {
    const long contaminant = listed[entry];
    const int row = grid->rowCount();
    grid->insertRow(row);
    // A negative number becomes a huge size_t, so it fails both bounds checks like one past the
    // end: the row gets an empty name and "No".
    const size_t c = static_cast<size_t>(contaminant);
    const std::string name = c < kova::CurrentSession().Contaminants().names.size()
                                 ? kova::CurrentSession().Contaminants().names[c]
                                 : std::string();
    grid->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(name)));
    const bool available = c < registered.size() && registered[c];
    grid->setItem(row, 1, new QTableWidgetItem(available ? "Yes" : "No"));
  }
  const int width = grid->viewport()->width();
  // A viewport 500 pixels wide gives columns of 300 and 200.
  grid->setColumnWidth(0, static_cast<int>(std::nearbyint(0.6 * width)));
  grid->setColumnWidth(1, static_cast<int>(std::nearbyint(0.4 * width)));
}
