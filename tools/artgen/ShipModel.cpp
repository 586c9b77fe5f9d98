/*
 * Builds each ship from upright prisms and paints them back to front, so later parts simply cover
 * earlier ones. BuildShip picks a builder, whose helpers append finished prisms to the model's
 * parts; the hull goes in first because HalfBeam reads the first part. DrawShip sorts the parts by
 * layer and then by depth, and DrawPrism paints the walls that face the viewer, then the top face
 * and its decals. Model sizes stay in cells until a projection's Map turns them into pixels, so
 * one model serves every view.
 */
#include "ShipModel.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Canvas.h"

namespace brinefall::artgen {
namespace {

// Heights are drawn a little taller than true to scale, so that the superstructure reads at a glance.
constexpr double kHeight = 1.0;

const QColor kHull(63, 72, 82);
const QColor kDeck(151, 160, 168);
const QColor kFlightDeck(104, 112, 122);
const QColor kSuper(207, 213, 218);
const QColor kTurret(134, 143, 152);
const QColor kWindow(31, 42, 54);
const QColor kBootTop(184, 54, 43);
const QColor kWaterline(232, 240, 244);
const QColor kFunnelCap(40, 44, 50);
const QColor kMarking(236, 236, 226);
const QColor kYellow(240, 200, 60);
const QColor kPlane(190, 197, 204);

using Outline = std::vector<QPointF>;

// The hull seen from above: a blunt stern widening to the full beam, then a long curved taper to the bow.
Outline Hull(double x0, double x1, double halfBeam, double bowLength, double sternWidth) {
  // Only the starboard edge is computed, 5 points for the stern and 15 for the taper. The taper
  // has to begin ahead of x0 + 0.35 or the outline would double back; the carrier's begins at 4.92
  // - 1.3 = 3.62.
  Outline starboard;
  const int steps = 14;
  const double sternEnd = x0 + 0.35;
  starboard.push_back({x0, halfBeam * sternWidth});
  for (int i = 1; i <= 4; ++i) {
    const double t = i / 4.0;
    starboard.push_back(
        {x0 + (sternEnd - x0) * t, halfBeam * (sternWidth + (1 - sternWidth) * std::sin(t * 1.5708))});
  }
  const double taperStart = x1 - bowLength;
  for (int i = 0; i <= steps; ++i) {
    const double t = i / static_cast<double>(steps);
    const double x = taperStart + bowLength * t;
    starboard.push_back({x, halfBeam * std::sqrt(std::max(0.0, 1 - t * t)) * (1 - 0.15 * t)});
  }
  Outline outline = starboard;
  // Mirrors to port from the last but one point: the bow tip lies on the centre line and would
  // otherwise appear twice. The 20 starboard points become 39.
  for (int i = static_cast<int>(starboard.size()) - 2; i >= 0; --i) {
    outline.push_back({starboard[i].x(), -starboard[i].y()});
  }
  return outline;
}

// A rounded cigar for the submarine: both ends curve in.
Outline Cigar(double x0, double x1, double halfBeam) {
  Outline outline;
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    const double t = i / static_cast<double>(steps);
    const double x = x0 + (x1 - x0) * t;
    // The inner power moves the widest point aft, to t of about 0.42, and the outer one blunts
    // both ends. The floor of 0.05 below keeps the ends from closing to nothing.
    const double shape = std::pow(std::sin(std::numbers::pi * std::pow(t, 0.8)), 0.45);
    outline.push_back({x, halfBeam * std::max(shape, 0.05)});
  }
  for (int i = steps; i >= 0; --i) outline.push_back({outline[i].x(), -outline[i].y()});
  // The mirror pass begins with the bow end again, at index 25. Dropping it leaves 49 points: a
  // single one at the bow and a short flat edge at the stern.
  outline.erase(outline.begin() + steps + 1);
  return outline;
}

// Winds the opposite way to Hull, which makes no difference: DrawPrism compares each wall with the
// same prism's top face.
Outline Box(double x0, double x1, double y0, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The first point is not repeated at the end, since DrawPrism joins the last to the first. Keep n
// above 10, or DrawPrism treats the shape as a box and outlines every wall.
Outline Round(double cx, double cy, double rx, double ry, int n = 14) {
  Outline outline;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    outline.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return outline;
}

// A gun house: flat back, rounded face towards where it points (sign +1 the bow, -1 the stern).
Outline GunHouse(double cx, double cy, double half, double sign) {
  // The arc is set 0.35 forward and is 0.65 deep, so the face lies at cx + sign * half, as far
  // ahead as the flat back is behind. Nine points keep the house within the limit of 10 for
  // contoured walls.
  Outline outline;
  outline.push_back({cx - sign * half, cy - half * 0.85});
  for (int i = 0; i <= 6; ++i) {
    const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 6;
    outline.push_back(
        {cx + sign * half * 0.35 + sign * half * 0.65 * std::cos(a), cy + half * 0.85 * std::sin(a)});
  }
  outline.push_back({cx - sign * half, cy + half * 0.85});
  return outline;
}

// The remaining fields keep their defaults: layer 2, no bias, no bands and no bottom line. Callers
// change them before push_back, because the model stores its own copy.
Prism Solid(Outline outline, double z0, double z1, QColor top, QColor side) {
  Prism prism;
  prism.outline = std::move(outline);
  prism.z0 = z0;
  prism.z1 = z1;
  prism.top = top;
  prism.side = side;
  return prism;
}

// Call this before adding other parts, as HalfBeam takes the first one for the hull. Layer 0 puts
// the hull under everything else whatever its depth.
void AddHull(ShipModel& model, Outline outline, double freeboard, QColor deck) {
  Prism hull = Solid(std::move(outline), 0, freeboard, deck, kHull);
  hull.bands.push_back({0, freeboard * 0.2, kBootTop});
  hull.line = kWaterline;
  hull.layer = 0;
  model.parts.push_back(std::move(hull));
}

// A turret with `barrels` guns pointing along `sign`, standing on z.
void AddTurret(ShipModel& model, double x, double z, double size, int barrels, double sign) {
  Prism house = Solid(GunHouse(x, 0, size, sign), z, z + size * 0.55, Shade(kTurret, 1.15), kTurret);
  model.parts.push_back(house);
  for (int b = 0; b < barrels; ++b) {
    // Centres the guns on the house: three give offsets of -1, 0 and 1 steps, two give -0.5 and
    // 0.5, one gives 0. They start at 0.7 of the size, inside the face at 1.0, so no gap shows.
    const double y = (b - (barrels - 1) / 2.0) * size * 0.42;
    const double x0 = x + sign * size * 0.7;
    const double x1 = x + sign * size * 2.5;
    Prism barrel = Solid(Box(std::min(x0, x1), std::max(x0, x1), y - 0.02, y + 0.02), z + size * 0.2,
                         z + size * 0.34, Shade(kTurret, 0.95), Shade(kTurret, 0.75));
    // Barrels and house have nearly the same mid height. On the battleship's forward turret these
    // are 0.1832 and 0.184, so in the plan view, which sorts by height alone, the barrels would be
    // drawn first and lose their inner ends under the house.
    barrel.bias = 0.03;
    model.parts.push_back(barrel);
  }
}

void AddFunnel(ShipModel& model, double x, double z0, double z1, double rx, double ry) {
  Prism funnel = Solid(Round(x, 0, rx, ry), z0, z1, kFunnelCap, Shade(kSuper, 0.86));
  funnel.bands.push_back({z1 - (z1 - z0) * 0.18, z1, kFunnelCap});
  model.parts.push_back(funnel);
}

void AddMast(ShipModel& model, double x, double z0, double z1, double y = 0) {
  Prism mast = Solid(Box(x - 0.016, x + 0.016, y - 0.016, y + 0.016), z0, z1, kSuper, Shade(kSuper, 0.8));
  mast.bias = 0.02;
  model.parts.push_back(mast);
  Prism yard =
      Solid(Box(x - 0.015, x + 0.015, y - 0.08, y + 0.08), z1 - 0.07, z1 - 0.05, kSuper, Shade(kSuper, 0.8));
  yard.bias = 0.03;
  model.parts.push_back(yard);
}

// A block of superstructure; with `windows` a dark row of bridge windows runs round its top.
Prism Block(Outline outline, double z0, double z1, bool windows) {
  Prism block = Solid(std::move(outline), z0, z1, Shade(kSuper, 1.05), kSuper);
  // Band heights are model heights, not offsets from z0. The battleship's bridge runs from 0.27 to
  // 0.47, which puts its windows between 0.38 and 0.44.
  if (windows) block.bands.push_back({z1 - (z1 - z0) * 0.45, z1 - (z1 - z0) * 0.15, kWindow});
  return block;
}

// Nose towards the bow. The shape is not convex, so it can serve as a decal but not as a prism's
// outline.
Outline Plane(double x, double y, double size) {
  const double s = size;
  return {{x + s, y},
          {x + 0.35 * s, y + 0.12 * s},
          {x + 0.2 * s, y + 0.8 * s},
          {x - 0.05 * s, y + 0.8 * s},
          {x - 0.1 * s, y + 0.12 * s},
          {x - 0.6 * s, y + 0.1 * s},
          {x - 0.75 * s, y + 0.35 * s},
          {x - 0.85 * s, y + 0.35 * s},
          {x - 0.8 * s, y},
          {x - 0.85 * s, y - 0.35 * s},
          {x - 0.75 * s, y - 0.35 * s},
          {x - 0.6 * s, y - 0.1 * s},
          {x - 0.1 * s, y - 0.12 * s},
          {x - 0.05 * s, y - 0.8 * s},
          {x + 0.2 * s, y - 0.8 * s},
          {x + 0.35 * s, y - 0.12 * s}};
}

// The two vectors run in parallel and DrawPrism indexes both with one counter, so they must grow
// together. Later decals cover earlier ones.
void AddDecal(Prism& prism, Outline shape, QColor colour) {
  prism.decals.push_back(std::move(shape));
  prism.decalColours.push_back(colour);
}

ShipModel Carrier() {
  ShipModel m;
  m.length = 5;
  const double d = 0.14;
  AddHull(m, Hull(0.12, 4.92, 0.22, 1.3, 0.85), d, kHull);
  Outline deck = {{0.05, -0.29}, {3.9, -0.29}, {4.5, -0.23}, {4.95, -0.1},
                  {4.95, 0.1},   {4.5, 0.2},   {3.6, 0.3},   {0.05, 0.3}};
  Prism flight = Solid(deck, d, d + 0.06, kFlightDeck, Shade(kFlightDeck, 0.75));
  for (int i = 0; i < 9; ++i) {
    const double x = 0.35 + i * 0.5;
    AddDecal(flight, Box(x, x + 0.26, -0.025, 0.025), kMarking);
  }
  AddDecal(flight, Box(0.1, 4.6, -0.27, -0.24), kYellow);
  AddDecal(flight, Box(0.1, 3.5, 0.25, 0.28), kYellow);
  AddDecal(flight, Plane(0.7, -0.1, 0.22), kPlane);
  AddDecal(flight, Plane(1.3, 0.1, 0.22), kPlane);
  AddDecal(flight, Plane(4.0, -0.06, 0.22), kPlane);
  flight.layer = 1;
  m.parts.push_back(flight);
  const double top = d + 0.06;
  // The island stands flush with the starboard deck edge at 0.3. That edge turns inwards from x =
  // 3.6, so the block has to end before it.
  m.parts.push_back(Block(Box(2.85, 3.55, 0.16, 0.3), top, top + 0.34, true));
  Prism stack = Solid(Box(2.95, 3.2, 0.19, 0.27), top + 0.34, top + 0.44, kFunnelCap, Shade(kSuper, 0.85));
  m.parts.push_back(stack);
  AddMast(m, 3.38, top + 0.34, top + 0.68, 0.23);
  return m;
}

ShipModel BattleShip() {
  ShipModel m;
  m.length = 4;
  const double d = 0.14;
  AddHull(m, Hull(0.1, 3.94, 0.24, 1.2, 0.8), d, kDeck);
  AddTurret(m, 3.0, d, 0.16, 3, 1);
  // Raises the second turret so that it fires over the first. Its barrels start at z = 0.21 +
  // 0.032 = 0.242, just above the forward house's roof at 0.14 + 0.088 = 0.228, which they overlap
  // slightly in x.
  Prism barbette = Solid(Round(2.48, 0, 0.14, 0.14), d, d + 0.07, kDeck, Shade(kDeck, 0.8));
  m.parts.push_back(barbette);
  AddTurret(m, 2.48, d + 0.07, 0.16, 3, 1);
  AddTurret(m, 0.75, d, 0.16, 3, -1);
  m.parts.push_back(Block(Box(1.25, 2.2, -0.17, 0.17), d, d + 0.13, false));
  m.parts.push_back(Block(Box(1.72, 2.12, -0.12, 0.12), d + 0.13, d + 0.33, true));
  m.parts.push_back(Block(Box(1.8, 2.05, -0.07, 0.07), d + 0.33, d + 0.42, false));
  AddFunnel(m, 1.45, d + 0.13, d + 0.36, 0.11, 0.09);
  AddMast(m, 1.95, d + 0.42, d + 0.7);
  AddMast(m, 1.1, d + 0.13, d + 0.45);
  return m;
}

ShipModel Cruiser() {
  ShipModel m;
  m.length = 3;
  const double d = 0.13;
  AddHull(m, Hull(0.1, 2.94, 0.2, 0.95, 0.8), d, kDeck);
  AddTurret(m, 2.25, d, 0.13, 2, 1);
  AddTurret(m, 0.55, d, 0.13, 2, -1);
  m.parts.push_back(Block(Box(1.0, 1.85, -0.14, 0.14), d, d + 0.12, false));
  m.parts.push_back(Block(Box(1.52, 1.84, -0.1, 0.1), d + 0.12, d + 0.27, true));
  AddFunnel(m, 1.12, d + 0.12, d + 0.32, 0.085, 0.07);
  AddFunnel(m, 1.36, d + 0.12, d + 0.32, 0.085, 0.07);
  AddMast(m, 1.68, d + 0.27, d + 0.55);
  return m;
}

ShipModel Submarine() {
  ShipModel m;
  m.length = 3;
  const QColor dark(56, 64, 76);
  // Built without AddHull because it has no boot-top, so the waterline and layer 0 are set by
  // hand. It still has to be the first part.
  Prism hull = Solid(Cigar(0.12, 2.92, 0.16), 0, 0.07, Shade(dark, 1.2), dark);
  hull.line = kWaterline;
  AddDecal(hull, Box(0.5, 2.6, -0.015, 0.015), Shade(dark, 1.6));
  hull.layer = 0;
  m.parts.push_back(hull);
  Prism rudder = Solid(Box(0.14, 0.26, -0.014, 0.014), 0.0, 0.11, Shade(dark, 1.2), Shade(dark, 1.1));
  m.parts.push_back(rudder);
  Prism sail = Solid(Round(1.95, 0, 0.22, 0.06, 16), 0.07, 0.34, Shade(dark, 1.3), Shade(dark, 1.1));
  sail.bands.push_back({0.3, 0.34, Shade(dark, 0.7)});
  m.parts.push_back(sail);
  Prism planes = Solid(Box(1.98, 2.07, -0.18, 0.18), 0.25, 0.27, Shade(dark, 1.35), Shade(dark, 1.0));
  planes.bias = 0.02;
  m.parts.push_back(planes);
  Prism periscope = Solid(Box(1.88, 1.91, -0.014, 0.014), 0.34, 0.5, Shade(dark, 1.5), Shade(dark, 1.2));
  periscope.bias = 0.03;
  m.parts.push_back(periscope);
  return m;
}

ShipModel Destroyer() {
  ShipModel m;
  m.length = 2;
  const double d = 0.12;
  AddHull(m, Hull(0.08, 1.96, 0.16, 0.8, 0.75), d, kDeck);
  AddTurret(m, 1.5, d, 0.1, 1, 1);
  AddTurret(m, 0.3, d, 0.09, 1, -1);
  m.parts.push_back(Block(Box(0.62, 1.28, -0.11, 0.11), d, d + 0.12, false));
  m.parts.push_back(Block(Box(1.04, 1.3, -0.09, 0.09), d + 0.12, d + 0.24, true));
  AddFunnel(m, 0.8, d + 0.12, d + 0.28, 0.075, 0.06);
  AddMast(m, 1.1, d + 0.24, d + 0.38);
  return m;
}

// Shoelace formula. The sign tells which way the points wind in the picture, which is what
// DrawPrism uses it for.
double SignedArea(const QPolygonF& polygon) {
  double area = 0;
  for (int i = 0; i < polygon.size(); ++i) {
    const QPointF& a = polygon[i];
    const QPointF& b = polygon[(i + 1) % polygon.size()];
    area += a.x() * b.y() - b.x() * a.y();
  }
  return area / 2;
}

QPolygonF Lift(const Outline& outline, double z, const Projection& projection) {
  QPolygonF polygon;
  for (const QPointF& p : outline) polygon << projection.Map({p.x(), p.y(), z});
  return polygon;
}

// The mean of the corners, not the centre of area. For a convex outline it lies inside, which is
// enough to tell outwards from inwards.
QPointF Centroid(const Outline& outline) {
  QPointF sum;
  for (const QPointF& p : outline) sum += p;
  return sum / static_cast<double>(outline.size());
}

void DrawPrism(QPainter& painter, const Prism& prism, const Projection& projection, double outlineWidth) {
  const QPolygonF top = Lift(prism.outline, prism.z1, projection);
  const double topArea = SignedArea(top);
  const QPointF centre = Centroid(prism.outline);
  const int n = static_cast<int>(prism.outline.size());
  for (int i = 0; i < n; ++i) {
    const QPointF a = prism.outline[i];
    const QPointF b = prism.outline[(i + 1) % n];
    auto quad = [&](double z0, double z1) {
      QPolygonF q;
      q << projection.Map({a.x(), a.y(), z0}) << projection.Map({b.x(), b.y(), z0})
        << projection.Map({b.x(), b.y(), z1}) << projection.Map({a.x(), a.y(), z1});
      return q;
    };
    const QPolygonF wall = quad(prism.z0, prism.z1);
    const double area = SignedArea(wall);
    // A visible wall winds the same way in the picture as the top face; one on the far side winds
    // the other way and is skipped. Walls seen edge-on have almost no area: in the horizontal plan
    // view, those running straight across the ship collapse to a line.
    if (std::abs(area) < 1e-3 || (area > 0) != (topArea > 0)) continue;
    // Light comes from the upper left of the picture: walls facing it are brighter.
    const QPointF mid = (a + b) / 2;
    QPointF normal(b.y() - a.y(), -(b.x() - a.x()));
    // The outline may wind either way, so the normal is turned to point away from the centre.
    if (QPointF::dotProduct(normal, mid - centre) < 0) normal = -normal;
    const double z = (prism.z0 + prism.z1) / 2;
    // Mapping a step of 0.01 cell along the normal shows which way the wall faces in the picture,
    // whatever the projection does to directions.
    QPointF screen = projection.Map({mid.x() + normal.x() * 0.01, mid.y() + normal.y() * 0.01, z}) -
                     projection.Map({mid.x(), mid.y(), z});
    const double len = std::hypot(screen.x(), screen.y());
    const double facing = len > 0 ? (screen.x() * -0.8 + screen.y() * -0.6) / len : 0;
    // The factor runs from 0.65 for a wall facing away from the light to 1.05 for one facing it. A
    // wall facing straight down the picture has facing -0.6 and gets 0.73.
    const QColor colour = Shade(prism.side, 0.85 + 0.2 * facing);
    // Boxes get a dark contour on every wall; round and curved solids only on their silhouette, or the
    // seams between their many small walls would show as stripes.
    const QColor edge = n <= 10 ? Shade(colour, 0.45) : colour;
    painter.setPen(QPen(edge, n <= 10 ? outlineWidth : 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPolygon(wall);
    for (const Prism::Band& band : prism.bands) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(Shade(band.colour, 0.85 + 0.2 * facing));
      painter.drawPolygon(quad(band.z0, band.z1));
    }
    // A default QColor is invalid, so parts without a line skip this. Drawn after the bands, or
    // the boot-top would cover it, and only along visible walls.
    if (prism.line.isValid()) {
      painter.setPen(QPen(prism.line, std::max(0.8, outlineWidth), Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(projection.Map({a.x(), a.y(), prism.z0}), projection.Map({b.x(), b.y(), prism.z0}));
    }
  }
  painter.setPen(QPen(Shade(prism.top, 0.45), outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(prism.top);
  painter.drawPolygon(top);
  painter.setPen(Qt::NoPen);
  for (size_t d = 0; d < prism.decals.size(); ++d) {
    painter.setBrush(prism.decalColours[d]);
    painter.drawPolygon(Lift(prism.decals[d], prism.z1, projection));
  }
}

}  // namespace

// Any value outside 0 to 3 gives the destroyer.
ShipModel BuildShip(int kind) {
  switch (kind) {
    case 0:
      return Carrier();
    case 1:
      return BattleShip();
    case 2:
      return Cruiser();
    case 3:
      return Submarine();
    default:
      return Destroyer();
  }
}

// Measures the first part only, so the carrier yields its hull's 0.22 and not the flight deck's
// 0.3. The model must have at least one part.
double HalfBeam(const ShipModel& model) {
  double widest = 0;
  for (const QPointF& p : model.parts.front().outline) widest = std::max(widest, std::abs(p.y()));
  return widest;
}

void DrawShip(QPainter& painter, const ShipModel& model, const Projection& projection, double outlineWidth) {
  std::vector<const Prism*> order;
  for (const Prism& part : model.parts) order.push_back(&part);
  auto depth = [&projection](const Prism* part) {
    const QPointF c = Centroid(part->outline);
    // The bias is subtracted, so a positive one makes a part count as nearer and be drawn later.
    return projection.Depth({c.x(), c.y(), (part->z0 + part->z1) / 2}) - part->bias;
  };
  std::stable_sort(order.begin(), order.end(), [&](const Prism* a, const Prism* b) {
    // Depth is taken at a part's centre, which fails for long parts: seen from astern, a turret
    // near the bow is farther away than the middle of the hull and would be painted over by it.
    // Layers settle that first. Parts of equal depth keep the order in which they were added.
    if (a->layer != b->layer) return a->layer < b->layer;
    return depth(a) > depth(b);
  });
  painter.setRenderHint(QPainter::Antialiasing);
  for (const Prism* part : order) DrawPrism(painter, *part, projection, outlineWidth);
}

RecedingProjection::RecedingProjection(double length, QPointF stern, QPointF bow, double nearWidth,
                                       double farWidth)
    : length_(length), stern_(stern), bow_(bow), nearWidth_(nearWidth), farWidth_(farWidth) {}

QPointF RecedingProjection::Map(Vec3 p) const {
  const double t = p.x / length_;
  const QPointF centre = stern_ + (bow_ - stern_) * t;
  const double width = nearWidth_ + (farWidth_ - nearWidth_) * t;
  double across = p.y * width;
  // Left columns put the picture's edge close to the hull: squeeze the port side instead of cutting it.
  const double room = std::max(centre.x() - 2.0, 0.5);
  // tanh stays below 1, so the port side never reaches past the room there is. With the centre at
  // 7.3 and 52.7 pixels per cell, a point 0.2 cells to port would land at -3.2; with a room of 5.3
  // it lands at about 2.2.
  if (across < 0 && -across > 0.6 * room) across = -room * std::tanh(-across / room);
  return {centre.x() + across, centre.y() - p.z * width * kHeight};
}

BroadsideProjection::BroadsideProjection(double length, double hullLeft, double hullRight, double waterline,
                                         double rowDepth, double centre, double nearSide)
    : nearSide_(nearSide),
      length_(length),
      left_(hullLeft),
      right_(hullRight),
      waterline_(waterline),
      rowDepth_(rowDepth),
      centre_(centre) {}

QPointF BroadsideProjection::Map(Vec3 p) const {
  const double perCell = (right_ - left_) / length_;
  // Zero on the starboard edge, so that edge keeps its full width and its waterline. With a half
  // beam of 0.16 the port edge is 0.32 cells back: at a row depth of 20 it lies 6.4 pixels higher
  // and is about 2 percent narrower. Parts overhanging to starboard get a negative value and land
  // lower.
  const double back = nearSide_ - p.y;  // cells behind the row's near edge
  const double u = left_ + p.x * perCell;
  return {centre_ + (u - centre_) * (1 - 0.07 * back),
          waterline_ - back * rowDepth_ - p.z * perCell * kHeight};
}

PlanProjection::PlanProjection(QPointF stern, bool vertical, double cellAlong, double cellAcross)
    : stern_(stern), vertical_(vertical), along_(cellAlong), across_(cellAcross) {}

QPointF PlanProjection::Map(Vec3 p) const {
  // Starboard is to the right when the bow points up and below when it points right. Height moves
  // a point up the picture either way, by 0.3 of a cell's width per unit.
  if (vertical_) return {stern_.x() + p.y * across_, stern_.y() - p.x * along_ - p.z * across_ * 0.3};
  return {stern_.x() + p.x * along_, stern_.y() + p.y * across_ - p.z * across_ * 0.3};
}

}  // namespace brinefall::artgen
