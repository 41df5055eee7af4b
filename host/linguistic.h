// The interfaces of the host's linguistic framework that a spell-checker service implements or uses.
#pragma once

#include "host/component.h"
#include "host/listeners.h"
#include "host/values.h"

namespace host {

// The failure type that `XSpellAlternatives` reports for a misspelt word.
inline constexpr std::int16_t kSpellingError = 4;

class HOST_API XSupportedLocales : public virtual XInterface {
 public:
  virtual Sequence<Locale> getLocales() = 0;
  virtual bool hasLocale(const Locale& locale) = 0;
};

class HOST_API XSpellAlternatives : public virtual XInterface {
 public:
  virtual HostString getWord() = 0;
  virtual Locale getLocale() = 0;
  // kSpellingError stands for a misspelt word; HostSpellAlternatives reports -1 until a kind has
  // been set.
  virtual std::int16_t getFailureType() = 0;
  // The result has sixteen signed bits, so it can match the length of the list only up to 32767
  // entries.
  virtual std::int16_t getAlternativesCount() = 0;
  virtual Sequence<HostString> getAlternatives() = 0;
};

// Inherits the locale queries, so a checker answers for its languages through the same object and
// the same reference count. Properties passed with a call are meant for that call alone, where
// HostSpellPropertyHelper lets them override the property set.
class HOST_API XSpellChecker : public virtual XSupportedLocales {
 public:
  virtual bool isValid(const HostString& word, const Locale& locale, const Sequence<PropertyValue>& properties) = 0;
  virtual Reference<XSpellAlternatives> spell(const HostString& word, const Locale& locale,
                                              const Sequence<PropertyValue>& properties) = 0;
};

struct HOST_API LinguServiceEvent : EventObject {
  // Carries kSpellCorrectWordsAgain (1) or kSpellWrongWordsAgain (2); the starting 0 is neither,
  // so a sender has to set it.
  std::int16_t Type = 0;
};

// Deriving from XEventListener lets InterfaceContainer::disposeAndClear tell these listeners, too,
// that the source goes away.
class HOST_API XLinguServiceEventListener : public virtual XEventListener {
 public:
  virtual void processLinguServiceEvent(const LinguServiceEvent& event) = 0;
};

class HOST_API XLinguServiceEventBroadcaster : public virtual XInterface {
 public:
  virtual bool addLinguServiceEventListener(const Reference<XLinguServiceEventListener>& listener) = 0;
  virtual bool removeLinguServiceEventListener(const Reference<XLinguServiceEventListener>& listener) = 0;
};

class HOST_API XInitialization : public virtual XInterface {
 public:
  virtual void initialize(const Sequence<Any>& arguments) = 0;
};

class HOST_API XComponent : public virtual XInterface {
 public:
  virtual void dispose() = 0;
  // An XEventListener has no call but disposing, so these listeners hear of the component's end
  // and nothing else.
  virtual void addEventListener(const Reference<XEventListener>& listener) = 0;
  virtual void removeEventListener(const Reference<XEventListener>& listener) = 0;
};

class HOST_API XServiceDisplayName : public virtual XInterface {
 public:
  virtual HostString getServiceDisplayName(const Locale& locale) = 0;
};

struct HOST_API PropertyChangeEvent : EventObject {
  HostString PropertyName;
  Any OldValue;
  Any NewValue;
};

class HOST_API XPropertyChangeListener : public virtual XEventListener {
 public:
  virtual void propertyChange(const PropertyChangeEvent& event) = 0;
};

class HOST_API XPropertySet : public virtual XInterface {
 public:
  virtual Any getPropertyValue(const HostString& name) = 0;
  virtual void setPropertyValue(const HostString& name, const Any& value) = 0;
  // Registration is by property name, so removal takes the name as well as the listener.
  virtual void addPropertyChangeListener(const HostString& name,
                                         const Reference<XPropertyChangeListener>& listener) = 0;
  virtual void removePropertyChangeListener(const HostString& name,
                                            const Reference<XPropertyChangeListener>& listener) = 0;
};

}  // namespace host
