#pragma once
// The map filler's inputs that come from the open project as a whole (its kind, columns,
// site, legends, title and axis formats, overlays and picture properties) for a picture
// content; the caller adds the samples, blocks and windows of its own map.
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

namespace kova {
class Session;
}

namespace plot {

// The inputs from the project open in `session`; without a session, the program's.
modGraphicFunctionsLibrary::MapFillerInputs ProjectMapInputs(long pictureContent,
                                                             const kova::Session &session);
modGraphicFunctionsLibrary::MapFillerInputs ProjectMapInputs(long pictureContent);

} // namespace plot
