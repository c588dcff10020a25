#pragma once

#include "runtime/scene/Object.h"

/// Hears of each object that a generator makes, before that object is shown.
class ObjectGeneratorIdGetter : public rt::Component {
 public:
  virtual void OnCreateObject(rt::Object& /*created*/, int /*id*/) {}
};

/// Makes `createCount` pooled copies of a template, one every `createTime` seconds.
class ObjectGenerator : public rt::Component {
 public:
  static void Describe(rt::Type<ObjectGenerator>& type);

  rt::Ref<rt::Object> prefab;
  rt::Ref<rt::Transform> parent;
  rt::Ref<ObjectGeneratorIdGetter> msg;  ///< Told of each copy; optional.
  float createTime = 0.5F;
  int createCount = 1000;

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  void CreateOne();

  float nextCreateTime = 0;
  float enableTime = 0;
  int enableCount = 0;
};
