#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/charset/accent_compare.h"
#include "core/charset/code_pages.h"
#include "core/charset/languages.h"
#include "polyling.h"

namespace pl {
namespace {

const u8* U(const char* s) {
  return reinterpret_cast<const u8*>(s);
}

// The internal-set form of a UTF-8 word (code points below 0x10000).
std::string Internal(const char* utf8, i32 language) {
  std::vector<u16> units;
  for (const u8* p = U(utf8); *p;) {
    u32 cp = *p++;
    if (cp >= 0xE0) {
      cp = ((cp & 0x0F) << 12) | ((p[0] & 0x3F) << 6) | (p[1] & 0x3F);
      p += 2;
    } else if (cp >= 0xC0) {
      cp = ((cp & 0x1F) << 6) | (p[0] & 0x3F);
      p += 1;
    }
    units.push_back(static_cast<u16>(cp));
  }
  units.push_back(0);
  std::vector<char> out(3 * units.size() + 1);
  fm_unicode(out.data(), units.data(), language, nullptr);
  return out.data();
}

u8 Code(const char* utf8, i32 language) {
  return static_cast<u8>(Internal(utf8, language)[0]);
}

TEST(Languages, NumbersAndSharedTables) {
  EXPECT_EQ(lang_cfg(0), 0);
  EXPECT_EQ(lang_cfg(40), 0);
  EXPECT_EQ(lang_cfg(39), 1);
  EXPECT_EQ(t_ctype(0), nullptr);
  EXPECT_EQ(lang_cty(0), nullptr);
  const std::vector<std::vector<i32>> shared = {{1, 6, 29}, {2, 14}, {3, 13}, {9, 15}, {11, 12}, {22, 30}};
  for (const auto& group : shared)
    for (i32 language : group) EXPECT_EQ(lang_cty(language), lang_cty(group[0])) << language;
  EXPECT_NE(lang_cty(1), lang_cty(2));
  EXPECT_EQ(lng2acma[3], '@');
  EXPECT_EQ(lng2acma[10], 'P');
  EXPECT_EQ(lng2acma[13], 0);
}

TEST(Languages, CaseAndAccentTables) {
  const u8* turkish_lower = t_lower(PL_LANG_TURKISH);
  EXPECT_EQ(turkish_lower[u8{'I'}], Code("ı", PL_LANG_TURKISH));
  EXPECT_EQ(turkish_lower[Code("İ", PL_LANG_TURKISH)], 'i');
  EXPECT_EQ(t_upper(PL_LANG_TURKISH)[u8{'i'}], Code("İ", PL_LANG_TURKISH));
  EXPECT_EQ(t_lower(PL_LANG_ENGLISH)[u8{'I'}], 'i');
  const u8* russian_unacc = t_unacc(PL_LANG_RUSSIAN);
  EXPECT_EQ(russian_unacc[Code("й", PL_LANG_RUSSIAN)], Code("й", PL_LANG_RUSSIAN));
  EXPECT_EQ(russian_unacc[Code("ё", PL_LANG_RUSSIAN)], Code("є", PL_LANG_RUSSIAN));
  const u8* western_unacc = t_unacc(PL_LANG_FRENCH);
  EXPECT_EQ(western_unacc[0x82], 'e');  // é
  EXPECT_EQ(western_unacc[Code("œ", PL_LANG_FRENCH)], 'e');
  EXPECT_EQ(western_unacc[Code("ĳ", PL_LANG_DUTCH)], 'y');
  EXPECT_EQ(t_unacc(PL_LANG_POLISH)[Code("ł", PL_LANG_POLISH)], 'l');
  // Greek: µ and the final sigma have no capital; the accented vowels fold to their base.
  EXPECT_EQ(t_upper(PL_LANG_GREEK)[Code("ς", PL_LANG_GREEK)], Code("ς", PL_LANG_GREEK));
  EXPECT_EQ(t_upper(PL_LANG_GREEK)[Code("α", PL_LANG_GREEK)], Code("Α", PL_LANG_GREEK));
  EXPECT_EQ(t_unacc(PL_LANG_GREEK)[Code("ά", PL_LANG_GREEK)], Code("α", PL_LANG_GREEK));
  u8 word[16];
  strtoupp(word,
           U("stra\xE1"
             "e"),
           PL_LANG_GERMAN);  // ß has no capital in the set
  EXPECT_STREQ(reinterpret_cast<char*>(word),
               "STRA\xE1"
               "E");
}

TEST(Languages, ClassesOfTheWesternSet) {
  const u8* ctype = t_ctype(PL_LANG_ENGLISH);
  struct Case {
    u8 code;
    u8 klass;
  };
  const Case cases[] = {{' ', kClassSpace},
                        {'\'', kClassWordInner},
                        {'-', kClassWordInner},
                        {'.', kClassWordInner},
                        {'7', kClassDigit},
                        {'a', kClassLower | kClassHexLetter},
                        {'Z', kClassUpper},
                        {0x82, kClassLower},
                        {0x90, kClassUpper},
                        {0xE1, kClassCaseless},
                        {0xC5, kClassCaseless},
                        {0xFA, kClassWordInner},
                        {0xAE, kClassSpace},
                        {0xEA, 0},
                        {0x98, 0},
                        {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(ctype[c.code], c.klass) << int(c.code);
  EXPECT_EQ(t_ctype(PL_LANG_ARABIC)[Code("ب", PL_LANG_ARABIC)], 17);
  EXPECT_EQ(t_ctype(PL_LANG_THAI)[0xE8] & 3, 3);  // tone marks
}

TEST(Languages, Alphabets) {
  struct Case {
    i32 language;
    const char* letter;
    bool alphabet;
  };
  const Case cases[] = {
      {PL_LANG_GERMAN, "ß", true},    {PL_LANG_GERMAN, "é", false}, {PL_LANG_ENGLISH, "é", false},
      {PL_LANG_FRENCH, "ç", true},    {PL_LANG_FRENCH, "œ", false}, {PL_LANG_ICELANDIC, "c", false},
      {PL_LANG_ICELANDIC, "þ", true}, {PL_LANG_CZECH, "w", false},  {PL_LANG_CROATIAN, "7", true},
      {PL_LANG_SERBIAN, "џ", false},  {PL_LANG_SERBIAN, "љ", true}, {PL_LANG_UKRAINIAN, "ы", false},
      {PL_LANG_UKRAINIAN, "ґ", true}, {PL_LANG_TURKISH, "ı", true}, {PL_LANG_TURKISH, "q", false},
      {PL_LANG_DUTCH, "ĳ", true},     {PL_LANG_RUSSIAN, "ё", true}, {PL_LANG_GREEK, "ώ", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ((lang_cty(c.language)[Code(c.letter, c.language)] & kAttrAlphabet) != 0, c.alphabet)
        << c.language << " " << c.letter;
  EXPECT_EQ(Code("Ẵ", PL_LANG_VIETNAMESE), 0x11);
  EXPECT_EQ(t_lower(PL_LANG_VIETNAMESE)[0x11], Code("ẵ", PL_LANG_VIETNAMESE));
  EXPECT_EQ(t_upper(PL_LANG_VIETNAMESE)[Code("ữ", PL_LANG_VIETNAMESE)], 0x13);
  EXPECT_FALSE(lang_cty(PL_LANG_GERMAN)[u8{' '}] & kAttrAlphabet);
  EXPECT_TRUE(lang_cty(PL_LANG_ENGLISH)[u8{' '}] & kAttrAlphabet);
  EXPECT_FALSE(lang_cty(PL_LANG_ARABIC)[u8{'\''}] & kAttrAlphabet);
}

TEST(Languages, VowelsAndAccentBits) {
  const u8* french = lang_cty(PL_LANG_FRENCH);
  for (const char* vowel : {"a", "é", "ô", "œ", "æ", "Œ"}) EXPECT_TRUE(french[Code(vowel, 3)] & kAttrVowel) << vowel;
  for (const char* consonant : {"c", "h", "y"}) EXPECT_FALSE(french[Code(consonant, 3)] & kAttrVowel) << consonant;
  EXPECT_TRUE(lang_cty(PL_LANG_RUSSIAN)[Code("ю", 18)] & kAttrVowel);
  EXPECT_TRUE(lang_cty(PL_LANG_FINNISH)[u8{'y'}] & kAttrVowel);
  EXPECT_TRUE(french[u8{'c'}] & kAttrAccentTolerant);
  EXPECT_FALSE(french[u8{'b'}] & kAttrAccentTolerant);
  EXPECT_TRUE(lang_cty(PL_LANG_DUTCH)[0x82] & kAttrOptionalAccent);
  EXPECT_TRUE(lang_cty(PL_LANG_SPANISH)[Code("¿", 4)] & kAttrFollows);
  EXPECT_FALSE(lang_cty(PL_LANG_ENGLISH)[Code("¿", 1)] & kAttrFollows);
  EXPECT_FALSE(lang_cty(PL_LANG_FINNISH)[u8{'$'}] & kAttrFollows);
}

TEST(Unicode, EscapesAndCounts) {
  const u16 word[] = {0xE9, 0x20AC, 0};  // é€
  char out[16];
  u8 marks[16];
  EXPECT_EQ(fm_unicode(out, word, PL_LANG_FRENCH, marks), 1);
  EXPECT_EQ(std::string(out), "\x82\x18\xE5\x1C");
  EXPECT_EQ(std::vector<u8>(marks, marks + 4), (std::vector<u8>{1, 1, 0, 0}));
  u16 back[16];
  EXPECT_EQ(to_unicode(back, out, PL_LANG_FRENCH), 1);
  EXPECT_EQ(back[0], 0xE9);
  EXPECT_EQ(back[1], 0x20AC);
  EXPECT_EQ(back[2], 0);

  const u16 control[] = {0x85, 0};
  EXPECT_EQ(fm_unicode(out, control, PL_LANG_ENGLISH, nullptr), 1);
  EXPECT_EQ(static_cast<u8>(out[0]), 1);

  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(fm_unicode(out, word, 0, nullptr), 0);
  EXPECT_EQ(out[0], 'x');
  back[0] = 7;
  EXPECT_EQ(to_unicode(back, "abc", 0), 0);
  EXPECT_EQ(back[0], 7);

  EXPECT_EQ(to_unicode(back, "\xEA", PL_LANG_ENGLISH), 1);  // ¢ is held but is no letter
  EXPECT_EQ(back[0], 0xA2);
  EXPECT_EQ(to_unicode(back, "\x09\x04", PL_LANG_VIETNAMESE), 0);
  EXPECT_EQ(back[0], 0x07);
  EXPECT_EQ(back[1], 0x04);
}

TEST(Unicode, RomanianCommaLettersAreTheSetsCedillaLetters) {
  // Romanian writes s and t with a comma below, which the Central European set holds with a cedilla: both
  // forms convert cleanly to the same code, in every language of the set, and read back with the cedilla.
  for (const i32 language : {PL_LANG_ROMANIAN, PL_LANG_POLISH}) {
    for (const auto& [comma, cedilla] :
         {std::pair<u16, u16>{0x0218, 0x015E}, {0x0219, 0x015F}, {0x021A, 0x0162}, {0x021B, 0x0163}}) {
      const u16 a[] = {'a', comma, 'i', 0};
      const u16 b[] = {'a', cedilla, 'i', 0};
      char ma[16] = {};
      char mb[16] = {};
      EXPECT_EQ(fm_unicode(ma, a, language, nullptr), 0);
      EXPECT_EQ(fm_unicode(mb, b, language, nullptr), 0);
      EXPECT_STREQ(ma, mb);
      u16 back[8] = {};
      EXPECT_EQ(to_unicode(back, ma, language), 0);
      EXPECT_EQ(back[1], cedilla);
    }
  }
}

TEST(Unicode, EveryCodePointRoundTrips) {
  // In every set but the Vietnamese one, each code point outside the escape digits survives, but for the
  // letters that a set holds in another form.
  for (u32 set = 1; set <= 10; ++set) {
    if (set == kSetVietnamese) continue;
    const i32 language = cset2lng[set];
    u32 failures = 0;
    for (u32 cp = 0x20; cp <= 0xFFFF && failures < 3; ++cp) {
      if ((cp >= 0x7F && cp <= 0x9F) || (cp >= 0xD800 && cp <= 0xDFFF)) continue;
      if (set == kSetCentralEuropean && cp >= 0x0218 && cp <= 0x021B) continue;
      const u16 in[] = {static_cast<u16>(cp), 0};
      char mid[8];
      u16 out[8];
      fm_unicode(mid, in, language, nullptr);
      to_unicode(out, mid, language);
      if (out[0] != cp || out[1] != 0) {
        ++failures;
        ADD_FAILURE() << "set " << set << " U+" << std::hex << cp;
      }
    }
  }
}

TEST(Unicode, StatedBufferSizesHold) {
  // Random text in every language: fm_unicode fills at most 3n + 1 bytes, to_unicode n + 1 units (the
  // sanitiser build catches a write past the exact-size buffers).
  std::mt19937 random(3);
  for (i32 language = 1; language <= 39; ++language) {
    for (int round = 0; round < 50; ++round) {
      const std::size_t n = 1 + random() % 40;
      std::vector<u16> units(n + 1, 0);
      for (std::size_t i = 0; i < n; ++i) units[i] = static_cast<u16>(1 + random() % 0xFFFF);
      std::vector<char> text(3 * n + 1);
      std::vector<u8> marks(3 * n + 1);
      fm_unicode(text.data(), units.data(), language, marks.data());
      ASSERT_LE(std::strlen(text.data()), 3 * n) << language;
      std::vector<u16> back(std::strlen(text.data()) + 1);
      to_unicode(back.data(), text.data(), language);
      std::vector<char> bytes(n + 1, 0);
      for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(1 + random() % 255);
      std::vector<u16> wide(n + 1);
      to_unicode(wide.data(), bytes.data(), language);
    }
  }
}

TEST(CodePages, PlatformTables) {
  u8 out[16];
  // Windows 1252 é is 0xE9; DOS 850 é is 0x82, as in the internal set.
  EXPECT_EQ(fm_win(out, U("caf\xE9"), PL_LANG_FRENCH, nullptr), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "caf\x82");
  EXPECT_EQ(to_iso(out, U("caf\x82"), PL_LANG_FRENCH), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "caf\xE9");
  EXPECT_EQ(to_dos(out, U("\x82"), PL_LANG_FRENCH), 0);
  EXPECT_EQ(out[0], 0x82);
  // Windows 1251 я is 0xFF; the Cyrillic set keeps it at 0x88.
  EXPECT_EQ(fm_win(out, U("\xFF"), PL_LANG_RUSSIAN, nullptr), 0);
  EXPECT_EQ(out[0], 0x88);
  // Vietnamese has no DOS table; its Windows page writes tones as marks.
  out[0] = 'x';
  EXPECT_EQ(to_dos(out, U("a"), PL_LANG_VIETNAMESE), 0);
  EXPECT_EQ(out[0], 'x');
  const std::string dotted = Internal("ạ", PL_LANG_VIETNAMESE);  // no precomposed form in the page
  u8 win[8];
  EXPECT_EQ(to_win(win, U(dotted.c_str()), PL_LANG_VIETNAMESE), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(win)), "a\xF2");
  EXPECT_EQ(fm_win(out, win, PL_LANG_VIETNAMESE, nullptr), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out)), dotted);
  EXPECT_EQ(to_win(win, U(Internal("á", PL_LANG_VIETNAMESE).c_str()), PL_LANG_VIETNAMESE), 0);
  EXPECT_EQ(win[0], 0xE1);
  EXPECT_EQ(fm_win(out,
                   U("\xEC"
                     "a"),
                   PL_LANG_VIETNAMESE, nullptr),
            1);  // a mark with no vowel before it
}

// The Vietnamese page's tone marks combine with the vowel just written, whether or not the page also
// holds the letter precomposed; each toned letter comes back from the page either way.
TEST(CodePages, VietnameseTonesCombineWithEveryVowel) {
  struct Case {
    const char* win;   // page bytes
    const char* word;  // UTF-8
    int unclean;
  };
  const Case cases[] = {
      {"a\xEC", "á", 0},          {"A\xCC", "À", 0},     {"\xE2\xEC", "ấ", 0},  // â + acute
      {"\xE3\xF2", "ặ", 0},       {"\xFD\xDE", "ữ", 0},  {"y\xD2", "ỷ", 0},
      {"Vi\xEA\xF2t", "Việt", 0}, {"a\xEC\xEC", "á", 0},  // a repeated mark is ignored
      {"a\xEC\xCC", "á\x01", 1},                          // a second, different mark
      {"b\xEC", "b\x01", 1},                              // no vowel before it
  };
  for (const Case& c : cases) {
    u8 out[16];
    EXPECT_EQ(fm_win(out, U(c.win), PL_LANG_VIETNAMESE, nullptr), c.unclean) << c.word;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out)), Internal(c.word, PL_LANG_VIETNAMESE)) << c.word;
  }
  const std::string letters = Internal(
      "áàảãạăắằẳẵặâấầẩẫậéèẻẽẹêếềểễệíìỉĩịóòỏõọôốồổỗộơớờởỡợúùủũụưứừửữựýỳỷỹỵ"
      "ÁÀẢÃẠĂẮẰẲẴẶÂẤẦẨẪẬÉÈẺẼẸÊẾỀỂỄỆÍÌỈĨỊÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÚÙỦŨỤƯỨỪỬỮỰÝỲỶỸỴ",
      PL_LANG_VIETNAMESE);
  ASSERT_EQ(letters.size(), 132u);  // every vowel with a mark, in both cases
  for (char letter : letters) {
    const u8 one[2] = {static_cast<u8>(letter), 0};
    u8 win[4], back[4];
    EXPECT_EQ(to_win(win, one, PL_LANG_VIETNAMESE), 0) << int(one[0]);
    EXPECT_EQ(fm_win(back, win, PL_LANG_VIETNAMESE, nullptr), 0) << int(one[0]);
    EXPECT_EQ(back[0], one[0]);
  }
}

