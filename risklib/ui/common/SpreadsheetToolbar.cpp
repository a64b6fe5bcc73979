/*
 * Creates the tool bar and then the grid for a window and adds them to the layout in that order,
 * which puts the bar on top.
 */
#include "risklib/ui/common/SpreadsheetToolbar.h"

#include <QVBoxLayout>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"

namespace plova {

// Both pointer references are pure outputs: what they held before is overwritten, not deleted.
void AddSpreadsheetToolbarAndGrid(QWidget &window, QVBoxLayout &layout, forms::FormsToolBar *&toolbar,
                                  forms::FlexGrid *&grid) {
  toolbar = new forms::FormsToolBar(&window);
  toolbar->setObjectName("Toolbar1");
  toolbar->AddButton("PrintTool", "Print");
  toolbar->AddButton("Copy", "Copy To Clipboard");
  toolbar->AddButton("CopyToFloppy", "Copy to File");
  toolbar->AddButton("AddToReport", "Add To Report");
  toolbar->AddButton("ExportToExcel", "Export To Excel");
  layout.addWidget(toolbar);
  grid = new forms::FlexGrid(&window);
  grid->setObjectName("MSFlexGrid1");
  layout.addWidget(grid);
}

} // namespace plova
