#pragma once
// Lays a report page out in the viewer's page pane piece by piece (see ReportPagePieces.h):
// the first piece at once, the others from the event loop a few milliseconds at a time, so
// the window answers the analyst while a page of 10^5 rows grows.
#include <QObject>
#include <QStringList>

class QTextBrowser;

class ReportPageLoader : public QObject {
  Q_OBJECT
public:
  explicit ReportPageLoader(QTextBrowser &browser);

  // Shows the first piece of `html` and goes on with the rest from the event loop; a load
  // still running is dropped.
  void Start(const QString &html);
  // Lays out every piece still waiting, at once (before the page is printed).
  void Finish();
  // Drops the pieces still waiting.
  void Stop();
  bool IsComplete() const { return mNext >= mPieces.size(); }

signals:
  // The whole page is laid out.
  void loaded();

private:
  void Continue(quint64 load);
  void AppendNextPiece();

  QTextBrowser &mBrowser;
  QStringList mPieces;
  qsizetype mNext = 0;
  quint64 mLoad = 0; // which Start the queued continuations belong to
};
