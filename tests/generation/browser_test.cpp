// What the generated code does in a real page: the preview page rendered by
// headless Chromium, with a probe that reports where things landed.

#include "components/kinds.h"
#include "components/platform_hosts.h"
#include "document/component_kind.h"
#include "generation/gbk.h"
#include "generation/pipeline.h"
#include "generation/preview.h"
#include "generation/template_source.h"
#include "support/chromium.h"
#include "support/emitter_fixture.h"
#include "support/http_server.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringEncoder>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

// Reports, relative to the shop's module box: the picture's rect, the
// background box's rect (the box of the module's colour) and the module's
// height, as "key=value;".
const char* kProbe =
    "<script>(function(){"
    "var m=document.getElementById('module').getBoundingClientRect();"
    "var img=document.querySelector('#module img').getBoundingClientRect();"
    "var bg=document.querySelector('#module [style*=\"background-color:#FFEEDD\"]').getBoundingClientRect();"
    "var out='imgLeft='+(img.left-m.left)+';imgTop='+(img.top-m.top)+';imgWidth='+img.width+';imgHeight='+img.height+"
    "';bgLeft='+(bg.left-m.left)+';bgWidth='+bg.width+';bgTop='+(bg.top-m.top)+';moduleHeight='+m.height+"
    "';position='+getComputedStyle(document.querySelector('#module img').parentNode.parentNode).position+';';"
    "var p=document.createElement('pre');p.id='probe';p.textContent=out;document.body.appendChild(p);"
    "})();</script>";

QMap<QString, QString> render(const QByteArray& page) {
    testsupport::TempDir dir;
    QByteArray probed = page;
    probed.replace("</body>", QByteArray(kProbe) + "</body>");
    testsupport::writeFile(dir.file(u"yl.htm"_s), probed);
    QProcess chromium;
    chromium.start(QStringLiteral(CHROMIUM_EXECUTABLE),
                   {u"--headless"_s, u"--no-sandbox"_s, u"--disable-gpu"_s, u"--disable-quic"_s, u"--no-first-run"_s,
                    u"--disable-background-networking"_s, u"--disable-component-update"_s, u"--disable-sync"_s,
                    u"--user-data-dir="_s + dir.file(u"profile"_s), u"--window-size=1400,900"_s,
                    u"--virtual-time-budget=3000"_s, u"--dump-dom"_s,
                    QUrl::fromLocalFile(dir.file(u"yl.htm"_s)).toString()});
    if (!chromium.waitForFinished(60000)) {
        chromium.kill();
        ADD_FAILURE() << "chromium did not finish";
        return {};
    }
    const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
    const auto m = QRegularExpression(u"<pre id=\"probe\">([^<]*)</pre>"_s).match(dom);
    EXPECT_TRUE(m.hasMatch()) << dom.left(2000).toStdString();
    QMap<QString, QString> values;
    for (const QString& pair : m.captured(1).split(u';', Qt::SkipEmptyParts)) {
        const auto kv = pair.split(u'=');
        if (kv.size() == 2) values[kv[0]] = kv[1];
    }
    return values;
}

struct Case {
    const char* name;
    QString edition, width;
    QString expectedBgLeft;
};

