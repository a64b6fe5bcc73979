// The results gallery step.
#include "main/ui/frmStepResultsGallery.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>

#include "main/core/StandInDesignRecords.h"
#include "main/core/StandInSiteSpace.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/modDatabaseOperations.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "main/ui/frmTheMainForm.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

using K = StepForm::Kind;
using namespace stepformsupport;

frmStepResultsGallery::frmStepResultsGallery()
    : StepForm("frmStepResultsGallery", "Results Gallery", kStepFormWidthTw, 8295) {
  QWidget *frame = add(K::Frame, "frameResultsGallery", nullptr, {120, 120, 5235, 4000}, "Results Gallery");
  add(K::Label, "lblNewResultName", frame, {120, 300, 2000, 255}, "Save result as ...");
  add(K::Text, "txtNewResultName", frame, {120, 600, 3500, 285});
  add(K::Button, "cmdAddToResultGallery", frame, {3700, 600, 900, 315}, "Add");
  add(K::List, "lstCurrentResultGalleryNames", frame, {120, 1000, 4900, 2800});
  addStepHelp(4425, 7725);
}
