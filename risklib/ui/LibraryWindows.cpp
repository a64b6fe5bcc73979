/*
 * Connects the library's computations to their Qt windows and message boxes. InstallLibraryWindows
 * changes how a file-size limit is met, hands over one message object, then registers for each
 * window class the address of its MakeWindow specialisation. What it registers are functions, so
 * no window is built until a maker is called. A note of the computations travels the other way: it
 * arrives at MessageBoxes through the LibraryMessages interface and ends as a forms::MsgBox.
 */
#include "risklib/ui/LibraryWindows.h"

#include <QString>

#include "platform/forms/MsgBox.h"
#include "platform/vbrt/FileSizeLimit.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/custom/CustomScreen.h"
#include "risklib/custom/SetupCustomAnalysis.h"
#include "risklib/custom/SingleCustomValue.h"
#include "risklib/custom/ViewCustomValues.h"
#include "risklib/ecological/EcologicalRiskSetup.h"
#include "risklib/ecological/EcologicalWindows.h"
#include "risklib/humanhealth/HumanHealthRiskSetup.h"
#include "risklib/humanhealth/HumanHealthScenarioChoices.h"
#include "risklib/humanhealth/HumanHealthTable.h"
#include "risklib/humanhealth/HumanHealthWindows.h"
#include "risklib/humanhealth/SingleMatch.h"
#include "risklib/marssim/MARSSIM.h"
#include "risklib/marssim/MARSSIMAnalysisWindows.h"
#include "risklib/marssim/MARSSIMAreaWindows.h"
#include "risklib/marssim/MARSSIMScreen.h"
#include "risklib/marssim/MARSSIMSetupAnalysis.h"
#include "risklib/marssim/MARSSIMSingleCustomValue.h"
#include "risklib/marssim/MARSSIMViewValues.h"
#include "risklib/stats/StatisticsHistogram.h"
#include "risklib/stats/StatisticsWindows.h"

