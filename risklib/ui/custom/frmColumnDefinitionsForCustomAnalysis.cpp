/*
 * Gives the wizard's field-definition page its object name, prompt and settings; the page's
 * behaviour comes from ColumnDefinitionsPage, so changes there reach this page as well.
 */
#include "risklib/ui/custom/frmColumnDefinitionsForCustomAnalysis.h"

frmColumnDefinitionsForCustomAnalysis::frmColumnDefinitionsForCustomAnalysis(QWidget *parent)
    : ColumnDefinitionsPage(
          {"frmColumnDefinitionsForCustomAnalysis",
           "KOVA now needs a way to match your contaminants with contaminants in your external "
           "data.  To do this, you now need to specify which field contains the contaminant names "
           "and which field contains CAS numbers (if any).",
           false, 2001},
          parent) {}
