#pragma once
// Reads a generated preview page back: the template's text before and after
// the place of the code, and the code the page carries there (as text of a
// <template>, "&" and "<" written as references).

#include <QByteArray>

namespace testsupport {

struct PreviewParts {
    QByteArray before;  // the template up to the code's place
    QByteArray code;    // the code carried, as bytes
    QByteArray after;   // the template after the player's script
    bool found = false;
};

inline PreviewParts splitPreview(const QByteArray& page) {
    PreviewParts p;
    const qsizetype open = page.indexOf("<template>");
    const qsizetype close = page.indexOf("</template>", open);
    const qsizetype scriptEnd = page.indexOf("</script>", close);
    if (open < 0 || close < 0 || scriptEnd < 0) return p;
    p.before = page.left(open);
    p.code = page.mid(open + 10, close - open - 10);
    p.code.replace("&lt;", "<").replace("&amp;", "&");
    p.after = page.mid(scriptEnd + 9);
    p.found = true;
    return p;
}

}  // namespace testsupport
