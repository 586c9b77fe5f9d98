/*
 * Shows the steps of setting up a network game as three stacked pages above one shared status
 * line: the host and join tabs, a blank waiting page and the code page. ShowChoice, ShowWaiting
 * and ShowCode switch between them, while the player's answers leave as the signals HostAsked,
 * JoinAsked and CodeAnswered. ShowChoice fills in the addresses and starts the browser, and
 * ShowWaiting stops it; the browser's signals lead to ShowFound. Picking a found game only fills
 * the host and port fields, which JoinBtnClick reads, so picked and typed games take the same
 * path.
 */
#include "network/NetworkDlg.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Wording.h"
#include "network/Discovery.h"
#include "platform/DialogParts.h"
#include "platform/Fonts.h"

namespace brinefall {
namespace {

constexpr int kHelpTopic = 13;
// Ports below 1024 normally need extra privileges to listen on under Linux. Both port boxes use
// this range, and it fits quint16, so the casts in the signals lose nothing.
constexpr int kFirstPort = 1024;
constexpr int kLastPort = 65535;
constexpr int kCodePixels = 36;
// Room for the longest texts of every language: the window grows with them, never below this.
constexpr int kLeastWidth = 420;

// These are indexes into pages_ and must match the order of the addWidget calls in the
// constructor.
enum Page { kChoicePage, kWaitingPage, kCodePage };

// The caption without its access key's mark, for screen readers.
QString Plain(QString caption) {
  // `caption` is a copy, so the label keeps its mark: "&Port:" on screen is read out as "Port:".
  return caption.remove(QLatin1Char('&'));
}

QSpinBox* PortBox(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The range has to come before the value. A new QSpinBox stops at 99, so 47474 set first would
  // be cut to 99 and then raised to 1024.
  box->setRange(kFirstPort, kLastPort);
  box->setValue(kDefaultGamePort);
  return box;
}

QLabel* Wrapping(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // These labels can show a peer's name or an error text; in QLabel's automatic format, markup in
  // them would be rendered instead of shown.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

QString ReachableAddresses() {
  // Two lists, so that IPv4 addresses come first whatever order the interfaces are reported in.
  QStringList ipv4, ipv6;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    const auto flags = interface.flags();
    if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack)) continue;
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      const QHostAddress address = entry.ip();
      if (address.protocol() == QAbstractSocket::IPv4Protocol)
        ipv4 << address.toString();
      else if (address.protocol() == QAbstractSocket::IPv6Protocol)
        ipv6 << address.toString();
    }
  }
  // With no address at all this is an empty string, which ShowChoice replaces with a note.
  return (ipv4 + ipv6).join(QLatin1Char('\n'));
}

