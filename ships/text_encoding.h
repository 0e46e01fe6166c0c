// The encodings of a ship file's bytes, as the Windows profile functions tell them
// apart, and the conversions they make between a file's text and the program's ANSI
// text (Windows-1252, the code page of Western Windows and of our Wine prefixes).
//
// A file that starts with the UTF-8 byte-order mark is UTF-8, one that starts with
// FF FE is UTF-16 little-endian; any other file is ANSI. Decoding keeps everything:
// UTF-16 becomes UTF-8 (a lone surrogate as its own three bytes, an odd last byte kept
// aside), so encoding the decoded text gives the file's bytes back.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

enum class TextEncoding { Ansi, Utf8, Utf16Le };

struct DecodedText {
  TextEncoding encoding = TextEncoding::Ansi;
  std::string text;  // ANSI bytes for an ANSI file, UTF-8 for the others; no mark
  std::string tail;  // an odd last byte of a UTF-16 file, which no character holds
};

DecodedText DecodeText(std::string_view bytes);
std::string EncodeText(const DecodedText& decoded);

// Characters that Windows-1252 lacks, and bytes that are no UTF-8, read as "?", as the
// profile functions' "A" forms give them.
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace orvanel
