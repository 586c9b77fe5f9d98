#pragma once
// A list that takes the keyboard tells assistive technology its current item, as it does each time the
// item changes. Qt tells only the list then, and a screen reader says "list with 3 items" without the
// row the keys stand on.

class QAbstractItemView;

namespace brinefall {

void TellCurrentItemOnFocus(QAbstractItemView& list);

}  // namespace brinefall
