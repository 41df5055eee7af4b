// The component loader's side: service managers, factories and the registry that a plug-in writes into.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "host/values.h"
#include "host/weak_object.h"

namespace host {

// The process's service manager as the loader passes it to a plug-in. This host offers no services
// through it; plug-ins receive it and may pass it on.
class HOST_API XMultiServiceFactory : public virtual XInterface {
 public:
  virtual Reference<XInterface> createInstance(const HostString& serviceName) = 0;
};

class HOST_API XSingleServiceFactory : public virtual XInterface {
 public:
  virtual Reference<XInterface> createInstance() = 0;
  virtual Reference<XInterface> createInstanceWithArguments(const Sequence<Any>& arguments) = 0;
};

class HOST_API XServiceInfo : public virtual XInterface {
 public:
  virtual HostString getImplementationName() = 0;
  virtual bool supportsService(const HostString& serviceName) = 0;
  virtual Sequence<HostString> getSupportedServiceNames() = 0;
};

// A key of the host's registry. Creating a key that exists opens it. Failures throw
// InvalidRegistryException.
class HOST_API XRegistryKey : public virtual XInterface {
 public:
  virtual Reference<XRegistryKey> createKey(const HostString& relativePath) = 0;
  virtual Reference<XRegistryKey> openKey(const HostString& relativePath) = 0;
  virtual Sequence<HostString> getKeyNames() = 0;
  virtual HostString getKeyName() = 0;
};

using CreateInstanceFunction = Reference<XInterface> (*)(const Reference<XMultiServiceFactory>& serviceManager);

// A factory that creates its one instance at the first request and hands that same object to every later
// request, for as long as the factory lives.
HOST_API Reference<XSingleServiceFactory> createOneInstanceFactory(
    const Reference<XMultiServiceFactory>& serviceManager, const HostString& implementationName,
    CreateInstanceFunction create, const Sequence<HostString>& serviceNames);

// A service manager with no services, for hosts that load a plug-in on its own.
HOST_API Reference<XMultiServiceFactory> createEmptyServiceManager();

// A registry held in memory. A read-only registry refuses to create keys.
HOST_API Reference<XRegistryKey> createMemoryRegistry(bool readOnly = false);

// The three functions a plug-in exports, unmangled, as the component loader looks them up by name.
extern "C" {
using ComponentGetImplementationEnvironmentFn = void (*)(const char** environmentTypeName, void* environment);
using ComponentWriteInfoFn = bool (*)(XMultiServiceFactory* serviceManager, XRegistryKey* registryKey);
// Returns an acquired factory, or null when the plug-in has no implementation of that name.
using ComponentGetFactoryFn = XInterface* (*)(const char* implementationName, XMultiServiceFactory* serviceManager,
                                              XRegistryKey* registryKey);
}
inline constexpr char kComponentGetImplementationEnvironment[] = "component_getImplementationEnvironment";
inline constexpr char kComponentWriteInfo[] = "component_writeInfo";
inline constexpr char kComponentGetFactory[] = "component_getFactory";

}  // namespace host
