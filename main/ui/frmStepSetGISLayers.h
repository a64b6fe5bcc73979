#pragma once
// The step "GIS Overlays": one row per overlay of the program-wide list (its file, a box
// that shows or hides it and its colour), with Add, Remove, Apply and "Hide layers". The
// step owns no overlay: it works on the list, the GIS extent and the picture's ShowingGIS
// flag, and the map shows the choices on Apply. The window lives as long as the program.
#include <functional>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"

class QLabel;
class QPushButton;
class QScrollBar;
class clsGISDraw;
namespace forms {
class CommonDialog;
class FormsCheckBox;
} // namespace forms

class frmStepSetGISLayers : public StepForm {
  Q_OBJECT
public:
  frmStepSetGISLayers();

  // Asks for a file and appends one layer to the list; Success() tells whether it did.
  void LoadGISFile();
  // Rebuilds every row from the list.
  void SetupGISLayerFrame();
  static std::string LayerLabelCaption(const std::string &path);
  // Scrolls the rows so that row `position` is the top row.
  void ShiftTheControlBoxes(long position);
  // Paints the selected row's name as selected and the others plain.
  void LayerHighLighter();
  // Removes the selected layer from the list and the panel.
  void CloseDXF();
  // Appends the row that shows `layer` under row number `row`.
  void AddToTheLayerControlPanel(long row, clsGISDraw &layer, long count);

  void cmdAddGISLayer_Click();
  void cmdApplyGISLayers_Click();
  void cmdRemoveGISLayer_Click();
  void chkHideLayers_Click();
  void VScroll1_Change();
  void LayerCheckBox_Click(long row);
  void LayerLabel_Click(long row);
  void ColorLabel_Click(long row);

  bool Success() const { return mSuccess; }
  long SelectedRow() const { return mSelectedRow; }
  long RowCount() const { return static_cast<long>(mRows.size()) - 1; }
  forms::FormsCheckBox *LayerCheckBox(long row) const;
  QLabel *LayerLabel(long row) const;
  QLabel *ColorLabel(long row) const;
  // Top of a row's check box in twips, within the row box.
  double RowTopTw(long row) const;

  forms::CommonDialog *CommonDialog1;
  forms::FormsCheckBox *chkHideLayers;
  QPushButton *cmdApplyGISLayers;
  QPushButton *cmdRemoveGISLayer;
  QPushButton *cmdAddGISLayer;
  QWidget *LayerPictureBox;
  QScrollBar *VScroll1;

  // Draws the current picture anew; the picture dispatcher's unless a test replaces it.
  std::function<void()> RedrawThePicture;
  // Whether the plot window's GIS view is zoomed.
  std::function<bool()> GISViewWasZoomed;

protected:
  // Clicks on a row's name and colour swatch.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  struct Row {
    forms::FormsCheckBox *check = nullptr;
    QLabel *label = nullptr;
    QLabel *colour = nullptr;
  };
  void CreateRow(long row, const clsGISDraw &layer);
  void PlaceRow(long row, double top);
  void UnloadRows();
  void EnableLayerButtons();
  void ApplyHandling();
  clsGISDraw *LayerOfRow(long row) const;

  std::vector<Row> mRows; // element 0 the hidden template row; rows count from 1
  long mSelectedRow = 0;
  bool mSuccess = false;
};
