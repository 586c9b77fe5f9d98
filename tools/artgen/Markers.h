#pragma once
// The shot markers of both boards, the reveal marker and the five debris pictures of an explosion, all
// keyed for transparency and sized for the cells they are stamped on.

#include <QImage>

namespace brinefall::artgen {

QImage TargetHit(int scale);      // 24 x 21, fills a target cell: a red-orange burst with a dark core
QImage TargetMiss(int scale);     // 24 x 21: a white-blue splash ring
QImage RevealMarker(int scale);   // 24 x 21: green, for the opponent's hidden ships
QImage HomeHit(int scale);        // 46 x 46: flames rising from the bottom centre
QImage HomeMiss(int scale);       // 26 x 14: a flat splash
QImage SunkPatch(int scale);      // 34 x 15: a charred patch
QImage Debris(int n, int scale);  // n = 1..5, 88 x 64: a debris cloud about 40 x 36 around (44, 32)

}  // namespace brinefall::artgen
