#pragma once
// Small edits of a text that several lists make to what the system gives them.
#include <string>
#include <string_view>

#include "common/ascii.h"

namespace common {

// Replaces every `from` in `text` by `to`, left to right; a replacement is
// never searched again.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The text with its ASCII letters in upper case; other bytes as they are.
inline std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The text without the blanks (spaces) at either end.
inline std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// True when the text holds nothing but blanks (or nothing at all).
inline bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

// A file's name without its folder and its extension ("C:\\a\\b.txt" -> "b").
inline std::string_view FileTitle(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('\\') + 1);
  return name.substr(0, name.rfind('.'));
}

// The folder of a file's path, with its trailing "\" ("C:\\a\\b.txt" -> "C:\\a\\");
// "" for a path without a folder.
inline std::string_view FolderPart(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

// The part after the last "\", extension kept ("C:\\a\\b.txt" -> "b.txt").
inline std::string_view FileNamePart(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace common
