/*
 * Feeds a long HTML page to a text browser in pieces. Start shows the first piece and queues
 * Continue, which appends more in short turns of the event loop until loaded is emitted; Finish
 * lays out the rest in one go and Stop drops it. Raising mLoad makes a continuation queued earlier
 * return without touching the page.
 */
#include "main/ui/results/ReportPageLoader.h"

#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include "main/ui/results/ReportPagePieces.h"

namespace {

// Rows per piece and the time one turn of the event loop lays out pieces: short enough that
// input and painting are served between turns.
constexpr int kRowsPerPiece = 400;
constexpr qint64 kMillisecondsPerTurn = 15;

} // namespace

ReportPageLoader::ReportPageLoader(QTextBrowser &browser) : QObject(&browser), mBrowser(browser) {}

void ReportPageLoader::Start(const QString &html) {
  ++mLoad;
  mPieces = reportpage::SplitIntoPieces(html, kRowsPerPiece);
  // SplitIntoPieces gives at least one piece, even for empty text, so first() is valid.
  mNext = 1;
  mBrowser.setHtml(mPieces.first());
  if (IsComplete()) {
    emit loaded();
    return;
  }
  const quint64 load = mLoad;
  QTimer::singleShot(0, this, [this, load] { Continue(load); });
}

void ReportPageLoader::Finish() {
  if (IsComplete())
    return;
  while (!IsComplete())
    AppendNextPiece();
  ++mLoad;
  emit loaded();
}

void ReportPageLoader::Stop() {
  ++mLoad;
  mPieces.clear();
  // With no pieces and mNext at 0, IsComplete holds and Finish does nothing.
  mNext = 0;
}

void ReportPageLoader::Continue(quint64 load) {
  if (load != mLoad || IsComplete())
    return;
  QElapsedTimer turn;
  turn.start();
  // The time is checked between pieces, so a slow piece can run past the limit.
  while (!IsComplete() && turn.elapsed() < kMillisecondsPerTurn)
    AppendNextPiece();
  if (IsComplete()) {
    emit loaded();
    return;
  }
  QTimer::singleShot(0, this, [this, load] { Continue(load); });
}

void ReportPageLoader::AppendNextPiece() {
  QTextCursor cursor(mBrowser.document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertHtml(mPieces[mNext++]);
}
