/*
 * Starts headless Chromium as a child process with its DevTools pipe, where it reads commands on
 * descriptor 3 and writes replies and events on descriptor 4, each message a JSON object ended by
 * a NUL byte. The constructor attaches to a page target and keeps the session id; started() is
 * true only once that id is known. call sends one command and reads until the reply carrying its
 * id, keeping partial data in pending_ between calls; open, evaluate and the mouse methods are
 * built on it. Failures are reported with ADD_FAILURE and an empty result instead of throwing, and
 * the destructor ends the whole process group.
 */
#include "support/chromium.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {
using namespace Qt::StringLiterals;

Chromium::Chromium(const QString& profileDir, int width, int height) {
    int down[2], up[2];  // down: we write, the browser reads fd 3; up: the browser writes fd 4
    // O_CLOEXEC keeps the pipe ends from staying open in the browser; dup2 below gives descriptors
    // 3 and 4 without that flag, so only they survive execv. If a pipe cannot be made, the object
    // stays unstarted.
    if (pipe2(down, O_CLOEXEC) != 0 || pipe2(up, O_CLOEXEC) != 0) return;
    const std::vector<std::string> args = {
        CHROMIUM_EXECUTABLE, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--remote-debugging-pipe", "--user-data-dir=" + profileDir.toStdString(),
        "--window-size=" + std::to_string(width) + "," + std::to_string(height), "about:blank"};
    pid_ = fork();
    if (pid_ == 0) {
        // A group of its own lets the destructor kill the browser and all its helper processes by
        // negative pid.
        setpgid(0, 0);  // the browser and its helpers in a group of their own
        dup2(down[0], 3);
        dup2(up[1], 4);
        const int null = ::open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Output is sent to /dev/null; 127 is the exit status when execv fails.
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent closes the child's ends, so a read returns 0 once the browser exits.
    close(down[0]);
    close(up[1]);
    toBrowser_ = down[1];
    fromBrowser_ = up[0];
    // A failed fork still leaves both descriptors set, so the destructor closes them.
    if (pid_ < 0) return;

    // The page the browser opened with.
    const QJsonObject targets = call(u"Target.getTargets"_s, {}, false);
    QString target;
    // When several pages exist, the last one listed is used.
    for (const QJsonValue& t : targets[u"targetInfos"_s].toArray())
        if (t[u"type"_s].toString() == u"page"_s) target = t[u"targetId"_s].toString();
    if (target.isEmpty())
        target = call(u"Target.createTarget"_s, {{u"url"_s, u"about:blank"_s}}, false)[u"targetId"_s].toString();
    // flatten lets page commands travel over the same pipe, tagged with the session id.
    session_ = call(u"Target.attachToTarget"_s, {{u"targetId"_s, target}, {u"flatten"_s, true}}, false)[u"sessionId"_s]
                   .toString();
    if (!session_.isEmpty()) call(u"Page.enable"_s, {});
}

Chromium::~Chromium() {
    if (toBrowser_ >= 0) close(toBrowser_);
    if (fromBrowser_ >= 0) close(fromBrowser_);
    // Without a child there is nothing to stop.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    QDeadlineTimer deadline(5000);
    // SIGTERM gets up to 5 seconds, checked every 20 ms; after that the group is killed and waited
    // for.
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            kill(-pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            break;
        }
        QThread::msleep(20);
    }
    // Sent to the group even after a clean exit, for helpers still alive.
    kill(-pid_, SIGKILL);  // helpers the browser left behind
}

