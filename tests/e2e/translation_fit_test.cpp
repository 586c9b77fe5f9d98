// Every text of every window, in each language the game speaks, measured with its widget's font against
// the room its widget gives it: no text is cut, leaves its window or runs into another text where the
// English one does not. English is measured too, as the baseline. A language whose translation is not
// finished is measured for what it holds.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "core/OpponentNames.h"
#include "core/Wording.h"
#include "e2e/GameDriver.h"
#include "platform/Fonts.h"
#include "platform/GameStyle.h"
#include "platform/Language.h"
#include "platform/QtDesktop.h"
#include "players/Countries.h"
#include "players/DisplayWidth.h"
#include "players/HighScoreForm.h"
#include "players/PlayerRow.h"
#include "players/Roster.h"
#include "players/ScoreColumn.h"
#include "reference/ShipNotes.h"
#include "setup/PlacementRules.h"

namespace brinefall {
namespace {

// One window of the game in one of the states the player sees it in, by the name a failure gives it:
// `Look` brings the window there, hands it to `look` while it shows and closes it again.
struct View {
  const char* Name;
  std::function<void(const std::function<void(QWidget&)>& look)> Look;
};

View AsItIs(const char* name, QWidget& window) {
  return {name, [&window](const auto& look) { look(window); }};
}

// A window shown beside the game's, as a page of it the player reaches.
View Shown(const char* name, QWidget& window, std::function<void()> bring) {
  return {name, [&window, bring](const auto& look) {
            bring();
            window.show();
            QCoreApplication::processEvents();
            look(window);
            window.hide();
          }};
}

// A window that runs its own event loop while it asks (`ask`): looked at from inside it.
View Asking(const char* name, std::function<void()> ask) {
  return {name, [ask](const auto& look) {
            QTimer::singleShot(0, [look] {
              QWidget* box = QApplication::activeModalWidget();
              if (!box) return;
              look(*box);
              qobject_cast<QDialog*>(box)->reject();
            });
            ask();
          }};
}

// The longest name a player can give.
const QString kLongestName = QStringLiteral("Twenty Characters!!!");

// Every window of the game and every box it shows, the shortest box of each kind (a message box is as wide
// as its text), each page of the Network Game window and the boxes of a network game.
std::vector<View> WindowsOf(Game& g, const Translator& words) {
  TNetworkDlg* network = &g.Network.Dialog();
  const auto choice = [network](int tab) {
    return [network, tab] {
      network->ShowChoice();
      network->Tabs()->setCurrentIndex(tab);
    };
  };
  const auto boxed = [](std::function<void(QtMessageBoxes&)> show) {
    return [show] {
      QtMessageBoxes shower;
      show(shower);
    };
  };
  const auto said = [&words](const brinefall::Text& text) { return words.Translate(text); };
  return {
      AsItIs("main window", g.Window),
      AsItIs("Players", *g.PlayerDialog),
      AsItIs("Name", *g.NameDlg),
      AsItIs("Countries", g.FlagForm),
      AsItIs("Placement", *g.ShipPlaceDlg),
      AsItIs("Start", *g.DifficultyDlg),
      AsItIs("High Scores", *g.HighScoreForm),
      AsItIs("Profile", *g.ProfileDlg),
      AsItIs("Notes", *g.TechNoteDlg),
      AsItIs("About", *g.AboutBox),
      AsItIs("Sounds", *g.SoundDlg),
      AsItIs("Help", *g.Help),
      Asking("information box", boxed([said](QtMessageBoxes& b) {
               b.Information(said(BRINEFALL_TEXT("Records", "You made a new high score!")));
             })),
      Asking("confirmation box", boxed([said](QtMessageBoxes& b) {
               b.Confirm(said(BRINEFALL_TEXT("Battle", "Are you sure you want to quit?")));
             })),
      Asking("error box", boxed([](QtMessageBoxes& b) { b.Error("?"); })),
      Asking("warning box", boxed([](QtMessageBoxes& b) { b.WarningOkCancel("?"); })),
      Shown("Network Game, hosting", *network, choice(0)),
      Shown("Network Game, joining", *network, choice(1)),
      Shown("Network Game, waiting", *network,
            [network] {
              network->ShowWaiting(
                  QCoreApplication::translate("NetworkPlay",
                                              "Waiting for the other player to join on port %1.")
                      .arg(kDefaultGamePort) +
                  QLatin1Char('\n') +
                  QCoreApplication::translate("Discovery",
                                              "The game is not announced on the local network: Avahi, the "
                                              "service that announces it, is not running."));
            }),
      Shown("Network Game, code", *network,
            [network] { network->ShowCode(QStringLiteral("398 109"), kLongestName); }),
      Shown("Network Game, code answered", *network,
            [network] {
              network->ShowCode(QStringLiteral("398 109"), kLongestName);
              network->ShowCodeAnswered(kLongestName);
            }),
      Asking("first turn", [&g] { g.Network.FirstTurnDialog().Ask(kLongestName); }),
      Asking("fair draw box", boxed([](QtMessageBoxes& b) {
               b.Information(QCoreApplication::translate("NetworkPlay", "The fair draw says: %1 fires first.")
                                 .arg(kLongestName)
                                 .toStdString());
             })),
      Asking("cheat box", boxed([said](QtMessageBoxes& b) {
               b.Error(Sentences(Filled(said(BRINEFALL_TEXT("Network",
                                                            "%1's answers up to the shot at %2 "
                                                            "cannot all be true of any fleet.")),
                                        {kLongestName.toStdString(), "B5"}),
                                 said(BRINEFALL_TEXT("Network", "The game counts for nobody."))));
             })),
      {"connection lost box",
       [&g, said](const auto& look) {
         g.Network.OnEvent(protocol::ConnectionInterrupted{
             said(BRINEFALL_TEXT("Network", "The connection to the other copy of the game was lost."))});
         QCoreApplication::processEvents();
         look(*g.Network.Interruption());
         g.Network.Interruption()->close();
       }},
  };
}

using testing::GameDriver;

// The game in `language` ("en": English) for as long as it lives.
class InLanguage {
 public:
  explicit InLanguage(const std::string& language) {
    setenv("LC_ALL", language == "en" ? "C" : (language + ".UTF-8").c_str(), 1);
    translation_.emplace();
    translation_->InstallOnApplication();
    unsetenv("LC_ALL");
  }
  const std::string& Spoken() const { return translation_->Language(); }
  const Translator& Words() const { return *translation_; }

