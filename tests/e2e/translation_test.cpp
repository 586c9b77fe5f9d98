// The game in the player's language: the windows, the message area, Qt's own buttons and the command
// line's help speak it, and the records stay as they are stored, whatever the language they were
// written in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "e2e/GameDriver.h"
#include "game/ScaleOption.h"
#include "platform/FileProblems.h"
#include "platform/Language.h"
#include "platform/QtDesktop.h"
#include "players/Countries.h"
#include "window/ShotWords.h"

namespace brinefall {
namespace {

using ::testing::Contains;
using testing::GameDriver;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The game in the language of `locale` for as long as it lives.
class InLocale {
 public:
  explicit InLocale(const char* locale) {
    setenv("LC_ALL", locale, 1);
    translation_.emplace();
    translation_->InstallOnApplication();
    unsetenv("LC_ALL");
  }
  const Translator& Words() const { return *translation_; }

 private:
  std::optional<GameTranslation> translation_;
};

struct Records {
  std::string players, highScores, opponents;
  std::vector<std::string> boxes;
};

// A new player's first game, won in 17 shots (a promotion and a high score), in the language of `locale`.
Records WinAGame(const char* locale) {
  InLocale spoken(locale);
  GameDriver d(3, spoken.Words());
  d.Start();
  d.ClickNew();
  EXPECT_TRUE(d.PlayToWin());
  return {d.WorkFile("Players.txt"), d.WorkFile("highscr.txt"), d.WorkFile("badguys.txt"), d.boxes.shown};
}

TEST(TranslationTest, RecordsAreStoredAlikeInEveryLanguage) {
  const Records english = WinAGame("C");
  EXPECT_EQ(english.players, "Sam\r\nJapan\r\nPetty Officer\r\n");
  EXPECT_EQ(english.highScores, "Sam\r\nJapan\r\n17\r\n");
  for (const char* locale : {"de_DE.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8"}) {
    const Records other = WinAGame(locale);
    EXPECT_EQ(other.players, english.players) << locale;
    EXPECT_EQ(other.highScores, english.highScores) << locale;
    EXPECT_EQ(other.opponents, english.opponents) << locale;
  }
  // ... while the boxes said it in the player's language, every one of them.
  const Records german = WinAGame("de_DE.UTF-8");
  EXPECT_THAT(german.boxes, Contains("information: Glückwunsch!  Sie wurden zum Maat befördert."));
  EXPECT_THAT(german.boxes, Contains("information: Wählen Sie das Land Ihres Gegners."));
  ASSERT_EQ(german.boxes.size(), english.boxes.size());
  for (const std::string& box : german.boxes) EXPECT_THAT(english.boxes, Not(Contains(box)));
}

// A roster written in English shows in German, and a player chosen from it plays under the stored names.
TEST(TranslationTest, TheRosterShowsInThePlayersLanguage) {
  InLocale spoken("de_DE.UTF-8");
  GameDriver d(7, spoken.Words());
  d.WriteWorkFile("Players.txt", "Ann\r\nUnited States\r\nLieutenant Commander\r\n");
  d.Start();
  d.plan.PlayerRow = 1;
  d.plan.OpponentCountry = 7;
  d.ClickNew();
  ASSERT_TRUE(d.WaitForFirstTurn());
  const QListWidget& list = *d.G().PlayerDialog->NameListBox();
  EXPECT_EQ(list.item(0)->text().toStdString(), "Neuer Spieler");
  EXPECT_EQ(list.item(1)->text().toStdString(), "Ann                  Korvettenkapitän     USA");
  EXPECT_EQ(d.G().Window.Label("Player1Country")->text().toStdString(), "Vereinigte Staaten");
  EXPECT_EQ(d.G().Window.Label("Player2Country")->text().toStdString(), "Deutschland");
  EXPECT_EQ(d.G().Window.Messages()->toPlainText().split('\n')[0].toStdString(), "Ann ist am Zug.");
  EXPECT_EQ(d.G().Sides.HumanCountry, "United States");
  EXPECT_EQ(d.G().Sides.OpponentCountry, "Germany");
  // The opponent's rank from badguys.txt is shown in German too, and stays English where it is kept.
  EXPECT_EQ(d.G().Window.Label("Player2Name")->text().toStdString(), "Kapitän Bosco Sank");
  EXPECT_EQ(d.G().Sides.OpponentName, "Captain Bosco Sank");
  EXPECT_EQ(d.WorkFile("badguys.txt"), "Captain Bosco Sank\r\n");
  EXPECT_EQ(d.WorkFile("Players.txt"), "Ann\r\nUnited States\r\nLieutenant Commander\r\n");
}

// Qt's own buttons come from Qt's translations; the command line's help from the game's.
TEST(TranslationTest, QtsButtonsAndTheHelpTextSpeakTheLanguage) {
  {
    InLocale spoken("de_DE.UTF-8");
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), "&Ja");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "Abbrechen");
    EXPECT_THAT(UsageText(spoken.Words()), StartsWith("Aufruf: brinefall-sea [--scale N]\n"));
    // ... but a box's Cancel is called what the game's own Cancel buttons are.
    QString cancel;
    QTimer::singleShot(0, [&cancel] {
      auto* warning = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!warning) return;
      cancel = warning->button(QMessageBox::Cancel)->text();
      warning->reject();
    });
    QtMessageBoxes().WarningOkCancel("?");
    EXPECT_EQ(cancel.toStdString(), "Abb&ruch");
  }
  {
    InLocale spoken("ja_JP.UTF-8");
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::No)->text().toStdString(), "いいえ(&N)");
  }
  // Without a translation, Qt's buttons and the game's texts stay English.
  InLocale spoken("sv_SE.UTF-8");
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), "&Yes");
  EXPECT_THAT(UsageText(spoken.Words()), StartsWith("Usage: brinefall-sea [--scale N]\n"));
}

