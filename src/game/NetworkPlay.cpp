/*
 * Takes a network game from the first dialog to its end. Open runs the dialog, in whose event loop
 * Host or Join starts a session through EnsureLink and Begin; OnEvent then receives the session's
 * events, shows the code and closes the dialog when placement may begin. Open goes on to
 * PlaceAndCommit, which lays the fleet and hands it to the session. A non-null game_ means a
 * session is in use: Finish empties it, so code that has waited in a dialog must test it again.
 */
#include "game/NetworkPlay.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "core/Wording.h"
#include "network/NetworkScores.h"
#include "players/Countries.h"
#include "players/Roster.h"

namespace brinefall {
namespace {

// Joins several lambdas into one object whose call operators overload one another, so std::visit
// picks the handler by the event's type. The generic lambda at the end of OnEvent's list takes the
// events that have no handler of their own.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// A span does not name its ship: its place in the array, the ship's kind, is what identifies it.
FleetSpans FleetOf(const ShipTable& ships) {
  FleetSpans fleet{};
  for (ShipKind kind = 0; kind < kShipKinds; ++kind)
    fleet[kind] = ShipSpan{ships[kind].Row, ships[kind].Column, ships[kind].Direction};
  return fleet;
}

// Mine and Theirs are seen from the host's side, so Mine becomes Host and Theirs becomes Joiner. A
// joiner is not asked and passes Draw.
protocol::FirstTurnChoice HostsChoice(TFirstTurnDlg::Choice choice) {
  switch (choice) {
    case TFirstTurnDlg::Choice::Mine:
      return protocol::FirstTurnChoice::Host;
    case TFirstTurnDlg::Choice::Theirs:
      return protocol::FirstTurnChoice::Joiner;
    case TFirstTurnDlg::Choice::Draw:
      break;
  }
  return protocol::FirstTurnChoice::Draw;
}

}  // namespace

NetworkPlay::NetworkPlay(NetworkPlayServices services, QObject* parent)
    : QObject(parent),
      s_(std::move(services)),
      publisher_(QDBusConnection::systemBus()),
      browser_(QDBusConnection::systemBus()) {}

// Leaves while the driver and the link still exist, since ending the session uses them.
NetworkPlay::~NetworkPlay() {
  Leave();
}

// Can be called at any time: before there is a driver, a session or a profile from the other side,
// it gives the general words instead of a name.
QString NetworkPlay::PeerName() const {
  const protocol::Session* session = driver_ ? driver_->Current() : nullptr;
  if (session && session->PeerProfile()) return QString::fromStdString(session->PeerProfile()->Name);
  return QCoreApplication::translate("NetworkPlay", "the other player");
}

void NetworkPlay::Open() {
  if (s_.Sides.HumanName.empty()) s_.ChoosePlayer();
  if (s_.Sides.HumanName.empty()) return;
  if (s_.State.GameState == kShipKinds &&
      !s_.Boxes.Confirm(
          QCoreApplication::translate("NetworkPlay", "Leave the game in progress to play across the network?")
              .toStdString()))
    return;
  Leave();
  // Without a network session Leave does nothing, so a battle against the computer is still marked
  // as running here and the flow has to be told.
  if (s_.State.GameState == kShipKinds) s_.Flow.RemoteGameEnded();
  placementOpen_ = false;
  Dialog().ShowChoice();
  const int result = dialog_->exec();
  browser_.Stop();
  // Placement starts only now, after the dialog's event loop has ended. If the session ended just
  // after the dialog was accepted, Finish has cleared both values and there is nothing left to
  // place or to leave.
  if (placementOpen_ && game_)
    PlaceAndCommit();
  else if (result != QDialog::Accepted)
    Leave();
}

TNetworkDlg& NetworkPlay::Dialog() {
  // Built and connected once, then reused; connecting again at each opening would run Host or Join
  // several times for one click.
  if (!dialog_) {
    dialog_ = std::make_unique<TNetworkDlg>(browser_, s_.Help(), &s_.Window);
    connect(dialog_.get(), &TNetworkDlg::HostAsked, this, &NetworkPlay::Host);
    connect(dialog_.get(), &TNetworkDlg::JoinAsked, this, &NetworkPlay::Join);
    connect(dialog_.get(), &TNetworkDlg::CodeAnswered, this, &NetworkPlay::AnswerCode);
  }
  return *dialog_;
}

TFirstTurnDlg& NetworkPlay::FirstTurnDialog() {
  if (!firstTurn_) firstTurn_ = std::make_unique<TFirstTurnDlg>(s_.Help(), &s_.Window);
  return *firstTurn_;
}

// The identity comes first because the link is built from it; if it cannot be had, nothing is
// created and the next attempt tries again. Link and driver are made together and kept for later
// games.
bool NetworkPlay::EnsureLink() {
  if (!identity_) identity_ = LoadOrMakeIdentity(s_.WorkFolder, s_.Boxes, s_.Words);
  if (!identity_) return false;
  if (!link_) {
    link_ = std::make_unique<TlsLink>(*identity_);
    driver_ = std::make_unique<SessionDriver>(*link_, random_, clock_, s_.Words);
    connect(link_.get(), &TlsLink::StreamDown, this, &NetworkPlay::LinkDown);
  }
  return true;
}

void NetworkPlay::Begin(protocol::Role role) {
  // The driver begins first, because NetworkGame is built on the session that Current() then
  // returns. The callback tests game_, which is empty until the next statement and again after
  // Finish.
  driver_->Begin(role, {s_.Sides.HumanName, s_.Sides.HumanRank, s_.Sides.HumanCountry},
                 [this](protocol::Steps steps) {
                   if (game_) game_->Handle(std::move(steps));
                 });
  game_ = std::make_unique<protocol::NetworkGame>(*driver_->Current(), *driver_, s_.Flow, *this);
}

void NetworkPlay::Host(quint16 port) {
  if (!EnsureLink()) return;
  // An empty text means success. On failure no session has begun, so the dialog can simply return
  // to its choice with the reason.
  if (const QString error = link_->Listen(port); !error.isEmpty()) {
    dialog_->ShowChoice(
        QCoreApplication::translate("NetworkPlay", "This computer cannot host a game on port %1: %2")
            .arg(port)
            .arg(error));
    return;
  }
  Begin(protocol::Role::Host);
  QString waiting =
      QCoreApplication::translate("NetworkPlay", "Waiting for the other player to join on port %1.")
          .arg(port);
  // A failed announcement does not stop the game: the link is already listening, so the reason is
  // only added below the waiting text.
  if (const QString unpublished = publisher_.Publish(QString::fromStdString(s_.Sides.HumanName), port);
      !unpublished.isEmpty())
    waiting += QLatin1Char('\n') + unpublished;
  dialog_->ShowWaiting(waiting);
}

void NetworkPlay::Join(const QString& host, quint16 port) {
  if (!EnsureLink()) return;
  // The session begins before the dial, because LinkDown ignores a failure while game_ is empty;
  // dialled_ keeps the host's name for its message.
  Begin(protocol::Role::Joiner);
  dialled_ = host;
  link_->Connect(host, port);
  dialog_->ShowWaiting(
      QCoreApplication::translate("NetworkPlay", "Connecting to %1, port %2…").arg(host).arg(port));
}

void NetworkPlay::LinkDown(const QString& reason) {
  // Only a dial that never reached the host is this window's business; a stream lost later is the
  // session's, which reports it.
  if (!game_ || driver_->Started() || !dialog_ || !dialog_->isVisible()) return;
  // No session has started, so Finish is enough without LeaveGame, and it clears the way for
  // another try from the same dialog.
  Finish();
  dialog_->ShowChoice(
      QCoreApplication::translate("NetworkPlay", "Could not reach %1: %2").arg(dialled_, reason));
}

void NetworkPlay::AnswerCode(bool same) {
  if (!game_) return;
  driver_->Run(driver_->Current()->ConfirmCode(same));
  // Running the steps can end the session and empty game_, so it is tested again before the dialog
  // moves on.
  if (same && game_) dialog_->ShowCodeAnswered(PeerName());
}

void NetworkPlay::PlaceAndCommit() {
  const protocol::Profile peer = *driver_->Current()->PeerProfile();
  // Text holds bare pointers, so the rank's characters must outlive the call; the local copy of
  // the profile sees to that. An empty rank leaves the name without a blank before it.
  const std::string rank = s_.Words.Translate({"Ranks", peer.Rank.c_str()});
  s_.Sides.OpponentName = rank.empty() ? peer.Name : rank + " " + peer.Name;
  s_.Sides.OpponentCountry = peer.Country;
  s_.Sides.OpponentFlag = CountryIndex(peer.Country);
  const bool host = driver_->Current()->LocalRole() == protocol::Role::Host;
  TFirstTurnDlg::Choice choice = TFirstTurnDlg::Choice::Draw;
  // Set to 0 first, so that finding kShipKinds after the dialog means this placement was
  // completed, not an earlier one.
  s_.State.GameState = 0;
  placing_ = true;
  // The question writes to choice by reference, which is sound only because PlaceFleet returns
  // after the dialog has closed.
  s_.PlaceFleet([this, host, &choice] {
    if (host) choice = FirstTurnDialog().Ask(PeerName());
  });
  placing_ = false;
  if (!game_) return;  // the session ended while the fleet was being placed
  if (s_.State.GameState != kShipKinds) {
    Leave();
    return;
  }
  // No name in it: a player's name and the words around it would outgrow the message area's line.
  s_.MessageLine(0, QCoreApplication::translate("NetworkPlay", "The enemy is placing ships…").toStdString());
  driver_->Run(driver_->Current()->CommitFleet(FleetOf(s_.State.Ships), HostsChoice(choice)));
}

// Runs inside the session's call, so a handler must not open anything that waits in an event loop
// of its own; such boxes are put off with a zero timer or shown without waiting.
void NetworkPlay::OnEvent(const protocol::Event& event) {
  std::visit(
      Overloaded{
          [this](const protocol::CodeReady& ready) {
            if (dialog_) dialog_->ShowCode(QString::fromStdString(driver_->Code(ready)), PeerName());
          },
          [this](const protocol::PlacementOpen&) {
            // Accepting only ends the dialog's loop. Open then finds placementOpen_ set and starts
            // the placement outside this call.
            placementOpen_ = true;
            if (dialog_) dialog_->accept();
          },
          [this](const protocol::BattleBegins& begins) {
            const bool host = driver_->Current()->LocalRole() == protocol::Role::Host;
            // A draw is told to both sides, a choice only to the joiner, as the host made it. If
            // the host let the other side begin, LocalFirst is true at the joiner, who reads that
            // the host lets them fire first.
            QString told;
            if (begins.How == protocol::FirstTurnChoice::Draw)
              told = begins.LocalFirst
                         ? QCoreApplication::translate("NetworkPlay", "The fair draw says: you fire first.")
                         : QCoreApplication::translate("NetworkPlay", "The fair draw says: %1 fires first.")
                               .arg(PeerName());
            else if (!host)
              told =
                  begins.LocalFirst
                      ? QCoreApplication::translate("NetworkPlay", "%1 lets you fire first.").arg(PeerName())
                      : QCoreApplication::translate("NetworkPlay", "%1 chose to fire first.").arg(PeerName());
            // Told once this event is handled, so the box's own event loop runs outside the session's call.
            if (!told.isEmpty())
              QTimer::singleShot(0, this, [this, told] { s_.Boxes.Information(told.toStdString()); });
          },
          [this](const protocol::ConnectionInterrupted& lost) {
            CloseInterruption();
            interruption_ = new QMessageBox(
                QMessageBox::Warning, QCoreApplication::applicationName(),
                QCoreApplication::translate(
                    "NetworkPlay",
                    "The connection to %1 is lost: %2\nThe game waits up to a minute for it to come back.")
                    .arg(PeerName(), QString::fromStdString(lost.Why)),
                QMessageBox::NoButton, &s_.Window);
            QPushButton* leave = interruption_->addButton(
                QCoreApplication::translate("NetworkPlay", "&Leave the Game"), QMessageBox::RejectRole);
            connect(leave, &QPushButton::clicked, this, &NetworkPlay::Leave);
            interruption_->setAttribute(Qt::WA_DeleteOnClose);
            interruption_->setWindowModality(Qt::ApplicationModal);
            // Unlike exec(), show() returns at once, so the session can go on and report the
            // connection's return while the box is open.
            interruption_->show();
          },
          [this](const protocol::ConnectionResumed&) { CloseInterruption(); },
          [this](const protocol::PlayedFair& fair) {
            // Results are counted here and not in Ended, so a session that merely ends adds
            // nothing to the scores.
            CountNetworkGame(s_.WorkFolder, s_.Boxes, s_.Words, s_.Sides.HumanName, fair.LocalWon);
          },
          [this](const protocol::SessionEnded& end) { Ended(end); },
          [](const auto&) {},
      },
      event);
}

void NetworkPlay::Ended(const protocol::SessionEnded& end) {
  CloseInterruption();
  // The question about the first turn opens from within the placement, so it is closed before it.
  // Finish then empties game_, which is how PlaceAndCommit knows to stop when its dialog returns.
  if (firstTurn_ && firstTurn_->isVisible()) firstTurn_->reject();
  if (placing_) s_.ClosePlacement();
  Finish();
  if (end.Reason == protocol::EndReason::Finished || end.Reason == protocol::EndReason::LocalLeft) return;
  // A battle cut short no longer says whose turn it is.
  if (s_.Flow.NetworkGame() && s_.State.GameState == 0) {
    s_.MessageLine(
        0, QCoreApplication::translate("NetworkPlay", "The game ends without a result.").toStdString());
    s_.MessageLine(1, {});
    s_.MessageLine(2, {});
  }
  const QString text = QString::fromStdString(end.Text);
  // Shown once the session's call is over: the box's event loop must not run inside it.
  QTimer::singleShot(0, this, [this, text] {
    if (dialog_ && dialog_->isVisible()) dialog_->ShowChoice(text);
    s_.Boxes.Error(text.toStdString());
  });
}

// If LeaveGame reports the end through Ended, Finish runs twice; the second run finds game_ empty
// and has nothing to delete.
void NetworkPlay::Leave() {
  if (!game_) return;
  game_->LeaveGame();
  Finish();
}

// Identity, link and driver stay for the next game. Releasing game_ empties it at once, so the
// tests elsewhere see no game even while the old object waits to be deleted.
void NetworkPlay::Finish() {
  if (driver_) driver_->End();
  publisher_.Withdraw();
  placementOpen_ = false;
  // The network game may be inside its own call here: it goes once that call is over.
  if (protocol::NetworkGame* old = game_.release()) QTimer::singleShot(0, [old] { delete old; });
}

void NetworkPlay::CloseInterruption() {
  if (interruption_) interruption_->close();
}

}  // namespace brinefall
