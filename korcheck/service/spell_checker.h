// The spell-checker service object that the host creates through the plug-in's factory. It offers one locale,
// ko-KR, when the engine's profile lies in the host's linguistic directory; answers `isValid` and `spell`
// through the engine bridge; follows the host's linguistic properties through the host's property helper; and
// keeps the listeners of component events. Every interface operation holds HostLinguMutex.
#pragma once

#include "host/component.h"
#include "host/facilities.h"
#include "host/listeners.h"

namespace kcservice {

class SpellChecker
    : public host::WeakImplHelper6<host::XSpellChecker, host::XLinguServiceEventBroadcaster, host::XInitialization,
                                   host::XComponent, host::XServiceInfo, host::XServiceDisplayName> {
 public:
  SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  // XSupportedLocales, XSpellChecker
  host::Sequence<host::Locale> getLocales() override;
  bool hasLocale(const host::Locale& locale) override;
  bool isValid(const host::HostString& word, const host::Locale& locale,
               const host::Sequence<host::PropertyValue>& properties) override;
  host::Reference<host::XSpellAlternatives> spell(const host::HostString& word, const host::Locale& locale,
                                                  const host::Sequence<host::PropertyValue>& properties) override;
  // XLinguServiceEventBroadcaster
  bool addLinguServiceEventListener(const host::Reference<host::XLinguServiceEventListener>& listener) override;
  bool removeLinguServiceEventListener(const host::Reference<host::XLinguServiceEventListener>& listener) override;
  // XServiceDisplayName
  host::HostString getServiceDisplayName(const host::Locale& locale) override;
  // XInitialization: two arguments, the first the host's property set, create the property helper.
  void initialize(const host::Sequence<host::Any>& arguments) override;
  // XComponent: listeners are told and dropped; the engine stays open and checks go on working.
  void dispose() override;
  void addEventListener(const host::Reference<host::XEventListener>& listener) override;
  void removeEventListener(const host::Reference<host::XEventListener>& listener) override;
  // XServiceInfo
  host::HostString getImplementationName() override;
  bool supportsService(const host::HostString& serviceName) override;
  host::Sequence<host::HostString> getSupportedServiceNames() override;

 protected:
  ~SpellChecker() override;

 private:
  // hasLocale for a caller that holds the mutex already.
  bool OffersLocale(const host::Locale& locale) const;
  host::HostSpellPropertyHelper* EnsurePropertyHelper();
  void MakePropertyHelper(host::Reference<host::XPropertySet> properties);

  host::Sequence<host::Locale> supportedLocales_;
  host::InterfaceContainer eventListeners_;
  host::Reference<host::XPropertyChangeListener> propHelperRef_;
  host::HostSpellPropertyHelper* propHelper_ = nullptr;
  bool profilePresent_ = false;
  bool disposing_ = false;
};

// The implementation name and the supported service names of the component.
host::HostString GetImplementationNameStatic();
host::Sequence<host::HostString> GetSupportedServiceNamesStatic();
// Writes the component's keys below `key`; false when the registry refuses.
bool WriteRegistryInfo(const host::Reference<host::XRegistryKey>& key);
// The one-instance factory for the implementation name (an exact ASCII comparison), acquired once for the
// caller; null for any other name.
host::XSingleServiceFactory* CreateComponentFactory(const char* name,
                                                    const host::Reference<host::XMultiServiceFactory>& manager);

}  // namespace kcservice