 private:
  std::optional<GameTranslation> translation_;
};

QString Plain(QString text) {
  return text.remove(QLatin1Char('&'));
}

// A label's text as it is drawn: a label with a buddy to give the focus to draws no mark of its access key.
QString ShownText(const QLabel& label) {
  return label.buddy() ? Plain(label.text()) : label.text();
}

int Widest(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

QString Tr(const Translator& words, const brinefall::Text& text) {
  return QString::fromStdString(words.Translate(text));
}

// Where a one-line label's baseline stands in it, as the label sets its line: on the faces the text is
// drawn in, a Japanese text's taller one included, placed by the label's alignment.
qreal BaselineOf(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QRect box = label.contentsRect();
  qreal top = box.top();
  if (label.alignment() & Qt::AlignVCenter) top += (box.height() - line.height()) / 2;
  if (label.alignment() & Qt::AlignBottom) top += box.height() - line.height();
  return top + line.ascent();
}

// Where a widget's text is drawn: a label's ink, as a label lays out one line of its text on the faces
// that draw it; any other widget's whole place.
QRect InkOf(const QWidget& w, const QRect& place) {
  const auto* label = qobject_cast<const QLabel*>(&w);
  if (!label || label->wordWrap() || label->text().contains(QLatin1Char('\n'))) return place;
  const QFontMetrics metrics(label->font());
  const QRect box = label->contentsRect();
  const QString text = ShownText(*label);
  const QRect line = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                         QSize(metrics.horizontalAdvance(text), metrics.height()), box);
  return metrics.tightBoundingRect(text)
      .translated(line.left(), qRound(BaselineOf(*label)))
      .translated(place.topLeft());
}

// The blank pixel rows between a group box's title and its frame's top line, as the style draws them:
// the line where the painted frame starts, beside the title; the title laid out in its place on the line
// its faces make, a Japanese title's taller face included.
int RowsAboveFrame(QGroupBox& group) {
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.textAlignment = group.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect place =
      group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
  QImage painted(group.size(), QImage::Format_ARGB32);
  group.render(&painted, {}, {}, QWidget::DrawWindowBackground);
  const int column = group.width() - 8;
  int frame = 0;
  while (frame < painted.height() && painted.pixel(column, frame) == painted.pixel(column, 0)) ++frame;
  QTextLayout layout(group.title(), group.font());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QRect box = QFontMetrics(group.font()).boundingRect(place, int(group.alignment()), group.title());
  const qreal inkBottom =
      box.top() + line.ascent() + QFontMetrics(group.font()).tightBoundingRect(group.title()).bottom() + 1;
  return frame - qCeil(inkBottom);
}

// Whether `w` is on a page of a stack or a tab the window does not show now (each is looked at in a state
// of its own).
bool OnPageNotShown(const QWidget& w, const QWidget& window) {
  for (const QWidget* child = &w; child != &window; child = child->parentWidget())
    if (const auto* stack = qobject_cast<const QStackedWidget*>(child->parentWidget());
        stack && stack->currentWidget() != child)
      return true;
  return false;
}

// Each text's need and room, and where the texts of a window overlap or leave it. The texts are keyed by
// their place in the game, the same in every language.
class Measurer {
 public:
  struct Fit {
    std::string where;
    QString text;
    int need, room;
  };
  std::map<std::string, Fit> fits;
  std::vector<Fit> titles;  // each must fit its window, in English too
  std::map<std::string, QString> outside;
  std::set<std::string> overlaps;

