#pragma once
// The modal window "Edit Layer Design": one grid row per vertical layer (From, To, Polygon,
// Active) beside a depth line whose segments follow the layers' thicknesses. The analyst
// adds, deletes and sorts rows; OK accepts the grid only when every cell is numeric and the
// sorted layers are contiguous and not inverted, and then hands the layers to the design
// being edited. The window works on objects in memory only.
#include <QStringList>
#include <memory>
#include <vector>

#include "main/site/LayerDesignEditing.h"
#include "platform/forms/DialogBase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;
class clsLayerDesign;
class colPolygonLevels;
namespace forms {
class FormsComboBox;
}

class frmEditLayerDesign : public forms::DialogBase {
  Q_OBJECT
public:
  frmEditLayerDesign();

  // Puts the window in the middle of its screen (never above or left of it).
  static void CenterTheForm(QWidget &window);
  // The design check on the grid's rows (row r shows layer r + 1): clears the marks of those
  // rows, then marks the cells of every gap, overlap or inversion. Shows no message.
  bool CheckDesign(const clsLayerDesign &design);
  // Every From and To cell must be numeric; the others are marked and the analyst told.
  bool CheckForm();
  // As CheckForm, but a row whose To cell is empty is passed over.
  bool CheckFormAllowBlanks();
  void FillMyGrid(const clsLayerDesign &design, const QStringList &levelNames);
  void DrawDepthLine(const clsLayerDesign &design);
  // Widens the segment of the active row.
  void UpdateDepthLine(long activeRow);
  // The rows with a From text, in row order, as a new design; a cell that is no number gives
  // an empty design named "Error".
  std::shared_ptr<clsLayerDesign> ReadUnsortedLayerDesign();
  std::shared_ptr<clsLayerDesign> SortAUnsortedLayerDesign(const clsLayerDesign &design);
  // Shows the window modally on the design; `ok` is true when the analyst accepted the grid,
  // which then replaced the design's layers. With `lockLayerValues` only the Polygon and
  // Active columns can change.
  void ShowTheForm(clsLayerDesign &design, colPolygonLevels &levels, bool lockLayerValues, bool &ok);
  // Creates the controls of row `index` below the row before it.
  void AddLayer(long index);
  // Shows the thirteen rows from `position` on and hides the others.
  void ShiftTheLayerBoxes(long position);

  void cmbAdd_Click();
  void cmbDelete_Click();
  void cmbUpdate_Click();
  void cmbSubmit_Click();
  void cmbCancel_Click();
  void scrlScroll_Change();

  // --- what the window shows, for its opener and its tests
  long RowCount() const { return static_cast<long>(mRows.size()); }
  long ActiveRow() const { return mActiveRow; }
  const clsLayerDesign &WorkingDesign() const { return *mWorking; }
  QLineEdit *txtbxLowerBound(long row) const;
  QLineEdit *txtbxUpperBound(long row) const;
  forms::FormsComboBox *cmbxPolygon(long row) const;
  forms::FormsComboBox *cmbxInterpolate(long row) const;
  static bool IsMarked(const QLineEdit &box);
  // A control's place and size in twips (left, top, width, height), relative to its container.
  static QRectF GeometryTw(const QWidget &control);
  // lineDepth(i): element 0 is the invisible anchor; segment i shows layer i.
  const std::vector<site::DepthLineElement> &lineDepth() const { return mDepthLine; }
  // The line width in pixels of element i (9 for the active row's segment, else 5).
  int lineDepthWidth(long element) const;

  QLabel *txtInstructions;
  QLabel *picArrow;
  QGroupBox *frameMyGrid;
  QLabel *txtLowerBound;
  QLabel *txtUpperbound;
  QLabel *txtPolyScheme;
  QLabel *txtInterpolate;
  QScrollBar *scrlScroll;
  QPushButton *cmbUpdate;
  QPushButton *cmbAdd;
  QPushButton *cmbDelete;
  QPushButton *cmdHelp;
  QPushButton *cmbCancel;
  QPushButton *cmbSubmit;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  struct Row {
    QLineEdit *from;
    QLineEdit *to;
    forms::FormsComboBox *polygon;
    forms::FormsComboBox *interpolate;
  };
  class DepthLineView;

  QWidget *RowControl(long row, int column) const;
  void FillLevelList(forms::FormsComboBox &list, const std::string &selectedName);
  void FillActiveList(forms::FormsComboBox &list, bool active);
  void RemoveLastRow();
  void ApplyLayoutRules();
  void SetFrameRows(long rows);
  void ShowScrollBar(long maximum);
  void CellGotFocus(long row, QWidget &cell);
  void FocusAfterScroll();
  bool HandleKey(long row, int column, int key);
  void MoveFocusTo(long row, int column);
  bool CheckCells(bool allowBlankTo);
  void SetMark(QLineEdit &box, bool marked);
  void ApplyLock();
  void ShowDesignMessage(bool afterOk);
  // The cell check, then the grid read and sorted into the working design; false when the
  // cells or the reading failed.
  bool ReadAndSortTheGrid();
  void RefreshGridAndLine();

  std::vector<Row> mRows;
  std::shared_ptr<clsLayerDesign> mWorking;
  colPolygonLevels *mLevels = nullptr;
  QStringList mLevelNames;
  long mActiveRow = 0;
  bool mLocked = false;
  std::vector<site::DepthLineElement> mDepthLine;
  DepthLineView *mDepthView = nullptr;
};
