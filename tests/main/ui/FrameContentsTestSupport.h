#pragma once
// Where a frame (group box) draws its caption and where its controls belong, as the
// window style lays them out.
#include <QGroupBox>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>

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

} // namespace framecontents
