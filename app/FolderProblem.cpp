#include "FolderProblem.h"

#include <map>

#include "core/Wording.h"

namespace brinefall {

std::optional<std::string> FolderProblem(const QStringList& arguments, const Translator& words) {
  if (arguments.size() < 2 || arguments[1] != QLatin1String("--folder-problem")) return std::nullopt;
  const std::string text = arguments.value(2).toStdString();
  // The launcher's own words, as the translators see them; %1 is the folder, %2 the system's reason.
  static const std::map<QString, Text> kMessages = {
      {QStringLiteral("no-home"),
       BRINEFALL_TEXT("Launcher",
                      "Brinefall Sea cannot find the folder for your players and high scores: neither "
                      "XDG_DATA_HOME nor HOME is set.")},
      {QStringLiteral("file"), BRINEFALL_TEXT("Launcher",
                                              "Brinefall Sea keeps your players and high scores in the "
                                              "folder\n\n%1\n\nbut that is a file, not a folder.")},
      {QStringLiteral("cannot-make"),
       BRINEFALL_TEXT("Launcher",
                      "Brinefall Sea keeps your players and high scores in the "
                      "folder\n\n%1\n\nbut it cannot make that folder: %2.")},
      {QStringLiteral("cannot-open"),
       BRINEFALL_TEXT(
           "Launcher",
           "Brinefall Sea keeps your players and high scores in the folder\n\n%1\n\nbut it may not "
           "open that folder: Permission denied.")},
      {QStringLiteral("read-only"), BRINEFALL_TEXT("Launcher",
                                                   "Brinefall Sea keeps your players and high scores in the "
                                                   "folder\n\n%1\n\nbut that folder is read-only.")}};
  const auto message = kMessages.find(arguments.value(3));
  if (message == kMessages.end()) return text;
  const std::string translated = words.Translate(message->second);
  if (translated == message->second.Source) return text;
  return Filled(translated, {arguments.value(4).toStdString(), arguments.value(5).toStdString()});
}

}  // namespace brinefall
