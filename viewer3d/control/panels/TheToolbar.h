#pragma once
// The control's tool bar: print, copy or save the current picture, go back to the default
// view, show or hide the options dialog, and redraw. The options button's tool tip is also
// its state ("Show Advanced Options" while the dialog is hidden).
#include <QIcon>
#include <vector>

#include "platform/forms/FormsToolBar.h"

namespace oxel {

class IPanelHost;

class TheToolbar : public forms::FormsToolBar {
  Q_OBJECT
public:
  static constexpr const char *kShowAdvancedOptions = "Show Advanced Options";
  static constexpr const char *kHideAdvancedOptions = "Hide Advanced Options";
  // The buttons' pictures: 1 save, 2 redraw, 4 copy, 5 print, 6 default view, 7 and 8 the
  // options button shown / hidden; 3 and 9 are on no button.
  static constexpr int kPictureCount = 9;

  TheToolbar(IPanelHost &host, QWidget *parent = nullptr);

  // Puts the pictures on the buttons and their first tool tips; doing it again changes
  // nothing.
  void loadButtonImages();
  // The picture (1 to 9) a button shows; 0 before the pictures are loaded.
  int buttonImage(const QString &key) const;
  // The options button follows the dialog: hidden gives picture 8 and "Show ...".
  void showOptionsButtonState(bool bDialogShown);
  void onButtonClick(const QString &key);

private:
  void setImage(const QString &key, int picture);

  IPanelHost &mHost;
  std::vector<QIcon> mPictures; // ImageList2, indexed from 1
};

} // namespace oxel
