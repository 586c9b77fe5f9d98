// BG's own strips: cracking like porcelain, and vanishing in a puff.
#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Props.h"
#include "StripKit.h"

namespace brinefall::spritegen {

StripSpec CrackStrip() {
  return {"BGCrack", 17, [](QPainter& p, int f) {
            Pose pose;
            if (f >= 1) {
              pose.lookY = f <= 3 ? -1 : 0.6;
              pose.eyeL = 1.25;
              pose.pupil = 0.7;
              pose.brow = 1.6;
              pose.smile = -0.6;
              pose.mouth = f >= 6 ? 0.35 : 0.1;
            }
            if (f >= 10 && f <= 12) pose.x = (f % 2 == 0) ? 0.8 : -0.8;
            DrawCharacter(p, Who::BG, pose);
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            // The pose that drew him, shake included, also places the cracks, so they stay on the
            // face; the restore below returns to frame coordinates for the chips.
            p.setTransform(HeadTransform(pose));
            // The crack amount runs from 0 at f = 1 to 1 at f = 9; from there the last argument
            // climbs from 1.0 to 1.8 at f = 16.
            if (f >= 1) DrawCracks(p, std::min(1.0, (f - 1) / 8.0), 1.0 + 0.8 * std::max(0, f - 9) / 7.0);
            if (f == 1 || f == 2) DrawSparkle(p, QPointF(1, -12), f == 1 ? 3 : 2);
            p.restore();
            // Chips of porcelain fall from the jaw.
            p.setPen(QPen(kInk, 0.7));
            p.setBrush(kSkinBG);
            for (int i = 0; i < 3; ++i) {
              // Chip i starts at frame 12 + i and falls with the square of its age: y is 40, 42.5,
              // 50, then stays at 50. The third chip gets there on frame 16.
              const double age = f - 12 - i;
              if (age < 0) continue;
              const double y = std::min(50.0, 40 + age * age * 2.5);
              const double x = 22 + i * 9;
              p.drawPolygon(QPolygonF({{x, y}, {x + 4, y - 2.5}, {x + 6, y + 1.5}, {x + 1.5, y + 3.5}}));
            }
          }};
}

StripSpec VanishStrip() {
  return {"BGVanish", 15, [](QPainter& p, int f) {
            // BodyTransform scales and spins about the same height, 22 above the bottom, so the
            // sparkles ring the point he shrinks towards.
            const QPointF middle(kFrameW / 2.0, kFrameH - 22.0);
            if (f <= 9) {
              Pose pose;
              if (f >= 1) {
                pose.eyeL = 1.3;
                pose.pupil = 0.6;
                pose.brow = 1.5;
                pose.smile = -0.8;
                pose.mouth = 0.4;
              }
              if (f >= 4) {
                // Spin grows with k squared, so the turning lags behind the shrinking: k = 0.5
                // gives scale 0.54 but 105 degrees, k = 1 gives 0.08 and 420.
                const double k = Ease((f - 3) / 6.0);
                pose.scale = 1.0 - 0.92 * k;
                pose.spin = 420 * k * k;
                pose.y = -6 * k;
              }
              DrawCharacter(p, Who::BG, pose);
            }
            if (f >= 10) {
              // The puff thins to a last wisp.
              const double r = f == 10 ? 13 : f == 11 ? 16 : f == 12 ? 11 : f == 13 ? 6 : 3.5;
              DrawSmoke(p, middle + QPointF(0, -6 - (f - 10) * 1.5), r, 0.0);
            }
            // Sparkles circle in while he shrinks and fly out with the puff.
            const int count = 6;
            for (int i = 0; i < count; ++i) {
              if (f < 1) break;
              const double a = f * 0.8 + i * 2 * std::numbers::pi / count;
              // The ring closes from 24 at f = 1 to 8 at f = 9, then jumps out to 15 and widens by
              // 5 a frame.
              const double r = f <= 9 ? 26 - f * 2.0 : 10 + (f - 9) * 5.0;
              DrawSparkle(p, middle + QPointF(std::cos(a) * r, std::sin(a) * r * 0.7 - 6),
                          f >= 12 ? 2.0 : 2.8);
            }
          }};
}

}  // namespace brinefall::spritegen
