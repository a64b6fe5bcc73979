#pragma once
// "Rose Degree Resolution": the number of azimuth increments of a rose diagram, shown also
// as degrees per increment, with an estimate of the drawing time.
#include "main/model/modRoseDiagram.h"
#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace forms {
class FormsSlider;
}

class frmRoseDegreeResolution : public forms::DialogBase {
  Q_OBJECT
public:
  frmRoseDegreeResolution();
  // Shows the dialog modally starting at `resolution` increments; gives the chosen number,
  // or -1 when the analyst cancelled or closed the window.
  double ShowTheForm(double resolution, const modRoseDiagram::RoseInput &input,
                     clsVariographyDirection &direction);
  // The dialog as the rose computation asks for the resolution.
  static double Choose(double initial, const modRoseDiagram::RoseInput &input,
                       clsVariographyDirection &direction);

  void sDegreeResolution_Change();
  // Degrees per increment typed: 1 to 180 moves the slider, anything else is refused.
  void txtbxCurrentResolution_LostFocus();
  void cmbTimeCalculation_Click();
  void cmbDrawRose_Click();
  void cmbCancel_Click();

  QLabel *txtResolution, *txtCurrentResolution, *txtPerIncrement, *txtTimeCalculation;
  QLineEdit *txtbxCurrentResolution;
  forms::FormsSlider *sDegreeResolution;
  QPushButton *cmbTimeCalculation, *cmbDrawRose, *cmbCancel, *cmdHelp;

private:
  void ShowDegrees();
  double mResolution = 72;
  bool mCancelled = true;
  modRoseDiagram::RoseInput mInput;
  clsVariographyDirection *mDirection = nullptr;
};
