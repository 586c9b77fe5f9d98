// The About box: every text fits inside its panel, and OK closes the box.
#include "reference/AboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace brinefall {
namespace {

// No text runs past the panel's inner bevel, whatever the font that stands in for the named ones.
TEST(AboutBoxTest, EveryTextFitsInsideThePanel) {
  TAboutBox about;
  const QWidget* panel = about.findChild<QWidget*>("Panel1");
  ASSERT_NE(panel, nullptr);
  const QRect inside = panel->rect().adjusted(2, 2, -2, -2);
  const auto labels = panel->findChildren<QLabel*>();
  EXPECT_EQ(labels.size(), 8);
  for (const QLabel* label : labels) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QSize needed =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    EXPECT_TRUE(inside.contains(QRect(label->pos(), needed))) << label->text().toStdString();
  }
  EXPECT_EQ(about.findChild<QLabel*>("ProductName")->text().toStdString(), "Brinefall Sea");
  EXPECT_EQ(about.findChild<QLabel*>("Version")->text().toStdString(), "V 2.1");
  EXPECT_EQ(about.findChild<QLabel*>("Label4")->text().toStdString(), "There Is No Substitute.");
}

// OK ends the modal showing.
TEST(AboutBoxTest, OkCloses) {
  TAboutBox about;
  QTimer::singleShot(0, &about, [&about] { about.findChild<QPushButton*>("BitBtn1")->click(); });
  QTimer::singleShot(10000, &about, &QDialog::reject);
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace brinefall
