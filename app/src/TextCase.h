// Names compared without regard to case (colour spaces, formats, extensions, host names): one
// definition for the program and both image modules, which build it in.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace quill {

/// `text` with its ASCII letters in lower case.
inline std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

/// True when `a` and `b` differ at most in the case of their ASCII letters.
inline bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace quill
