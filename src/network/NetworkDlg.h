#pragma once
// The Network Game window: host a game on a port of this computer (its addresses shown, so the other
// player can type one), or join one, picked from the games found on the local network or typed in as a
// host name or address and a port. Once the two copies have met it shows the short code both screens
// must agree on and asks the player whether the other screen shows the same. The window only asks and
// shows: whoever opened it does the networking and tells it what happened.

#include <QDialog>
#include <QString>

#include "core/Desktop.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;

namespace brinefall {

class GameBrowser;

// The port a game is hosted on unless the player changes it.
inline constexpr int kDefaultGamePort = 47474;

class TNetworkDlg : public QDialog {
  Q_OBJECT

 public:
  TNetworkDlg(GameBrowser& browser, HelpViewer& help, QWidget* parent = nullptr);

  // Back to the choice of hosting or joining, the list browsed afresh; `why` (may be empty) is shown.
  void ShowChoice(const QString& why = {});
  // Between the choice and the code: waiting for the other copy, saying what for.
  void ShowWaiting(const QString& text);
  // The two copies have met: the code, and the question.
  void ShowCode(const QString& code, const QString& peerName);
  // This player said yes; the other player's answer is awaited.
  void ShowCodeAnswered(const QString& peerName);

  QTabWidget* Tabs() const { return tabs_; }
  QSpinBox* HostPort() const { return hostPort_; }
  QLabel* Addresses() const { return addresses_; }
  QPushButton* HostBtn() const { return hostBtn_; }
  QListWidget* FoundGames() const { return found_; }
  QLabel* FoundNote() const { return foundNote_; }
  QLineEdit* JoinHost() const { return joinHost_; }
  QSpinBox* JoinPort() const { return joinPort_; }
  QPushButton* JoinBtn() const { return joinBtn_; }
  QLabel* Status() const { return status_; }
  QLabel* Code() const { return code_; }
  QPushButton* SameBtn() const { return sameBtn_; }
  QPushButton* DifferentBtn() const { return differentBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }
  QPushButton* HelpBtn() const { return helpBtn_; }

 signals:
  void HostAsked(quint16 port);
  void JoinAsked(const QString& host, quint16 port);
  void CodeAnswered(bool same);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildHostPage();
  QWidget* BuildJoinPage();
  QWidget* BuildCodePage();
  void ShowFound();
  void PickFound();
  void JoinBtnClick();

  GameBrowser& browser_;
  HelpViewer& help_;
  QString browseProblem_;
  QStackedWidget* pages_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QSpinBox* hostPort_ = nullptr;
  QLabel* addresses_ = nullptr;
  QPushButton* hostBtn_ = nullptr;
  QListWidget* found_ = nullptr;
  QLabel* foundNote_ = nullptr;
  QLineEdit* joinHost_ = nullptr;
  QSpinBox* joinPort_ = nullptr;
  QPushButton* joinBtn_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* codeTitle_ = nullptr;
  QLabel* code_ = nullptr;
  QLabel* question_ = nullptr;
  QPushButton* sameBtn_ = nullptr;
  QPushButton* differentBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QPushButton* helpBtn_ = nullptr;
};

// This computer's addresses a friend can reach it at, one a line: IPv4 first, then IPv6; loopback and
// interfaces that are down are left out.
QString ReachableAddresses();

}  // namespace brinefall
