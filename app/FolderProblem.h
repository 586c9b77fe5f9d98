#pragma once
// The launcher, a shell script, prepares the player's data folder. When it cannot, it runs the program as
// `brinefall-sea --folder-problem TEXT`, and the program only shows TEXT in an error box: a player who
// started the game from the desktop menu, where standard error is thrown away, still learns what is
// wrong.

#include <QStringList>
#include <optional>
#include <string>

namespace brinefall {

// TEXT when the command line is exactly the launcher's `--folder-problem TEXT`.
std::optional<std::string> FolderProblem(const QStringList& arguments);

}  // namespace brinefall
