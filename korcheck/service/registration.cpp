// The plug-in's three entry points and the factory behind them.
#include <mutex>

#include "service/spell_checker.h"

namespace kcservice {

namespace {

constexpr char kImplementationName[] = "com.zorv.quen.lingu2.korean.SpellChecker";
constexpr char kServiceName[] = "com.zorv.quen.linguistic2.SpellChecker";
constexpr char kEnvironmentName[] = "zorvpro5";

// The cast picks one interface base as the way to XInterface. SpellChecker::dispose() uses the
// same one for its event source, so both name the object through the same base.
host::Reference<host::XInterface> CreateSpellChecker(const host::Reference<host::XMultiServiceFactory>&) {
  return host::Reference<host::XInterface>(static_cast<host::XSpellChecker*>(new SpellChecker));
}

// A null b never matches, so a null name from the host ends in no factory and is never compared.
bool EqualsAscii(const host::HostString& a, const char* b) {
  return b && a.EqualsAscii(b);
}

}  // namespace

host::HostString GetImplementationNameStatic() {
  return host::HostString::Ascii(kImplementationName);
}

// SpellChecker's own methods call this with the mutex already held; that works because the mutex
// is recursive.
host::Sequence<host::HostString> GetSupportedServiceNamesStatic() {
  std::lock_guard<std::recursive_mutex> lock(host::HostLinguMutex());
  return {host::HostString::Ascii(kServiceName)};
}

// The path is "/" + implementation name + "/UNO/SERVICES", with one subkey below it per service
// name. A null key, a null services key or a host exception gives false.
bool WriteRegistryInfo(const host::Reference<host::XRegistryKey>& key) {
  if (!key) return false;
  try {
    const host::HostString path =
        host::HostString::Ascii("/") + GetImplementationNameStatic() + host::HostString::Ascii("/UNO/SERVICES");
    host::Reference<host::XRegistryKey> services = key->createKey(path);
    if (!services) return false;
    for (const host::HostString& name : GetSupportedServiceNamesStatic()) services->createKey(name);
    return true;
  } catch (const host::Exception&) {
    return false;
  }
}

host::XSingleServiceFactory* CreateComponentFactory(const char* name,
                                                    const host::Reference<host::XMultiServiceFactory>& manager) {
  if (!EqualsAscii(GetImplementationNameStatic(), name)) return nullptr;
  host::Reference<host::XSingleServiceFactory> factory = host::createOneInstanceFactory(
      manager, GetImplementationNameStatic(), CreateSpellChecker, GetSupportedServiceNamesStatic());
  // Gives the reference's count to the caller. Returning the plain pointer instead would let the
  // local reference release the factory on the way out.
  return factory.detach();
}

}  // namespace kcservice

extern "C" {

// The name handed out is a static array, so it stays valid and the caller must not free it.
HOST_API void component_getImplementationEnvironment(const char** environmentTypeName, void* /*environment*/) {
  if (environmentTypeName) *environmentTypeName = kcservice::kEnvironmentName;
}

HOST_API bool component_writeInfo(host::XMultiServiceFactory* /*serviceManager*/, host::XRegistryKey* registryKey) {
  // WriteRegistryInfo catches host exceptions only; anything else, such as std::bad_alloc, has to
  // stop here and not cross the C boundary.
  try {
    return kcservice::WriteRegistryInfo(host::Reference<host::XRegistryKey>(registryKey));
  } catch (...) {
    return false;
  }
}

HOST_API host::XInterface* component_getFactory(const char* implementationName,
                                                host::XMultiServiceFactory* serviceManager,
                                                host::XRegistryKey* /*registryKey*/) {
  // The caller gets null both for an unknown implementation name and for an exception, and
  // otherwise owns one reference.
  try {
    host::XSingleServiceFactory* factory = kcservice::CreateComponentFactory(
        implementationName, host::Reference<host::XMultiServiceFactory>(serviceManager));
    return factory;
  } catch (...) {
    return nullptr;
  }
}

}  // extern "C"