TEST(CodePages, MacPagesOfEachScriptAndRomanian) {
  struct Case {
    i32 language;
    const char* word;
    const char* mac;  // the page's bytes
  };
  const Case cases[] = {
      {PL_LANG_GREEK, "άλφα", "\xC0\xEC\xE6\xE1"},
      {PL_LANG_TURKISH, "ğışİ", "\xDB\xDD\xDF\xDC"},
      {PL_LANG_ARABIC, "كتاب", "\xE3\xCA\xC7\xC8"},
      {PL_LANG_HEBREW, "שלום", "\xF9\xEC\xE5\xED"},
      {PL_LANG_THAI, "ไทย", "\xE4\xB7\xC2"},
      {PL_LANG_ROMANIAN, "ăşţÎ", "\xBE\xBF\xDF\xEB"},
      {PL_LANG_CZECH, "čř", "\x8B\xDE"},  // the Central European page
  };
  for (const Case& c : cases) {
    const std::string text = Internal(c.word, c.language);
    u8 mac[16], back[16];
    EXPECT_EQ(to_mac(mac, U(text.c_str()), c.language), 0) << c.word;
    EXPECT_STREQ(reinterpret_cast<char*>(mac), c.mac) << c.word;
    EXPECT_EQ(fm_mac(back, mac, c.language, nullptr), 0) << c.word;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back)), text) << c.word;
  }
}

