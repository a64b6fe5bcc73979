/*
 * Lets the user choose between one and two correlation structures and pick the models for the
 * autofit. The constructor builds the controls once; ShowForm then loads them from the session's
 * autofit settings, runs the dialog modally and writes the choices back only if it was not
 * cancelled. The OK and Cancel handlers do not touch the settings: they hide the dialog, and a
 * cancelled flag tells ShowForm which way it ended. For one medium the choice is narrowed to a
 * single structure and the exponential model.
 */
#include "main/ui/frmCorrelationAutofit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/DialogControls.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"

namespace {
// The media id for which ShowForm hides the second structure and two of the models.
constexpr long kGeobayesianMedium = 8;
}

frmCorrelationAutofit::frmCorrelationAutofit() {
  setObjectName("frmCorrelationAutofit");
  setWindowTitle("Correlation Autofit");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  auto *layout = new QVBoxLayout(this);
  txtAutofitStuct = new QLabel("Choose the number of correlation structures to use.", this);
  txtAutofitStuct->setObjectName("txtAutofitStuct");
  layout->addWidget(txtAutofitStuct);
  auto *structures = new QHBoxLayout;
  rbtnSingle = new QRadioButton("Single Structure", this);
  rbtnSingle->setObjectName("rbtnSingle");
  rbtnBoth = new QRadioButton("Both Structures", this);
  rbtnBoth->setObjectName("rbtnBoth");
  // The two options clear each other in code, not through a shared group.
  rbtnSingle->setAutoExclusive(false);
  // Without automatic exclusion Qt lets a click on a checked radio button uncheck it, so the click
  // handlers must set both buttons themselves.
  rbtnBoth->setAutoExclusive(false);
  structures->addWidget(rbtnSingle);
  structures->addWidget(rbtnBoth);
  layout->addLayout(structures);
  txtCorrelationAutoFit = new QLabel("Select the models to be considered during Autofit", this);
  txtCorrelationAutoFit->setObjectName("txtCorrelationAutoFit");
  layout->addWidget(txtCorrelationAutoFit);
  chkbxSpherical = new QCheckBox("Spherical", this);
  chkbxSpherical->setObjectName("chkbxSpherical");
  chkbxExponential = new QCheckBox("Exponential", this);
  chkbxExponential->setObjectName("chkbxExponential");
  chkbxGaussian = new QCheckBox("Gaussian", this);
  chkbxGaussian->setObjectName("chkbxGaussian");
  layout->addWidget(chkbxSpherical);
  layout->addWidget(chkbxExponential);
  layout->addWidget(chkbxGaussian);
  auto *buttons = new QHBoxLayout;
  cmbOK = NamedButton(this, "cmbOK", "OK");
  cmbCancel = NamedButton(this, "cmbCancel", "Cancel");
  cmdHelp = NamedButton(this, "cmdHelp", "Help");
  buttons->addWidget(cmbOK);
  buttons->addWidget(cmbCancel);
  buttons->addWidget(cmdHelp);
  layout->addLayout(buttons);
  // The clicked signal comes from user clicks and not from setChecked, so the handlers can change
  // both buttons without calling each other, and loading the settings does not trigger them.
  connect(rbtnSingle, &QRadioButton::clicked, this, [this] { rbtnSingle_Click(); });
  connect(rbtnBoth, &QRadioButton::clicked, this, [this] { rbtnBoth_Click(); });
  connect(cmbOK, &QPushButton::clicked, this, [this] { cmbOK_Click(); });
  connect(cmbCancel, &QPushButton::clicked, this, [this] { cmbCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  // With this policy the close box counts as a cancel, which ShowForm picks up through Canceled().
  setClosePolicy(ClosePolicy::Cancel);
  modDatabaseOperations::SetFormHelpContext(*this, 3508);
}

// The flag works in both directions: its incoming value is kept when the user presses OK, so a
// caller has to pass false for the choices to be stored.
void frmCorrelationAutofit::ShowForm(bool &cancelled) {
  kova::AutofitSettings &settings = kova::CurrentSession().Autofit();
  mCancelled = cancelled;
  rbtnBoth->setChecked(settings.UseBothStructures);
  rbtnSingle->setChecked(!settings.UseBothStructures);
  const auto &media = kova::CurrentSession().Records().mediaData;
  // Without media data the dialog offers the full choice.
  const bool geobayesian = media && media->MediaId() == kGeobayesianMedium;
  if (geobayesian) {
    chkbxSpherical->setVisible(false);
    chkbxGaussian->setVisible(false);
    rbtnBoth->setVisible(false);
    // Hidden controls are unchecked as well, so their earlier state cannot count. The exponential
    // box still takes its stored flag: if only spherical was stored, no model is checked and OK is
    // refused until the user ticks exponential.
    rbtnBoth->setChecked(false);
    rbtnSingle->setChecked(true);
    chkbxSpherical->setChecked(false);
    chkbxGaussian->setChecked(false);
  } else {
    chkbxSpherical->setVisible(true);
    chkbxGaussian->setVisible(true);
    // The model flags are used from index 1: spherical is 1, exponential 2 and gaussian 3. The
    // same numbers are used when storing.
    chkbxSpherical->setChecked(settings.ModelFlags[1]);
    chkbxGaussian->setChecked(settings.ModelFlags[3]);
  }
  chkbxExponential->setChecked(settings.ModelFlags[2]);
  modMiscellaneousCode::CenterForm(*this);
  // Control stays here until a handler or the close box hides the dialog.
  ShowModal();
  if (Canceled())
    mCancelled = true; // the close box
  cancelled = mCancelled;
  if (cancelled)
    return;
  // By now the dialog itself is hidden, so isVisible would be false for every box. isHidden is
  // true only for a control that was hidden itself, which separates the withdrawn models from
  // those merely inside a closed dialog.
  auto checked = [](const QCheckBox *box) { return !box->isHidden() && box->isChecked(); };
  // Where the second structure was withdrawn this stores false, and the flags of the two withdrawn
  // models become false too, replacing whatever was stored before.
  settings.UseBothStructures = !rbtnBoth->isHidden() && rbtnBoth->isChecked();
  settings.ModelFlags[1] = checked(chkbxSpherical);
  settings.ModelFlags[2] = checked(chkbxExponential);
  settings.ModelFlags[3] = checked(chkbxGaussian);
}

// Checks this button again even if the click has just unchecked it, so exactly one option is
// selected after a click.
void frmCorrelationAutofit::rbtnSingle_Click() {
  rbtnSingle->setChecked(true);
  rbtnBoth->setChecked(false);
}

void frmCorrelationAutofit::rbtnBoth_Click() {
  rbtnBoth->setChecked(true);
  rbtnSingle->setChecked(false);
}

void frmCorrelationAutofit::cmbOK_Click() {
  auto checked = [](const QCheckBox *box) { return !box->isHidden() && box->isChecked(); };
  // Tests only models that are on offer. A refusal returns without hiding, so the dialog stays
  // open with its choices intact, and ShowForm cannot store an empty set of models after OK.
  if (!checked(chkbxSpherical) && !checked(chkbxExponential) && !checked(chkbxGaussian)) {
    forms::MsgBox("At least one of the models must be selected.");
    return;
  }
  // The cancelled flag keeps the caller's value.
  hide();
}

void frmCorrelationAutofit::cmbCancel_Click() {
  // The flag is set before the dialog hides, so it is in place when ShowForm continues after the
  // modal call and leaves the settings unchanged.
  mCancelled = true;
  HideWithCancel();
}
