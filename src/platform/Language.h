#pragma once
// The language the game speaks: the desktop's, as its environment names it, when the game has a
// translation for it, and English otherwise. The translations are the program's own (built into it from
// translations/*.ts) and, for the buttons of Qt's own dialogs, Qt's (qtbase_*.qm of the system). Nothing
// is configured: the player's desktop decides.

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Wording.h"

namespace brinefall {

// The languages the game has a translation for, as the translation files name them ("de", "pt_BR").
std::vector<std::string> AvailableLanguages();

// The first of the desktop's languages that the game speaks, in gettext's order: LANGUAGE's list (unless
// the locale is plain C or POSIX; C.UTF-8 keeps it), else the first set of LC_ALL, LC_MESSAGES and LANG. A
// name matches in full
// ("pt_BR") or by its language alone ("de_AT" -> "de"); codeset and modifier are left out. Nothing means
// English: none matched, or English came first.
std::optional<std::string> ChooseLanguage(
    const std::function<std::optional<std::string>(const char*)>& variable,
    const std::vector<std::string>& available);

// The translations of one language, loaded once at start, before the application object exists (--help
// and the refusals on standard error are translated too). It is the Translator of the code without Qt;
// installed on the application, it serves Qt's translate as well. The application's default locale is
// the language spoken. English's own translation, of the counted texts alone ("1 byte"), is always
// there: for English, and for a counted text a language has not translated yet.
class GameTranslation final : public Translator {
 public:
  // Loads the language chosen from the process's environment, if any.
  GameTranslation();
  ~GameTranslation() override;
  GameTranslation(const GameTranslation&) = delete;
  GameTranslation& operator=(const GameTranslation&) = delete;

  std::string Translate(Text text) const override;
  std::string Translate(CountedText text, std::uint64_t count) const override;

  // Installs the translations on the application, once it exists.
  void InstallOnApplication();

  // The language spoken, empty for English.
  const std::string& Language() const { return language_; }

 private:
  std::string language_;
  QTranslator english_;
  QTranslator game_;
  QTranslator qt_;
  bool qtLoaded_ = false;
  QLocale localeBefore_;  // given back when the translation goes
};

// A counted text in the player's language for Qt code, through the application's translators as
// QCoreApplication::translate: the form for `count`, with %n replaced by the count.
QString Translated(CountedText text, std::uint64_t count);

}  // namespace brinefall
