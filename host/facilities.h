// The linguistic facilities that this stand-in host offers its spell-checker plug-ins: the framework's
// mutex and property set, the property helper, the alternatives object, locale and language tables,
// the linguistic directory, URLs and the content broker's existence test.
#pragma once

#include <mutex>

#include "host/linguistic.h"

namespace host {

// The linguistic framework's process-wide recursive mutex.
HOST_API std::recursive_mutex& HostLinguMutex();

// The framework's linguistic property set (names as in kSpellProperties), shared by the process.
HOST_API Reference<XInterface> HostLinguProperties();

// The spell-checking properties that the framework keeps, with their start values.
struct SpellProperty {
  const char* name;
  bool initial;
};
inline constexpr SpellProperty kSpellProperties[] = {
    {"IsIgnoreControlCharacters", true}, {"IsUseDictionaryList", true},   {"IsSpellUpperCase", true},
    {"IsSpellWithDigits", false},        {"IsSpellCapitalization", true},
};

// Event types sent to linguistic-service listeners when a property change calls for a new check.
inline constexpr std::int16_t kSpellCorrectWordsAgain = 1;
inline constexpr std::int16_t kSpellWrongWordsAgain = 2;

// Follows the linguistic properties for one spell checker. It refers to the checker without owning it
// (the checker owns the helper), takes each call's property values, and keeps the checker's
// linguistic-service listeners, whom it tells when a property change calls for checking again.
class HOST_API HostSpellPropertyHelper final : public WeakObject, public XPropertyChangeListener {
 public:
  HostSpellPropertyHelper(XInterface* checker, Reference<XPropertySet> properties);

  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }

  void BeginListening();
  void EndListening();
  // Values given with one call override the property set for that call only.
  void SetCallProperties(const Sequence<PropertyValue>& properties);
  bool AddServiceListener(const Reference<XLinguServiceEventListener>& listener);
  bool RemoveServiceListener(const Reference<XLinguServiceEventListener>& listener);
  // The value in force for the current call.
  bool Value(const char* name) const;

  void propertyChange(const PropertyChangeEvent& event) override;
  void disposing(const EventObject& source) override;

 private:
  bool Stored(const char* name) const;

  XInterface* checker_;
  Reference<XPropertySet> properties_;
  bool listening_ = false;
  Sequence<PropertyValue> call_;
  InterfaceContainer listeners_;
};

// The alternatives object that `spell` returns.
class HOST_API HostSpellAlternatives final : public WeakObject, public XSpellAlternatives {
 public:
  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }

  void SetWordAndLanguage(const HostString& word, std::int16_t language);
  void SetFailureKind(std::int16_t kind) { failure_ = kind; }
  void SetProposals(Sequence<HostString> proposals) { proposals_ = std::move(proposals); }

  HostString getWord() override { return word_; }
  Locale getLocale() override;
  std::int16_t getFailureType() override { return failure_; }
  std::int16_t getAlternativesCount() override { return static_cast<std::int16_t>(proposals_.size()); }
  Sequence<HostString> getAlternatives() override { return proposals_; }

 private:
  HostString word_;
  std::int16_t language_ = 0;
  std::int16_t failure_ = -1;
  Sequence<HostString> proposals_;
};

// Language codes of the host's language table.
inline constexpr std::int16_t kLanguageNone = 0x00FF;
inline constexpr std::int16_t kLanguageKorean = 0x0412;

HOST_API std::int16_t HostLocaleToLanguage(const Locale& locale);
// The display name of a language code; empty for a code the table lacks.
HOST_API HostString HostLanguageTable(std::int16_t language);

// The linguistic directory as a file URL. A host sets it at start-up; empty until then.
HOST_API HostString HostLinguisticPath();
HOST_API void HostSetLinguisticPath(const HostString& url);

// The system path of a file URL, percent escapes decoded as UTF-8; empty for any other URL.
HOST_API HostString HostUrlToSystemPath(const HostString& url);
// The file URL of a system path (encoded as UTF-8 with percent escapes).
HOST_API HostString HostSystemPathToUrl(const HostString& path);

// A URL being built: set from a system path, extended by segments, read back decoded or encoded.
class HOST_API HostUrlObject {
 public:
  // `encoding` names the encoding of the path's characters inside the URL's escapes.
  void SetSystemPath(const HostString& path, std::uint16_t encoding);
  void AppendSegment(const HostString& segment);
  HostString GetMainUrl() const { return url_; }
  HostString GetDecoded() const;

 private:
  HostString url_;
};

// The content broker's question: does the URL name an existing document (a regular file)?
// Throws ContentCreationException for a URL that no content provider serves.
HOST_API bool HostContentIsDocument(const HostString& url);

}  // namespace host
