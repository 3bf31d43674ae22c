#pragma once
// The layout written to a file of its own a moment after every change, so
// that an editor that was killed or crashed loses at most the last seconds
// of work. A clean end of the editor removes the file; at the next start a
// file left behind is offered back.

#include "document/layout_file.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace vitrine {

class Autosave : public QObject {
    Q_OBJECT
public:
    // How long after a change the layout is written.
    static constexpr int kDelayMs = 1500;

    // `path` empty: nothing is ever written.
    Autosave(QString path, std::function<LayoutFile()> capture, QObject* parent = nullptr);

    const QString& path() const { return path_; }
    // The layout changed: it is written kDelayMs later (later changes move that on).
    void changed();
    // Writes now, when a change is waiting.
    void flush();
    // The end of a clean session: the file goes.
    void discard();
    // Whether a file of an earlier session waits to be offered.
    bool leftBehind() const;
    // What the file left behind holds.
    LayoutReadResult read() const;
    // Keeps a file that could not be read under another name, so that it is
    // not offered again and nothing is lost.
    void setAside() const;

private:
    void write();

    QString path_;
    std::function<LayoutFile()> capture_;
    QTimer timer_;
    bool pending_ = false;
};

}  // namespace vitrine
