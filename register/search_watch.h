#pragma once
// What a search of the register shows while it runs: after a second the
// box "Searching register...", from then on a way to stop it (Esc, or the
// box's button); a transaction that cannot be read is "Find:I/O error".
#include <cstdint>
#include <functional>

#include "register/rules/transaction_search.h"
#include "shell/framework/window_ring.h"

namespace kestril {

class RegisterSearchWatch : public SearchWatch {
 public:
  // `ticks` gives the clock ticks since midnight (18.2 a second).
  RegisterSearchWatch(WindowRing& ring, std::function<std::uint32_t()> ticks);
  ~RegisterSearchWatch() override;  // the box closes with the search
  RegisterSearchWatch(const RegisterSearchWatch&) = delete;
  RegisterSearchWatch& operator=(const RegisterSearchWatch&) = delete;

  [[nodiscard]] bool goOn() override;
  void unreadable(std::size_t position) override;

 private:
  WindowRing& ring_;
  std::function<std::uint32_t()> ticks_;
  std::uint32_t start_;
  bool boxShown_ = false;
};

}  // namespace kestril
