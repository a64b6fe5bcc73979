/*
 * Supplies the shared column page with this set-up's object name, its instruction to the analyst,
 * its settings and its caption; choosing the columns is left to the base class.
 */
#include "risklib/ui/marssim/frmMARSSIMColumnDefinitionsForAnalysis.h"

frmMARSSIMColumnDefinitionsForAnalysis::frmMARSSIMColumnDefinitionsForAnalysis(QWidget *parent)
    : ColumnDefinitionsPage(
          {"frmMARSSIMColumnDefinitionsForAnalysis",
           "Choose the column of the set-up file that holds the radionuclide names and the column that holds "
           "their CAS numbers.",
           true, 5010, "MARSSIM Analysis"},
          parent) {}
