#pragma once

namespace rt {
class Object;
}

/// Gives an object back to its pool, or destroys it when it has none.
void Recycle(rt::Object& object);
