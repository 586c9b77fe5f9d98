/*
 * Announces a game on the local network and lists the games announced there, both through D-Bus
 * calls to the Avahi daemon. The publisher holds one entry group and the browser one service
 * browser; the object path each keeps is both the address for further calls and the sign that
 * there is something to free. Publish and Start first drop what was there before, then return an
 * empty string on success or a translated reason. Calls wait for the daemon's reply, except the
 * resolving of a found game, whose answer may arrive after the browsing has stopped and is
 * therefore checked against the browser's path.
 */
#include "network/Discovery.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHostAddress>
#include <QNetworkInterface>
#include <algorithm>

namespace brinefall {
namespace {

const QString kAvahi = QStringLiteral("org.freedesktop.Avahi");
const QString kServer = QStringLiteral("org.freedesktop.Avahi.Server");
// Browsing needs this interface for its Prepare call, which makes a browser without starting it.
const QString kServer2 = QStringLiteral("org.freedesktop.Avahi.Server2");
const QString kEntryGroup = QStringLiteral("org.freedesktop.Avahi.EntryGroup");
const QString kServiceBrowser = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
constexpr int kAnyInterface = -1;
constexpr int kAnyProtocol = -1;
// The entry group state in which another service holds the name.
constexpr int kGroupCollision = 3;
constexpr int kServiceNameMax = 63;  // bytes of a DNS label

// Only builds the message; the caller decides whether to send it with a wait or without.
QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(kAvahi, path, interface, method);
  message.setArguments(arguments);
  return message;
}

// A DNS label holds at most 63 bytes: the name is cut at a whole character.
QString AsServiceName(const QString& name) {
  // The length is measured in UTF-8 bytes, not characters: 40 times "é" is 80 bytes and is cut to
  // 31 characters, 62 bytes.
  QString cut = name;
  while (cut.toUtf8().size() > kServiceNameMax) cut.chop(1);
  return cut.isEmpty() ? QStringLiteral("Brinefall Sea") : cut;
}

// Tells Qt D-Bus about the list of byte arrays that AddService takes as its last argument. Both
// constructors call it; registering the type again does no harm.
void RegisterTypes() {
  qDBusRegisterMetaType<QList<QByteArray>>();
}

}  // namespace

// An empty result means that discovery can be used. The connection is tested first because an
// unconnected bus has no interface object to ask.
QString WhyNoDiscovery(const QDBusConnection& bus) {
  if (!bus.isConnected())
    return QCoreApplication::translate(
        "Discovery", "Games on the local network cannot be listed: the system's message bus is not running.");
  const QDBusConnectionInterface* daemon = bus.interface();
  // When the question itself fails, value() is false, so that counts as Avahi not running.
  if (!daemon || !daemon->isServiceRegistered(kAvahi).value())
    return QCoreApplication::translate(
        "Discovery",
        "Games on the local network cannot be listed: Avahi, the service that finds them, is not running.");
  return {};
}

GamePublisher::GamePublisher(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
  RegisterTypes();
}

// The bus connection can outlive this object, so the announcement has to be taken back here.
GamePublisher::~GamePublisher() {
  Withdraw();
}

QString GamePublisher::Publish(const QString& name, quint16 port) {
  Withdraw();
  if (!bus_.isConnected())
    return QCoreApplication::translate(
        "Discovery",
        "The game is not announced on the local network: the system's message bus is not running.");
  // Only whether there is a reason matters here: the text itself speaks of listing games, not of
  // announcing one.
  if (!WhyNoDiscovery(bus_).isEmpty())
    return QCoreApplication::translate("Discovery",
                                       "The game is not announced on the local network: Avahi, the service "
                                       "that announces it, is not running.");
  const QDBusMessage reply = bus_.call(Call(QStringLiteral("/"), kServer, QStringLiteral("EntryGroupNew")));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return QCoreApplication::translate("Discovery",
                                       "The game could not be published on the local network: %1")
        .arg(reply.errorMessage());
  // From here the daemon holds a group for this object, and Withdraw has something to free.
  group_ = reply.arguments().at(0).value<QDBusObjectPath>().path();
  // Connected before the service is committed, so that a name collision reported right afterwards
  // is heard.
  bus_.connect(kAvahi, group_, kEntryGroup, QStringLiteral("StateChanged"), this,
               SLOT(GroupStateChanged(int, QString)));
  // Kept as members because a collision adds the service again, with the same port under another
  // name.
  name_ = AsServiceName(name);
  port_ = port;
  return AddAndCommit();
}

