#include "generation/http_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace vitrine {

namespace {
// What the network layer may hold for a reply before the reply is read: the
// transfer waits rather than piling up an answer that may be refused.
constexpr qint64 kReadBufferBytes = 256 * 1024;
}  // namespace

void httpGet(QNetworkAccessManager& network, const QUrl& url, const FetchLimits& limits, QObject* context,
             std::function<void(const FetchResult&)> done) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // The transfer timeout restarts with every byte; the timer below bounds the whole answer.
    request.setTransferTimeout(limits.timeoutMs);
    QNetworkReply* reply = network.get(request);
    reply->setReadBufferSize(kReadBufferBytes);

    struct State {
        QByteArray body;
        QString error;
        bool finished = false;
    };
    auto state = std::make_shared<State>();

    auto fail = [reply, state](const QString& why) {
        if (state->error.isEmpty()) state->error = why;
        reply->abort();
    };

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [fail] { fail(QStringLiteral("timed out")); });
    deadline->start(limits.timeoutMs);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limits, fail] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes) fail(QStringLiteral("too large"));
    });
    // Appends what arrived unless it would pass the cap: an answer too large
    // is refused before its excess is ever held.
    auto take = [reply, state, limits, fail] {
        const qint64 available = reply->bytesAvailable();
        if (available <= 0) return;
        const qint64 had = state->body.size();
        if (had + available > limits.maxBytes) {
            fail(QStringLiteral("too large"));
            return;
        }
        state->body.resize(had + available);
        const qint64 got = reply->read(state->body.data() + had, available);
        state->body.resize(had + std::max<qint64>(got, 0));
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [state, take] {
        if (state->error.isEmpty()) take();
    });

    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, state, guard, take, done = std::move(done)] {
        reply->deleteLater();
        if (!guard) return;
        FetchResult result;
        if (state->error.isEmpty()) take();
        if (state->error.isEmpty()) {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() != QNetworkReply::NoError)
                state->error = reply->errorString();
            else if (status < 200 || status > 299)
                state->error = QStringLiteral("HTTP status %1").arg(status);
        }
        result.ok = state->error.isEmpty();
        result.error = state->error;
        if (result.ok) result.body = std::move(state->body);
        done(result);
    });
    // The caller went away: stop the transfer, nobody waits for it.
    QObject::connect(context, &QObject::destroyed, reply, [reply] {
        reply->abort();
        reply->deleteLater();
    });
}

}  // namespace vitrine
