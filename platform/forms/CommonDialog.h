#pragma once
// The common dialog a window keeps for choosing files, colours, fonts and printers and
// for opening help. The window sets the properties, calls one of the Show methods and
// reads the properties back. With CancelError set, Cancel raises run-time error 32755.
// Every dialog goes through the Responder, so tests answer and record them.
#include <QObject>
#include <QString>

class QPrinter;

namespace forms {

// Flags of the file dialogs.
enum CommonDialogFileFlags : long {
  cdlOFNReadOnly = 0x1,
  cdlOFNOverwritePrompt = 0x2,
  cdlOFNHideReadOnly = 0x4,
  cdlOFNNoChangeDir = 0x8,
  cdlOFNHelpButton = 0x10,
  cdlOFNNoValidate = 0x100,
  cdlOFNAllowMultiselect = 0x200,
  cdlOFNExtensionDifferent = 0x400,
  cdlOFNPathMustExist = 0x800,
  cdlOFNFileMustExist = 0x1000,
  cdlOFNCreatePrompt = 0x2000,
  cdlOFNShareAware = 0x4000,
  cdlOFNNoReadOnlyReturn = 0x8000,
  cdlOFNExplorer = 0x80000,
  cdlOFNNoDereferenceLinks = 0x100000,
  cdlOFNLongNames = 0x200000,
};
// Flags of the colour, font and print dialogs.
enum CommonDialogOtherFlags : long {
  cdlCCRGBInit = 0x1,
  cdlCCFullOpen = 0x2,
  cdlCFScreenFonts = 0x1,
  cdlCFPrinterFonts = 0x2,
  cdlCFBoth = 0x3,
  cdlCFEffects = 0x100,
  cdlPDAllPages = 0x0,
  cdlPDSelection = 0x1,
  cdlPDPageNums = 0x2,
  cdlPDNoSelection = 0x4,
  cdlPDNoPageNums = 0x8,
  cdlPDReturnDC = 0x100,
};
// Help commands of ShowHelp.
enum CommonDialogHelpCommand : int {
  cdlHelpContext = 1,
  cdlHelpQuit = 2,
  cdlHelpIndex = 3,
  cdlHelpContents = 3,
  cdlHelpSetContents = 5,
  cdlHelpContextPopup = 8,
  cdlHelpKey = 0x101,
  cdlHelpFinder = 11,
};

// The extension a filter ("Text (*.csv)|*.csv|...") names at its 1-based index; empty for
// "*.*", a list of patterns, a fixed name or an index outside the filter.
QString FilterExtension(const QString &filter, long index);

// A QObject so that a window can hold one under its name ("CommonDialog1") and code
// can find it there.
class CommonDialog : public QObject {
  Q_OBJECT
public:
  explicit CommonDialog(QObject *parent = nullptr) : QObject(parent) {}

  // File dialogs.
  QString DialogTitle;
  QString Filter; // "desc|pattern|desc|pattern", patterns separated by ';'
  int FilterIndex = 1;
  QString DefaultExt;
  QString InitDir;
  QString FileName;
  QString FileTitle; // the chosen file's name without its folder
  long Flags = 0;
  bool CancelError = false;
  // Colour dialog: the colour as &HBBGGRR.
  long Color = 0;
  // Font dialog.
  QString FontName;
  double FontSize = 8.25;
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  bool FontStrikethru = false;
  // Print dialog.
  int Copies = 1;
  int FromPage = 0;
  int ToPage = 0;
  int Min = 0;
  int Max = 0;
  QPrinter *Printer = nullptr; // the printer the dialog sets up (the program's printer when null)
  // Help.
  QString HelpFile;
  int HelpCommand = 0;
  long HelpContext = 0;
  QString HelpKey;

  // Each returns true when the person chose OK; on Cancel it returns false, or raises
  // 32755 when CancelError is set.
  bool ShowOpen();
  bool ShowSave();
  bool ShowColor();
  bool ShowFont();
  bool ShowPrinter();
  // Opens the help viewer on HelpContext (or its contents for the contents/finder commands).
  void ShowHelp();

private:
  bool cancelled();
  bool showFile(bool save);
};

} // namespace forms
