/*
 * Checks how YAML documents become objects, templates and shared resources. AddDocument supplies
 * files by path, Build or a scene load turns text into live objects, and the tests then read the
 * fields of the resulting Probe components. Faults are collected by TakeErrors, which is compared
 * with the exact number of errors expected. ProbeTable serves as a resource type that refers to a
 * template.
 */
#include "Probe.h"
#include "runtime/assets/Content.h"
#include "support/SceneTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct ProbeTable : rt::Asset {
  static void Describe(rt::Type<ProbeTable>& type) { RT_FIELDS(type, prefab, curve); }

  rt::Ref<rt::Object> prefab;
  rt::Curve curve;
};
RT_REGISTER(ProbeTable);

using LoaderTest = SceneTest;

TEST_F(LoaderTest, EachFaultIsOneErrorWithFileLineAndField) {
  // Extends itself, which becomes an error once the case that extends it is loaded.
  AddDocument("Circle", "extends: Circle");
  const std::pair<const char*, const char*> cases[] = {
      {"Prbe: {}", "Bad.yaml:3: Prbe: there is no such component type"},
      {"Probe: {nmber: 1}", "Bad.yaml:3: nmber: Probe has no such field"},
      {"Probe: {number: 1.5}", "Bad.yaml:3: number: expected a whole number"},
      {"Probe: {mood: Happy}", "Bad.yaml:3: mood: \"Happy\" is none of: Calm Angry"},
      {"Probe: {color: \"#12345\"}", "Bad.yaml:3: color: expected"},
      {"Probe: {other: Nobody}", "Bad.yaml:3: other: there is no object Nobody"},
      {"Probe: {other: Plain}", "Bad.yaml:3: other: Plain has no Probe"},
      {"Probe: {prefab: /Nothing}", "Bad.yaml:3: prefab: there is no template /Nothing"},
      {"Probe: {slots: [{count: x}]}", "Bad.yaml:3: count: expected a number"},
      {"Probe: {onEvent: Probe.Fly}", "Bad.yaml:3: onEvent: there is no operation Probe.Fly"},
      {"Probe: {onEvent: Probe.Add many}", "Bad.yaml:3: onEvent: expected a number"},
      {"position: [1, .nan]", "Bad.yaml:3: position: expected a number"},
      {"layer: Sky", "Bad.yaml:3: layer: there is no layer Sky"},
      {"Probe: {number: 1, number: 2}", "Bad.yaml:3: number: this key appears twice"},
      {"children: {A/B: {}}", "Bad.yaml:3: A/B: there is no such child"},
      {"extends: Missing", "Bad.yaml:3: extends: there is no file Missing.yaml"},
      {"extends: Circle", "Circle.yaml:1: extends: Circle.yaml ends up extending itself"},
      {"Probe: {number: ]}", "Bad.yaml:3: "},
  };
  for (const auto& [line, error] : cases) {
    AddDocument("Scene/Bad", fmt::format("objects:\n  Thing:\n    {}\n  Plain: {{}}\n", line));
    rt::Scenes::LoadNow("Bad", rt::Scenes::Mode::Single);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << line;
  }
}

TEST_F(LoaderTest, TemplatesExtendNestAndTakeParameters) {
  AddDocument("Prefab/Gun", R"(
    params: {power: 1, side: Left}
    Probe: {number: $power, mood: Angry, other: "${side}Muzzle"}
    children:
      ${side}Muzzle: {Probe: {color: "#ff000080"}, position: [0, 2]}
      Shield: {})");
  AddDocument("Prefab/Ship", R"(
    children:
      A: {extends: Prefab/Gun, children: {Shield: ~}}
      B: {extends: Prefab/Gun, with: {power: 9, side: Right}, Probe: {mood: Calm}})");
  // A keeps the defaults of Gun, and the ~ removes its Shield, leaving one child. B passes its own
  // parameters, so its muzzle is named RightMuzzle, and Ship reaches that child by path through
  // both templates. Only its scale is replaced there; color and position still come from Gun.
  Build("Ship: {extends: prefab/ship, children: {B/RightMuzzle: {scale: 3}}}");

  const Probe& a = Find<Probe>("A");
  const Probe& b = Find<Probe>("B");
  EXPECT_EQ(std::tuple(a.number, a.mood, a.transform().childCount()), std::tuple(1, Probe::Mood::Angry, 1));
  EXPECT_EQ(std::tuple(b.number, b.mood, b.transform().childCount()), std::tuple(9, Probe::Mood::Calm, 2));
  EXPECT_EQ(b.other->object().path(), "Ship/B/RightMuzzle");
  // The last two digits are alpha: hexadecimal 80 is 128 of 255.
  EXPECT_EQ(b.other->color, (rt::Color{1, 0, 0, 128 / 255.0F}));
  EXPECT_THAT(b.other->transform().localScale(), IsNear(3, 3, 3));
  EXPECT_THAT(b.other->transform().localPosition(), IsNear(0, 2, 0));
}

TEST_F(LoaderTest, ANameMeansTheNearestObjectAndTwoEquallyNearAreAFault) {
  Build(R"(
    Left: {children: {User: {Probe: {other: Gun}}, Gun: {Probe: {}}}}
    Right: {children: {Gun: {Probe: {}}}}
    Torn: {Probe: {other: Gun}})");
  // User's sibling Gun is nearer than the one under Right. Torn stands at the root, equally far
  // from both, so the single error names the two candidates.
  EXPECT_EQ(Find<Probe>("User").other->object().path(), "Left/Gun");
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Left/Gun"), HasSubstr("Right/Gun"))));
}

TEST_F(LoaderTest, ResourcesAreSharedIgnoreCaseAndMayReferToEachOther) {
  AddDocument("Data/Table", "{asset: ProbeTable, prefab: Prefab/Hen, curve: [[0, 0], [2, 10], [3, 0]]}");
  // Hen and Egg refer to each other, so loading has to cope with a cycle, and following it twice
  // must lead back to the very same Hen.
  AddDocument("Prefab/Hen", "Probe: {prefab: /Prefab/Egg}");
  AddDocument("Prefab/Egg", "Probe: {prefab: /prefab/hen}");

  const auto loading = rt::Resources::LoadLater<ProbeTable>("data/TABLE");
  EXPECT_FALSE(loading->isDone);
  Step();
  const auto table = loading->asset;
  // The table is still held here, so freeing must spare it and the next load must return the same
  // one, whatever the case of the path.
  rt::Resources::FreeUnused();
  Step();
  EXPECT_EQ(rt::Resources::Load<ProbeTable>("Data/Table"), table);
  // 0.5 is a quarter of the way from the key at 0 to the key at 2, and so is 2.5 from 0 to 10.
  EXPECT_FLOAT_EQ(table->curve.Evaluate(0.5F), 2.5F);
  EXPECT_TRUE(table->prefab->Get<Probe>()->prefab->Get<Probe>()->prefab == table->prefab);
  // Loading templates runs none of their components' hooks.
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_FALSE(rt::Resources::Load<ProbeTable>("Data/Absent"));
}

}  // namespace
