#pragma once
// The strip of two check boxes beside the status label with which the analyst hides the
// basic options frame and the lighting frame. Which of the two the control offers is its
// own setting; the layout shows or hides them.
#include <QWidget>

namespace forms {
class FormsCheckBox;
}

namespace oxel {

class frameIsoSurface : public QWidget {
  Q_OBJECT
public:
  explicit frameIsoSurface(QWidget *parent = nullptr);

  // chkbox(4) "Hide Basic Options" and chkbox(6) "Hide Lighting Options".
  forms::FormsCheckBox *chkHideBasicOptions() const { return mHideBasic; }
  forms::FormsCheckBox *chkHideLightingOptions() const { return mHideLighting; }

signals:
  void hideBasicOptions(bool bHide);
  void hideLightingOptions(bool bHide);

private:
  forms::FormsCheckBox *mHideBasic;
  forms::FormsCheckBox *mHideLighting;
};

} // namespace oxel
