/*
 * Explains the geobayesian approach and, on OK, runs the callback that was given to the
 * constructor. The window knows nothing of how a prior is made: it only stores the callback, calls
 * it and unloads itself. OK, Cancel and the close box all end in Unload.
 */
#include "main/ui/frmGeobayesianSetupScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "main/ui/DialogControls.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/HelpViewer.h"

// The callback is moved into the window and kept for its lifetime, so whatever it captures by
// reference must live at least as long. An empty function is allowed.
frmGeobayesianSetupScreen::frmGeobayesianSetupScreen(std::function<void()> createANewPrior)
    : mCreateANewPrior(std::move(createANewPrior)) {
  setObjectName("frmGeobayesianSetupScreen");
  setWindowTitle("Setup Geobayesian Approach");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  auto *layout = new QGridLayout(this);
  // Builds one wrapped paragraph across all three grid columns, so that the three buttons in row 3
  // can share the same width below it. It captures `this` and `layout` by value and is used only
  // inside the constructor.
  auto label = [this, layout](const char *name, const char *text, int row) {
    auto *l = new QLabel(text, this);
    l->setObjectName(name);
    l->setWordWrap(true);
    layout->addWidget(l, row, 0, 1, 3);
    return l;
  };
  Label1 = label(
      "Label1",
      "The geobayesian approach is a combination of bayesian and geostatistical analysis. This approach "
      "allows you to combine prior information about site conditions with hard sampled values to give a "
      "more accurate characterization of the site.",
      0);
  Label2 = label(
      "Label2",
      "All you have to do to get started is to provide some information on your first prior information "
      "set such as the name you wish to call it. In the Data Category box (soil, surface water, etc) you "
      "will then see Geobayesian Data appear as a choice. Select it whenever you want to view, edit, or "
      "use your prior information: its goals draw and update the prior, and its first step edits it. "
      "Tools > Add Geobayesian Data adds more priors.",
      1);
  Label3 = label("Label3", "If you want to continue, press the OK button.", 2);
  Command1 = NamedButton(this, "Command1", "OK");
  Command2 = NamedButton(this, "Command2", "Cancel");
  cmdHelp = NamedButton(this, "cmdHelp", "Help");
  layout->addWidget(Command1, 3, 0);
  layout->addWidget(Command2, 3, 1);
  layout->addWidget(cmdHelp, 3, 2);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // The click names no topic itself; the help context of the form is set at the end of the
  // constructor.
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  // The close box unloads the window, as Cancel does.
  setClosePolicy(ClosePolicy::Cancel);
  connect(this, &forms::DialogBase::Closed, this, [this] { Unload(); });
  modDatabaseOperations::SetFormHelpContext(*this, 1501);
}

void frmGeobayesianSetupScreen::Command1_Click() {
  // Calling an empty std::function throws, so without a callback OK does no more than unload the
  // window.
  if (mCreateANewPrior)
    mCreateANewPrior();
  Unload();
}

void frmGeobayesianSetupScreen::Command2_Click() {
  Unload();
}