TEST(Browser, ComponentsLandWhereTheCanvasPutsThem) {
    const Case cases[] = {
        {"a 950 module", u"专业版"_s, u"950"_s, u"0"_s},
        {"a full-screen module centred on the canvas", u"专业版"_s, u"1920"_s, u"-485"_s},
        {"a Tmall module", u"天猫版"_s, u"950"_s, u"0"_s},
        // the wrap's offset brings the code back from the basic shop's column
        {"a basic module", u"基础版"_s, u"950"_s, u"0"_s},
        {"a full-screen basic module", u"基础版"_s, u"1920"_s, u"-485"_s},
    };
    for (const Case& c : cases) {
        ComponentLayer components;
        BackgroundLayer background;
        background.setCell(0, modcol::Edition, c.edition);
        background.setCell(0, modcol::Width, c.width);
        background.setCell(0, modcol::Height, u"600"_s);
        background.setCell(0, modcol::TopSpacing, u"20"_s);
        background.setCell(0, modcol::Colour, u"#FFEEDD"_s);
        const int r = components.appendRow();
        const QStringList cells = {kind::Picture, u"10"_s, u"30"_s, u"300"_s, u"200"_s, u"_blank"_s,
                                   u"data:image/gif;base64,R0lGODlhAQABAAAAACw="_s, u"#"_s, u"t"_s};
        for (int i = 0; i < cells.size(); ++i) components.setCell(r, i, cells[i]);
        SeededRandom random(1);
        const TemplateSet templates = builtinTemplates();
        const GenerationResult out = generate({components, background, nullptr, templates, random, emitterFor, textKind().emitter});
        const auto v = render(out.preview);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(v.value(u"imgLeft"_s), u"10"_s);
        EXPECT_EQ(v.value(u"imgTop"_s), u"50"_s);  // below the top spacing
        EXPECT_EQ(v.value(u"imgWidth"_s), u"300"_s);
        EXPECT_EQ(v.value(u"imgHeight"_s), u"200"_s);
        EXPECT_EQ(v.value(u"bgLeft"_s), c.expectedBgLeft);
        EXPECT_EQ(v.value(u"bgWidth"_s), c.width);
        EXPECT_EQ(v.value(u"moduleHeight"_s), u"620"_s);  // the module keeps its place in the page
        EXPECT_EQ(v.value(u"position"_s), u"absolute"_s);
    }
}

}  // namespace

// ---- the preview page played as a shopper sees it ----

namespace {

using testsupport::Chromium;

// A preview template as a template server may serve it: a page of its own,
// with the platform's classes but no hover rule and no filter of positions.
const QString kServedPreview =
    u"<!DOCTYPE html>\r\n<html><head><meta charset=\"gbk\"><title>模板服务器的预览页</title>\r\n"
    u"<style>body{margin:0;background:#eee;}#shop{width:950px;margin:0 auto;background:#fff;}"
    u".box{position:relative;}.footer-more-trigger,.sn-simple-logo{position:absolute;display:block;padding:4px;"
    u"left:10px;top:10px;}.footer-more-panel{display:none;position:absolute;}</style></head>\r\n"
    u"<body><div id=\"shop\"><h1>店铺首页</h1><div class=\"box\" id=\"module\">735206914</div>"
    u"<p id=\"after\">页尾</p></div></body></html>\r\n"_s;

enum class Source { Builtin, Served };

TemplateSet templatesFrom(Source source) {
    if (source == Source::Builtin) return builtinTemplates();
    // Only the preview pages are served; the others stay the built-in ones.
    testsupport::HttpServer server;
    QStringEncoder gbk("GBK");
    server.route(u"/t/tmb.txt"_s, {.body = gbk.encode(kServedPreview)});
    server.route(u"/t/jsb.txt"_s, {.body = gbk.encode(kServedPreview)});
    TemplateSource fetched;
    bool done = false;
    QObject::connect(&fetched, &TemplateSource::finished, [&] { done = true; });
    fetched.start(server.url(u"/t/"_s), {2000, 1024 * 1024});
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(done);
    EXPECT_EQ(fetched.templates().previewMarket, kServedPreview);
    return fetched.templates();
}

// An end time in the countdown's form, `seconds` from now in local time.
QStringList endTimeIn(qint64 seconds) {
    const QDateTime end = QDateTime::currentDateTime().addSecs(seconds);
    return {QString::number(end.date().year()), QString::number(end.date().month()), QString::number(end.date().day()),
            QString::number(end.time().hour()), QString::number(end.time().minute()),
            QString::number(end.time().second())};
}

// A module of 950 x 800 and the kinds that play in the page.
struct ModuleLayout : testsupport::EmitterFixture {
    ModuleLayout() {
        background.setCell(0, modcol::Edition, u"专业版"_s);
        background.setCell(0, modcol::Width, u"950"_s);
        background.setCell(0, modcol::Height, u"800"_s);
        background.setCell(0, modcol::TopSpacing, u"0"_s);
        background.setCell(0, modcol::Colour, u"#FFF8F0"_s);
        background.setCell(0, modcol::HorizontalPosition, u"center"_s);
    }

