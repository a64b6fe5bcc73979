#pragma once
// The 2D hot-spot and cost panel of the sample design step. It keeps the form's working
// hot-spot record in step with the boxes as the analyst leaves them, reads every box into a
// record before a picture and shows a stored record in the boxes.
//
// The record always holds lengths and areas in site units, which the hot-spot calculations
// treat as metres; every length or area box shows its value in the unit chosen beside it.
// Typing converts from that unit, choosing another unit re-shows the stored value, and the
// checks convert the same way, so what is typed, stored, checked and shown is one quantity.
#include <QImage>
#include <QObject>
#include <QString>

class clsElipGrid;
class frmStepSampleDesign;
class QWidget;

namespace design {

// Typed boxes show the window background; boxes the design fills itself show grey.
void SetHotSpotBoxUsable(QWidget *box, bool usable);

// The design code of the form's design list entry; 0 when none is chosen.
long HotSpotDesignCode(const frmStepSampleDesign &form);

class HotSpotPanel : public QObject {
  Q_OBJECT
public:
  // Fills the grid type and unit lists, draws a circle and chooses a random orientation.
  explicit HotSpotPanel(frmStepSampleDesign &form);
  // The panel made with the form.
  static HotSpotPanel &Of(const frmStepSampleDesign &form);

  void cmbxGridType_Click();
  void cmbxUnits_Click(int index);
  void cmbxUnitsSquared_Click();
  void rbtnRandom_Click();
  void rbtnDegree_Click();
  // The analyst left the named box for another control of the form.
  void LeaveBox(const QString &box);

  // Every box into the record: numbers in site units, the probability as a fraction, the
  // orientation 99 when random; a box without a number gives `missing`. The four ready
  // flags say which groups of the record now hold usable values. With `keepWhatWasNeverGiven`
  // a unit or orientation the record holds as `missing` stays so while its list or option
  // shows the default that Show gives it.
  void ReadInto(clsElipGrid &grid, double missing, bool keepWhatWasNeverGiven = false) const;
  // The record in the boxes, lists and orientation options; values equal to `missing` leave
  // their box as it is.
  void Show(const clsElipGrid &grid, double missing);

  // The hot spot outline: an ellipse of the shape with its major axis `degrees` from east.
  void DrawElipse(double shape, double degrees);
  const QImage &Preview() const { return mPreview; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  clsElipGrid &Record() const;
  QString BoxText(const char *box) const;
  // Fills the lists of grid types and units that are empty (the window reset of a session
  // empties every list), each standing on its first entry.
  void FillFixedLists();
  void ShowText(const char *box, const QString &text);
  bool BoxEnabled(const char *box) const;
  int Unit(const char *list, int index) const;
  double DegreesShown() const;
  void ShowGridPicture(int gridType);

  void LeaveXLength();
  void LeaveYLength();
  void LeaveRatio();
  void LeaveArea();
  void LeaveAxis();
  void LeaveShape();
  void LeaveDegrees();
  void LeaveProbability();
  void LeaveCost(const char *box, double clsElipGrid::*field);
  void LeaveBudget();
  void ShowRatio();
  void ShowAreaOfAxis();

  frmStepSampleDesign &mForm;
  QImage mPreview;
  // Set while the panel fills itself or a handler shows a message: a message box takes the
  // focus, and the box it leaves must not run its own handler in the middle of another.
  bool mBusy = false;
};

} // namespace design
