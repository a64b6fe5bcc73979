/*
 * Supplies the shared name page with this set-up's object name, settings and caption.
 */
#include "risklib/ui/marssim/frmMARSSIMAnalysisNameAlreadyExists.h"

frmMARSSIMAnalysisNameAlreadyExists::frmMARSSIMAnalysisNameAlreadyExists(QWidget *parent)
    : AnalysisNamePage({"frmMARSSIMAnalysisNameAlreadyExists", true, 5010, "MARSSIM Analysis"}, parent) {}