// Every code that a set's platform page holds comes back from it, and every page holds the set's letters
// but a few (each side lacks some of the other's).
TEST(CodePages, PlatformPagesRoundTrip) {
  using To = int (*)(u8*, const u8*, i32);
  using From = int (*)(u8*, const u8*, i32, u8*);
  const std::pair<To, From> kinds[] = {{to_dos, fm_dos}, {to_iso, fm_iso}, {to_mac, fm_mac}, {to_win, fm_win}};
  for (u32 set = kSetWestern; set <= kSetBaltic; ++set) {
    const i32 language = cset2lng[set];
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
      if (set == kSetVietnamese) continue;  // no DOS or Mac page; its Windows page composes
      int held = 0;
      for (int c = 1; c < 256; ++c) {
        const u8 one[2] = {static_cast<u8>(c), 0};
        u8 page[4] = {}, back[4] = {};
        if (kinds[k].first(page, one, language) != 0) continue;
        ++held;
        EXPECT_EQ(kinds[k].second(back, page, language, nullptr), 0) << set << " " << k << " " << c;
        EXPECT_EQ(back[0], c) << set << " " << k << " " << c;
      }
      EXPECT_GT(held, 128) << set << " " << k;
    }
  }
}

TEST(CodePages, AsciiDigraphs) {
  u8 out[16];
  EXPECT_EQ(fm_ascii(out, U("e>t`e>"), PL_LANG_FRENCH, nullptr), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(out),
               "\x82t"
               "e>");
  EXPECT_EQ(to_ascii(out, U("\x82t"), PL_LANG_FRENCH), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "e>t");
  EXPECT_EQ(to_ascii(out, U("e>"), PL_LANG_FRENCH), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "e`>");
  // The Central European set writes its own letters the same way: č is c!, ł is l*.
  const std::string czech = Internal("čaj łuk", PL_LANG_POLISH);
  EXPECT_EQ(to_ascii(out, U(czech.c_str()), PL_LANG_POLISH), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(out), "c!aj l*uk");
  u8 back[16];
  EXPECT_EQ(fm_ascii(back, out, PL_LANG_POLISH, nullptr), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(back)), czech);
  // The other scripts are transliterated; an ASCII letter among them is escaped.
  struct Case {
    i32 language;
    const char* word;
    const char* ascii;
  };
  const Case cases[] = {
      {PL_LANG_RUSSIAN, "Щука съела ёжа", "S^uka swela e:z!a"},
      {PL_LANG_UKRAINIAN, "їжак ґанок", "i:z!ak g<anok"},
      {PL_LANG_GREEK, "Άλφα ΐ", "A>lfa i\""},
      {PL_LANG_ARABIC, "كتاب، قلم", "ktAb, qlm"},
      {PL_LANG_HEBREW, "שלום חבר", "s!lwM h.br"},
      {PL_LANG_THAI, "ไทย ๑๒", "Y2T5y #1#2"},
      {PL_LANG_RUSSIAN, "да a^", "da `a^"},
  };
  for (const Case& c : cases) {
    const std::string text = Internal(c.word, c.language);
    u8 ascii[64], back[64];
    EXPECT_EQ(to_ascii(ascii, U(text.c_str()), c.language), 0) << c.word;
    EXPECT_STREQ(reinterpret_cast<char*>(ascii), c.ascii);
    EXPECT_EQ(fm_ascii(back, ascii, c.language, nullptr), 0) << c.word;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back)), text) << c.word;
  }
}

