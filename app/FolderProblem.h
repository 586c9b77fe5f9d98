#pragma once
// The launcher, a shell script, prepares the player's data folder. When it cannot, it runs the program as
// `brinefall-sea --folder-problem TEXT KIND [FOLDER [REASON]]`, and the program only says what is wrong,
// on standard error and in an error box: a player who started the game from the desktop menu, where
// standard error is thrown away, still learns what is wrong. TEXT is the launcher's English; KIND (with
// the folder and the system's reason) names the problem, so the program can say it in the player's
// language.

#include <QStringList>
#include <optional>
#include <string>

#include "core/Wording.h"

namespace brinefall {

// What is wrong when the command line is the launcher's `--folder-problem ...`: the translation of KIND's
// message (no-home, file, cannot-make, cannot-open, read-only) in the player's language, or TEXT.
std::optional<std::string> FolderProblem(const QStringList& arguments, const Translator& words);

}  // namespace brinefall
