#pragma once
// Small pieces the players' dialogs share: plain-text labels, bevels, and the two ways a dialog places
// itself over the main window (the picture buttons are every dialog's, in the platform layer).

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStyle>

#include "platform/DialogParts.h"
#include "platform/Fonts.h"

namespace brinefall {

// A label that shows its text as plain text (never markup) and is as wide as that text.
QLabel* PlainLabel(QWidget* parent, const QString& text, int left, int top, const QFont& font);

// A lowered frame; a height or width of 2 makes it a line.
QFrame* Bevel(QWidget* parent, int left, int top, int width, int height);

// Centres `dialog` on the main window by their outer sizes; without a main window it stays where it is.
void CentreOnMainWindow(QWidget& dialog, const QWidget* mainWindow);
// Puts `dialog`'s top-left corner on the main window's.
void PutOnMainWindow(QWidget& dialog, const QWidget* mainWindow);

}  // namespace brinefall
