#pragma once
// The tool bar of the library's record spreadsheets (print, copy to the clipboard, copy to a
// file, add to the report, export to Excel) and the grid below it, added to a window's layout.
class QVBoxLayout;
class QWidget;
namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

namespace plova {

void AddSpreadsheetToolbarAndGrid(QWidget &window, QVBoxLayout &layout, forms::FormsToolBar *&toolbar,
                                  forms::FlexGrid *&grid);

} // namespace plova