    void addCarousel(int left, int top = 0, const QString& effect = u"scrollx"_s, const QString& autoplay = u"true"_s) {
        const int row = addRow(kind::Carousel, {u"1"_s, {}, {}, {}, {}, {}, {}, {}, u"1"_s});
        writeSettings(u"lb"_s, row,
                      {{u"宽度"_s, u"300"_s}, {u"高度"_s, u"130"_s}, {u"距左"_s, QString::number(left)},
                       {u"距顶"_s, QString::number(top)}, {u"编辑框数量"_s, u"3"_s}, {u"左箭头"_s, hosts::kDefaultCarouselLeftArrow},
                       {u"右箭头"_s, hosts::kDefaultCarouselRightArrow}, {u"左箭头距左"_s, u"5"_s},
                       {u"左箭头距顶"_s, u"45"_s}, {u"右箭头距左"_s, u"255"_s}, {u"右箭头距顶"_s, u"45"_s},
                       {u"打开方式"_s, u"_blank"_s}, {u"自动轮播"_s, autoplay}, {u"动画效果"_s, effect},
                       {u"切换效果"_s, u"bounceIn"_s}, {u"刷新间隔"_s, u"0.3"_s}, {u"箭头开关"_s, u"block"_s},
                       {u"图片1"_s, hosts::kDefaultCarouselSlide}, {u"链接1"_s, u"#1"_s},
                       {u"图片2"_s, hosts::kDefaultPicture}, {u"链接2"_s, u"#2"_s},
                       {u"图片3"_s, hosts::kDefaultMagnifierPicture}, {u"链接3"_s, u"#3"_s}});
    }

    void addCountdown(int left, int top, const QStringList& end) {
        const int row = addRow(kind::Countdown, {{}, {}, {}, {}, {}, hosts::kDefaultCountdownBackground, {}, {}, u"1"_s});
        writeSettings(u"djs"_s, row,
                      {{u"距左"_s, QString::number(left)}, {u"距顶"_s, QString::number(top)}, {u"宽度"_s, u"360"_s},
                       {u"高度"_s, u"90"_s}, {u"底图"_s, hosts::kDefaultCountdownBackground}, {u"年数"_s, end[0]},
                       {u"年字"_s, u"年"_s}, {u"月数"_s, end[1]}, {u"月字"_s, u"月"_s}, {u"号数"_s, end[2]},
                       {u"号字"_s, u"日"_s}, {u"时数"_s, end[3]}, {u"时字"_s, u"时"_s}, {u"分数"_s, end[4]},
                       {u"分字"_s, u"分"_s}, {u"秒数"_s, end[5]}, {u"秒字"_s, u"秒"_s}, {u"字距"_s, u"89"_s},
                       {u"字号"_s, u"18"_s}, {u"字体"_s, u"微软雅黑"_s}, {u"字色"_s, u"#fff"_s}});
    }

    GenerationResult run(const TemplateSet& templates) {
        return generate({components, background, &folder(), templates, random, emitterFor, textKind().emitter});
    }
};

// Every kind that plays, in one module. The carousels draw 11 and 22, the
// magnifier 1234.
struct PlayedLayout : ModuleLayout {
    static constexpr qint64 kCountdownSeconds = 2 * 86400 + 3 * 3600 + 4 * 60 + 30;