// One thing has one name in each language: a country on its flag button and in the play area, the Help
// and Cancel buttons (and the Cancel of a warning box) in every window.
TEST(TranslationTest, OneThingHasOneNameInEveryLanguage) {
  struct Same {
    const char* what;
    std::vector<std::pair<const char*, const char*>> texts;  // context, source
  };
  std::vector<Same> alike = {{"Help",
                              {{"MainWindow", "&Help"},
                               {"PlayerDialog", "&Help"},
                               {"HighScoreForm", "&Help"},
                               {"ShipPlaceDlg", "&Help"},
                               {"DifficultyDlg", "&Help"},
                               {"NetworkDlg", "&Help"},
                               {"FirstTurnDlg", "&Help"}}},
                             {"Cancel",
                              {{"Dialogs", "&Cancel"},
                               {"NameDlg", "&Cancel"},
                               {"PlayerDialog", "&Cancel"},
                               {"ShipPlaceDlg", "&Cancel"},
                               {"NetworkDlg", "Cancel"}}}};
  for (const brinefall::Text& country : CountryNames)
    if (std::string_view(country.Source) != "United States")
      alike.push_back({country.Source, {{country.Context, country.Source}, {"FlagForm", country.Source}}});
  for (const std::string& language : AvailableLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(
        translator.load(QStringLiteral(":/i18n/brinefall_%1.qm").arg(QString::fromStdString(language))));
    for (const Same& same : alike) {
      std::set<QString> names;
      for (const auto& [context, source] : same.texts)
        // An access key written after the word, as in Japanese and Chinese, is no part of the name.
        names.insert(translator.translate(context, source)
                         .remove(QRegularExpression(QStringLiteral("\\(&.\\)$")))
                         .remove(QLatin1Char('&')));
      EXPECT_EQ(names.size(), 1u)
          << language << ", " << same.what << ": "
          << QStringList(names.begin(), names.end()).join(QStringLiteral(" / ")).toStdString();
    }
  }
}

// Every message of `language`'s file: its English source and its translation as a translator wrote it.
std::vector<std::pair<QString, QString>> MessagesOf(const std::string& language) {
  QFile file(QStringLiteral("%1/translations/brinefall_%2.ts")
                 .arg(qEnvironmentVariable("BRINEFALL_SOURCE_DIR"), QString::fromStdString(language)));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language;
  std::vector<std::pair<QString, QString>> messages;
  QString source;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() == QLatin1String("translation"))
      messages.emplace_back(source, xml.readElementText(QXmlStreamReader::IncludeChildElements));
  }
  EXPECT_FALSE(xml.hasError()) << language << ": " << xml.errorString().toStdString();
  return messages;
}

// A text that trails off with the ellipsis character, for a screen reader to say as a pause and not
// spell out as three full stops, does so in every language.
TEST(TranslationTest, TheEllipsisCharacterStaysInEveryLanguage) {
  const QChar ellipsis(0x2026);
  for (const std::string language : {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"}) {
    int trailing = 0;
    for (const auto& [source, translation] : MessagesOf(language)) {
      if (!source.endsWith(ellipsis)) continue;
      ++trailing;
      EXPECT_TRUE(translation.endsWith(ellipsis) && !translation.contains(QStringLiteral("...")))
          << language << ": " << translation.toStdString();
    }
    EXPECT_GE(trailing, 7) << language;
  }
}

// Japanese and Chinese end a sentence with their own full stop, question or exclamation mark and no
// blank after it, and trail off with their own ellipsis; a menu item that opens a window keeps its three
// dots, as the desktop's do.
TEST(TranslationTest, JapaneseAndChineseTakeTheirOwnPunctuation) {
  const QRegularExpression blankAfterStop(QStringLiteral("[。！？][ \\x{3000}]"));
  const QRegularExpression dotsInText(QStringLiteral("(?<!\\))\\.\\.\\.(?!</b>)"));
  const QRegularExpression latinMarkAfterWords(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}][?!]"));
  for (const std::string language : {"ja", "zh_CN"}) {
    const auto messages = MessagesOf(language);
    EXPECT_GT(messages.size(), 100u) << language;
    for (const auto& [source, text] : messages) {
      EXPECT_FALSE(text.contains(blankAfterStop)) << language << ": " << text.toStdString();
      EXPECT_FALSE(text.contains(dotsInText)) << language << ": " << text.toStdString();
      EXPECT_FALSE(text.contains(latinMarkAfterWords)) << language << ": " << text.toStdString();
    }
  }
}

