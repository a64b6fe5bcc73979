/*
 * Gives the wizard's start page its object name, introductory text and settings;
 * AnalysisStartupPage supplies the behaviour, so only wording and options are changed here.
 */
#include "risklib/ui/custom/frmCustomAnalysisStartup.h"

frmCustomAnalysisStartup::frmCustomAnalysisStartup(QWidget *parent)
    : AnalysisStartupPage(
          {"frmCustomAnalysisStartup",
           "The custom analysis allows you to import external information into your KOVA file.  The "
           "function of this analysis is to allow you to compare your sampled values against a set "
           "of guidelines that are an alternative to the human health or ecological risk results.",
           false, 2001},
          parent) {}