    PlayedLayout() {
        random = testsupport::ScriptedRandom({11, 22, 1234});
        addCarousel(0);
        addCarousel(320);
        addRow(kind::Magnifier, {u"650"_s, u"40"_s, u"150"_s, {}, u"_blank"_s, hosts::kDefaultMagnifierPicture,
                                 hosts::kDefaultMagnifierPicture, u"#"_s, u"1"_s, u"200"_s, u"#FF8000"_s});
        addCountdown(0, 300, endTimeIn(kCountdownSeconds));
        addCountdown(400, 300, {u"2015"_s, u"5"_s, u"9"_s, u"20"_s, u"23"_s, u"18"_s});
        addRow(kind::DoubleSided, {u"0"_s, u"420"_s, u"120"_s, u"120"_s, u"_blank"_s, hosts::kDefaultDoubleSidedFront,
                                   u"#"_s, hosts::kDoubleSidedBackPictures[4], u"1"_s});
        // after a countdown and a double-sided picture, whose templates close
        // more elements than they open
        addRow(kind::Picture, {u"200"_s, u"450"_s, u"100"_s, u"80"_s, u"_blank"_s, hosts::kDefaultPicture, u"#"_s,
                               u"t"_s});
        addRow(kind::Video, {u"400"_s, u"450"_s, u"350"_s, u"240"_s, hosts::kDefaultVideo, {}, {}, {}, u"1"_s});
    }

};

// Small helpers inside the page: an element's rect relative to the module.
const QString kPageHelpers = uR"(
window.$ = function (s) { return document.querySelector(s); };
window.box = function (s) {
  var e = typeof s === 'string' ? $(s) : s, m = $('#module').getBoundingClientRect(), r = e.getBoundingClientRect();
  return {left: r.left - m.left, top: r.top - m.top, width: r.width, height: r.height,
          cx: r.left + r.width / 2, cy: r.top + r.height / 2, x: r.left, y: r.top};
};
window.sleep = function (ms) { return new Promise(function (r) { setTimeout(r, ms); }); };
true)"_s;

// A generated preview written as the editor writes it, open in Chromium.
class PreviewInBrowser : public ::testing::TestWithParam<Source> {
protected:
    void SetUp() override {
        generated = layout.run(templatesFrom(GetParam()));
        ASSERT_FALSE(generated.refused);
        testsupport::writeFile(dir.file(u"yl.htm"_s), generated.preview);
        ASSERT_TRUE(preview::writeSamplePictures(dir.file(preview::kSampleFolder)));
        browser = std::make_unique<Chromium>(dir.file(u"profile"_s));
        ASSERT_TRUE(browser->started());
        ASSERT_TRUE(browser->open(QUrl::fromLocalFile(dir.file(u"yl.htm"_s))));
        ASSERT_TRUE(browser->evaluate(kPageHelpers).toBool());
    }

    QJsonValue js(const QString& expression) { return browser->evaluate(expression); }
    double number(const QString& expression) { return js(expression).toDouble(-99999); }

    testsupport::TempDir dir;
    PlayedLayout layout;
    GenerationResult generated;
    std::unique_ptr<Chromium> browser;
};

INSTANTIATE_TEST_SUITE_P(Templates, PreviewInBrowser, ::testing::Values(Source::Builtin, Source::Served),
                         [](const auto& info) { return info.param == Source::Builtin ? "Builtin" : "Served"; });

// Which slide of carousel `n` fills its box: the index of the panel whose
// left edge is the box's, -1 when none is.
QString shownSlide(int n) {
    return uR"((function () {
      var box = $('.vemuro_content_%1').parentNode.getBoundingClientRect();
      var panels = $('.vemuro_content_%1').children;
      for (var i = 0; i < panels.length; i++) {
        var r = panels[i].getBoundingClientRect();
        if (Math.abs(r.left - box.left) < 1 && Math.abs(r.top - box.top) < 1 && getComputedStyle(panels[i]).display !== 'none') return i;
      }
      return -1;
    })())"_s.arg(n);
}

TEST_P(PreviewInBrowser, CarouselTurnsAfterItsIntervalAndOnNextButNotWhileHovered) {
    EXPECT_EQ(number(shownSlide(11)), 0);
    EXPECT_EQ(number(shownSlide(22)), 0);
    EXPECT_EQ(number(u"$('.vemuro_11').children.length"_s), 3);
    EXPECT_TRUE(js(u"$('.vemuro_11').children[0].classList.contains('selected')"_s).toBool());

    // The pointer rests on the second carousel; the first one turns alone.
    const QString second = u"box($('.vemuro_content_22').parentNode)"_s;
    browser->mouseMove(number(second + u".cx"_s), number(second + u".cy"_s));
    js(u"sleep(5800)"_s);
    EXPECT_EQ(number(shownSlide(11)), 1);
    EXPECT_TRUE(js(u"$('.vemuro_11').children[1].classList.contains('selected')"_s).toBool());
    EXPECT_EQ(number(shownSlide(22)), 0);

    // "next" on the hovered one.
    browser->click(number(u"box('.next_22').cx"_s), number(u"box('.next_22').cy"_s));
    js(u"sleep(600)"_s);
    EXPECT_EQ(number(shownSlide(22)), 1);
    // and round from the first slide back to the last with "previous", twice
    browser->click(number(u"box('.prev_22').cx"_s), number(u"box('.prev_22').cy"_s));
    js(u"sleep(600)"_s);
    browser->click(number(u"box('.prev_22').cx"_s), number(u"box('.prev_22').cy"_s));
    js(u"sleep(600)"_s);
    EXPECT_EQ(number(shownSlide(22)), 2);
}

