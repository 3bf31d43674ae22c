// Pictures fetched after saving, against a real HTTP server on 127.0.0.1:
// shown when they are pictures, ignored otherwise, dropped when their item
// is gone, and never holding up the window.

#include "properties/picture_fetch.h"
#include "properties/property_windows.h"
#include "properties/test_host.h"
#include "properties/window_form.h"
#include "support/http_server.h"
#include "support/process_memory.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>

using namespace vitrine;
using namespace Qt::StringLiterals;
using testsupport::HttpServer;

namespace {

// The kind name of the picture component, used both to add the item and to open its window.
const QString kPicture = u"图片"_s;

// A bitwise CRC-32 of the kind PNG chunks end with, taken over the chunk type and data; 0u - (crc
// & 1u) is all ones when the low bit is set, so the polynomial is folded in only then.
quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= static_cast<quint8>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The start of a PNG that claims the given size and holds no pixels.
QByteArray pngHeaderClaiming(quint32 width, quint32 height) {
    // The IHDR body holds the width and height big-endian, then the bit depth, the colour type,
    // and zero bytes for compression, filter and interlace.
    QByteArray ihdr("IHDR");
    char be[4];
    qToBigEndian(width, be);
    ihdr.append(be, 4);
    qToBigEndian(height, be);
    ihdr.append(be, 4);
    ihdr.append("\x08\x02\x00\x00\x00", 5);  // 8-bit truecolour
    // The output is the 8-byte PNG signature, the chunk length 13, the IHDR type and body, then
    // its CRC; no image data follows, so a decoder reads a plausible size but finds no pixels.
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    qToBigEndian<quint32>(13, be);
    out.append(be, 4);
    out.append(ihdr);
    qToBigEndian(crc32(ihdr), be);
    out.append(be, 4);
    return out;
}

// A route that serves the bytes as image/png; the status and other fields keep their defaults
// unless the caller sets them.
HttpServer::Route image(const QByteArray& bytes) {
    HttpServer::Route r;
    r.body = bytes;
    r.contentType = "image/png";
    return r;
}

// A picture component whose window is open, with the address typed and saved.
struct Saved {
    TestHost host;
    // Declared after host, so it is built from a host that already exists; members are constructed
    // in declaration order.
    PropertyWindowManager windows{host};
    // The picture item is added at 0, 0 with 120 × 120, so its pixmap size tells whether a fetched
    // picture was shown.
    QLabel* item = nullptr;

    // The window must be open before the address is typed, because setAddress finds the field
    // inside that window.
    explicit Saved(const QString& address) {
        item = host.addComponent(kPicture, 0, 0, 120, 120);
        windows.open(kPicture);
        setAddress(address);
    }
    QWidget* window() { return windows.window(kPicture); }
    void setAddress(const QString& address) {
        window()->findChild<QLineEdit*>(u"编辑框_图片"_s)->setText(address);
    }
    void save() {
        // Save is found by its caption rather than by object name, and each button carrying that
        // caption is clicked.
        for (auto* b : window()->findChildren<QPushButton*>())
            if (b->text() == properties::kSaveText) QTest::mouseClick(b, Qt::LeftButton);
    }
    QSize pictureSize() const { return item->pixmap().size(); }
    // A fetch in flight shows as a child object with that name under the item; none means no fetch
    // is running.
    bool fetchRunning() const { return !item->findChildren<QObject*>(u"vitrine-picture-fetch"_s).isEmpty(); }
};

}  // namespace

