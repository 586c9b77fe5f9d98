#include "window/Characters.h"

#include <QEvent>
#include <QImage>
#include <cassert>
#include <cmath>

#include "platform/Pictures.h"

namespace brinefall {
namespace {

struct SpriteSetup {
  const char* name;
  TAnimated* CharacterSprites::*control;
  int left;
  int frames;  // 1 for a still picture
  int interval;
  bool visible;
};

// Lowest in the stack first; later controls cover earlier ones where both are visible.
constexpr SpriteSetup kSetups[] = {
    {"GGFear", &CharacterSprites::GGFear, kGGLeft, 10, 100, false},
    {"GGLook", &CharacterSprites::GGLook, kGGLeft, 10, 100, false},
    {"GGUp", &CharacterSprites::GGUp, kGGLeft, 9, 100, false},
    {"GGDrown", &CharacterSprites::GGDrown, kGGLeft, 15, 100, false},
    {"Fish4", &CharacterSprites::Fish4, kGGLeft, 26, 100, false},
    {"GGExpl", &CharacterSprites::GGExpl, kGGLeft, 9, 1, false},
    {"GGTalk1", &CharacterSprites::GGTalk1, kGGLeft, 6, 100, false},
    {"GGTalk2", &CharacterSprites::GGTalk2, kGGLeft, 11, 1, false},
    {"GGRed", &CharacterSprites::GGRed, kGGLeft, 6, 400, false},
    {"GGSmash", &CharacterSprites::GGSmash, kGGLeft, 24, 50, false},
    {"GGBlink", &CharacterSprites::GGBlink, kGGLeft, 3, 1, true},
    {"GGLook2", &CharacterSprites::GGLook2, kGGLeft, 10, 100, true},
    {"Player1Image", &CharacterSprites::Player1Image, kGGLeft, 1, 0, true},
    {"GGSmileImg", &CharacterSprites::GGSmileImg, kGGLeft, 1, 0, false},
    {"GGFall1", &CharacterSprites::GGFall1, kGGLeft, 9, 1, false},
    {"BGUp", &CharacterSprites::BGUp, kBGLeft, 9, 100, true},
    {"BGDrown", &CharacterSprites::BGDrown, kBGLeft, 15, 100, true},
    {"BGExpl", &CharacterSprites::BGExpl, kBGLeft, 8, 1, false},
    {"BGCrack", &CharacterSprites::BGCrack, kBGLeft, 17, 50, false},
    {"BGVanish", &CharacterSprites::BGVanish, kBGLeft, 15, 50, false},
    {"BGLook", &CharacterSprites::BGLook, kBGLeft, 10, 100, true},
    {"BGLook2", &CharacterSprites::BGLook2, kBGLeft, 10, 100, true},
    {"Player2Image", &CharacterSprites::Player2Image, kBGLeft, 1, 0, true},
    {"BGSmileImg", &CharacterSprites::BGSmileImg, kBGLeft, 1, 0, false},
    {"BGBlink", &CharacterSprites::BGBlink, kBGLeft, 3, 100, true},
    {"BGFall1", &CharacterSprites::BGFall1, kBGLeft, 8, 1, true},
    {"BGFear", &CharacterSprites::BGFear, kBGLeft, 10, 100, true},
    {"BGRed", &CharacterSprites::BGRed, kBGLeft, 6, 400, true},
};

// The strips are resources of the program, each with a twin at twice the resolution for sharp screens.
// A missing one leaves the control without a strip (and without a transparent colour), which paints its
// whole 65 x 55 place white.
QImage LoadStrip(const char* name, double ratio) {
  return ReadSharpest(QStringLiteral(":/sprites/%1.png").arg(name), ratio);
}

// Gives each control its strip just before the control is first painted: most of them stay hidden
// for a long time, and decoding every strip would delay the window's first showing.
class StripOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto& control = static_cast<TAnimated&>(*watched);
      control.removeEventFilter(this);
      if (const QImage strip =
              LoadStrip(control.objectName().toLatin1().constData(), control.devicePixelRatioF());
          !strip.isNull()) {
        control.SetBitMap(strip);
        // The game's strips are drawn on a key colour, which the bottom-left pixel always holds: the
        // window's own background shows there, as in the player dialogs' faces.
        control.SetTransparentColor(
            static_cast<std::int32_t>(strip.pixel(0, strip.height() - 1) & 0xFFFFFFu));
      }
    }
    return false;
  }
};