// Every code of every set, alone and before every other code, comes back from its ASCII form; the codes
// that have no form are the ones counted both ways, and every letter outside ASCII has one (but for
// the Vietnamese letters of two marks).
TEST(CodePages, AsciiDigraphsRoundTripInEverySet) {
  for (u32 set = kSetWestern; set <= kSetBaltic; ++set) {
    const i32 language = cset2lng[set];
    const u8* ctype = t_ctype(language);
    std::vector<bool> formless(256, false);
    int letters_without = 0;
    for (int c = 1; c < 256; ++c) {
      const u8 one[2] = {static_cast<u8>(c), 0};
      u8 ascii[8];
      const int count = to_ascii(ascii, one, language);
      formless[c] = count != 0;
      for (const u8* p = ascii; *p; ++p) ASSERT_TRUE(*p < 128 || count) << set << " " << c;
      if (c >= 128 && count && (ctype[c] & kClassLetter)) ++letters_without;
    }
    if (set != kSetVietnamese) {
      EXPECT_EQ(letters_without, 0) << "set " << set;
    }
    for (int a = 1; a < 256; ++a) {
      for (int b = 0; b < 256; ++b) {
        const u8 text[3] = {static_cast<u8>(a), static_cast<u8>(b), 0};
        u8 ascii[8], back[8];
        const int expected = (a >= 128 && formless[a]) + (b >= 128 && formless[b]);
        ASSERT_EQ(to_ascii(ascii, text, language), expected) << set << " " << a << " " << b;
        ASSERT_EQ(fm_ascii(back, ascii, language, nullptr), expected) << set << " " << a << " " << b;
        ASSERT_STREQ(reinterpret_cast<char*>(back), reinterpret_cast<const char*>(text))
            << set << " " << a << " " << b << " " << ascii;
      }
    }
  }
}

