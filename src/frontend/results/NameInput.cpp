/*
 * Edits a name in a row of fields that hold one character each. Init spreads a text over the
 * fields and shows the editor, input writes at _currentIndex and moves it on, and Close joins the
 * fields into the stored name. Text is cut to one byte a character on the way in, so letters and
 * fields share the same index.
 */
#include "frontend/results/NameInput.h"

#include <algorithm>

#include "core/framework/OwnInstance.h"
#include "core/input/InputApp.h"
#include "core/save/OptionSetting.h"
#include "core/screens/Overlays.h"
#include "core/sound/SoundManager.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"

void NameInputCharacterField::Describe(rt::Type<NameInputCharacterField>& type) {
  RT_FIELDS(type, charImage, animator);
}
RT_REGISTER(NameInputCharacterField);

// Looked up on the first call and kept for later ones.
rt::Ref<rt::Button> NameInputCharacterField::ButtonComponent() {
  if (!buttonComponent) buttonComponent = object().Get<rt::Button>();
  return buttonComponent;
}

void NameInputCharacterField::SetCharacter(char character, std::shared_ptr<rt::Sprite> sprite) {
  value = character;
  // Without a sprite the image would be a plain rectangle.
  charImage->color = sprite ? rt::WHITE : rt::CLEAR;
  charImage->sprite = std::move(sprite);
}

void NameInputCharacterField::Clear() { SetCharacter(' ', nullptr); }

void NameInputCharacterField::SetSelectAnimation(bool isOn) const { animator->SetFlag("Highlight", isOn); }

void NameInput::CharacterSpritePair::Describe(rt::Type<CharacterSpritePair>& type) {
  RT_FIELDS(type, character, sprite);
}

void NameInput::Describe(rt::Type<NameInput>& type) {
  RT_FIELDS(type, characters, charSpriteList);
  RT_OPERATIONS(type, Close, SetCurrentIndex, BackSpace);
  // Init and OnInputCharacter are overloaded, so a lambda picks the version to register.
  type.Operation(
      "Init", +[](NameInput& editor) { editor.Init(); });
  type.Operation(
      "OnInputCharacter", +[](NameInput& editor, const std::string& text) { editor.OnInputCharacter(text); });
}
RT_REGISTER(NameInput);

void NameInput::OnCreate() {
  Orlenta::KeepFirstInstance(instance, *this);
  object().active(false);
}

void NameInput::OnActivate() { Overlays::Open(object(), Overlays::Layer::Page); }

void NameInput::OnDeactivate() { Overlays::Close(object()); }

void NameInput::OnFrame() {
  // B goes through Close and therefore stores the edited name; it does not discard it.
  if (Overlays::HasPad(object()) && InputApp::isAllSelect(rt::PadButton::B)) Close();
}

std::string NameInput::LettersOf(std::string_view name) {
  std::string letters;
  for (const char byte : name) {
    const auto bits = static_cast<unsigned char>(byte);
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. They are dropped,
    // and a first byte from 0x80 up gives the question mark: C3 AB becomes a single "?".
    const bool continuesCharacter = (bits & 0xC0U) == 0x80U;
    if (!continuesCharacter) letters += bits < 0x80U ? byte : '?';
  }
  return letters;
}

std::shared_ptr<rt::Sprite> NameInput::GetCharacterSprite(char character) const {
  const auto found =
      std::ranges::find(charSpriteList, std::string(1, character), &CharacterSpritePair::character);
  // A character without a sprite is still stored in its field, but its image is made transparent.
  return found == charSpriteList.end() ? nullptr : found->sprite;
}

void NameInput::Init() {
  const rt::Ref<OptionSetting> options = OptionSetting::Instance();
  Init(options ? options->PlayerName : OptionSetting::DefaultPlayerName);
}

void NameInput::Init(std::string_view text) {
  const std::string letters = LettersOf(text);
  // Letters beyond the last field are left out.
  for (size_t i = 0; i < std::min(characters.size(), letters.size()); ++i)
    characters[i]->SetCharacter(letters[i], GetCharacterSprite(letters[i]));
  object().active(true);
  currentIndex(0);
}

void NameInput::Close() {
  SoundManager::CallSE("CURSOR");
  if (const rt::Ref<OptionSetting> options = OptionSetting::Instance()) {
    options->PlayerName.clear();
    // Empty fields add their space, so the stored name has one character for each field.
    for (const rt::Ref<NameInputCharacterField> field : characters) options->PlayerName += field->Value();
    OptionSetting::Save();
  }
  object().active(false);
}

void NameInput::currentIndex(int index) {
  // The outer max matters when there are no fields: the inner min gives -1, and the index still
  // ends at 0. At the last field the index stays put, so further letters overwrite that field.
  _currentIndex = std::max(0, std::min(index, MaxLength() - 1));
  for (int i = 0; i < MaxLength(); ++i) characters[i]->SetSelectAnimation(i == _currentIndex);
}

void NameInput::SetCurrentIndex(int index) {
  SoundManager::CallSE("CURSOR");
  currentIndex(index);
}

void NameInput::OnInputCharacter(const std::string& text) {
  const std::string letters = LettersOf(text);
  // Longer text is logged, but its first letter is still entered: "AB" enters A. Empty text enters
  // nothing.
  if (letters.size() != 1) rt::LogError("input is not a character");
  if (!letters.empty()) OnInputCharacter(letters.front());
}

void NameInput::OnInputCharacter(char character) {
  if (!Require(!characters.empty(), "characters")) return;
  SoundManager::CallSE("CURSOR");
  characters[_currentIndex]->SetCharacter(character, GetCharacterSprite(character));
  currentIndex(_currentIndex + 1);
}

void NameInput::BackSpace() {
  if (!Require(!characters.empty(), "characters")) return;
  // Clears the field at the cursor before moving left. At the first field the cursor stays.
  characters[_currentIndex]->Clear();
  currentIndex(_currentIndex - 1);
}
