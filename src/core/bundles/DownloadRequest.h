#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/assets/Loading.h"

namespace CustomAssetBundle {

/// The transport for downloads. The game has no bundle server, so it sends nothing and fails at once.
class VornexCustomWebRequest {
 public:
  explicit VornexCustomWebRequest(std::string url) : _url(std::move(url)) {}

  const std::string& url() const { return _url; }
  bool isError() const { return true; }
  std::string error() const { return ""; }
  std::shared_ptr<const rt::Loading> Send() const { return nullptr; }

 private:
  std::string _url;
};

/// Downloads an address into a file in `BasePath`.
class DownloadRequest : public VornexCustomWebRequest {
 public:
  DownloadRequest(std::string url, std::string fileName)
      : VornexCustomWebRequest(std::move(url)), fileName(std::move(fileName)) {}

  void ReceiveContentLength(std::size_t length) { announced = length; }
  /// Adds bytes to the file. False when it cannot be written, or its name leads out of the folder.
  bool ReceiveData(std::string_view bytes);
  /// 0 until a length has been announced.
  float progress() const;

 private:
  std::string fileName;
  std::string written;
  std::size_t announced = 0;
};

}  // namespace CustomAssetBundle
