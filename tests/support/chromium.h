#pragma once
// Headless Chromium (Debian's package) driven over its DevTools pipe: open a
// page, run script in it, move and click the mouse. For what HTML and script
// do in a real page; the network is not used.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <sys/types.h>

namespace testsupport {

class Chromium {
public:
    // Starts the browser with a fresh profile in `profileDir`.
    explicit Chromium(const QString& profileDir, int width = 1400, int height = 900);
    ~Chromium();
    Chromium(const Chromium&) = delete;
    Chromium& operator=(const Chromium&) = delete;

    bool started() const { return session_.size() > 0; }

    // Runs `script` in every page opened later, before the page's own scripts.
    void beforeEachPage(const QString& script);
    // Loads `url` and waits until the page and its scripts have run.
    bool open(const QUrl& url);
    // The value of `expression` (a promise is waited for); a test failure and
    // an undefined value when it throws.
    QJsonValue evaluate(const QString& expression, int timeoutMs = 30000);
    void mouseMove(double x, double y);
    void click(double x, double y);

private:
    QJsonObject call(const QString& method, const QJsonObject& params, bool inPage = true, int timeoutMs = 30000);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    QByteArray pending_;
    int nextId_ = 1;
    QString session_;
};

}  // namespace testsupport
