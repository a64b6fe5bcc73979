/*
 * Shows one report's working copy in two panes, a rendered page and its HTML text, with one pane
 * visible at a time. The working copy on disk is the meeting point: edits go from the text pane to
 * the file and from there to the page. The text document's modified flag records edits not yet
 * written, and mPageStale records that the page is behind the file while it is hidden. Another
 * writer must call PrepareCurrentlyLoadedReportForOutsideControl before it appends and
 * UpdateTheReportAfterAnExternalSourceHasModified afterwards, or text typed in between is lost.
 */
#include "main/ui/results/frmEditHTMLReport.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "main/core/AnalystPrompts.h"
#include "main/core/clsHTMLReport.h"
#include "main/results/ReportWorkingCopyFiles.h"
#include "main/ui/results/ReportPageLoader.h"
#include "main/ui/results/ReportText.h"
#include "platform/vbrt/RtError.h"

namespace {

// The key becomes the action's object name, by which ToolButton finds it, and is also the string
// ToolbarButtonClick compares, so a renamed key has to change in both places.
struct ToolButtonSpec {
  const char *key;
  const char *tip;
  QStyle::StandardPixmap image;
};

const ToolButtonSpec kToolButtons[] = {
    {"CloseViewer", "Close Report Viewer", QStyle::SP_DialogCloseButton},
    {"SaveHTML", "Save Report", QStyle::SP_DialogSaveButton},
    {"Print", "Print Page", QStyle::SP_FileDialogDetailedView},
    {"ViewHTML", "View HTML Source", QStyle::SP_FileDialogContentsView},
    {"Update", "Update Report", QStyle::SP_DialogApplyButton},
};

} // namespace

frmEditHTMLReport::frmEditHTMLReport() {
  setObjectName("frmEditHTMLReport");
  setWindowTitle("HTML Report Viewer");
  resize(1004, 701);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  mToolbar = new QToolBar(this);
  mToolbar->setObjectName("Toolbar1");
  for (const ToolButtonSpec &spec : kToolButtons) {
    QAction *action = mToolbar->addAction(style()->standardIcon(spec.image), spec.tip);
    action->setObjectName(spec.key);
    action->setToolTip(spec.tip);
    const QString key = spec.key;
    connect(action, &QAction::triggered, this, [this, key] { ToolbarButtonClick(key); });
  }
  layout->addWidget(mToolbar);
  mReportViewer = new QTextBrowser(this);
  mReportViewer->setObjectName("ReportViewer");
  // A click on a link must not replace the report's page with the link's target.
  mReportViewer->setOpenLinks(false);
  layout->addWidget(mReportViewer);
  mPageLoader = new ReportPageLoader(*mReportViewer);
  mSource = new QPlainTextEdit(this);
  mSource->setObjectName("HTMLSourceCodeBox");
  mSource->setLineWrapMode(QPlainTextEdit::NoWrap);
  mSource->hide();
  layout->addWidget(mSource);
}

frmEditHTMLReport::~frmEditHTMLReport() {
  if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
    frame->deleteLater();
}

QAction *frmEditHTMLReport::ToolButton(const QString &key) const {
  return mToolbar->findChild<QAction *>(key);
}

long frmEditHTMLReport::OpenInViewer(const std::string &path) {
  QString html;
  // A file that cannot be read leaves the page shown so far untouched.
  if (!reporttext::ReadReportText(path, html))
    return 1;
  // A fresh document each time, so pictures replaced on disk are read again; relative
  // picture names resolve against the working copy's folder.
  auto *document = new QTextDocument(mReportViewer);
  document->setMetaInformation(
      QTextDocument::DocumentUrl,
      QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()).toString());
  // The browser deletes the document it made itself when another is set; one of ours it leaves,
  // so ownership is read before the change.
  QTextDocument *previous = mReportViewer->document();
  const bool ours = previous && previous->parent() == mReportViewer;
  mReportViewer->setDocument(document);
  if (ours)
    previous->deleteLater();
  mPageStale = false;
  mPageLoader->Start(html);
  return 0;
}

void frmEditHTMLReport::LoadSourcePane() {
  QString text;
  reporttext::ReadReportText(mReport->WorkingReportName(), text);
  mSource->setPlainText(text);
  // Pane and file now agree. The flag is what tells PrepareCurrentlyLoadedReportForOutsideControl
  // later whether there is anything to write.
  mSource->document()->setModified(false);
}

void frmEditHTMLReport::WriteSourcePane() {
  reporttext::WriteReportText(mReport->WorkingReportName(), mSource->toPlainText());
  // Cleared only after the write: when that raises, the text still counts as changed and a later
  // call tries again.
  mSource->document()->setModified(false);
}

void frmEditHTMLReport::ShowPagePane(bool page) {
  mReportViewer->setVisible(page);
  mSource->setVisible(!page);
  // Makes up for a reload that ReloadPage put off while the text pane was shown.
  if (page && mPageStale && mReport)
    OpenInViewer(mReport->WorkingReportName());
}

