/*
 * Keeps at most one current stream, `socket_`, whether it was dialled by Redial or taken from the
 * server by TakePending. Both ways lead to Adopt, which compares the peer's certificate with the
 * remembered one before announcing StreamUp. Failures of the current socket go through Lose, which
 * announces StreamDown; deliberate endings through DropStream or Close stay silent. A socket's
 * handlers are cut before it is aborted, since aborting raises signals of its own.
 */
#include "network/TlsLink.h"

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace brinefall {
namespace {

// Errors that only say the certificate is nobody's but its owner's: expected, since the players check
// the peer by the short code instead.
bool IsAboutTrustOnly(const QList<QSslError>& errors) {
  // One error outside this list rejects the whole set: self-signed alone passes, self-signed and
  // expired does not.
  for (const QSslError& error : errors) {
    switch (error.error()) {
      case QSslError::SelfSignedCertificate:
      case QSslError::SelfSignedCertificateInChain:
      case QSslError::UnableToGetLocalIssuerCertificate:
      case QSslError::UnableToVerifyFirstCertificate:
      case QSslError::CertificateUntrusted:
      case QSslError::HostNameMismatch:
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

TlsLink::TlsLink(const NetworkIdentity& identity, QObject* parent) : QObject(parent) {
  const QSslCertificate certificate(QByteArray::fromStdString(identity.CertificatePem), QSsl::Pem);
  configuration_ = QSslConfiguration::defaultConfiguration();
  configuration_.setLocalCertificate(certificate);
  configuration_.setPrivateKey(
      QSslKey(QByteArray::fromStdString(identity.KeyPem), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey));
  configuration_.setProtocol(QSsl::TlsV1_3OrLater);
  // Each side asks for the other's certificate without asking an authority about it.
  configuration_.setPeerVerifyMode(QSslSocket::QueryPeer);
  configuration_.setCaCertificates({});
  ownCertificate_ = certificate.toDer();
  dialTimeout_.setSingleShot(true);
  dialTimeout_.setInterval(kHandshakeTimeoutMs);
  // Covers dialling only; incoming handshakes are timed by the server itself.
  connect(&dialTimeout_, &QTimer::timeout, this, [this] {
    if (socket_ && !socket_->isEncrypted())
      Lose(socket_, QCoreApplication::translate("Network", "The other computer does not answer."));
  });
}

TlsLink::~TlsLink() {
  Close();
}

QString TlsLink::Listen(quint16 port) {
  delete server_;
  server_ = new QSslServer(this);
  server_->setSslConfiguration(configuration_);
  server_->setHandshakeTimeout(kHandshakeTimeoutMs);
  server_->setMaxPendingConnections(4);
  connect(server_, &QSslServer::pendingConnectionAvailable, this, &TlsLink::TakePending);
  connect(server_, &QSslServer::sslErrors, this, [](QSslSocket* socket, const QList<QSslError>& errors) {
    if (IsAboutTrustOnly(errors)) socket->ignoreSslErrors(errors);
  });
  // QHostAddress::Any is both families on a dual-stack system.
  if (!server_->listen(QHostAddress::Any, port)) {
    // The reason is copied before the server that holds it is deleted; the null pointer then makes
    // IsHost false again.
    const QString reason = server_->errorString();
    delete server_;
    server_ = nullptr;
    return reason;
  }
  return {};
}

quint16 TlsLink::ListeningPort() const {
  return server_ ? server_->serverPort() : 0;
}

void TlsLink::TakePending() {
  // `server_` is tested on each round because Adopt emits StreamUp, and a receiver may close the
  // link.
  while (server_ && server_->hasPendingConnections()) {
    auto* socket = qobject_cast<QSslSocket*>(server_->nextPendingConnection());
    if (!socket) continue;
    Adopt(socket);
  }
}

void TlsLink::Connect(const QString& host, quint16 port) {
  host_ = host;
  port_ = port;
  Redial();
}

void TlsLink::Redial() {
  // No host is set on a link that only listens, or after Close, so a late redial does nothing.
  if (host_.isEmpty()) return;
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
  auto* socket = new QSslSocket(this);
  socket->setSslConfiguration(configuration_);
  socket->setReadBufferSize(kReadBufferBytes);
  // The socket itself is the context here, so Adopt's disconnect from `this` leaves this handler
  // in place.
  connect(socket, &QSslSocket::sslErrors, socket, [socket](const QList<QSslError>& errors) {
    if (IsAboutTrustOnly(errors)) socket->ignoreSslErrors(errors);
  });
  connect(socket, &QSslSocket::encrypted, this, [this, socket] {
    dialTimeout_.stop();
    Adopt(socket);
  });
  connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket] {
    if (!socket->isEncrypted()) Lose(socket, socket->errorString());
  });
  // Set before dialling, because Lose ignores any socket that is not the current one.
  socket_ = socket;
  dialTimeout_.start();
  socket->connectToHostEncrypted(host_, port_);
}

void TlsLink::Adopt(QSslSocket* socket) {
  const QByteArray peer = socket->peerCertificate().toDer();
  // The first peer names the game's peer; a later stream must come from it. A stream while another
  // one is up is a resume from the same peer, which replaces the stream the peer has given up on.
  if (peer.isEmpty() || (!peerCertificate_.isEmpty() && peer != peerCertificate_) ||
      (peerCertificate_.isEmpty() && socket_ && socket_ != socket)) {
    // A refused dial is the current socket and is reported as a loss. A refused incoming stream is
    // dropped silently, so a stranger connecting leaves the running stream untouched.
    if (socket == socket_) {
      Lose(socket, QCoreApplication::translate("Network",
                                               "The other computer is not the one this game started with."));
    } else {
      socket->abort();
      socket->deleteLater();
    }
    return;
  }
  // The replaced stream ends without StreamDown, so a receiver can see two StreamUp signals in a
  // row.
  if (socket_ && socket_ != socket) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
  // Nothing clears this, not even Close: the first peer stays the only one accepted for the life
  // of this object.
  peerCertificate_ = peer;
  socket_ = socket;
  socket->setReadBufferSize(kReadBufferBytes);
  // The dialling's own handlers go; the stream's come.
  socket->disconnect(this);
  connect(socket, &QIODevice::readyRead, this, [this, socket] {
    if (socket == socket_) emit Received(socket->readAll());
  });
  connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
    Lose(socket, QCoreApplication::translate("Network", "The other computer closed the connection."));
  });
  connect(socket, &QAbstractSocket::errorOccurred, this,
          [this, socket] { Lose(socket, socket->errorString()); });
  emit StreamUp();
  // Bytes that arrived before readyRead was connected raise no new signal for themselves, so they
  // are handed over here, after StreamUp has let the session start.
  if (socket->bytesAvailable() > 0) emit Received(socket->readAll());
}

// A remote close can raise both errorOccurred and disconnected; the first to arrive cuts the
// handlers, so the loss is told once. `socket_` is cleared before the signal, so receivers already
// find IsUp false and may dial again.
void TlsLink::Lose(QSslSocket* socket, const QString& reason) {
  if (socket != socket_) return;
  dialTimeout_.stop();
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  socket_ = nullptr;
  emit StreamDown(reason);
}

void TlsLink::Send(const QByteArray& bytes) {
  if (IsUp()) socket_->write(bytes);
}

bool TlsLink::IsUp() const {
  // During a dial `socket_` is set but not yet encrypted, and while closing it has left
  // ConnectedState; both count as down.
  return socket_ && socket_->isEncrypted() && socket_->state() == QAbstractSocket::ConnectedState;
}

QByteArray TlsLink::OwnCertificate() const {
  return ownCertificate_;
}

QByteArray TlsLink::PeerCertificate() const {
  return peerCertificate_;
}

QString TlsLink::PeerAddress() const {
  return socket_ ? socket_->peerAddress().toString() : QString();
}

void TlsLink::DropStream() {
  if (!socket_) return;
  QSslSocket* socket = socket_;
  // Cleared first, so the link counts as down at once while the old socket finishes closing.
  socket_ = nullptr;
  dialTimeout_.stop();
  socket->disconnect(this);
  socket->disconnectFromHost();
  socket->deleteLater();
}

void TlsLink::Close() {
  DropStream();
  // Forgetting the host turns any later Redial into a no-op.
  host_.clear();
  if (server_) {
    server_->close();
    delete server_;
    server_ = nullptr;
  }
}

}  // namespace brinefall
