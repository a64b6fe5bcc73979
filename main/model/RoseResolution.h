#pragma once
// The "Rose Degree Resolution" dialog as the rose producers ask it for the number of
// azimuth increments. Start-up installs the dialog; without windows (tools, headless runs)
// the rose is drawn at the resolution it starts from, as if the analyst had pressed
// "Draw Rose" at once.
#include "main/model/modRoseDiagram.h"

namespace model {

// The chooser in use; never empty.
const modRoseDiagram::ResolutionChooser &CurrentRoseResolutionChooser();
// Installs a chooser (an empty one restores the default).
void SetRoseResolutionChooser(modRoseDiagram::ResolutionChooser chooser);

} // namespace model
