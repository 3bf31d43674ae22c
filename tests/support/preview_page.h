#pragma once
// Reads a generated preview page back: the template's text before and after
// the place of the code, and the code the page carries there in a <template>:
// as the data of one comment, or as text with "&" and "<" written as
// references.

#include <QByteArray>

namespace testsupport {

struct PreviewParts {
    QByteArray before;  // the template up to the code's place
    QByteArray code;    // the code carried, as bytes
    QByteArray after;   // the template after the player's script
    bool found = false;
    bool asComment = false;
};

inline PreviewParts splitPreview(const QByteArray& page) {
    PreviewParts p;
    const qsizetype open = page.indexOf("<template>");
    if (open < 0) return p;
    p.asComment = page.mid(open + 10, 4) == "<!--";
    // A comment ends at the first "-->", which the carried code never holds.
    const qsizetype commentEnd = p.asComment ? page.indexOf("-->", open + 14) : open;
    const qsizetype close = page.indexOf("</template>", commentEnd);
    const qsizetype scriptEnd = page.indexOf("</script>", close);
    if (commentEnd < 0 || close < 0 || scriptEnd < 0) return p;
    if (p.asComment && close != commentEnd + 3) return p;
    p.before = page.left(open);
    if (p.asComment) {
        p.code = page.mid(open + 14, commentEnd - open - 14);
    } else {
        p.code = page.mid(open + 10, close - open - 10);
        p.code.replace("&lt;", "<").replace("&amp;", "&");
    }
    p.after = page.mid(scriptEnd + 9);
    p.found = true;
    return p;
}

}  // namespace testsupport
