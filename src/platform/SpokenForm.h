#pragma once
// A text shown on the screen as a screen reader should say it. Quote marks, brackets and ellipses help
// the eye but are read out ("quote", "left paren", "dot dot dot"), and markup is no part of the words: the
// spoken form leaves them out, sets a bracket's content off with a comma and keeps one blank between
// words. "   \"No Fear...\"  (Intermediate)" is said "No Fear, Intermediate".

#include <QString>

namespace brinefall {

QString SpokenForm(const QString& shown);

}  // namespace brinefall
