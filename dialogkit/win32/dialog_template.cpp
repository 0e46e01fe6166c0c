#include "dialogkit/win32/dialog_template.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace orvanel {

namespace {

// A reader over the template's bytes; the resource is ours, but a reader that cannot
// run past its end costs nothing.
class TemplateReader {
 public:
  TemplateReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  template <class T>
  T take() {
    need(sizeof(T));
    T value;
    std::memcpy(&value, data_ + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }

  // A string or an ordinal (0xFFFF then a WORD); an ordinal reads as empty.
  std::wstring takeNameOrOrdinal() {
    const auto first = take<std::uint16_t>();
    if (first == 0xFFFF) {
      take<std::uint16_t>();
      return {};
    }
    std::wstring text;
    for (auto c = first; c != 0; c = take<std::uint16_t>()) text.push_back(static_cast<wchar_t>(c));
    return text;
  }

  void skip(std::size_t count) {
    need(count);
    at_ += count;
  }
  void alignToDword() { at_ = (at_ + 3) & ~std::size_t{3}; }

 private:
  void need(std::size_t count) const {
    if (at_ + count > size_) throw std::runtime_error("A dialog layout of the program is damaged.");
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct TemplateBytes {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

TemplateBytes findTemplate(const char* name) {
  const HMODULE module = GetModuleHandleA(nullptr);
  const HRSRC resource = FindResourceA(module, name, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
  const HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
  if (loaded == nullptr) throw std::runtime_error(std::string("The dialog layout ") + name + " is missing.");
  return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module, resource)};
}

}  // namespace

const DLGTEMPLATE* FindDialogTemplate(const char* name) {
  return reinterpret_cast<const DLGTEMPLATE*>(findTemplate(name).data);
}

DialogLayout ReadDialogLayout(const char* name) {
  const TemplateBytes bytes = findTemplate(name);
  TemplateReader reader(bytes.data, bytes.size);
  DialogLayout layout;
  reader.take<std::uint16_t>();  // version
  if (reader.take<std::uint16_t>() != 0xFFFF)
    throw std::runtime_error(std::string("The dialog layout ") + name + " is not a DIALOGEX.");
  reader.skip(8);  // help id, extended style
  const auto style = reader.take<std::uint32_t>();
  const auto count = reader.take<std::uint16_t>();
  reader.skip(4);  // x, y
  layout.client.cx = reader.take<std::int16_t>();
  layout.client.cy = reader.take<std::int16_t>();
  reader.takeNameOrOrdinal();  // menu
  reader.takeNameOrOrdinal();  // class
  reader.takeNameOrOrdinal();  // caption
  if ((style & DS_SETFONT) != 0) {
    layout.fontPoints = reader.take<std::uint16_t>();
    reader.skip(4);  // weight, italic, character set
    layout.fontFace = reader.takeNameOrOrdinal();
  }
  for (int item = 0; item < count; ++item) {
    reader.alignToDword();
    reader.skip(12);  // help id, extended style, style
    ControlPlace control;
    const int x = reader.take<std::int16_t>();
    const int y = reader.take<std::int16_t>();
    const int cx = reader.take<std::int16_t>();
    const int cy = reader.take<std::int16_t>();
    control.place = {x, y, x + cx, y + cy};
    control.id = static_cast<int>(reader.take<std::int32_t>());
    reader.takeNameOrOrdinal();  // class
    reader.takeNameOrOrdinal();  // text
    reader.skip(reader.take<std::uint16_t>());
    layout.controls.push_back(control);
  }
  return layout;
}

}  // namespace orvanel
