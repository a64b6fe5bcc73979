#pragma once
// The lead samples of a project made from the shipped QuickStart sample file, ready to be
// filled into a sample data map: the project, the status bar, the plot window fake and the
// filler's inputs for a given target.
#include <QLabel>
#include <QWidget>
#include <string>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/project/modGlobalizedRoutines.h"
#include "tests/main/plot/PlotWindowForFillersFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"

class QuickStartDataMapTest : public projecttest::ProjectTest {
protected:
  // Creates the project and reads its lead samples; gives the number of lead rows.
  long OpenTheLeadSamples() {
    using namespace modGlobalVariables;
    long leadRows = 0;
    CreateProjectWithData(dir + "/quick.kvd", QuickStartRows(leadRows));
    for (long i = 1; i <= kova::CurrentSession().Contaminants().count; ++i)
      if (kova::CurrentSession().Contaminants().names[static_cast<size_t>(i)] == "Lead")
        lead = i;
    kova::CurrentSession().SetCurrentContaminant(lead);
    kova::Feedback feedback;
    (void)modDatabaseOperations::RetrieveCurrentAnalyteSamples(kova::CurrentSession(), lead, feedback);
    kova::CurrentSession().Records().pictureProperties->setShowingXY(
        true); // as the step panel does when a project opens
    kova::CurrentSession().Records().pictureProperties->setPlotDataAsCircles_BlocksIfFalse(
        true); // as the draw dispatcher does
    for (int i = 0; i < 3; ++i)
      new QLabel(&statusBar);
    return leadRows;
  }

  // The sample data map filler's inputs for the lead samples drawn on `target`.
  modGraphicFunctionsLibrary::MapFillerInputs LeadMapInputs(forms::Canvas &target) {
    using namespace modGlobalVariables;
    modGraphicFunctionsLibrary::MapFillerInputs in;
    in.projectKind = kova::CurrentSession().ProjectKind();
    in.projectHasHardData = true;
    in.pictureContent = 1;
    in.currentAnalyteIndex = lead;
    in.numberOfContaminants = kova::CurrentSession().Contaminants().count;
    in.analyteName = "Lead";
    in.columnHeaders = &kova::CurrentSession().DataColumns().names;
    in.columnIndexOfRole = &kova::CurrentSession().DataColumns().primary;
    in.siteBoundaries = kova::CurrentSession().Records().siteBoundaries;
    in.dataExtent = kova::CurrentSession().Records().dataExtent;
    in.media = kova::CurrentSession().Records().mediaData;
    in.numberOfSamples = kova::CurrentSession().NumberOfData();
    in.pictureProperties = kova::CurrentSession().Records().pictureProperties;
    in.estimation = kova::CurrentSession().Records().geospatialParameters->Item(std::to_string(lead));
    in.gisOverlays = &kova::CurrentSession().Records().gisDraw;
    in.legends = kova::CurrentSession().Records().legends;
    in.legendKey = kova::CurrentSession().Settings().legendKeys[1];
    in.sampleValues = &kova::CurrentSession().Analyte().sampleValues;
    in.sampleIncludeFlags = &kova::CurrentSession().Analyte().dataIncluded;
    in.layers = kova::CurrentSession().Records().layers;
    in.axisFormats = kova::CurrentSession().Records().axisFormats;
    in.titles = kova::CurrentSession().Records().titles;
    in.analysisTypes = kova::CurrentSession().Records().analysisTypes;
    in.numberOfLabelColumns = kova::CurrentSession().DataColumns().count;
    in.labelChoice = in.numberOfLabelColumns + 2; // "(None)"
    in.dataAre3D = kova::CurrentSession().Settings().dataAre3D;
    in.eastings = &kova::CurrentSession().Analyte().sampleEastings;
    in.northings = &kova::CurrentSession().Analyte().sampleNorthings;
    in.depths = &kova::CurrentSession().Analyte().sampleDepths;
    in.labels = &kova::CurrentSession().Analyte().sampleLabels;
    in.mainStatusBar = &statusBar;
    in.plotWindow = &window;
    in.target = &target;
    in.rendererStatusBar = &statusBar;
    return in;
  }

  long lead = 0;
  QWidget statusBar;
  PlotWindowForFillersFake window;
};
