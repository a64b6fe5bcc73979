#pragma once
// The "Legends" window: every colour legend of the open project, built-in ones first. The
// analyst makes new legends (through "New Legend Name"), edits the analyst's own on their
// colour band and value labels, sets the fixed range and out-of-range colours of a
// continuous or grayscale legend, gives the current picture the shown legend ("Apply") and
// deletes legends ("Delete"). Changes go straight into the legends; "Apply" and a deletion
// that touches the current picture draw it anew.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class LegendBand;
class clsLegend;
class colLegends;
namespace forms {
class FormsComboBox;
}

class frmLegendManager : public QWidget {
  Q_OBJECT
public:
  explicit frmLegendManager(QWidget *parent = nullptr);

  // Refills the legend list and selects the remembered position (within the list).
  void UpdateLegendNames();
  // Shows the entry selected in the list: a legend, or the new legend dialog for a "(New …)"
  // entry.
  void GenerateFormView();
  // The legend shown, or none while a "(New …)" entry is selected.
  std::shared_ptr<clsLegend> ShownLegend() const { return mShown; }
  long SelectedLine() const { return mlSelectedLine; }

  void cmbLegends_Click();
  void Command2_Click(); // Apply
  void Command1_Click(); // Delete
  void chkFixedLegend_Click();
  void chkEvenSpacing_Click();
  void lblNumbersGreaterThanMaximum_Click();
  void lblNumbersLessThanMinimum_Click();
  void Label2_Click();
  void lblCategoryLabel_Click(long index);
  // Enter in the threshold edit box.
  void txtCategoryThreshold_Enter();
  // The band's mouse and key handling; d is the fraction of the band height from its top.
  void pbxLegend_MouseDown(int button, double d);
  void pbxLegend_MouseMove(double d);
  void pbxLegend_MouseUp();
  void pbxLegend_DeleteKey();

  forms::FormsComboBox *cmbLegends;
  LegendBand *pbxLegend;
  QLabel *shpHighlightLeft;
  QLabel *shpHighlightRight;
  std::vector<QLabel *> lblCategoryLabel; // element 0 the hidden template
  QLineEdit *txtCategoryThreshold;
  QCheckBox *chkEvenSpacing;
  QGroupBox *frameContinousType;
  QCheckBox *chkFixedLegend;
  QLabel *lblMinFixedContinuous;
  QLineEdit *txtFixedContinousMinimum;
  QLabel *lblFixedContinuousMaximum;
  QLineEdit *txtFixedContinousMaximum;
  QLabel *Label1;
  QLabel *lblNumbersLessThanMinimum;
  QLabel *Label2;
  QLabel *lblNumbersGreaterThanMaximum;
  QPushButton *Command2;
  QPushButton *Command1;
  QPushButton *cmdHelp;
  std::vector<QLabel *> lblContinuousLegendMessage;  // 0..4
  std::vector<QLabel *> lblCategoricalLegendMessage; // 0..10
  QLabel *lblFixedContinuous;
  QLabel *lblFixedCategorical;

signals:
  // The window was closed with its close box and is going away.
  void Unloaded();

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void BuildControls();
  void BuildHelpLabels();
  colLegends &Legends() const;
  long SelectedPosition() const;
  long EntryCount() const;
  bool ShownIsEditable() const;
  void MakeNewLegend(long style);
  void ShowCategorical();
  void ShowContinuous();
  void ShowCategoryLabels();
  void HideCategoryLabels();
  void SetTheHighLightBoxes(bool visible, double d);
  void ShowSelectedLineBoxes();
  // The analyst's choice of colour, starting from the one last chosen here.
  bool ShowSystemColorPalette(double &adColor);
  void SetEditBoxOpen(bool open);
  void RedrawCurrentPicture();

  std::shared_ptr<clsLegend> mShown;
  std::weak_ptr<colLegends> mListedFrom;
  long mlLastListIndex = 0;
  bool mbRefreshLegendNames = true;
  long mlEditedThreshold = 0;
  bool mbDragging = false;
  long mlSelectedLine = 0;
  bool mbLineSelected = false;
  long mLastChosenColor = 0;
  bool mFilling = false;
};