class PictureFetchTest : public QObject {
    Q_OBJECT
private slots:
    void decodesOnlyPictures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a PNG") << pngBytes(3, 2) << QSize(3, 2);
        QTest::newRow("text") << QByteArray("<html>not found</html>") << QSize();
        QTest::newRow("nothing") << QByteArray() << QSize();
        // Only the first 60 bytes of a 40 × 40 PNG: the header is present, but the pixel data is
        // cut off.
        QTest::newRow("a PNG cut short") << pngBytes(40, 40).left(60) << QSize();
        // Neither claiming header carries pixels, so the decoder must refuse them on the size they
        // claim; 9000 × 9000 alone is 81 million pixels.
        QTest::newRow("a header claiming 30000 × 30000") << pngHeaderClaiming(30000, 30000) << QSize();
        QTest::newRow("a header claiming 9000 × 9000, over the memory limit")
            << pngHeaderClaiming(9000, 9000) << QSize();
        // A 1 × 1 frame on a screen 23,809 px high: its reader tells 1 × 1.
        QTest::newRow("a GIF whose screen is higher than the limit")
            << QByteArray::fromHex("4749463839610100015d800000000000ffffff21f90401000000002c0800"
                                   "0000010001000002024401003b")
            << QSize();
    }
    // The result is compared by size, with a null image mapped to an invalid QSize so it matches
    // the refused rows.
    void decodesOnlyPictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const QImage picture = decodeUntrustedPicture(bytes);
        QCOMPARE(picture.isNull() ? QSize() : picture.size(), size);
    }

    void fetchableAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("http") << u"http://img.example/a.png"_s << true;
        // Blanks around the address are trimmed before it is checked.
        QTest::newRow("https with blanks around") << u" https://img.example/a.png "_s << true;
        // The scheme is matched case-sensitively, so capital HTTP is refused.
        QTest::newRow("capital HTTP is not fetched") << u"HTTP://img.example/a.png"_s << false;
        QTest::newRow("no address") << u"a.png"_s << false;
        // http appearing only inside the path does not count; the address itself must use the http
        // or https scheme.
        QTest::newRow("a local file named http") << u"file:///tmp/http.png"_s << false;
        QTest::newRow("http without a host") << u"http://"_s << false;
    }
    void fetchableAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        // An empty result from fetchableAddress means the address is not fetched.
        QCOMPARE(!fetchableAddress(address).isEmpty(), fetched);
    }

    void answerAfterSaving_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("a PNG is shown") << 200 << pngBytes(30, 20) << QSize(30, 20);
        QTest::newRow("a page is no picture") << 200 << QByteArray("<html></html>") << QSize(120, 120);
        // A 404 is ignored even when its body is a valid PNG.
        QTest::newRow("404 changes nothing") << 404 << pngBytes(30, 20) << QSize(120, 120);
        QTest::newRow("an absurd picture changes nothing") << 200 << pngHeaderClaiming(30000, 30000) << QSize(120, 120);
    }
    void answerAfterSaving() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QSize, shown);
        HttpServer server;
        HttpServer::Route r = image(body);
        r.status = status;
        server.route(u"/p.png"_s, r);
        Saved s(server.url(u"/p.png"_s).toString());
        // Statuses from opening the window are cleared, so only what the save reports is counted.
        s.host.statuses.clear();
        s.save();
        // The count is taken again once the fetch ends, which shows the answer adds no status of
        // its own.
        QCOMPARE(s.host.statuses.size(), 1);  // the saved text only, whatever the answer
        QTRY_VERIFY(!s.fetchRunning());
        QCOMPARE(server.hits(u"/p.png"_s), 1);
        QCOMPARE(s.pictureSize(), shown);
        // 120 × 120 is the item's size before any picture, so an unchanged size means pictureCalls
        // must have stayed 0.
        QCOMPARE(s.host.pictureCalls, shown == QSize(120, 120) ? 0 : 1);
        QCOMPARE(s.host.statuses.size(), 1);
    }

    void anItemRemovedBeforeTheAnswerIsNotTouched() {
        HttpServer server;
        server.route(u"/p.png"_s, image(pngBytes(30, 20)));
        Saved s(server.url(u"/p.png"_s).toString());
        s.save();
        s.windows.closeAll();
        delete s.item;  // removed before the event loop ran the answer
        // The wait lets the answer arrive; it must not reach the deleted item.
        QTest::qWait(300);
        QCOMPARE(s.host.pictureCalls, 0);
    }

    void aLaterSaveWithoutAddressCancelsTheEarlierFetch() {
        HttpServer server;
        server.route(u"/p.png"_s, image(pngBytes(30, 20)));
        Saved s(server.url(u"/p.png"_s).toString());
        s.save();
        // The new address is not fetchable, so the second save shows that the earlier fetch is
        // cancelled rather than left running.
        s.setAddress(u"picture-on-disk.png"_s);
        s.save();
        QTest::qWait(300);
        QCOMPARE(s.host.pictureCalls, 0);
        QCOMPARE(s.pictureSize(), QSize(120, 120));
    }

    void theLatestSaveWins() {
        HttpServer server;
        // This route accepts the request and never answers, which keeps the first fetch pending.
        server.route(u"/slow.png"_s, [] {
            HttpServer::Route r;
            r.neverAnswer = true;
            return r;
        }());
        server.route(u"/p.png"_s, image(pngBytes(30, 20)));
        Saved s(server.url(u"/slow.png"_s).toString());
        s.save();
        s.setAddress(server.url(u"/p.png"_s).toString());
        s.save();
        QTRY_COMPARE(s.pictureSize(), QSize(30, 20));
        QVERIFY(!s.fetchRunning());  // the silent one was cancelled
    }

    void aSilentServerDoesNotFreezeTheWindow() {
        HttpServer server;
        HttpServer::Route silent;
        silent.neverAnswer = true;
        server.route(u"/p.png"_s, silent);
        Saved s(server.url(u"/p.png"_s).toString());
        QElapsedTimer clock;
        clock.start();
        s.save();
        // The save itself returns within a second even though the server never answers.
        QVERIFY(clock.elapsed() < 1000);
        bool ticked = false;
        // A 50 ms timer firing shows that the event loop still runs while the fetch waits.
        QTimer::singleShot(50, [&] { ticked = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ticked, 2000);  // the event loop keeps running
        QTRY_COMPARE(server.hits(u"/p.png"_s), 1);
        // The window still works while the answer is awaited.
        QLineEdit* width = s.window()->findChild<QLineEdit*>(properties::kWidthField);
        width->setText(u"77"_s);
        // Typing a width still resizes the item live, and the fetch stays pending meanwhile.
        QCOMPARE(s.item->width(), 77);
        QVERIFY(s.fetchRunning());
    }

    // An answer of 100 MB without a length is refused at the cap and never
    // held whole: the process's resident memory stays near where it was.
    void anEndlessAnswerLeavesMemoryFlat() {
        if (!testsupport::kMemoryIsMeasurable) QSKIP("resident memory means nothing under AddressSanitizer");
        HttpServer server;
        HttpServer::Route endless = image(QByteArray("\x89PNG"));
        // After the first PNG signature bytes the route streams 100 MiB (100 × 1024 × 1024 bytes)
        // with no length given in advance.
        endless.streamedBytes = 100LL * 1024 * 1024;
        server.route(u"/endless.png"_s, endless);
        QNetworkAccessManager network;
        QObject target;
        // When the peak can be reset, growth is read from the peak VmHWM, which also catches a
        // brief spike; otherwise only the current VmRSS is compared.
        const bool peakKnown = testsupport::resetPeakResident();
        const qint64 before = testsupport::statusKiB("VmRSS");
        bool answered = false;
        // shown starts as a non-null 1 × 1 image, so a null image afterwards proves the callback
        // ran with an empty result.
        QImage shown(1, 1, QImage::Format_RGB32);
        // fetchPicture is called directly, with a bare QObject as the target and no window at all.
        fetchPicture(network, &target, server.url(u"/endless.png"_s), [&](const QImage& picture) {
            answered = true;
            shown = picture;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 60000);
        QVERIFY(shown.isNull());
        const qint64 grown = testsupport::statusKiB(peakKnown ? "VmHWM" : "VmRSS") - before;
        qInfo("resident memory grew by %lld KiB", grown);
        // Growth above 30 MiB (30 × 1024 KiB) fails, well below the 100 MiB the server streams.
        QVERIFY2(grown < 30 * 1024, qPrintable(u"grew by %1 KiB"_s.arg(grown)));
    }
};

QTEST_MAIN(PictureFetchTest)
#include "picture_fetch_test.moc"
