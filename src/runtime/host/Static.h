#pragma once

#include <memory>

namespace rt {
namespace detail {

class StaticBase {
 public:
  virtual ~StaticBase() = default;
  virtual void Reset() = 0;
};

void KeepStatic(std::unique_ptr<StaticBase> value);

template <class T, class Make>
class StaticValue final : public StaticBase {
 public:
  explicit StaticValue(Make make) : value(make()), make(make) {}

  void Reset() override {
    std::destroy_at(&value);
    ::new (static_cast<void*>(&value)) T(make());  // In place, since T need not be movable.
  }

  T value;

 private:
  Make make;
};

}  // namespace detail

/// Storage for static state, which returns to its initial value when the world is torn down:
///
///     static inline int& stageUnderWay = rt::Static<int>(0);
///
/// Every call makes a new variable, so it only ever initialises a static reference.
template <class T, class... Args>
T& Static(Args... args) {
  auto make = [args...] { return T(args...); };
  auto holder = std::make_unique<detail::StaticValue<T, decltype(make)>>(make);
  T& value = holder->value;
  detail::KeepStatic(std::move(holder));
  return value;
}

/// The last step of tearing the world down.
void ResetStatics();

}  // namespace rt