void frmEditHTMLReport::ReloadPage() {
  // isVisibleTo asks whether the pane itself is hidden within this window, so the answer holds
  // even while the whole window is hidden.
  if (mReportViewer->isVisibleTo(this)) {
    OpenInViewer(mReport->WorkingReportName());
    return;
  }
  // A load still running would go on building a page from the older text.
  mPageLoader->Stop();
  mPageStale = true;
}

void frmEditHTMLReport::ShowForm(std::shared_ptr<clsHTMLReport> report) {
  mReport = std::move(report);
  if (!mReport) {
    setWindowTitle("(NONE)");
    mPageLoader->Stop();
    mPageStale = false;
    mReportViewer->clear();
    mSource->clear();
    mSource->document()->setModified(false);
  } else {
    setWindowTitle(QString::fromStdString(mReport->ReportName()));
    OpenInViewer(mReport->WorkingReportName());
    LoadSourcePane();
  }
  // OpenInViewer has cleared mPageStale after a successful read, so switching panes here does not
  // load the page twice.
  ShowPagePane(true);
  if (onShow)
    onShow(*this);
  else
    show();
  if (onShownChanged)
    onShownChanged(true);
}

void frmEditHTMLReport::PrepareCurrentlyLoadedReportForOutsideControl() {
  if (!mReport || !mSource->document()->isModified())
    return;
  // The text pane is the newer side here, so only the page is reloaded; reading the pane back
  // would gain nothing.
  WriteSourcePane();
  ReloadPage();
}

void frmEditHTMLReport::UpdateTheReportAfterAnExternalSourceHasModified() {
  if (!mReport)
    return;
  ReloadPage();
  // Replaces whatever the text pane holds, which is why pending edits have to be written before
  // the other writer starts.
  LoadSourcePane();
}

void frmEditHTMLReport::PrintReport() {
  QPrinter printer;
  if (mReportViewer->isVisibleTo(this)) {
    // A long page loads in steps, and printing before the last one would give only the part loaded
    // so far.
    mPageLoader->Finish();
    mReportViewer->document()->print(&printer);
    return;
  }
  QString text = mSource->textCursor().selectedText();
  if (text.isEmpty())
    text = mSource->toPlainText();
  // Qt separates the lines of a selection with U+2029 instead of a newline; without the change the
  // printed text would not have plain line ends.
  text.replace(QChar::ParagraphSeparator, '\n');
  QTextDocument selection;
  selection.setPlainText(text);
  selection.print(&printer);
}

void frmEditHTMLReport::UnloadThisForm() {
  mUnloadAllowed = true;
  close();
}

void frmEditHTMLReport::HideWindow() {
  // In the main window this widget sits in a child window frame, which would stay behind empty if
  // only the widget were hidden.
  if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
    frame->hide();
  hide();
}

void frmEditHTMLReport::CloseReportViewer() {
  HideWindow();
  if (onShownChanged)
    onShownChanged(false);
}

void frmEditHTMLReport::closeEvent(QCloseEvent *event) {
  // Set only by UnloadThisForm; every other close, such as the close box, is refused and becomes a
  // hide, so the window keeps its report.
  if (mUnloadAllowed) {
    event->accept();
    return;
  }
  event->ignore();
  CloseReportViewer();
}

void frmEditHTMLReport::UpdateHTMLViewerFromSourceCode() {
  if (!mReport)
    return;
  // An error raised by the write goes to the caller before the page is touched; ToolbarButtonClick
  // reports it.
  WriteSourcePane();
  if (OpenInViewer(mReport->WorkingReportName()) != 0)
    kova::Prompts().Tell("Error Reloading the Viewer.");
}

void frmEditHTMLReport::SaveHTML() {
  // A save that did not reach the report file must not pass for one, so the failure is
  // told instead of being passed over.
  try {
    // SaveReport is given only the report, not the pane, so the text has to be in the working copy
    // first.
    WriteSourcePane();
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("The report " + mReport->ReportName() + " was not saved. " + e.Description());
    return;
  }
  std::string reason;
  if (modAutoDocumentationHTML::SaveReport(*mReport, reason))
    kova::Prompts().Tell(mReport->ReportName() + " saved.");
  else
    kova::Prompts().Tell("The report " + mReport->ReportName() + " was not saved. " + reason);
}

void frmEditHTMLReport::ToolbarButtonClick(const QString &key) {
  // Handled before the report check, because an empty viewer must still be closable.
  if (key == "CloseViewer") {
    CloseReportViewer();
    return;
  }
  if (!mReport) {
    kova::Prompts().Tell(key == "SaveHTML" ? "No report to save."
                         : key == "Print"  ? "No report to print."
                                           : "No report available.");
    return;
  }
  if (key == "SaveHTML") {
    SaveHTML();
  } else if (key == "Print") {
    PrintReport();
  } else if (key == "ViewHTML") {
    ShowPagePane(false);
  } else if (key == "Update") {
    // The page is made visible first, so the analyst sees the outcome there.
    ShowPagePane(true);
    try {
      UpdateHTMLViewerFromSourceCode();
    } catch (const vbrt::RtError &e) {
      kova::Prompts().Tell("Error Reloading the Viewer. " + e.Description());
    }
  }
}
