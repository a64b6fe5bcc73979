/*
 * Holds the report area's wiring step, which adds no commands.
 */
#include "main/ui/frmTheMainForm.h"

void frmTheMainForm::WireReportCommands() {}