// The words of `heard` said more than once, in any case: a word is a run of letters and digits, and in
// Japanese and Chinese, which leave no blanks between words, each pair of characters in a row.
QStringList RepeatedWords(const QString& heard) {
  static const QRegularExpression word(
      QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}\\x{30FC}]+|[\\p{Latin}\\p{Cyrillic}\\p{N}]+"));
  QStringList words, repeated;
  for (const QRegularExpressionMatch& match : word.globalMatch(heard.toLower())) {
    const QString run = match.captured();
    if (run.front().script() == QChar::Script_Latin || run.front().script() == QChar::Script_Cyrillic ||
        run.front().isDigit())
      words << run;
    else
      for (qsizetype i = 0; i + 1 < run.size(); ++i) words << run.mid(i, 2);
  }
  for (const QString& w : words)
    if (words.count(w) > 1 && !repeated.contains(w)) repeated << w;
  return repeated;
}

// A shot and the reply to it, with the word that the turn is back after a hit, are heard in words said
// once each and the opponent by surname alone, in every language: the rank and the full name were
// heard when the game began, and the news of a shot is kept short for a player who listens.
TEST(TranslationTest, AShotsNewsSaysEachWordOnce) {
  const QString opponent = QStringLiteral("Admiral Sir Giles Pym");
  const ShotNews own[] = {{1, 3, 2, 'M', std::nullopt}, {1, 3, 2, 'H', std::nullopt}, {1, 3, 2, 'S', 0}};
  const ShotNews replies[] = {{2, 9, 9, 'M', std::nullopt}, {2, 9, 9, 'H', 3}, {2, 9, 9, 'S', 4}};
  for (const std::string& language : AvailableLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(
        translator.load(QStringLiteral(":/i18n/brinefall_%1.qm").arg(QString::fromStdString(language))));
    QCoreApplication::installTranslator(&translator);
    const QString rank = QCoreApplication::translate("Opponents", "Admiral");
    for (const ShotNews& shot : own)
      for (const ShotNews& reply : replies) {
        QStringList news{ShotWords(shot, opponent), ShotWords(reply, opponent)};
        if (reply.Result != 'M') news << QCoreApplication::translate("MainWindow", "Ready.");
        const QString heard = news.join(QLatin1Char(' '));
        EXPECT_FALSE(heard.contains(rank) || heard.contains(QStringLiteral("Giles")))
            << language << ": " << heard.toStdString();
        EXPECT_EQ(RepeatedWords(heard).join(QStringLiteral(", ")), QString())
            << language << ": " << heard.toStdString();
      }
    QCoreApplication::removeTranslator(&translator);
  }
}

// A counted text as the game shows it for `count`, in the language of `words`.
using Reading = std::string (*)(std::uint64_t count, const Translator& words);

// The refusal of a scale whose window does not fit on a screen with `count` pixels' height free, as
// standard error says it.
std::string FreeScreen(std::uint64_t count, const Translator& words) {
  return StandardErrorLine(ScaleMisfit(1, 700, 400, 600, int(count), words).value_or("it fits"));
}

// Why a sound file of 12 bytes cannot be played whose header says it has `count`.
std::string CutShort(std::uint64_t count, const Translator&) {
  const std::string path = ::testing::TempDir() + "cut-short.wav";
  const std::uint32_t chunk = std::uint32_t(count - 8);
  std::ofstream(path, std::ios::binary) << "RIFF" << char(chunk & 0xFF) << char(chunk >> 8 & 0xFF)
                                        << char(chunk >> 16 & 0xFF) << char(chunk >> 24) << "WAVE";
  return WhyUnreadable(path).value_or("readable");
}

// What a screen reader hears of the placement palette's ship that is `count` cells long.
std::string PaletteShip(std::uint64_t count, const Translator& words) {
  GameDriver d(1, words);
  d.Start();
  for (ShipKind kind = 0; kind < kShipKinds; ++kind)
    if (std::uint64_t(LengthOfKind(kind)) == count)
      return d.G()
          .ShipPlaceDlg->findChild<QLabel*>(QString(QLatin1Char(LetterOfKind(kind))) + "Img")
          ->accessibleName()
          .toStdString();
  return "no such ship";
}

