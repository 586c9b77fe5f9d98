#include "platform/WaitNotice.h"

#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "platform/Announcer.h"
#include "platform/DialogParts.h"
#include "platform/SpokenForm.h"

namespace brinefall {
namespace {

// The longest line of the notice, and the margin inside its frame.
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
  // A text too long for one line is set on lines of about even length, never one with a word alone;
  // the slack takes the rounding of the glyphs' widths on a scaled screen, and the words' ends.
  const int advance = label->fontMetrics().horizontalAdvance(text);
  const int lines = (advance + kMostTextWidth - 1) / kMostTextWidth;
  const int slack = (lines > 1 ? 4 : 1) * label->fontMetrics().averageCharWidth();
  const int width = advance / std::max(lines, 1) + slack + 2 * (kMargin + label->frameWidth());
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