TNetworkDlg::TNetworkDlg(GameBrowser& browser, HelpViewer& help, QWidget* parent)
    : QDialog(parent, kCloseBoxOnly), browser_(browser), help_(help) {
  setWindowTitle(QCoreApplication::translate("NetworkDlg", "Network Game"));
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
  setMinimumWidth(kLeastWidth);

  tabs_ = new QTabWidget(this);
  tabs_->addTab(BuildHostPage(), QCoreApplication::translate("NetworkDlg", "H&ost a game"));
  tabs_->addTab(BuildJoinPage(), QCoreApplication::translate("NetworkDlg", "&Join a game"));
  tabs_->setAccessibleName(QCoreApplication::translate("NetworkDlg", "Host or join"));
  // Connected only after both tabs exist. Adding the first tab already emits currentChanged, and
  // at that moment joinBtn_ would still be null. The slot keeps Enter on the button of the visible
  // tab.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    (index == 0 ? hostBtn_ : joinBtn_)->setDefault(true);
    (index == 0 ? joinBtn_ : hostBtn_)->setDefault(false);
  });

  // The waiting page is left blank, since its text goes to status_, which stays visible under
  // every page.
  auto* waiting = new QWidget(this);
  pages_ = new QStackedWidget(this);
  pages_->addWidget(tabs_);
  pages_->addWidget(waiting);
  pages_->addWidget(BuildCodePage());

  status_ = Wrapping(QString(), this);
  status_->setAccessibleName(QCoreApplication::translate("NetworkDlg", "Status"));
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  cancelBtn_ = new QPushButton(StandardIcon(QStyle::SP_DialogCancelButton),
                               QCoreApplication::translate("NetworkDlg", "Cancel"), this);
  helpBtn_ = new QPushButton(StandardIcon(QStyle::SP_DialogHelpButton),
                             QCoreApplication::translate("NetworkDlg", "&Help"), this);
  // Without auto-default, focus on Cancel or Help does not make it the button that Enter presses.
  cancelBtn_->setAutoDefault(false);
  helpBtn_->setAutoDefault(false);
  // Cancel ends the dialog through the same reject() as Escape, so whoever opened the window has
  // one outcome to handle.
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpBtn_, &QPushButton::clicked, this, [this] { help_.ShowTopic(kHelpTopic); });
  BindHelpKey(*this, *helpBtn_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancelBtn_);
  buttons->addWidget(helpBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(status_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(&browser_, &GameBrowser::GamesChanged, this, &TNetworkDlg::ShowFound);
  connect(&browser_, &GameBrowser::Failed, this, [this](const QString& why) {
    // Kept in a field and not written straight to the note, because ShowFound rewrites the note
    // whenever the list of games changes.
    browseProblem_ = why;
    ShowFound();
  });
}

// Creates hostPort_, hostBtn_ and addresses_ as well as the page. The address label stays empty
// until ShowChoice fills it.
QWidget* TNetworkDlg::BuildHostPage() {
  auto* page = new QWidget(this);
  hostPort_ = PortBox(page);
  auto* portLabel = new QLabel(QCoreApplication::translate("NetworkDlg", "&Port:"), page);
  // The buddy is what makes the label's access key move the focus to the port box.
  portLabel->setBuddy(hostPort_);
  hostPort_->setAccessibleName(Plain(portLabel->text()));
  hostBtn_ = new QPushButton(QCoreApplication::translate("NetworkDlg", "&Start hosting"), page);
  connect(hostBtn_, &QPushButton::clicked, this,
          [this] { emit HostAsked(static_cast<quint16>(hostPort_->value())); });
  auto* addressesTitle =
      new QLabel(QCoreApplication::translate("NetworkDlg",
                                             "The other player joins at one of this computer's addresses:"),
                 page);
  addressesTitle->setWordWrap(true);
  addresses_ = new QLabel(page);
  addresses_->setTextFormat(Qt::PlainText);
  addresses_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  addresses_->setAccessibleName(Plain(addressesTitle->text()));
  auto* row = new QHBoxLayout;
  row->addWidget(portLabel);
  row->addWidget(hostPort_);
  row->addStretch();
  row->addWidget(hostBtn_);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row);
  layout->addWidget(addressesTitle);
  layout->addWidget(addresses_);
  layout->addStretch();
  return page;
}

