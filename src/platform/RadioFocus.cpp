#include "platform/RadioFocus.h"

#include <QRadioButton>

namespace brinefall {

void TabToCheckedRadios(QWidget& dialog) {
  for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
    // A set with nothing checked keeps every button a Tab stop, so the set stays reachable.
    bool setChecked = false;
    for (QRadioButton* sibling :
         button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      setChecked = setChecked || (sibling->autoExclusive() && sibling->isChecked());
    const bool stop = !setChecked || button->isChecked() || !button->autoExclusive();
    button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace brinefall
