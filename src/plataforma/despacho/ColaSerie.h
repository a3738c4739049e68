#pragma once

#include <functional>

namespace despacho {

// A private serial queue: tasks run one at a time, in the order they were queued, off the main
// thread. Destroying the queue runs nothing further; a task already running finishes first.
class ColaSerie {
  public:
    virtual ~ColaSerie() = default;
    // Any thread. Never call from an audio render callback (it allocates).
    virtual void encolar(std::function<void()> tarea) = 0;
    // Queues the task and waits until it has run. Never call from a task of this queue.
    virtual void encolarYEsperar(std::function<void()> tarea) = 0;
};

}  // namespace despacho
