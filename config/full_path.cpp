/*
 * Builds the full path from a root and a list of components. The root comes from the path if it
 * names one, else from the current folder, whose components are put first only when the path is
 * relative. The path's own components follow, so that its ".." can also take away those of the
 * current folder.
 */
#include "config/full_path.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace orvanel {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

bool onDrive(std::string_view path, char drive) {
  return hasDrive(path) &&
         std::toupper(static_cast<unsigned char>(path[0])) == std::toupper(static_cast<unsigned char>(drive));
}

bool isUnc(std::string_view path) { return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]); }

// An absolute path split into its root ("C:" or "\\server\share") and the rest.
struct Split {
  std::string root;
  // A view into the text that was split, which must outlive it.
  std::string_view rest;
};

Split splitAbsolute(std::string_view path) {
  if (isUnc(path)) {
    std::size_t at = 2;
    for (int component = 0; component < 2 && at < path.size(); ++component) {
      const auto next = std::find_if(path.begin() + static_cast<std::ptrdiff_t>(at), path.end(), isSeparator);
      // For "\\srv\share\x" the first round finds the separator at 5 and steps past it to 6; the
      // second stops on the one at 11, so the root is "\\srv\share" and the rest "\x".
      at = static_cast<std::size_t>(next - path.begin()) + (component == 0 && next != path.end() ? 1 : 0);
    }
    std::string root(path.substr(0, at));
    std::ranges::replace(root, '/', '\\');
    return {root, path.substr(at)};
  }
  if (hasDrive(path)) return {std::string(path.substr(0, 2)), path.substr(2)};
  return {"", path};
}

// Appends the components of `rest` to `parts`, resolving "." and ".." (never above the root).
void appendComponents(std::vector<std::string>& parts, std::string_view rest) {
  std::size_t at = 0;
  // When at equals the size there is one last, empty component, after a trailing separator or in
  // an empty rest. It is skipped, as are those between doubled separators.
  while (at <= rest.size()) {
    const auto next = std::find_if(rest.begin() + static_cast<std::ptrdiff_t>(at), rest.end(), isSeparator);
    const auto end = static_cast<std::size_t>(next - rest.begin());
    const std::string_view part = rest.substr(at, end - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.emplace_back(part);
    }
    at = end + 1;
  }
}

}  // namespace

std::string FullPathName(std::string_view path, std::string_view currentFolder) {
  const Split current = splitAbsolute(currentFolder);
  std::string root;
  std::vector<std::string> parts;
  std::string_view rest = path;
  if (isUnc(path)) {
    const Split split = splitAbsolute(path);
    root = split.root;
    rest = split.rest;
  } else if (hasDrive(path)) {
    rest = path.substr(2);
    // With the current folder "C:\Work", "C:x" gives "C:\Work\x", while "D:x" starts at the root
    // and gives "D:\x".
    const bool relative = rest.empty() || !isSeparator(rest.front());
    if (relative && onDrive(currentFolder, path[0])) {
      root = current.root;
      appendComponents(parts, current.rest);
    } else {
      root = {path[0], ':'};
    }
  } else {
    root = current.root;
    if (path.empty() || !isSeparator(path.front())) appendComponents(parts, current.rest);
  }
  appendComponents(parts, rest);

  std::string full = root;
  for (const std::string& part : parts) {
    full += '\\';
    full += part;
  }
  const bool trailing = !path.empty() && isSeparator(path.back());
  // A root alone needs the separator, since "C:" by itself means the current folder of that drive.
  if (parts.empty() || trailing) full += '\\';
  return full;
}

}  // namespace orvanel
