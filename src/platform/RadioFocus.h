#pragma once
// Tab into a set of radio buttons lands on the one that is checked, as a player expects, and the arrows
// go on from there. Qt itself moves the Tab stop to whichever radio button last had the focus, so before
// any has, Tab would land on the first of the set, checked or not; calling this when a dialog is shown
// puts the Tab stop on the checked one of every set again.

class QWidget;

namespace brinefall {

void TabToCheckedRadios(QWidget& dialog);

}  // namespace brinefall