namespace plova {

// C++ wants an explicit specialisation declared before a use that would instantiate the template,
// and InstallLibraryWindows takes these addresses below. The primary template has no body, so a
// class whose specialisation is defined nowhere fails at link time, not when its window is asked
// for. A new window class needs a declaration here and an Install line below.
template <> std::unique_ptr<CustomScreen> MakeWindow<CustomScreen>();
template <> std::unique_ptr<EcologicalRiskSetup> MakeWindow<EcologicalRiskSetup>();
template <> std::unique_ptr<EcologicalWindows> MakeWindow<EcologicalWindows>();
template <> std::unique_ptr<HumanHealthRiskSetup> MakeWindow<HumanHealthRiskSetup>();
template <> std::unique_ptr<HumanHealthScenarioChoices> MakeWindow<HumanHealthScenarioChoices>();
template <> std::unique_ptr<HumanHealthTable> MakeWindow<HumanHealthTable>();
template <> std::unique_ptr<HumanHealthWindows> MakeWindow<HumanHealthWindows>();
template <> std::unique_ptr<MARSSIM> MakeWindow<MARSSIM>();
template <> std::unique_ptr<MARSSIMAnalysisWindows> MakeWindow<MARSSIMAnalysisWindows>();
template <> std::unique_ptr<MARSSIMAreaWindows> MakeWindow<MARSSIMAreaWindows>();
template <> std::unique_ptr<MARSSIMScreen> MakeWindow<MARSSIMScreen>();
template <> std::unique_ptr<MARSSIMSetupAnalysis> MakeWindow<MARSSIMSetupAnalysis>();
template <> std::unique_ptr<MARSSIMSingleCustomValue> MakeWindow<MARSSIMSingleCustomValue>();
template <> std::unique_ptr<MARSSIMViewValues> MakeWindow<MARSSIMViewValues>();
template <> std::unique_ptr<SetupCustomAnalysis> MakeWindow<SetupCustomAnalysis>();
template <> std::unique_ptr<SingleCustomValue> MakeWindow<SingleCustomValue>();
template <> std::unique_ptr<SingleMatch> MakeWindow<SingleMatch>();
template <> std::unique_ptr<StatisticsHistogram> MakeWindow<StatisticsHistogram>();
template <> std::unique_ptr<StatisticsWindows> MakeWindow<StatisticsWindows>();
template <> std::unique_ptr<ViewCustomValues> MakeWindow<ViewCustomValues>();

namespace {

// A note of the library's computations as a message box with an OK button.
class MessageBoxes : public LibraryMessages {
public:
  // The note's text and title are read as UTF-8, which is what QString::fromStdString expects.
  void Tell(const Note &note) override {
    // In Visual Basic's numbering vbOKOnly is 0 and vbInformation adds an icon but no button, so
    // both styles leave the box with OK alone.
    const int style = note.information ? forms::vbInformation : forms::vbOKOnly;
    const QString text = QString::fromStdString(note.text);
    // The title is optional and is dereferenced only when present; without one the caption is left
    // to MsgBox's own default.
    if (note.title)
      forms::MsgBox(text, style, QString::fromStdString(*note.title));
    else
      forms::MsgBox(text, style);
  }
};

} // namespace

// Has to run before a computation asks for a window class or tells a note. A second call passes
// the same static object and the same function addresses again, which is why repeating it is
// harmless.
void InstallLibraryWindows() {
  // The library's writers tell a file-size limit as a failed write; the host is not ended by it.
  vbrt::KeepRunningPastTheFileSizeLimit();
  // Static, so that the address handed over on the next line stays valid after this function
  // returns.
  static MessageBoxes messageBoxes;
  InstallLibraryMessages(&messageBoxes);
  // The class named on the left and the one in MakeWindow must agree on each line. The order of
  // the lines does not matter, since each addresses a WindowMaker type of its own.
  WindowMaker<CustomScreen>::Install(&MakeWindow<CustomScreen>);
  WindowMaker<EcologicalRiskSetup>::Install(&MakeWindow<EcologicalRiskSetup>);
  WindowMaker<EcologicalWindows>::Install(&MakeWindow<EcologicalWindows>);
  WindowMaker<HumanHealthRiskSetup>::Install(&MakeWindow<HumanHealthRiskSetup>);
  WindowMaker<HumanHealthScenarioChoices>::Install(&MakeWindow<HumanHealthScenarioChoices>);
  WindowMaker<HumanHealthTable>::Install(&MakeWindow<HumanHealthTable>);
  WindowMaker<HumanHealthWindows>::Install(&MakeWindow<HumanHealthWindows>);
  WindowMaker<MARSSIM>::Install(&MakeWindow<MARSSIM>);
  WindowMaker<MARSSIMAnalysisWindows>::Install(&MakeWindow<MARSSIMAnalysisWindows>);
  WindowMaker<MARSSIMAreaWindows>::Install(&MakeWindow<MARSSIMAreaWindows>);
  WindowMaker<MARSSIMScreen>::Install(&MakeWindow<MARSSIMScreen>);
  WindowMaker<MARSSIMSetupAnalysis>::Install(&MakeWindow<MARSSIMSetupAnalysis>);
  WindowMaker<MARSSIMSingleCustomValue>::Install(&MakeWindow<MARSSIMSingleCustomValue>);
  WindowMaker<MARSSIMViewValues>::Install(&MakeWindow<MARSSIMViewValues>);
  WindowMaker<SetupCustomAnalysis>::Install(&MakeWindow<SetupCustomAnalysis>);
  WindowMaker<SingleCustomValue>::Install(&MakeWindow<SingleCustomValue>);
  WindowMaker<SingleMatch>::Install(&MakeWindow<SingleMatch>);
  WindowMaker<StatisticsHistogram>::Install(&MakeWindow<StatisticsHistogram>);
  WindowMaker<StatisticsWindows>::Install(&MakeWindow<StatisticsWindows>);
  WindowMaker<ViewCustomValues>::Install(&MakeWindow<ViewCustomValues>);
}

} // namespace plova
