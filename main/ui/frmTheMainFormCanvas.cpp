#include "main/ui/frmTheMainForm.h"

#include "main/ui/frmDataPlotRadius.h"

void frmTheMainForm::WireCanvasCommands() {
  SetCommand("SetCircleRadiusMenu", [] {
    // The picture is redrawn by the draw dispatcher once the plot window draws pictures.
    frmDataPlotRadius dialog;
    dialog.exec();
  });
}
