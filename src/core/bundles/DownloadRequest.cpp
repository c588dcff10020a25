/*
 * Gathers a download in memory and writes the whole of it to the file again with every piece.
 */
#include "core/bundles/DownloadRequest.h"

#include "core/bundles/CommonData.h"
#include "runtime/host/StoragePort.h"

namespace CustomAssetBundle {

bool DownloadRequest::ReceiveData(std::string_view bytes) {
  if (!CommonData::OpenBasePath()->Write(fileName, written + std::string(bytes))) return false;
  // Grows only after a successful write, so a failed piece is not counted.
  written += bytes;
  return true;
}

float DownloadRequest::progress() const {
  return announced == 0 ? 0 : static_cast<float>(written.size()) / static_cast<float>(announced);
}

}  // namespace CustomAssetBundle
