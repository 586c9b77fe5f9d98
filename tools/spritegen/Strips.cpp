#include "Strips.h"

#include "Keying.h"
#include "Palette.h"
#include "StripKit.h"

namespace brinefall::spritegen {

std::vector<StripSpec> CharacterStrips() {
  return {
      FearStrip("GGFear", Who::GG),
      LookStrip("GGLook", Who::GG),
      UpStrip("GGUp", Who::GG),
      DrownStrip("GGDrown", Who::GG),
      FishStrip(),
      ExplodeStrip("GGExpl", Who::GG, 9),
      TalkStrip("GGTalk1", {0.6, 0.2, 0.8, 0.3, 0.55, 0}),
      TalkStrip("GGTalk2", {0.5, 0.9, 0.3, 0.7, 0.2, 0.8, 0.4, 0.6, 0.2, 0.35, 0}),
      RedStrip("GGRed", Who::GG),
      SmashStrip(),
      BlinkStrip("GGBlink", Who::GG),
      Look2Strip("GGLook2", Who::GG),
      FallStrip("GGFall1", Who::GG, 9),
      UpStrip("BGUp", Who::BG),
      DrownStrip("BGDrown", Who::BG),
      ExplodeStrip("BGExpl", Who::BG, 8),
      CrackStrip(),
      VanishStrip(),
      LookStrip("BGLook", Who::BG),
      Look2Strip("BGLook2", Who::BG),
      BlinkStrip("BGBlink", Who::BG),
      FallStrip("BGFall1", Who::BG, 8),
      FearStrip("BGFear", Who::BG),
      RedStrip("BGRed", Who::BG),
      Still("Player1Image", Who::GG, {}),
      Still("Player2Image", Who::BG, {}),
      Still("GGSmileImg", Who::GG, {.eyeL = 0.8, .eyeR = 0.8, .brow = 0.3, .smile = 0.9, .mouth = 0.5}),
      Still("BGSmileImg", Who::BG, {.eyeL = 0.7, .brow = -0.2, .smile = 1.6, .mouth = 0.4}),
      SmileAndWinkStrip(),
      ProfileWinkStrip(),
  };
}

QImage RenderStrip(const StripSpec& recipe, int scale) {
  const int frameW = kFrameW * scale, frameH = kFrameH * scale;
  QImage strip(recipe.frames * frameW, frameH, QImage::Format_RGB32);
  QPainter out(&strip);
  for (int f = 0; f < recipe.frames; ++f) {
    // The painters work in the frame's natural 65 x 55 units; the frame's pixel ratio makes them finer.
    QImage frame(frameW, frameH, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(scale);
    frame.fill(Qt::transparent);
    {
      QPainter p(&frame);
      p.setRenderHint(QPainter::Antialiasing);
      recipe.paint(p, f);
    }
    out.drawImage(f * frameW, 0, KeyFrame(frame));
  }
  out.end();
  // The transparent colour is read from the bottom-left pixel, so every frame keeps it there, even one
  // whose figure reaches the corner.
  for (int f = 0; f < recipe.frames; ++f) strip.setPixel(f * frameW, frameH - 1, kKey.rgb());
  return strip;
}

}  // namespace brinefall::spritegen
