/*
 * Keeps one running instance per user on POSIX through a lock file and a local server that share
 * the name from NomeInstancia. Primeira takes the lock without waiting; whoever gets it removes a
 * server left behind and listens, and whoever fails sends "mostrar\n" to the server and reports
 * false. Each connection that arrives with that request makes the first instance emit
 * MostrarPedido, and the connection is then closed and deleted.
 */
#include "main-window/InstanciaUnica.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace zq::janela {
namespace {

// Limit in milliseconds for each step of the second instance's talk with the server: connecting,
// writing and disconnecting.
constexpr int kEsperaMs = 2000;
const QByteArray kPedidoMostrar = QByteArrayLiteral("mostrar\n");

}  // namespace

struct TInstanciaUnica::TEstado {
    TEstado(const QString& nome, const QString& pasta)
        : nomeServidor(NomeInstancia(nome)), trava(QDir(pasta).filePath(nomeServidor + QStringLiteral(".lock"))) {}
    QString nomeServidor;
    QLockFile trava;
    std::unique_ptr<QLocalServer> servidor;
};

// The user id is appended so that each user gets a separate lock and server.
QString NomeInstancia(const QString& programa) { return programa + QStringLiteral("-%1").arg(::getuid()); }

TInstanciaUnica::TInstanciaUnica(const QString& nome, const QString& pasta)
    : estado_(std::make_unique<TEstado>(nome, pasta)) {
    estado_->trava.setStaleLockTime(0);  // a lock is stale only when its process is gone
}

TInstanciaUnica::~TInstanciaUnica() = default;

bool TInstanciaUnica::Primeira() {
    // A zero timeout: a held lock answers at once and never waits for the other instance.
    if (!estado_->trava.tryLock(0)) {
        QLocalSocket conexao;
        conexao.connectToServer(estado_->nomeServidor);
        // When the server cannot be reached within the limit, this start still reports false,
        // without having asked for the window.
        if (!conexao.waitForConnected(kEsperaMs)) return false;
        conexao.write(kPedidoMostrar);
        conexao.waitForBytesWritten(kEsperaMs);
        conexao.disconnectFromServer();
        if (conexao.state() != QLocalSocket::UnconnectedState) conexao.waitForDisconnected(kEsperaMs);
        return false;
    }
    // A server left by a crashed first instance would refuse the name.
    QLocalServer::removeServer(estado_->nomeServidor);
    estado_->servidor = std::make_unique<QLocalServer>();
    QLocalServer* servidor = estado_->servidor.get();
    // UserAccessOption lets only the same user connect to the socket.
    servidor->setSocketOptions(QLocalServer::UserAccessOption);
    connect(servidor, &QLocalServer::newConnection, this, [this, servidor] {
        // Takes every pending connection, since one signal can stand for several.
        while (QLocalSocket* conexao = servidor->nextPendingConnection()) {
            connect(conexao, &QLocalSocket::readyRead, this, [this, conexao] {
                // A read that does not contain the full request emits nothing, yet the connection
                // is still closed.
                if (conexao->readAll().contains(kPedidoMostrar)) emit MostrarPedido();
                conexao->disconnectFromServer();
            });
            // Each connection is deleted once it has disconnected.
            connect(conexao, &QLocalSocket::disconnected, conexao, &QObject::deleteLater);
        }
    });
    servidor->listen(estado_->nomeServidor);
    return true;
}

// The server's request reaches the window through MostrarPedido.
void TInstanciaUnica::DefinirJanela(QWidget&) {}

}  // namespace zq::janela
