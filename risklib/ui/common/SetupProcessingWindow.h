#pragma once
// The small processing window of the library's set-up wizards: one progress text above one
// bar while a set-up runs. No event loop runs during the run: the window is painted now and
// then (every 50 ms at most) and the analyst's input waits; the last text is always painted.
#include <QDialog>
#include <QElapsedTimer>

#include <string>

class QLabel;
class QProgressBar;

namespace plova {

class SetupProcessingWindow : public QDialog {
public:
  SetupProcessingWindow(const char *objectName, const char *caption, long helpContextId,
                        QWidget *parent = nullptr);

  QLabel *Label2;
  QProgressBar *ProgressBar1;

protected:
  // Shows the window (not modally) before a run and hides it after, its last text painted.
  void BeginRun();
  void EndRun();
  void ShowText(const std::string &text);
  void ShowBar(double minimum, double maximum, double value);

private:
  QElapsedTimer mSincePump;
};

} // namespace plova
