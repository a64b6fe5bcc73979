#include "main/ui/results/frmEditHTMLReport.h"

frmEditHTMLReport::frmEditHTMLReport() {
  setObjectName("frmEditHTMLReport");
}
