/*
 * Defines the two shared picture flags, both false at start.
 */
#include "main/plot/PictureFlags.h"

namespace plot {

bool gbEnableTheAddToReportButton = false;
bool gbDataScreenShown = false;

} // namespace plot
