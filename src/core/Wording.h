#pragma once
// The texts a player reads are written in English where they are used and shown in the player's
// language. Code that links no Qt (the core, the records, the start options) marks each text with the
// context its translation is filed under, as a Text, and turns it into the player's language with the
// Translator it was given, where the text is shown:
//   words.Translate(BRINEFALL_TEXT("Battle", "You missed."))
// A table holds Texts, so that each keeps its own context until it is shown. The translation tools find
// the texts by this one name (translations/CMakeLists.txt). Qt code uses Qt's own
// QCoreApplication::translate (docs/3-program.md).
// A text with a part that changes (a player's name) says where it goes as %1, %2. A text that counts
// something ("%n bytes") is a CountedText, marked with BRINEFALL_COUNTED_TEXT and given with its count:
// each language has its own forms for the counts (English two, "1 byte" and "2 bytes"; Polish and
// Russian three), and %n stands for the count in each. The English source is written in the form of 2.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace brinefall {

// An English text and the context of its translation; the empty text by default.
struct Text {
  const char* Context = "";
  const char* Source = "";
};

// An English text that counts something, with %n for the count, and the context of its translation.
struct CountedText {
  const char* Context = "";
  const char* Source = "";
};

}  // namespace brinefall

// Marks a text for the translation tools; the value is the Text.
#define BRINEFALL_TEXT(context, source) (::brinefall::Text{context, source})
// Marks a counted text for the translation tools, which give it a form for each kind of count; the
// value is the CountedText.
#define BRINEFALL_COUNTED_TEXT(context, source) (::brinefall::CountedText{context, source})

namespace brinefall {

// `form` with each %n replaced by `count`.
std::string WithCount(std::string_view form, std::uint64_t count);

// The count that chooses a counted text's form: `count` itself where Qt's translators take it (an
// int), and beyond that a smaller one that ends in the same six digits, as every language's choice
// of form goes by the last digits of a count larger than 1.
int FormChoosingCount(std::uint64_t count);

// Gives texts in the player's language. The program hands one to everything that shows texts, as it
// hands out its random source and its clock; tests give the English one.
class Translator {
 public:
  virtual ~Translator() = default;
  // `text` in the player's language, or its English source where it has no translation.
  virtual std::string Translate(Text text) const = 0;
  // `text` in the player's language in the form for `count`, with %n replaced by the count.
  virtual std::string Translate(CountedText text, std::uint64_t count) const = 0;
};

// Every text as its English source, byte for byte, and a counted one with the count in its %n
// whatever the count (the form of 1 is the program's English translation's, which tests do without).
class EnglishWording final : public Translator {
 public:
  std::string Translate(Text text) const override { return text.Source; }
  std::string Translate(CountedText text, std::uint64_t count) const override {
    return WithCount(text.Source, count);
  }
};

// `text` with %1 replaced by the first part, %2 by the second and so on (up to %9); a %1 inside a part
// stays as it is.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> parts);

// Two sentences one after the other, as one text: a blank between them, except after the full stop,
// exclamation or question mark of Japanese and Chinese, which is as wide as a letter and wants none.
std::string Sentences(std::string_view first, std::string_view second);

}  // namespace brinefall
