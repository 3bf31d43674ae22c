#pragma once
// The test process's own memory, from /proc/self/status, for tests that
// show that something takes no memory in proportion to its input.

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

namespace testsupport {

// Under AddressSanitizer freed memory stays in quarantine and every
// allocation has shadow: resident memory says nothing there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMemoryIsMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMemoryIsMeasurable = false;
#else
inline constexpr bool kMemoryIsMeasurable = true;
#endif
#else
inline constexpr bool kMemoryIsMeasurable = true;
#endif

// A line of /proc/self/status such as "VmRSS" or "VmHWM", in KiB; -1 when
// it cannot be read.
inline qint64 statusKiB(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts the peak ("VmHWM") afresh at the current resident size.
inline bool resetPeakResident() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

}  // namespace testsupport