// A number that counts something takes the form its language gives that count: Polish and Russian
// have three (1, 2 to 4, 5 and more, by the last digits, also of a count beyond an int), French takes
// 0 and 1 alike, English has "1 pixel" and "2 pixels".
TEST(TranslationTest, CountedTextsTakeTheFormOfTheirCount) {
  struct Case {
    const char* locale;
    Reading reading;
    std::uint64_t count;
    const char* reads;
  };
  const Case cases[] = {
      {"pl_PL.UTF-8", FreeScreen, 1, "(wolne: 600 x 1 piksel)"},
      {"pl_PL.UTF-8", FreeScreen, 2, "(wolne: 600 x 2 piksele)"},
      {"pl_PL.UTF-8", FreeScreen, 5, "(wolne: 600 x 5 pikseli)"},
      {"pl_PL.UTF-8", FreeScreen, 22, "(wolne: 600 x 22 piksele)"},
      {"ru_RU.UTF-8", FreeScreen, 1, "(свободно 600 x 1 пиксель)"},
      {"ru_RU.UTF-8", FreeScreen, 2, "(свободно 600 x 2 пикселя)"},
      {"ru_RU.UTF-8", FreeScreen, 5, "(свободно 600 x 5 пикселей)"},
      {"ru_RU.UTF-8", FreeScreen, 22, "(свободно 600 x 22 пикселя)"},
      {"en_US.UTF-8", FreeScreen, 1, "(600 x 1 pixel free)"},
      {"en_US.UTF-8", FreeScreen, 2, "(600 x 2 pixels free)"},
      {"fr_FR.UTF-8", FreeScreen, 1, "(600 x 1 pixel libre)"},
      {"fr_FR.UTF-8", FreeScreen, 2, "(600 x 2 pixels libres)"},
      {"pl_PL.UTF-8", CutShort, 22, "plik jest ucięty: powinien mieć 22 bajty, a ma tylko 12"},
      {"pl_PL.UTF-8", CutShort, 25, "plik jest ucięty: powinien mieć 25 bajtów, a ma tylko 12"},
      {"ru_RU.UTF-8", CutShort, 21, "файл обрезан: 12 из 21 байта"},
      {"ru_RU.UTF-8", CutShort, 22, "файл обрезан: 12 из 22 байт"},
      {"pl_PL.UTF-8", CutShort, 4294967302, "powinien mieć 4294967302 bajty, a ma tylko 12"},
      {"en_US.UTF-8", CutShort, 22, "the file is cut short: 12 of its 22 bytes"},
      {"pl_PL.UTF-8", PaletteShip, 2, "Niszczyciel, 2 pola"},
      {"pl_PL.UTF-8", PaletteShip, 5, "Lotniskowiec, 5 pól"},
      {"ru_RU.UTF-8", PaletteShip, 2, "Эсминец, 2 клетки"},
      {"ru_RU.UTF-8", PaletteShip, 5, "Авианосец, 5 клеток"},
      {"en_US.UTF-8", PaletteShip, 2, "Destroyer, 2 slots"},
  };
  for (const Case& c : cases) {
    InLocale spoken(c.locale);
    EXPECT_THAT(c.reading(c.count, spoken.Words()), HasSubstr(c.reads)) << c.locale << ", " << c.count;
  }
}

// Every text of every translation file is finished, each counted one in every form of its language;
// English's own file holds the counted texts.
TEST(TranslationTest, EveryTextIsTranslatedInEveryForm) {
  std::vector<std::string> languages = AvailableLanguages();
  languages.push_back("en");
  for (const std::string& language : languages) {
    QFile file(QStringLiteral("%1/translations/brinefall_%2.ts")
                   .arg(qEnvironmentVariable("BRINEFALL_SOURCE_DIR"), QString::fromStdString(language)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
    QXmlStreamReader xml(&file);
    QString source;
    int counted = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      if (xml.name() != QLatin1String("translation")) continue;
      EXPECT_TRUE(xml.attributes().value("type").isEmpty()) << language << ": " << source.toStdString();
      QString text;
      int forms = 0, emptyForms = 0;
      while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                               xml.name() == QLatin1String("translation"))) {
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
          ++forms;
          emptyForms += xml.readElementText().isEmpty();
        } else if (xml.isCharacters()) {
          text += xml.text();
        }
      }
      EXPECT_TRUE(forms ? emptyForms == 0 : !text.trimmed().isEmpty())
          << language << ": " << source.toStdString();
      counted += forms;
    }
    EXPECT_FALSE(xml.hasError()) << language << ": " << xml.errorString().toStdString();
    if (language == "en") {
      EXPECT_GT(counted, 0);
    }
  }
}

}  // namespace
}  // namespace brinefall
