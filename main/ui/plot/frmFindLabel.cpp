/*
 * Searches the sample labels of the session's current analyte and marks the match on the main
 * window's plot. A press of Find goes from Command1_Click to FindTheLabel, which runs SearchLabels
 * once or twice, and then to MarkFoundSample, which reaches the main window through the installed
 * host. The place reached is kept in the global glLabelSearchMarker, so repeated presses step
 * through samples that share a label. The circle belongs to the plot window, and the state of
 * Command2 follows it.
 */
#include "main/ui/plot/frmFindLabel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/plot/PlotWindowHost.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace {

const QString kNoLabelsPlotted = QStringLiteral("You currently have no labels plotted.");

// Missing query parameters count the same as an empty or "(None)" label field.
bool NoLabelsArePlotted() {
  const auto &query = kova::CurrentSession().Records().queryParameters;
  const std::string field = query ? query->LabelField() : std::string();
  return field.empty() || field == "(None)";
}

// The number of samples the search may look at: never beyond the arrays it is given.
long SearchableSampleCount(const CurrentAnalyteData &samples, long numberOfData) {
  // The shortest of the four arrays sets the limit. Index 0 is not a sample, so arrays of 11
  // entries hold samples 1 to 10.
  const auto available = std::min({samples.sampleLabels.size(), samples.sampleEastings.size(),
                                   samples.sampleNorthings.size(), samples.sampleDepths.size()});
  return std::clamp(numberOfData, 0L, static_cast<long>(available) - 1);
}

// Hides the circle round the sample found last on the main window's plot window.
void HideTheFoundSampleCircle() {
  if (frmMap *map = CurrentPlotWindowHost().LoadedPlotWindow())
    map->shpFindLabelCircle->hide();
}

} // namespace

