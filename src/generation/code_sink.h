#pragma once
// The generated code in the three forms "生成代码" hands out, made side by
// side while the code grows: the GBK bytes for the shop, the same bytes as the
// text the preview page carries ("&" and "<" escaped) and the clipboard's
// text. A template filled by a plan writes every form from forms its plan
// keeps of its pieces; anything else appended is turned into the other two
// forms here. Either way each form is what converting the whole code at the
// end would give, without reading the code again.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace vitrine {

class CodeSink {
public:
    // `forms`: the page text and the clipboard text as well; otherwise the
    // bytes alone. `pageBefore`: what the page holds before the code's text.
    // `expectedBytes`: room made at the start.
    CodeSink(bool forms, std::string_view pageBefore, std::size_t expectedBytes);
    CodeSink(const CodeSink&) = delete;
    CodeSink& operator=(const CodeSink&) = delete;

    bool forms() const { return forms_; }
    // Appends GBK bytes, whatever they hold.
    void append(std::string_view gbk);
    // Whether the bytes so far end where a character of the clipboard's
    // decoding ends, so that the next bytes decode by themselves.
    bool atCharacterStart() const { return !cut_; }

    // Where a writer puts the next `bytes` bytes, `page` bytes of page text
    // and `units` units of text, with room for 32 bytes more past each;
    // what it wrote counts once committed. Taking room again moves them.
    struct Room {
        char* code;
        char* page;
        char16_t* text;
    };
    Room room(std::size_t bytes, std::size_t page, std::size_t units);
    void commit(std::size_t bytes, std::size_t page, std::size_t units);

    std::string_view code() const { return std::string_view(code_).substr(0, codeEnd_); }
    std::string takeCode();
    // The page: what it held before, the code's text, then `after`.
    QByteArray takePage(std::string_view after);
    QString takeText();

private:
    static constexpr std::size_t kRoom = 32;

    bool forms_;
    std::string code_;
    std::size_t codeEnd_ = 0;
    QByteArray page_;
    qsizetype pageEnd_ = 0;
    QString text_;
    qsizetype textEnd_ = 0;
    // The bytes end in the first byte of a pair, kept back from the text
    // until the byte after it is known.
    bool cut_ = false;
    unsigned char cutLead_ = 0;
};

// Keeps memory the program frees for its next use instead of handing it
// back to the system at once: every generation makes outputs of megabytes
// and frees the last ones, and memory handed back and taken again costs a
// page fault for every page of it. Call once at the start of the program.
void keepFreedMemory();

}  // namespace vitrine
