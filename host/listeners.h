// Event listeners and the container that keeps them.
#pragma once

#include <mutex>

#include "host/values.h"

namespace host {

class HOST_API XEventListener : public virtual XInterface {
 public:
  virtual void disposing(const EventObject& source) = 0;
};

// Keeps listener references under a caller's mutex; the same listener added twice is kept twice,
// and removing takes out the first of them.
class HOST_API InterfaceContainer {
 public:
  explicit InterfaceContainer(std::recursive_mutex& mutex) : mutex_(mutex) {}

  std::size_t add(const Reference<XInterface>& listener);
  std::size_t remove(const Reference<XInterface>& listener);
  std::size_t size() const;
  Sequence<Reference<XInterface>> elements() const;
  // Tells every XEventListener among the listeners that `event.Source` goes away, then forgets them all.
  void disposeAndClear(const EventObject& event);

 private:
  std::recursive_mutex& mutex_;
  Sequence<Reference<XInterface>> listeners_;
};

}  // namespace host