QJsonObject Chromium::call(const QString& method, const QJsonObject& params, bool inPage, int timeoutMs) {
    // Page commands need the session; a failed pipe setup leaves toBrowser_ at -1.
    if (toBrowser_ < 0 || (inPage && session_.isEmpty())) {
        ADD_FAILURE() << "the browser is not running: " << method.toStdString();
        return {};
    }
    // Increasing ids are what lets a reply be matched to its command.
    const int id = nextId_++;
    QJsonObject message{{u"id"_s, id}, {u"method"_s, method}, {u"params"_s, params}};
    if (inPage) message[u"sessionId"_s] = session_;
    QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // The pipe protocol ends every message with a NUL byte.
    bytes.append('\0');
    // write may accept only part of the bytes, so the loop goes on from where it stopped.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = write(toBrowser_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0) {
            ADD_FAILURE() << "cannot write to the browser";
            return {};
        }
        done += n;
    }
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        qsizetype end;
        // Complete messages already buffered are read first, because an earlier read may already
        // hold this reply.
        while ((end = pending_.indexOf('\0')) >= 0) {
            const QJsonObject reply = QJsonDocument::fromJson(pending_.left(end)).object();
            pending_.remove(0, end + 1);
            // Events and replies with other ids are thrown away, so they are never seen later.
            if (reply[u"id"_s].toInt() != id) continue;  // events and late replies
            if (reply.contains(u"error"_s)) {
                ADD_FAILURE() << method.toStdString() << ": "
                              << QJsonDocument(reply[u"error"_s].toObject()).toJson().toStdString();
                return {};
            }
            return reply[u"result"_s].toObject();
        }
        pollfd p{fromBrowser_, POLLIN, 0};
        // One deadline covers the whole wait: with 30000 ms and 12 s spent reading events, poll
        // waits at most 18000 ms.
        const int wait = static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
        if (poll(&p, 1, wait) <= 0) {
            ADD_FAILURE() << "no answer from the browser to " << method.toStdString();
            return {};
        }
        char chunk[65536];
        // A message cut off by the read stays in pending_ until its NUL arrives.
        const ssize_t n = read(fromBrowser_, chunk, sizeof chunk);
        if (n <= 0) {
            ADD_FAILURE() << "the browser went away during " << method.toStdString();
            return {};
        }
        pending_.append(chunk, n);
    }
}

void Chromium::beforeEachPage(const QString& script) {
    call(u"Page.addScriptToEvaluateOnNewDocument"_s, {{u"source"_s, script}});
}

bool Chromium::open(const QUrl& url) {
    if (!started()) return false;
    // The page is polled every 50 ms for up to 30 s; the protocol check keeps the blank start
    // page, which is already complete, from counting as loaded.
    call(u"Page.navigate"_s, {{u"url"_s, url.toString()}});
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        const QJsonObject r = call(u"Runtime.evaluate"_s,
                                   {{u"expression"_s, u"location.protocol !== 'about:' && document.readyState === 'complete'"_s},
                                    {u"returnByValue"_s, true}});
        if (r[u"result"_s][u"value"_s].toBool()) return true;
        QThread::msleep(50);
    }
    ADD_FAILURE() << "the page did not load: " << url.toString().toStdString();
    return false;
}

QJsonValue Chromium::evaluate(const QString& expression, int timeoutMs) {
    // returnByValue gives the value as JSON, and awaitPromise waits for a promise to settle.
    const QJsonObject r = call(u"Runtime.evaluate"_s,
                               {{u"expression"_s, expression}, {u"returnByValue"_s, true}, {u"awaitPromise"_s, true}},
                               true, timeoutMs);
    if (r.contains(u"exceptionDetails"_s)) {
        ADD_FAILURE() << "script failed: " << expression.toStdString() << "\n"
                      << QJsonDocument(r[u"exceptionDetails"_s].toObject()).toJson().toStdString();
        // An expression that throws gives Undefined, so a test can tell it apart from a null
        // result.
        return QJsonValue::Undefined;
    }
    return r[u"result"_s][u"value"_s];
}

void Chromium::mouseMove(double x, double y) {
    call(u"Input.dispatchMouseEvent"_s, {{u"type"_s, u"mouseMoved"_s}, {u"x"_s, x}, {u"y"_s, y}});
}

void Chromium::click(double x, double y) {
    // Moving first means the page sees the pointer arrive before the press and release, all at the
    // same point.
    mouseMove(x, y);
    for (const char* type : {"mousePressed", "mouseReleased"})
        call(u"Input.dispatchMouseEvent"_s, {{u"type"_s, QString::fromLatin1(type)}, {u"x"_s, x}, {u"y"_s, y},
                                             {u"button"_s, u"left"_s}, {u"clickCount"_s, 1}});
}

}  // namespace testsupport
