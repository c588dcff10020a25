#include "runtime/physics/Physics.h"

#include <algorithm>

#include "runtime/physics/ColliderList.h"
#include "runtime/physics/Collision.h"
#include "runtime/physics/ContactFinder.h"
#include "runtime/physics/PhysicsSettings.h"
#include "runtime/physics/RigidBody.h"
#include "runtime/scene/Object.h"

namespace rt {
namespace {

ContactFinder& finder = Static<ContactFinder>();
std::vector<Contact>& contacts = Static<std::vector<Contact>>();
std::vector<Contact>& earlierContacts = Static<std::vector<Contact>>();

/// Whether the collider has counted without a break since the contact was found.
bool TakesPart(const Contact::Side& side) {
  return side.collider && side.collider->isLive() && ColliderList::SerialOf(*side.collider) == side.serial;
}

/// The object of the rigid body above a collider, or else the collider's own.
Object& BodyOf(const Collider& collider) {
  // By exact type, since a cast for each component of each parent would be most of a contact's cost.
  const TypeInfo& bodyType = TypeOf<RigidBody>();
  for (const Transform* level = &collider.transform(); level; level = level->parent().get()) {
    for (const auto& component : level->object().components()) {
      if (&component->typeInfo() == &bodyType) return level->object();
    }
  }
  return collider.object();
}

template <class... Message>
void Tell(const Contact::Side& side, const Object& body, Message&&... message) {
  if (!TakesPart(side)) return;
  const Object& own = side.collider->object();
  own.Notify(message...);
  if (&body != &own) body.Notify(message...);
}

/// The second side hears also when the first has spent itself on it: that is still the one contact.
void ReportContact(const Contact& contact, bool begins) {
  if (!TakesPart(contact.first) || !TakesPart(contact.second)) return;
  Collider& first = *contact.first.collider;
  Collider& second = *contact.second.collider;
  const Object& firstBody = BodyOf(first);
  const Object& secondBody = BodyOf(second);
  if (&firstBody == &secondBody) return;

  if (!first.solid || !second.solid) {
    const Hook hook = begins ? Hook::Contact : Hook::ContactStay;
    Tell(contact.first, firstBody, hook, second);
    Tell(contact.second, secondBody, hook, first);
  } else if (begins) {
    const Vec3 point = shapes::ContactPoint(first.WorldShape().value(), second.WorldShape().value());
    Tell(contact.first, firstBody, Collision{second, point});
    Tell(contact.second, secondBody, Collision{first, point});
  }
}

}  // namespace

Vec3 Physics::gravity() { return PhysicsSettings::current().gravity; }

std::optional<RayHit> Physics::CastRay(const Ray& ray, float length) {
  std::optional<RayHit> first;
  ColliderList::instance().ForEach([&](Collider& collider) {
    const auto hit = collider.CastRay(ray, length);
    if (hit && (!first || hit->distance < first->distance)) first = hit;
  });
  return first;
}

void Physics::CastRayAll(const Ray& ray, float length, std::vector<RayHit>& hits) {
  hits.clear();
  ColliderList::instance().ForEach([&](Collider& collider) {
    if (const auto hit = collider.CastRay(ray, length)) {
      hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RayHit::distance), *hit);
    }
  });
}

void Physics::ReportContacts() {
  std::swap(contacts, earlierContacts);
  finder.Find(contacts);
  for (const Contact& contact : contacts) {
    ReportContact(contact, !std::ranges::binary_search(earlierContacts, contact, Contact::Order()));
  }
}

}  // namespace rt
