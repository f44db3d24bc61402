/*
 * Builds text by decoding UTF-8 pieces to code points and copying them into a buffer kept longer
 * than the text. The appends and the Text setter first call growFor with the final length, then
 * put, which copies without checking for room. Only the first m_length characters are text;
 * whatever lies behind them is ignored when it is encoded back.
 */
#include "app/StringBuffer.h"

#include <algorithm>

#include "app/Utf8.h"

namespace mv {

StringBuffer::StringBuffer() : m_buffer(kInitialSize, U' ') {}

std::string StringBuffer::Text() const {
    return toUtf8(std::u32string_view(m_buffer).substr(0, static_cast<std::size_t>(m_length)));
}

void StringBuffer::Text(std::string_view s) {
    std::u32string text = toUtf32(s);
    growFor(text.size());
    // Starts put at the front again, over the old text; the capacity reached so far is kept.
    m_length = 0;
    put(text);
}

void StringBuffer::BufferSize(int n) {
    auto size = static_cast<std::size_t>(std::max(n, 0));
    if (n <= 0 || size == m_buffer.size()) {
        return;
    }
    m_buffer.resize(size, U' ');
    // Cutting may leave no spare character; keep length below the capacity.
    m_length = std::min(m_length, n - 1);
}

void StringBuffer::Append(std::string_view s) {
    if (s.empty()) {
        return;
    }
    std::u32string piece = toUtf32(s);
    growFor(static_cast<std::size_t>(m_length) + piece.size());
    put(piece);
}

void StringBuffer::Append2(std::string_view a, std::string_view b) {
    if (a.empty() && b.empty()) {
        return;
    }
    std::u32string first = toUtf32(a);
    std::u32string second = toUtf32(b);
    growFor(static_cast<std::size_t>(m_length) + first.size() + second.size());
    put(first);
    put(second);
}

void StringBuffer::AppendLF(std::string_view s) {
    Append2(s, "\r\n");
}

void StringBuffer::Append2LF(std::string_view a, std::string_view b) {
    std::string second(b);
    second += "\r\n";
    Append2(a, second);
}

void StringBuffer::growFor(std::size_t needed) {
    std::size_t size = m_buffer.size();
    // A need equal to the size still grows, which keeps the spare character: 1024 needed in a
    // buffer of 1024 gives 1280.
    while (needed >= size) {
        size += kGrowStep;
    }
    if (size != m_buffer.size()) {
        m_buffer.resize(size, U' ');
    }
}

void StringBuffer::put(const std::u32string& s) {
    std::copy(s.begin(), s.end(), m_buffer.begin() + m_length);
    m_length += static_cast<int>(s.size());
}

}  // namespace mv
