#pragma once
// The course of a game against a friend across the network, from Game > Network Game... to its end: the
// Network Game window hosts or joins, the two copies meet over TLS and their players compare the short
// code; once both said it matches, the fleet is placed (the host also says who fires first), committed,
// and the battle flow plays the other player as it plays the computer. Whatever the session reports that
// the flow does not show is told here: a lost connection (a box at once, closed again when the game
// resumes), and every end without a result in a box. A fair game is counted in the player's network
// tally. Nothing is stored before the code is confirmed, and no game of this kind enters the high scores.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/BattleFlow.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "network/Discovery.h"
#include "network/FirstTurnDlg.h"
#include "network/Identity.h"
#include "network/NetworkDlg.h"
#include "network/SessionDriver.h"
#include "network/SystemSecrets.h"
#include "protocol/NetworkGame.h"

class QWidget;

namespace brinefall {

struct NetworkPlayServices {
  std::filesystem::path WorkFolder;
  MessageBoxes& Boxes;
  const Translator& Words;
  std::function<HelpViewer&()> Help;
  QWidget& Window;
  BattleState& State;
  Players& Sides;
  BattleFlow& Flow;
  // Opens the Players dialog to choose who plays; a player is chosen when Players::HumanName is set after.
  std::function<void()> ChoosePlayer;
  // Runs the placement dialog, with `ask` as its start question; the fleet is complete when
  // BattleState::GameState is 5 afterwards.
  std::function<void(std::function<void()> ask)> PlaceFleet;
  // Closes the placement dialog if it is open (the session ended while the player was placing).
  std::function<void()> ClosePlacement;
  // Sets a line of the main window's message area.
  std::function<void(int, const std::string&)> MessageLine;
};

class NetworkPlay : public QObject, public protocol::SessionListener {
  Q_OBJECT

 public:
  NetworkPlay(NetworkPlayServices services, QObject* parent = nullptr);
  ~NetworkPlay() override;

  // Game > Network Game...
  void Open();
  // A network game is under way (met, placing or in battle).
  bool Active() const { return game_ != nullptr; }
  // The player leaves the game under way (New, New Player, Exit): the other copy is told.
  void Leave();

  // protocol::SessionListener
  void OnEvent(const protocol::Event& event) override;

  // The Network Game window and the host's first-turn question, made the first time they are needed.
  TNetworkDlg& Dialog();
  TFirstTurnDlg& FirstTurnDialog();
  // The box that says the connection is lost, while it shows.
  QMessageBox* Interruption() const { return interruption_; }
  TlsLink* Link() const { return link_.get(); }

 private:
  bool EnsureLink();
  void Host(quint16 port);
  void Join(const QString& host, quint16 port);
  void Begin(protocol::Role role);
  void LinkDown(const QString& reason);
  void AnswerCode(bool same);
  void PlaceAndCommit();
  void Ended(const protocol::SessionEnded& end);
  void Finish();
  void CloseInterruption();
  QString PeerName() const;

  NetworkPlayServices s_;
  SystemRandom random_;
  SteadySessionClock clock_;
  std::optional<NetworkIdentity> identity_;
  std::unique_ptr<TlsLink> link_;
  std::unique_ptr<SessionDriver> driver_;
  std::unique_ptr<protocol::NetworkGame> game_;
  GamePublisher publisher_;
  GameBrowser browser_;
  std::unique_ptr<TNetworkDlg> dialog_;
  std::unique_ptr<TFirstTurnDlg> firstTurn_;
  QPointer<QMessageBox> interruption_;
  QString dialled_;  // the host a join dials, for the box when it fails
  bool placementOpen_ = false;
  bool placing_ = false;
};

}  // namespace brinefall
