/*
 * Holds an empty wiring step; WireControllerCommands wires the statistics commands.
 */
#include "main/ui/frmTheMainForm.h"

void frmTheMainForm::WireStatisticsCommands() {}
