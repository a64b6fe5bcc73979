/*
 * Draws one Beta density by filling a set of graph inputs from the session's titles and axis
 * formats and passing them to the graph library, with errors ignored.
 */
#include "main/ui/analysis/BetaPreview.h"

#include "main/core/Session.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/RtError.h"

namespace priorwindows {

void ShowBetaPreview(forms::PictureBox &box, QObject *referenceShape, QObject *owner, double alpha,
                     double beta) {
  // Clearing comes before the check, so an earlier curve does not remain when alpha or beta is 0,
  // negative or NaN.
  box.Cls();
  if (!(alpha > 0 && beta > 0))
    return;
  const auto properties = std::make_shared<clsPictureProperties>();
  modGraphicFunctionsLibrary::GraphInputs inputs;
  inputs.titles = kova::CurrentSession().Records().titles;
  inputs.axisFormats = kova::CurrentSession().Records().axisFormats;
  inputs.target = &box;
  inputs.form = owner;
  // The inputs hold a bare pointer; the local shared pointer keeps the record alive through the
  // drawing.
  inputs.properties = properties.get();
  std::shared_ptr<clsGraphStructure> graph;
  vbrt::IgnoreErrors([&] {
    modGraphicFunctionsLibrary::SetupBetaDistributionGraph(alpha, beta, graph, inputs, referenceShape);
  });
}

} // namespace priorwindows
