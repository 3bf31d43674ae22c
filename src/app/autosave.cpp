/*
 * Debounces saving of the layout: changed() marks a write pending and restarts a single-shot
 * timer, and the timeout or flush() runs write(), which captures the layout through the callback
 * and replaces the file in one step. The other methods inspect, remove or rename that file.
 */
#include "app/autosave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vitrine {
using namespace Qt::StringLiterals;

Autosave::Autosave(QString path, std::function<LayoutFile()> capture, QObject* parent)
    : QObject(parent), path_(std::move(path)), capture_(std::move(capture)) {
    // Restarting a single-shot timer means changes at 0 and 1000 ms give one write at 2500 ms.
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &Autosave::write);
}

void Autosave::changed() {
    if (path_.isEmpty()) return;
    pending_ = true;
    timer_.start();
}

void Autosave::flush() {
    if (pending_) write();
}

void Autosave::write() {
    timer_.stop();
    pending_ = false;
    if (path_.isEmpty()) return;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QByteArray bytes = writeLayoutFile(capture_(), QCoreApplication::applicationVersion());
    QSaveFile file(path_);
    // QSaveFile replaces path_ only on commit, so a failed open or short write leaves the previous
    // file intact.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) file.commit();
}

void Autosave::discard() {
    timer_.stop();
    pending_ = false;
    if (!path_.isEmpty()) QFile::remove(path_);
}

bool Autosave::leftBehind() const { return !path_.isEmpty() && QFileInfo(path_).isFile(); }

LayoutReadResult Autosave::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, LayoutReadResult::Problem::Damaged, 0};
    return readLayoutFile(file.read(64 * 1024 * 1024));
}

void Autosave::setAside() const {
    const QString aside = path_ + u".unreadable"_s;
    // QFile::rename does not overwrite, so an older set-aside copy is removed first.
    QFile::remove(aside);
    QFile::rename(path_, aside);
}

}  // namespace vitrine
