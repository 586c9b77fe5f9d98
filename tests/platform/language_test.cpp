// The language the game speaks follows the desktop's environment as gettext reads it, and falls back to
// English where the game has no translation.
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <map>

namespace brinefall {
namespace {

struct Case {
  const char* what;
  std::map<std::string, std::string> environment;
  const char* expected;  // "" for English
};

const std::vector<std::string> kAvailable = {"de", "fr", "pt_BR", "zh_CN", "ja"};

TEST(ChooseLanguage, FollowsTheDesktopsVariables) {
  const Case cases[] = {
      {"nothing set", {}, ""},
      {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
      {"a modifier", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
      {"LC_MESSAGES over LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {"LC_ALL over both", {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
      {"an empty LC_ALL is unset", {{"LANG", "de_DE"}, {"LC_ALL", ""}}, "de"},
      {"LANGUAGE over the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}}, "fr"},
      {"LANGUAGE's first spoken one", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:nb:ja:de"}}, "ja"},
      {"LANGUAGE, then the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:nb"}}, "de"},
      {"LANGUAGE ignored in the C locale", {{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
      {"LANGUAGE ignored without a locale", {{"LANGUAGE", "de"}}, ""},
      {"LANGUAGE ignored in POSIX", {{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, ""},
      {"LANGUAGE read in C.UTF-8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
      {"LANGUAGE read in C.utf8 of LC_ALL",
       {{"LC_ALL", "C.utf8"}, {"LANG", "ja_JP"}, {"LANGUAGE", "fr"}},
       "fr"},
      {"the C locale", {{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE"}}, ""},
      {"POSIX", {{"LANG", "POSIX"}}, ""},
      {"English first", {{"LANG", "de_DE"}, {"LANGUAGE", "en_GB:de"}}, ""},
      {"a country of its own", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {"no Portuguese of Portugal", {{"LANG", "pt_PT.UTF-8"}}, ""},
      {"no Traditional Chinese", {{"LANG", "zh_TW.UTF-8"}}, ""},
      {"Simplified Chinese", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
      {"no translation", {{"LANG", "sv_SE.UTF-8"}}, ""},
      {"empty entries in LANGUAGE", {{"LANG", "sv_SE"}, {"LANGUAGE", "::fr:"}}, "fr"},
  };
  for (const Case& c : cases) {
    const auto variable = [&c](const char* name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(ChooseLanguage(variable, kAvailable).value_or(""), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace brinefall
