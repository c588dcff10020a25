#pragma once

#include <memory>
#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Graphic;
class Slider;
class Text;
}  // namespace rt
class Scriptableobject_Difficulty;

/// A row of choices in the title menu, of which one is lit.
class TitleMenuSettingBase : public rt::Component {
 public:
  static void Describe(rt::Type<TitleMenuSettingBase>& type);

  std::vector<rt::Ref<rt::Graphic>> selectImage;
  rt::Color colorSelect = rt::WHITE;
  rt::Color colorNotSelect{0.5F, 0.5F, 0.5F, 1};

  virtual int index() const { return _index; }
  virtual void index(int value) { _index = value; }

  virtual void SetIndex(int value);
  // Both wrap.
  virtual void MoveIndexL();
  virtual void MoveIndexR();

 protected:
  void OnActivate() override { SetIndex(index()); }

 private:
  int lastIndex() const { return std::max<int>(std::ssize(selectImage) - 1, 0); }

  int _index = 0;
};

/// Chooses the difficulty. It has one choice for each value, used or not.
class TitleMenuDifficultySetting : public TitleMenuSettingBase {
 public:
  static void Describe(rt::Type<TitleMenuDifficultySetting>& type);

  std::shared_ptr<Scriptableobject_Difficulty> data;
  rt::Ref<rt::Text> label;  ///< Optional.

  int index() const override;
  void index(int value) override;
  void SetIndex(int value) override;
};

/// Marks the button of a difficulty while that one is chosen.
class DifficultyMark : public rt::Component {
 public:
  static void Describe(rt::Type<DifficultyMark>& type);

  int difficulty = 0;
  rt::Ref<rt::Object> mark;

 protected:
  void OnAfterFrame() override;
};

/// Chooses among the first three control types.
class TitleMenuInputSetting : public TitleMenuSettingBase {
 public:
  int index() const override;
  void index(int value) override;
};

/// Ties a slider that runs from 0 to 1 to the craft's factor of speed or of turning.
class TitmeMenuSpeedfactor : public rt::Component {
 public:
  static void Describe(rt::Type<TitmeMenuSpeedfactor>& type);

  rt::Ref<rt::Slider> slider;
  float min = 0.5F;
  float max = 1.5F;
  bool isRotate = false;

 protected:
  void OnActivate() override;
  void OnFrame() override;
};
