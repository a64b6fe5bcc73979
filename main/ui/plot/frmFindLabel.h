#pragma once
// The label search window "Current Label Search" of the plot window: finds a sample of the
// current analyte by the text of its label and marks it on the canvas with the red circle.
// Start-up creates it once; closing it only hides it, and the window reset hides it.
#include <QWidget>
#include <string>
#include <vector>

class QPushButton;
class colLayer;
namespace forms {
class FormsComboBox;
}

class frmFindLabel : public QWidget {
  Q_OBJECT
public:
  frmFindLabel();

  // Find: searches the samples for the typed text, starting after the last label found
  // and wrapping around; the found sample is marked and its layer chosen.
  void Command1_Click();
  // Clear ID Circle: hides the circle that marks the found sample.
  void Command2_Click();

  // Looks for a label equal to `asString` among samples 1..alNumberOfData, starting after
  // `alLastMarker` and wrapping around, so the sample of the previous find is looked at
  // last. Gives the found sample's position and the number of the last current layer
  // holding its depth (unchanged when no layer holds it).
  // The samples searched: their labels and coordinates, 1-based.
  struct LabelledSamples {
    const std::vector<std::string> &labels;
    const std::vector<double> &x;
    const std::vector<double> &y;
    const std::vector<double> &z;
  };
  static void FindTheLabel(const LabelledSamples &samples, const std::string &asString, long &alLastMarker,
                           const colLayer *acolCurrentLayers, long alNumberOfData, double &adXLocation,
                           double &adYLocation, long &alLayerZOrder, bool &abFoundIt);
  // Looks through samples alStart..alEnd for the first label equal to `asString`;
  // `alMarker` ends at the found sample, or at alEnd.
  static void SearchLabels(long alStart, long alEnd, const std::string &asString,
                           const LabelledSamples &samples, long &alMarker, long &alNumberOfComparisons,
                           const colLayer *acolCurrentLayers, double &adXLocation, double &adYLocation,
                           long &alLayerZOrder, bool &abFoundIt);

  forms::FormsComboBox *cmbSearchString;
  QPushButton *Command1;
  QPushButton *Command2;

protected:
  void closeEvent(QCloseEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  // Adds the search text to the list unless the very same text is there already.
  void RememberSearchText(const QString &text);
  // Chooses the found sample's layer and places the circle on the sample.
  void MarkFoundSample(double x, double y, long layerNumber);
};