void HideAtRest(TAnimated& control) {
  control.hide();
  control.SetFrame(0);
}

}  // namespace

Characters::Characters(QWidget& parent, Sound& sound, Clock& clock, RandomSource& random,
                       const BattleState& state)
    : sound_(sound), clock_(clock), random_(random), state_(state), stripLoader_(new StripOnFirstPaint) {
  for (const SpriteSetup& setup : kSetups) {
    auto* control = new TAnimated(&parent);
    control->setObjectName(setup.name);
    control->setGeometry(setup.left, kCharacterTop, kCharacterWidth, kCharacterHeight);
    control->installEventFilter(stripLoader_.get());
    control->SetFrameCount(setup.frames);
    control->SetInterval(setup.interval);
    control->SetLoop(false);
    control->setVisible(setup.visible);
    sprites_.*setup.control = control;
  }
  // Every animation starts on frame 0; the window's creation brings the portraits to the front.
  sprites_.Player1Image->raise();
  sprites_.Player2Image->raise();
}

Characters::~Characters() = default;

std::vector<int> Characters::Frames() const {
  std::vector<int> frames;
  frames.reserve(std::size(kSetups));
  for (const SpriteSetup& setup : kSetups) frames.push_back((sprites_.*setup.control)->Frame());
  return frames;
}

TurnControl& Characters::Turns() {
  assert(turns_ && "SetTurnControl must be called before the characters hand a turn over");
  return *turns_;
}

// A hand-over to the side whose turn it already is does nothing. Two reactions can both end with the
// human's turn (the greeting talk ending during the computer's first reaction, or `GGGreatAnim` and
// the talk after it); acting on the second, after the human has already fired again, would give the
// human a second shot in a row.
void Characters::HumansTurn() {
  if (state_.CurrentPlayer != 1) Turns().HumansTurn();
}

void Characters::ComputersTurn() {
  if (state_.CurrentPlayer != 2) Turns().ComputersTurn();
}

void Characters::HideAll() {
  for (TAnimated* control : {sprites_.Player1Image, sprites_.GGBlink, sprites_.GGFear, sprites_.GGLook,
                             sprites_.GGLook2, sprites_.GGFall1, sprites_.GGRed, sprites_.GGUp,
                             sprites_.GGDrown, sprites_.GGTalk1, sprites_.GGTalk2, sprites_.GGSmash}) {
    control->hide();
  }
  // BG's stack hides its explosion too; without this GG's explosion, left on frame 0 after a lost
  // game, would cover the look and the getting-up that lie below it in the stack.
  sprites_.GGExpl->hide();
}

void Characters::ShowAll() {
  sprites_.Player1Image->show();
  sprites_.GGBlink->show();
  sprites_.Player1Image->raise();
}

void Characters::HideAll2() {
  for (TAnimated* control : {sprites_.Player2Image, sprites_.BGBlink, sprites_.BGFear, sprites_.BGLook,
                             sprites_.BGLook2, sprites_.BGFall1, sprites_.BGRed, sprites_.BGUp,
                             sprites_.BGDrown, sprites_.BGCrack, sprites_.BGVanish, sprites_.BGExpl}) {
    control->hide();
  }
}

void Characters::ShowAll2() {
  sprites_.Player2Image->show();
  sprites_.BGBlink->show();
  sprites_.Player2Image->raise();
}

void Characters::SetSmileVisible(int side, bool visible) {
  TAnimated& smile = side == 1 ? *sprites_.GGSmileImg : *sprites_.BGSmileImg;
  if (!visible) {
    smile.hide();
    return;
  }
  smile.show();
  smile.raise();
}

