/*
 * Provides the host side of spell checking and of file locations. One process-wide property set
 * holds boolean flags; a HostSpellPropertyHelper listens to it under the empty name, answers
 * lookups by letting per-call values override stored ones, and turns each flag change into a
 * linguistic event for its own listeners. The property set, the helper's listener container and
 * the linguistic path share one recursive mutex, and the setter notifies after its own lock has
 * ended. The remaining functions map locales to language codes through one table and convert
 * between system paths and percent-encoded file URLs, where an empty result means the input was
 * not convertible.
 */
#include "host/facilities.h"

#include <sys/stat.h>

#include <cstring>
#include <map>

namespace host {
namespace {

// The framework's property set: named flags, with listeners per name (an empty name hears every change).
class LinguPropertySet final : public WeakObject, public XPropertySet {
 public:
  LinguPropertySet() {
    // Seeding from kSpellProperties fixes the set of legal names: the getter and setter throw for
    // a name missing from the map, and nothing adds one later.
    for (const auto& property : kSpellProperties) values_[HostString::Ascii(property.name).str()] = property.initial;
  }

  // Both bases bring these virtuals, so they are forwarded to the single counter in WeakObject.
  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }

  Any getPropertyValue(const HostString& name) override {
    std::lock_guard lock(HostLinguMutex());
    auto it = values_.find(name.str());
    if (it == values_.end()) throw IllegalArgumentException{};
    return it->second;
  }

  void setPropertyValue(const HostString& name, const Any& value) override {
    PropertyChangeEvent event;
    // Matching listeners are copied here under the lock and called after it is released, so a
    // callback can add or remove listeners without disturbing the loop. The copied references also
    // keep the listeners alive until they have been told.
    Sequence<Reference<XInterface>> listeners;
    {
      std::lock_guard lock(HostLinguMutex());
      auto it = values_.find(name.str());
      const bool* flag = value.get<bool>();
      // An unknown name and a value that is not a bool are rejected alike, before anything
      // changes.
      if (it == values_.end() || !flag) throw IllegalArgumentException{};
      // Setting the value a flag already has sends no event.
      if (it->second == *flag) return;
      event.Source = Reference<XInterface>(static_cast<XPropertySet*>(this));
      event.PropertyName = name;
      event.OldValue = it->second;
      event.NewValue = *flag;
      it->second = *flag;
      for (const auto& [key, listener] : listeners_) {
        if (key.empty() || key == name.str()) listeners.push_back(listener);
      }
    }
    for (const auto& listener : listeners) {
      if (Reference<XPropertyChangeListener> l(listener, kQuery); l) l->propertyChange(event);
    }
  }

  void addPropertyChangeListener(const HostString& name, const Reference<XPropertyChangeListener>& listener) override {
    if (!listener) return;
    std::lock_guard lock(HostLinguMutex());
    // Duplicates are kept: a listener added twice under one name is called twice per change and
    // has to be removed twice.
    listeners_.emplace_back(name.str(), Reference<XInterface>(listener));
  }

  void removePropertyChangeListener(const HostString& name,
                                    const Reference<XPropertyChangeListener>& listener) override {
    std::lock_guard lock(HostLinguMutex());
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      // The name must match the one used when adding. A listener registered under the empty name
      // is not found under a property's name, and a failed search is silently ignored.
      if (it->first == name.str() && SameObject(it->second, listener)) {
        listeners_.erase(it);
        return;
      }
    }
  }

 private:
  std::map<std::u16string, bool> values_;
  std::vector<std::pair<std::u16string, Reference<XInterface>>> listeners_;
};

struct LanguageRow {
  const char* language;
  const char* country;
  std::int16_t code;
  const char* name;
};
constexpr LanguageRow kLanguages[] = {
    {"ko", "KR", kLanguageKorean, "Korean"}, {"en", "US", 0x0409, "English (USA)"},
    {"en", "GB", 0x0809, "English (UK)"},    {"de", "DE", 0x0407, "German (Germany)"},
    {"fr", "FR", 0x040C, "French (France)"}, {"ja", "JP", 0x0411, "Japanese"},
};

