/*
 * Checks how the preview page is built around generated code, and how its sample pictures are
 * listed and written. fillPage puts the code at the first marker of a page template, and the test
 * support's splitPreview takes the page apart into the text before, the carried code, the text
 * after, and whether the code went as a comment or as escaped text. A player script follows the
 * carried code. The sample tests tie each default picture address to an SVG file and require the
 * sample folder to be rewritten from scratch.
 */
#include "generation/preview.h"

#include "components/platform_hosts.h"
#include "generation/gbk.h"
#include "support/preview_page.h"
#include "support/temp_dir.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <gtest/gtest.h>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

TEST(Preview, CarriesTheCodeExactlyFollowedByThePlayer) {
    struct Case {
        const char* name;
        std::string code;
        bool asComment;  // otherwise as text with references
    };
    // About 100 kB of repeated GBK markup, long enough to reach far past the room the page starts
    // with.
    const std::string longTags = [] {
        std::string code;
        while (code.size() < 100000) code += toGbk(u"<a href=\"?a=1&b=2\" style=\"margin-left:1px\">字</a>");
        return code;
    }();
    // Codes with no comment end go as a comment whatever other markup they hold; a code holding
    // --> or --!>, starting with > or -> (which would close an opening <!-- at once under HTML
    // rules), or holding a NUL byte goes as escaped text, including an end placed across or just
    // after the blocks the scan reads.
    const Case cases[] = {
        {"closing tags never opened", "<div>a</div></div></div></div>", true},
        {"markup that would end a carrier of text", "</template><script>alert(1)</script><!-- x", true},
        {"references stay references", "&lt;b&gt; &amp;amp; &nbsp;<b>&</b>", true},
        {"two-byte characters", toGbk(u"<span>已结束 字</span>"), true},
        {"the marker inside the code", "735206914", true},
        {"dashes that end no comment", "a--b --! <!-- -x- <!-", true},
        {"a code ending in dashes", "<b>x</b>--", true},
        {"a long code", longTags, true},
        // what would end a comment, or open one closed at once
        {"the end of a comment", "<b>a</b><!-- note -->", false},
        {"the other end of a comment", "<b>a--!></b>", false},
        {"a comment's end far in a long code", longTags + "-->" + longTags, false},
        {"the end split over the blocks scanned", std::string(15, 'x') + "-->", false},
        {"the end after the last whole block", std::string(16, 'x') + "-->", false},
        {"a code that starts with its closing", "><b>a</b>", false},
        {"a code that starts with the other closing", "-><b>a</b>", false},
        {"a NUL byte", std::string("<b>a\0b</b>", 11), false},
        // longer than the room the page starts with, by far
        {"a long code of nothing but escapes", "-->" + std::string(70000, '<') + std::string(30001, '&'), false},
        {"escapes on both sides of every piece", "-->" + longTags, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the marker is replaced; the text around it stays as it was.
        const std::string page = preview::fillPage("<p>735206914</p>", c.code);
        const auto parts = testsupport::splitPreview(QByteArray::fromStdString(page));
        ASSERT_TRUE(parts.found);
        EXPECT_EQ(parts.asComment, c.asComment);
        EXPECT_EQ(parts.before, QByteArray("<p>"));
        // In either carrier the code read back must equal the input byte for byte.
        EXPECT_EQ(parts.code, QByteArray::fromStdString(c.code));
        EXPECT_EQ(parts.after, QByteArray("</p>"));
        // nothing of the code is markup of the page
        if (!c.asComment) {
            const QByteArray carried = QByteArray::fromStdString(page).mid(parts.before.size());
            // Searching from index 10, past the carrier's opening, the next '<' must be the
            // carrier's closing tag, so no '<' of the code reached the page unescaped.
            EXPECT_EQ(carried.indexOf('<', 10), carried.indexOf("</template>"));
        }
    }
}

TEST(Preview, OnlyTheFirstMarkerAndNoneAtAll) {
    const std::string twice = preview::fillPage("a735206914b735206914", "X");
    // Only the first marker takes the code; the second stays after the player script.
    EXPECT_TRUE(twice.ends_with("</script>b735206914"));
    // A page without a marker, or an empty page, is returned unchanged.
    EXPECT_EQ(preview::fillPage("<html>no place</html>", "X"), "<html>no place</html>");
    EXPECT_EQ(preview::fillPage("", "X"), "");
}

// Each default picture address, and each back picture of a double-sided component kept in the
// sample folder, must map to a sample file whose bytes begin as SVG.
TEST(Preview, EverySampleAddressOfThePictureHostHasItsPicture) {
    const auto& table = preview::sampleAddresses();
    std::vector<QString> expected = {hosts::kDefaultPicture, hosts::kDefaultCarouselSlide,
                                     hosts::kDefaultMagnifierPicture, hosts::kDefaultCountdownBackground,
                                     hosts::kDefaultFollowIcon};
    for (const QString& back : hosts::kDoubleSidedBackPictures)
        if (back.startsWith(hosts::kSampleFolder)) expected.push_back(back);
    for (const QString& address : expected) {
        auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == address; });
        ASSERT_NE(it, table.end()) << address.toStdString();
        const auto& files = preview::samplePictures();
        auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.name == it->second; });
        ASSERT_NE(file, files.end()) << it->second.toStdString();
        EXPECT_TRUE(file->bytes.startsWith("<svg ")) << it->second.toStdString();
    }
}

TEST(Preview, SampleFolderIsWrittenAfresh) {
    testsupport::TempDir dir;
    const QString folder = dir.file(preview::kSampleFolder);
    QDir().mkpath(folder);
    // A stale file is removed, after which the folder holds exactly the sample pictures.
    testsupport::writeFile(folder + u"/stale.svg"_s, "old");
    ASSERT_TRUE(preview::writeSamplePictures(folder));
    EXPECT_FALSE(QFile::exists(folder + u"/stale.svg"_s));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), static_cast<qsizetype>(preview::samplePictures().size()));
    EXPECT_EQ(testsupport::readFile(folder + u"/picture.svg"_s).left(5), QByteArray("<svg "));

    // A plain file stands where the folder's parent would be made, so writing fails.
    testsupport::writeFile(dir.file(u"blocked"_s), "a file where the folder would go");
    EXPECT_FALSE(preview::writeSamplePictures(dir.file(u"blocked"_s) + u"/inner"_s));
}

}  // namespace
