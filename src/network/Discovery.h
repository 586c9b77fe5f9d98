#pragma once
// Finding games on the local network with DNS-SD over multicast DNS, through Avahi, the desktop's own
// service, on the system bus. A hosting copy publishes an `_brinefall._tcp` service named after its
// player while it waits; a joining copy browses for those services and resolves each one it finds to an
// address and a port. Where there is no system bus or no Avahi the browser says why in plain words, and
// the player types the host's address instead.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

namespace brinefall {

inline constexpr const char* kServiceType = "_brinefall._tcp";

// One game found on the network, resolved.
struct FoundGame {
  QString Name;     // the hosting player's name, as published
  QString Host;     // the host's mDNS name, e.g. "deck.local"
  QString Address;  // an IPv4 or IPv6 address (a link-local one carries its interface: "fe80::1%eth0")
  quint16 Port = 0;
  // What Avahi tells the service apart by.
  int Interface = -1;
  int Protocol = -1;
  QString Domain;
};

// Publishes this copy's game while it hosts; withdrawn when this object goes or Withdraw is called.
class GamePublisher : public QObject {
  Q_OBJECT

 public:
  explicit GamePublisher(QDBusConnection bus, QObject* parent = nullptr);
  ~GamePublisher() override;

  // Empty when the game is published, otherwise why it cannot be (it can still be joined by address).
  QString Publish(const QString& name, quint16 port);
  void Withdraw();
  QString PublishedName() const { return name_; }

 private slots:
  void GroupStateChanged(int state, const QString& error);

 private:
  QString AddAndCommit();

  QDBusConnection bus_;
  QString group_;  // the entry group's object path while published
  QString name_;
  quint16 port_ = 0;
};

// Browses for games and keeps the list of those found and resolved.
class GameBrowser : public QObject {
  Q_OBJECT

 public:
  explicit GameBrowser(QDBusConnection bus, QObject* parent = nullptr);
  ~GameBrowser() override;

  // Empty when browsing has begun, otherwise why the list will stay empty.
  QString Start();
  void Stop();
  const std::vector<FoundGame>& Games() const { return games_; }

 signals:
  void GamesChanged();
  // Browsing stopped working; `reason` says why in the player's language.
  void Failed(const QString& reason);

 private slots:
  void ItemNew(int interface, int protocol, const QString& name, const QString& type, const QString& domain,
               uint flags);
  void ItemRemove(int interface, int protocol, const QString& name, const QString& type,
                  const QString& domain, uint flags);
  void BrowserFailure(const QString& error);

 private:
  QDBusConnection bus_;
  QString browser_;  // the service browser's object path while browsing
  std::vector<FoundGame> games_;
};

// Why Avahi cannot be reached on `bus`, or empty when it answers.
QString WhyNoDiscovery(const QDBusConnection& bus);

}  // namespace brinefall