QWidget* TNetworkDlg::BuildJoinPage() {
  auto* page = new QWidget(this);
  auto* foundTitle =
      new QLabel(QCoreApplication::translate("NetworkDlg", "&Games on the local network:"), page);
  found_ = new QListWidget(page);
  found_->setAccessibleName(Plain(foundTitle->text()));
  found_->setMinimumHeight(90);
  foundTitle->setBuddy(found_);
  foundNote_ = Wrapping(QString(), page);
  connect(found_, &QListWidget::currentRowChanged, this, &TNetworkDlg::PickFound);
  // Activating a row connects through the host and port fields, which PickFound filled when the
  // row became current.
  connect(found_, &QListWidget::itemActivated, this, [this] { JoinBtnClick(); });
  joinHost_ = new QLineEdit(page);
  joinHost_->setMaxLength(255);  // the longest DNS name
  auto* hostLabel = new QLabel(QCoreApplication::translate("NetworkDlg", "Host &name or address:"), page);
  hostLabel->setBuddy(joinHost_);
  joinHost_->setAccessibleName(Plain(hostLabel->text()));
  joinPort_ = PortBox(page);
  auto* portLabel = new QLabel(QCoreApplication::translate("NetworkDlg", "Po&rt:"), page);
  portLabel->setBuddy(joinPort_);
  joinPort_->setAccessibleName(Plain(portLabel->text()));
  joinBtn_ = new QPushButton(QCoreApplication::translate("NetworkDlg", "Conn&ect"), page);
  connect(joinBtn_, &QPushButton::clicked, this, &TNetworkDlg::JoinBtnClick);
  auto* fields = new QGridLayout;
  fields->addWidget(hostLabel, 0, 0);
  fields->addWidget(joinHost_, 0, 1);
  fields->addWidget(portLabel, 1, 0);
  auto* portRow = new QHBoxLayout;
  portRow->addWidget(joinPort_);
  portRow->addStretch();
  portRow->addWidget(joinBtn_);
  fields->addLayout(portRow, 1, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(foundTitle);
  layout->addWidget(found_);
  layout->addWidget(foundNote_);
  layout->addLayout(fields);
  return page;
}

QWidget* TNetworkDlg::BuildCodePage() {
  auto* page = new QWidget(this);
  codeTitle_ = Wrapping(QCoreApplication::translate("NetworkDlg", "The code of this game:"), page);
  code_ = new QLabel(page);
  code_->setTextFormat(Qt::PlainText);
  code_->setFont(PixelFont(QStringLiteral("Courier New"), kCodePixels, true));
  code_->setAlignment(Qt::AlignCenter);
  code_->setAccessibleName(Plain(codeTitle_->text()));
  question_ = Wrapping(QString(), page);
  sameBtn_ = new QPushButton(QCoreApplication::translate("NetworkDlg", "Sa&me code"), page);
  differentBtn_ = new QPushButton(QCoreApplication::translate("NetworkDlg", "&Different code"), page);
  // Neither answers an Enter meant for something else: Space, a click or the access key answer.
  sameBtn_->setAutoDefault(false);
  differentBtn_->setAutoDefault(false);
  // An answer is only emitted. The page stays as it is until the owner calls ShowCodeAnswered or
  // one of the other Show methods, or closes the window.
  connect(sameBtn_, &QPushButton::clicked, this, [this] { emit CodeAnswered(true); });
  connect(differentBtn_, &QPushButton::clicked, this, [this] { emit CodeAnswered(false); });
  auto* answers = new QHBoxLayout;
  answers->addStretch();
  answers->addWidget(sameBtn_);
  answers->addWidget(differentBtn_);
  answers->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(codeTitle_);
  layout->addWidget(code_);
  layout->addWidget(question_);
  layout->addLayout(answers);
  return page;
}

void TNetworkDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Without a parent there is nothing to centre on, and the placement is left to the window
  // system.
  if (parentWidget()) CentreOn(*this, parentWidget()->frameGeometry());
}

void TNetworkDlg::ShowChoice(const QString& why) {
  // Read again on each return to this page, since the computer may have changed networks in the
  // meantime.
  addresses_->setText(ReachableAddresses());
  if (addresses_->text().isEmpty())
    addresses_->setText(QCoreApplication::translate("NetworkDlg", "(none: this computer is on no network)"));
  // Start returns an empty string on success, which also clears the problem of an earlier attempt.
  // ShowFound has to follow, as it reads browseProblem_.
  browseProblem_ = browser_.Start();
  ShowFound();
  // An empty `why` wipes whatever the previous step left in the status line.
  status_->setText(why);
  pages_->setCurrentIndex(kChoicePage);
  hostBtn_->setEnabled(true);
  joinBtn_->setEnabled(true);
  (tabs_->currentIndex() == 0 ? hostBtn_ : joinBtn_)->setDefault(true);
  tabs_->setFocus();
}

void TNetworkDlg::ShowWaiting(const QString& text) {
  // The list is of no use once a game is being hosted or joined; ShowChoice starts browsing again.
  browser_.Stop();
  status_->setText(text);
  pages_->setCurrentIndex(kWaitingPage);
  // The button that had the focus is now on a hidden page, so the focus moves to the one useful
  // action left.
  cancelBtn_->setFocus();
}

