#pragma once
// "Choose Your Two Data Sets": the analyst picks two data sets for a two-sample comparison,
// each by medium, contaminant, layering scheme and layer, and gets back the values of each
// set's included samples or only those of the pairs of samples that share a place.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "main/model/TwoDataSets.h"
#include "main/plot/IPlotWindowForFillers.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class clsDataSpatialExtent;
class clsMapStructure;
class clsMediaData;
class clsPictureProperties;
class clsSelectionState;
class colLayer;
namespace forms {
class PictureBox;
}

class frmChooseTwoContaminants : public QDialog {
  Q_OBJECT
public:
  frmChooseTwoContaminants();
  ~frmChooseTwoContaminants() override;

  // One frame of the dialog: its lists, its map and the data set they chose.
  struct DataSetFrame {
    QComboBox *media = nullptr, *contaminants = nullptr, *layeringScheme = nullptr, *layer = nullptr;
    // The map, its colour legend box and the hidden reference circle that sizes the symbols.
    forms::PictureBox *picture = nullptr, *colorLegend = nullptr;
    QWidget *referenceCircle = nullptr;
    // The frame's map box as the map renderer sees a plot window.
    std::unique_ptr<IPlotWindowForFillers> window;
    std::shared_ptr<clsMediaData> mediaData;
    // A copy of the layers of the chosen layering scheme: choosing a layer here leaves the
    // program's layer designs as they are.
    std::shared_ptr<colLayer> layers;
    long contaminant = 0;
    // The contaminant number of every entry of the contaminant list (1-based).
    std::vector<long> contaminantNumbers{0};
    modTwoDataSets::SampleSet samples;
    std::shared_ptr<clsDataSpatialExtent> dataExtent;
    // The map description drawn last (none before the first drawing).
    std::shared_ptr<clsMapStructure> map;
  };

  // Loads the samples of the frame's chosen contaminant, unless it is the one already
  // loaded, works out their include flags in the frame's chosen layer and draws the
  // frame's map.
  void ChangeContaminants(DataSetFrame &frame);
  // The values of the included samples that share their place exactly.
  void DetermineColocatedData(std::vector<double> &adFirstColocatedData,
                              std::vector<double> &adSecondColocatedData,
                              long &alNumberOfColocatedData) const;
  // Draws the frame's samples of its current layer on the site map, always in 2D.
  void DrawTheDataPlot(DataSetFrame &frame);
  // Shows the dialog modally. True after OK, with the two data sets (1-based values) and
  // contaminant numbers; with colocated data only, true only when a pair was found.
  bool ShowTheForm(bool &abUseColcatedDataOnly, std::vector<double> &adFirstDataSet,
                   std::vector<double> &adSecondDataSet, long &alFirstContaminantId,
                   long &alSecondContaminantID);
  // Every available medium but Geobayesian Data (8) and the Results Gallery (10); the
  // selection's medium when it is listed, else the first.
  static void RestrictedFillMediaComboBox(QComboBox &combo, const clsMediaData &media,
                                          const clsSelectionState *selection);

  DataSetFrame First, Second;
  QCheckBox *chkChooseColocatedDataOnly;
  QPushButton *cmdOK, *cmdCancel, *cmdHelp;
  QStatusBar *sbStatusBar;

private:
  QWidget *BuildFrame(const QString &caption, const QString &prefix, DataSetFrame &frame);
  void MediaChosen(DataSetFrame &frame);
  void LayeringSchemeChosen(DataSetFrame &frame);
  void LayerChosen(DataSetFrame &frame);
  void FillContaminants(DataSetFrame &frame);
  // A sample is included when it lies in the frame's chosen layer, inside the site boundary
  // and that layer's polygons, and the layer is interpolated (background data: every sample).
  void WorkOutInclusion(DataSetFrame &frame);
  // OK: the dialog closes only when each frame holds included samples.
  void AcceptWhenBothSetsHoldData();

  // The program's picture properties as the two maps use them.
  std::shared_ptr<clsPictureProperties> mPictureProperties;
};
