#pragma once
// Messages composed from templates. Each feature writes its French texts
// once, in UTF-8, as Utf8Text constants of its texts header (a file named
// *_texts.h, the only place a literal may hold a byte above 127, checked by
// tools/check_literals.py). Utf8Text converts its template to Windows-1252
// at compile time; Text() puts the arguments, in order, at the template's
// "{}" places: Windows-1252 texts as they are, numbers as std::to_string
// writes them. TextUtf8() does the same on the template as written, for the
// texts varek-batch prints (UTF-8 arguments then). A template whose places
// and arguments differ in number, that is not valid UTF-8 or holds a
// character Windows-1252 lacks, does not compile.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "toolkit/cp1252.h"

namespace varek::toolkit {

template <std::size_t N>
class Utf8Text {
 public:
  // Implicit, so that a texts header reads `constexpr Utf8Text kName = u8"...";`.
  consteval Utf8Text(const char8_t (&utf8)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i + 1 < N; ++i) utf8_[i] = static_cast<char>(utf8[i]);
    for (std::size_t i = 0; i + 1 < N;) {
      const char32_t codePoint = decode(utf8, i);
      const char byte = Cp1252ByteOf(codePoint);
      if (byte == '?' && codePoint != U'?') throw "a character Windows-1252 cannot hold";
      bytes_[size_++] = byte;
    }
    for (std::size_t i = 0; i + 1 < size_; ++i)
      if (bytes_[i] == '{' && bytes_[i + 1] == '}') ++places_;
  }

  // The template in Windows-1252.
  constexpr std::string_view view() const { return {bytes_.data(), size_}; }
  // The template as written, in UTF-8.
  constexpr std::string_view utf8() const { return {utf8_.data(), N - 1}; }
  constexpr std::size_t places() const { return places_; }

 private:
  // constexpr, not consteval: clang 14 refuses a consteval call on the
  // constructor's parameter.
  static constexpr char32_t decode(const char8_t (&utf8)[N], std::size_t& i) {
    const unsigned lead = utf8[i];
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead >= 0xF8 || i + length >= N) throw "not valid UTF-8";
    char32_t codePoint = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      if ((utf8[i + k] & 0xC0) != 0x80) throw "not valid UTF-8";
      codePoint = (codePoint << 6) | (utf8[i + k] & 0x3F);
    }
    i += length;
    return codePoint;
  }

  std::array<char, N> bytes_{};
  std::array<char, N> utf8_{};
  std::size_t size_ = 0;
  std::size_t places_ = 0;
};

namespace detail {

// One argument of Text(): a text as it is, or a number written out.
class TextArgument {
 public:
  TextArgument(std::string_view text) : text_(text) {}  // NOLINT(google-explicit-constructor)
  template <class Number>
  requires std::is_arithmetic_v<Number> &&
      (!std::is_same_v<Number, bool>)&&(!std::is_same_v<Number, char>)
          TextArgument(Number number)  // NOLINT(google-explicit-constructor)
      : number_(std::to_string(number)), isNumber_(true) {}

  std::string_view view() const { return isNumber_ ? std::string_view(number_) : text_; }

 private:
  std::string_view text_;
  std::string number_;
  bool isNumber_ = false;
};

// A template checked, when it is given, to have one place per argument.
template <class... Args>
class CheckedTemplate {
 public:
  template <std::size_t N>
  consteval CheckedTemplate(const Utf8Text<N>& text)  // NOLINT(google-explicit-constructor)
      : text_(text.view()), utf8_(text.utf8()) {
    if (text.places() != sizeof...(Args)) throw "the template's {} places and the arguments differ";
  }
  constexpr std::string_view view() const { return text_; }
  constexpr std::string_view utf8() const { return utf8_; }

 private:
  std::string_view text_;
  std::string_view utf8_;
};

std::string Compose(std::string_view text, std::span<const TextArgument> arguments);

}  // namespace detail

// The template with its "{}" places filled by the arguments, in order.
template <class... Args>
std::string Text(detail::CheckedTemplate<std::type_identity_t<Args>...> text, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(text.view());
  } else {
    const std::array<detail::TextArgument, sizeof...(Args)> arguments{
        detail::TextArgument(args)...};
    return detail::Compose(text.view(), arguments);
  }
}

// The template as written, in UTF-8, with its places filled by UTF-8 texts
// and numbers.
template <class... Args>
std::string TextUtf8(detail::CheckedTemplate<std::type_identity_t<Args>...> text,
                     const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(text.utf8());
  } else {
    const std::array<detail::TextArgument, sizeof...(Args)> arguments{
        detail::TextArgument(args)...};
    return detail::Compose(text.utf8(), arguments);
  }
}

}  // namespace varek::toolkit