QString GamePublisher::AddAndCommit() {
  // Avahi expects exact D-Bus types: signed interface and protocol, unsigned flags, a 16-bit port.
  // The port is wrapped as a quint16 because a plain QVariant would carry it as a wider integer.
  const QVariantList service = {kAnyInterface,
                                kAnyProtocol,
                                0u,
                                name_,
                                QString::fromLatin1(kServiceType),
                                QString(),
                                QString(),
                                QVariant::fromValue<quint16>(port_),
                                QVariant::fromValue(QList<QByteArray>{QByteArrayLiteral("protocol=1")})};
  // The order matters: the group announces nothing until Commit, and a refused AddService returns
  // before Commit is sent.
  for (const auto& [method, arguments] : {std::pair{QStringLiteral("AddService"), service},
                                          std::pair{QStringLiteral("Commit"), QVariantList()}}) {
    const QDBusMessage reply = bus_.call(Call(group_, kEntryGroup, method, arguments));
    if (reply.type() != QDBusMessage::ReplyMessage) {
      // Frees the group, so a failed attempt leaves nothing behind. `reply` is a message of its
      // own and still holds the error of the call that failed.
      Withdraw();
      return QCoreApplication::translate("Discovery",
                                         "The game could not be published on the local network: %1")
          .arg(reply.errorMessage());
    }
  }
  return {};
}

void GamePublisher::GroupStateChanged(int state, const QString&) {
  if (state != kGroupCollision) return;
  // Another service has the name: Avahi proposes the next free one ("Anna #2").
  const QDBusMessage alternative =
      bus_.call(Call(QStringLiteral("/"), kServer, QStringLiteral("GetAlternativeServiceName"), {name_}));
  if (alternative.type() != QDBusMessage::ReplyMessage || alternative.arguments().isEmpty()) return;
  name_ = alternative.arguments().at(0).toString();
  // Reset empties the group but keeps its path, so the signal connection still holds and the
  // service is added once, under the new name. If that name is taken too, the signal comes again
  // and the next one is tried.
  bus_.call(Call(group_, kEntryGroup, QStringLiteral("Reset")));
  AddAndCommit();
}

void GamePublisher::Withdraw() {
  // An empty path means nothing is published, which lets Publish, a failed AddAndCommit and the
  // destructor call this without asking first.
  if (group_.isEmpty()) return;
  // Disconnected before the group is freed, so that no state change of a dropped group reaches
  // GroupStateChanged. The path is cleared last because both calls need it.
  bus_.disconnect(kAvahi, group_, kEntryGroup, QStringLiteral("StateChanged"), this,
                  SLOT(GroupStateChanged(int, QString)));
  bus_.call(Call(group_, kEntryGroup, QStringLiteral("Free")));
  group_.clear();
}

GameBrowser::GameBrowser(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
  RegisterTypes();
}

GameBrowser::~GameBrowser() {
  Stop();
}

QString GameBrowser::Start() {
  Stop();
  if (QString why = WhyNoDiscovery(bus_); !why.isEmpty()) return why;
  // Prepared first and started once its signals are heard, so no game found at once is missed.
  const QDBusMessage reply =
      bus_.call(Call(QStringLiteral("/"), kServer2, QStringLiteral("ServiceBrowserPrepare"),
                     {kAnyInterface, kAnyProtocol, QString::fromLatin1(kServiceType), QString(), 0u}));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return QCoreApplication::translate("Discovery", "Games on the local network cannot be listed: %1")
        .arg(reply.errorMessage());
  browser_ = reply.arguments().at(0).value<QDBusObjectPath>().path();
  // The connections are tied to this browser's path, so Stop must undo them with the same path
  // before it forgets it.
  bus_.connect(kAvahi, browser_, kServiceBrowser, QStringLiteral("ItemNew"), this,
               SLOT(ItemNew(int, int, QString, QString, QString, uint)));
  bus_.connect(kAvahi, browser_, kServiceBrowser, QStringLiteral("ItemRemove"), this,
               SLOT(ItemRemove(int, int, QString, QString, QString, uint)));
  bus_.connect(kAvahi, browser_, kServiceBrowser, QStringLiteral("Failure"), this,
               SLOT(BrowserFailure(QString)));
  const QDBusMessage started = bus_.call(Call(browser_, kServiceBrowser, QStringLiteral("Start")));
  if (started.type() != QDBusMessage::ReplyMessage) {
    const QString why =
        QCoreApplication::translate("Discovery", "Games on the local network cannot be listed: %1")
            .arg(started.errorMessage());
    // Undoes the connections and frees the prepared browser, so that after a failed start browser_
    // is empty again.
    Stop();
    return why;
  }
  return {};
}

