/*
 * Turns a file's bytes into text plus what is needed to rebuild them, and converts text between
 * UTF-8 and ANSI. DecodeText picks the encoding from the leading bytes, and EncodeText follows
 * that stored choice back. UTF-16 passes through UTF-8 one code point at a time, while the bytes
 * of ANSI and UTF-8 files are copied unchecked. Both conversions out of UTF-8 read through
 * nextUtf8 and step over a bad byte themselves, so malformed text cannot stall them. No mutable
 * state is shared.
 */
#include "ships/text_encoding.h"

#include <array>
#include <cstdint>

namespace orvanel {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

// Windows-1252's bytes 0x80 to 0x9F; the five it leaves undefined stand for the C1
// controls of the same number, as Windows maps them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ansiToCodePoint(unsigned char c) {
  return c >= 0x80 && c < 0xA0 ? kHighControls[c - 0x80] : char32_t{c};
}

// Code points 0x80 to 0x9F go through the table too: U+20AC is found at index 0 and gives byte
// 0x80, but U+0080 is not in it and gives "?".
char codePointToAnsi(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Does not check `c`, so a lone surrogate is written like any three-byte character. U+20AC becomes
// E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// When `length` is 0, `codePoint` carries no meaning and the caller must choose its own step
// forward.
struct Decoded {
  char32_t codePoint;
  std::size_t length;  // 0: no character starts here
};

// One character of UTF-8 at the start of `text`. Surrogates are accepted, since the
// UTF-8 made from a UTF-16 file may hold a lone one; overlong forms are not.
Decoded nextUtf8(std::string_view text) {
  struct Form {
    unsigned char leadMask, leadBits;
    std::size_t length;
    char32_t smallest;
  };
  // `smallest` is the least code point that needs the form's length. A continuation byte such as
  // 0x80 matches no row and falls through to the failure at the end.
  static constexpr Form kForms[] = {
      {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  // Reading byte 0 needs a non-empty `text`; both callers loop only while some is left.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (const Form& form : kForms) {
    if ((byte(0) & form.leadMask) != form.leadBits) continue;
    if (text.size() < form.length) return {0, 0};
    char32_t c = byte(0) & static_cast<unsigned char>(~form.leadMask);
    for (std::size_t i = 1; i < form.length; ++i) {
      if ((byte(i) & 0xC0) != 0x80) return {0, 0};
      c = (c << 6) | (byte(i) & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and F4 90 80 80 to 0x110000, past
    // the last code point; both are refused.
    if (c < form.smallest || c > 0x10FFFF) return {0, 0};
    return {c, form.length};
  }
  return {0, 0};
}

std::string utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  const auto unitAt = [&](std::size_t i) {
    // Without the unsigned casts a byte from 0x80 up could be sign-extended and overwrite the
    // other half of the unit.
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char16_t unit = unitAt(i);
    const bool high = unit >= 0xD800 && unit < 0xDC00;
    // A pair needs four bytes from `i`. A high surrogate without its partner falls through and is
    // kept alone, and the unit after it is read afresh.
    if (high && i + 3 < bytes.size()) {
      const char16_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        appendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{low} - 0xDC00));
        i += 2;
        continue;
      }
    }
    appendUtf8(out, unit);
  }
  return out;
}

// `unit` must be below 0x10000; the caller splits larger code points first.
void appendUtf16Le(std::string& out, char32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

std::string utf8ToUtf16Le(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const Decoded next = nextUtf8(text);
    if (next.length == 0) {  // not from a UTF-16 file: the best we can do is "?"
      appendUtf16Le(out, '?');
      text.remove_prefix(1);
      continue;
    }
    if (next.codePoint >= 0x10000) {
      // The reverse of the pairing above: 0x1F600 less 0x10000 is 0xF600, whose top bits 0x3D give
      // D83D and low ten bits 0x200 give DE00.
      appendUtf16Le(out, 0xD800 + ((next.codePoint - 0x10000) >> 10));
      appendUtf16Le(out, 0xDC00 + ((next.codePoint - 0x10000) & 0x3FF));
    } else {
      appendUtf16Le(out, next.codePoint);
    }
    text.remove_prefix(next.length);
  }
  return out;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return {TextEncoding::Utf8, std::string(bytes.substr(kUtf8Mark.size())), {}};
  if (bytes.starts_with(kUtf16LeMark)) {
    bytes.remove_prefix(kUtf16LeMark.size());
    // Clears the lowest bit to round down to whole units: 5 bytes after the mark leave 4 to
    // convert and 1 for `tail`.
    const std::size_t whole = bytes.size() & ~std::size_t{1};
    return {TextEncoding::Utf16Le, utf16LeToUtf8(bytes.substr(0, whole)), std::string(bytes.substr(whole))};
  }
  return {TextEncoding::Ansi, std::string(bytes), {}};
}

std::string EncodeText(const DecodedText& decoded) {
  switch (decoded.encoding) {
    case TextEncoding::Utf8:
      return std::string(kUtf8Mark) + decoded.text;
    case TextEncoding::Utf16Le:
      // The tail goes last, since an odd byte any earlier would shift every unit after it.
      return std::string(kUtf16LeMark) + utf8ToUtf16Le(decoded.text) + decoded.tail;
    case TextEncoding::Ansi:
      break;
  }
  return decoded.text;
}

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const Decoded next = nextUtf8(utf8);
    out += next.length == 0 ? '?' : codePointToAnsi(next.codePoint);
    // A character the code page lacks costs one "?" whatever its length, while malformed input
    // costs one per byte skipped.
    utf8.remove_prefix(next.length == 0 ? 1 : next.length);
  }
  return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  for (char c : ansi) appendUtf8(out, ansiToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace orvanel
