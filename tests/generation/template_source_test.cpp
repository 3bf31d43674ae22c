/*
 * Exercises TemplateSource, which fetches four templates from a web folder (tyb, jcb, tmb and jsb
 * .txt for the module, the wrapper and the Tmall and market preview pages) and keeps the built-in
 * one for each that fails. Tests serve files from a local HttpServer, start the fetch and pump the
 * event loop until finished is signalled. An empty or unfit Tmall page makes both preview pages be
 * fetched again. A silent route, an oversized body, an error status, bytes that are not GBK and
 * templates without what is replaced in them each leave the built-in template; the server address
 * may come from an environment variable that admits web addresses only.
 */
#include "generation/template_source.h"

#include "support/http_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace vitrine;
using namespace Qt::StringLiterals;
using testsupport::HttpServer;

namespace {

// A module template with everything the generation replaces in it.
const QString kCommon = u"通用 宽度 总高 高度 #背景色 背景图 偏移"_s;

QByteArray gbk(const QString& s) {
    // Qt's own GBK encoder, so the served bytes do not depend on the code under test.
    QStringEncoder e("GBK");
    return e.encode(s);
}

// Runs the fetches to the end, with an upper bound so a fault cannot hang the suite.
void runToEnd(TemplateSource& source, const QUrl& base, FetchLimits limits = {2000, 1024 * 1024}) {
    bool done = false;
    // Connected before start, so a finished signal sent from within start would still be seen.
    QObject::connect(&source, &TemplateSource::finished, [&] { done = true; });
    source.start(base, limits);
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(done);
}

TEST(TemplateSource, AllFourServed) {
    HttpServer server;
    // Each file feeds one field: tyb the module template, jcb the wrapper, tmb and jsb the two
    // preview pages.
    server.route(u"/t/tyb.txt"_s, {.body = gbk(kCommon)});
    server.route(u"/t/jcb.txt"_s, {.body = gbk(u"全屏 Nirova软件735206914"_s)});
    server.route(u"/t/tmb.txt"_s, {.body = gbk(u"天猫 735206914"_s)});
    server.route(u"/t/jsb.txt"_s, {.body = gbk(u"集市 735206914"_s)});
    TemplateSource source;
    runToEnd(source, server.url(u"/t/"_s));
    EXPECT_EQ(source.templates().common, kCommon);
    EXPECT_EQ(source.templates().fullScreen, u"全屏 Nirova软件735206914"_s);
    EXPECT_EQ(source.templates().previewTmall, u"天猫 735206914"_s);
    EXPECT_EQ(source.templates().previewMarket, u"集市 735206914"_s);
    EXPECT_EQ(server.hits(u"/t/tmb.txt"_s), 1);  // no retry when the Tmall page came
}

TEST(TemplateSource, ServerDownKeepsTheBuiltinTemplates) {
    QUrl base;
    {
        HttpServer server;
        base = server.url(u"/"_s);
    }  // gone: the port refuses connections
    TemplateSource source;
    runToEnd(source, base);
    const TemplateSet builtin = builtinTemplates();
    EXPECT_EQ(source.templates().common, builtin.common);
    EXPECT_EQ(source.templates().previewMarket, builtin.previewMarket);
}

TEST(TemplateSource, TmallPageEmptyAtFirstIsFetchedAgain) {
    HttpServer server;
    // The first Tmall answer is empty, so both preview pages are fetched a second time, and the
    // market page's second answer replaces its first.
    server.route(u"/tmb.txt"_s, {.bodies = {QByteArray(), "second tmall 735206914"}});
    server.route(u"/jsb.txt"_s, {.bodies = {"first market 735206914", "second market 735206914"}});
    TemplateSource source;
    runToEnd(source, server.url(u"/"_s));
    EXPECT_EQ(server.hits(u"/tmb.txt"_s), 2);
    EXPECT_EQ(server.hits(u"/jsb.txt"_s), 2);
    EXPECT_EQ(source.templates().previewTmall, u"second tmall 735206914"_s);
    EXPECT_EQ(source.templates().previewMarket, u"second market 735206914"_s);
    EXPECT_EQ(source.templates().common, builtinTemplates().common);  // "tyb.txt" was not served
}

TEST(TemplateSource, SilentServerAndOversizedBodyAreGivenUp) {
    HttpServer server;
    server.route(u"/tyb.txt"_s, {.neverAnswer = true});
    server.route(u"/jcb.txt"_s, {.body = QByteArray(4096, 'x')});
    server.route(u"/tmb.txt"_s, {.status = 500, .body = "error page"});
    server.route(u"/jsb.txt"_s, {.body = "ok 735206914"});
    TemplateSource source;
    QElapsedTimer t;
    t.start();
    // With limits of 300 and 1024, the silent route is given up and the 4096-byte body is too
    // large; the error status refuses the Tmall page, and only the small market page gets through.
    runToEnd(source, server.url(u"/"_s), {300, 1024});
    const TemplateSet builtin = builtinTemplates();
    EXPECT_EQ(source.templates().common, builtin.common);
    EXPECT_EQ(source.templates().fullScreen, builtin.fullScreen);
    EXPECT_EQ(source.templates().previewTmall, builtin.previewTmall);
    EXPECT_EQ(source.templates().previewMarket, u"ok 735206914"_s);
}

// A template that would spoil the code is not taken, as if it had not come.
TEST(TemplateSource, UnfitTemplatesLeaveTheBuiltinOnes) {
    // Each case serves all four templates unfit: text in UTF-8 rather than GBK, templates lacking
    // the placeholders, text or marker replaced in them, and bytes that are not GBK or end inside
    // a character.
    const struct {
        const char* what;
        QByteArray common, wrapper, page;
    } cases[] = {
        {"in UTF-8", kCommon.toUtf8(), u"全屏 Nirova软件735206914"_s.toUtf8(), u"<title>预览</title>735206914"_s.toUtf8()},
        {"without what is replaced", gbk(u"宽度 高度 背景图"_s), gbk(u"全屏 735206914"_s), gbk(u"<html>预览</html>"_s)},
        {"bytes that are no GBK", gbk(kCommon) + "\xFF\xFF", gbk(u"Nirova软件735206914"_s) + "\x81",
         "735206914 \xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpServer server;
        server.route(u"/tyb.txt"_s, {.body = c.common});
        server.route(u"/jcb.txt"_s, {.body = c.wrapper});
        server.route(u"/tmb.txt"_s, {.body = c.page});
        server.route(u"/jsb.txt"_s, {.body = c.page});
        TemplateSource source;
        runToEnd(source, server.url(u"/"_s));
        const TemplateSet builtin = builtinTemplates();
        EXPECT_EQ(source.templates().common, builtin.common);
        EXPECT_EQ(source.templates().fullScreen, builtin.fullScreen);
        EXPECT_EQ(source.templates().previewTmall, builtin.previewTmall);
        EXPECT_EQ(source.templates().previewMarket, builtin.previewMarket);
        // An unfit Tmall page is handled like an empty one, so it is fetched a second time.
        EXPECT_EQ(server.hits(u"/tmb.txt"_s), 2);  // refused as an empty answer is, so fetched again
    }
}

TEST(TemplateSource, BuiltinTemplatesWouldBeAccepted) {
    const TemplateSet builtin = builtinTemplates();
    // The fitness checks must pass the built-in templates themselves, encoded in GBK, so the
    // fallback is never a template that would be refused if served.
    EXPECT_TRUE(acceptableTemplate(&TemplateSet::common, gbk(builtin.common)));
    EXPECT_TRUE(acceptableTemplate(&TemplateSet::fullScreen, gbk(builtin.fullScreen)));
    EXPECT_TRUE(acceptableTemplate(&TemplateSet::previewTmall, gbk(builtin.previewTmall)));
    EXPECT_TRUE(acceptableTemplate(&TemplateSet::previewMarket, gbk(builtin.previewMarket)));
}

TEST(TemplateSource, ServerFromTheEnvironment) {
    qputenv(kTemplateServerVariable, "http://127.0.0.1:9/templates");
    // A configured folder gains a trailing slash, so the file names resolve inside it.
    EXPECT_EQ(TemplateSource::configuredServer(), QUrl(u"http://127.0.0.1:9/templates/"_s));
    // Only web addresses: a file: address would read local files.
    for (const char* refused : {"file:///etc/", "ftp://127.0.0.1/t/", "data:text/plain,x", "127.0.0.1/t/"}) {
        qputenv(kTemplateServerVariable, refused);
        // Addresses without a scheme are refused along with the other schemes.
        EXPECT_TRUE(TemplateSource::configuredServer().isEmpty()) << refused;
    }
    qunsetenv(kTemplateServerVariable);
    // With the variable unset, no server is configured.
    EXPECT_TRUE(TemplateSource::configuredServer().isEmpty());

    TemplateSource source;
    // start refuses a non-web base as the variable does, and no fetch runs.
    source.start(QUrl(u"file:///etc/"_s));
    EXPECT_FALSE(source.running());
}

}  // namespace
