/*
 * Keeps a number in full behind the shortened text of a line edit, in dynamic properties of the
 * widget itself, so reading it back does not lose the digits the text leaves out. The held number
 * counts only while the box still shows the text it was stored with; otherwise the text is
 * converted.
 */
#include "main/ui/HeldNumberBox.h"

#include <QLineEdit>
#include <QVariant>

#include "main/ui/ShortNumberDelegate.h"
#include "platform/vbrt/Format.h"

namespace heldnumberbox {

namespace {

const char *const kHeldNumber = "heldNumber";
const char *const kHeldNumberText = "heldNumberText";
const char *const kWatchedForEdits = "heldNumberWatched";
const char *const kGivenNumber = "heldGivenNumber";

void LetGo(QLineEdit &box) {
  box.setProperty(kHeldNumber, QVariant());
  box.setProperty(kHeldNumberText, QVariant());
  box.setProperty(kGivenNumber, QVariant());
}

// An edit by the analyst (not a text set by the program) makes the typed text the value.
void WatchForEdits(QLineEdit &box) {
  // Showing a number again must not connect a second time, so the flag stays when the number is
  // let go.
  if (box.property(kWatchedForEdits).toBool())
    return;
  box.setProperty(kWatchedForEdits, true);
  QObject::connect(&box, &QLineEdit::textEdited, &box, [&box] { LetGo(box); });
}

} // namespace

void Show(QLineEdit &box, double value) {
  const QString text = QString::fromStdString(vbrt::SignificantNumber(value, ShortNumberDelegate::kDigits));
  WatchForEdits(box);
  box.setProperty(kGivenNumber, QVariant());
  box.setProperty(kHeldNumber, value);
  box.setProperty(kHeldNumberText, text);
  box.setText(text);
}

void ShowInPlaceOfTheGiven(QLineEdit &box, double value) {
  // Read first, because Show discards the given number.
  const double given = GivenNumber(box);
  Show(box, value);
  box.setProperty(kGivenNumber, given);
}

void Clear(QLineEdit &box) {
  LetGo(box);
  box.clear();
}

bool HoldsShownNumber(const QLineEdit &box) {
  // setText by the program emits no textEdited, so the comparison catches a changed text.
  return box.property(kHeldNumber).isValid() && box.property(kHeldNumberText).toString() == box.text();
}

double Number(const QLineEdit &box) {
  return HoldsShownNumber(box) ? box.property(kHeldNumber).toDouble() : vbrt::CDbl(box.text().toStdString());
}

double GivenNumber(const QLineEdit &box) {
  return HoldsShownNumber(box) && box.property(kGivenNumber).isValid() ? box.property(kGivenNumber).toDouble()
                                                                       : Number(box);
}

} // namespace heldnumberbox
