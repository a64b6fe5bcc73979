#pragma once
// The report names of the Reports menu: one item per report of the project below the
// menu's report separator, loaded as the list of reports grows and only hidden when it
// shrinks, so there can be more items than reports. Element 0 is the hidden template
// "Report Name"; a click on element i (1..) goes to the handler with i.
#include <QAction>
#include <functional>
#include <memory>

#include "platform/forms/ControlArray.h"

class ReportNameMenuItems {
public:
  using ClickHandler = std::function<void(int index)>;

  // The items of the frame's Reports menu, or none when the frame has no report separator
  // to place them below. A template the frame already holds is taken as element 0.
  static std::shared_ptr<ReportNameMenuItems> InFrame(QObject &frame, ClickHandler onClick);

  // The number of elements, the template included.
  int Count() const { return mItems.Count(); }
  QAction *Item(int index) const { return mItems.Item(index); }
  // Loads element `index` (hidden, checkable, below the element before it).
  QAction *Load(int index);

private:
  ReportNameMenuItems(QAction *templateItem, ClickHandler onClick);

  forms::ControlArray<QAction> mItems;
  ClickHandler mOnClick;
};