TEST_P(PreviewInBrowser, MagnifierPopUpOpensWhereItsAlignmentPutsItAndCloses) {
    const QString popup = u"$('[data-widget-type=Popup]')"_s;
    const QString shown = u"getComputedStyle("_s + popup + u").display !== 'none'"_s;
    EXPECT_FALSE(js(shown).toBool());
    // The page notes when the pointer came and went and when the pop-up
    // changed, so that the delays are measured in the page itself.
    js(uR"(window.times = {};
      $('.nirova1234').addEventListener('mouseenter', function () { times.enter = performance.now(); });
      $('.nirova1234').addEventListener('mouseleave', function () { times.leave = performance.now(); });
      $('[data-widget-type=Popup]').addEventListener('mouseleave', function () { times.popupLeave = performance.now(); });
      new MutationObserver(function () {
        times[getComputedStyle($('[data-widget-type=Popup]')).display === 'none' ? 'hidden' : 'shown'] = performance.now();
      }).observe($('[data-widget-type=Popup]'), {attributes: true}); true)"_s);
    browser->mouseMove(number(u"box('.nirova1234').cx"_s), number(u"box('.nirova1234').cy"_s));
    js(u"sleep(400)"_s);
    ASSERT_TRUE(js(shown).toBool());
    const double showDelay = number(u"times.shown - times.enter"_s);
    EXPECT_TRUE(showDelay >= 95 && showDelay < 1000) << showDelay;
    // points ['lc','lc']: the pop-up's top centre on the picture's top
    // centre, moved by the offset [-8,-20]
    const double pictureCentre = number(u"box('.nirova1234').left + box('.nirova1234').width / 2"_s);
    const double popupCentre = number(u"box("_s + popup + u").left + box("_s + popup + u").width / 2"_s);
    EXPECT_NEAR(popupCentre, pictureCentre - 8, 1);
    EXPECT_NEAR(number(u"box("_s + popup + u").top"_s), number(u"box('.nirova1234').top"_s) - 20, 1);
    EXPECT_EQ(number(u"box("_s + popup + u").width"_s), 190);  // the zoom width less 10
    EXPECT_GT(number(u"box("_s + popup + u" .querySelector('img')).height"_s), 0);

    // The pop-up lies over the picture, so the pointer leaves both only when
    // it goes elsewhere.
    browser->mouseMove(5, 890);
    js(u"sleep(400)"_s);
    EXPECT_FALSE(js(shown).toBool());
    const double hideDelay = number(u"times.hidden - Math.max(times.leave || 0, times.popupLeave || 0)"_s);
    EXPECT_TRUE(hideDelay >= 115 && hideDelay < 1000) << hideDelay;
}

TEST_P(PreviewInBrowser, CountdownShowsWhatIsLeftOrThatItEnded) {
    auto cell = [&](int n, const char* unit) {
        return js(u"document.querySelectorAll('.ks-%1')[%2].textContent.trim()"_s.arg(QLatin1String(unit)).arg(n))
            .toString();
    };
    EXPECT_EQ(cell(0, "d"), u"2"_s);
    EXPECT_EQ(cell(0, "h"), u"3"_s);
    EXPECT_EQ(cell(0, "m"), u"4"_s);
    const int seconds = cell(0, "s").toInt();
    EXPECT_TRUE(seconds >= 15 && seconds <= 30) << seconds;  // the page took a moment to open
    js(u"sleep(2100)"_s);
    const int later = cell(0, "s").toInt();
    EXPECT_TRUE(later >= seconds - 3 && later <= seconds - 1) << seconds << " then " << later;
    EXPECT_EQ(js(u"getComputedStyle(document.querySelectorAll('.time-e')[0]).display"_s).toString(), u"none"_s);

    // one that ended long ago
    EXPECT_EQ(js(u"getComputedStyle(document.querySelectorAll('.time-run')[1]).display"_s).toString(), u"none"_s);
    EXPECT_EQ(js(u"getComputedStyle(document.querySelectorAll('.time-e')[1]).display"_s).toString(), u"block"_s);
    EXPECT_EQ(js(u"document.querySelectorAll('.time-e')[1].textContent.trim()"_s).toString(), u"已结束"_s);
}

