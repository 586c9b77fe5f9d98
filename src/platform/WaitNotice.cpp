#include "platform/WaitNotice.h"

#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "platform/Announcer.h"
#include "platform/DialogParts.h"
#include "platform/SpokenForm.h"

namespace brinefall {
namespace {

// Room for a long translation on a few lines, and the frame's own margin around it.
constexpr int kMostTextWidth = 360;
constexpr int kMargin = 12;

}  // namespace

WaitNotice::WaitNotice(const QString& text, QWidget* over)
    : QWidget(over ? over->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("WaitNotice"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  auto* label = new QLabel(text, this);
  label->setTextFormat(Qt::PlainText);
  label->setFrameStyle(QFrame::Panel | QFrame::Raised);
  label->setLineWidth(2);
  label->setMargin(kMargin);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setAccessibleName(SpokenForm(text));
  const int width =
      std::min(label->fontMetrics().horizontalAdvance(text), kMostTextWidth) + 2 * (kMargin + 2);
  label->setFixedWidth(width);
  label->setFixedHeight(label->heightForWidth(width));
  setFixedSize(label->size());
  if (over) {
    CentreOn(*this, OuterGeometry(*over->window()));
  } else if (const QScreen* screen = this->screen()) {
    CentreOn(*this, screen->availableGeometry());
  }
  show();
  // Told while the notice stands: once it is gone, the news would come too late.
  if (over) (new Announcer(this))->Say(*over, SpokenForm(text));
}

}  // namespace brinefall