  void Room(const std::string& where, const QString& text, int need, int room) {
    fits[where + " #" + std::to_string(fits.size())] = {where, text, need, room};
  }

  // The texts of one window's widgets, against each other and against what the window draws beside
  // them: its pictures, portraits and grids, and the `drawn` places it paints itself.
  void Window(const std::string& name, QWidget& window, const std::vector<QRect>& drawn = {}) {
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    struct Line {
      std::string key;
      QRect place;
      qreal baseline;
    };
    std::vector<Line> lines;
    std::vector<std::pair<std::string, QRect>> pictures;
    for (const QRect& place : drawn) pictures.push_back({name + " drawing", place});
    for (QWidget* w : widgets) {
      if (w->window() != &window || w->isHidden()) continue;
      const auto* frame = qobject_cast<QFrame*>(w);
      const auto* label = qobject_cast<QLabel*>(w);
      const QString kind = QString::fromLatin1(w->metaObject()->className());
      if ((label && !label->pixmap().isNull()) || (frame && !label && frame->frameShape() == QFrame::Box) ||
          kind.endsWith(QLatin1String("TAnimated")) || kind.endsWith(QLatin1String("TargetGrid")))
        pictures.push_back(
            {name + "/" + w->objectName().toStdString(), QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
    }
    for (QWidget* w : widgets) {
      // A dialog of the main window's, or a page not shown.
      if (w->window() != &window || OnPageNotShown(*w, window)) continue;
      const std::string where =
          name + " " + w->metaObject()->className() + " " + w->objectName().toStdString();
      QString text;
      if (auto* label = qobject_cast<QLabel*>(w);
          label && label->pixmap().isNull() && !label->text().isEmpty()) {
        text = ShownText(*label);
        if (label->wordWrap())
          Room(where, text, label->heightForWidth(label->contentsRect().width()), label->height());
        else
          Room(where, text, Widest(label->font(), text), label->contentsRect().width());
      } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
        text = button->text();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int margins = qobject_cast<QRadioButton*>(w) ? 20 : 4;
        Room(where, text, Widest(button->font(), Plain(text)) + icon + margins, button->width());
      } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        text = group->title();
        Room(where, text, Widest(group->font(), text) + 16, group->width());
        if (const int rows = RowsAboveFrame(*group); rows < 1)
          overlaps.insert(where + " title touches its frame (" + std::to_string(rows) + " rows apart)");
      } else {
        continue;
      }
      // Inside the window and the panel that hold it.
      const QRect place(w->mapTo(&window, QPoint(0, 0)), w->size());
      if (!window.rect().contains(place) || !w->parentWidget()->rect().contains(w->geometry()))
        outside[where + " #" + std::to_string(texts_.size())] = text;
      const QRect ink = InkOf(*w, place);
      texts_.push_back({name + "/" + w->objectName().toStdString() + "/" + std::to_string(texts_.size()), ink,
                        ink, w->parentWidget()});
      if (const auto* label = qobject_cast<const QLabel*>(w);
          label && !label->wordWrap() && !text.contains(QLatin1Char('\n')))
        lines.push_back({texts_.back().key, place, place.top() + BaselineOf(*label)});
    }
    // A word set into the gap of another text's line (the blue OK in "Click        when finished")
    // stands on that line's baseline.
    for (const Line& word : lines)
      for (const Line& line : lines)
        if (&word != &line && word.place.left() > line.place.left() &&
            word.place.top() <= line.place.center().y() && line.place.center().y() <= word.place.bottom() &&
            line.place.top() <= word.place.center().y() && word.place.center().y() <= line.place.bottom() &&
            std::abs(word.baseline - line.baseline) >= 0.5)
          overlaps.insert(word.key + " stands off the line of " + line.key + " by " +
                          std::to_string(qRound(line.baseline - word.baseline)) + " px");
    // Ink beside other ink or a picture on its line needs a blank pixel column between them ("Hits:17"
    // is glued); ink that touches by a pixel row, as lines of tall script set 17 pixels apart do, is
    // not an overlap.
    const auto touch = [](const QRect& a, const QRect& b) {
      const QRect both = a.adjusted(-2, 0, 2, 0).intersected(b);
      return !both.isEmpty() && both.height() > 1;
    };
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      for (std::size_t j = i + 1; j < texts_.size(); ++j)
        if (texts_[i].parent == texts_[j].parent && touch(texts_[i].place, texts_[j].place))
          overlaps.insert(texts_[i].key + " touches " + texts_[j].key);
      for (const auto& [picture, place] : pictures)
        if (touch(texts_[i].windowPlace, place)) overlaps.insert(texts_[i].key + " runs into " + picture);
    }
    texts_.clear();
  }