// Returns a mutable reference to the shared URL, so callers hold HostLinguMutex while they read or
// assign it.
HostString& LinguisticUrl() {
  static HostString url;
  return url;
}

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Decodes percent escapes as UTF-8; other characters pass as they are.
HostString PercentDecoded(std::u16string_view text) {
  std::u16string out;
  std::string bytes;
  // Escaped bytes are collected until a plain character or the end, because one character may span
  // several escapes: "%EA%B0%80" must reach the decoder as three bytes to become 가.
  auto flush = [&] {
    if (bytes.empty()) return;
    out += HostString(bytes, kEncodingUtf8).str();
    bytes.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hex digits after it is kept literally, so "100%" and "%zz" pass unchanged.
    // HexValue's -1 marks a non-digit.
    if (text[i] == u'%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      bytes.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
      continue;
    }
    flush();
    out.push_back(text[i]);
  }
  flush();
  return HostString(out);
}

// Percent-encodes the UTF-8 bytes of a path, keeping "/" and the unreserved characters.
std::u16string PercentEncoded(const HostString& path, std::uint16_t encoding) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::u16string out;
  const HostByteString bytes = path.ToBytes(encoding);
  for (unsigned char c : bytes.str()) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      out.push_back(c);
    } else {
      // The high four bits come first: a space, 0x20, becomes "%20".
      out.push_back(u'%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

constexpr std::u16string_view kFileScheme = u"file://";

// The path part of a file URL (after "file://" and an empty or "localhost" authority); npos otherwise.
std::size_t FilePathStart(std::u16string_view url) {
  if (url.substr(0, kFileScheme.size()) != kFileScheme) return std::u16string_view::npos;
  std::u16string_view rest = url.substr(kFileScheme.size());
  if (rest.substr(0, 1) == u"/") return kFileScheme.size();
  constexpr std::u16string_view kLocalhost = u"localhost/";
  if (rest.substr(0, kLocalhost.size()) == kLocalhost) return kFileScheme.size() + kLocalhost.size() - 1;
  return std::u16string_view::npos;
}

}  // namespace

// Recursive, so a thread already holding it can enter another function that locks it.
std::recursive_mutex& HostLinguMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

Reference<XInterface> HostLinguProperties() {
  // Created on the first call; the static reference then keeps the one set alive for later
  // callers.
  static Reference<XPropertySet> properties(new LinguPropertySet);
  return properties;
}

HostSpellPropertyHelper::HostSpellPropertyHelper(XInterface* checker, Reference<XPropertySet> properties)
    : checker_(checker), properties_(std::move(properties)), listeners_(HostLinguMutex()) {}

// Registers under the empty name to hear every flag. The listening_ flag makes repeated calls
// harmless, which matters because the set would store duplicates. The set holds a reference to
// this helper until EndListening removes it.
void HostSpellPropertyHelper::BeginListening() {
  if (listening_ || !properties_) return;
  properties_->addPropertyChangeListener(HostString(), Reference<XPropertyChangeListener>(this));
  listening_ = true;
}

void HostSpellPropertyHelper::EndListening() {
  if (!listening_) return;
  properties_->removePropertyChangeListener(HostString(), Reference<XPropertyChangeListener>(this));
  listening_ = false;
}

void HostSpellPropertyHelper::SetCallProperties(const Sequence<PropertyValue>& properties) {
  call_ = properties;
}

bool HostSpellPropertyHelper::AddServiceListener(const Reference<XLinguServiceEventListener>& listener) {
  if (!listener) return false;
  listeners_.add(Reference<XInterface>(listener));
  return true;
}

bool HostSpellPropertyHelper::RemoveServiceListener(const Reference<XLinguServiceEventListener>& listener) {
  if (!listener) return false;
  const std::size_t before = listeners_.size();
  // The container reports its size after removal, so a smaller number than before means the
  // listener was found.
  return listeners_.remove(Reference<XInterface>(listener)) < before;
}

// Asks the property set first and falls back to the table's initial value when there is no set or
// the value is not a bool.
bool HostSpellPropertyHelper::Stored(const char* name) const {
  if (properties_) {
    const Any value = properties_->getPropertyValue(HostString::Ascii(name));
    if (const bool* flag = value.get<bool>()) return *flag;
  }
  for (const auto& property : kSpellProperties) {
    if (std::strcmp(property.name, name) == 0) return property.initial;
  }
  return false;
}

// Values given for the current call win over the stored ones. An entry whose value is not a bool
// is passed over, so the search goes on and may end in Stored.
bool HostSpellPropertyHelper::Value(const char* name) const {
  for (const auto& property : call_) {
    if (property.Name.EqualsAscii(name)) {
      if (const bool* value = property.Value.get<bool>()) return *value;
    }
  }
  return Stored(name);
}

void HostSpellPropertyHelper::propertyChange(const PropertyChangeEvent& event) {
  const bool* now = event.NewValue.get<bool>();
  if (!now) return;
  // Spelling upper-case words or words with digits changes which words pass; the others what fails.
  const bool widens = event.PropertyName.EqualsAscii("IsSpellUpperCase") ||
                      event.PropertyName.EqualsAscii("IsSpellWithDigits") ||
                      event.PropertyName.EqualsAscii("IsSpellCapitalization");
  LinguServiceEvent news;
  news.Source = Reference<XInterface>(checker_);
  news.Type = widens ? (*now ? kSpellWrongWordsAgain : kSpellCorrectWordsAgain) : kSpellCorrectWordsAgain;
  for (const auto& listener : listeners_.elements()) {
    if (Reference<XLinguServiceEventListener> l(listener, kQuery); l) l->processLinguServiceEvent(news);
  }
}

void HostSpellPropertyHelper::disposing(const EventObject& source) {
  // Once the set is gone, dropping the reference and the flag keeps EndListening from calling it;
  // Stored then answers from the initial values.
  if (SameObject(source.Source, properties_)) {
    listening_ = false;
    properties_.clear();
  }
}

void HostSpellAlternatives::SetWordAndLanguage(const HostString& word, std::int16_t language) {
  word_ = word;
  language_ = language;
}

// The reverse of HostLocaleToLanguage over the same table. The variant stays empty, and a code
// without a row gives an empty locale.
Locale HostSpellAlternatives::getLocale() {
  for (const auto& row : kLanguages) {
    if (row.code == language_) return {HostString::Ascii(row.language), HostString::Ascii(row.country), {}};
  }
  return {};
}

std::int16_t HostLocaleToLanguage(const Locale& locale) {
  for (const auto& row : kLanguages) {
    // Language and country must both match exactly, including case; the variant is ignored.
    if (locale.Language.EqualsAscii(row.language) && locale.Country.EqualsAscii(row.country)) return row.code;
  }
  return kLanguageNone;
}

HostString HostLanguageTable(std::int16_t language) {
  for (const auto& row : kLanguages) {
    if (row.code == language) return HostString::Ascii(row.name);
  }
  return {};
}

HostString HostLinguisticPath() {
  std::lock_guard lock(HostLinguMutex());
  return LinguisticUrl();
}

void HostSetLinguisticPath(const HostString& url) {
  std::lock_guard lock(HostLinguMutex());
  LinguisticUrl() = url;
}

HostString HostUrlToSystemPath(const HostString& url) {
  const std::size_t start = FilePathStart(url.str());
  if (start == std::u16string_view::npos) return {};
  return PercentDecoded(std::u16string_view(url.str()).substr(start));
}

HostString HostSystemPathToUrl(const HostString& path) {
  if (path.str().substr(0, 1) != u"/") return {};
  return HostString(std::u16string(kFileScheme) + PercentEncoded(path, kEncodingUtf8));
}

// A path that is not absolute clears the URL, after which AppendSegment does nothing. The escapes
// carry the path's bytes in `encoding`.
void HostUrlObject::SetSystemPath(const HostString& path, std::uint16_t encoding) {
  url_ = path.str().substr(0, 1) == u"/" ? HostString(std::u16string(kFileScheme) + PercentEncoded(path, encoding))
                                         : HostString();
}

void HostUrlObject::AppendSegment(const HostString& segment) {
  if (url_.empty()) return;
  std::u16string url = url_.str();
  if (url.back() != u'/') url.push_back(u'/');
  // PercentEncoded keeps "/", so a segment containing slashes adds several levels.
  url_ = HostString(url + PercentEncoded(segment, kEncodingUtf8));
}

HostString HostUrlObject::GetDecoded() const {
  return PercentDecoded(url_.str());
}

bool HostContentIsDocument(const HostString& url) {
  const std::size_t start = FilePathStart(url.str());
  // A URL that is not a local file throws, whereas a missing path or a directory simply returns
  // false.
  if (start == std::u16string_view::npos) throw ContentCreationException{};
  const std::string path = PercentDecoded(std::u16string_view(url.str()).substr(start)).ToUtf8();
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace host
