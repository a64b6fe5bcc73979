/*
 * Defines the shared references to the state's windows and arranges for the window references to
 * be let go when the application object is destroyed.
 */
#include "main/ui/WindowState.h"

#include <QCoreApplication>

namespace modGlobalVariables {

std::shared_ptr<frmEditHTMLReport> gfrmEditHTMLReport;
std::shared_ptr<frmFindLabel> gfrmFindLabel;
std::shared_ptr<frmPolygonPointEditor> gfrmPolygonPointEditor;
std::shared_ptr<clsInterview> gclsInterview;
std::shared_ptr<colStepForms> gcolStepForms;

namespace {

void LetGo() {
  // Each heap copy is never deleted, so the count cannot reach zero and no window destructor runs;
  // the globals become null.
  new std::shared_ptr<colStepForms>(std::move(gcolStepForms));
  new std::shared_ptr<frmFindLabel>(std::move(gfrmFindLabel));
  new std::shared_ptr<frmEditHTMLReport>(std::move(gfrmEditHTMLReport));
  new std::shared_ptr<frmPolygonPointEditor>(std::move(gfrmPolygonPointEditor));
}

} // namespace

void LetGoOfStateWindowsAtExit() {
  static const bool arranged = [] {
    qAddPostRoutine(LetGo);
    return true;
  }();
  (void)arranged;
}

} // namespace modGlobalVariables
