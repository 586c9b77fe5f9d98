/*
 * Turns a Pose into a painted figure, back to front: body, head with its features, then the cap.
 * DrawCharacter tints the colours for flush and soot and gives each layer its matrix, so the
 * drawing helpers work in fixed local coordinates. The head's matrix is built on top of the
 * body's, so whatever moves the body carries the head and cap along. The helpers share one painter
 * and leave their pen and brush behind, so a new shape must set its own or knowingly inherit the
 * last ones.
 */
#include "Character.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Palette.h"

namespace brinefall::spritegen {
namespace {

// The face's resting expression: GG smiles, BG scowls.
struct Build {
  QColor skin, jacket, hair, iris;
  // Added to the pose's smile and brow, which are therefore offsets from rest: a pose smile of
  // -0.6 gives BG a curve of -1.2.
  double restSmile, restBrow;
  double headRx, headRy;
};

// The values fill Build in declaration order, so reordering its members means reordering both
// lists.
Build BuildOf(Who who) {
  if (who == Who::GG) return {kSkinGG, kJacketGG, kHairGG, kIrisGG, 0.7, 0.0, 12.5, 14.0};
  return {kSkinBG, kJacketBG, kHairBG, kIrisBG, -0.6, -1.0, 13.5, 14.5};
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  // Clamping keeps a pose value above 1 or below 0 from pushing a channel past either colour. The
  // alpha of both inputs is dropped, so the result is opaque.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

QPen Ink(double w = 1.0) {
  return QPen(kInk, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Body coordinates: origin at the bottom centre of the frame; head coordinates: origin at the face centre.
QTransform BodyTransform(const Pose& s) {
  QTransform t;
  t.translate(kFrameW / 2.0 + s.x, kFrameH + s.y);
  t.rotate(s.tilt);
  // Qt applies the last call to a point first, so scale and spin act about a pivot 22 above the
  // bottom edge, while the tilt swings the whole figure about the bottom centre. At scale 0.08 the
  // feet point (0, 0) lands at (0, -20.24) and (0, -22) stays put.
  t.translate(0, -22);
  t.rotate(s.spin);
  t.scale(s.scale, s.scale);
  t.translate(0, 22);
  return t;
}

QTransform HeadInBody(const Pose& s) {
  QTransform t;
  // The neck joint at (0, -12) is the pivot for tilt and squash, with the face centre 15 above it.
  // At rest the face centre is thus at y = -27; a squash of 1 widens the head to 1.45, flattens it
  // to 0.4 and sinks the centre to -18.
  t.translate(s.headX, -12 + s.headY);
  t.rotate(s.headTilt);
  t.scale(1 + 0.45 * s.squash, 1 - 0.6 * s.squash);
  t.translate(0, -15);
  return t;
}

void DrawBody(QPainter& p, Who who, const Build& b, const QColor& skin) {
  p.setPen(Ink());
  p.setBrush(skin);
  // The neck is painted first and spans -17 to -10, so the jacket hides its lower end and the
  // head, drawn later, its upper end.
  p.drawRect(QRectF(-4.5, -17, 9, 7));

  QPainterPath jacket;
  // The hem lies at y = 3, below the frame's bottom edge at 0, so at rest its outline stays out of
  // sight.
  jacket.moveTo(-31, 3);
  jacket.cubicTo(-31, -5, -26, -10, -14, -11.5);
  jacket.lineTo(14, -11.5);
  jacket.cubicTo(26, -10, 31, -5, 31, 3);
  jacket.closeSubpath();
  p.setBrush(b.jacket);
  p.drawPath(jacket);
  p.setPen(QPen(b.jacket.lighter(150), 1.0));
  p.drawLine(QPointF(-24, -8), QPointF(-27, -2));
  p.setPen(Ink());

  if (who == Who::GG) {
    p.setBrush(kShirt);
    p.drawPolygon(QPolygonF({{-6, -12}, {6, -12}, {0, -1}}));
    p.setBrush(kTie);
    p.drawPolygon(
        QPolygonF({{-1.6, -11}, {1.6, -11}, {0.9, -9}, {1.8, -3}, {0, -1}, {-1.8, -3}, {-0.9, -9}}));
    p.setBrush(kShirt);
    p.drawPolygon(QPolygonF({{-6.5, -12.5}, {-1.2, -11.5}, {-4, -8}}));
    p.drawPolygon(QPolygonF({{6.5, -12.5}, {1.2, -11.5}, {4, -8}}));
    // This brush also fills the shoulder boards below, which set none of their own.
    p.setBrush(kGold);
    for (double y : {-4.0, 0.5}) p.drawEllipse(QPointF(-6.5, y), 1.1, 1.1);
    for (double side : {-1.0, 1.0}) {
      p.save();
      p.translate(side * 21, -8.2);
      p.rotate(side * 16);
      p.drawRoundedRect(QRectF(-5.5, -1.6, 11, 3.2), 1.4, 1.4);
      p.restore();
    }
  } else {
    p.setBrush(kShirt);
    p.drawPolygon(QPolygonF({{-4, -12}, {4, -12}, {0, -6}}));
    p.setBrush(b.jacket);
    p.drawPolygon(QPolygonF({{-8, -12.5}, {-3, -11.5}, {0, -4}, {-6, -6}}));
    p.drawPolygon(QPolygonF({{8, -12.5}, {3, -11.5}, {0, -4}, {6, -6}}));
    // Ribbon bars: plain colour stripes, no emblems.
    const QColor ribbons[] = {{200, 40, 40}, {40, 110, 200}, {240, 200, 60}, {40, 150, 80}};
    p.setPen(QPen(kInk, 0.6));
    for (int i = 0; i < 4; ++i) {
      p.setBrush(ribbons[i]);
      // i % 2 picks the column and i / 2 the row: i = 3 lands at x = -13, y = -4.8.
      p.drawRect(QRectF(-17 + (i % 2) * 4, -7 + (i / 2) * 2.2, 4, 2.2));
    }
    p.setPen(Ink());
    for (double side : {-1.0, 1.0}) {
      p.save();
      p.translate(side * 21, -8.5);
      p.rotate(side * 14);
      p.setPen(QPen(kGoldDark, 1.0));
      // Six fringe strands from -5.5 to 5.5; they start at y = 1, under the board painted next, so
      // their tops are hidden.
      for (int i = 0; i < 6; ++i) {
        const double x = -5.5 + i * 2.2;
        p.drawLine(QPointF(x, 1), QPointF(x, 5.5));
      }
      p.setPen(Ink());
      p.setBrush(kGold);
      p.drawRoundedRect(QRectF(-7, -2.2, 14, 4.4), 2.2, 2.2);
      p.setBrush(kGoldLight);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(-2, -0.6), 2.5, 0.9);
      p.restore();
    }
    p.setPen(Ink());
    p.setBrush(kGold);
    for (double y : {-2.0, 2.0}) p.drawEllipse(QPointF(5.5, y), 1.1, 1.1);
  }
}

void DrawEye(QPainter& p, QPointF c, double open, const Pose& s, const Build& b, const QColor& skin) {
  // Openness enlarges the eye only between 1.0 and 1.4: 1.25 gives rx = 3.75, while 0.5 keeps 3.0
  // and leaves the narrowing to the lid below.
  const double rx = 3.0 * std::max(1.0, std::min(open, 1.4));
  const double ry = 3.7 * std::max(1.0, std::min(open, 1.4));
  // Dizziness is tested first, so it shows spirals even when the eye would otherwise be shut.
  if (s.dizzy > 0.5) {
    p.setPen(Ink());
    p.setBrush(kEyeWhite);
    p.drawEllipse(c, rx, ry);
    QPainterPath spiral;
    for (int i = 0; i <= 24; ++i) {
      const double a = i * 0.55;
      // The factor makes the spiral end on the eye's side radius: at i = 24 it is 0.15 * 24 * rx /
      // 3.6 = rx, after about two turns.
      const double r = 0.15 * i * rx / 3.6;
      const QPointF q = c + QPointF(std::cos(a) * r, std::sin(a) * r);
      if (i == 0)
        spiral.moveTo(q);
      else
        spiral.lineTo(q);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 0.8));
    p.drawPath(spiral);
    return;
  }
  // Nearly shut eyes become a single curved line, as the lid drawing below would leave just a
  // sliver of white.
  if (open < 0.15) {
    p.setPen(Ink(1.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath lid;
    lid.moveTo(c + QPointF(-rx, -0.3));
    lid.quadTo(c + QPointF(0, 1.8), c + QPointF(rx, -0.3));
    p.drawPath(lid);
    return;
  }
  QPainterPath eye;
  eye.addEllipse(c, rx, ry);
  p.setPen(Qt::NoPen);
  p.setBrush(kEyeWhite);
  p.drawPath(eye);
  p.save();
  // The clip lets the iris and the lid rectangle overrun the eye without spilling onto the face.
  p.setClipPath(eye);
  const double pr = 2.0 * s.pupil;
  const QPointF pc = c + QPointF(s.lookX * 1.4, 0.4 + s.lookY * 1.6);
  p.setBrush(b.iris);
  p.drawEllipse(pc, pr, pr * 1.1);
  p.setBrush(kPupil);
  p.drawEllipse(pc, pr * 0.55, pr * 0.6);
  p.setBrush(kEyeWhite);
  p.drawEllipse(pc + QPointF(-0.7 * pr * 0.5, -0.8 * pr * 0.5), 0.55, 0.55);
  if (open < 1.0) {
    // The lid edge slides from the top of the eye at 1.0 towards the bottom at 0; an openness of
    // 0.5 puts it exactly at c.y().
    const double lidY = c.y() - ry + (1.0 - open) * 2 * ry;
    p.setBrush(skin.darker(108));
    p.drawRect(QRectF(c.x() - rx - 1, c.y() - ry - 1, 2 * rx + 2, lidY - (c.y() - ry) + 1));
    p.setPen(Ink(1.0));
    p.drawLine(QPointF(c.x() - rx, lidY), QPointF(c.x() + rx, lidY));
  }
  p.restore();
  // The outline waits until the clip is gone, or the outer half of its stroke would be cut off.
  p.setPen(Ink(0.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(eye);
}

void DrawBrow(QPainter& p, Who who, double side, double brow) {
  // side -1 left, +1 right; the inner end lifts for worry and drops for anger.
  const double lift = std::max(0.0, brow) * 0.9;
  // With brow = 1 the inner end sits at -6.7 and the outer at -5.3, a worried slant; with -1 they
  // are at -2.6 and -5.2, an angry one. The shared lift applies to positive values only, so anger
  // does not raise the brow.
  const QPointF inner(side * 2.2, -4.2 - lift - brow * 1.6);
  const QPointF outer(side * 8.0, -4.8 - lift + brow * 0.4);
  if (who == Who::GG) {
    p.setPen(QPen(kHairGG.darker(130), 1.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path;
    path.moveTo(inner);
    path.quadTo((inner + outer) / 2 + QPointF(0, -1.0), outer);
    p.drawPath(path);
  } else {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kHairBG.darker(160));
    QPolygonF poly({inner + QPointF(0, 1.4), inner + QPointF(0, -1.2), outer + QPointF(0, -1.8),
                    outer + QPointF(side * 1.0, 0.8)});
    p.drawPolygon(poly);
  }
}

void DrawMouth(QPainter& p, QPointF m, double halfW, double curve, double open) {
  // y points down, so a positive curve raises the corners and drops the middle into a smile: 0.7
  // puts the corners at -1.12 and the control point at 1.26.
  const double cy = -curve * 1.6;
  if (open < 0.08) {
    QPainterPath line;
    line.moveTo(m + QPointF(-halfW, cy));
    line.quadTo(m + QPointF(0, curve * 1.8), m + QPointF(halfW, cy));
    p.setPen(Ink(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    return;
  }
  // An open mouth keeps only a little of a frown, or a scream would shrink to a slit.
  curve = std::max(curve, -0.5);
  const double cyOpen = -curve * 1.6;
  // Past an openness of 0.6 the mouth narrows slightly, to 0.92 of its width at 1.0, so it grows
  // taller rather than wider.
  const double w = halfW * (1.0 - 0.2 * std::max(0.0, open - 0.6));
  const double topY = curve * 1.0 - open * 1.8;
  QPainterPath mouth;
  mouth.moveTo(m + QPointF(-w, cyOpen));
  // The upper lip runs left to right and the lower lip comes back to the start, so the outline
  // closes by itself.
  mouth.quadTo(m + QPointF(0, topY), m + QPointF(w, cyOpen));
  mouth.quadTo(m + QPointF(0, curve * 2.0 + 1.5 + open * 8.0), m + QPointF(-w, cyOpen));
  p.setPen(Qt::NoPen);
  p.setBrush(kMouth);
  p.drawPath(mouth);
  p.save();
  // Tongue and teeth are drawn oversized and trimmed to the lips here.
  p.setClipPath(mouth);
  p.setBrush(kTongue);
  p.drawEllipse(m + QPointF(0, curve * 1.6 + 1.5 + open * 6.0), w * 0.6, 2.2 * open + 0.4);
  if (open > 0.2) {
    p.setBrush(kEyeWhite);
    QPainterPath teeth;
    teeth.moveTo(m + QPointF(-w, cyOpen - 3));
    teeth.lineTo(m + QPointF(w, cyOpen - 3));
    teeth.lineTo(m + QPointF(w, cyOpen + 1.2));
    // The lower edge of the teeth bends with the upper lip, since its control point follows topY.
    teeth.quadTo(m + QPointF(0, topY + 2.4), m + QPointF(-w, cyOpen + 1.2));
    teeth.closeSubpath();
    p.drawPath(teeth);
  }
  p.restore();
  p.setPen(Ink(1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);
}

// Uses head coordinates, so the cap fits only under a matrix whose origin is the face centre.
// Crown, band, visor and badge overlap in that order.
void DrawCapGG(QPainter& p) {
  p.setPen(Ink());
  QPainterPath crown;
  crown.moveTo(-13.5, -12.5);
  crown.cubicTo(-17, -15, -20.5, -19.5, -18, -23);
  crown.cubicTo(-14, -28.5, 14, -28.5, 18, -23);
  crown.cubicTo(20.5, -19.5, 17, -15, 13.5, -12.5);
  crown.closeSubpath();
  p.setBrush(kCapWhite);
  p.drawPath(crown);
  p.save();
  // Trims the shading ellipse, which is wider than the crown's lower part.
  p.setClipPath(crown);
  p.setPen(Qt::NoPen);
  p.setBrush(kCapWhiteShade);
  p.drawEllipse(QPointF(0, -14), 19, 5);
  p.restore();
  p.setPen(QPen(kCapWhiteShade.darker(110), 0.8));
  p.drawLine(QPointF(-14, -23.5), QPointF(14, -23.5));

  p.setPen(Ink());
  QPainterPath band;
  band.moveTo(-14.2, -17);
  band.quadTo(0, -15.2, 14.2, -17);
  band.lineTo(13.6, -12.2);
  band.quadTo(0, -10.6, -13.6, -12.2);
  band.closeSubpath();
  p.setBrush(kVisor);
  p.drawPath(band);
  p.setPen(QPen(kGold, 1.0));
  p.drawLine(QPointF(-12.5, -12.9), QPointF(12.5, -12.9));

  p.setPen(Ink());
  QPainterPath visor;
  visor.moveTo(-13.8, -12.2);
  visor.quadTo(0, -10.4, 13.8, -12.2);
  visor.quadTo(9, -7.3, 0, -7.2);
  visor.quadTo(-9, -7.3, -13.8, -12.2);
  p.setBrush(kVisor);
  p.drawPath(visor);
  p.setPen(QPen(QColor(110, 116, 140), 0.8));
  p.drawLine(QPointF(-6, -9.3), QPointF(3, -9.1));

  p.setPen(QPen(kGoldDark, 0.8));
  p.setBrush(kGold);
  p.drawEllipse(QPointF(0, -17.2), 3.6, 4.0);
  p.setBrush(kGoldLight);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(0, -17.4), 1.6, 2.1);
}

// Shares GG's layout and origin, with a broader, taller crown to suit the larger head.
void DrawCapBG(QPainter& p) {
  p.setPen(Ink());
  QPainterPath crown;
  crown.moveTo(-14, -12.5);
  crown.cubicTo(-18, -15, -22, -21, -19, -24.5);
  crown.cubicTo(-14, -30.5, 14, -30.5, 19, -24.5);
  crown.cubicTo(22, -21, 18, -15, 14, -12.5);
  crown.closeSubpath();
  p.setBrush(kCapDark);
  p.drawPath(crown);
  p.save();
  p.setClipPath(crown);
  p.setPen(Qt::NoPen);
  p.setBrush(kCapDarkLight);
  p.drawEllipse(QPointF(-5, -26), 9, 2.5);
  p.restore();

  QPainterPath band;
  band.moveTo(-14.6, -17.5);
  band.quadTo(0, -15.6, 14.6, -17.5);
  band.lineTo(14, -12.2);
  band.quadTo(0, -10.6, -14, -12.2);
  band.closeSubpath();
  p.setBrush(kVisor);
  p.drawPath(band);
  p.setPen(QPen(kGold, 1.0));
  p.drawLine(QPointF(-13, -13.0), QPointF(13, -13.0));

  p.setPen(Ink());
  QPainterPath visor;
  visor.moveTo(-14.4, -12.2);
  visor.quadTo(0, -10.4, 14.4, -12.2);
  visor.quadTo(9.5, -7.0, 0, -6.9);
  visor.quadTo(-9.5, -7.0, -14.4, -12.2);
  p.setBrush(kVisor);
  p.drawPath(visor);
  // Gold braid along the peak.
  p.setPen(QPen(kGold, 1.1, Qt::SolidLine, Qt::RoundCap));
  for (int i = -5; i <= 5; ++i) {
    const double x = i * 2.2;
    // The parabola follows the peak's rising rim: y is -8.6 in the middle and about -12 at x = 11
    // or -11.
    const double y = -8.6 - 0.028 * x * x;
    p.drawLine(QPointF(x - 0.9, y - 0.9), QPointF(x + 0.9, y + 0.5));
  }

  p.setPen(QPen(kGoldDark, 0.8));
  p.setBrush(kGold);
  p.drawEllipse(QPointF(0, -18), 4.6, 4.4);
  p.setBrush(kGoldLight);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(0, -18.2), 2.2, 2.2);
  p.setBrush(kGoldDark);
  p.drawEllipse(QPointF(0, -18.2), 0.9, 0.9);
}

void DrawHead(QPainter& p, Who who, const Build& b, const Pose& s, const QColor& skin) {
  p.setPen(Ink());
  p.setBrush(skin);
  // The ears go in before the head, whose fill covers their inner parts.
  for (double side : {-1.0, 1.0}) p.drawEllipse(QPointF(side * (b.headRx - 0.3), 2.0), 2.7, 3.6);

  // The jaw drops as the mouth opens, so a scream fits inside the face.
  const double jaw = s.mouth * 3.0;
  const double chin = b.headRy + jaw;
  const double k = who == Who::GG ? 0.55 : 0.72;  // BG's jaw is heavier and squarer
  QPainterPath head;
  // Only the two lower curves use chin, so an opening jaw stretches the face downwards while the
  // crown stays put under the cap. A k near 0.55 approximates an elliptical arc; 0.72 pushes the
  // control points out into a squarer jaw.
  head.moveTo(0, -b.headRy);
  head.cubicTo(b.headRx * 0.55, -b.headRy, b.headRx, -b.headRy * 0.55, b.headRx, 0);
  head.cubicTo(b.headRx, chin * k, b.headRx * k, chin, 0, chin);
  head.cubicTo(-b.headRx * k, chin, -b.headRx, chin * k, -b.headRx, 0);
  head.cubicTo(-b.headRx, -b.headRy * 0.55, -b.headRx * 0.55, -b.headRy, 0, -b.headRy);
  p.drawPath(head);

  p.save();
  // Stubble, cheeks, soot and hair are all cut to the face outline until the restore.
  p.setClipPath(head);
  p.setPen(Qt::NoPen);
  if (who == Who::BG) {
    // Five o'clock shadow, then the bristles.
    QColor shadow = kStubble;
    shadow.setAlpha(38);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 10.5 + jaw), 11.5, 5.5 + jaw);
    p.setBrush(kStubble);
    // A fixed seed puts the bristles in the same places on every call; otherwise the stubble would
    // flicker from frame to frame. The unsigned arithmetic wraps by design, and the shift skips
    // the low bits, which repeat quickly in this kind of generator.
    unsigned seed = 12345;
    for (int i = 0; i < 40; ++i) {
      seed = seed * 1103515245u + 12345u;
      const double u = ((seed >> 8) % 1000) / 1000.0;
      seed = seed * 1103515245u + 12345u;
      const double v = ((seed >> 8) % 1000) / 1000.0;
      const QPointF q(-11 + 22 * u, 6 + 9 * v + jaw * v);
      // Points outside the ellipse are dropped, so 40 is an upper limit, not the number drawn.
      if (std::pow(q.x() / 11.0, 2) + std::pow((q.y() - 10.5 - jaw) / 5.5, 2) < 1.0)
        p.drawEllipse(q, 0.3, 0.3);
    }
  } else {
    QColor cheek = kCheek;
    cheek.setAlpha(130);
    p.setBrush(cheek);
    for (double side : {-1.0, 1.0}) p.drawEllipse(QPointF(side * 8.2, 5.5), 2.3, 1.5);
  }
  if (s.soot > 0) {
    QColor smudge = kSoot;
    // A soot of 1 gives alpha 210; above about 1.21 the value would leave the 0 to 255 range.
    smudge.setAlpha(int(210 * s.soot));
    p.setBrush(smudge);
    const QRectF blots[] = {{-11, 1, 8, 6}, {3, -6, 7, 5}, {-2, 8, 6, 4}, {-7, -9, 8, 4}, {7, 4, 5, 4}};
    for (const QRectF& r : blots) p.drawEllipse(r);
  }
  // Side hair under the cap.
  p.setBrush(b.hair);
  for (double side : {-1.0, 1.0}) {
    QPainterPath tuft;
    tuft.moveTo(side * 13.5, -10);
    tuft.lineTo(side * 9.5, -10);
    tuft.quadTo(side * 10.5, -6, side * 12.0, -2.5);
    tuft.lineTo(side * 13.5, -3.5);
    tuft.closeSubpath();
    p.drawPath(tuft);
  }
  // DrawCharacter drops the cap by the same 0.5 soot limit, so a change here has to be matched
  // there and at the frazzled hair below.
  if (s.soot < 0.5) {
    if (who == Who::GG) {
      // Under the cap GG has hair, BG a bald, shiny crown: seen when the cap jumps or flies off.
      QPainterPath hair;
      hair.moveTo(-14, -3);
      hair.lineTo(-14, -16);
      hair.lineTo(14, -16);
      hair.lineTo(14, -3);
      hair.quadTo(11, -9, 7, -8);
      hair.quadTo(4, -10.5, 1, -8);
      hair.quadTo(-3, -11, -6, -8);
      hair.quadTo(-10, -9.5, -14, -3);
      p.drawPath(hair);
    } else {
      p.setBrush(QColor(255, 240, 220));
      p.drawEllipse(QPointF(-4, -10), 4, 1.6);
    }
  }
  p.restore();
  // The curl rises to about -17, above the head's top at -14, so it has to be drawn after the clip
  // is lifted. A cap in place covers it.
  if (s.soot < 0.5 && who == Who::GG) {
    p.setPen(QPen(kHairGG.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath curl;
    curl.moveTo(0, -13.8);
    curl.quadTo(1, -18, 4, -17);
    p.drawPath(curl);
  }

  const double brow = b.restBrow + s.brow;
  if (who == Who::GG) {
    DrawEye(p, QPointF(-5, 0.5), s.eyeL, s, b, skin);
    DrawEye(p, QPointF(5, 0.5), s.eyeR, s, b, skin);
    DrawBrow(p, who, -1, brow);
    DrawBrow(p, who, 1, brow);
    p.setPen(QPen(skin.darker(135), 0.9));
    p.setBrush(skin.darker(112));
    p.drawEllipse(QPointF(0, 4.2), 1.9, 1.5);
    DrawMouth(p, QPointF(0, 8.6 + jaw * 0.3), 5.0, b.restSmile + s.smile, s.mouth);
  } else {
    // BG has one visible eye, so eyeR has no effect on him; the patch fills the other side.
    DrawEye(p, QPointF(-5, 0.5), s.eyeL, s, b, skin);
    p.setPen(QPen(kPatch, 1.0));
    p.drawLine(QPointF(2, -1.5), QPointF(-12, -9.5));
    p.drawLine(QPointF(8, 0.5), QPointF(13.2, 1.5));
    p.setPen(Ink(0.8));
    p.setBrush(kPatch);
    p.drawEllipse(QPointF(5.2, 0.8), 4.0, 3.6);
    DrawBrow(p, who, -1, brow);
    DrawBrow(p, who, 1, brow);
    DrawMouth(p, QPointF(0, 11.0 + jaw * 0.4), 4.4, b.restSmile + s.smile, s.mouth);
    // Moustache over the mouth, then the nose.
    p.setPen(Ink(0.8));
    p.setBrush(kHairBG);
    QPainterPath tache;
    tache.moveTo(0, 5.6);
    tache.cubicTo(-3, 4.6, -7.5, 5.0, -8.6, 9.4);
    tache.cubicTo(-6.5, 8.0, -3, 8.6, 0, 7.8);
    tache.cubicTo(3, 8.6, 6.5, 8.0, 8.6, 9.4);
    tache.cubicTo(7.5, 5.0, 3, 4.6, 0, 5.6);
    p.drawPath(tache);
    p.setBrush(Mix(skin, QColor(230, 120, 100), 0.55));
    p.drawEllipse(QPointF(0, 3.4), 2.8, 2.3);
  }
  if (s.soot > 0.5) {
    // Frazzled hair where the cap was.
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Nine strands fan out over about 73 degrees to each side. In C++ i % 2 is -1 for negative odd
    // i, so the odd strands lean outwards on both sides: -1.2 at i = -3, +1.2 at i = 3.
    for (int i = -4; i <= 4; ++i) {
      const double a = i * 0.32;
      const QPointF root(std::sin(a) * 10, -10 - std::cos(a) * 3);
      p.drawLine(root, root + QPointF(std::sin(a) * 5 + (i % 2) * 1.2, -std::cos(a) * 5));
    }
  }
}

}  // namespace

QTransform HeadTransform(const Pose& pose) {
  // Qt's product applies the left matrix first: head to body, then body to frame. At rest the face
  // centre lands at (32.5, 28). Swapping the factors would turn and scale the head about the wrong
  // points.
  return HeadInBody(pose) * BodyTransform(pose);
}

void DrawCap(QPainter& p, Who who, QPointF face, double tiltDegrees) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The tilt turns about a point 12 above the face centre, near the cap's lower edge, the same
  // pivot DrawCharacter uses. These calls add to the painter's current transform rather than
  // replacing it.
  p.translate(face + QPointF(0, -12));
  p.rotate(tiltDegrees);
  p.translate(0, 12);
  if (who == Who::GG)
    DrawCapGG(p);
  else
    DrawCapBG(p);
  p.restore();
}

void DrawCharacter(QPainter& p, Who who, const Pose& s) {
  const Build b = BuildOf(who);
  // The flush is mixed in first, at most 80 percent, and soot then dulls the result, so a sooty
  // face can still look red.
  QColor skin = Mix(b.skin, kFlush, s.red * 0.8);
  skin = Mix(skin, kSoot, s.soot * 0.3);
  // Only this copy gets the sooty jacket; the head is drawn from b, with its hair and iris colours
  // untouched.
  Build body = b;
  body.jacket = Mix(b.jacket, kSoot, s.soot * 0.4);

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // setTransform replaces the painter's world matrix instead of adding to it, so the restore at
  // the end is what gives the caller its own back.
  p.setTransform(BodyTransform(s));
  DrawBody(p, who, body, skin);
  p.setTransform(HeadTransform(s));
  DrawHead(p, who, b, s, skin);
  // hat works as a switch at 0.5, not as a fade.
  if (s.soot < 0.5 && s.hat >= 0.5) {
    QTransform cap;
    cap.translate(0, -12 - s.capLift);
    cap.rotate(s.capTilt);
    cap.translate(0, 12);
    // The cap's own matrix comes first, so capLift moves it along the head's axis: on a tilted
    // head it rises at a slant, and a squashed head squashes it too.
    p.setTransform(cap * HeadTransform(s));
    if (who == Who::GG)
      DrawCapGG(p);
    else
      DrawCapBG(p);
  }
  p.restore();
}

}  // namespace brinefall::spritegen
