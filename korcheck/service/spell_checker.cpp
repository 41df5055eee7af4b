/*
 * Answers the host's spelling questions for ko-KR by filtering each call and passing the word on
 * to the engine bridge. The constructor looks for the profile and, when it is there, claims the
 * locale and takes a share in the process-wide engine, which the destructor gives back. spell asks
 * isValid first and builds proposals for a word that fails. isValid applies the call's properties
 * through a property helper, which is made by initialize or on first use. The interface methods
 * lock the host's recursive mutex, so one may call another while holding it.
 */
#include "service/spell_checker.h"

#include <mutex>

#include "service/engine_bridge.h"

namespace kcservice {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

host::Locale Korean() {
  return {host::HostString::Ascii("ko"), host::HostString::Ascii("KR"), host::HostString()};
}

// Does the linguistic directory hold the engine's profile? Any host failure while asking means no.
bool ProfilePresent() {
  try {
    host::HostString dir = host::HostUrlToSystemPath(host::HostLinguisticPath());
    // An empty path means the conversion gave nothing; adding the slash to it would turn it into
    // the root directory.
    if (!dir.empty()) dir = dir + host::HostString::Ascii("/");
    host::HostUrlObject url;
    url.SetSystemPath(dir, host::kEncodingUtf8);
    url.AppendSegment(host::HostString::Ascii("kspprof.ini"));
    // The content broker decodes the URL itself.
    return host::HostContentIsDocument(url.GetMainUrl());
  } catch (const host::Exception&) {
    return false;
  }
}

}  // namespace

// The listener container shares the host's mutex, the same one the methods below lock.
SpellChecker::SpellChecker() : eventListeners_(host::HostLinguMutex()) {
  profilePresent_ = ProfilePresent();
  // With no profile the locale list stays empty, so OffersLocale refuses every locale and the
  // engine is never touched by this object.
  if (!profilePresent_) return;
  // The locale is claimed before the engine opens: a profile that cannot be used still claims ko-KR.
  supportedLocales_.push_back(Korean());
  // The result is not kept: if the open fails, EngineContext() stays null and isValid finds that
  // out at each call.
  OpenEngine();  // sets the engine's options at the first open
}

// The helper stops listening while the checker it points to still exists. profilePresent_ does not
// change after construction, and OpenEngine counts a user even when it fails, so each OpenEngine
// is matched by one CloseEngine. propHelper_ must not be used once propHelperRef_ is cleared.
SpellChecker::~SpellChecker() {
  if (propHelper_) propHelper_->EndListening();
  if (profilePresent_) CloseEngine();
  propHelperRef_.clear();
}

host::Sequence<host::Locale> SpellChecker::getLocales() {
  Lock lock(host::HostLinguMutex());
  return supportedLocales_;
}

bool SpellChecker::hasLocale(const host::Locale& locale) {
  Lock lock(host::HostLinguMutex());
  return OffersLocale(locale);
}

bool SpellChecker::OffersLocale(const host::Locale& locale) const {
  for (const host::Locale& l : supportedLocales_) {
    if (host::LocaleEquals(l, locale)) return true;
  }
  return false;
}

bool SpellChecker::isValid(const host::HostString& word, const host::Locale& locale,
                           const host::Sequence<host::PropertyValue>& properties) {
  Lock lock(host::HostLinguMutex());
  // What this checker cannot judge counts as correct: a foreign locale, an absent profile or an
  // empty word is never marked as an error.
  if (!OffersLocale(locale) || !profilePresent_ || word.empty()) return true;
  // Here the profile exists but the engine did not open. The word counts as wrong, just as
  // CheckWordFailure reports a check that failed.
  if (!EngineContext()) return false;
  EnsurePropertyHelper()->SetCallProperties(properties);
  return CheckWordFailure(word) == -1;
}