TEST_P(PreviewInBrowser, DoubleSidedPictureShowsItsBackOnHover) {
    const QString back = u"getComputedStyle($('.footer-more-panel')).display"_s;
    EXPECT_EQ(js(back).toString(), u"none"_s);
    browser->mouseMove(number(u"box('.footer-more').cx"_s), number(u"box('.footer-more').cy"_s));
    js(u"sleep(50)"_s);
    EXPECT_EQ(js(back).toString(), u"block"_s);
    EXPECT_EQ(number(u"box('.footer-more-panel img').width"_s), 120);
    EXPECT_GT(number(u"$('.footer-more-panel img').naturalWidth"_s), 0);  // the sample overlay
    browser->mouseMove(5, 890);
    js(u"sleep(50)"_s);
    EXPECT_EQ(js(back).toString(), u"none"_s);
}

TEST_P(PreviewInBrowser, EverythingStaysInTheModuleWithSamplesAndAPoster) {
    // the picture after the countdown and the double-sided picture
    const QString picture = u"$('#module a[title=t] img')"_s;
    ASSERT_TRUE(js(picture + u" !== null"_s).toBool());
    EXPECT_TRUE(js(u"$('#module').contains("_s + picture + u")"_s).toBool());
    EXPECT_EQ(number(u"box("_s + picture + u").left"_s), 200);
    EXPECT_EQ(number(u"box("_s + picture + u").top"_s), 450);
    // the module keeps its height, and the page's own elements after it stay
    // where the page has them
    EXPECT_EQ(number(u"$('#module').getBoundingClientRect().height"_s), 800);
    EXPECT_TRUE(js(u"!$('#after') || $('#after').parentNode.id === 'shop'"_s).toBool());

    // default addresses show the samples written beside the page
    EXPECT_TRUE(js(picture + u".src.indexOf('/yl_samples/picture.svg') > 0"_s).toBool());
    EXPECT_TRUE(js(picture + u".complete && "_s + picture + u".naturalWidth > 0"_s).toBool());
    EXPECT_TRUE(js(u"Array.prototype.every.call(document.querySelectorAll('#module img'), function (i) {"
                   u" return i.complete && i.naturalWidth > 0; })"_s)
                    .toBool());
    EXPECT_TRUE(js(u"getComputedStyle($('.prev_11')).backgroundImage.indexOf('yl_samples/carousel-left.svg') > 0"_s)
                    .toBool());

    // the Flash video: a poster of its size instead of a plug-in box
    EXPECT_EQ(number(u"document.querySelectorAll('embed, object').length"_s), 0);
    EXPECT_EQ(number(u"box('.vitrine-flash-poster').width"_s), 350);
    EXPECT_EQ(number(u"box('.vitrine-flash-poster').height"_s), 240);
    EXPECT_TRUE(js(u"$('.vitrine-flash-poster').textContent.indexOf('Flash') >= 0"_s).toBool());

    // and the code for the shop carries no script of the preview
    for (const char* word : {"<script", "<template", "flash-poster", "yl_samples"})
        EXPECT_FALSE(generated.code.contains(QLatin1String(word), Qt::CaseInsensitive)) << word;
}

