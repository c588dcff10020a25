#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Object.h"

namespace rt {
class Animator;
class Button;
class Image;
class Sprite;
}  // namespace rt

/// One character of the name editor.
class NameInputCharacterField : public rt::Component {
 public:
  static void Describe(rt::Type<NameInputCharacterField>& type);

  rt::Ref<rt::Image> charImage;
  rt::Ref<rt::Animator> animator;  ///< Has the flag "Highlight".

  char Value() const { return value; }
  rt::Ref<rt::Button> ButtonComponent();

  void SetCharacter(char character, std::shared_ptr<rt::Sprite> sprite);
  void Clear();
  void SetSelectAnimation(bool isOn) const;

 private:
  char value = ' ';
  rt::Ref<rt::Button> buttonComponent;
};

/// The editor of the player's name, under which scores enter the ranking.
class NameInput : public rt::Component {
 public:
  struct CharacterSpritePair {
    static void Describe(rt::Type<CharacterSpritePair>& type);

    std::string character;  ///< Exactly one.
    std::shared_ptr<rt::Sprite> sprite;
  };

  static void Describe(rt::Type<NameInput>& type);

  std::vector<rt::Ref<NameInputCharacterField>> characters;
  std::vector<CharacterSpritePair> charSpriteList;

  static rt::Ref<NameInput> Instance() { return instance; }
  /// A name with one byte for each character; what is not ASCII becomes a question mark.
  static std::string LettersOf(std::string_view name);

  int MaxLength() const { return static_cast<int>(characters.size()); }
  std::shared_ptr<rt::Sprite> GetCharacterSprite(char character) const;

  /// Opens the editor with the stored name.
  void Init();
  void Init(std::string_view text);
  /// Stores the name and hides the editor.
  void Close();

  void OnInputCharacter(const std::string& text);
  void OnInputCharacter(char character);
  void SetCurrentIndex(int index);
  void BackSpace();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  void currentIndex(int index);

  static inline rt::Ref<NameInput> instance;

  int _currentIndex = 0;
};
