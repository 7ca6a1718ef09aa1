#pragma once
// Typed signals. A connection made with a receiver's lifetime token is
// dropped once the receiver is gone, so a signal can never call into a dead
// object; the signal's own death ends all its connections.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// Something whose lifetime a connection can watch (every Node is one).
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<void> life_token() const { return token_; }

  private:
    std::shared_ptr<char> token_;
};

template <class... Args>
class Signal {
  public:
    using Fn = std::function<void(Args...)>;

    // Connects a plain callback that lives as long as the signal. Returns an
    // id for disconnect().
    int connect(Fn fn) { return add(std::move(fn), {}, false); }
    // Connects a callback that is dropped when `receiver` dies.
    int connect(const Lifetime& receiver, Fn fn) {
        return add(std::move(fn), receiver.life_token(), true);
    }
    void disconnect(int id) {
        for (auto& s : slots_)
            if (s.id == id) s.fn = nullptr;
    }
    void disconnect_all() { slots_.clear(); }
    size_t connection_count() const {
        size_t n = 0;
        for (const auto& s : slots_)
            if (s.fn && (!s.watched || !s.life.expired())) ++n;
        return n;
    }

    // Emits to a snapshot of the connections, so a callback may connect or
    // disconnect (even destroy its own receiver) without breaking the walk.
    void emit(Args... args) {
        auto snapshot = slots_;
        for (auto& s : snapshot) {
            if (!s.fn) continue;
            if (s.watched) {
                auto alive = s.life.lock();
                if (!alive) continue;
                if (!still_connected(s.id)) continue;
                s.fn(args...);
            } else if (still_connected(s.id)) {
                s.fn(args...);
            }
        }
        prune();
    }

  private:
    struct Slot {
        int id;
        Fn fn;
        std::weak_ptr<void> life;
        bool watched;
    };

    int add(Fn fn, std::weak_ptr<void> life, bool watched) {
        prune();
        slots_.push_back({next_id_, std::move(fn), std::move(life), watched});
        return next_id_++;
    }
    bool still_connected(int id) const {
        for (const auto& s : slots_)
            if (s.id == id) return static_cast<bool>(s.fn);
        return false;
    }
    void prune() {
        std::erase_if(slots_,
                      [](const Slot& s) { return !s.fn || (s.watched && s.life.expired()); });
    }

    std::vector<Slot> slots_;
    int next_id_ = 1;
};

}  // namespace eng
