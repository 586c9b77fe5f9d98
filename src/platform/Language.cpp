#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <algorithm>
#include <cstdlib>

namespace brinefall {
namespace {

// "de_AT.UTF-8@euro" -> "de_AT".
std::string WithoutCodesetAndModifier(const std::string& name) {
  return name.substr(0, name.find_first_of(".@"));
}

bool IsCLocale(const std::string& name) {
  return name == "C" || name == "POSIX";
}

}  // namespace

std::vector<std::string> AvailableLanguages() {
  std::vector<std::string> languages;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("brinefall_*.qm")}))
    languages.push_back(file.mid(10, file.size() - 13).toStdString());
  return languages;
}

std::optional<std::string> ChooseLanguage(
    const std::function<std::optional<std::string>(const char*)>& variable,
    const std::vector<std::string>& available) {
  const auto set = [&variable](const char* name) {
    const std::optional<std::string> value = variable(name);
    return value && !value->empty() ? value : std::nullopt;
  };
  std::optional<std::string> locale = set("LC_ALL");
  if (!locale) locale = set("LC_MESSAGES");
  if (!locale) locale = set("LANG");
  if (!locale) return std::nullopt;
  std::vector<std::string> wanted;
  // gettext passes over LANGUAGE only in the plain C locale; C.UTF-8, the container's and the
  // installer's locale, has a codeset of its own and keeps the list.
  if (const auto list = set("LANGUAGE"); list && !IsCLocale(*locale)) {
    for (std::size_t start = 0; start <= list->size();) {
      const std::size_t end = std::min(list->find(':', start), list->size());
      if (end > start) wanted.push_back(list->substr(start, end - start));
      start = end + 1;
    }
  }
  wanted.push_back(*locale);
  const auto has = [&available](const std::string& language) {
    return std::find(available.begin(), available.end(), language) != available.end();
  };
  for (const std::string& entry : wanted) {
    const std::string name = WithoutCodesetAndModifier(entry);
    const std::string language = name.substr(0, name.find('_'));
    if (language == "en" || IsCLocale(name)) return std::nullopt;
    if (has(name)) return name;
    if (has(language)) return language;
  }
  return std::nullopt;
}

GameTranslation::GameTranslation() {
  // Built into the program as every translation; were it missing, a count of 1 would read as 2 does.
  static_cast<void>(english_.load(QStringLiteral(":/i18n/english/brinefall_en.qm")));
  const auto variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> chosen = ChooseLanguage(variable, AvailableLanguages());
  // A translation still without a single finished text counts as none.
  if (!chosen || !game_.load(QStringLiteral(":/i18n/brinefall_%1.qm").arg(QString::fromStdString(*chosen))) ||
      game_.isEmpty())
    return;
  language_ = *chosen;
  // Qt's own translations name Brazilian Portuguese and Simplified Chinese as the game does.
  // Without them (a system without Qt's translations) the buttons of Qt's dialogs stay English.
  qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + QString::fromStdString(language_),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Numbers and dates in Qt's widgets follow the language spoken.
  QLocale::setDefault(QLocale(QString::fromStdString(language_)));
}

GameTranslation::~GameTranslation() {
  if (QCoreApplication::instance()) QCoreApplication::removeTranslator(&english_);
  if (language_.empty()) return;
  QLocale::setDefault(localeBefore_);
  if (QCoreApplication::instance()) {
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
  }
}

std::string GameTranslation::Translate(Text text) const {
  if (language_.empty()) return text.Source;
  const QString translated = game_.translate(text.Context, text.Source);
  return translated.isEmpty() ? std::string(text.Source) : translated.toStdString();
}

std::string GameTranslation::Translate(CountedText text, std::uint64_t count) const {
  const int choosing = FormChoosingCount(count);
  QString form;
  if (!language_.empty()) form = game_.translate(text.Context, text.Source, nullptr, choosing);
  if (form.isEmpty()) form = english_.translate(text.Context, text.Source, nullptr, choosing);
  return WithCount(form.isEmpty() ? std::string(text.Source) : form.toStdString(), count);
}

void GameTranslation::InstallOnApplication() {
  // Searched last: a language's own translations come first.
  QCoreApplication::installTranslator(&english_);
  if (language_.empty()) return;
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
  QCoreApplication::installTranslator(&game_);
}

QString Translated(CountedText text, std::uint64_t count) {
  const int choosing = FormChoosingCount(count);
  QString form = QCoreApplication::translate(text.Context, text.Source, nullptr, choosing);
  // Qt has written the choosing count in the place of %n; a count beyond an int takes it back. (No
  // text holds ten digits of its own.)
  if (std::uint64_t(choosing) != count) form.replace(QString::number(choosing), QString::number(count));
  return form;
}

}  // namespace brinefall
