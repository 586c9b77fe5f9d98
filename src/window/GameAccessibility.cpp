/*
 * Registers a single function with Qt that makes accessible interfaces by class name, and removes
 * it when the owning object is destroyed.
 */
#include "window/GameAccessibility.h"

#include <QAccessible>

#include "platform/Announcer.h"
#include "window/DecorativeAccessible.h"
#include "window/HomeBoard.h"
#include "window/TargetGrid.h"

namespace brinefall {
namespace {

// Qt asks with the object's own class name first and then with those of its base classes; null
// passes the request on. Each static cast relies on the name compared just before it.
QAccessibleInterface* GameInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(TargetGrid::staticMetaObject.className())) {
    auto* grid = static_cast<TargetGrid*>(object);
    // The control goes in twice: as the widget and as the source of its cells.
    return new BoardTableAccessible(grid, *grid);
  }
  if (className == QLatin1String(HomeBoard::staticMetaObject.className())) {
    auto* board = static_cast<HomeBoard*>(object);
    return new BoardTableAccessible(board, *board);
  }
  if (className == QLatin1String(DecoratedArea::staticMetaObject.className()))
    return new DecoratedAreaAccessible(static_cast<DecoratedArea*>(object));
  if (className == QLatin1String(NewsBar::staticMetaObject.className()))
    return new NewsBarAccessible(static_cast<NewsBar*>(object));
  return nullptr;
}

}  // namespace

GameAccessibility::GameAccessibility() {
  QAccessible::installFactory(GameInterface);
}

GameAccessibility::~GameAccessibility() {
  QAccessible::removeFactory(GameInterface);
}

}  // namespace brinefall