frmFindLabel::frmFindLabel() {
  setObjectName("frmFindLabel");
  setWindowTitle("Current Label Search");
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto *layout = new QVBoxLayout(this);
  cmbSearchString = new forms::FormsComboBox(this, forms::FormsComboBox::DropdownCombo);
  cmbSearchString->setObjectName("cmbSearchString");
  layout->addWidget(cmbSearchString);
  auto *buttons = new QHBoxLayout();
  Command1 = new QPushButton("Find", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Clear ID Circle", this);
  Command2->setObjectName("Command2");
  Command2->setToolTip("Clears the circle used to identify the location of the found label.");
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  layout->addLayout(buttons);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmFindLabel::Command1_Click() {
  using namespace modGlobalVariables;
  bool found = false;
  if (kova::CurrentSession().ProjectKind() == 1) {
    if (NoLabelsArePlotted()) {
      forms::MsgBox(kNoLabelsPlotted);
      return;
    }
    const QString text = cmbSearchString->currentText();
    // The text joins the list before the search, so a text that matches nothing is remembered too.
    RememberSearchText(text);
    double x = 0, y = 0;
    // Stays 0 when no layer holds the sample's depth; MarkFoundSample then leaves the current
    // layer alone.
    long layerNumber = 0;
    const CurrentAnalyteData &samples = kova::CurrentSession().Analyte();
    FindTheLabel(
        {samples.sampleLabels, samples.sampleEastings, samples.sampleNorthings, samples.sampleDepths},
        text.toStdString(), glLabelSearchMarker, kova::CurrentSession().Records().layers.get(),
        SearchableSampleCount(samples, kova::CurrentSession().NumberOfData()), x, y, layerNumber, found);
    if (found) {
      vbrt::IgnoreErrors([&] { MarkFoundSample(x, y, layerNumber); });
    } else {
      forms::MsgBox("Couldn't find " + text);
      HideTheFoundSampleCircle();
    }
  }
  Command2->setEnabled(found);
}

void frmFindLabel::Command2_Click() {
  HideTheFoundSampleCircle();
  Command2->setEnabled(false);
}

// The comparison is case-sensitive, so "a1" and "A1" become two entries.
void frmFindLabel::RememberSearchText(const QString &text) {
  for (int i = 0; i < cmbSearchString->count(); ++i)
    if (cmbSearchString->itemText(i) == text)
      return;
  cmbSearchString->AddItem(text);
}

// Layer numbers start at 1 and the host's list at 0, so layer 3 is selected as index 2. A missing
// plot window ends the work after the layer choice.
void frmFindLabel::MarkFoundSample(double x, double y, long layerNumber) {
  PlotWindowHost &host = CurrentPlotWindowHost();
  const auto &layers = kova::CurrentSession().Records().layers;
  // A sample in none of the current layers (layer number 0) leaves the layer as it is:
  // choosing no entry of the layer list would make a layer that does not exist current.
  if (layers && layerNumber >= 1 && layerNumber != layers->CurrentLayerID())
    host.SelectLayer(static_cast<int>(layerNumber - 1));
  frmMap *map = host.LoadedPlotWindow();
  if (!map)
    return;
  QRectF &box = map->FindLabelCircleBox;
  // Centres the box on the sample without changing its size. With a box 10 by 10 and a sample at
  // (50, 20), left becomes 45 and top 25, since northings grow upward.
  box.moveLeft(x - box.width() / 2);
  box.moveTop(y + box.height() / 2);
  map->shpFindLabelCircle->show();
}

void frmFindLabel::FindTheLabel(const LabelledSamples &samples, const std::string &asString,
                                long &alLastMarker, const colLayer *acolCurrentLayers, long alNumberOfData,
                                double &adXLocation, double &adYLocation, long &alLayerZOrder,
                                bool &abFoundIt) {
  abFoundIt = false;
  long comparisons = 0;
  // A marker on the last sample, or beyond it after the data shrank, restarts the search at sample
  // 1.
  if (alNumberOfData < alLastMarker + 1)
    alLastMarker = 0;
  SearchLabels(alLastMarker + 1, alNumberOfData, asString, samples, alLastMarker, comparisons,
               acolCurrentLayers, adXLocation, adYLocation, alLayerZOrder, abFoundIt);
  // Second pass over the samples skipped by the first. With 5 samples and marker 3, the first pass
  // compares 4 and 5, so this one runs from 1 to 5 - 2 = 3. A first pass that began at 1 has
  // compared them all and needs no second.
  if (!abFoundIt && comparisons < alNumberOfData)
    SearchLabels(1, alNumberOfData - comparisons, asString, samples, alLastMarker, comparisons,
                 acolCurrentLayers, adXLocation, adYLocation, alLayerZOrder, abFoundIt);
}

void frmFindLabel::SearchLabels(long alStart, long alEnd, const std::string &asString,
                                const LabelledSamples &samples, long &alMarker, long &alNumberOfComparisons,
                                const colLayer *acolCurrentLayers, double &adXLocation, double &adYLocation,
                                long &alLayerZOrder, bool &abFoundIt) {
  abFoundIt = false;
  // Covers an empty range, where the loop never runs and the marker stays at alStart.
  alMarker = alStart;
  for (long i = alStart; i <= alEnd; ++i) {
    alMarker = i;
    ++alNumberOfComparisons;
    const auto at = static_cast<std::size_t>(i);
    // The whole label must match, including case; there is no partial match.
    if (samples.labels.at(at) != asString)
      continue;
    adXLocation = samples.x.at(at);
    adYLocation = samples.y.at(at);
    // The loop does not stop at the first match: if layers 2 and 3 both hold the depth and come in
    // that order, 3 is returned.
    if (acolCurrentLayers)
      for (const auto &layer : *acolCurrentLayers)
        if (layer->PointIsInTheLayer(samples.z.at(at)))
          alLayerZOrder = layer->ZOrder();
    abFoundIt = true;
    return;
  }
}

// Ignoring the event keeps the widget alive, and with it the list of earlier search texts.
void frmFindLabel::closeEvent(QCloseEvent *event) {
  event->ignore();
  hide();
}

void frmFindLabel::paintEvent(QPaintEvent *event) {
  // The circle can also be hidden from outside this window, so the button is matched to it at each
  // repaint. isHidden looks at the circle's own flag, so a plot window that is itself hidden does
  // not count as a cleared circle.
  if (frmMap *map = CurrentPlotWindowHost().LoadedPlotWindow())
    Command2->setEnabled(!map->shpFindLabelCircle->isHidden());
  QWidget::paintEvent(event);
}
