/*
 * Lays out the contaminant matching window and runs it as one blocking call. The constructor
 * places the controls inherited from ContaminantMatchWindow, with one row for each match category.
 * MatchUpContaminantNames loads a request into a fresh window, waits for the analyst and copies
 * the registrations into a MatchAnswer. Lists on both sides count from 1, with entry 0 unused.
 */
#include "risklib/ui/ecological/frmEcoRiskWizardSetup_Step2.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

plova::ContaminantMatchWindow::Style EcologicalStyle() {
  plova::ContaminantMatchWindow::Style style;
  style.finalCaption = "Ecological Zida Setup Wizard: Step 2 of 2- Contaminant Matching Results";
  style.contaminantsWithCas = true;
  style.choicesWithCas = true;
  style.quitWithCancel = true;
  return style;
}

} // namespace

frmEcoRiskWizardSetup_Step2::frmEcoRiskWizardSetup_Step2(QWidget *parent)
    : plova::ContaminantMatchWindow(EcologicalStyle(), 3011, parent) {
  setObjectName("frmEcoRiskWizardSetup_Step2");
  setWindowTitle("Ecological Zida Setup Wizard: Step 2 of 2 Contaminant Matching results");
  setFixedSize(forms::Twips::ToPixels(7320), forms::Twips::ToPixels(5970));
  auto *instructions = PlaceInTwips(new QLabel(this), 120, 150, 6495, 780);
  instructions->setObjectName("Label2");
  instructions->setWordWrap(true);
  instructions->setText(
      "An initial attempt has been made to match your contaminants with contaminants found in source file by "
      "Name "
      "and/or CAS number.  Accept (register) or modify the results below as needed.  To find a match, "
      "continually "
      "press the first letter of the contaminant you are looking for when the match dropdown box is open.");
  // The order follows the indexes of Label1: 0 and 1 head the two columns, and 2 to 4 belong to
  // categories 0 to 2, so the label of a category is Label1[category + 2].
  struct Place {
    const char *caption;
    int left, top, width;
  } labels[6] = {{"Your Contaminants", 795, 1080, 2055},
                 {"Match", 4485, 1080, 720},
                 {"No Match", 390, 2520, 1095},
                 {"Partial Match", 405, 1935, 1215},
                 {"Matched", 420, 1350, 885},
                 {"Registered Contaminants", 375, 3135, 1980}};
  for (int k = 0; k < 6; ++k) {
    Label1[k]->setText(labels[k].caption);
    PlaceInTwips(Label1[k], labels[k].left, labels[k].top, labels[k].width, 240);
  }
  // The two column headings get a larger type than the row labels.
  for (int k : {0, 1}) {
    QFont heading = Label1[k]->font();
    heading.setPointSizeF(9.75);
    Label1[k]->setFont(heading);
  }
  // Rows by category: 0 "No Match", 1 "Partial Match", 2 "Matched".
  const int comboLeft[3] = {375, 390, 390}, comboTop[3] = {2745, 2145, 1590};
  // The rows stand on screen in reverse order of their category: "Matched" (2) is at the top near
  // 1590, "Partial Match" (1) near 2145 and "No Match" (0) at 2745. Each lies just under its
  // label, for example 1350 for the label and 1590 for the list of category 2.
  const int choiceLeft[3] = {3480, 3450, 3450}, choiceTop[3] = {2745, 2160, 1560};
  for (int row = 0; row < 3; ++row) {
    PlaceInTwips(Combo1[row], comboLeft[row], comboTop[row], 3000, 315);
    PlaceInTwips(Combo2[row], choiceLeft[row], choiceTop[row], 3000, 315);
  }
  PlaceInTwips(Picture1, 30, 1560, 315, 360);
  // A child widget paints its palette's window colour only when it fills its own background;
  // without this the grey would not show.
  Picture1->setAutoFillBackground(true);
  QPalette grey = Picture1->palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  Picture1->setPalette(grey);
  PlaceInTwips(List1, 360, 3360, 6105, 1425);
  // The five buttons and Help fill a grid of two rows and three columns, 1800 twips apart. Help
  // takes the place left free at 2880, 5520.
  const int buttonLeft[5] = {1080, 4680, 4680, 2880, 1080};
  const int buttonTop[5] = {4920, 4920, 5520, 4920, 5520};
  for (int k = 0; k < 5; ++k)
    PlaceInTwips(Command1[k], buttonLeft[k], buttonTop[k], 1095, 375);
  PlaceInTwips(cmdHelp, 2880, 5520, 1095, 375);
  plova::SetHelpContextIds(*this, RiskHelpContextID());
  plova::CenterFormOnScreen(*this);
}

namespace EcoContaminantScan {

MatchAnswer MatchUpContaminantNames(const MatchRequest &request) {
  MatchAnswer answer;
  // Entry 0 is not a contaminant, so a names list of size 4 gives u = 3.
  const long u = static_cast<long>(request.names.size()) - 1;
  // Both answer lists have u + 1 entries and so share the request's indexes. What is not
  // registered stays false with row 0.
  answer.registered.assign(static_cast<size_t>(u) + 1, false);
  answer.registeredRows.assign(static_cast<size_t>(u) + 1, 0);
  frmEcoRiskWizardSetup_Step2 window;
  window.ClearAndResetAllRegistrationProperties();
  // The counts go in after the reset and before the entries they describe; keep this order.
  window.setNumberOfContaminantsToMatch(u);
  window.setNumberOfMatchupChoices(static_cast<long>(request.choiceNames.size()) - 1);
  for (long i = 1; i <= u; ++i) {
    const auto k = static_cast<size_t>(i);
    window.setContaminantNamesToBeRegistered(i, request.names[k]);
    window.setCASNumbersForContaminantNamesToBeRegistered(i, request.casNumbers[k]);
    window.setSmartMatchResults(i, request.categories[k]);
    window.setSmartMatchIndexRecommendations(i, request.recommendations[k]);
  }
  // The two maps translate in opposite directions between a row's table index and its position in
  // the alphabetical list, so both must come from the same request.
  for (size_t t = 1; t < request.positionOfTableIndex.size(); ++t)
    window.setTableIndexListtoAlphabeticalListMap(static_cast<long>(t), request.positionOfTableIndex[t]);
  for (size_t p = 1; p < request.tableIndexAtPosition.size(); ++p)
    window.setAlphabeticalListToTableIndexListMap(static_cast<long>(p), request.tableIndexAtPosition[p]);
  for (size_t p = 1; p < request.choiceNames.size(); ++p) {
    window.setContaminantMatchUpChoices(static_cast<long>(p), request.choiceNames[p]);
    window.setCasNumbersForContaminantMatchUpChoices(static_cast<long>(p), request.choiceCasNumbers[p]);
  }
  window.ShowModal();
  // When the analyst leaves without completing, the answer goes back with completed unset here and
  // no registrations, whatever was chosen in the window.
  if (window.CompletedRegistration()) {
    for (long i = 1; i <= u; ++i) {
      answer.registered[static_cast<size_t>(i)] = window.OfficiallyRegistered(i);
      // The row is asked for only when the contaminant is registered; otherwise it keeps the 0 set
      // above.
      if (window.OfficiallyRegistered(i))
        answer.registeredRows[static_cast<size_t>(i)] = window.RegisteredContaminantIndex(i);
    }
    answer.completed = true;
  }
  // The registrations have been copied by now, so nothing is read from the window after it is
  // unloaded.
  window.UnloadNoMatterWhat();
  return answer;
}

} // namespace EcoContaminantScan