host::Reference<host::XSpellAlternatives> SpellChecker::spell(const host::HostString& word, const host::Locale& locale,
                                                              const host::Sequence<host::PropertyValue>& properties) {
  Lock lock(host::HostLinguMutex());
  if (!OffersLocale(locale) || !profilePresent_ || word.empty()) return {};
  // A wrong word is checked twice: isValid runs the engine with suggestions off, and
  // BuildProposals runs it again with them on. The lock held here keeps other callers from
  // changing the shared engine state in between.
  if (isValid(word, locale, properties)) return {};
  return BuildProposals(word, locale);
}

bool SpellChecker::addLinguServiceEventListener(const host::Reference<host::XLinguServiceEventListener>& listener) {
  Lock lock(host::HostLinguMutex());
  if (disposing_ || !listener) return false;
  return EnsurePropertyHelper()->AddServiceListener(listener);
}

bool SpellChecker::removeLinguServiceEventListener(const host::Reference<host::XLinguServiceEventListener>& listener) {
  Lock lock(host::HostLinguMutex());
  if (disposing_ || !listener) return false;
  return EnsurePropertyHelper()->RemoveServiceListener(listener);
}

host::HostString SpellChecker::getServiceDisplayName(const host::Locale&) {
  Lock lock(host::HostLinguMutex());
  return host::HostLanguageTable(host::kLanguageKorean);
}

void SpellChecker::initialize(const host::Sequence<host::Any>& arguments) {
  Lock lock(host::HostLinguMutex());
  // The first helper wins: if an earlier isValid or listener call has already made one from the
  // host's own properties, these arguments are ignored.
  if (propHelper_ || arguments.size() != 2) return;
  MakePropertyHelper(arguments[0].query<host::XPropertySet>());
}

void SpellChecker::dispose() {
  Lock lock(host::HostLinguMutex());
  if (disposing_) return;
  // Set before the listeners are told. The mutex is recursive, so a listener may call back on this
  // thread; a nested dispose then returns at once and a new listener is not added.
  disposing_ = true;
  host::EventObject event;
  event.Source = host::Reference<host::XInterface>(static_cast<host::XSpellChecker*>(this));
  eventListeners_.disposeAndClear(event);
}

void SpellChecker::addEventListener(const host::Reference<host::XEventListener>& listener) {
  Lock lock(host::HostLinguMutex());
  if (!disposing_ && listener) eventListeners_.add(listener);
}

void SpellChecker::removeEventListener(const host::Reference<host::XEventListener>& listener) {
  Lock lock(host::HostLinguMutex());
  if (!disposing_ && listener) eventListeners_.remove(listener);
}

host::HostString SpellChecker::getImplementationName() {
  Lock lock(host::HostLinguMutex());
  return GetImplementationNameStatic();
}

bool SpellChecker::supportsService(const host::HostString& serviceName) {
  Lock lock(host::HostLinguMutex());
  for (const host::HostString& name : getSupportedServiceNames()) {
    if (name == serviceName) return true;
  }
  return false;
}

host::Sequence<host::HostString> SpellChecker::getSupportedServiceNames() {
  Lock lock(host::HostLinguMutex());
  return GetSupportedServiceNamesStatic();
}

void SpellChecker::MakePropertyHelper(host::Reference<host::XPropertySet> properties) {
  // The helper refers to the checker without owning it, so that the checker's destructor can run.
  propHelper_ = new host::HostSpellPropertyHelper(static_cast<host::XSpellChecker*>(this), std::move(properties));
  // This reference is what owns the helper; propHelper_ is a plain pointer to the same object for
  // calling its own methods. It is taken before BeginListening so that the helper already has an
  // owner when it starts work.
  propHelperRef_ = host::Reference<host::XPropertyChangeListener>(propHelper_);
  propHelper_->BeginListening();
}

// The caller must hold the mutex, or two threads could each make a helper.
host::HostSpellPropertyHelper* SpellChecker::EnsurePropertyHelper() {
  if (!propHelper_) {
    MakePropertyHelper(host::Reference<host::XPropertySet>(host::HostLinguProperties(), host::kQuery));
  }
  return propHelper_;
}

}  // namespace kcservice
