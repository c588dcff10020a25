#pragma once

#include <vector>

#include "core/framework/Singleton.h"

/// Hands the back key to whatever the player sees on top.
class AndroidBackManager : public Orlenta::Singleton<AndroidBackManager> {
 public:
  /// The ids of the screens shown; the last is on top. It mirrors the calls, not the screens' real order.
  std::vector<int> mDisplayViews;

  static void Describe(rt::Type<AndroidBackManager>& type);

  // Without a manager these do nothing.
  static void AddView(int id);
  /// Pops the top entry, whichever it is.
  static void RemoveView();
  static void NewViewLayer();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void HandOnKey() const;
};
