/*
 * Builds the loader's objects behind three creation functions: a factory for one shared instance,
 * a service manager that creates nothing, and a registry held in memory. The classes are local to
 * this source, so callers hold them through counted interface references. A registry begins as a
 * single root key with an empty name, and further keys come into being only as paths are created
 * below a key already held. All keys of one tree share a lock and a read-only flag.
 */
#include "host/component.h"

#include <algorithm>

namespace host {
namespace {

class OneInstanceFactory final : public WeakObject, public XSingleServiceFactory, public XServiceInfo {
 public:
  OneInstanceFactory(Reference<XMultiServiceFactory> manager, HostString name, CreateInstanceFunction create,
                     Sequence<HostString> services)
      : manager_(std::move(manager)), name_(std::move(name)), create_(create), services_(std::move(services)) {}

  // Forwards to the one count in WeakObject, so a reference taken through either interface keeps
  // the same object alive.
  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }

  Reference<XInterface> createInstance() override {
    std::lock_guard lock(mutex_);
    // The lock is held while create_ runs, so two first requests cannot make two instances;
    // create_ must not call back into this factory, since the mutex is not recursive. If create_
    // returns an empty reference, nothing is kept and the next request calls it again.
    if (!instance_) instance_ = create_(manager_);
    return instance_;
  }
  Reference<XInterface> createInstanceWithArguments(const Sequence<Any>& /*arguments*/) override {
    return createInstance();
  }

  HostString getImplementationName() override { return name_; }
  bool supportsService(const HostString& serviceName) override {
    return std::find(services_.begin(), services_.end(), serviceName) != services_.end();
  }
  Sequence<HostString> getSupportedServiceNames() override { return services_; }

 private:
  std::mutex mutex_;
  Reference<XMultiServiceFactory> manager_;
  HostString name_;
  CreateInstanceFunction create_;
  Sequence<HostString> services_;
  Reference<XInterface> instance_;
};

class EmptyServiceManager final : public WeakObject, public XMultiServiceFactory {
 public:
  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }
  // Whatever the name, the result is an empty reference and not an exception, so callers must test
  // it.
  Reference<XInterface> createInstance(const HostString& /*serviceName*/) override { return {}; }
};

// A tree of keys; every key shares the tree's lock and knows its full name.
struct RegistryTree {
  std::mutex mutex;
  bool readOnly = false;
};

class MemoryKey final : public WeakObject, public XRegistryKey {
 public:
  MemoryKey(std::shared_ptr<RegistryTree> tree, HostString name) : tree_(std::move(tree)), name_(std::move(name)) {}

  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }

  Reference<XRegistryKey> createKey(const HostString& relativePath) override { return Walk(relativePath, true); }
  Reference<XRegistryKey> openKey(const HostString& relativePath) override { return Walk(relativePath, false); }
  Sequence<HostString> getKeyNames() override {
    std::lock_guard lock(tree_->mutex);
    Sequence<HostString> names;
    // Lists direct children only, by full name, in the map's order of their segments.
    for (const auto& [segment, child] : children_) names.push_back(child->name_);
    return names;
  }
  HostString getKeyName() override { return name_; }

 private:
  // Follows the "/"-separated segments of a path below this key, creating missing keys when asked.
  Reference<XRegistryKey> Walk(const HostString& path, bool create) {
    std::lock_guard lock(tree_->mutex);
    MemoryKey* key = this;
    const std::u16string& units = path.str();
    std::size_t start = 0;
    // Empty segments are skipped, so "/a//b/" leads to the same key as "a/b", and an empty path
    // gives this key itself. The last segment sets start to one past the size, which ends the
    // loop.
    while (start <= units.size()) {
      std::size_t end = units.find(u'/', start);
      if (end == std::u16string::npos) end = units.size();
      const std::u16string segment = units.substr(start, end - start);
      start = end + 1;
      if (segment.empty()) continue;
      auto it = key->children_.find(segment);
      if (it == key->children_.end()) {
        if (!create) return {};
        // Reached only for a missing key, so createKey on an existing path just opens it. The
        // check comes before the new key is made, leaving the tree unchanged on a throw.
        if (tree_->readOnly) throw InvalidRegistryException{};
        // The root's name is empty, so its child "a" is named "/a" and a child "b" of that "/a/b".
        auto child = Reference<MemoryKey>(new MemoryKey(tree_, key->name_ + HostString(u"/") + HostString(segment)));
        it = key->children_.emplace(segment, child).first;
      }
      // A plain pointer is enough here: the parent's map holds a reference to the child, and no
      // code removes entries.
      key = it->second.get();
    }
    return Reference<XRegistryKey>(key);
  }

  std::shared_ptr<RegistryTree> tree_;
  HostString name_;
  // Parents own their children and a child keeps no link back, so there is no reference cycle. A
  // child still held after its root is released keeps its own subtree, and tree_ keeps the shared
  // lock alive for it.
  std::map<std::u16string, Reference<MemoryKey>> children_;
};

}  // namespace

Reference<XSingleServiceFactory> createOneInstanceFactory(const Reference<XMultiServiceFactory>& serviceManager,
                                                          const HostString& implementationName,
                                                          CreateInstanceFunction create,
                                                          const Sequence<HostString>& serviceNames) {
  return Reference<XSingleServiceFactory>(
      new OneInstanceFactory(serviceManager, implementationName, create, serviceNames));
}

Reference<XMultiServiceFactory> createEmptyServiceManager() {
  return Reference<XMultiServiceFactory>(new EmptyServiceManager);
}

Reference<XRegistryKey> createMemoryRegistry(bool readOnly) {
  auto tree = std::make_shared<RegistryTree>();
  // Set before the first key exists and not changed afterwards; a registry made read-only
  // therefore stays at its empty root.
  tree->readOnly = readOnly;
  return Reference<XRegistryKey>(new MemoryKey(tree, HostString()));
}

}  // namespace host
