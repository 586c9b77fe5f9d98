#pragma once
// The encrypted stream between two copies of the game: TLS 1.3 over TCP, IPv4 or IPv6, each side
// showing its own self-signed certificate. Certificates are not checked against any authority; the first
// peer's certificate is remembered instead, and a later stream (after the network dropped) is accepted
// only from that same certificate, so nobody else can take the game over. The host listens on a port of
// every address of the machine and keeps listening for the whole game, so the joining copy can come
// back; the joining copy dials again when asked. What travels on the stream is the session's business:
// this class hands over bytes as they come, bounded by a small read buffer, so a peer that sends a huge
// message costs no more memory than that buffer before the session refuses it.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>

#include "network/Identity.h"

class QSslServer;
class QSslSocket;

namespace brinefall {

class TlsLink : public QObject {
  Q_OBJECT

 public:
  // A stream that is not encrypted this long after the first contact is given up.
  static constexpr int kHandshakeTimeoutMs = 5000;
  // Bytes read from the system at most before the session has taken them.
  static constexpr qint64 kReadBufferBytes = 64 * 1024;

  explicit TlsLink(const NetworkIdentity& identity, QObject* parent = nullptr);
  ~TlsLink() override;

  // Hosting: listens on `port` (0: one the system picks) of every address, IPv4 and IPv6. Empty on
  // success, otherwise the system's reason.
  QString Listen(quint16 port);
  quint16 ListeningPort() const;
  bool IsHost() const { return server_ != nullptr; }

  // Joining: dials `host` (a name or an address) at `port`; Redial does it again after a loss.
  void Connect(const QString& host, quint16 port);
  void Redial();

  // Writes to the current stream; dropped when there is none (the session sends again after a resume).
  void Send(const QByteArray& bytes);
  bool IsUp() const;

  QByteArray OwnCertificate() const;   // DER
  QByteArray PeerCertificate() const;  // DER of the first peer; empty before one
  QString PeerAddress() const;

  // Ends the current stream (the host goes on listening). The peer sees it closed.
  void DropStream();
  // Ends everything: the stream, the listening and any dialling.
  void Close();

 signals:
  // A stream is encrypted and its peer is the game's peer (the first, or the same one again).
  void StreamUp();
  void Received(const QByteArray& bytes);
  // The stream closed or failed, or a dial did not get through; `reason` is the system's words.
  void StreamDown(const QString& reason);

 private:
  void Adopt(QSslSocket* socket);
  void TakePending();
  void Lose(QSslSocket* socket, const QString& reason);

  QSslConfiguration configuration_;
  QByteArray ownCertificate_;
  QByteArray peerCertificate_;
  QSslServer* server_ = nullptr;
  QPointer<QSslSocket> socket_;
  QString host_;
  quint16 port_ = 0;
  QTimer dialTimeout_;
};

}  // namespace brinefall
