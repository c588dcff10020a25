#include "runtime/ui/Mask.h"

namespace rt {

RT_REGISTER(Mask);

}  // namespace rt
