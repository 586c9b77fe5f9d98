#pragma once
// The five ship kinds as small solid models in cell units (x from stern 0 to bow L along the ship, y to
// starboard, z up), and a painter that draws a model through a projection. One model per kind is drawn
// through different projections for the home board (broadside, or receding in each column), the drag
// pictures and the palette, so every picture of a kind shows the same ship.

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <vector>

namespace brinefall::artgen {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// Where a model point lands in the picture, and which parts hide which: larger Depth is drawn first.
class Projection {
 public:
  virtual ~Projection() = default;
  virtual QPointF Map(Vec3 p) const = 0;
  virtual double Depth(Vec3 p) const = 0;
};

// A solid standing on its outline (convex, in the x-y plane) from z0 to z1.
struct Prism {
  std::vector<QPointF> outline;
  double z0 = 0, z1 = 0;
  QColor top, side;
  struct Band {
    double z0, z1;
    QColor colour;
  };
  std::vector<Band> bands;  // stripes painted along the walls: the boot-top, rows of windows
  QColor line;              // optional thin line along the walls' bottom (the waterline highlight)
  int layer = 2;    // drawn in layer order: 0 the hull, 1 a deck laid on it, 2 everything standing on deck
  double bias = 0;  // added to the depth, to put small parts in front of the part they sit on
  std::vector<std::vector<QPointF>> decals;  // flat shapes painted on the top face
  std::vector<QColor> decalColours;
};

struct ShipModel {
  double length = 0;
  std::vector<Prism> parts;
};

// Kind index 0..4: Carrier, BattleShip, Cruiser, Submarine, Destroyer.
ShipModel BuildShip(int kind);

// The hull's half beam: how far its widest point lies from the centre line, in cells.
double HalfBeam(const ShipModel& model);

// Draws the model; `outlineWidth` is the pen width of the dark contour in picture pixels.
void DrawShip(QPainter& painter, const ShipModel& model, const Projection& projection, double outlineWidth);

// The ship seen from behind and above as it recedes along a home-board column: the hull's centre line
// runs from the stern point to the bow point of the picture, the column narrows from nearWidth to
// farWidth pixels per cell, the beam lies along the picture's x axis and heights go straight up.
class RecedingProjection : public Projection {
 public:
  RecedingProjection(double length, QPointF stern, QPointF bow, double nearWidth, double farWidth);
  QPointF Map(Vec3 p) const override;
  double Depth(Vec3 p) const override { return p.x - 0.02 * p.z; }

 private:
  double length_;
  QPointF stern_, bow_;
  double nearWidth_, farWidth_;
};

// The ship lying across a home-board row, seen from the near side: the stern at hullLeft, the bow at
// hullRight, the starboard waterline on `waterline`, the far side `rowDepth` pixels per cell higher and a
// little narrower. `nearSide` is the hull's half beam, which puts the starboard waterline on `waterline`.
class BroadsideProjection : public Projection {
 public:
  BroadsideProjection(double length, double hullLeft, double hullRight, double waterline, double rowDepth,
                      double centre, double nearSide);
  QPointF Map(Vec3 p) const override;
  double Depth(Vec3 p) const override { return -p.y - 0.05 * p.z; }

 private:
  double nearSide_;  // the hull's starboard edge, in cells from the centre line
  double length_, left_, right_, waterline_, rowDepth_, centre_;
};

// A plan view, slightly oblique so that turrets show their height: bow to the right (horizontal) or to
// the top (vertical), `cell` pixels per cell along the ship.
class PlanProjection : public Projection {
 public:
  PlanProjection(QPointF stern, bool vertical, double cellAlong, double cellAcross);
  QPointF Map(Vec3 p) const override;
  double Depth(Vec3 p) const override { return -p.z; }

 private:
  QPointF stern_;
  bool vertical_;
  double along_, across_;
};

}  // namespace brinefall::artgen