void TNetworkDlg::ShowCode(const QString& code, const QString& peerName) {
  code_->setText(code);
  question_->setText(
      QCoreApplication::translate("NetworkDlg", "Does %1's screen show the same code? Read it to each other.")
          .arg(peerName));
  status_->clear();
  // ShowCodeAnswered may have disabled Same in an earlier round of this same window.
  sameBtn_->setEnabled(true);
  differentBtn_->setEnabled(true);
  pages_->setCurrentIndex(kCodePage);
  // Neither tab button stays the default, so Enter has no default button to press while the code
  // is compared. ShowChoice gives the default back to the visible tab's button.
  hostBtn_->setDefault(false);
  joinBtn_->setDefault(false);
  sameBtn_->setFocus();
}

void TNetworkDlg::ShowCodeAnswered(const QString& peerName) {
  // A yes can be given once. Different stays enabled, so the player can still emit
  // CodeAnswered(false) while waiting, and it takes the focus that the disabled button loses.
  sameBtn_->setEnabled(false);
  status_->setText(QCoreApplication::translate("NetworkDlg", "Waiting for %1 to answer…").arg(peerName));
  differentBtn_->setFocus();
}

void TNetworkDlg::ShowFound() {
  // Taken before the list is emptied, because clear() drops the current row. If there was one,
  // PickFound is called with row -1 and returns at once, so the host and port fields keep their
  // text.
  const int current = found_->currentRow();
  found_->clear();
  // The three values go into one arg() call, which replaces the markers in a single pass. A player
  // named "%2" is therefore listed by that name; with chained calls the host would be put in its
  // place.
  for (const FoundGame& game : browser_.Games())
    found_->addItem(QCoreApplication::translate("NetworkDlg", "%1 (%2, port %3)")
                        .arg(game.Name, game.Host, QString::number(game.Port)));
  // A list that has shrunk past the old row, say row 2 with two games left, is left without this
  // selection.
  if (current >= 0 && current < found_->count()) found_->setCurrentRow(current);
  // A browsing problem comes first and is shown even when games are still listed. Otherwise the
  // note appears only for an empty list.
  if (!browseProblem_.isEmpty())
    foundNote_->setText(QString::fromStdString(
        Sentences(browseProblem_.toStdString(),
                  QCoreApplication::translate("NetworkDlg", "Type the other computer's address below.")
                      .toStdString())));
  else if (browser_.Games().empty())
    foundNote_->setText(QCoreApplication::translate(
        "NetworkDlg", "No game found yet. Games hosted on this network appear here."));
  else
    foundNote_->clear();
}

void TNetworkDlg::PickFound() {
  const int row = found_->currentRow();
  // The row is -1 when nothing is selected. Any other row is an index into Games(), because
  // ShowFound adds the items in that order.
  if (row < 0 || row >= static_cast<int>(browser_.Games().size())) return;
  const FoundGame& game = browser_.Games()[static_cast<std::size_t>(row)];
  // The resolved address is used, not the host name shown in the list, so connecting needs no
  // further mDNS lookup and a link-local address keeps its interface.
  joinHost_->setText(game.Address);
  joinPort_->setValue(game.Port);
}

void TNetworkDlg::JoinBtnClick() {
  // Spaces around a pasted address are dropped, and a field of nothing but spaces counts as empty.
  // No other check is made here, so a mistyped name is passed on.
  const QString host = joinHost_->text().trimmed();
  if (host.isEmpty()) {
    status_->setText(
        QCoreApplication::translate("NetworkDlg", "Type the other computer's name or address first."));
    joinHost_->setFocus();
    return;
  }
  // The page does not change here; the receiver of the signal is expected to call ShowWaiting, or
  // ShowChoice with a reason.
  emit JoinAsked(host, static_cast<quint16>(joinPort_->value()));
}

}  // namespace brinefall
