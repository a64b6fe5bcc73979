/*
 * Supplies the shared start page with this set-up's name, settings and caption.
 */
#include "risklib/ui/marssim/frmMARSSIMAnalysisStartup.h"

frmMARSSIMAnalysisStartup::frmMARSSIMAnalysisStartup(QWidget *parent)
    : AnalysisStartupPage({"frmMARSSIMAnalysisStartup", "", true, 5010, "MARSSIM Analysis"}, parent) {}
