#include "generation/code_sink.h"

#include "generation/gbk.h"
#include "generation/preview.h"

#include <algorithm>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vitrine {

CodeSink::CodeSink(bool forms, std::string_view pageBefore, std::size_t expectedBytes) : forms_(forms) {
    // The bytes are cleared as they are first made room for: only the room
    // is reserved here.
    code_.reserve(4 * expectedBytes + kRoom);
    code_.resize(std::min<std::size_t>(expectedBytes, 4096) + kRoom);
    if (!forms_) return;
    // The page and the text grow without their new room being cleared.
    page_.resize(static_cast<qsizetype>(pageBefore.size() + expectedBytes + kRoom));
    std::memcpy(page_.data(), pageBefore.data(), pageBefore.size());
    pageEnd_ = static_cast<qsizetype>(pageBefore.size());
    text_.resize(static_cast<qsizetype>(expectedBytes + kRoom));
}

CodeSink::Room CodeSink::room(std::size_t bytes, std::size_t page, std::size_t units) {
    // Grown by doubling, so that a long code is moved a few times only.
    if (codeEnd_ + bytes + kRoom > code_.size())
        code_.resize(std::max(std::min(2 * code_.size(), code_.capacity()), codeEnd_ + bytes + kRoom));
    if (!forms_) return {code_.data() + codeEnd_, nullptr, nullptr};
    const auto pageNeeded = pageEnd_ + static_cast<qsizetype>(page + kRoom);
    if (pageNeeded > page_.size()) page_.resize(std::max(2 * page_.size(), pageNeeded));
    const auto textNeeded = textEnd_ + static_cast<qsizetype>(units + kRoom);
    if (textNeeded > text_.size()) text_.resize(std::max(2 * text_.size(), textNeeded));
    return {code_.data() + codeEnd_, page_.data() + pageEnd_, reinterpret_cast<char16_t*>(text_.data()) + textEnd_};
}

void CodeSink::commit(std::size_t bytes, std::size_t page, std::size_t units) {
    codeEnd_ += bytes;
    pageEnd_ += static_cast<qsizetype>(page);
    textEnd_ += static_cast<qsizetype>(units);
}

void CodeSink::append(std::string_view gbk) {
    if (gbk.empty()) return;
    const std::size_t n = gbk.size();
    // A page text is at most five bytes a byte ("&amp;"); the text is at
    // most a unit a byte, and one more for a first byte kept back.
    const Room r = room(n, forms_ ? 5 * n : 0, forms_ ? n + 1 : 0);
    std::memcpy(r.code, gbk.data(), n);
    if (!forms_) {
        commit(n, 0, 0);
        return;
    }
    char* const pageEnd = preview::writeEscaped(r.page, gbk);
    char16_t* t = r.text;
    std::string_view rest = gbk;
    if (cut_) {
        // The byte kept back and the first of these decode together, as
        // they would have in one piece.
        const char16_t u = gbkPair(cutLead_, static_cast<unsigned char>(rest[0]));
        *t++ = u != 0 ? u : char16_t{0xFFFD};
        if (u != 0) rest.remove_prefix(1);
        cut_ = false;
    }
    bool cut = false;
    t += decodeGbk(t, rest, &cut);
    if (cut) {
        cut_ = true;
        cutLead_ = static_cast<unsigned char>(rest.back());
    }
    commit(n, static_cast<std::size_t>(pageEnd - r.page), static_cast<std::size_t>(t - r.text));
}

std::string CodeSink::takeCode() {
    code_.resize(codeEnd_);
    codeEnd_ = 0;
    return std::move(code_);
}

QByteArray CodeSink::takePage(std::string_view after) {
    const Room r = room(0, after.size(), 0);
    if (r.page) std::memcpy(r.page, after.data(), after.size());
    page_.resize(pageEnd_ + static_cast<qsizetype>(after.size()));
    pageEnd_ = 0;
    return std::move(page_);
}

QString CodeSink::takeText() {
    if (cut_) {
        // A first byte of a pair that ends the code stands alone.
        room(0, 0, 1).text[0] = 0xFFFD;
        commit(0, 0, 1);
        cut_ = false;
    }
    text_.resize(textEnd_);
    textEnd_ = 0;
    return std::move(text_);
}

void keepFreedMemory() {
#if defined(__GLIBC__)
    // Blocks up to 64 MB come from the heap and stay with the program, and
    // the heap's top is given back only beyond 128 MB.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

}  // namespace vitrine
