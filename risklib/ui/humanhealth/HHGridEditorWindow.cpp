/*
 * Builds a grid window in steps that a derived class calls in order. The constructor makes an
 * empty vertical layout, MakeToolBar and MakeHelpButton create their controls without placing
 * them, and FinishWindow adds the grid and status bar and connects the signals. FinishWindow uses
 * Toolbar1 and cmdHelp, which are null until made, so both steps must come before it.
 */
#include "risklib/ui/humanhealth/HHGridEditorWindow.h"

#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

HHGridEditorWindow::HHGridEditorWindow(const char *objectName, const char *title, int width,
                                       long helpContextId, QWidget *parent)
    : forms::DialogBase(parent), mRiskHelpContextID(helpContextId) {
  setObjectName(objectName);
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(forms::Twips::ToPixels(width), forms::Twips::ToPixels(5745));
  setClosePolicy(ClosePolicy::Hide);
  mRows = new QVBoxLayout(this);
  mRows->setContentsMargins(0, 0, 0, 0);
  mRows->setSpacing(0);
}

void HHGridEditorWindow::MakeToolBar(const char *copyCaption, const char *excelCaption) {
  Toolbar1 = new forms::FormsToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->AddButton("PrintTool", "Print");
  Toolbar1->AddButton("CopyToFloppyTool", "CopyToFloppy");
  Toolbar1->AddButton("AddToReport", "Add To Report");
  Toolbar1->AddButton("copy", copyCaption);
  Toolbar1->AddButton("excel", excelCaption);
}

void HHGridEditorWindow::MakeHelpButton() {
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
}

void HHGridEditorWindow::FinishWindow() {
  MSFlexGrid1 = new forms::FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  // The stretch factor of 1 gives the grid the spare height when the window is resized; the status
  // bar has none and keeps its own height.
  mRows->addWidget(MSFlexGrid1, 1);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  mRows->addWidget(StatusBar1);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolbarClick(key); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::CenterFormOnScreen(*this);
  // Done after all controls exist. A later setRiskHelpContextID changes only the member, not the
  // ids set here.
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
}
