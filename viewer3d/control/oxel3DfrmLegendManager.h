#pragma once
// The "Legends" window of the 3D viewer: the analyst picks a legend of the library's
// collection, edits it on a large colour band and applies it to the control, or brings the
// default legends back. On a continuous band a press places a line (an inner bound with
// the wavelength the band shows there) or picks one to drag; Delete removes the picked
// line. On a categorical band a left press splits a category, a right press recolours it,
// a click on a bound's label opens an entry box to retype it (an empty box deletes it), and
// the inner categories may be spaced evenly. The window is modeless and edits the shared
// legend objects at once; the scene shows an edit after Apply.
#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class CommonDialog;
class PictureBox;
} // namespace forms

namespace oxel {

class ColorLegend;
class Oxel3D;
class clsMapStructureOxel3D;

class oxel3DfrmLegendManager : public QWidget {
public:
  explicit oxel3DfrmLegendManager(QWidget *parent = nullptr);
  ~oxel3DfrmLegendManager() override;

  // The control the editor applies legends to.
  Oxel3D *myOxel3D = nullptr;

  void CalculateVirtualLegendBoundaries(ColorLegend &aclsLegend);
  // Rebuilds the band, its lines, labels and squares and the help texts for the selected
  // legend.
  void GenerateFormView();
  void LoadCategoricalLines(ColorLegend &aclsLegend);
  void SetTheHighLightBoxes(bool abVisible, double adTop);
  // The colour dialog, started from the colour; a cancel leaves it as it was (and gives
  // false).
  bool ShowSystemColorPalette(double &adColor);
  void SortTheCategories(ColorLegend &aclsLegend);
  void UnloadCategoricalLines();
  // Lists the names of the library's (new) legends and shows the first.
  void resetMeToDefault();
  void UpdateLegendNames();
  void DeleteAThreshold(ColorLegend &aclsLegend, long alIndexToDelete);

  // The window's own events, in the band's scale where a position is given; buttons 1 left,
  // 2 right.
  void cmbLegends_Click();
  void chkEvenSpacing_Click();
  void cmdApply_Click();
  void cmdResetToDefault_Click();
  void lblCategoryLabel_Click(long index);
  void pbxLegend_KeyDown(int keyCode);
  void pbxLegend_MouseDown(int button, double x, double y);
  void pbxLegend_MouseMove(int button, double x, double y);
  void pbxLegend_MouseUp(int button, double x, double y);
  void txtCategoryThreshold_KeyDown(int keyCode);

  // The legend being edited: the library's legend named in the list; none when there is none.
  std::shared_ptr<ColorLegend> selectedLegend() const;
  long currentLine() const { return mlCurrentLine; }
  bool lineCanBeDeleted() const { return mbLineCanBeDeleted; }
  bool draggingLine() const { return mbDraggingLine; }
  QComboBox *legendList() const { return cmbLegends; }
  QCheckBox *evenSpacingBox() const { return chkEvenSpacing; }
  forms::PictureBox *band() const { return pbxLegend; }
  QLineEdit *entryBox() const { return txtCategoryThreshold; }
  QFrame *highlightLeft() const { return shpHighlightLeft; }
  // Run-time line and bound label i (2 to N - 1); none when not loaded.
  QFrame *categoricalLine(long i) const;
  QLabel *categoryLabel(long i) const;
  // The band's y of a fraction of a continuous legend, and of a value of a categorical one.
  double yOfFraction(double f) const;
  double yOfValue(double t) const;

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void createControls();
  void placeHelpLabels(bool continuous);
  void setBandScale();
  void placeLine(QFrame *line, double y, bool white) const;
  void placeBoundLabels(const ColorLegend &legend);
  void continuousPress(ColorLegend &legend, int button, double y);
  void categoricalPress(ColorLegend &legend, int button, double y);
  void colourAllLines(long current);

  QComboBox *cmbLegends = nullptr;
  QCheckBox *chkEvenSpacing = nullptr;
  forms::PictureBox *pbxLegend = nullptr;
  QFrame *shpHighlightLeft = nullptr, *shpHighlightRight = nullptr;
  QLineEdit *txtCategoryThreshold = nullptr;
  QPushButton *cmdApply = nullptr, *cmdResetToDefault = nullptr;
  forms::CommonDialog *cmdColorPalette = nullptr;
  std::vector<QLabel *> lblContinuousLegendMessage, lblCategoricalLegendMessage;
  std::vector<QFrame *> CategoricalLine; // index 0 unused
  std::vector<QLabel *> lblCategoryLabel;

  std::shared_ptr<clsMapStructureOxel3D> mMap;
  long mlCurrentLine = 0;
  bool mbLineCanBeDeleted = false;
  bool mbDraggingLine = false;
  long mlBoundBeingEdited = 0;
  double mdNewLineColor = 0;
  bool mbFillListOnPaint = true;
  bool mbResettingView = false;
  double mLastChosenColour = 0;
};

} // namespace oxel
