/*
 * Grows the report items of the frame's menu from a hidden template action. InFrame finds that
 * template by its object name, or makes it below the separator, and hands it to the control array;
 * Load then adds one element and ties its click to the handler.
 */
#include "main/ui/ReportNameMenuItems.h"

namespace {
constexpr const char *kSeparatorName = "mnuReportNameSeparator";
constexpr const char *kItemName = "mnuReportName_0";
} // namespace

std::shared_ptr<ReportNameMenuItems> ReportNameMenuItems::InFrame(QObject &frame, ClickHandler onClick) {
  QAction *templateItem = frame.findChild<QAction *>(kItemName);
  if (!templateItem) {
    QAction *separator = frame.findChild<QAction *>(kSeparatorName);
    if (!separator)
      return nullptr;
    templateItem = new QAction("Report Name", &frame);
    templateItem->setObjectName(kItemName);
    templateItem->setVisible(false);
    forms::InsertActionAfter(separator, templateItem);
  }
  templateItem->setCheckable(true);
  return std::shared_ptr<ReportNameMenuItems>(new ReportNameMenuItems(templateItem, std::move(onClick)));
}

ReportNameMenuItems::ReportNameMenuItems(QAction *templateItem, ClickHandler onClick)
    : mItems(templateItem), mOnClick(std::move(onClick)) {}

QAction *ReportNameMenuItems::Load(int index) {
  QAction *item = mItems.Load(index);
  item->setCheckable(true);
  // The connection captures this object, which must therefore live as long as its items can be
  // clicked.
  QObject::connect(item, &QAction::triggered, item, [this, index] { mOnClick(index); });
  return item;
}