// The other effects, and a configuration the page cannot read: that carousel
// stays as the code has it, with one line in the console, and the rest play.
TEST(PreviewInBrowser, OtherEffectsAndAnUnreadableConfiguration) {
    ModuleLayout layout;
    layout.random = testsupport::ScriptedRandom({31, 32, 33, 34});
    layout.addCarousel(0, 0, u"fade"_s, u"false"_s);
    layout.addCarousel(320, 0, u"none"_s, u"false"_s);
    layout.addCarousel(0, 200, u"scrolly"_s, u"false"_s);
    layout.addCarousel(320, 200, u"scrollx"_s, QString());  // 'autoplay':, is no JSON
    const GenerationResult generated = layout.run(builtinTemplates());
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file(u"yl.htm"_s), generated.preview);
    Chromium browser(dir.file(u"profile"_s));
    browser.beforeEachPage(u"window.warnings = []; console.warn = function (m) { window.warnings.push(String(m)); };"_s);
    ASSERT_TRUE(browser.open(QUrl::fromLocalFile(dir.file(u"yl.htm"_s))));
    ASSERT_TRUE(browser.evaluate(kPageHelpers).toBool());

    for (int n : {31, 32, 33}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(browser.evaluate(shownSlide(n)).toInt(-1), 0);
        const QString next = u"box('.next_%1')"_s.arg(n);
        browser.click(browser.evaluate(next + u".cx"_s).toDouble(), browser.evaluate(next + u".cy"_s).toDouble());
        browser.evaluate(u"sleep(700)"_s);
        EXPECT_EQ(browser.evaluate(shownSlide(n)).toInt(-1), 1);
        EXPECT_EQ(browser.evaluate(u"getComputedStyle($('.vemuro_content_%1').children[1]).opacity"_s.arg(n)).toString(),
                  u"1"_s);
    }
    // untouched: the slides keep the style the code gave them
    EXPECT_EQ(browser.evaluate(u"$('.vemuro_content_34').children[1].style.left"_s).toString(), QString());
    EXPECT_EQ(browser.evaluate(u"warnings.length"_s).toInt(), 1);
    EXPECT_TRUE(browser.evaluate(u"warnings[0]"_s).toString().contains(u"Carousel"_s));
}

// The code the player lays into the page is the code generated, however the
// page carries it: what the page holds where the code went is what the
// browser makes of that code parsed on its own. The codes are on the edges
// of what a comment can hold, and past them.
TEST(PreviewInBrowser, PlayerLaysTheCodeAsGeneratedHoweverItIsCarried) {
    const QString codes[] = {
        u"<b>a--b --! <!-- -x- <!-</b>"_s,
        u"<i>-</i>-"_s,
        u"<i>x</i>--"_s,
        u"<i>x</i>--!"_s,
        u"<i>x</i><!-"_s,
        u"<i>x</i><!--"_s,
        u"-<i>starts with a dash</i>"_s,
        u"--<i>and with two</i>"_s,
        u"<i>a</i><!-- a comment --><b>&amp; &lt;字</b>"_s,
        u"<i>a--!></i>"_s,
        u"><i>closing first</i>"_s,
        u"-><i>the other closing first</i>"_s,
        u"</template><script>document.title='ran'</script>"_s,
    };
    testsupport::TempDir dir;
    Chromium browser(dir.file(u"profile"_s));
    ASSERT_TRUE(browser.started());
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const std::string gbk = toGbk(code);
        const std::string page =
            preview::fillPage("<html><head><meta charset=\"gbk\"></head><body><div id=\"m\">735206914</div></body></html>", gbk);
        testsupport::writeFile(dir.file(u"yl.htm"_s), QByteArray::fromStdString(page));
        ASSERT_TRUE(browser.open(QUrl::fromLocalFile(dir.file(u"yl.htm"_s))));
        const QString expected = u"(function () { var d = document.createElement('div'); d.innerHTML = %1; "
                                 u"return d.innerHTML; })()"_s.arg(QString::fromUtf8(QJsonDocument(QJsonArray{code}).toJson(QJsonDocument::Compact)) + u"[0]"_s);
        EXPECT_EQ(browser.evaluate(u"document.getElementById('m').innerHTML"_s).toString().toStdString(),
                  browser.evaluate(expected).toString().toStdString());
        EXPECT_EQ(browser.evaluate(u"document.title"_s).toString(), QString());
    }
}

}  // namespace
