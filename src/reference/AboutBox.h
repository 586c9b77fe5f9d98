#pragma once
// The About box: the product name, the version, the motto, the rights notice and the credits in a
// bevelled panel, and an OK button that closes it. Nothing in it changes between showings.

#include <QDialog>

namespace brinefall {

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace brinefall
