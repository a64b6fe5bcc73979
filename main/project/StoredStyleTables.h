#pragma once
// The project tables of the pictures' styles: title sets, axis format sets, legends, the
// legend of each picture content and the statistical number formats.
#include "main/project/AxisFormatsTable.h"
#include "main/project/ExpandedLegendTable.h"
#include "main/project/LegendKeysTables.h"
#include "main/project/TitleFormatsTable.h"
