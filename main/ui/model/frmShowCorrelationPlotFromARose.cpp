/*
 * Recomputes one direction's experimental variogram at a clicked azimuth and shows it in a
 * temporary modal window. The static entry first writes the angle into the current cutoff and runs
 * a picture producer. Only when that leaves no error does it build the window, draw the graph into
 * its picture box and start the modal loop. Both stages find the cutoff through the session's
 * cutoffIndex.
 */
#include "main/ui/model/frmShowCorrelationPlotFromARose.h"

#include <QFrame>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsVariographySet.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/PictureProducers.h"
#include "main/plot/PictureContents.h"
#include "main/plot/PictureSetups.h"
#include "main/plot/PictureSetupsSupport.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"
#include "main/ui/DrawingFailureMessages.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/Format.h"

namespace {

constexpr long kCorrelationPlot = 5;

// The selected direction's variogram again at the azimuth; false after a failure.
bool RecomputeVariogram(double azimuth) {
  namespace current = plot::current;
  clsErrorReport errors;
  errors.setErrorLocation("\\GraphicsPictureBox_Click");
  model::TrapErrors(errors, [&] {
    clsVariographySet &set = current::Variography();
    // This is a reference into the current variography set, so the angle assigned below changes
    // the stored direction itself. It is not put back, even when the computation then fails.
    clsVariographyCutoff &cutoff = set.Cutoff(kova::CurrentSession().Settings().cutoffIndex);
    (cutoff.DirectionIndex == 1 ? cutoff.Minor : cutoff.Major).HorizontalAngle = azimuth;
    model::PictureProducers &producers = model::CurrentPictureProducers();
    // The soft-data producer is taken only when both conditions hold; a geobayesian project with
    // sample data goes through the ordinary producer.
    if (current::Medium() == current::kGeobayesianMedium && !kova::CurrentSession().ProjectHasSampleData())
      producers.DevelopSoftDataCorrelationPlot(current::Name(), current::Settings(), set.Cutoff(0), false,
                                               errors);
    else
      producers.DevelopCorrelationPlot(kova::CurrentSession().Settings().cutoffIndex, cutoff,
                                       cutoff.LogNormal, false, errors);
  });
  // The result is read from the error object, which the producers are handed too, so an error
  // number they leave in it counts as a failure even when nothing was thrown.
  return errors.ErrorID() == 0;
}

} // namespace

frmShowCorrelationPlotFromARose::frmShowCorrelationPlotFromARose() {
  setObjectName("frmShowCorrelationPlotFromARose");
  setWindowTitle("Variography Plot");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // 6105 x 5145 twips, the picture box at 135, 120 of 5775 x 4875, at 15 twips a pixel.
  setFixedSize(6105 / 15, 5145 / 15 - 30);
  pbxPicturebox = new forms::PictureBox(this);
  pbxPicturebox->setObjectName("pbxPicturebox");
  // This gives 385 by 295 pixels at (9, 8) in a window of 407 by 313. The 30 pixels come off both
  // heights, so a bottom margin of 10 remains (313 - 8 - 295).
  pbxPicturebox->setGeometry(135 / 15, 120 / 15, 5775 / 15, 4875 / 15 - 30);
  pbxPicturebox->AutoRedraw = true;
  shpReferenceCircle = new QFrame(pbxPicturebox);
  shpReferenceCircle->setObjectName("shpReferenceCircle");
  shpReferenceCircle->setFrameShape(QFrame::Box);
  shpReferenceCircle->setGeometry(0, 0, 135 / 15, 120 / 15);
  shpReferenceCircle->hide();
  modMiscellaneousCode::CenterForm(*this);
}

void frmShowCorrelationPlotFromARose::ShowVariographyAtAngle(double azimuth) {
  if (!RecomputeVariogram(azimuth))
    return;
  frmShowCorrelationPlotFromARose window;
  clsGraphStructure graph;
  clsPictureProperties properties;
  plot::DrawContext draw;
  draw.content = kCorrelationPlot;
  draw.target = window.pbxPicturebox;
  modGraphicFunctionsLibrary::GraphInputs inputs = plot::GraphInputsOf(draw);
  // The inputs hold bare pointers to these locals, so the properties and the window must outlive
  // the drawing below.
  inputs.properties = &properties;
  inputs.form = &window;
  clsErrorReport errors;
  long curves = 0;
  const bool drawn = model::TrapErrors(errors, [&] {
    const clsVariographyCutoff &cutoff =
        plot::current::Variography().Cutoff(kova::CurrentSession().Settings().cutoffIndex);
    modGraphicFunctionsLibrary::SetupCorrelationModelGraph(
        kCorrelationPlot,
        {cutoff, kova::CurrentSession().Settings().cutoffIndex,
         kova::CurrentSession().Settings().showNumberOfPairs, true, true},
        graph, inputs, window.shpReferenceCircle, curves);
  });
  // Told before the early return, so the analyst hears of drawing failures also when no window
  // opens.
  uiplot::TellDrawingFailures(*inputs.failures);
  if (!drawn)
    return;
  window.setWindowTitle(QString::fromStdString("Variography at angle = " + vbrt::GeneralNumber(azimuth)));
  window.exec();
}
