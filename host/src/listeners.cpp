/*
 * Keeps a mutex-guarded list of listeners in the order they were added, duplicates included, and
 * hands out copies so that callers can notify without holding the lock.
 */
#include "host/listeners.h"

#include <algorithm>

namespace host {

std::size_t InterfaceContainer::add(const Reference<XInterface>& listener) {
  std::lock_guard lock(mutex_);
  listeners_.push_back(listener);
  return listeners_.size();
}

std::size_t InterfaceContainer::remove(const Reference<XInterface>& listener) {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const Reference<XInterface>& held) { return held.get() == listener.get(); });
  // Erases the first match only, compared by pointer; an unknown listener leaves the size
  // unchanged, which is how callers detect it.
  if (it != listeners_.end()) listeners_.erase(it);
  return listeners_.size();
}

std::size_t InterfaceContainer::size() const {
  std::lock_guard lock(mutex_);
  return listeners_.size();
}

Sequence<Reference<XInterface>> InterfaceContainer::elements() const {
  std::lock_guard lock(mutex_);
  return listeners_;
}

void InterfaceContainer::disposeAndClear(const EventObject& event) {
  Sequence<Reference<XInterface>> listeners;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the container before anyone is told, so a second call finds no listeners to
    // notify again.
    listeners.swap(listeners_);
  }
  // Outside the lock: a listener may call back into its broadcaster.
  for (const auto& listener : listeners) {
    if (Reference<XEventListener> events(listener, kQuery); events) events->disposing(event);
  }
}

}  // namespace host