void GameBrowser::Stop() {
  if (browser_.isEmpty()) return;
  bus_.disconnect(kAvahi, browser_, kServiceBrowser, QStringLiteral("ItemNew"), this,
                  SLOT(ItemNew(int, int, QString, QString, QString, uint)));
  bus_.disconnect(kAvahi, browser_, kServiceBrowser, QStringLiteral("ItemRemove"), this,
                  SLOT(ItemRemove(int, int, QString, QString, QString, uint)));
  bus_.disconnect(kAvahi, browser_, kServiceBrowser, QStringLiteral("Failure"), this,
                  SLOT(BrowserFailure(QString)));
  bus_.call(Call(browser_, kServiceBrowser, QStringLiteral("Free")));
  // Also makes answers still on their way fail the path comparison in ItemNew, so they cannot fill
  // the list just emptied.
  browser_.clear();
  games_.clear();
  emit GamesChanged();
}

// The signal brings a name but no address or port, so the daemon is asked to resolve it. The game
// enters the list only with the answer, and the event loop runs on meanwhile.
void GameBrowser::ItemNew(int interface, int protocol, const QString& name, const QString& type,
                          const QString& domain, uint) {
  // Copied now, because browser_ may be empty or name another browser when the answer comes.
  const QString browser = browser_;
  auto* watcher = new QDBusPendingCallWatcher(
      bus_.asyncCall(Call(QStringLiteral("/"), kServer, QStringLiteral("ResolveService"),
                          {interface, protocol, name, type, domain, kAnyProtocol, 0u})),
      this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, browser] {
    // Deleted later, since the watcher is still sending the signal that runs this code.
    watcher->deleteLater();
    const QDBusMessage reply = watcher->reply();
    // Answers to a browsing that has since stopped, and failed resolutions, add nothing.
    if (browser != browser_ || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 9)
      return;
    // The answer holds interface, protocol, name, type, domain, host, address protocol, address
    // and port in this order. The port is at index 8, hence the test for at least 9 values.
    const QVariantList a = reply.arguments();
    FoundGame game;
    game.Interface = a.at(0).toInt();
    game.Protocol = a.at(1).toInt();
    game.Name = a.at(2).toString();
    game.Domain = a.at(4).toString();
    game.Host = a.at(5).toString();
    QHostAddress address(a.at(7).toString());
    if (address.isNull()) return;
    // A link-local address is only reachable through the interface it was found on.
    if (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal())
      address.setScopeId(QNetworkInterface::interfaceNameFromIndex(game.Interface));
    // The text keeps the interface of a link-local address, as in "fe80::1%eth0", so that it can
    // be dialled as it stands.
    game.Address = address.toString();
    game.Port = static_cast<quint16>(a.at(8).toUInt());
    // Host, address and port are left out, so a game resolved anew replaces its entry instead of
    // doubling it. One game seen over IPv4 and IPv6 makes two entries, each removed by its own
    // ItemRemove.
    const auto same = [&game](const FoundGame& g) {
      return g.Interface == game.Interface && g.Protocol == game.Protocol && g.Name == game.Name &&
             g.Domain == game.Domain;
    };
    const auto found = std::find_if(games_.begin(), games_.end(), same);
    if (found != games_.end())
      *found = game;
    else
      games_.push_back(game);
    emit GamesChanged();
  });
}

void GameBrowser::ItemRemove(int interface, int protocol, const QString& name, const QString&,
                             const QString& domain, uint) {
  const auto gone = std::remove_if(games_.begin(), games_.end(), [&](const FoundGame& g) {
    return g.Interface == interface && g.Protocol == protocol && g.Name == name && g.Domain == domain;
  });
  // A game that could not be resolved has no entry; its removal changes nothing and sends no
  // signal.
  if (gone == games_.end()) return;
  games_.erase(gone, games_.end());
  emit GamesChanged();
}

// Only passes the reason on: browser_ and the games found so far stay until Stop or the next
// Start.
void GameBrowser::BrowserFailure(const QString& error) {
  emit Failed(
      QCoreApplication::translate("Discovery", "Games on the local network cannot be listed: %1").arg(error));
}

}  // namespace brinefall