void Characters::ResetExplosions() {
  sprites_.GGExpl->SetFrame(0);
  sprites_.BGExpl->SetFrame(0);
}

void Characters::RandomAnim() {
  const std::uint32_t now = clock_.TickCount();
  if (!idleMoment_) idleMoment_ = now + IdleWait();
  if (static_cast<std::int32_t>(now - *idleMoment_) < 0) return;
  idleMoment_.reset();
  // An animation is due, so the first draw lies below kIdleChances; the table is the one a draw of
  // 0 .. kIdleDraws - 1 every slot would reach.
  const int a = random_.Random(kIdleChances);
  const int b = random_.Random(kIdleDraws);
  if (a < 100) {
    if (b < 38000) {
      GGBlinkAnim();
    } else if (a < 50) {
      GGLookAnim();
    } else {
      GGLook2Anim();
    }
  } else if (b < 38000) {
    BGBlinkAnim();
  } else if (a < 150) {
    BGLookAnim();
  } else {
    BGLook2Anim();
  }
}

// The slots that pass before the one that starts an animation, each failing with the same chance: a
// geometric wait, drawn by inverting its distribution at a uniform point of (0, 1). The first slot is
// now, as a draw on the first pass would be.
std::uint32_t Characters::IdleWait() {
  constexpr int kResolution = 1 << 30;
  const double u = (random_.Random(kResolution) + 0.5) / kResolution;
  const double failures = std::floor(std::log(u) / std::log1p(-double(kIdleChances) / kIdleDraws));
  return kIdleSlot * static_cast<std::uint32_t>(failures);
}

void Characters::RandomAnimStop() {
  const bool ggReacts = state_.CurrentPlayer == 2;
  TAnimated& blink = ggReacts ? *sprites_.GGBlink : *sprites_.BGBlink;
  TAnimated& look = ggReacts ? *sprites_.GGLook : *sprites_.BGLook;
  TAnimated& look2 = ggReacts ? *sprites_.GGLook2 : *sprites_.BGLook2;
  for (TAnimated* control : {&blink, &look, &look2}) {
    control->SetPlay(false);
    control->SetFrame(0);
  }
  look.hide();
  look2.hide();
  (ggReacts ? sprites_.GGSmileImg : sprites_.BGSmileImg)->hide();
  idleAnimRunning_ = false;
}

void Characters::CheckRandAnim() {
  CharacterSprites& s = sprites_;
  if (s.BGLook->Frame() == 9 || s.BGLook2->Frame() == 9) {
    ShowAll2();
    HideAtRest(*s.BGLook);
    HideAtRest(*s.BGLook2);
    idleAnimRunning_ = false;
  }
  if (s.GGBlink->Frame() == 2) {
    s.GGBlink->lower();
    s.GGBlink->SetFrame(0);
    idleAnimRunning_ = false;
  }
  if (s.GGLook->Frame() == 9 || s.GGLook2->Frame() == 9) {
    s.Player1Image->show();
    s.GGBlink->show();
    HideAtRest(*s.GGLook);
    HideAtRest(*s.GGLook2);
    idleAnimRunning_ = false;
  }
  if (s.BGBlink->Frame() == 2) {
    s.BGBlink->lower();
    s.BGBlink->SetFrame(0);
    idleAnimRunning_ = false;
  }
}

