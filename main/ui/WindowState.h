#pragma once
// The windows of the program-wide state: the registry of step forms, the interview that
// orders the steps, the polygon point editor, the label finder and the HTML report viewer. The state creates,
// releases and resets them through the program's windows (kova::Windows()); the windows
// use them by these names.
#include <memory>

class clsInterview;
class colStepForms;
class frmEditHTMLReport;
class frmFindLabel;
class frmPolygonPointEditor;

namespace modGlobalVariables {

extern std::shared_ptr<frmEditHTMLReport> gfrmEditHTMLReport;
extern std::shared_ptr<frmFindLabel> gfrmFindLabel;
extern std::shared_ptr<frmPolygonPointEditor> gfrmPolygonPointEditor;
extern std::shared_ptr<clsInterview> gclsInterview;
extern std::shared_ptr<colStepForms> gcolStepForms;

// Windows must not be destroyed after the application object: when it goes, these
// references are let go without destroying what they hold. Arranged once, on first call.
void LetGoOfStateWindowsAtExit();

} // namespace modGlobalVariables
