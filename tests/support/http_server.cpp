/*
 * Runs a local HTTP server for tests: a worker object owns a QTcpServer on the server's own
 * QThread, and the constructor waits until it listens. Each connection buffers bytes until the
 * blank line that ends the headers, then takes the path from the request line. It asks the owner's
 * answer(), which counts hits and builds the reply under the mutex. Streamed replies are topped up
 * as the socket drains, and the connection is closed when they end.
 */
#include "support/http_server.h"

#include <QMetaObject>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>

namespace testsupport {

class HttpServerWorker : public QObject {
public:
    explicit HttpServerWorker(HttpServer* owner) : owner_(owner) {}

    quint16 listen() {
        server_ = new QTcpServer(this);
        // Port 0 lets the system pick a free port, which serverPort() then reports to the
        // constructor.
        server_->listen(QHostAddress::LocalHost, 0);
        connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_->nextPendingConnection()) serve(s);
        });
        return server_->serverPort();
    }
    void close() {
        if (server_) server_->close();
    }

private:
    void serve(QTcpSocket* socket) {
        // One buffer per connection, freed when the client disconnects.
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            // A request line such as "GET /a HTTP/1.1" splits into three parts, and index 1 gives
            // "/a". Without a second part the path falls back to "/". Only the headers are
            // awaited, and anything after them is dropped with the clear.
            const QList<QByteArray> first = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QStringLiteral("/");
            const HttpServer::Answer a = owner_->answer(path);
            // A silent answer writes nothing and leaves the socket open until the client hangs up.
            if (a.silent) return;
            socket->write(a.bytes);
            if (a.streamed > 0)
                stream(socket, a);
            else
                socket->disconnectFromHost();
        });
    }

    // Sends the rest a piece at a time, whenever the client has taken most
    // of what was sent; a client that hangs up ends it.
    void stream(QTcpSocket* socket, const HttpServer::Answer& a) {
        constexpr qint64 kPiece = 64 * 1024;
        // A 3-byte pattern is repeated 21846 times, giving 65538 bytes, which the truncate cuts to
        // 65536.
        QByteArray piece = a.pattern.isEmpty() ? QByteArray(kPiece, '\0') : a.pattern.repeated(kPiece / a.pattern.size() + 1);
        piece.truncate(kPiece);
        // Shared, so every call of the copied lambda counts down the same total.
        auto left = std::make_shared<qint64>(a.streamed);
        auto more = [socket, piece, left] {
            // Writes only while fewer than four pieces are queued, so at most about five pieces
            // are held at once.
            while (*left > 0 && socket->bytesToWrite() < 4 * kPiece && socket->state() == QAbstractSocket::ConnectedState) {
                const qint64 n = std::min<qint64>(*left, piece.size());
                socket->write(piece.constData(), n);
                *left -= n;
            }
            if (*left == 0) {
                *left = -1;
                socket->disconnectFromHost();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    HttpServer* owner_;
    QTcpServer* server_ = nullptr;
};

HttpServer::HttpServer() {
    auto* worker = new HttpServerWorker(this);
    worker->moveToThread(&thread_);
    worker_ = worker;
    thread_.start();
    QSemaphore ready;
    // The semaphore holds the constructor until port_ is set, so url() is correct as soon as
    // construction returns.
    QMetaObject::invokeMethod(worker, [this, worker, &ready] {
        port_ = worker->listen();
        ready.release();
    });
    ready.acquire();
}

HttpServer::~HttpServer() {
    // The worker is deleted on its own thread, taking its server and sockets with it, before the
    // thread stops.
    QMetaObject::invokeMethod(worker_, [this] { delete worker_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void HttpServer::stop() {
    auto* worker = static_cast<HttpServerWorker*>(worker_);
    QMetaObject::invokeMethod(worker, [worker] { worker->close(); }, Qt::BlockingQueuedConnection);
}

void HttpServer::route(const QString& path, Route r) {
    QMutexLocker lock(&mutex_);
    routes_[path] = std::move(r);
}

QUrl HttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_.load()).arg(path));
}

int HttpServer::hits(const QString& path) const {
    QMutexLocker lock(&mutex_);
    return hits_.value(path);
}

HttpServer::Answer HttpServer::answer(const QString& path) {
    QMutexLocker lock(&mutex_);
    // The count is read before the increment, so the first request gets 0. With two bodies, the
    // third request uses bodies[1].
    const int hit = hits_[path]++;
    Answer a;
    auto it = routes_.constFind(path);
    int status = 404;
    QByteArray body = "not found";
    QByteArray type = "text/plain";
    if (it != routes_.constEnd()) {
        if (it->neverAnswer) {
            a.silent = true;
            return a;
        }
        status = it->status;
        type = it->contentType;
        body = it->bodies.isEmpty() ? it->body : it->bodies.value(std::min<int>(hit, it->bodies.size() - 1));
    }
    // A streamed reply has no Content-Length, so closing the connection marks its end.
    if (it != routes_.constEnd() && it->streamedBytes > 0) {
        a.bytes = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type +
                  "\r\nConnection: close\r\n\r\n";
        a.streamed = it->streamedBytes;
        a.pattern = body;
        return a;
    }
    a.bytes = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type +
              "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return a;
}

}  // namespace testsupport
