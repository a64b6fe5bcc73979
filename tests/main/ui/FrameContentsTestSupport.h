#pragma once
// Where a frame (group box) draws its caption and where its controls belong, as the
// window style lays them out.
#include <QGroupBox>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace framecontents {

inline QRect FramePart(QGroupBox *frame, QStyle::SubControl part) {
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.text = frame->title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, part, frame);
}

// The frame's caption.
inline QRect Caption(QGroupBox *frame) {
  return FramePart(frame, QStyle::SC_GroupBoxLabel);
}

// Inside the border, below the caption.
inline QRect Contents(QGroupBox *frame) {
  return FramePart(frame, QStyle::SC_GroupBoxContents);
}

// Whether the control is one of the frame's own and stands inside its border, below its
// caption and clear of its side lines, where no border line runs through it.
inline ::testing::AssertionResult StandsBelowTheCaption(QGroupBox *frame, const QWidget *control) {
  if (!frame || !control || control->parentWidget() != frame)
    return ::testing::AssertionFailure() << "not a control of the frame";
  const QRect contents = Contents(frame);
  const QRect caption = Caption(frame);
  const QRect at = control->geometry();
  if (at.top() < contents.top() || at.top() <= caption.bottom() || at.bottom() > contents.bottom())
    return ::testing::AssertionFailure()
           << "rows " << at.top() << " to " << at.bottom() << ", caption ends at " << caption.bottom()
           << ", contents " << contents.top() << " to " << contents.bottom();
  if (at.left() < contents.left() || at.right() > contents.right())
    return ::testing::AssertionFailure() << "columns " << at.left() << " to " << at.right() << ", contents "
                                         << contents.left() << " to " << contents.right();
  return ::testing::AssertionSuccess();
}

} // namespace framecontents