 private:
  struct Text {
    std::string key;
    QRect place;        // among the texts of its panel
    QRect windowPlace;  // in the window
    QWidget* parent;
  };
  std::vector<Text> texts_;
};

std::vector<std::string> Languages() {
  std::vector<std::string> languages{"en"};
  for (const std::string& language : AvailableLanguages()) languages.push_back(language);
  return languages;
}

// Every window and every text that is put into one as the game goes.
Measurer MeasureEverything(const Translator& words) {
  GameDriver d(1, words);
  d.SetAnswering(GameDriver::Answering::None);
  d.Start();
  Game& g = d.G();
  Measurer m;
  for (const View& view : WindowsOf(g, words))
    view.Look([&](QWidget& window) {
      if (&window != &g.Window)
        m.titles.push_back(
            {view.Name, window.windowTitle(), TitleWidth(window.windowTitle()), window.width()});
      m.Window(view.Name, window,
               &window == &*g.ShipPlaceDlg
                   ? std::vector<QRect>{{kPlacementGridLeft, kPlacementGridTop, 10 * kPlacementCellWidth + 1,
                                         10 * kPlacementCellHeight + 1}}
                   : std::vector<QRect>{});
    });
  m.Room("main window menu bar", "", g.Window.menuBar()->sizeHint().width(), g.Window.width());

  // The message area's lines, with the longest of the shipped opponents' names.
  QPlainTextEdit& messages = *g.Window.Messages();
  const int lineRoom =
      messages.viewport()->width() - 2 * static_cast<int>(messages.document()->documentMargin());
  const char* lines[] = {"Brinefall Sea...",
                         "It's %1's turn.",
                         "Select your target.",
                         "You missed.",
                         "It's a hit!",
                         "You've sunk a ship!",
                         "%1 missed.",
                         "%1 hits a ship!",
                         "%1 sunk a ship!",
                         "Congratulations!  You win!!!",
                         "You die a pitiful death.",
                         "The enemy's Carrier is sunk.",
                         "The enemy's BattleShip is sunk.",
                         "The enemy's Cruiser is sunk.",
                         "The enemy's Submarine is sunk.",
                         "The enemy's Destroyer is sunk.",
                         "Your Carrier is sunk.",
                         "Your BattleShip is sunk.",
                         "Your Cruiser is sunk.",
                         "Your Submarine is sunk.",
                         "Your Destroyer is sunk."};
  // The opponents shipped with the game, their ranks translated as the game shows them.
  std::vector<std::string> opponents{std::string(DefaultOpponentName)};
  std::ifstream shipped(std::filesystem::path(std::getenv("BRINEFALL_DATA_DIR")) / "badguys.txt");
  for (std::string name; std::getline(shipped, name);) opponents.push_back(name.substr(0, name.find('\r')));
  const QFont nameFont = g.Window.Label("Player2Name")->font();
  for (const std::string& opponent : opponents) {
    const QString shown = QString::fromStdString(ShownOpponentName(opponent, words));
    m.Room("main window opponent", shown, Widest(NarrowedToFit(nameFont, shown, 2 * (640 - 543)), shown),
           2 * (640 - 543));
  }
  const std::string defaultOpponent = ShownOpponentName(DefaultOpponentName, words);
  for (const char* line : lines) {
    const QString text =
        QString::fromStdString(Filled(words.Translate(BRINEFALL_TEXT("Battle", line)), {defaultOpponent}));
    m.Room("message area", text, Widest(messages.font(), text), lineRoom);
  }
  // A network game's own lines.
  for (const char* line : {"The enemy is placing ships…", "The game ends without a result."}) {
    const QString text = QCoreApplication::translate("NetworkPlay", line);
    m.Room("message area", text, Widest(messages.font(), text), lineRoom);
  }
  // Countries and ranks where the windows show them.
  const QFont countryFont = g.Window.Label("Player1Country")->font();
  const QFont listFont = g.PlayerDialog->NameListBox()->font();
  const QListWidget& list = *g.PlayerDialog->NameListBox();
  const int listRoom = list.width() - 2 * list.frameWidth() - 4;
  const ScoreColumn& countryColumn = *g.HighScoreForm->MemoCountry();
  for (const brinefall::Text& countryName : CountryNames) {
    const std::string_view country = countryName.Source;
    const QString shown = QString::fromStdString(ShownCountry(country, words));
    m.Room("main window country", shown, Widest(countryFont, shown), 2 * (97 - 2));
    m.Room("Profile country", shown, Widest(g.ProfileDlg->CountryLabel()->font(), shown), 2 * (289 - 194));
    const QString short_ = QString::fromStdString(ShownCountry(ShortCountry(country), words));
    m.Room("High Scores country", short_, Widest(countryColumn.FontFor(short_), short_),
           countryColumn.width());
    for (const brinefall::Text& rank : RankNames) {
      const QString row = QString::fromStdString(
          PlayerRow({"Twenty Characters!!!", std::string(country), rank.Source}, words));
      m.Room("Players row", row, Widest(listFont, row), listRoom);
    }
  }
  const QLabel& rank = *g.ProfileDlg->RankLabel();
  const int faceCentre = g.ProfileDlg->ProfileWink()->x() + g.ProfileDlg->ProfileWink()->width() / 2;
  for (const brinefall::Text& rankName : RankNames) {
    const QString shown = rankName.Source == RankNames[4].Source
                              ? QCoreApplication::translate("PlayerProfileDlg", "Ltn. Commander")
                              : Tr(words, rankName);
    m.Room("Profile rank", shown, Widest(rank.font(), shown), 2 * (faceCentre - 8));
    // The player list pads the rank to its column.
    m.Room("Players rank column", shown, DisplayWidth(shown.toStdString()) + 1, kPlayerRowColumn);
  }
  // The technical notes' lines.
  const QLabel& first = *g.TechNoteDlg->findChild<QLabel*>(QStringLiteral("Label1"));
  for (const char letter : {'C', 'B', 'R', 'S', 'D'}) {
    for (const brinefall::Text& line : NoteOf(letter).Lines) {
      const QString shown = Tr(words, line);
      m.Room("Notes line", shown, Widest(first.font(), shown), g.TechNoteDlg->width() - first.x() - 4);
    }
  }
  return m;
}

// A text fits when it needs no more room than its widget gives, or than the English text needs there (the
// English windows are laid out for their texts: their few tight spots are kept as they are).

TEST(TranslationFit, EveryTextFitsItsPlaceInEveryLanguage) {
  std::optional<Measurer> english;
  for (const std::string& language : Languages()) {
    InLanguage spoken(language);
    if (language != "en" && spoken.Spoken().empty()) continue;  // not a single text translated yet
    const Measurer m = MeasureEverything(spoken.Words());
    if (!english) english = m;
    ASSERT_EQ(m.fits.size(), english->fits.size()) << language;
    std::string report;
    for (const auto& [key, fit] : m.fits) {
      if (fit.need <= std::max(fit.room, english->fits.at(key).need)) continue;
      report += "  " + fit.where + ": \"" + fit.text.toStdString() + "\" needs " + std::to_string(fit.need) +
                " px, has " + std::to_string(fit.room) + "\n";
    }
    for (const Measurer::Fit& title : m.titles)
      if (title.need > title.room)
        report += "  the title of the " + title.where + ": \"" + title.text.toStdString() + "\" needs " +
                  std::to_string(title.need) + " px, the window is " + std::to_string(title.room) + "\n";
    for (const auto& [key, text] : m.outside)
      if (!english->outside.contains(key))
        report += "  leaves its window or panel: " + key + " \"" + text.toStdString() + "\"\n";
    for (const std::string& overlap : m.overlaps)
      if (!english->overlaps.contains(overlap)) report += "  " + overlap + "\n";
    EXPECT_TRUE(report.empty()) << "in " << language << ":\n" << report;
  }
}

// The letter an access key is pressed with, as a reader sees it: Cyrillic and Greek capitals drawn like a
// Latin one are that Latin one (a Russian "&OK" beside "&Отмена" gives two keys that look the same).
QString SeenKey(const QString& text) {
  const QKeySequence sequence = QKeySequence::mnemonic(text);
  if (sequence.isEmpty()) return {};
  const QString key = QString(QChar(sequence[0].key())).toUpper();
  static constexpr std::pair<char16_t, char> kLookAlikes[] = {
      {u'А', 'A'}, {u'В', 'B'}, {u'С', 'C'}, {u'Е', 'E'}, {u'Н', 'H'}, {u'І', 'I'}, {u'Ј', 'J'}, {u'К', 'K'},
      {u'М', 'M'}, {u'О', 'O'}, {u'Р', 'P'}, {u'Ѕ', 'S'}, {u'Т', 'T'}, {u'Х', 'X'}, {u'У', 'Y'}, {u'Α', 'A'},
      {u'Β', 'B'}, {u'Ε', 'E'}, {u'Ζ', 'Z'}, {u'Η', 'H'}, {u'Ι', 'I'}, {u'Κ', 'K'}, {u'Μ', 'M'}, {u'Ν', 'N'},
      {u'Ο', 'O'}, {u'Ρ', 'P'}, {u'Τ', 'T'}, {u'Υ', 'Y'}, {u'Χ', 'X'}};
  for (const auto& [letter, latin] : kLookAlikes)
    if (key == QChar(letter)) return QString(QLatin1Char(latin));
  return key;
}

// Where two texts of one set share an access key: that key only moves the focus between them.
void FindClashes(const std::string& where, const QStringList& texts, std::string& report) {
  std::map<QString, QString> holders;
  for (const QString& text : texts) {
    const QString key = SeenKey(text);
    if (key.isEmpty()) continue;
    if (const auto [held, fresh] = holders.try_emplace(key, text); !fresh)
      report += "  " + where + ": \"" + held->second.toStdString() + "\" and \"" + text.toStdString() +
                "\" share the key " + key.toStdString() + "\n";
  }
}

// The items of `menu` and of each menu below it.
void FindMenuClashes(const std::string& where, const QMenu& menu, std::string& report) {
  QStringList items;
  for (const QAction* action : menu.actions()) {
    items << action->text();
    if (action->menu())
      FindMenuClashes(where + " > " + Plain(action->text()).toStdString(), *action->menu(), report);
  }
  FindClashes(where, items, report);
}

// In every window each control's access key is its own, and so is each menu's and each item's in its
// menu; a key in none of them is fine.
TEST(TranslationFit, EveryAccessKeyIsItsOwnInEveryLanguage) {
  for (const std::string& language : Languages()) {
    InLanguage spoken(language);
    if (language != "en" && spoken.Spoken().empty()) continue;
    GameDriver d(1, spoken.Words());
    d.SetAnswering(GameDriver::Answering::None);
    d.Start();
    Game& g = d.G();
    std::string report;
    QStringList menuBar;
    for (const QAction* action : g.Window.menuBar()->actions()) {
      menuBar << action->text();
      if (action->menu()) FindMenuClashes(Plain(action->text()).toStdString(), *action->menu(), report);
    }
    for (const View& view : WindowsOf(g, spoken.Words()))
      view.Look([&](QWidget& window) {
        // The menu bar's keys are pressed in the main window, so they share its controls' letters.
        QStringList texts = &window == &g.Window ? menuBar : QStringList();
        for (QWidget* w : window.findChildren<QWidget*>()) {
          if (w->window() != &window || w->isHidden() || OnPageNotShown(*w, window)) continue;
          if (const auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
          if (const auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
          if (const auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) texts << label->text();
          if (const auto* tabs = qobject_cast<QTabBar*>(w))
            for (int tab = 0; tab < tabs->count(); ++tab) texts << tabs->tabText(tab);
        }
        FindClashes(view.Name, texts, report);
      });
    EXPECT_TRUE(report.empty()) << "in " << language << ":\n" << report;
  }
}

}  // namespace
}  // namespace brinefall