void Characters::CheckAnim() {
  CharacterSprites& s = sprites_;
  if (s.GGFall1->Frame() == 8) {
    if (sound_.SoundOn) sound_.MediaPlayer2().Play();
    clock_.WaitBlocking(1200);
    s.GGUp->show();
    HideAtRest(*s.GGFall1);
    GGUpAnim();
  }
  if (s.GGFear->Frame() == 9) {
    HideAtRest(*s.GGFear);
    HumansTurn();
    s.BGSmileImg->hide();
  }
  if (s.GGRed->Frame() == 5) {
    ShowAll();
    HideAtRest(*s.GGRed);
    HumansTurn();
    s.BGSmileImg->hide();
  }
  if (s.GGUp->Frame() == 8) {
    ShowAll();
    HideAtRest(*s.GGUp);
    HumansTurn();
    s.BGSmileImg->hide();
  }
  if (s.GGDrown->Frame() == 14) {
    s.Fish4->show();
    HideAtRest(*s.GGDrown);
    s.Fish4->move(s.GGDrown->x(), s.Fish4->y());
    s.Fish4->SetPlay(true);
  }
  if (s.GGTalk1->Frame() == 5 || s.GGTalk2->Frame() == 10) {
    ShowAll();
    HideAtRest(*s.GGTalk1);
    HideAtRest(*s.GGTalk2);
    HumansTurn();
    s.BGSmileImg->hide();
  }
  if (s.GGSmash->Frame() == 23) {
    ShowAll();
    HideAtRest(*s.GGSmash);
    s.BGSmileImg->hide();
    clock_.WaitBlocking(500);
    HumansTurn();
  }
  if (s.GGExpl->Frame() == 8 || s.BGExpl->Frame() == 7) {
    // The sequence ends with ResetExplosions, so it runs once per game.
    Turns().GameOverSequence(s.BGExpl->Frame() == 7);
  }
  if (s.BGFall1->Frame() == 7) {
    if (sound_.SoundOn) sound_.MediaPlayer2().Play();
    clock_.WaitBlocking(1000);
    s.BGUp->show();
    s.BGFall1->hide();
    sound_.MediaPlayer2().Stop();
    s.BGFall1->SetFrame(0);
    BGUpAnim();
  }
  if (s.BGFear->Frame() == 9) {
    s.BGFear->lower();
    s.BGFear->SetFrame(0);
    ComputersTurn();
    s.GGSmileImg->hide();
  }
  if (s.BGRed->Frame() == 5 || s.BGCrack->Frame() == 16 || s.BGVanish->Frame() == 14) {
    ShowAll2();
    HideAtRest(*s.BGRed);
    if (s.BGCrack->Frame() == 16 || s.BGVanish->Frame() == 14) clock_.WaitBlocking(500);
    HideAtRest(*s.BGCrack);
    HideAtRest(*s.BGVanish);
    ComputersTurn();
    s.GGSmileImg->hide();
  }
  if (s.BGUp->Frame() == 8) {
    ShowAll2();
    HideAtRest(*s.BGUp);
    ComputersTurn();
    s.GGSmileImg->hide();
  }
  if (s.BGDrown->Frame() == 14) {
    s.Fish4->show();
    HideAtRest(*s.BGDrown);
    s.Fish4->move(s.BGDrown->x(), s.Fish4->y());
    s.Fish4->SetPlay(true);
  }
  if (s.Fish4->Frame() == 25) {
    clock_.WaitBlocking(1500);
    // After a fish the turn goes to the side that drowned, which is the side just fired at.
    if (s.Fish4->x() == s.BGSmileImg->x()) {
      ShowAll2();
      ComputersTurn();
    } else {
      ShowAll();
      HumansTurn();
    }
    HideAtRest(*s.Fish4);
    s.BGSmileImg->hide();
    s.GGSmileImg->hide();
  }
}

void Characters::Scream(int side) {
  sound_.SoundStop();
  sound_.MyPlaySlot(23);
  clock_.HandlePendingEvents();
  TAnimated& screamer = side == 1 ? *sprites_.GGFear : *sprites_.BGFear;
  if (side == 1) {
    HideAll();
  } else {
    HideAll2();
  }
  screamer.show();
  screamer.SetFrame(3);
  constexpr QPoint kShakes[] = {{-5, 0}, {5, 0}, {0, -5}, {0, 5}};
  const QPoint rest = screamer.pos();
  for (int shake = 0; shake < 70; ++shake) {
    screamer.move(rest + kShakes[random_.Random(4)]);
    screamer.RepaintNow();
    screamer.move(rest);
  }
}

}  // namespace brinefall