TEST(AccentCompare, FrenchToleratesTheStoredAccent) {
  altaccrec rec;
  altaccinit(1, PL_LANG_FRENCH, &rec);
  ASSERT_NE(rec.compare, nullptr);
  // Query "ete", stored "été".
  EXPECT_EQ(altacccmp(U("ete"), U("\x82t\x82"), &rec), 0);
  EXPECT_EQ(rec.tolerant, 1u);
  EXPECT_EQ(rec.tolerant_count, 2u);
  // Once tolerant, a later mismatch gives 1 whatever the letters.
  EXPECT_EQ(altacccmp(U("etz"), U("\x82ta"), &rec), 1);
  EXPECT_LT(altacccmp(U("a"), U("b"), &rec), 0);
  altaccinit(1, PL_LANG_ENGLISH, &rec);
  EXPECT_EQ(rec.compare, nullptr);
  EXPECT_LT(altacccmp(U("ete"), U("\x82t\x82"), &rec), 0);
}

TEST(AccentCompare, RetryTests) {
  EXPECT_EQ(altaccsel(PL_LANG_FRENCH), altacchasa);
  EXPECT_EQ(altaccsel(PL_LANG_DUTCH), altacchasb);
  EXPECT_EQ(altaccsel(PL_LANG_ENGLISH), nullptr);
  EXPECT_EQ(altacchasb(U("caf\x82"), 1, PL_LANG_DUTCH), 1);
  EXPECT_EQ(altacchasb(U("caf\x82"), 16, PL_LANG_DUTCH), 0);
  EXPECT_EQ(altacchasa(U("ecole"), 2, PL_LANG_FRENCH), 1);
  EXPECT_EQ(altacchasa(U("ecole"), 1, PL_LANG_FRENCH), 0);
  EXPECT_EQ(altacchasa(U("BEC"), 3, PL_LANG_FRENCH), 1);
}

}  // namespace
}  // namespace pl
