#include "FolderProblem.h"

namespace brinefall {

std::optional<std::string> FolderProblem(const QStringList& arguments) {
  if (arguments.size() != 3 || arguments[1] != QLatin1String("--folder-problem")) return std::nullopt;
  return arguments[2].toStdString();
}

}  // namespace brinefall
