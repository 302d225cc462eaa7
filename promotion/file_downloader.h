#pragma once
// Downloads for the promotion: plain GETs handed back as the answer, and resource files saved
// under the data folder and unpacked there. All on the main thread; a download still running
// when the component goes is dropped.

#include <functional>
#include <set>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/net/http_client.h"

class FileDownloader : public Component {
 public:
  using OnCompleted = std::function<void(const HttpResponse&)>;
  using OnFail = std::function<void(const std::string& error)>;

  // Run after a downloaded resource file has been saved.
  std::function<void()> onDownloadSuccess;

  // Bounds of the answers: the catalogue and the table are small, archives are not.
  static constexpr size_t kMaxDocumentBytes = size_t{8} << 20;
  static constexpr size_t kMaxResourceBytes = size_t{32} << 20;

  // GET; `onCompleted` gets a successful answer, `onFail` the error line (either may be
  // empty). Logs "Downloading: " + address and, on failure, "Download error: " + error.
  void DownloadFile(const std::string& fileUrl, OnCompleted onCompleted, OnFail onFail = {});
  // Keeps `onDownloadDone` in onDownloadSuccess, GETs the file and saves it as
  // path + fileName (a fileName starting with "/"); a failed download saves nothing.
  void DownloadResources(const std::string& fileUrl, const std::string& path,
                         const std::string& fileName, std::function<void()> onDownloadDone,
                         OnFail onFail = {});
  // Writes the bytes to folderPath + fileName (the folder made when missing), replacing the
  // file whole, then runs onDownloadSuccess. Returns false, logged as "Save Error: ...",
  // when anything in it failed.
  bool SaveFile(const std::string& folderPath, const std::string& fileName,
                const std::string& bytes);
  // Unpacks the archive at `path` so that `unzipPath` then holds exactly its files; the
  // earlier contents stay when the archive cannot be read. Returns false (logged) then.
  static bool UnZipFile(const std::string& path, const std::string& unzipPath);

 protected:
  void OnDestroy() override;

 private:
  int Get(const std::string& fileUrl, size_t maxBytes, OnCompleted onCompleted, OnFail onFail);
  std::set<int> requests_;
};
