// The point information grid under the step labels.
#include "main/ui/frmControlPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "main/core/StandInDesignRecords.h"
#include "main/core/StandInModellingServices.h"
#include "main/core/StandInResultsAndReports.h"
#include "main/core/StandInSiteSpace.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modDatabaseOperations.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/ExportSetup.h"
#include "main/ui/PictureDispatcherStandIn.h"
#include "main/ui/StandInPanelState.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include "main/ui/frmControlPanelSupport.h"

using namespace modGlobalVariables;
using namespace panelsupport;

// Shows one polygon's name, style and comments as label and value pairs. The layout is fixed at 13
// rows: name in row 0, style in row 1, the comments heading in row 2 and ten comment lines in rows
// 3 to 12.
void frmControlPanel::ShowPolygonMetaData(const std::string &name, long style,
                                          const std::vector<std::string> &metaData) {
  QTableWidget &grid = *grdPointInformation;
  // Clearing a QTableWidget removes its items but keeps its size, so the size is set separately
  // afterwards. The clearing also matters for cells that are not written below, which would
  // otherwise keep an earlier polygon's text.
  grid.clear();
  grid.setRowCount(13);
  grid.setColumnCount(2);
  // The grid takes ownership of each new item and deletes it when it is replaced or cleared, so
  // nothing here has to free them.
  auto cell = [&grid](int row, int col, const QString &text) {
    grid.setItem(row, col, new QTableWidgetItem(text));
  };
  cell(0, 0, "Name");
  cell(0, 1, QString::fromStdString(name));
  cell(1, 0, "Style");
  static const char *const kStyles[] = {"", "Polygon", "Ellipse", "Rectangle"};
  // Style numbers index the table directly: 1 is Polygon, 2 is Ellipse, 3 is Rectangle. The test
  // keeps other numbers from reading outside the table and leaves the value cell empty for them.
  if (style >= 1 && style <= 3)
    cell(1, 1, kStyles[style]);
  cell(2, 0, "Comments");
  // Comment lines are counted from 1, so element 0 of the list is not shown. A list of 4 elements
  // fills rows 3 to 5 from elements 1 to 3, and rows 6 to 12 get empty text. Elements past 10 are
  // left out.
  for (int i = 1; i <= 10; ++i) {
    cell(2 + i, 0, QString::number(i));
    const std::string line =
        static_cast<size_t>(i) < metaData.size() ? metaData[static_cast<size_t>(i)] : std::string();
    cell(2 + i, 1, QString::fromStdString(line));
  }
}
